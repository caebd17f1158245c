// Search conditions from a panel's fields: the clause of each field kind,
// typed quotes and percent signs kept as data, and a bad date dropping only
// its own clause. The condition is run on both engines.
#include "forms/FormHost.h"
#include "formbind/SearchSql.h"
#include "forms/Controls.h"
#include "platform/db/Recordset.h"
#include "support/TestDb.h"

#include <QComboBox>
#include <QDateTimeEdit>

namespace {

// Puts fields on a form by hand, turns them into a condition with GetSearchSql and compares the
// text, then mostly runs it to see which Goods rows it finds. Add and Combo create the fields, rs
// tells GetSearchSql the column types, and Ids runs the condition. The last argument of
// GetSearchSql chooses how text is compared: 0 for equality, 1 for a Like match anywhere in the
// value.
class SearchSql : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteSql("Create Table Goods (ID Long, Name Text(50), Amount Double, OrderDate DateTime, "
                                   "StockIO Long)"));
        // Rows 1 and 2 differ in 50% against 500, so a percent sign that acted as a wildcard would
        // find both.
        for (const char* row : {"(1, 'O''Neil 50%', 15, #2024-03-01#, 10)", "(2, 'O''Neil 500', 25, #2024-03-02#, 20)",
                                "(3, '其他', 15, #2024-05-01#, 10)"})
            ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Goods Values ") + QString::fromUtf8(row)));
        rs = db->OpenRecordset("Select * From Goods");
        ASSERT_TRUE(rs);
    }
    // A range field's code ends in start or end, so its tag names the column. Without a tag the
    // code itself serves as the column name.
    ControlItem* Add(int kind, const QString& code, const QString& tag = {}) {
        host.items.AddCtrl(kind, code, code, 0, 0, 1000, 300, 0, 0, kind == CtrlKind::DTPicker ? 1 : 0);
        ControlItem* f = host.items.GetItem(code);
        if (!tag.isEmpty()) f->SetTag(tag);
        return f;
    }
    ControlItem* Combo(const QString& code, const QString& text) {
        ControlItem* f = Add(CtrlKind::ComboBox, code);
        FormCtrl::AddItem(*f->cmbBox, QStringLiteral("所有"));
        f->SetText(text);
        return f;
    }
    // Each clause begins with " and ", so 1=1 gives the first one something to follow and lets an
    // empty condition select every row.
    QList<int> Ids(const QString& condition) {
        RecordsetPtr found = db->OpenRecordset("Select ID From Goods Where 1=1" + condition + " Order By ID");
        EXPECT_TRUE(found) << db->LastErrorText().toStdString();
        QList<int> ids;
        for (; found && !found->IsEOF(); found->MoveNext()) ids << found->Value("ID").toInt();
        return ids;
    }
    TestDb::FreshDb db{GetParam()};
    RecordsetPtr rs;
    FormHost host;
};

TEST_P(SearchSql, AllAndEmptyGiveNothing) {
    Combo("Name", QStringLiteral("所有"));
    Add(CtrlKind::TextBox, "Amountstart", "Amount");
    Add(CtrlKind::TextBox, "Amountend", "Amount");
    // A button named like a column must add no clause.
    Add(CtrlKind::CommandButton, "Name");
    EXPECT_EQ(mdlControl::GetSearchSql(host.items, rs.get(), 1), "");
}

TEST_P(SearchSql, TextIsQuotedAndItsWildcardsMatchThemselves) {
    ControlItem* name = Combo("Name", "O'Neil 50%");
    EXPECT_EQ(mdlControl::GetSearchSql(host.items, rs.get(), 0), " and Name='O''Neil 50%'");
    EXPECT_EQ(Ids(mdlControl::GetSearchSql(host.items, rs.get(), 0)), QList<int>{1});
    // In a Like pattern [%] stands for a literal percent sign, while the outer signs remain
    // wildcards.
    EXPECT_EQ(mdlControl::GetSearchSql(host.items, rs.get(), 1), " and Name like '%O''Neil 50[%]%'");
    EXPECT_EQ(Ids(mdlControl::GetSearchSql(host.items, rs.get(), 1)), QList<int>{1});
    name->SetText("Neil");
    EXPECT_EQ(Ids(mdlControl::GetSearchSql(host.items, rs.get(), 1)), (QList<int>{1, 2}));
}

TEST_P(SearchSql, RangesDatesAndListNumbers) {
    Add(CtrlKind::TextBox, "Amountstart", "Amount")->SetText("10");
    // Only the leading number counts, so 20元 becomes 20.
    Add(CtrlKind::TextBox, "Amountend", "Amount")->SetText("20元");
    Add(CtrlKind::DTPicker, "OrderDatestart", "OrderDate")->SetText("2024-03-01");
    Add(CtrlKind::DTPicker, "OrderDateend", "OrderDate")->SetText("2024-04-01");
    ControlItem* io = Combo("StockIO", "");
    // The entry's attached number 10 goes into the condition, not its caption 入库.
    FormCtrl::SetItemData(*io->cmbBox, FormCtrl::AddItem(*io->cmbBox, "入库"), 10);
    FormCtrl::SetListIndex(*io->cmbBox, 1);
    // A drop-down on a date column adds no clause of its own; the two pickers alone give the date
    // range.
    Combo("OrderDate", "2024-03-01");
    const QString sql = mdlControl::GetSearchSql(host.items, rs.get(), 1);
    EXPECT_EQ(sql, " and Amount>=10 and Amount<=20 and OrderDate>=#2024-03-01# and OrderDate<=#2024-04-01#"
                   " and StockIO=10");
    EXPECT_EQ(Ids(sql), QList<int>{1});
}

TEST_P(SearchSql, AnEmptyOrBrokenDateBoxDropsOnlyItsOwnClause) {
    Combo("Name", "其他");
    ControlItem* from = Add(CtrlKind::TextBox, "OrderDatestart", "OrderDate");
    // This value makes a plain text box count as a date box, so its text must be a valid date to
    // give a clause.
    from->ControlTypeEx = 2;
    ControlItem* to = Add(CtrlKind::TextBox, "OrderDateend", "OrderDate");
    to->ControlTypeEx = 2;
    to->SetText("2024-06-01");
    EXPECT_EQ(mdlControl::GetSearchSql(host.items, rs.get(), 0), " and Name='其他' and OrderDate<=#2024-06-01#");
    // The text is no date, so the whole lower bound is left out and none of it reaches the SQL.
    // The name and upper bound still find row 3.
    from->SetText("1'; Drop Table Goods");
    EXPECT_EQ(Ids(mdlControl::GetSearchSql(host.items, rs.get(), 0)), QList<int>{3});
}

TEST_P(SearchSql, CheckBoxOnATextColumnAndColumnsTheRecordsetLacks) {
    // An unticked box gives 0, quoted here because Name is a text column.
    Add(CtrlKind::CheckBox, "Name");
    Combo("NoSuchColumn", "x");
    EXPECT_EQ(mdlControl::GetSearchSql(host.items, rs.get(), 0), " and Name='0' and NoSuchColumn='x'");
    // Without a recordset no column type is known, and both fields are treated as text, just like
    // a column the recordset lacks.
    EXPECT_EQ(mdlControl::GetSearchSql(host.items, nullptr, 1), " and Name like '%0%' and NoSuchColumn like '%x%'");
}

OSTREL_ON_EVERY_ENGINE(SearchSql);

}  // namespace
