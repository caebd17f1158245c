// Named-variable expressions and the evaluator beneath them.
#include "lookups/CalcExpr.h"
#include "lookups/clsCalc.h"

#include <gtest/gtest.h>

namespace {

TEST(CalcExprTest, ArithmeticAndRefusals) {
    struct Case { const char* text; std::optional<double> value; };
    const Case cases[] = {
        {"1+2*3", 7},       {"(1+2)*3", 9},   {"10/4", 2.5},      {"5--2", 7},      {"-(2+3)*-2", 10},
        {"2-3-4", -5},      {"8/2/2", 2},     {".5+1.", 1.5},     {"1E+3/1e3", 1},  {"+7", 7},
        {"1/0", {}},        {"2*", {}},       {"(1+2", {}},       {"1+2)", {}},     {"PRICE*2", {}},
        {"", {}},           {"1..2", {}},     {"1E", {}},
    };
    // An empty optional is the refusal, so a text that cannot be evaluated, division by zero and
    // the empty string included, stays distinct from a result of 0.
    for (const Case& c : cases) EXPECT_EQ(CalcExpr::Evaluate(c.text), c.value) << c.text;
    // The brackets balance, so the refusal can come from nothing but the nesting depth.
    EXPECT_EQ(CalcExpr::Evaluate(QString(5000, u'(') + "1" + QString(5000, u')')), std::nullopt);
}

class CalcValue : public testing::Test {
protected:
    void SetUp() override {
        calc.Add("Price", 12.5);
        calc.Add("QTY", 4);
        calc.Add("A", 5);
        calc.Add("B", -2);
        calc.Add("AA", 30);
        calc.Add("AB", 3);
        calc.Add("Net Price", 100);
        calc.Add("x+y", 100);
    }
    clsCalc calc;
};

TEST_F(CalcValue, NamesAreWholeOperandsInAnyCase) {
    struct Case { const char* expression; double value; };
    const Case cases[] = {
        {"price*qty", 50}, {"PRICE * Qty", 50}, {"A-B", 7},          {"AA+A", 35},      {"(A+AB)*QTY", 32},
        {"AB", 3},         {"7", 7},            {"A", 0},            {"", 0},           {"   ", 0},
        {"Net Price", 0},  {"x+y", 0},          {"unknown+1", 0},    {"A/(B+2)", 0},    {"price/0.5", 25},
    };
    // Value reports failure as 0: A/(B+2) is 5/0 here, and unknown names give the same. AA+A must
    // read 30+5 and not split AA into two A's. Net Price and x+y were added but still give 0, and
    // so does a lone A although it holds 5, while a lone AB gives 3.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(calc.Value(c.expression), c.value) << c.expression;
}

TEST(CalcVariables, AddReplacesByNameAndKeepsOrder) {
    clsCalc calc;
    calc.Add("PRICE", 2);
    calc.Add("qty", 3);
    calc.Add("price", 1);
    ASSERT_EQ(calc.Count(), 2);
    // Adding price again drops the PRICE entry and puts the new spelling last, so qty now comes
    // first.
    EXPECT_EQ((calc.end() - 1)->second.Name, "price");
    EXPECT_EQ(&calc.Item("Price"), &calc.Item("PRICE"));
    EXPECT_EQ(calc.Item("Price").Value, 1);
    EXPECT_TRUE(calc.Exist("PrIcE"));
    EXPECT_FALSE(calc.Exist("pric"));
    EXPECT_THROW(calc.Item("none"), VbError);
    EXPECT_THROW(calc.Remove("Price"), VbError);
    // A string passed to Remove is the stored key, the upper-cased name plus K, whereas Item and
    // Exist take the plain name in any case. Numbers are positions counted from 1: with one entry
    // left, 2 throws and 1 removes it.
    calc.Remove("PRICEK");
    EXPECT_FALSE(calc.Exist("price"));
    EXPECT_THROW(calc.Remove(2), VbError);
    calc.Remove(1);
    EXPECT_EQ(calc.Count(), 0);
}

TEST(CalcVariables, CloneIsIndependent) {
    clsCalc calc;
    calc.Add("a", 1);
    calc.Add("B", 2);
    calc.Add("c", 3);
    clsCalc copy = calc.Clone();
    copy.Add("d", 4);
    copy.Add("A", 9);
    EXPECT_EQ(calc.Count(), 3);
    EXPECT_EQ(calc.Item("a").Value, 1);
    QStringList names;
    for (const auto& entry : calc.Clone()) names << entry.second.Name + '=' + QString::number(entry.second.Value);
    EXPECT_EQ(names, QStringList({"a=1", "B=2", "c=3"}));
    calc.Clear();
    EXPECT_EQ(calc.Count(), 0);
    EXPECT_EQ(copy.Count(), 4);
}

}  // namespace
