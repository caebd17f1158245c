/*
 * Loads qtbase_zh_CN from Qt's own translations folder and installs it on the application, which
 * must exist first and owns the translator as its parent.
 */
#include "platform/ui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace Ui {

bool InstallQtTranslation() {
    static QTranslator* installed = nullptr;
    if (installed) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        std::fprintf(stderr, "Qt's Chinese translation is missing in %s\n", qPrintable(folder));
        delete translator;
        return false;
    }
    // Set only on success, so a call after a failure tries again.
    installed = translator;
    return true;
}

}  // namespace Ui
