// The map for a new engineer (docs/architecture.md) names every folder that
// cmake/Modules.cmake builds into a library, so that a new folder cannot
// come without its line.
#include "support/TestDb.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString Read(const QString& path) {
    QFile file(TestDb::SourceDir() + u'/' + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

TEST(ArchitectureMap, NamesEveryFolderOfTheBuild) {
    const QString modules = Read(QStringLiteral("cmake/Modules.cmake"));
    const QString map = Read(QStringLiteral("docs/architecture.md"));
    static const QRegularExpression library(QStringLiteral("^ostrel_library\\(\\S+\\s+(\\S+)"),
                                            QRegularExpression::MultilineOption);
    int folders = 0;
    for (auto it = library.globalMatch(modules); it.hasNext(); ++folders) {
        const QString folder = it.next().captured(1);
        EXPECT_TRUE(map.contains(QStringLiteral("| `") + folder + QStringLiteral("` |")))
            << folder.toStdString() << " has no line in the table of docs/architecture.md";
    }
    EXPECT_GT(folders, 0) << "no folder read from cmake/Modules.cmake";
}

}  // namespace
