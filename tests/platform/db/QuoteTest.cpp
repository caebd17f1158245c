// Values quoted by the helpers reach both engines unchanged.
#include "platform/db/SqlQuote.h"
#include "support/TestDb.h"

#include <QDateTime>
#include <limits>

using TestDb::FreshDb;

// Each test body gets a fixture object of its own, and with it a new database on the engine given
// by the parameter, so the tables one test creates can't meet those of another.
class QuoteTest : public testing::TestWithParam<int> {
protected:
    FreshDb db{GetParam()};
    // A failed statement comes back as a text starting with "<error> ", so a comparison with "1"
    // fails and prints the engine's own message instead of an empty value.
    QString scalar(const QString& sql) {
        bool ok = false;
        const QVariant v = db->Scalar(sql, {}, &ok);
        return ok ? v.toString() : QStringLiteral("<error> ") + db->LastErrorText();
    }
};

TEST_P(QuoteTest, ValuesSurviveBothEngines) {
    // Between them the texts hold quotes, backslashes, Like wildcards, placeholder marks, comment
    // openers and a date literal, each of which would change the statement if it got through
    // unquoted.
    const QStringList values = {QStringLiteral("it's"), QStringLiteral("a\\b\\\\c"), QStringLiteral("50% _x_ *?#[y]"),
                                QStringLiteral("中文「引号」'\""), QStringLiteral("?:name $1 @p -- x /* y"),
                                QStringLiteral("#2024-01-31# &  + \\'")};
    ASSERT_TRUE(db->ExecuteSql("Create Table Q (ID Long, V Memo)"));
    for (int i = 0; i < values.size(); ++i)
        ASSERT_TRUE(db->ExecuteSql("Insert Into Q (ID, V) Values (" + Sql::Num(i) + ", " + Sql::Text(values[i]) + ")"))
            << db->LastErrorText().toStdString();
    for (int i = 0; i < values.size(); ++i) {
        const QString where = " From Q Where V = " + Sql::Text(values[i]);
        EXPECT_EQ(db->Scalar("Select V" + where).toString(), values[i]);
        EXPECT_EQ(db->Scalar("Select ID" + where).toInt(), i);
        // A Like pattern of the text finds exactly its own row.
        EXPECT_EQ(scalar("Select Count(*) From Q Where V Like " + Sql::LikeText(values[i])), "1") << values[i].toStdString();
        EXPECT_EQ(scalar("Select Count(*) From Q Where V Like " + Sql::LikeText(values[i], "", "")), "1");
    }
    // Only the third text contains a percent sign or an underscore. Left as a wildcard, either
    // would match all six rows, so a count of 1 shows it was taken literally.
    EXPECT_EQ(scalar("Select Count(*) From Q Where V Like " + Sql::LikeText("%", "*", "*")), "1");
    EXPECT_EQ(scalar("Select Count(*) From Q Where V Like " + Sql::LikeText("_", "%", "%")), "1");
    // Dates, numbers and Booleans written through the helpers read back as written.
    ASSERT_TRUE(db->ExecuteSql("Create Table Vals (D DateTime, N Double, B YesNo, I Long)"));
    const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58));
    ASSERT_TRUE(db->ExecuteSql("Insert Into Vals (D, N, B, I) Values (" + Sql::DateTime(when) + ", " + Sql::Num(-0.1) +
                               ", " + Sql::Value(true) + ", " + Sql::IntFrom(" 42 ") + ")"));
    // A negative number is written in brackets, so the last term reads I-(-1) = 43 for I = 42;
    // without them the two minus signs would open an SQL comment.
    EXPECT_EQ(scalar("Select Count(*) From Vals Where D = " + Sql::Value(when) + " And N = " + Sql::Value(-0.1) +
                     " And B = True And I = 42 And I-" + Sql::Num(-1) + " = 43"),
              "1");
    // The date alone means midnight, which the stored 23:59:58 of the same day is after.
    EXPECT_EQ(scalar("Select Count(*) From Vals Where D > " + Sql::Date(when.date())), "1");
}

OSTREL_ON_EVERY_ENGINE(QuoteTest);

// A value that can't be written becomes a harmless constant: NaN, infinity and text that is not
// wholly an integer give 0, so "12; Drop Table T" is not cut down to 12. A refused name gives an
// empty text.
TEST(SqlQuote, HelpersRefuseWhatIsNotAValue) {
    EXPECT_EQ(Sql::Text("a'b"), "'a''b'");
    EXPECT_EQ(Sql::Num(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(Sql::Num(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(Sql::Num(0.1), "0.1");
    EXPECT_EQ(Sql::Num(qlonglong(-5)), "(-5)");
    EXPECT_EQ(Sql::IntFrom("12; Drop Table T"), "0");
    EXPECT_EQ(Sql::IntFrom("abc"), "0");
    EXPECT_EQ(Sql::IntFrom(" 7 "), "7");
    EXPECT_EQ(Sql::Date(QDate()), "Null");
    EXPECT_EQ(Sql::Date(QDate(2024, 1, 5)), "#2024-01-05#");
    EXPECT_EQ(Sql::Value(QVariant()), "Null");
    EXPECT_EQ(Sql::Value(false), "0");
    EXPECT_EQ(Sql::Value(QStringLiteral("1 Or 1=1")), "'1 Or 1=1'");
    EXPECT_EQ(Sql::Name("Pub_Goods001"), "Pub_Goods001");
    EXPECT_EQ(Sql::Name("商品表"), "商品表");
    EXPECT_EQ(Sql::Name("T; Drop Table X"), "");
    EXPECT_EQ(Sql::Name("a.b"), "");
    EXPECT_EQ(Sql::Name("[x]"), "");
    EXPECT_EQ(Sql::Name("1abc"), "");
    EXPECT_EQ(Sql::Name(""), "");
}
