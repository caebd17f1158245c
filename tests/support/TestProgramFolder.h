#pragma once
// A program folder of a test's own: a temporary folder holding Bin/ (with
// its Log folder) and room beside it for the parent's Data folder, a home
// folder and the user's hive file. Bin/ starts empty or as a copy of the
// program folder that the build made. No test works in that folder itself:
// the program a user starts from it must find it as the build left it.
#include <QString>
#include <QTemporaryDir>

class TestProgramFolder {
public:
    enum class Contents { Empty, AsBuilt };
    explicit TestProgramFolder(Contents contents = Contents::Empty);

    bool IsValid() const { return valid_; }
    // The temporary folder that holds Bin/.
    QString Root() const { return dir_.path(); }
    QString Path(const QString& relative) const { return dir_.filePath(relative); }
    QString Bin() const { return Path(QStringLiteral("Bin")); }

private:
    QTemporaryDir dir_;
    bool valid_ = false;
};

namespace TestFolders {

// A file of the program folder as the build made it ("Data/tmpqz.sys"),
// from a copy taken once per test program.
QString Shipped(const QString& relative);

}  // namespace TestFolders
