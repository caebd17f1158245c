#pragma once
#include <QString>

namespace Report {

// Hands the reason to a caller that asked for it; false, for "return Failed(...)".
inline bool Failed(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

}  // namespace Report
