#include "core/VbError.h"
#include "core/cStringBuilder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

cStringBuilder builderOf(const QString& text) {
    cStringBuilder sb;
    sb.Append(text);
    return sb;
}

void expectSubscriptError(const std::function<void()>& action) {
    try {
        action();
        FAIL() << "no error raised";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), VbErr::SubscriptOutOfRange);
    }
}

TEST(StringBuilder, GrowsByWholeChunks) {
    cStringBuilder sb;
    EXPECT_EQ(sb.Length(), 0);
    EXPECT_EQ(sb.Capacity(), 0);
    EXPECT_EQ(sb.ChunkSize(), 8192);
    EXPECT_EQ(sb.toString(), "");

    sb.Append(QStringLiteral("abc"));
    EXPECT_EQ(sb.Length(), 3);
    EXPECT_EQ(sb.Capacity(), 8192);

    cStringBuilder big;
    big.Append(QString(10000, u'x'));
    EXPECT_EQ(big.Capacity(), 16384);
    big.Remove(0, 9000);
    EXPECT_EQ(big.Capacity(), 16384);
    big.HeapMinimize();
    EXPECT_EQ(big.Capacity(), 8192);
    EXPECT_EQ(big.toString(), QString(1000, u'x'));

    // A text longer than the spare room plus one chunk takes as many chunks as it needs.
    sb.Insert(1, QString(20000, u'y'));
    EXPECT_EQ(sb.Capacity(), 3 * 8192);
    EXPECT_EQ(sb.toString(), u'a' + QString(20000, u'y') + QStringLiteral("bc"));

    sb.SetChunkSize(10);
    sb.Clear();
    EXPECT_EQ(sb.Capacity(), 0);
    sb.SetTheString(QStringLiteral("0123456789ab"));
    EXPECT_EQ(sb.Capacity(), 20);
    sb.SetTheString(QStringLiteral("z"));
    EXPECT_EQ(sb.Capacity(), 20);  // never shrinks here
    EXPECT_EQ(sb.toString(), "z");
    sb.SetTheString(QString());
    EXPECT_EQ(sb.Capacity(), 0);
}

TEST(StringBuilder, InsertAndRemoveWithinBounds) {
    cStringBuilder a = builderOf(QStringLiteral("abc"));
    a.Insert(0, QStringLiteral("x"));
    EXPECT_EQ(a.toString(), "xabc");
    cStringBuilder b = builderOf(QStringLiteral("abc"));
    b.InsertByVal(3, QStringLiteral("x"));
    EXPECT_EQ(b.toString(), "abcx");

    cStringBuilder c = builderOf(QStringLiteral("abc"));
    expectSubscriptError([&] { c.Insert(4, QStringLiteral("x")); });
    expectSubscriptError([&] { c.Insert(-1, QStringLiteral("x")); });
    expectSubscriptError([&] { c.Remove(2, 2); });
    expectSubscriptError([&] { c.Remove(-1, 1); });
    expectSubscriptError([&] { c.Remove(0, -1); });
    EXPECT_EQ(c.toString(), "abc");
    c.Remove(1, 1);
    EXPECT_EQ(c.toString(), "ac");
}

TEST(StringBuilder, FindAndAppendNL) {
    cStringBuilder sb = builderOf(QStringLiteral("abc"));
    EXPECT_EQ(sb.Find(QStringLiteral("c"), 0), 3);
    EXPECT_EQ(sb.Find(QStringLiteral("c"), 1), 3);
    EXPECT_EQ(sb.Find(QStringLiteral("c"), 4), 0);
    EXPECT_EQ(sb.Find(QStringLiteral("AB"), 0, cStringBuilder::Compare::Text), 1);
    EXPECT_EQ(sb.Find(QStringLiteral("AB"), 0, cStringBuilder::Compare::Binary), 0);
    // Only the text in use is searched, not the spare room of spaces.
    EXPECT_EQ(sb.Find(QStringLiteral(" "), 0), 0);

    cStringBuilder nl;
    nl.AppendNL(QStringLiteral("a"));
    EXPECT_EQ(nl.toString(), "a\r\n");
    nl.AppendByVal(QStringLiteral("b"));
    EXPECT_EQ(nl.toString(), "a\r\nb");
}

}  // namespace
