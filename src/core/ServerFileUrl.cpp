#include "core/ServerFileUrl.h"

#include "core/DbGlobals.h"

namespace mdlDoc {

QString BuildServerFileUrl(const QString& relativePath) {
    if (gServerHTTP.endsWith(u'/')) gServerHTTP.chop(1);
    const QString base = gServerHTTP.startsWith(QStringLiteral("http")) ? gServerHTTP
                                                                       : QStringLiteral("http://") + gServerHTTP;
    return base + u'/' + relativePath;
}

}  // namespace mdlDoc
