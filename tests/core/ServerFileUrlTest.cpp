// Addresses on the web server of the account set.
#include "core/DbGlobals.h"
#include "core/ServerFileUrl.h"

#include <gtest/gtest.h>

namespace {

// Puts a file path behind the server setting. The slash is taken off gServerHTTP itself, but a
// missing scheme is added only to the result, so "files.shop.lan/" is left as "files.shop.lan".
TEST(ServerFileUrl, BaseSchemeAndTrailingSlash) {
    const QString saved = gServerHTTP;
    struct Case {
        const char *server, *url, *serverAfter;
    };
    for (const Case& c : {Case{"files.shop.lan/", "http://files.shop.lan/img/a.png", "files.shop.lan"},
                          Case{"https://files.shop.lan", "https://files.shop.lan/img/a.png", "https://files.shop.lan"},
                          Case{"HTTP://files", "http://HTTP://files/img/a.png", "HTTP://files"},
                          Case{"", "http:///img/a.png", ""}}) {
        gServerHTTP = QString::fromLatin1(c.server);
        EXPECT_EQ(mdlDoc::BuildServerFileUrl("img/a.png"), c.url) << c.server;
        EXPECT_EQ(gServerHTTP, c.serverAfter) << "the setting itself loses its slash";
    }
    // The setting is shared by the whole process, so the value found at the start goes back.
    gServerHTTP = saved;
}

}  // namespace
