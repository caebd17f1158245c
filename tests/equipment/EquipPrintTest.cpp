// Printing asset rows together: the right, the prompts and row limits, the
// checks the selected rows must pass, the serial code made on the first
// print and reused after it, and what the template is filled with.
#include "equipment/EquipPrint.h"
#include "equipment/EquipSerial.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/report/ReportTemplate.h"
#include "platform/ui/Prompt.h"
#include "report/frmPreview.h"
#include "support/DemoShop.h"
#include "support/TestModals.h"
#include "support/TestRights.h"
#include "support/TestWindows.h"
#include "users/UserGlobals.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// The first four are passed as grid types, and each leads to the table that takes the code: kInOut
// marks Equip_IOD, kRegister EquipMent, kChange Equip_ZCBG and kLosses Equip_FS. kMsgId is the id
// under which the rights test denies the print.
constexpr int kInOut = 5102, kRegister = 5101, kChange = 5107, kLosses = 6094, kMsgId = 7001;
// Prompt texts are compared whole, so new wording in the printing code needs the same change here.
const QString kOk = QStringLiteral("请确认是打印单挑还是打印多条，如果打印多条，可以选中多条,单页每次打印最多8条，确信打印吗？");
// Asked from seven selected rows on, after kOk has been confirmed; six rows do not bring it up.
const QString kMoreThanSix = QStringLiteral("选中超过6条记录，可能导致一页无法打印，请选中不要超过6条记录,确信要打印吗?");

// Gives each test a temporary template and three receipt lines that agree in every checked field,
// so a test only has to change what it wants refused or counted.
class EquipPrintTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        // A fatal assertion in the base set-up only leaves that function, so it has to be looked
        // for here before the database is used.
        if (HasFatalFailure()) return;
        TestRights::Reset();
        // The demo receipt's three lines, approved, of one department and fund, not printed yet.
        Exec("Update Equip_IOD Set CWCode='', AuthStatus='办理审结', EquipType='固定资产', EquipAddType='上级调拨', "
             "LYType='供应部队', DepartMent='门市部', UseDepartMent='门市部', AccountType='财务部', LBSubject='设备购置费', "
             "Price=3200 Where PID=1");
        // With amounts of 2, 3 and 1 the three lines are worth 6400, 840 and 3200; the expected
        // totals below are built on these figures.
        Exec("Update Equip_IOD Set Price=280 Where ID=2");
        // Starting from zero, a later AmountInReal can only come from the prints of the test
        // itself.
        Exec("Update EquipMent Set AmountInReal=0");
        ASSERT_TRUE(folder.isValid());
        tpl = folder.filePath("资产出入库单.tab");
        Report::Template t;
        t.columns = {40, 40, 40, 40};
        // The fixed text before [CWCode] makes the filled cell easy to find: code 5 gives 流水码5,
        // and a template filled without a row leaves 流水码 alone.
        t.bands.push_back({Report::BandKind::Title, {{8, {{0, 1, "流水码[CWCode]"}, {1, 1, "[TotalPrice]"}, {2, 1, "[BillMan]"}}}}});
        // The detail band repeats for each printed line, so counting the cells that hold an
        // asset's name counts its printed lines.
        t.bands.push_back({Report::BandKind::Detail, {{6, {{0, 1, "[Name]"}, {1, 1, "[AmountEx]"}, {2, 1, "[DepartMent]"}}}}});
        ASSERT_TRUE(Report::SaveTemplate(tpl, t));
    }
    // Rights and database links are globals that outlive the fixture object, so they are dropped
    // here and cannot leak into the next test.
    void TearDown() override {
        TestRights::Reset();
        gDbSys.reset();
        gDbAdo.reset();
    }
    // A child grid with the columns and rows, every row selected unless picked.
    static void Fill(Flex::FlexGrid& grid, const QStringList& keys, const QList<QStringList>& rows, QList<int> picked = {}) {
        // Column 0 has no key and row 0 is the header, so keys[c] sits in column c + 1 and rows[r]
        // in grid row r + 1.
        grid.SetCols(keys.size() + 1);
        grid.SetRows(1 + rows.size());
        grid.SetFixedRows(1);
        // List box selection marks rows one by one, so a selection may have gaps.
        grid.SetSelectionMode(Flex::SelListBox);
        for (int c = 0; c < keys.size(); ++c) grid.SetColKey(c + 1, keys[c]);
        for (int r = 0; r < rows.size(); ++r) {
            // A row may hold fewer texts than there are keys; its remaining cells stay empty,
            // which is how the row limit test leaves out CWCode.
            for (int c = 0; c < rows[r].size(); ++c) grid.SetTextMatrix(r + 1, c + 1, rows[r][c]);
            // The picked indexes count from zero: {0, 1} selects grid rows 1 and 2. An empty list
            // selects every row, so a grid without a selection cannot be asked for this way.
            grid.SetIsSelected(r + 1, picked.isEmpty() || picked.contains(r));
        }
    }
    // The receipt lines as the child grid shows them.
    static void Lines(Flex::FlexGrid& grid, QList<int> picked = {}) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset("Select * From v_Equip_ZCIO Where PID=1 Order By ID");
        const QStringList keys{"ID", "ObjID", "Name", "AuthStatus", "EquipType", "DepartMent", "LBSubject", "AccountType",
                               "EquipAddType", "CWCode"};
        QList<QStringList> rows;
        // A query that fails gives no recordset and ends in a grid with only its header.
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            QStringList row;
            for (const QString& k : keys) row << rs->Value(k).toString();
            rows << row;
        }
        Fill(grid, keys, rows, picked);
    }
    QVariant Value(const QString& sql) { return gDbAdo->Scalar(sql); }
    // The texts of the filled pages of one preview.
    static std::function<void(frmPreview&)> Keep(QStringList& texts) {
        // The list is captured by reference and filled when the preview opens, so it must outlive
        // the print call. Texts are appended, and those of several pages end up in one list.
        return [&texts](frmPreview& preview) {
            for (const Report::Page& page : preview.Pages())
                for (const Report::PlacedCell& cell : page.cells) texts << cell.text;
        };
    }

    // The directory is deleted with the fixture, and the template and any exported workbook go
    // with it.
    QTemporaryDir folder;
    QString tpl;
};

TEST_P(EquipPrintTest, AFirstPrintMakesTheSerialCodeAndAReprintReusesIt) {
    Flex::FlexGrid grid;
    Lines(grid, {0, 1});
    auto prompts = StrictPrompts();
    // One answer for each of the two prints. The answers have to be queued before the call that
    // asks.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    QStringList first, again;
    TestModals modals;
    // The handlers are used in the order they were added: the first print fills first, the reprint
    // fills again.
    modals.On<frmPreview>([&](frmPreview& preview) {
        Keep(first)(preview);
        EXPECT_TRUE(preview.SavePdf(QDir::temp().filePath("ostrel-asset-print.pdf")));
    });
    modals.On<frmPreview>(Keep(again));

    // The fifth argument chooses what happens with the filled template: the tests use 0 for the
    // preview, 1 for the design view and 2 for the export.
    mdlRpt::PrintPreviewGrid(kInOut, grid, kMsgId, tpl, 0, 0);
    ASSERT_EQ(Value("Select Count(*) From Equip_LSM").toInt(), 1);
    const QString code = Value("Select CWCode From Equip_LSM").toString();
    // The code is the serial record's own ID written as text, which is why other tests can look
    // the record up with Where ID= and the code.
    EXPECT_EQ(code, Value("Select ID From Equip_LSM").toString());
    const RecordsetPtr lsm = gDbAdo->OpenRecordset("Select * From Equip_LSM");
    EXPECT_EQ(lsm->Value("BillMan").toString(), "张三");
    EXPECT_EQ(lsm->Value("BillDate").toString(), QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(lsm->Value("TotalPrice").toDouble(), 2 * 3200 + 3 * 280);
    // Both lines have the source 上级调拨 and the supplier 供应部队, so the whole 6400 + 840 = 7240 falls
    // into TotalPrice1 and, within it, TotalPrice11.
    EXPECT_EQ(lsm->Value("TotalPrice1").toDouble(), 7240);
    EXPECT_EQ(lsm->Value("TotalPrice11").toDouble(), 7240);
    EXPECT_EQ(lsm->Value("TotalAmount").toDouble(), 5);
    EXPECT_EQ(lsm->Value("DBID").toInt(), kInOut);
    EXPECT_EQ(lsm->Value("ObjIDList").toString(), "1,2");
    EXPECT_EQ(lsm->Value("DepartMent").toString(), "门市部");
    // The printed lines and grid cells carry the code; the booked receipts count them.
    EXPECT_EQ(Value("Select Count(*) From Equip_IOD Where CWCode=" + Sql::Text(code)).toInt(), 2);
    EXPECT_EQ(Value("Select CWCode From Equip_IOD Where ID=3").toString(), "");
    EXPECT_EQ(grid.TextMatrix(1, grid.ColIndex("CWCode")), code);
    EXPECT_EQ(grid.TextMatrix(3, grid.ColIndex("CWCode")), "");
    // Asset 2 now counts the 3 pieces of its coded line, while asset 3, whose line has no code,
    // stays at 0.
    EXPECT_EQ(Value("Select AmountInReal From EquipMent Where ID=2").toDouble(), 3);
    EXPECT_EQ(Value("Select AmountInReal From EquipMent Where ID=3").toDouble(), 0);
    EXPECT_TRUE(first.contains("流水码" + code));
    EXPECT_TRUE(first.contains("张三"));
    EXPECT_EQ(first.filter("收银机").size(), 1);
    EXPECT_EQ(first.filter("条码扫描枪").size(), 1);
    EXPECT_TRUE(first.filter("立式空调").isEmpty());
    EXPECT_GT(QFileInfo(QDir::temp().filePath("ostrel-asset-print.pdf")).size(), 1000);

    // The second line alone again: no new serial record, and every line with the code is printed.
    for (int r = 1; r <= 3; ++r) grid.SetIsSelected(r, r == 2);
    mdlRpt::PrintPreviewGrid(kInOut, grid, kMsgId, tpl, 0, 0);
    EXPECT_EQ(Value("Select Count(*) From Equip_LSM").toInt(), 1);
    EXPECT_EQ(again.filter("收银机").size(), 1);
    EXPECT_EQ(again.filter("条码扫描枪").size(), 1);
    EXPECT_EQ(prompts.AskedTexts(), QStringList({kOk, kOk}));
}

TEST_P(EquipPrintTest, EveryPrintedTableTakesItsCodeAndPrintsItsLines) {
    struct Case {
        int gridType;
        QString table;
        QStringList setUp;
        // Totals expected in the serial record over both rows of the case.
        double amount, value;
        QString line;  // a text of the printed lines
    };
    const QString approved = "AuthStatus='办理审结', EquipType='固定资产', AccountType='财务部', DepartMent='门市部'";
    // The disposals add up to 1 + 1 = 2 pieces and 3000 + 200 = 3200, the changes to 2 + 1 = 3 and
    // 560 + 280 = 840. The losses have no SumP, so their value is amount times price: 1 * 6800 + 1
    // * 100 = 6900.
    const Case cases[] = {
        {kRegister, "EquipMent", {"Update EquipMent Set " + approved + " Where ID In (1,2)"}, 5, 7240, "条码扫描枪"},
        {5105, "Equip_ZCCZ", {"Insert Into Equip_ZCCZ (ID, ObjID, AmountEx, SumP, AuthStatus) Values (1, 1, 1, 3000, '办理审结')",
                              "Insert Into Equip_ZCCZ (ID, ObjID, AmountEx, SumP, AuthStatus) Values (2, 2, 1, 200, '办理审结')"},
         2, 3200, "收银机"},
        {kChange, "Equip_ZCBG", {"Insert Into Equip_ZCBG (ID, ObjID, AmountEx, SumP, OldDepartMent) Values (1, 2, 2, 560, '仓库')",
                                 "Insert Into Equip_ZCBG (ID, ObjID, AmountEx, SumP, OldDepartMent) Values (2, 2, 1, 280, '仓库')"},
         3, 840, "条码扫描枪"},
        {kLosses, "Equip_FS", {"Insert Into Equip_FS (ID, ObjID, AmountEx, Price) Values (1, 3, 1, 6800)",
                               "Insert Into Equip_FS (ID, ObjID, AmountEx, Price) Values (2, 3, 1, 100)"},
         2, 6900, "门市部"},
    };
    for (const Case& c : cases) {
        for (const QString& sql : c.setUp) Exec(sql);
        // The inserts leave the department empty; it is set here because the expected text of the
        // losses is the department in the detail band.
        if (c.gridType == kLosses) Exec("Update Equip_FS Set DepartMent='门市部'");
        Flex::FlexGrid grid;
        // There are no department, subject or fund columns in this grid, and the print is still
        // expected to go through for all four grid types.
        Fill(grid, {"ID", "ObjID", "AuthStatus", "EquipType", "CWCode"},
             {{"1", "1", "办理审结", "固定资产", ""}, {"2", "2", "办理审结", "固定资产", ""}});
        auto prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        QStringList texts;
        TestModals modals;
        modals.On<frmPreview>(Keep(texts));
        mdlRpt::PrintPreviewGrid(c.gridType, grid, kMsgId, tpl, 0, 0);
        // The print writes the new code back into the grid. Serial records pile up over the cases,
        // so each one is read by this code and not as the only row.
        const QString code = grid.TextMatrix(1, grid.ColIndex("CWCode"));
        ASSERT_FALSE(code.isEmpty()) << c.table.toStdString();
        EXPECT_EQ(Value("Select Count(*) From " + c.table + " Where CWCode=" + Sql::Text(code)).toInt(), 2);
        const RecordsetPtr rs = gDbAdo->OpenRecordset("Select * From Equip_LSM Where ID=" + code);
        EXPECT_EQ(rs->Value("TotalAmount").toDouble(), c.amount) << c.table.toStdString();
        EXPECT_EQ(rs->Value("TotalPrice").toDouble(), c.value) << c.table.toStdString();
        // Only a change carries a former department; for the other tables the field must stay
        // empty.
        EXPECT_EQ(rs->Value("OldDepartMent").toString(), c.gridType == kChange ? "仓库" : "");
        EXPECT_TRUE(texts.contains("流水码" + code));
        EXPECT_FALSE(texts.filter(c.line).isEmpty()) << c.table.toStdString();
    }
}

TEST_P(EquipPrintTest, TheRightThePromptsAndTheRowLimit) {
    const QStringList keys{"ID", "AuthStatus", "CWCode"};
    // The rows are left unapproved on purpose: a print that gets past the row limits then stops at
    // the approval check, and no preview needs handling.
    const auto rows = [](int n) {
        QList<QStringList> out;
        for (int i = 1; i <= n; ++i) out << QStringList{QString::number(i), "未提交"};
        return out;
    };
    struct Case {
        int rows;
        QList<Ui::Answer> answers;
        QStringList asked;
    };
    const QString approval = "还未通过最后审批，暂时不能打印！";
    // Six rows go straight from the confirmation to the approval check. Seven ask once more, and
    // Cancel ends it there. Eight confirmed go on to the approval check, but nine are refused for
    // their number before approval is looked at. The last Ok of a refused case closes the message.
    const Case cases[] = {
        {1, {Ui::Answer::Cancel}, {kOk}},
        {6, {Ui::Answer::Ok, Ui::Answer::Ok}, {kOk, approval}},
        {7, {Ui::Answer::Ok, Ui::Answer::Cancel}, {kOk, kMoreThanSix}},
        {8, {Ui::Answer::Ok, Ui::Answer::Ok, Ui::Answer::Ok}, {kOk, kMoreThanSix, approval}},
        {9, {Ui::Answer::Ok, Ui::Answer::Ok, Ui::Answer::Ok}, {kOk, kMoreThanSix, "选中超过8条记录，请选中不要超过8条记录!"}},
    };
    for (const Case& c : cases) {
        Flex::FlexGrid grid;
        Fill(grid, keys, rows(c.rows));
        auto prompts = StrictPrompts();
        for (Ui::Answer a : c.answers) prompts.ThenButton(a);
        mdlRpt::PrintPreviewGrid(kInOut, grid, kMsgId, tpl, 0, 0);
        EXPECT_EQ(prompts.AskedTexts(), c.asked) << c.rows;
    }
    // Without the print right only the denial is told.
    TestRights::Deny(kMsgId, 7);
    Flex::FlexGrid grid;
    Lines(grid);
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    // Even the design view, which otherwise skips the checks, is denied. The single prompt shows
    // that the right is tested before the print is confirmed.
    mdlRpt::PrintPreviewGrid(kInOut, grid, kMsgId, tpl, 1, 0);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.AskedTexts()[0].contains("没有对该操作的权限"));
    EXPECT_EQ(Value("Select Count(*) From Equip_LSM").toInt(), 0);
}

TEST_P(EquipPrintTest, RowsThatDoNotAgreeAreRefusedBeforeAnythingIsWritten) {
    const QStringList keys{"ID", "AuthStatus", "EquipType", "ZCIOType", "DepartMent", "LBSubject", "AccountType",
                           "EquipAddType", "CWCode"};
    // The cases share this row and alter only the cells they name, so the refusal can be traced to
    // that one difference.
    const QStringList row{"1", "办理审结", "固定资产", "入库", "门市部", "设备购置费", "财务部", "上级调拨", ""};
    // Each case changes cells of a copy of the row: {row index, column, text}.
    struct Change {
        int row;
        QString key, text;
    };
    struct Case {
        const char* name;
        int gridType;
        // The name matters for the register, where the checks depend on which form was chosen.
        QString templateName;
        int rows;
        QList<Change> changes;
        QString refusal;
    };
    // Where two cells are changed, the second shows which check was reached. With the first
    // department empty, the differing subject in the third row is what gets refused, so the
    // department check must have let the rows pass.
    const Case cases[] = {
        {"unapproved", kInOut, "单", 1, {{0, "AuthStatus", "未提交/未通过"}}, "还未通过最后审批，暂时不能打印！"},
        // Changes and losses need no approval: they go on to the department check.
        {"change unapproved", kChange, "单", 2, {{0, "AuthStatus", "未提交"}, {1, "DepartMent", "仓库"}},
         "必须是同一个部门才能在一起打印，不同部门的不能混合在一起打印！"},
        {"loss unapproved", kLosses, "单", 2, {{0, "AuthStatus", "未提交"}, {1, "DepartMent", "仓库"}},
         "必须是同一个部门才能在一起打印，不同部门的不能混合在一起打印！"},
        {"mixed types", kInOut, "单", 2, {{1, "EquipType", "库存物资"}}, "选定的包含库存物资和固定资产，不能混合在一起打印！"},
        // An empty department first passes; listed after the others it does not.
        {"empty department first", kInOut, "单", 3, {{0, "DepartMent", ""}, {2, "LBSubject", "办公费"}},
         "选定的库存物资列报经费科目必须一致才能一起打印！"},
        {"empty department last", kInOut, "单", 3, {{2, "DepartMent", ""}},
         "必须是同一个部门才能在一起打印，不同部门的不能混合在一起打印！"},
        {"register direct issue", kRegister, "库存物资直接领用单", 1, {{0, "EquipType", "库存物资"}},
         "资产明细这里只能打印库存物资直接领用单，出入库状态为【直接领用】才能打印！"},
        {"register fixed asset on direct issue", kRegister, "库存物资直接领用单", 1, {{0, "ZCIOType", "直接领用"}},
         "库存物资才能打印库存物资直接领用单，资产类型必须为【固定资产】，请在右上角选择固定资产减少报表！"},
        {"register stock on fixed-asset form", kRegister, "固定资产减少单", 1, {{0, "EquipType", "库存物资"}},
         "库存物资只能选择库存物资直接领用单，资产类型必须为【固定资产】，请在右上角选择固定资产减少报表！"},
        {"register states differ", kRegister, "单", 2, {{1, "ZCIOType", "直接领用"}},
         "选定的库存物资必须是都是直接领用或者都是入库的，不能混合在一起打印！"},
        {"register fund department empty", kRegister, "单", 2, {{0, "AccountType", ""}, {1, "AccountType", ""}},
         "选定的库存物资经费管理部门不能为空，为空则不能打印！"},
        {"fund departments differ", kInOut, "单", 2, {{1, "AccountType", "后勤部"}}, "选定的库存物资经费管理部门必须一致才能一起打印！"},
        {"sources differ", kInOut, "单", 2, {{1, "EquipAddType", "本级自筹"}}, "选定的库存物资资产来源必须一致才能一起打印！"},
        {"coded then uncoded", kInOut, "单", 2, {{0, "CWCode", "ZC9"}},
         "同一个流水码才能一起打印，不同部门的不能混合在一起打印！流水码[ZC9,]"},
    };
    for (const Case& c : cases) {
        QList<QStringList> rows;
        for (int i = 0; i < c.rows; ++i) rows << row;
        // The key has to be one of keys: indexOf gives -1 for any other, which is no valid list
        // index.
        for (const Change& ch : c.changes) rows[ch.row][keys.indexOf(ch.key)] = ch.text;
        Flex::FlexGrid grid;
        Fill(grid, keys, rows);
        auto prompts = StrictPrompts();
        // One answer confirms the print, the other closes the refusal.
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
        // No file with these names exists in the folder, so the expected refusals also show that
        // the rows are checked before the template is looked for.
        mdlRpt::PrintPreviewGrid(c.gridType, grid, kMsgId, folder.filePath(c.templateName + ".tab"), 0, 0);
        EXPECT_EQ(prompts.AskedTexts(), QStringList({kOk, c.refusal})) << c.name;
    }
    // A register grid without the type column cannot be checked: the print stops (logged).
    Flex::FlexGrid grid;
    Fill(grid, {"ID", "AuthStatus", "CWCode"}, {{"1", "办理审结", ""}});
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    mdlRpt::PrintPreviewGrid(kRegister, grid, kMsgId, tpl, 0, 0);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{kOk});
    // This count covers the whole loop as well: none of the refused cases may have left a serial
    // record.
    EXPECT_EQ(Value("Select Count(*) From Equip_LSM").toInt(), 0);
}

TEST_P(EquipPrintTest, AnUncodedRowBeforeACodedOneTakesThePrintOfThatCode) {
    // The code is written straight into the line, without a serial record, so the count of zero
    // below shows that the print made none for it either.
    Exec("Update Equip_IOD Set CWCode='ZC7' Where ID=2");
    Flex::FlexGrid grid;
    // Row order decides here. The uncoded row 1 comes before ZC7 in row 2, and the print goes on
    // with ZC7; a coded row followed by an uncoded one is refused in the test above.
    Lines(grid, {0, 1});
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    QStringList texts;
    TestModals modals;
    modals.On<frmPreview>(Keep(texts));
    mdlRpt::PrintPreviewGrid(kInOut, grid, kMsgId, tpl, 0, 0);
    EXPECT_EQ(Value("Select Count(*) From Equip_LSM").toInt(), 0);
    EXPECT_EQ(grid.TextMatrix(1, grid.ColIndex("CWCode")), "");
    EXPECT_EQ(texts.filter("条码扫描枪").size(), 1);
    EXPECT_TRUE(texts.filter("收银机").isEmpty());
}

TEST_P(EquipPrintTest, AMissingTemplateOrAGridOfNoAssetsWritesNothingACancelledExportKeepsTheCode) {
    Flex::FlexGrid grid;
    Lines(grid, {0});
    auto prompts = StrictPrompts();
    // The first answer confirms the print, the second closes the message about the missing file.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    const QString missing = folder.filePath("没有的模板.tab");
    mdlRpt::PrintPreviewGrid(kInOut, grid, kMsgId, missing, 0, 0);
    ASSERT_EQ(prompts.AskedTexts().size(), 2u);
    EXPECT_EQ(prompts.AskedTexts()[1], "报表文件[" + missing + "]不存在，请在样式设计中选择相应的报表文件！");
    // The template has to be looked for before the code is made; otherwise a missing file would
    // leave lines marked for a form that was never printed.
    EXPECT_EQ(Value("Select Count(*) From Equip_LSM").toInt(), 0);
    EXPECT_EQ(Value("Select CWCode From Equip_IOD Where ID=1").toString(), "");
    EXPECT_EQ(grid.TextMatrix(1, grid.ColIndex("CWCode")), "");

    // Rows of a grid type that prints no asset table: refused, nothing made.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    mdlRpt::PrintPreviewGrid(5104, grid, kMsgId, tpl, 0, 0);
    EXPECT_EQ(prompts.AskedTexts().last(), "这里的记录不是资产记录，不能按资产打印！");
    EXPECT_EQ(Value("Select Count(*) From Equip_LSM").toInt(), 0);

    // An export whose save dialog is cancelled shows nothing; the code stays.
    grid.SetIsSelected(1, false);
    grid.SetIsSelected(2, true);
    // The confirmation is accepted and the save dialog then cancelled.
    prompts.ThenButton(Ui::Answer::Ok).Then(Ui::Reply::Cancel());
    mdlRpt::PrintPreviewGrid(kInOut, grid, kMsgId, tpl, 2, 0);
    const QString code = Value("Select CWCode From Equip_IOD Where ID=2").toString();
    // The code is made before the save dialog opens, so cancelling there does not take it back.
    EXPECT_EQ(code, Value("Select Max(ID) From Equip_LSM").toString());
    const QString book = folder.filePath("资产.xlsx");
    prompts.ThenButton(Ui::Answer::Ok).ThenText(book).ThenButton(Ui::Answer::No);  // the export asks to open it
    mdlRpt::PrintPreviewGrid(kInOut, grid, kMsgId, tpl, 2, 0);
    EXPECT_GT(QFileInfo(book).size(), 0);
    EXPECT_EQ(Value("Select Count(*) From Equip_LSM").toInt(), 1);  // the reprint kept the code
    // No answer is left over, so every expected question was really asked, the one about opening
    // the workbook included.
    EXPECT_EQ(prompts.Pending(), 0u);
}

// The code is the id the insert drew: a serial record removed later never
// hands its code to the next print, whose lines would mix with the old ones.
TEST_P(EquipPrintTest, ASerialCodeIsNeverGivenTwice) {
    // Called without a grid, this step makes the serial record, marks the lines and returns the
    // code. An empty result means that no code was given.
    const QString first = mdlRpt::PrintPreviewGridRows(kInOut, "v_Equip_ZCIO", "Equip_IOD", "1");
    ASSERT_FALSE(first.isEmpty());
    Exec("Delete From Equip_LSM");
    const QString second = mdlRpt::PrintPreviewGridRows(kInOut, "v_Equip_ZCIO", "Equip_IOD", "2");
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    EXPECT_EQ(Value("Select CWCode From Equip_LSM").toString(), second);
    EXPECT_EQ(Value("Select Count(*) From Equip_IOD Where CWCode=" + Sql::Text(second)).toInt(), 1);
}

TEST_P(EquipPrintTest, TheDesignViewNeedsNoRowsAndNoChecks) {
    Flex::FlexGrid grid;
    // The grid has a header and nothing else, so there is no row to select or check.
    Fill(grid, {"ID"}, {});
    QStringList texts;
    TestModals modals;
    modals.On<frmPreview>(Keep(texts));
    // No answer is queued, so the design view must open without asking anything.
    auto prompts = StrictPrompts();
    mdlRpt::PrintPreviewGrid(kInOut, grid, kMsgId, tpl, 1, 0);
    EXPECT_TRUE(texts.contains("流水码"));
    // Nothing selected is refused for a print.
    prompts.ThenButton(Ui::Answer::Ok);
    // With nothing selected the refusal comes first, and kOk is not asked at all.
    mdlRpt::PrintPreviewGrid(kInOut, grid, kMsgId, tpl, 0, 0);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"请先选中要打印的记录！"});
}

// The serial record's split of the value by source and supplier.
TEST_P(EquipPrintTest, TheSerialRecordSplitsTheValueBySourceAndSupplier) {
    struct Case {
        QString source, supplier;
        // p1 and p2 are the shares of the two sources. p11 and p12 split the first source by
        // supplier, p21 and p22 the second.
        double p1, p2, p11, p12, p21, p22;
    };
    // Each row is worth 4 * 25 = 100. Any supplier other than 供应部队, even an empty one, counts in
    // the second share. A source that is neither of the two, such as 捐赠, is left out of the split
    // but stays in TotalPrice.
    const Case cases[] = {
        {"上级调拨", "供应部队", 100, 0, 100, 0, 0, 0},
        {"上级调拨", "书商", 100, 0, 0, 100, 0, 0},
        {"本级自筹", "供应部队", 0, 100, 0, 0, 100, 0},
        {"本级自筹", "", 0, 100, 0, 0, 0, 100},
        {"捐赠", "供应部队", 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Clearing the table lets every case insert ID 1 again as an uncoded row.
        Exec("Delete From Equip_FS");
        Exec("Insert Into Equip_FS (ID, ObjID, AmountEx, Price, EquipAddType, LYType) Values (1, 1, 4, 25, " +
             Sql::Text(c.source) + ", " + Sql::Text(c.supplier) + ")");
        // The table's name in any letter case.
        const QString code = mdlRpt::PrintPreviewGridRows(kLosses, "Equip_FS", "EQUIP_FS", "1");
        ASSERT_FALSE(code.isEmpty()) << c.source.toStdString();
        const RecordsetPtr rs = gDbAdo->OpenRecordset("Select * From Equip_LSM Where ID=" + code);
        ASSERT_TRUE(rs && !rs->IsEOF());
        EXPECT_EQ(rs->Value("TotalPrice").toDouble(), 100);
        // Comparing the six shares as one list also catches a value that landed in a second share
        // by mistake.
        EXPECT_EQ(QList<double>({rs->Value("TotalPrice1").toDouble(), rs->Value("TotalPrice2").toDouble(),
                                 rs->Value("TotalPrice11").toDouble(), rs->Value("TotalPrice12").toDouble(),
                                 rs->Value("TotalPrice21").toDouble(), rs->Value("TotalPrice22").toDouble()}),
                  QList<double>({c.p1, c.p2, c.p11, c.p12, c.p21, c.p22}))
            << c.source.toStdString() << c.supplier.toStdString();
        EXPECT_EQ(Value("Select CWCode From Equip_FS Where ID=1").toString(), code);
    }
}

TEST_P(EquipPrintTest, TheSerialRecordTotalsEveryGroupOfThePrintedRows) {
    // Two suppliers make two groups: both count in the totals and the split.
    Exec("Update Equip_IOD Set LYType='书商' Where ID=3");
    // The suppliers split the rows into 6400 + 840 = 7240 for 供应部队 and 3200 for 书商. Reading only
    // the first group would lose one of them from the totals, which must reach 10440 and 2 + 3 + 1
    // = 6 pieces.
    const QString code = mdlRpt::PrintPreviewGridRows(kInOut, "v_Equip_ZCIO", "Equip_IOD", "1,2,3");
    ASSERT_FALSE(code.isEmpty());
    const RecordsetPtr rs = gDbAdo->OpenRecordset("Select * From Equip_LSM Where ID=" + code);
    EXPECT_EQ(rs->Value("TotalAmount").toDouble(), 6);
    EXPECT_EQ(rs->Value("TotalPrice").toDouble(), 2 * 3200 + 3 * 280 + 3200);
    EXPECT_EQ(rs->Value("TotalPrice11").toDouble(), 7240);
    EXPECT_EQ(rs->Value("TotalPrice12").toDouble(), 3200);
    EXPECT_TRUE(QStringList({"书商", "供应部队"}).contains(rs->Value("LYType").toString()));  // one group's texts

    // No row of the ids, a table that prints nothing, or a failing statement: nothing is made.
    QString why;
    // Id 99 matches no row, and the reason comes back through the optional last argument; the
    // calls after it leave that argument out.
    EXPECT_EQ(mdlRpt::PrintPreviewGridRows(kInOut, "v_Equip_ZCIO", "Equip_IOD", "99", &why), "");
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(mdlRpt::PrintPreviewGridRows(5104, "", "", "1"), "");
    // This text is not a plain list of ids, so it must give no code and must not widen the choice
    // to further rows.
    EXPECT_EQ(mdlRpt::PrintPreviewGridRows(kInOut, "v_Equip_ZCIO", "Equip_IOD", "1) Or (1=1"), "");
    EXPECT_EQ(mdlRpt::PrintPreviewGridRows(kInOut, "v_NoSuchView", "Equip_IOD", "1"), "");
    // The one record is from the successful call at the start; the failed calls added none.
    EXPECT_EQ(Value("Select Count(*) From Equip_LSM").toInt(), 1);
}

TEST_P(EquipPrintTest, AFailingSerialStepLeavesNothingAndPrintsNothing) {
    // Losses that cannot take a code: the marking fails after the serial record was added.
    Exec("Insert Into Equip_FS (ID, ObjID, AmountEx, Price) Values (1, 1, 1, 10)");
    // Without the column the statement that marks the lines cannot run, while adding the serial
    // record before it still succeeds.
    Exec("Alter Table Equip_FS Drop Column CWCode");
    Flex::FlexGrid grid;
    Fill(grid, {"ID", "ObjID", "CWCode"}, {{"1", "1", ""}});
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    mdlRpt::PrintPreviewGrid(kLosses, grid, kMsgId, tpl, 0, 0);
    ASSERT_EQ(prompts.AskedTexts().size(), 2u);
    // Only the start of the message is compared, since the rest may differ between database
    // engines.
    EXPECT_TRUE(prompts.AskedTexts()[1].startsWith("打印失败：")) << prompts.AskedTexts()[1].toStdString();
    // The record added before the failure has to be undone together with it, or a code would exist
    // that no line carries.
    EXPECT_EQ(Value("Select Count(*) From Equip_LSM").toInt(), 0);
    // The grid must not show a code that the database did not keep.
    EXPECT_EQ(grid.TextMatrix(1, grid.ColIndex("CWCode")), "");
}

// Another workstation adds its serial record while this one prints: on a
// server both transactions are open at once, on a SQLite file the other's
// comes first (one writer at a time). Each print gets a code of its own.
TEST_P(EquipPrintTest, TwoPrintsAtOnceGetTwoCodes) {
    // A second connection is needed, as a transaction belongs to its connection and two on the
    // same link would not compete.
    std::unique_ptr<DbLink> other = shop.Connect();
    ASSERT_TRUE(other && other->IsOpen());
    ASSERT_TRUE(other->BeginTrans());
    // The condition is never true, so the recordset opens without rows and serves only to add one.
    const RecordsetPtr theirs = other->OpenRecordset("Select * From Equip_LSM Where 1=-1");
    ASSERT_TRUE(theirs);
    theirs->AddNew();
    theirs->SetValue("BillMan", "李四");
    ASSERT_TRUE(theirs->Update()) << theirs->LastError().toStdString();
    // The ID can be read as soon as Update has stored the row, before the transaction is
    // committed.
    const QString theirCode = theirs->ValueOr("ID").toString();
    // Engine 0 is the SQLite file. Its single writer has to finish first, or our print could not
    // write while this transaction is open.
    if (GetParam() == 0) ASSERT_TRUE(other->CommitTrans());
    const QString ours = mdlRpt::PrintPreviewGridRows(kInOut, "v_Equip_ZCIO", "Equip_IOD", "1,2");
    // On the servers the other transaction stays open during our print, so its uncommitted ID must
    // not be handed out a second time.
    if (GetParam() != 0) ASSERT_TRUE(other->CommitTrans());
    ASSERT_FALSE(ours.isEmpty());
    EXPECT_NE(ours, theirCode);
    EXPECT_EQ(Value("Select Count(*) From Equip_LSM").toInt(), 2);
    EXPECT_EQ(Value("Select Count(*) From Equip_IOD Where CWCode=" + Sql::Text(ours)).toInt(), 2);
}

// Tests written with TEST_P run only once their suite is instantiated; without this line none of
// the above would be executed.
OSTREL_ON_EVERY_ENGINE(EquipPrintTest);

}  // namespace
