// The import window over the demo shop on each engine: its set-ups, the
// checks of the import, the hand-over of lines and code lists, the group
// box under the user's rights, its settings and the reading of a file.
#include "core/DbGlobals.h"
#include "core/mdlReg.h"
#include "dataimport/ImportTargets.h"
#include "dataimport/SourceGrid.h"
#include "dataimport/dlgImpData.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/office/XlsxFile.h"
#include "platform/os/Registry.h"
#include "shell/WindowRequest.h"
#include "support/DemoShop.h"
#include "support/TestDb.h"
#include "support/TestWindows.h"
#include "users/UserGlobals.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// The tests compare these texts with what the window told, character for character, so the
// trailing blanks belong to the expected message.
const QString kNoData = QStringLiteral("无数据内容可导入！      ");
const QString kNoSelection = QStringLiteral("请选定数据内容，再导入！      ");
const QString kNoMapping = QStringLiteral("请至少选定一列匹配，在第一行中下拉选择，再导入！      ");
const QString kClosed = QStringLiteral("导入的目标窗口已经关闭！      ");
constexpr int kBillLines = 3531;  // the receipt's lines: 商品编码, 条码, 数量, 备注, ...

// A window that takes code lists: it keeps the codes of the rows it was handed.
class Receiver : public QWidget, public DataImport::CodeListTarget {
public:
    // Every hand-over appends one list, so `calls` shows both how often the opener was called and
    // which rows each call brought. The column is found by its key, not its position: a code list
    // may carry its codes in any column, as in the test where 序号 stands before 条码.
    void GridImpMtlByBarCode(QObject* grdSrc) override {
        auto* grid = qobject_cast<Flex::FlexGrid*>(grdSrc);
        const int col = grid->ColIndex(QStringLiteral("BarCode"));
        QStringList codes;
        for (int i = 0; i < grid->SelectedRows(); ++i) codes << grid->TextMatrix(grid->SelectedRow(i), col);
        calls << codes;
    }
    QList<QStringList> calls;
};

// Each test drives a real `dlgImpData` through its widgets. `lines` plays the opener's grid,
// `prompts` answers the dialogs and keeps their texts, and the settings live in an ini file below
// `home`. Answers have to be queued before the click or call that raises the dialog.
class ImportWindowTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the rest would run on a shop that was not set up.
        if (HasFatalFailure()) return;
        // The rows that the group box test adds to Sys_Permission carry UserID 1; the two numbers
        // have to agree or those rights would not apply.
        gPermUserID = 1;
        // The settings of a workstation that never imported.
        Os::Registry::SetUserFile(home.filePath(QStringLiteral("registry.ini")));
        // The user file is exchanged first, so the store that starts afresh here works on the
        // test's own ini file. TearDown goes the other way: the store is dropped before the file
        // is given up, and both happen before `home` removes its directory.
        mdlReg::ResetStore();
        mdlReg::InitRegPath(QStringLiteral("Software/OstrelTest"), QStringLiteral("Postion"), QStringLiteral("Setting"));
    }
    void TearDown() override {
        mdlReg::ResetStore();
        Os::Registry::SetUserFile({});
        gDbAdo.reset();
        gDbSys.reset();
    }
    // The helper returns a value, which rules out the fatal ASSERT macros, hence EXPECT. The local
    // QFile closes and flushes on return, so the window finds the complete text. A second call
    // with the same name replaces the earlier content.
    QString File(const QString& name, const QByteArray& text) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    // Reads the file as the user does: the kind, the browse button, the dialog's answer.
    void Load(dlgImpData& w, int kind, const QString& path) {
        // Kind 0 is used here for workbooks and 2 for text files. The kind is set before browsing,
        // and the path is queued before the click because the dialog is answered while the click
        // is still being handled.
        w.optDbType[kind]->setChecked(true);
        prompts.Then(Ui::Reply::Text(path));
        w.cmdBrow->click();
    }
    // The last argument is what makes this a code-list import: it becomes `mstrField`, and an
    // empty one in the same call gives a plain line import.
    void CodeList(dlgImpData& w, QWidget* opener) {
        w.InitEx(opener, &lines, kBillLines, QStringLiteral("JXC_IOCKCJB"), 0, QStringLiteral("BarCode"));
    }
    // Runs the import with one Ok queued and returns the text of the last prompt. The count taken
    // beforehand keeps an older text from passing as the answer: with two prompts already asked
    // and no third, the result is empty. Tests that need another answer than Ok queue it
    // themselves and call `StartImport`.
    QString ImportTold(dlgImpData& w) {
        prompts.ThenButton(Ui::Answer::Ok);
        const int before = int(prompts.Asked().size());
        w.StartImport();
        return int(prompts.Asked().size()) > before ? prompts.AskedTexts().last() : QString();
    }

    // `home` holds the registry file, `dir` the files a test writes to be imported. The members
    // are destroyed after TearDown, and a window made inside a test is gone before `lines` and
    // `receiver` are.
    QTemporaryDir home, dir;
    Receiver receiver;
    Flex::FlexGrid lines;
    Ui::PromptScript prompts = StrictPrompts();
};

// One window is set up over and over, because a window kept for several openers must not carry
// over state. The order matters: each call follows one that left a different value in the fields
// checked next.
TEST_P(ImportWindowTest, EverySetUpStartsCleanAndNamesItsOpenerInTheCaption) {
    dlgImpData w;
    QWidget list;
    w.Init(&list, 2, 2013, "Pub_CusGroup", "Pub_Customer", &lines, "客户资料", 0);
    EXPECT_EQ(w.windowTitle(), "导入记录[客户资料]");
    EXPECT_EQ(w.GetCaption(), "客户资料");
    EXPECT_TRUE(w.mstrComboList.startsWith("无||")) << w.mstrComboList.toStdString();
    EXPECT_EQ(w.ModalResult, 2);
    // Repeating the same call shows that the caption is built anew and not appended to, which
    // would give two bracketed names.
    w.Init(&list, 2, 2013, "Pub_CusGroup", "Pub_Customer", &lines, "客户资料", 0);
    EXPECT_EQ(w.windowTitle(), "导入记录[客户资料]");
    w.Init(&list, 2, 2013, "Pub_CusGroup", "Pub_Customer", &lines, "", 2);
    EXPECT_EQ(w.windowTitle(), "导入记录") << "no empty brackets";
    EXPECT_EQ(w.mlImpType, 2);

    w.InitTree(&list, nullptr, 2013, "Pub_TypeDetail");
    EXPECT_EQ(w.mlTreeMode, 1);
    EXPECT_EQ(w.mlImpType, 1);
    EXPECT_TRUE(w.mstrComboList.startsWith("|")) << "no 无 for trees";
    CodeList(w, &receiver);
    EXPECT_EQ(w.mlTreeMode, 0) << "the tree flag of the earlier opener is gone";
    EXPECT_EQ(w.mstrField, "BarCode");
    EXPECT_TRUE(w.mstrTable.isEmpty());
    // The preceding set-up left "BarCode" in `mstrField`, so an empty field here proves that it
    // was overwritten.
    w.InitEx(&list, &lines, kBillLines, "JXC_IOCKCJB", 7, "");
    EXPECT_EQ(w.mstrField, "") << "a line import never goes to the code-list importer";
    EXPECT_EQ(w.mlngObjID, 7);
    EXPECT_EQ(w.windowTitle(), "导入记录");
    // The window is never shown in this test, so `isVisible` would be false for every child.
    // `isHidden` tells the boxes hidden explicitly from those that would appear with the window.
    EXPECT_TRUE(w.cmbGroup->isHidden());
    EXPECT_TRUE(w.chkCheck->isHidden());
    EXPECT_FALSE(w.chkCodeAuto->isHidden());
}

// The refusals are provoked one after the other: no data, no selected data row, no mapped column.
// Each stage mends what the previous one lacked, so that the next message can be reached.
TEST_P(ImportWindowTest, TheImportChecksDataSelectionAndMapping) {
    dlgImpData w;
    QWidget list;
    w.Init(&list, 0, kBillLines, "", "JXC_IOCKCJB", &lines, "明细", 0);
    EXPECT_EQ(ImportTold(w), kNoData) << "nothing loaded";

    // A file with headings alone still enables the import. It has rows 0 and 1 but nothing from
    // `kFirstDataRow` on, so the refusal comes only when the import starts.
    Load(w, 2, File("header.csv", "条码,备注\r\n"));
    EXPECT_TRUE(w.ImportEnabled());
    EXPECT_EQ(ImportTold(w), kNoData) << "all rows, none below the mapping row";

    Load(w, 2, File("codes.csv", "条码,备注,x\r\nSN1,a,1\r\nSN2,b,2\r\n"));
    w.optRang[1]->setChecked(true);
    // The mapping row can be selected like any other. The import takes it out of the selection
    // before looking for rows, which the check after the message confirms.
    w.grdTbl->SetIsSelected(DataImport::kMappingRow, true);
    EXPECT_EQ(ImportTold(w), kNoSelection) << "the mapping row alone is no selection";
    EXPECT_FALSE(w.grdTbl->IsSelected(DataImport::kMappingRow));

    w.grdTbl->SetIsSelected(2, true);
    // Loading had matched 条码 and 备注 by themselves. Both are now mapped away, one with the entry
    // for no field and one with a caption no field has; the third heading, x, matched nothing, so
    // no column is left with a target.
    DataImport::MapColumn(*w.grdTbl, 1, "无", w.mdicDisp);
    DataImport::MapColumn(*w.grdTbl, 2, "不是字段", w.mdicDisp);
    EXPECT_EQ(ImportTold(w), kNoMapping);
}

TEST_P(ImportWindowTest, TheMappingRowOffersTheCaptionsAndAPickMapsTheColumn) {
    dlgImpData w;
    QWidget list;
    w.Init(&list, 0, kBillLines, "", "JXC_IOCKCJB", &lines, "明细", 0);
    Load(w, 2, File("codes.csv", "卡,说明\r\nSN1,a\r\n"));
    // 卡 and 说明 are captions of no field, so the automatic matching leaves the keys empty and the
    // key checked below can come only from the pick.
    EXPECT_EQ(w.grdTbl->ColKey(2), "");
    w.grdTbl->Select(DataImport::kMappingRow, 2);
    w.grdTbl->EditCell();
    ASSERT_TRUE(w.grdTbl->IsEditing());
    EXPECT_EQ(w.grdTbl->ComboList(), w.mstrComboList);
    w.grdTbl->SetEditText("备注");
    w.grdTbl->FinishEditing(true);
    EXPECT_EQ(w.grdTbl->TextMatrix(DataImport::kHeaderRow, 2), "备注");
    EXPECT_EQ(w.grdTbl->ColKey(2), "Remark");
    // The data rows are edited as plain text.
    w.grdTbl->Select(DataImport::kFirstDataRow, 1);
    // The same grid editor serves both kinds of rows, so the list offered in the mapping row has
    // to be cleared again for a data cell. The edit must not map the column either, hence the
    // check of its key at the end.
    w.grdTbl->EditCell();
    EXPECT_TRUE(w.grdTbl->ComboList().isEmpty());
    w.grdTbl->SetEditText("SN9");
    w.grdTbl->FinishEditing(true);
    EXPECT_EQ(w.grdTbl->TextMatrix(DataImport::kFirstDataRow, 1), "SN9");
    EXPECT_EQ(w.grdTbl->ColKey(1), "");
}

TEST_P(ImportWindowTest, ACodeListGoesToAnOpenerThatTakesOneAndToNoOther) {
    auto w = std::make_unique<dlgImpData>();
    CodeList(*w, &receiver);
    Load(*w, 2, File("卡号.csv", "序号,条码\r\n1,SN101\r\n2,SN102\r\n3,SN103\r\n"));
    // The rows show at once, the file's 条码 matched to the field of that caption.
    ASSERT_EQ(w->grdTbl->Rows(), 5);
    // The three data rows follow the heading row and the mapping row, which makes five in all. The
    // match goes by the caption, so 条码 is found in the second column.
    EXPECT_EQ(w->grdTbl->TextMatrix(DataImport::kMappingRow, 2), "条码");
    EXPECT_EQ(w->grdTbl->ColKey(2), "BarCode");
    EXPECT_EQ(w->grdTbl->TextMatrix(2, 0), "2") << "the row in the file";

    w->optRang[1]->setChecked(true);
    w->grdTbl->SetIsSelected(2, true);
    w->grdTbl->SetIsSelected(4, true);
    // The first import goes through the toolbar with grid rows 2 and 4 selected and hands over
    // SN101 and SN103. The second is started directly for all rows. The receiver reads only
    // selected rows, so the window has to select every data row, without the mapping row, before
    // it calls.
    w->tbrTop_ButtonClick("Import");
    w->optRang[0]->setChecked(true);
    w->StartImport();
    EXPECT_EQ(receiver.calls, (QList<QStringList>{{"SN101", "SN103"}, {"SN101", "SN102", "SN103"}}));

    QWidget plain;
    CodeList(*w, &plain);
    EXPECT_EQ(ImportTold(*w), kClosed) << "an opener without the code-list import";
    auto closing = std::make_unique<Receiver>();
    CodeList(*w, closing.get());
    // The opener is destroyed while the window is still set up with it. The import has to notice
    // this and tell the user instead of calling into an object that is gone.
    closing.reset();
    EXPECT_EQ(ImportTold(*w), kClosed) << "an opener that closed";
    EXPECT_EQ(receiver.calls.size(), 2);
}

TEST_P(ImportWindowTest, ALineImportAfterATreeCopiesTheMappedColumnsIntoItsGrid) {
    dlgImpData w;
    QWidget types;
    // The tree set-up comes first on purpose: had its mode survived `InitEx`, the rows would not
    // be treated as lines for the grid.
    w.InitTree(&types, nullptr, kBillLines, "Pub_TypeDetail");
    w.InitEx(&types, &lines, kBillLines, "", 0, "");
    // The columns get their keys only after `InitEx`, so the target columns cannot have been fixed
    // during set-up. 数量 goes to Amount and 备注 to Remark, while 其他 has no target and is dropped.
    // One heading row and two new rows make three.
    lines.SetCols(3);
    lines.SetColKey(1, "Amount");
    lines.SetColKey(2, "Remark");
    lines.SetRows(1);
    Load(w, 2, File("lines.csv", "数量,备注,其他\r\n3,首批,x\r\n2,,y\r\n"));
    prompts.ThenButton(Ui::Answer::Ok);
    w.StartImport();
    EXPECT_EQ(prompts.AskedTexts().last(), "成功导入2条记录!");
    ASSERT_EQ(lines.Rows(), 3);
    EXPECT_EQ(lines.TextMatrix(1, 1), "3");
    EXPECT_EQ(lines.TextMatrix(1, 2), "首批");
    EXPECT_EQ(lines.TextMatrix(2, 1), "2");
}

TEST_P(ImportWindowTest, TheGroupBoxListsOnlyTheGroupsTheUserMaySee) {
    // Groups are listed between bars in PermString. The customer box must follow the first row and
    // offer groups 2 and 3; the second row has another RoleID, and its group 1 must not appear.
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (1, 120059, '|2|3|')"));
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (1, 110059, '|1|')"));
    const auto names = [](const QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    };
    dlgImpData w;
    QWidget list;
    w.Init(&list, 3, 2013, "Pub_CusGroup", "Pub_Customer", &lines, "客户资料", 0);
    EXPECT_EQ(names(w.cmbGroup), (QStringList{"中小学", "学校"}));
    EXPECT_EQ(w.cmbGroup->currentText(), "中小学");
    // The opener's group 3 is chosen on opening, although it is the first entry and not the third.
    // Index 1 then gives group 2, so the id belongs to the entry and cannot be worked out from its
    // position.
    EXPECT_EQ(w.mlngGroupID, 3);
    w.cmbGroup->setCurrentIndex(1);
    EXPECT_EQ(w.mlngGroupID, 2);
    // A group that is not listed: none chosen, the opener's group kept.
    w.Init(&list, 5, 2013, "Pub_CusGroup", "Pub_Customer", &lines, "客户资料", 0);
    EXPECT_EQ(w.cmbGroup->currentIndex(), -1);
    EXPECT_EQ(w.mlngGroupID, 5);
    // Supplier groups are not among the four limited here: all are listed.
    w.Init(&list, 0, 2014, "Pub_VenGroup", "Pub_Vender", &lines, "供应商", 0);
    EXPECT_EQ(names(w.cmbGroup), (QStringList{"出版社", "发行商"}));
    // A name that is no table name never reaches the statement.
    w.Init(&list, 0, 2014, "Pub_VenGroup; Drop Table Pub_Vender", "Pub_Vender", &lines, "供应商", 0);
    EXPECT_EQ(w.cmbGroup->count(), 0);
    EXPECT_TRUE(gDbAdo->OpenRecordset("Select * From Pub_Vender"));
}

TEST_P(ImportWindowTest, TheOptionsComeBackInTheNextWindow) {
    {
        dlgImpData w;
        w.optDbType[2]->setChecked(true);
        w.optRang[1]->setChecked(true);
        // `chkDftDate` is left out so that the next window also shows an option that was never set
        // staying off.
        for (QCheckBox* box : {w.chkCheck, w.chkCodeAuto, w.chkAutoGroup, w.chkImpCol}) box->setChecked(true);
        EXPECT_EQ(w.mlchkAutoGroup, 1);
        EXPECT_FALSE(w.cmbGroup->isEnabled());
        w.close();
    }
    // The default passed is 0, so 1 and 2 can only have come from stored settings. The first
    // window is closed and destroyed by now.
    EXPECT_EQ(mdlReg::GetRegSetting("ImportDataRang", 0).toInt(), 1);
    EXPECT_EQ(mdlReg::GetRegSetting("ImportDataDbType", 0).toInt(), 2);
    dlgImpData w;
    EXPECT_TRUE(w.optDbType[2]->isChecked());
    EXPECT_TRUE(w.optRang[1]->isChecked());
    EXPECT_TRUE(w.chkCheck->isChecked());
    EXPECT_TRUE(w.chkCodeAuto->isChecked());
    EXPECT_TRUE(w.chkAutoGroup->isChecked());
    EXPECT_FALSE(w.chkDftDate->isChecked());
    EXPECT_FALSE(w.chkImpCol->isChecked()) << "merging is asked anew in each window";
    // The numbers beside the boxes must follow restored options too, not just clicks, so a box and
    // its number are checked together.
    EXPECT_EQ(w.mlchkCheck, 1);
    EXPECT_EQ(w.mlchkImpCol, 0);
}

TEST_P(ImportWindowTest, AWorkbookShowsItsFirstSheetAndReloadsItAsTheSpreadsheetShowsIt) {
    Office::Workbook book;
    for (const char* name : {"客户", "供应商"}) {
        Office::Worksheet& sheet = book.AddSheet(QString::fromUtf8(name));
        sheet.At(0, 0).value = QStringLiteral("条码");
        sheet.At(0, 1).value = QStringLiteral("备注");
        for (int r = 1; r <= 3; ++r) sheet.At(r, 0).value = QStringLiteral("%1-%2").arg(QString::fromUtf8(name)).arg(r);
    }
    const QString path = dir.filePath("book.xlsx");
    ASSERT_TRUE(Office::WriteXlsx(path, book));
    dlgImpData w;
    CodeList(w, &receiver);
    Load(w, 0, path);
    ASSERT_EQ(w.cmbSheet->count(), 2);
    EXPECT_EQ(w.cmbSheet->currentText(), "客户");
    EXPECT_EQ(w.grdTbl->TextMatrix(2, 1), "客户-1");
    EXPECT_EQ(w.grdTbl->ColKey(1), "BarCode");
    w.cmbSheet->setCurrentIndex(1);
    // Qt sends `activated` only when the user picks an entry, not for `setCurrentIndex`, so the
    // test sends it by hand to have the second sheet read.
    Q_EMIT w.cmbSheet->activated(1);
    EXPECT_EQ(w.grdTbl->TextMatrix(2, 1), "供应商-1");

    w.cmdBrowEx->click();
    EXPECT_EQ(w.grdTbl->TextMatrix(2, 1), "客户-1") << "重新载入 reads the first sheet";
    EXPECT_EQ(w.grdTbl->TextMatrix(2, 0), "2") << "its row in the sheet";
    EXPECT_EQ(w.grdTbl->TextMatrix(0, 2), "备注") << "an unmatched column keeps its heading";
    EXPECT_EQ(w.grdTbl->TextMatrix(0, 1), "条码");
    EXPECT_EQ(w.grdTbl->ColKey(1), "BarCode");
    EXPECT_TRUE(w.ImportEnabled());

    // A damaged file empties the grid and says so; a cancelled choice changes nothing.
    const QString damaged = File("damaged.xlsx", "PK\x03\x04 nothing");
    prompts.Then(Ui::Reply::Text(damaged));
    prompts.ThenButton(Ui::Answer::Ok);
    w.cmdBrow->click();
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith(QStringLiteral("无法读取文件[%1]：").arg(damaged)))
        << prompts.AskedTexts().last().toStdString();
    EXPECT_EQ(w.grdTbl->Rows(), 1);
    EXPECT_EQ(w.grdTbl->Cols(), 1);
    EXPECT_FALSE(w.ImportEnabled());
    // A good file is loaded again so that the cancelled choice has rows to leave standing.
    // Afterwards the grid still shows them, but the file name is empty and the import is disabled.
    Load(w, 0, path);
    prompts.Then(Ui::Reply::Cancel());
    w.cmdBrow->click();
    EXPECT_TRUE(w.txtFile->text().isEmpty());
    EXPECT_EQ(w.grdTbl->TextMatrix(2, 1), "客户-1");
    EXPECT_FALSE(w.ImportEnabled());
}

TEST_P(ImportWindowTest, TheDispatcherKeepsOneWindowForEveryOpener) {
    DataImportWindows::Register();
    mdlNav::WindowRequest r{QStringLiteral("dlgImpData"), 0};
    // Requests name the method and carry its arguments as variants, with widgets and grids passed
    // as `QObject*`. The empty QVariant in the tree request below stands where the direct call
    // passes a null grid.
    r.Call(QStringLiteral("InitEx"), {QVariant::fromValue<QObject*>(&receiver), QVariant::fromValue<QObject*>(&lines),
                                      kBillLines, QStringLiteral("JXC_IOCKCJB"), 0, QStringLiteral("BarCode")});
    mdlNav::OpenWindow(r);
    dlgImpData* w = DataImportWindows::OpenWindow();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->mstrField, "BarCode");
    mdlNav::WindowRequest list{QStringLiteral("dlgImpData"), 0};
    list.Call(QStringLiteral("Init"), {QVariant::fromValue<QObject*>(&receiver), 1, 2013, QStringLiteral("Pub_CusGroup"),
                                       QStringLiteral("Pub_Customer"), QVariant::fromValue<QObject*>(&lines),
                                       QStringLiteral("客户资料"), 0});
    mdlNav::OpenWindow(list);
    EXPECT_EQ(DataImportWindows::OpenWindow(), w);
    EXPECT_EQ(w->windowTitle(), "导入记录[客户资料]");
    EXPECT_EQ(w->mstrTable, "Pub_Customer");
    w->tbrTop_ButtonClick("Cancel");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(DataImportWindows::OpenWindow(), w) << "Cancel keeps the window";
    mdlNav::WindowRequest tree{QStringLiteral("dlgImpData"), 0};
    tree.Call(QStringLiteral("InitTree"), {QVariant::fromValue<QObject*>(&receiver), QVariant(), 2013,
                                           QStringLiteral("Pub_TypeDetail")});
    mdlNav::OpenWindow(tree);
    EXPECT_EQ(w->mlTreeMode, 1);
    EXPECT_TRUE(w->isVisible());
    w->tbrTop_ButtonClick("Exit");
    // The window goes by deferred deletion, which waits for an event loop that does not run in the
    // test. Posting the event by hand completes it; `w` must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(DataImportWindows::OpenWindow(), nullptr);
}

// Lists as LibreOffice saved them (tests/dataimport/fixtures, made by
// make_shop_sheets.py), each with a merged title row above its headings.
// The customers: a #,##0.00 amount, a discount shown 0.00, formulas (a text
// in 联系人, a figure in 地区), figures typed with ¥ and full-width digits;
// a column that maps nothing (生日). The goods: #,##0.00 prices of
// thousands, a #,##0.00 formula (会员价) and a 0.00 one (进价). Read
// through the window from each kind of file, every stored cell is the one
// the file shows.
struct OfficeList {
    const char* name;          // the fixtures' name
    QStringList files;         // beside it: .xlsx, _utf8.csv, ...
    int groupId, gridType;     // the list window's group and grid type
    const char* tableGroup;
    const char* table;
    const char* caption;
    QString fields;            // read back in this order, Code first
    // The numbers are zero-based positions in `fields`: for the customers 4 is TotalJE. YHAgio at
    // 3 is not listed and is compared as text.
    QList<int> figures;        // the fields compared as numbers
    // The rows have to stand in ascending order of code, since the stored ones are read back with
    // Order By Code and compared as a whole.
    QList<QStringList> shown;  // by code, as the sheet shows them
};

const OfficeList kOfficeLists[] = {
    {"shop_customers", {".xlsx", ".xls", "_utf8.csv", "_gb18030.csv"}, 2, 2013, "Pub_CusGroup", "Pub_Customer", "客户资料",
     "Code, Name, Phone, YHAgio, TotalJE, LinkMan, Area", {4},
     {{"K0012", "文三路小学", "057188001234", "0.9", "1234.56", "张老师", "802.46"},
      {"K0013", "“求是”书社", "13900000002", "0.85", "23456789.5", "李经理", "15246913.18"},
      {"K0014", "新华书店", "0571-8800", "0.8", "1200", "王五", "西湖"},
      {"K0015", "枫林书屋", "13900000004", "1", "-3.5", "赵六", "滨江"}}},
    {"shop_goods", {".xlsx", ".xls", "_utf8.csv"}, 7, 4, "Pub_CJGroup", "Pub_CJB", "商品资料",
     "Code, Name, BarCode, ProductArea, Unit, SalePrice, Price1, BuyPrice", {5, 6, 7},
     {{"9787020139675", "鲁迅全集（全18卷）", "9787020139675", "人民文学出版社", "套", "1288.5", "1159.65", "773.1"},
      {"9787101104561", "二十四史（全63册）", "9787101104561", "中华书局", "套", "3980", "3582", "2388"},
      {"9787301249607", "乡土中国", "9787301249607", "北京大学出版社", "本", "39.8", "35.82", "23.88"},
      {"9787500098652", "中国大百科全书（第三版）", "9787500098652", "中国大百科全书出版社", "套", "12800", "11520", "7680"}}},
};

TEST_P(ImportWindowTest, FilesAnOfficeSuiteSavedAreStoredAsTheyShow) {
    const QString fixtures = TestDb::SourceDir() + QStringLiteral("/tests/dataimport/fixtures/");
    for (const OfficeList& sheet : kOfficeLists) {
        QStringList codes;
        for (const QStringList& row : sheet.shown) codes << Sql::Text(row.first());
        // This tail is shared by the Delete, the Select and the Count, so all three concern
        // exactly the listed codes, for example From Pub_Customer Where Code In ('K0012',...).
        const QString ours = QStringLiteral(" From %1 Where Code In (%2)").arg(QLatin1String(sheet.table), codes.join(u','));
        for (const QString& suffix : sheet.files) {
            const QString file = QLatin1String(sheet.name) + suffix;
            SCOPED_TRACE(file.toStdString());
            // Every file of a list holds the same codes. Without the Delete, rows from the
            // previous file could satisfy the comparison or stand in the way of the new ones.
            ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Delete") + ours));
            dlgImpData w;
            QWidget list;
            w.Init(&list, sheet.groupId, sheet.gridType, sheet.tableGroup, sheet.table, &lines, sheet.caption, 0);
            Load(w, suffix.endsWith(QLatin1String(".csv")) ? 2 : 0, fixtures + file);
            EXPECT_EQ(w.grdTbl->TextMatrix(2, 0), "3") << "the first row stands in the file's row 3";
            EXPECT_EQ(w.spnHeading->value(), 2);
            const QString firstHeading = w.grdTbl->TextMatrix(0, 1);
            // The user may take another row for the headings, and back.
            w.spnHeading->setValue(1);
            // With row 1 as headings the title moves into the header and maps nothing, and the
            // real headings slide down into the first data row. That cell equals `firstHeading`
            // because the file already uses the field's own caption; a matched 书号, say, would have
            // been shown as 商品编码.
            EXPECT_TRUE(w.grdTbl->TextMatrix(0, 1).startsWith(QStringLiteral("晓风书屋")));
            EXPECT_EQ(w.grdTbl->ColKey(1), "");
            EXPECT_EQ(w.grdTbl->TextMatrix(2, 1), firstHeading);
            w.spnHeading->setValue(2);
            EXPECT_EQ(w.grdTbl->ColKey(1), "Code");
            EXPECT_EQ(ImportTold(w), QStringLiteral("已成功导入%1记录！").arg(sheet.shown.size()));
            const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select ") + sheet.fields + ours + QStringLiteral(" Order By Code"));
            ASSERT_TRUE(rs);
            QList<QStringList> stored;
            for (; !rs->IsEOF(); rs->MoveNext()) {
                QStringList row;
                // Figures go through a double and 15 digits, so 1234.5600 and 1234.56 compare
                // equal whatever an engine returns. The usual six digits would turn 23456789.5
                // into 2.34568e+07.
                for (int f = 0; f < rs->FieldCount(); ++f)
                    row << (sheet.figures.contains(f) ? QString::number(rs->Value(f).toDouble(), 'g', 15) : rs->Value(f).toString());
                stored << row;
            }
            EXPECT_EQ(stored, sheet.shown);
            EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Count(*)") + ours + QStringLiteral(" And GroupID=") + Sql::Num(sheet.groupId)).toInt(),
                      sheet.shown.size())
                << "every row in the list's group";
            // This looks through the whole table, since a stored title or heading row would have
            // none of the listed codes. 编 occurs in the headings of the code column, and 晓风书屋
            // begins the title.
            EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Count(*) From %1 Where Code Like '%编%' Or Name Like '晓风书屋%'")
                                         .arg(QLatin1String(sheet.table)))
                          .toInt(),
                      0)
                << "neither the title nor the headings are stored";
        }
    }
    // A column that maps nothing keeps its heading.
    dlgImpData w;
    QWidget list;
    w.Init(&list, 2, 2013, "Pub_CusGroup", "Pub_Customer", &lines, "客户资料", 0);
    Load(w, 0, fixtures + QStringLiteral("shop_customers.xlsx"));
    EXPECT_EQ(w.grdTbl->TextMatrix(0, 8), "生日");
    EXPECT_EQ(w.grdTbl->ColKey(8), "");
}

// A figure the rule cannot read is named by the file's row and its column,
// and nothing is stored unless the user takes the rest; an .ods file is
// refused with what to do.
TEST_P(ImportWindowTest, AFigureThatIsNoNumberIsNamedByRowAndColumnAndAnOdsFileIsRefused) {
    dlgImpData w;
    QWidget list;
    w.Init(&list, 2, 2013, "Pub_CusGroup", "Pub_Customer", &lines, "客户资料", 0);
    Load(w, 2, File("bad.csv", "晓风书屋\r\n客户编号,客户名称,累计金额\r\nK0020,甲,12abc\r\nK0021,乙,\"1,23\"\r\nK0022,丙,\"1,234.00\"\r\n"));
    // No declines the remaining rows, so even K0022, whose 1,234.00 is a proper figure, must not
    // be stored. In 1,23 the comma does not set off thousands, so it counts as no number.
    prompts.ThenButton(Ui::Answer::No);
    w.StartImport();
    const QString listed = prompts.AskedTexts().last();
    for (const char* line : {"行号：3，[累计金额]不是数字：12abc", "行号：4，[累计金额]不是数字：1,23"})
        EXPECT_TRUE(listed.contains(QString::fromUtf8(line))) << listed.toStdString();
    EXPECT_FALSE(listed.contains(QStringLiteral("行号：5"))) << listed.toStdString();
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From Pub_Customer Where Code Like 'K002%'").toInt(), 0);

    const QString ods = TestDb::SourceDir() + QStringLiteral("/tests/dataimport/fixtures/shop_customers.ods");
    w.optDbType[0]->setChecked(true);
    prompts.Then(Ui::Reply::Text(ods));
    prompts.ThenButton(Ui::Answer::Ok);
    w.cmdBrow->click();
    EXPECT_EQ(prompts.AskedTexts().last(),
              QStringLiteral("无法读取文件[%1]：不能读取 .ods 工作簿，请在办公软件中将它另存为 .xlsx 后再导入").arg(ods));
    EXPECT_FALSE(w.ImportEnabled());
}

// The goods list's import takes the headings the shop's reports show for a
// book (书号, 书名) as the code and the name; an unknown heading stays
// unmatched and looks it; a row without code or name, and 围城 whose code
// is stored, are refused by row and column, the new book is stored.
TEST_P(ImportWindowTest, GoodsWithTheShopsOwnHeadingsAreMatchedAndChecked) {
    dlgImpData w;
    QWidget list;
    w.Init(&list, 5, 4, "Pub_CJGroup", "Pub_CJB", &lines, "商品资料", 0);
    Load(w, 2, File("books.csv", "晓风书屋新书\r\n书号,书名,定价,读者评分\r\n"
                                 "9787020000012,呐喊,28.00,9\r\n,无号书,10.00,5\r\n9787020000029,,12.00,6\r\n"
                                 "9787020024759,围城,39.00,8\r\n"));
    Flex::FlexGrid& g = *w.grdTbl;
    EXPECT_EQ(g.TextMatrix(0, 1), "商品编码");
    EXPECT_EQ(g.ColKey(1), "Code");
    EXPECT_EQ(g.TextMatrix(0, 2), "商品名称");
    EXPECT_EQ(g.ColKey(2), "Name");
    EXPECT_EQ(g.ColKey(3), "SalePrice");
    EXPECT_EQ(g.TextMatrix(1, 4), "读者评分");
    EXPECT_EQ(g.ColKey(4), "");
    // Only equality is tested, not a certain colour: two matched columns look alike and the
    // unmatched one differs.
    const auto back = [&](int col) { return g.Cell(Flex::CellProp::BackColor, DataImport::kMappingRow, col).value<QColor>(); };
    EXPECT_EQ(back(1), back(3));
    EXPECT_NE(back(1), back(4));

    // Yes takes the rows that passed, and Ok closes the closing message. The list of refusals is
    // therefore the last text but one. The title is row 1 and the headings row 2, so 呐喊 is row 3
    // and the refused rows are 4 to 6.
    prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
    w.StartImport();
    const QString listed = prompts.AskedTexts()[prompts.AskedTexts().size() - 2];
    for (const char* line : {"行号：4，[商品编码]为空，每条记录都要有编码", "行号：5，[商品名称]为空，每条记录都要有名称",
                             "行号：6，[商品编码]编码[9787020024759]已经存在，不能重复"})
        EXPECT_TRUE(listed.contains(QString::fromUtf8(line))) << listed.toStdString();
    EXPECT_EQ(prompts.AskedTexts().last(), "已成功导入1记录！");
    EXPECT_EQ(gDbAdo->Scalar("Select Name From Pub_CJB Where Code='9787020000012'").toString(), "呐喊");
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From Pub_CJB Where Code='9787020024759'").toInt(), 1);
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From Pub_CJB Where Code Is Null Or Code='' Or Name Is Null Or Name=''").toInt(), 0);
}

// Tests written with TEST_P run only once the suite is given its parameters, here the engines.
OSTREL_ON_EVERY_ENGINE(ImportWindowTest);

}  // namespace
