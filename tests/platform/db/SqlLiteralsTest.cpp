#include "platform/db/SqlLiterals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using SqlDialect::Engine;

// The shape with each slot written as <kind>, or "-" when none is taken out.
QString shapeText(const QString& sql, Engine engine) {
    const auto shaped = SqlLiterals::Shape(sql, engine);
    if (!shaped) return QStringLiteral("-");
    QString out = shaped->shape;
    for (qsizetype i = out.indexOf(SqlLiterals::kSlot); i >= 0; i = out.indexOf(SqlLiterals::kSlot))
        out.replace(i, 2, u'<' + out.mid(i + 1, 1) + u'>');
    return out;
}

struct ShapeCase {
    const char* sql;
    const char* sqlite;  // the shape on SQLite
    const char* server;  // on PostgreSQL, when it differs (else nullptr)
};

TEST(SqlLiteralsTest, TakesOutOnlyLiteralsWhoseBoundValueMeansTheSame) {
    const ShapeCase cases[] = {
        {"Select Code From Goods Where ID = 5", "Select Code From Goods Where ID = <4>"},
        {"Select * From Goods Where ID=5 And Code='A1' Order By 2", "Select * From Goods Where ID=<4> And Code=<T> Order By 2"},
        {"Select * From Goods Where Qty <> -3", "Select * From Goods Where Qty <> <4>"},
        {"Select * From Goods Where Qty >= 3000000000", "Select * From Goods Where Qty >= <8>"},
        {"Select * From Goods Where Price < 12.50", "Select * From Goods Where Price < <R>"},
        {"Select * From Goods Where Name = 'O''Brien' Or Name = ''", "Select * From Goods Where Name = <T> Or Name = <E>"},
        {"Select * From Goods Where ID In (1, -2, 3) And Code Not In ('a', 'b')",
         "Select * From Goods Where ID In (<4>, <4>, <4>) And Code Not In (<T>, <T>)"},
        {"Insert Into Goods (Code, Qty, Price) Values ('X''1', -4, 0.1)",
         "Insert Into Goods (Code, Qty, Price) Values (<T>, <4>, <R>)"},
        {"Update Goods Set Qty = 7, Name = 'n' Where ID = 2", "Update Goods Set Qty = <4>, Name = <T> Where ID = <4>"},
        {"Delete From Goods Where (ID = 9)", "Delete From Goods Where (ID = <4>)"},
        {"With w0 As (Update Goods Set Code='b' Where Code='a') Update Sales Set Code='b' Where Code='a'",
         "With w0 As (Update Goods Set Code=<T> Where Code=<T>) Update Sales Set Code=<T> Where Code=<T>"},
        {"With w0 As (Select ID From Goods Where ID = 1) Update Sales Set Qty = 2", "-"},
        // The select list names the fields; positions, patterns, dates,
        // arithmetic and function arguments stay as written.
        {"Select 5 As N, 'x' As T From Goods Where ID = 1", "Select 5 As N, 'x' As T From Goods Where ID = <4>"},
        {"Select * From Goods Where Name Like 'A*' And ID = 1", "Select * From Goods Where Name Like 'A*' And ID = <4>"},
        {"Select * From Goods Where BillDate >= #2024-01-31# And Qty = Price - 5", "-"},
        {"Select * From Goods Where Qty = 5 * 2 Or Qty = 1e3 Or Round(Price, 2) = 1.5",
         "Select * From Goods Where Qty = 5 * 2 Or Qty = 1e3 Or Round(Price, 2) = <R>"},
        {"Select * From Goods Where Qty Between 1 And 5", "-"},
        {"Select * From Goods Where ID In (Select GoodsID From Sales Where Qty = 2)",
         "Select * From Goods Where ID In (Select GoodsID From Sales Where Qty = <4>)"},
        {"Select Top 10 * From Goods Order By 1, 2", "-"},
        // Too many digits to bind exactly, or beyond 64 bits.
        {"Select * From Goods Where Price = 1.234567890123456789 Or ID = 99999999999999999999", "-"},
        // On PostgreSQL a text takes its parameter's type from a name beside it.
        {"Select * From Goods Where Left(Code, 1) = 'A' And Code = 'B'",
         "Select * From Goods Where Left(Code, 1) = <T> And Code = <T>",
         "Select * From Goods Where Left(Code, 1) = 'A' And Code = <T>"},
        // Several statements, placeholders, comments, unclosed quotes: left alone.
        {"Delete From Goods Where ID = 1; Delete From Sales", "-"},
        {"Select * From Goods Where ID = ? And Code = 'a'", "-"},
        {"Select * From Goods Where ID = 1 -- note", "-"},
        {"Select * From Goods Where Code = 'open", "-"},
        {"Create Table T (ID Long Default 0)", "-"},
    };
    for (const ShapeCase& c : cases) {
        EXPECT_EQ(shapeText(c.sql, Engine::SQLite), QString::fromUtf8(c.sqlite)) << c.sql;
        EXPECT_EQ(shapeText(c.sql, Engine::PostgreSQL), QString::fromUtf8(c.server ? c.server : c.sqlite)) << c.sql;
    }
}

TEST(SqlLiteralsTest, ValuesAreBoundAsEachEngineReadsTheLiteral) {
    const auto sqlite = SqlLiterals::Shape("Insert Into T (A, B, C, D) Values ('It''s', -12, 2.50, '')", Engine::SQLite);
    ASSERT_TRUE(sqlite);
    ASSERT_EQ(sqlite->values.size(), 4);
    EXPECT_EQ(sqlite->values[0], QVariant(QStringLiteral("It's")));
    EXPECT_EQ(sqlite->values[1].typeId(), QMetaType::LongLong);
    EXPECT_EQ(sqlite->values[1].toLongLong(), -12);
    EXPECT_EQ(sqlite->values[2].typeId(), QMetaType::Double);
    EXPECT_EQ(sqlite->values[2].toDouble(), 2.5);
    EXPECT_FALSE(sqlite->values[3].toString().isNull());  // an empty text, never Null

    // The server gets each number as written, cast to the literal's type.
    const auto server = SqlLiterals::Shape("Insert Into T (A, B) Values (-12, 2.50)", Engine::PostgreSQL);
    ASSERT_TRUE(server);
    EXPECT_EQ(server->values, (QVariantList{QStringLiteral("-12"), QStringLiteral("2.50")}));
    EXPECT_EQ(SqlLiterals::Marker(SqlLiterals::Kind::Real, Engine::PostgreSQL), QStringLiteral("?::numeric"));
}

TEST(SqlLiteralsTest, SqliteRealsFollowTheLibrarysReading) {
    // Decimals whose nearest double a single rounding and a rounding through
    // extended precision both give, and the signs and zeros around them.
    const struct {
        const char* text;
        double value;
    } cases[] = {{"0.1", 0.1}, {"2.675", 2.675}, {"-12.50", -12.5}, {"0.000", 0.0}, {"123456789.123456", 123456789.123456},
                 {"99999999999999.99", 99999999999999.99}, {"5.0", 5.0}};
    for (const auto& c : cases) EXPECT_EQ(SqlLiterals::SqliteReal(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_TRUE(std::signbit(SqlLiterals::SqliteReal(u"-0.0")));
}

}  // namespace
