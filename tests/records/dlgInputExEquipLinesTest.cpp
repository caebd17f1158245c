// The entry dialog's equipment lines on the demo shop's equipment: the
// quantity limits of receipts, issues, direct use and splits as the user
// types, a line's figures, lines picked, scanned or counted for a whole
// department, and the goods lines' quantity and price edits.
#include "RecordsFixture.h"

#include "core/AppInfo.h"
#include "forms/ControlItem.h"
#include "platform/commandbars/PopupScript.h"
#include "platform/db/Recordset.h"
#include "records/dlgInputEx.h"
#include "shell/WindowRequest.h"

#include "support/TestProgramFolder.h"

#include <QFile>
#include <QLineEdit>

namespace {

constexpr int kStockCount = 5036, kReceipt = 6073, kIssue = 6027, kSplit = 5106, kPlan = 4051, kGoods = 9931;

const QStringList kLineColumns{"Code",     "BarCode",  "Name",    "ObjID",  "ID",         "Amount",  "AmountIn",
                               "AmountOut", "AmountKC", "AmountEx", "PDAmount", "AmountDiff", "Amount1", "Amount2",
                               "Price",    "SumP",     "SumPrice", "SumP1",  "SumP2",      "SumPD",   "IOState",
                               "OutDepartMent", "BillDate", "Memo"};

class dlgInputExEquipLinesTest : public EntryDialogTest {
protected:
    void SetUp() override {
        EntryDialogTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(program.IsValid());
        App::SetPath(program.Bin());
        Exec("Create Table Equip_Bill (ID Long, Code Text(50), ZCIOType Text(20), DepartMent Text(50))");
    }
    void TearDown() override {
        App::SetPath({});
        EntryDialogTest::TearDown();
    }

    // An equipment layout on Equip_Bill with the header fields and a child
    // grid (grid type layout+1) of the columns, its picks from EquipMent.
    static void Layout(int layout, const QStringList& fields, int propType = 6, const QStringList& columns = kLineColumns) {
        // The shipped issue layout (6027) has no child grid: the test's own replaces it.
        ASSERT_TRUE(gDbSys->ExecuteSql(QString("Delete From DBTblField Where ObjID=%1").arg(layout)));
        ASSERT_TRUE(gDbSys->ExecuteSql(QString("Delete From DBTblList Where ID=%1").arg(layout)));
        ASSERT_TRUE(gDbSys->ExecuteSql(
            QString("Insert Into DBTblList (ID, GridType, tblName, Caption, NeedAuth, AutoCode, TableSub, GridTypeC, TableRel, "
                    "RelField, PropType, ColWidth, lblWidth, RowHeight, SpaceColWidth, SpaceRowHeight) Values (%1, %1, "
                    "'Equip_Bill', '资产单', 0, 0, 'Equip_FS', %2, 'EquipMent', 'PID', %3, 2400, 1300, 300, 200, 120)")
                .arg(layout)
                .arg(layout + 1)
                .arg(propType)));
        AddLayoutFields(layout, fields);
        ASSERT_TRUE(gDbSys->ExecuteSql(QString("Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, "
                                               "WordWrap, RowHeight, FuncList) Values (%1, 0, '资产明细', 'Equip_FS', 1, 0, 0, "
                                               "300, '')")
                                           .arg(layout + 1)));
        for (int i = 0; i < columns.size(); ++i)
            ASSERT_TRUE(gDbSys->ExecuteSql(QString("Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, "
                                                   "Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, "
                                                   "FlagC) Values (%1, '%2', '%2', '%2', 900, 8, 1, '', 0, %3, 0, '', 0, '', 0)")
                                               .arg(layout + 1)
                                               .arg(columns[i])
                                               .arg(i + 1)));
    }
    std::unique_ptr<dlgInputEx> Open(int layout) { return EntryDialogTest::Open(2, layout, "Equip_Bill", -1); }

    static QString Cell(const dlgInputEx& w, int line, const QString& key) {
        return w.grdPage->TextMatrix(w.grdPage->FixedRows() + line, w.grdPage->ColIndex(key));
    }
    // The cells of one line, by key.
    static QStringList Cells(const dlgInputEx& w, int line, const QStringList& keys) {
        QStringList out;
        for (const QString& key : keys) out << Cell(w, line, key);
        return out;
    }
    static QStringList Column(const dlgInputEx& w, const QString& key) {
        QStringList out;
        for (int r = 0; r < Lines(w); ++r) out << Cell(w, r, key);
        return out;
    }
    static int Lines(const dlgInputEx& w) { return w.grdPage->Rows() - w.grdPage->FixedRows(); }
    // A line typed in by hand: the cells by key.
    static void AddLine(dlgInputEx& w, const QList<std::pair<QString, QString>>& cells) {
        w.grdPage->SetRows(w.grdPage->Rows() + 1);
        for (const auto& [key, text] : cells)
            w.grdPage->SetTextMatrix(w.grdPage->Rows() - 1, w.grdPage->ColIndex(key), text);
    }
    // The user types the text into the cell of the line and leaves it; the
    // message boxes are answered and their texts returned.
    static QStringList Type(dlgInputEx& w, int line, const QString& key, const QString& text) {
        Ui::PromptScript prompts;
        for (int i = 0; i < 3; ++i) prompts.ThenButton(Ui::Answer::Ok);
        w.grdPage->SetRow(w.grdPage->FixedRows() + line);
        w.grdPage->SetCol(w.grdPage->ColIndex(key));
        w.grdPage->EditCell();
        EXPECT_TRUE(w.grdPage->IsEditing()) << key.toStdString();
        w.grdPage->SetEditText(text);
        w.grdPage->FinishEditing(true);
        return prompts.AskedTexts();
    }
    static QStringList Scan(dlgInputEx& w, const QString& text) {
        auto prompts = StrictPrompts();
        w.txtBarCode->setText(text);
        w.ProcBarCode();
        return prompts.AskedTexts();
    }
    QString Log() const {
        QFile log(program.Bin() + "/Log/ErrorOper.log");
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    TestProgramFolder program;
};

TEST_P(dlgInputExEquipLinesTest, TheChildToolbarAddsByHandAndImportsOnlyWhereTheLinesLetIt) {
    const struct {
        int layout, propType;
        bool add;
    } cases[] = {{kStockCount, 6, false}, {kReceipt, 6, false}, {kPlan, 6, true}, {kGoods, 1, true}};
    for (const auto& c : cases) {
        Layout(c.layout, {"Code"}, c.propType);
        auto w = Open(c.layout);
        EXPECT_EQ(w->tbrProp->findChild<QAction*>("Add")->isVisible(), c.add) << c.layout;
        EXPECT_FALSE(w->tbrProp->findChild<QAction*>("Import")->isVisible()) << "no import window";
    }
    // With the import window a file of goods lines goes into the grid.
    QList<mdlNav::WindowRequest> asked;
    mdlNav::WindowOpenerScope windows([&](const mdlNav::WindowRequest& r) { asked << r; });
    auto w = Open(kGoods);
    QAction* import = w->tbrProp->findChild<QAction*>("Import");
    ASSERT_TRUE(import->isVisible());
    import->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].window, "dlgImpData");
    EXPECT_EQ(asked[0].Arg("InitEx", 1).value<QObject*>(), w->grdPage);
    EXPECT_EQ(asked[0].Arg("InitEx", 2).toInt(), kGoods + 1);
}

TEST_P(dlgInputExEquipLinesTest, TheBillKindLimitsTheQuantityTyped) {
    Layout(kReceipt, {"Code", "ZCIOType"});
    Layout(kIssue, {"Code"});
    struct Case {
        int layout;
        QString kind, typed;
        QStringList said;
        QString stored;
    } cases[] = {
        {kReceipt, "入库", "6", {}, "6"},
        {kReceipt, "入库", "7", {"已入库4本次入库不能大于 (6)"}, "0"},
        {kReceipt, "出库", "3", {}, "3"},
        {kReceipt, "出库", "3.5", {"库存只有3本次出库不能大于 (3)"}, "0"},
        {kReceipt, "直接领用", "8", {}, "8"},
        {kReceipt, "直接领用", "8.5", {"资产登记是10已经出库 2,本次直接领用不能大于 (8)"}, "0"},
        {kReceipt, "其他", "99", {}, "99"},
        {kReceipt, "入库", "5台", {}, "5"},  // the leading number is taken
        {kIssue, "", "99", {}, "99"},        // a bill without a kind has no limit
        // A negative quantity is refused whatever the kind.
        {kReceipt, "入库", "-1", {"数量不能小于0，请输入正确的数量！"}, "0"},
        {kIssue, "", "-2", {"数量不能小于0，请输入正确的数量！"}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.kind + "/" + c.typed).toStdString());
        auto w = Open(c.layout);
        if (!c.kind.isEmpty()) Set(*w, "ZCIOType", c.kind);
        AddLine(*w, {{"Code", "E01"}, {"Amount", "10"}, {"AmountIn", "4"}, {"AmountOut", "2"}, {"AmountKC", "3"},
                     {"AmountEx", "0"}, {"Price", "100"}});
        EXPECT_EQ(Type(*w, 0, "AmountEx", c.typed), c.said);
        EXPECT_EQ(Cell(*w, 0, "AmountEx"), c.stored);
    }
    // An accepted receipt quantity is received into the holding.
    auto w = Open(kReceipt);
    Set(*w, "ZCIOType", "入库");
    AddLine(*w, {{"Amount", "10"}, {"AmountEx", "0"}, {"Price", "12.5"}});
    EXPECT_TRUE(Type(*w, 0, "AmountEx", "6").isEmpty());
    EXPECT_EQ(Cells(*w, 0, {"Amount1", "Amount2", "SumP1", "SumPrice", "AmountDiff", "SumP"}),
              QStringList({"6", "0", "75", "75", "4", "125"}));
}

TEST_P(dlgInputExEquipLinesTest, AStockCountFiguresTheDifference) {
    Layout(kStockCount, {"Code", "DepartMent"});
    auto w = Open(kStockCount);
    AddLine(*w, {{"Code", "E01"}, {"AmountEx", "5"}, {"PDAmount", "5"}, {"Price", "40"}});
    const QStringList figures{"AmountDiff", "Amount1", "Amount2", "SumP1", "SumP2", "SumPD"};
    EXPECT_TRUE(Type(*w, 0, "PDAmount", "3").isEmpty());
    EXPECT_EQ(Cells(*w, 0, figures), QStringList({"-2", "0", "2", "0", "80", "120"}));
    EXPECT_TRUE(Type(*w, 0, "PDAmount", "7").isEmpty());
    EXPECT_EQ(Cells(*w, 0, figures), QStringList({"2", "2", "0", "80", "0", "280"}));

    // A this-bill quantity that is no number leaves the figures as they were, with a log line.
    AddLine(*w, {{"Code", "E02"}, {"AmountEx", "x"}, {"PDAmount", "1"}, {"Price", "40"}});
    EXPECT_TRUE(Type(*w, 1, "PDAmount", "2").isEmpty());
    EXPECT_EQ(Cell(*w, 1, "PDAmount"), "2");
    EXPECT_EQ(Cell(*w, 1, "AmountDiff"), "");
    EXPECT_TRUE(Log().contains("CalcEquipAmount"));
}

TEST_P(dlgInputExEquipLinesTest, PickedAndScannedEquipmentBecomesOneLineEach) {
    Layout(kStockCount, {"Code", "DepartMent"});
    auto w = Open(kStockCount);
    auto prompts = StrictPrompts();
    // A pick with no field waiting: the register SB0001 (2 of them, 3200 each).
    w->SetControlText("SB0001", "收银机", 1);
    const QStringList line{"ObjID", "Name", "AmountEx", "PDAmount", "AmountDiff", "IOState", "OutDepartMent"};
    ASSERT_EQ(Lines(*w), 1);
    EXPECT_EQ(Cells(*w, 0, line), QStringList({"1", "收银机", "2", "0", "-2", "完好", "门市部"}));
    EXPECT_EQ(w->grdPage->RowData(w->grdPage->FixedRows()).toString(), "1");
    w->SetControlText("SB0001", "收银机", 1);
    EXPECT_EQ(Lines(*w), 1);

    // Scanning its barcode sets the counted quantity, never adds to it.
    const QStringList count{"PDAmount", "AmountDiff", "Amount1"};
    EXPECT_TRUE(Scan(*w, "6900000000011,3").isEmpty());
    EXPECT_EQ(Cells(*w, 0, count), QStringList({"3", "1", "1"}));
    EXPECT_TRUE(w->txtBarCode->text().isEmpty());
    Scan(*w, "6900000000011");
    EXPECT_EQ(Cells(*w, 0, count), QStringList({"1", "-1", "0"}));
    EXPECT_EQ(Lines(*w), 1);

    // A code without a line brings its equipment counted; unknown and empty codes add nothing.
    Scan(*w, "6900000000028,2");
    ASSERT_EQ(Lines(*w), 2);
    EXPECT_EQ(Column(*w, "Code"), QStringList({"SB0001", "SB0002"}));
    EXPECT_EQ(Cells(*w, 1, {"PDAmount", "AmountEx", "AmountDiff", "OutDepartMent"}), QStringList({"2", "3", "-1", "阅读角"}));
    for (const char* nothing : {"6900000000099", "", "x'; Delete From EquipMent; --"}) Scan(*w, nothing);
    EXPECT_EQ(Lines(*w), 2);
    // One scan a line, each code counted on its own.
    Scan(*w, "6900000000011,4\r\n6900000000028");
    EXPECT_EQ(Column(*w, "PDAmount"), QStringList({"4", "1"}));
    EXPECT_EQ(Value("Select Count(*) From EquipMent").toInt(), 3);

    // A quantity that is no number, or below nothing, stops there and keeps the box.
    for (const QString& bad : {"6900000000011,x", "6900000000011,-1"}) {
        const QString text = "6900000000028,2\r\n" + bad + "\r\n6900000000011,9";
        Scan(*w, text);
        EXPECT_EQ(w->txtBarCode->text(), text);
        EXPECT_EQ(Column(*w, "PDAmount"), QStringList({"4", "2"}));
    }
    EXPECT_TRUE(Log().contains("InsertSBByBarCode"));
}

TEST_P(dlgInputExEquipLinesTest, ANewLineStartsWithWhatTheBillMayStillMove) {
    Layout(kReceipt, {"Code", "ZCIOType"});
    // The scanner SB0002: 3 registered, 1 received, none issued, 1 in store.
    Exec("Update EquipMent Set AmountIn=1, AmountOut=0, AmountKC=1 Where ID=2");
    const std::pair<QString, QString> cases[] = {{"入库", "2"}, {"直接领用", "3"}, {"出库", "1"}, {"", "3"}};
    for (const auto& [kind, start] : cases) {
        SCOPED_TRACE(kind.toStdString());
        auto w = Open(kReceipt);
        Set(*w, "ZCIOType", kind);
        w->SetControlText("SB0002", "条码扫描枪", 2);
        ASSERT_EQ(Lines(*w), 1);
        EXPECT_EQ(Cell(*w, 0, "AmountEx"), start);
        EXPECT_EQ(Cell(*w, 0, "SumPrice"), QString::number(280 * start.toInt()));
    }
    // A receipt of equipment received in full starts at nothing, never below.
    Exec("Update EquipMent Set AmountIn=4 Where ID=2");
    auto w = Open(kReceipt);
    Set(*w, "ZCIOType", "入库");
    w->SetControlText("SB0002", "条码扫描枪", 2);
    EXPECT_EQ(Cell(*w, 0, "AmountEx"), "0");
}

TEST_P(dlgInputExEquipLinesTest, ScrappedEquipmentIsNoRequirement) {
    Layout(kPlan, {"Code"});
    Exec("Update EquipMent Set UseState='已报废' Where ID=3");
    auto w = Open(kPlan);
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    w->SetControlText("SB0003", "立式空调", 3);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"该设备处于[已报废]状态，不能做设备需求引用计划！"});
    EXPECT_EQ(Lines(*w), 0);
    w->SetControlText("SB0001", "收银机", 1);
    EXPECT_EQ(Lines(*w), 1);
}

TEST_P(dlgInputExEquipLinesTest, TheAutomaticCountTakesTheDepartmentsEquipment) {
    Layout(kStockCount, {"Code", "DepartMent"});
    Layout(kStockCount + 10, {"Code"});
    {
        auto w = Open(kStockCount + 10);
        AddLine(*w, {{"Code", "E01"}});
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        w->AutoEquipPD();
        EXPECT_EQ(prompts.AskedTexts(), QStringList{"无部门设置字段，无法自动盘点！"});
        EXPECT_EQ(Column(*w, "Code"), QStringList{"E01"});
    }
    Exec("Update EquipMent Set UseDepartment='库房' Where ID=3");
    auto w = Open(kStockCount);
    AddLine(*w, {{"Code", "E01"}});
    Set(*w, "DepartMent", " 门市部 ");
    Bars::PopupScript popups;
    popups.Choose(-4);
    Q_EMIT w->grdPage->MouseDown(Flex::ButtonRight, 0, 0, 0);
    ASSERT_EQ(popups.Shown().size(), 1u);
    EXPECT_EQ(popups.Shown()[0].back().caption, "自动盘点资产");
    EXPECT_EQ(Column(*w, "Code"), QStringList({"SB0001", "SB0002"}));
    EXPECT_EQ(Column(*w, "AmountEx"), QStringList({"2", "3"}));
    EXPECT_EQ(Column(*w, "PDAmount"), QStringList({"2", "3"}));
    EXPECT_EQ(Column(*w, "ObjID"), QStringList({"1", "2"}));
    EXPECT_TRUE(Screenshot(*w, "equipment-count"));
}

TEST_P(dlgInputExEquipLinesTest, ASplitTakesNoMoreThanTheEquipmentHolds) {
    Layout(kSplit, {"Code"});
    // The scanner SB0002 was received (3) and issued (1) to the reading
    // corner, without the new counter's issue; split row 7 is being edited.
    Exec("Delete From Equip_IOD Where PID=3");
    Exec("Insert Into Equip_FS (ID, ObjID, AmountEx) Values (7, 2, 1)");
    auto w = Open(kSplit);
    AddLine(*w, {{"Code", "SB0002"}, {"ObjID", "2"}, {"ID", "7"}, {"AmountEx", "1"}, {"Price", "280"}});
    EXPECT_EQ(Type(*w, 0, "AmountEx", "2"), QStringList{"该资产出库[1]已处置[0]已验收[0]本次处置数量不能大于 (1)"});
    EXPECT_EQ(Cell(*w, 0, "AmountEx"), "1");
    EXPECT_TRUE(Type(*w, 0, "AmountEx", "0.5").isEmpty());
    EXPECT_EQ(Cells(*w, 0, {"AmountEx", "Amount", "SumP", "SumPrice"}), QStringList({"0.5", "0.5", "140", "140"}));
    EXPECT_DOUBLE_EQ(Value("Select AmountEx From EquipMent Where ID=2").toDouble(), 0.5);
    // The equipment's quantities are stored again from its split rows.
    EXPECT_DOUBLE_EQ(Value("Select AmountHB From EquipMent Where ID=2").toDouble(), 1);
    EXPECT_DOUBLE_EQ(Value("Select Amount From EquipMent Where ID=2").toDouble(), 2);

    // Another split row of it leaves nothing; directly used equipment is limited by its registration.
    Exec("Insert Into Equip_FS (ID, ObjID, AmountEx) Values (8, 2, 1)");
    EXPECT_EQ(Type(*w, 0, "AmountEx", "1"), QStringList{"该资产出库[1]已处置[0]已验收[1]本次处置数量不能大于 (0)"});
    Exec("Update EquipMent Set ZCIOType='直接领用' Where ID=3");
    AddLine(*w, {{"Code", "SB0003"}, {"ObjID", "3"}, {"ID", "0"}, {"AmountEx", "0"}, {"Price", "6800"}});
    EXPECT_EQ(Type(*w, 1, "AmountEx", "2"), QStringList{"该资产登记[1]已处置[0]已验收[0]本次处置数量不能大于 (1)"});
    EXPECT_TRUE(Type(*w, 1, "AmountEx", "1").isEmpty());
    // Equipment of another kind has nothing to split.
    Exec("Update EquipMent Set ZCIOType='' Where ID=1");
    AddLine(*w, {{"Code", "SB0001"}, {"ObjID", "1"}, {"ID", "0"}, {"AmountEx", "0"}, {"Price", "3200"}});
    EXPECT_EQ(Type(*w, 2, "AmountEx", "1"), QStringList{"该资产[]没有可处置的数量，本次处置数量不能大于 (0)"});
}

TEST_P(dlgInputExEquipLinesTest, ASplitLineStartsWithWhatIsLeftToSplit) {
    Layout(kSplit, {"Code"});
    Exec("Insert Into Equip_FS (ID, ObjID, AmountEx) Values (7, 2, 0.5)");
    Exec("Update EquipMent Set AmountCZ=0.25 Where ID=2");
    auto w = Open(kSplit);
    w->SetControlText("SB0002", "条码扫描枪", 2);
    ASSERT_EQ(Lines(*w), 1);
    // Issued 1, split 0.5, disposed of 0.25; the line is no split row yet.
    EXPECT_EQ(Cells(*w, 0, {"AmountEx", "Amount", "ID"}), QStringList({"0.25", "0.25", "0"}));
    EXPECT_TRUE(QDateTime::fromString(Cell(*w, 0, "BillDate"), "yyyy-MM-dd HH:mm:ss").isValid());
}

TEST_P(dlgInputExEquipLinesTest, AGoodsLinesQuantityAndPriceGiveItsAmount) {
    Layout(kGoods, {"Code"}, 1, {"CLCode", "Amount", "Price", "SumP"});
    auto w = Open(kGoods);
    AddLine(*w, {{"CLCode", "9787000000001"}, {"Amount", "2"}, {"Price", "12.5"}, {"SumP", "25"}});
    const QStringList line{"Amount", "Price", "SumP"};
    EXPECT_TRUE(Type(*w, 0, "Amount", "3本").isEmpty());
    EXPECT_EQ(Cells(*w, 0, line), QStringList({"3", "12.5", "37.5"}));
    EXPECT_TRUE(Type(*w, 0, "Price", "10").isEmpty());
    EXPECT_EQ(Cells(*w, 0, line), QStringList({"3", "10", "30"}));
    EXPECT_FALSE(Log().contains("CalcEquipAmount"));
}

OSTREL_ON_EVERY_ENGINE(dlgInputExEquipLinesTest);

}  // namespace
