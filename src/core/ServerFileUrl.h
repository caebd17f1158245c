#pragma once
// Addresses of files kept on the account set's web server (pictures and
// attachments stored as paths relative to it).
#include <QString>

namespace mdlDoc {

// The server address (ServerHTTP, "http://" put in front unless it starts
// with "http"), "/" and the relative path. A trailing "/" of the setting is
// taken off the setting itself.
QString BuildServerFileUrl(const QString& relativePath);

}  // namespace mdlDoc
