/*
 * Checks the lenient JSON reader against the exact text the compact writer produces. Many checks
 * go through readBack, which parses a text and serializes the result, so one expected string shows
 * what was understood. The error text is shared state that describes the latest parse, so it has
 * to be examined before the next one runs. Writing is checked with exact strings and then by a
 * round trip that compares whole values.
 */
#include "core/JSON.h"

#include <gtest/gtest.h>

namespace {

using JSON::Value;

// A failed reading gives <nothing>, which no serialized value can equal, because texts are written
// in quotes. The error text of this parse is still in place when the function returns.
QString readBack(const QString& text) {
    const std::optional<Value> v = JSON::parse(text);
    return v ? JSON::Serialize(*v) : QStringLiteral("<nothing>");
}

struct ReadCase {
    const char16_t* text;
    const char16_t* serialized;  // what was read, written back
    const char16_t* errors;      // start of the error text; empty: none
};

TEST(JsonRead, LenientReadingTable) {
    // A value and messages can come together, because the reader repairs and goes on. In "[tru]"
    // the word at position 2, counted from 1, yields false; reading resumes one letter later at
    // "ru]", which gives the second message. In "{a:nul}" the same step turns the leftover "ul}"
    // into a key. A repeated key keeps its first value, literals compare with case, and blanks
    // inside a key are dropped even between quotes.
    const ReadCase cases[] = {
        {u"{}", u"{}", u""},
        {u"[]", u"[]", u""},
        {u" [1 2]", u"[1,2]", u""},
        {u"{'a':'x'}", u"{\"a\":\"x\"}", u""},
        {u"{a:'x'}", u"{\"a\":\"x\"}", u""},
        {u"{\"a b\" : 1, c:[true,false,null]}", u"{\"ab\":1,\"c\":[true,false,null]}", u""},
        {u"/* c */ [1] // end", u"[1]", u""},
        {u"// top\n[1,\n// one\n2]", u"[1,2]", u""},
        {u"([1])", u"[1]", u""},
        {u"[-3.5, 1E3, +2]", u"[-3.5,1000,2]", u""},
        {u"abc", u"<nothing>", u"Invalid JSON"},
        {u"", u"<nothing>", u"Invalid JSON"},
        {u"{'a':1,'a':2}", u"{\"a\":1}",
         u"This key is already associated with an element of this collection: a\r\n"},
        {u"[1,]", u"[1]", u"Type mismatch: ]\r\n"},
        {u"[1", u"[null]", u"Missing ']': [1\r\n"},
        {u"{a:1", u"{\"a\":null}", u"Missing '}': {a:1\r\n"},
        {u"[\"\\u00e9\"]", u"[\"é\"]", u""},
        {u"[\"\\x\"]", u"[\"x\"]", u""},
        {u"['say \"hi\"', \"it's\"]", u"[\"say \\\"hi\\\"\",\"it's\"]", u""},
        {u"[True]", u"[]", u"Type mismatch: True]\r\n"},
        {u"[tru]", u"[false]", u"Invalid Boolean at position 2 : tru]\r\nType mismatch: ru]\r\n"},
        {u"{a:nul}", u"{\"a\":null,\"ul}\":null}", u"Invalid null value at position 4 : nul}\r\nMissing '}': {a:nul}\r\n"},
        {u"{\"a\" 1}", u"{\"a\":1}", u"Invalid Key at position 6 : a\r\n"},
        // Keys decode the escapes Serialize writes, and a quote of the other kind is part of the key.
        {u"{\"a\\\\b\":1}", u"{\"a\\\\b\":1}", u""},
        {u"{\"a\\\"b\":1,\"c\":2}", u"{\"a\\\"b\":1,\"c\":2}", u""},
        {u"{\"\\u00e9\\n\":1}", u"{\"é\\n\":1}", u""},
        {u"{\"it's\":1,'x\"y':2}", u"{\"it's\":1,\"x\\\"y\":2}", u""},
    };
    for (const ReadCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(readBack(text), QString::fromUtf16(c.serialized)) << text.toStdString();
        const QString errors = QString::fromUtf16(c.errors);
        // Needs a branch of its own: every text starts with the empty text, so startsWith would
        // accept unexpected messages here.
        if (errors.isEmpty()) EXPECT_EQ(JSON::ErrorText(), "") << text.toStdString();
        else EXPECT_TRUE(JSON::ErrorText().startsWith(errors)) << text.toStdString() << " gave " << JSON::ErrorText().toStdString();
    }
}

TEST(JsonRead, ValuesByKindAndPosition) {
    // List positions count from 1, so v[1] is the only row and v[2] lies past the end. A position
    // or key that is absent gives an empty value, which is distinct from a null that was read, as
    // the member No shows.
    const Value v = *JSON::parse(QStringLiteral("[{Code:'A01', Qty:2.5, Ok:true, No:null}]"));
    EXPECT_TRUE(v.IsList());
    const Value& row = v[1];
    EXPECT_EQ(row[QStringLiteral("Code")].Text(), "A01");
    EXPECT_DOUBLE_EQ(row[QStringLiteral("Qty")].ToNumber(), 2.5);
    EXPECT_TRUE(row[QStringLiteral("Ok")].ToBool());
    EXPECT_TRUE(row[QStringLiteral("No")].IsNull());
    EXPECT_TRUE(row[QStringLiteral("code")].IsEmpty());  // keys compare with case
    EXPECT_TRUE(v[2].IsEmpty());
    EXPECT_EQ(row.AsDictionary().Keys(), (QStringList{"Code", "Qty", "Ok", "No"}));
}

TEST(JsonRead, HostileTextEndsWithAMessage) {
    // Nesting far past any real script neither overflows the stack nor hangs.
    const QString deep = QString(200000, u'[') + QString(200000, u']');
    // Text nested too deeply still returns a value; only the message tells that the limit was met.
    const std::optional<Value> v = JSON::parse(deep);
    ASSERT_TRUE(v.has_value());
    EXPECT_TRUE(JSON::ErrorText().contains(QStringLiteral("Nesting deeper than 512")));

    // Exactly MaxDepth levels must read without a message, so the limit itself is still allowed.
    const QString nestedOk = QString(JSON::MaxDepth, u'[') + QString(JSON::MaxDepth, u']');
    JSON::parse(nestedOk);
    EXPECT_EQ(JSON::ErrorText(), "");

    // Letters that start no literal, over and over: the reading moves on and
    // each message quotes only a short excerpt.
    QString objects = QStringLiteral("{");
    // Produces {k0:t k1:t and so on. The first t is the fifth character, hence position 5 in the
    // message expected below.
    for (int i = 0; i < 20000; ++i) objects += QStringLiteral("k%1:t ").arg(i);
    JSON::parse(objects);
    // Allows 200 characters for each member. Messages that quoted the whole rest of the text would
    // grow with the square of the member count and pass this bound.
    EXPECT_LT(JSON::ErrorText().size(), 20000 * 200);
    EXPECT_TRUE(JSON::ErrorText().startsWith(QStringLiteral("Invalid Boolean at position 5 : t k1:t")));

    JSON::parse(QString(100000, u't').prepend(u'['));
    EXPECT_FALSE(JSON::ErrorText().isEmpty());
}

TEST(JsonRead, ErrorTextIsThatOfTheLastReading) {
    JSON::parse(QStringLiteral("abc"));
    EXPECT_EQ(JSON::ErrorText(), "Invalid JSON");
    JSON::parse(QStringLiteral("[]"));
    EXPECT_EQ(JSON::ErrorText(), "");
}

TEST(JsonWrite, CompactTextWithEscapes) {
    EXPECT_EQ(JSON::Serialize(JSON::Dictionary()), "{}");
    EXPECT_EQ(JSON::Serialize(JSON::List()), "[]");
    EXPECT_EQ(JSON::Serialize(true), "true");
    EXPECT_EQ(JSON::Serialize(1.5), "1.5");
    EXPECT_EQ(JSON::Serialize(nullptr), "null");
    // A default value is written as null, just like nullptr, so the written text no longer tells
    // the two apart.
    EXPECT_EQ(JSON::Serialize(Value()), "null");
    EXPECT_EQ(JSON::Serialize(QStringLiteral("a\"b")), "\"a\\\"b\"");
    // Control characters with a short escape use it; 0x01 has none and takes the form with four
    // hexadecimal digits.
    EXPECT_EQ(JSON::Serialize(QStringLiteral("\\\b\f\n\r\t") + QChar(0x01)), "\"\\\\\\b\\f\\n\\r\\t\\u0001\"");
    // A time of midnight is left out, so this moment is written as a date alone; with any other
    // time the seconds are written too.
    EXPECT_EQ(JSON::Serialize(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "\"2024-03-05\"");
    EXPECT_EQ(JSON::Serialize(QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10))), "\"2024-03-05 08:09:10\"");

    JSON::Dictionary a, b;
    a.Add(QStringLiteral("Code"), u"A01");
    a.Add(QStringLiteral("Name"), u"书");
    b.Add(QStringLiteral("Code"), u"A02");
    b.Add(QStringLiteral("Name"), u"笔");
    EXPECT_EQ(JSON::Serialize(JSON::List{a, b}), QString::fromUtf16(u"[{\"Code\":\"A01\",\"Name\":\"书\"},{\"Code\":\"A02\",\"Name\":\"笔\"}]"));
    // Members keep their order, not an alphabetical one.
    EXPECT_EQ(readBack(QStringLiteral("{z:1,a:2,m:3}")), "{\"z\":1,\"a\":2,\"m\":3}");
}

TEST(JsonWrite, GridOfTextsSurvivesWritingAndReading) {
    JSON::List rows;
    // These texts hold quotes, line breaks, a control character, a null string and, in the last
    // one, brackets and comment marks that must stay plain text inside a string.
    const QString awkward[] = {QStringLiteral("plain"), QString::fromUtf16(u"中文 /'\"\\"),
                               QStringLiteral("line\r\nbreak\ttab"), QString(QChar(0x1F)), QString(),
                               QString::fromUtf16(u"😀 {[,]}: // /* */")};
    for (int r = 0; r < 3; ++r) {
        JSON::Dictionary row;
        for (int c = 0; c < 6; ++c)
            row.Add(QStringLiteral("Col%1").arg(c), awkward[(r + c) % 6]);
        rows.push_back(row);
    }
    const Value written(rows);
    const std::optional<Value> back = JSON::parse(JSON::Serialize(written));
    ASSERT_TRUE(back.has_value());
    // Checked besides the value, because the lenient reader can return a repaired value together
    // with messages.
    EXPECT_EQ(JSON::ErrorText(), "");
    EXPECT_TRUE(*back == written);
}

}  // namespace
