// The program a shop runs carries no test driver: it links no Qt Test and
// reads none of the scripted user's switches, which only the scripted
// user's program (ostrel_desktop) knows. The same search over that program
// shows that it finds them where they are.
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray ReadProgram(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The text as the compiler keeps a narrow literal and as it keeps a QStringLiteral.
bool Holds(const QByteArray& program, const QString& text) {
    const QByteArray wide(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return program.contains(text.toLatin1()) || program.contains(wide);
}

const QStringList kDriverTexts = {
    QStringLiteral("libQt6Test"),  // a linked library's name
    QStringLiteral("5QTest"),      // a Qt Test function's symbol
    QStringLiteral("OSTREL_SHOP_DAY"),
    QStringLiteral("OSTREL_SMOKE_COMMANDS"),
    QStringLiteral("OSTREL_SMOKE_SCREENSHOT"),
    QStringLiteral("OSTREL_SMOKE_WALK"),
    QStringLiteral("OSTREL_SMOKE_FIRST_START"),
};

TEST(ProgramBuild, TheShippedProgramHoldsNoTestDriverAndTheDriverDoes) {
    const QByteArray shipped = ReadProgram(qEnvironmentVariable("OSTREL_BIN_DIR") + QStringLiteral("/ostrel"));
    const QByteArray driver = ReadProgram(qEnvironmentVariable("OSTREL_DESKTOP"));
    ASSERT_FALSE(shipped.isEmpty());
    ASSERT_FALSE(driver.isEmpty());
    for (const QString& text : kDriverTexts) {
        EXPECT_FALSE(Holds(shipped, text)) << "the program holds " << text.toStdString();
        EXPECT_TRUE(Holds(driver, text)) << "the scripted user's program lacks " << text.toStdString();
    }
}

}  // namespace
