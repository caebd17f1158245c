#pragma once
// The bill window's name in the error log.
#include <QString>

inline const QString kOrderWindowName = QStringLiteral("dlgOrder");
