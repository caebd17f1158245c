/*
 * Copies the built program folder once per test program and fills a test's Bin/ from that copy
 * when asked to. Shipped returns paths inside the shared copy itself, so a test that changed such
 * a file would change it for the tests after it.
 */
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Stops at the first entry that fails and leaves what was copied so far. QFile::copy does not
// overwrite, so the target should be a new folder.
bool copyTree(const QString& from, const QString& to) {
    if (!QDir().mkpath(to)) return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        const QString target = to + u'/' + QDir(from).relativeFilePath(entry.filePath());
        const bool ok = entry.isDir() ? QDir().mkpath(target) : QFile::copy(entry.filePath(), target);
        if (!ok) {
            ADD_FAILURE() << "cannot copy " << entry.filePath().toStdString() << " to " << target.toStdString();
            return false;
        }
    }
    return true;
}

// The program folder that the build made; only read, and only here.
QString builtProgramFolder() {
    const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
    if (bin.isEmpty() || !QFileInfo(bin).isDir())
        ADD_FAILURE() << "OSTREL_BIN_DIR does not name the built program folder: " << bin.toStdString();
    return bin;
}

// The three statics depend on each other in this order. A failed copy is remembered as an empty
// path and not tried again.
const QString& pristineCopy() {
    static const QTemporaryDir dir;
    static const bool copied = dir.isValid() && copyTree(builtProgramFolder(), dir.filePath(QStringLiteral("Bin")));
    static const QString bin = copied ? dir.filePath(QStringLiteral("Bin")) : QString();
    return bin;
}

}  // namespace

TestProgramFolder::TestProgramFolder(Contents contents) {
    if (!dir_.isValid()) {
        ADD_FAILURE() << "no temporary folder";
        return;
    }
    valid_ = contents == Contents::AsBuilt ? !pristineCopy().isEmpty() && copyTree(pristineCopy(), Bin())
                                           : QDir().mkpath(Bin());
    // Needed for both kinds of contents; mkpath also succeeds when the copy already brought a Log
    // folder.
    valid_ = valid_ && QDir().mkpath(Bin() + QStringLiteral("/Log"));
}

namespace TestFolders {

QString Shipped(const QString& relative) { return pristineCopy() + u'/' + relative; }

}  // namespace TestFolders
