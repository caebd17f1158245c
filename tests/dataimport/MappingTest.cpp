// The mapping row of the import grid: the target fields of a grid layout,
// the automatic matching of column names and the keys a column gets at
// import, over layout rows of the system database on each engine.
#include "dataimport/SourceGrid.h"
#include "lookups/ListHelpers.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/DemoShop.h"

namespace {

using namespace DataImport;

constexpr int kFields = 99901;    // the table below
constexpr int kNameOnly = 99902;  // one field captioned "Name"

class MappingTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        const std::tuple<int, const char*, const char*> rows[] = {
            {kFields, "Code", "编码"},    {kFields, "Name", "名称"},      {kFields, "NameU", "NAME"},
            {kFields, "NameL", "Name"},   {kFields, "Memo", "备\r\n注"},  {kFields, "Tel1", "电话"},
            {kFields, "Tel2", "电话"},    {kFields, "Price", "单价"},     {kFields, "Price", "价格"},
            {kFields, "", "空键"},        {kNameOnly, "NameL", "Name"},
        };
        int order = 0;
        for (const auto& [type, key, caption] : rows)
            ASSERT_TRUE(gDbSys->ExecuteSql(
                QStringLiteral("Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, "
                               "IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Values (%1, '%2', '%3', "
                               "'%3', 900, 8, 1, '', 0, %4, 0, '', 0, '', 0)")
                    .arg(type)
                    .arg(QString::fromUtf8(key), QString::fromUtf8(caption))
                    .arg(++order)))
                << gDbSys->LastErrorText().toStdString();
        list = mdlSystem::GetGridDispList(kFields, fields, QStringLiteral("Caption"));
        mdlSystem::GetGridDispList(kNameOnly, nameOnly, QStringLiteral("Caption"));
    }
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
    // A table read from a database file: names in rows 0 and 1.
    void Table(const TextRows& rows) { ShowTable(grid, rows); }
    QStringList Row(int r) const {
        QStringList texts;
        for (int c = 1; c < grid.Cols(); ++c) texts << grid.TextMatrix(r, c);
        return texts;
    }
    QStringList Keys() const {
        QStringList keys;
        for (int c = 1; c < grid.Cols(); ++c) keys << grid.ColKey(c);
        return keys;
    }

    QString list;
    CalcParmDict fields, nameOnly;
    Flex::FlexGrid grid;
};

TEST_P(MappingTest, TheChoicesAreTheCaptionsAndTheFieldsTheFirstOfEachKey) {
    EXPECT_EQ(list, "|编码|名称|NAME|Name|备注|电话|电话|单价|价格|空键");
    // A caption with a line break is offered without it and maps nothing;
    // of two captions alike the first key wins; of two keys alike the first caption.
    const std::pair<const char*, const char*> picks[] = {
        {"编码", "Code"}, {"备注", ""}, {"电话", "Tel1"}, {"单价", "Price"}, {"价格", ""},
        {"空键", ""},     {"无", ""},   {"", ""},          {"name", ""},     {"Name", "NameL"},
    };
    Table({{"a"}, {"1"}});
    for (const auto& [caption, key] : picks) {
        SCOPED_TRACE(caption);
        MapColumn(grid, 1, QString::fromUtf8(caption), fields);
        EXPECT_EQ(grid.TextMatrix(kHeaderRow, 1), QString::fromUtf8(caption));
        EXPECT_EQ(grid.ColKey(1), QString::fromUtf8(key));
        EXPECT_EQ(HasMappedColumn(grid, fields), *key != 0);
    }
}

TEST_P(MappingTest, MatchingTakesNamesInCapitalsAndTheImportTakesRowZero) {
    Table({{"name", "Name", "编码", "x"}, {" 甲 ", "乙", "C1", "名称"}});
    EXPECT_EQ(Row(kHeaderRow), (QStringList{"name", "Name", "编码", "x"}));
    EXPECT_EQ(Row(kFirstDataRow), (QStringList{"甲", "乙", "C1", "名称"})) << "values trimmed";
    EXPECT_EQ(grid.TextMatrix(kFirstDataRow, 0), "2") << "the row in the file";
    AutoMatchColumns(grid, fields, 0);
    // "name" and "Name" both read "NAME" in capitals; the caption "Name" is never matched.
    EXPECT_EQ(Row(kHeaderRow), (QStringList{"NAME", "NAME", "编码", "x"}));
    EXPECT_EQ(Row(kMappingRow), (QStringList{"NAME", "NAME", "编码", "x"}));
    EXPECT_EQ(Keys(), (QStringList{"NameU", "NameU", "Code", ""}));
    EXPECT_EQ(grid.Rows(), 3) << "lDropHeader 0 deletes nothing";

    // A field named "Name" skipped by the matching still maps at import.
    Table({{"Name", "其他"}, {"乙", "丙"}});
    AutoMatchColumns(grid, nameOnly, 0);
    EXPECT_EQ(Keys(), (QStringList{"", ""}));
    SetColKeys(grid, nameOnly);
    EXPECT_EQ(Keys(), (QStringList{"NameL", ""}));
}

TEST_P(MappingTest, AnEmptyMappingRowIsMatchedFromTheFirstRowAndATitleRowIsPassedOver) {
    Table({{"", ""}, {"编码", "x"}, {"C1", "y"}});
    grid.SetTextMatrix(kMappingRow, 1, QString());
    AutoMatchColumns(grid, fields, 0);
    EXPECT_EQ(grid.ColKey(1), "Code");
    EXPECT_EQ(grid.Rows(), 4) << "nothing deleted";

    // A title row above the headings: the headings are found by the captions,
    // the data start below them, numbered by their rows in the file, and a
    // row that repeats the headings is left out.
    const TextRows titled{{"晓风书屋会员名单"}, {"编码", "名称", "其他"}, {"C1", "N1", "o"}, {"编码", "名称", "其他"}, {"C2", "N2", ""}};
    EXPECT_EQ(HeadingRow(titled, fields), 1);
    EXPECT_EQ(HeadingRow({{"x"}, {"y"}}, fields), 0) << "no captions: the first row";
    ShowTable(grid, titled, HeadingRow(titled, fields));
    AutoMatchColumns(grid, fields, 0);
    EXPECT_EQ(Row(kHeaderRow), (QStringList{"编码", "名称", "其他"})) << "an unmatched column keeps its heading";
    EXPECT_EQ(Keys(), (QStringList{"Code", "Name", ""}));
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(Row(kFirstDataRow), (QStringList{"C1", "N1", "o"}));
    EXPECT_EQ(grid.TextMatrix(kFirstDataRow, 0), "3");
    EXPECT_EQ(Row(kFirstDataRow + 1), (QStringList{"C2", "N2", ""}));
    EXPECT_EQ(grid.TextMatrix(kFirstDataRow + 1, 0), "5");

    // A narrower table read next keeps nothing of the wider one.
    Table({{"编码", "名称", "x", "y"}, {"C1", "N1", "x1", "y1"}});
    grid.SetCell(Flex::CellProp::BackColor, kFirstDataRow, 1, QColor(Qt::red));
    Table({{"编码", "名称", "x", "y"}, {"C2"}});
    EXPECT_EQ(Row(kFirstDataRow), (QStringList{"C2", "", "", ""}));
    EXPECT_FALSE(grid.Cell(Flex::CellProp::BackColor, kFirstDataRow, 1).value<QColor>().isValid());

}

TEST_P(MappingTest, AGridTypeWithoutLayoutRowsMapsNothing) {
    CalcParmDict none;
    EXPECT_EQ(mdlSystem::GetGridDispList(99999, none, QStringLiteral("Caption")), "|");
    Table({{"编码"}, {"C1"}});
    AutoMatchColumns(grid, none, 0);
    SetColKeys(grid, none);
    EXPECT_EQ(Keys(), QStringList{""});
    EXPECT_FALSE(HasMappedColumn(grid, none));
}

OSTREL_ON_EVERY_ENGINE(MappingTest);

}  // namespace
