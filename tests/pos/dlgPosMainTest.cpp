// The till on the demo shop, on both engines: scanning three books, a
// member, the keys, checkout with change (refused, cancelled, paid), hold
// and recall with their dialogs, closing with lines, the receipt as PDF,
// the manual that F1 brings in front of the windows reached from it,
// and offscreen pictures of each window.
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlSysSetting.h"
#include "grid/GridStyle.h"
#include "grid/dlgGridSet.h"
#include "grid/popBillCode.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/Printers.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportView.h"
#include "platform/treeview/TreeView.h"
#include "pos/PosDevices.h"
#include "pos/PosDialogs.h"
#include "pos/dlgPosMain.h"
#include "report/frmPreview.h"
#include "settings/MainWindowCommands.h"
#include "shell/frmMain.h"
#include "rptwindow/frmReport.h"
#include "shell/WindowRequest.h"
#include "PosFixture.h"
#include "support/DemoShop.h"
#include "support/HelpInFront.h"
#include "support/TestModals.h"
#include "support/TestProgramFolder.h"
#include "support/TestRights.h"
#include "support/TestWindows.h"
#include "users/UserGlobals.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QToolButton>
#include <QMenu>
#include <QAction>
#include <QTemporaryDir>
#include <QTest>

namespace {


// Drives the till's window through its keys and fields and checks what reaches the sale, the grid,
// the database and the output folder. PosTill builds a fresh till for each test and installs this
// recorder as its devices, so a test can count drawer openings and compare the last total shown.
// Dialogs are worked by handlers registered with TestModals and message boxes by a PromptScript;
// both must be in place before the key that opens them is sent. Windows asked for by menu entries
// end in a WindowOpenerScope, which receives the request. The last macro runs the tests on the
// database engines.
struct RecordedDevices : Pos::Devices {
    int drawer = 0;
    Money shown;
    void OpenDrawer() override { ++drawer; }
    void ShowTotal(Money amount) override { shown = amount; }
};

class PosTill : public PosFixture {
protected:
    void SetUp() override {
        PosFixture::SetUp();
        // A fatal failure inside the base SetUp only returns from that function. Without this
        // check a till would be built on a fixture that is not ready.
        if (HasFatalFailure()) return;
        gDftPathRpt = TestDb::SourceDir() + QStringLiteral("/Report");
        mdlGridEx::InitGridDispFromDB();
        // The recorder goes in before the till is built and loaded, and the devices it replaces
        // are kept for TearDown.
        previous = Pos::SetDevices(&devices);
        till = std::make_unique<dlgPosMain>();
        till->Form_Load();
        till->show();
    }
    void TearDown() override {
        // Hidden, not closed: closing a till that still has lines asks a question, and several
        // tests end with lines on it. The null check covers a SetUp that returned early.
        if (till) till->hide();
        // The till is destroyed while the recorder and the base fixture's state still exist; only
        // then are the devices put back and the fixture taken down.
        till.reset();
        Pos::SetDevices(previous);
        PosFixture::TearDown();
    }
    // Fills the code box and calls the till's own Scan, so no Enter key is involved. The quantity
    // box is left alone, and its number counts for this scan.
    void Scan(const QString& code) {
        till->txtBarCode->setText(code);
        till->Scan();
    }
    // The keys go to the code box, so a shortcut is tested as it arrives with the cursor there. A
    // key that opens a dialog returns after the dialog has been dealt with.
    void Key(int key) { QTest::keyClick(till->txtBarCode, Qt::Key(key)); }
    int Lines() { return till->grdPage->Rows() - till->grdPage->FixedRows(); }
    QString Cell(int line, const char* key) {
        // The column is looked up by its key, not by position, so a changed column order does not
        // disturb the tests.
        return till->grdPage->TextMatrix(till->grdPage->FixedRows() + line, till->grdPage->ColIndex(QLatin1String(key)));
    }
    void Shot(QWidget& w, const char* name) {
        const QImage shot = w.grab().toImage();
        // ASSERT leaves only this helper; the calling test goes on after a failed picture.
        ASSERT_FALSE(shot.isNull());
        // A grabbed window can be a valid but blank image, so more than 500 drawn pixels are asked
        // for. The picture goes to the temp folder under a fixed name, and a later run on another
        // engine writes over it.
        EXPECT_GT(DrawnPixels(shot, 4), 500) << name;
        EXPECT_TRUE(shot.save(QDir::temp().filePath(QString::fromLatin1(name) + ".png")));
    }
    // Three books scanned, member M0001 (0.9) chosen: 39 + 45 + 59.6 at 0.9.
    void RingUpThreeBooksForAMember() {
        Scan(kWeicheng);
        Scan(kHuozhe);
        Scan(kBaiye);
        // Registered before F2 is sent, because the dialog opens and closes within that key press.
        TestModals modals;
        modals.On<dlgPosSelMem>([](dlgPosSelMem& d) {
            // Room for a page of members; F5 confirms, as 确定(F5) says.
            EXPECT_GE(d.height(), 360);
            // Room for eight rows of 20 pixels, 160 in all.
            EXPECT_GE(d.grdMember->height(), 8 * 20);
            d.txtCode->setText(QStringLiteral("M0001"));
            d.txtPwd->setText(QStringLiteral("1234"));
            QTest::keyClick(d.txtPwd, Qt::Key_F5);
            // F5 has confirmed the member by now: mRet is 1, where a refused payment in dlgPosJZ
            // leaves 2.
            EXPECT_EQ(d.mRet, 1);
        });
        Key(Qt::Key_F2);
    }

    RecordedDevices devices;
    // Set by SetUp to what SetDevices handed back, and given to SetDevices again in TearDown.
    Pos::Devices* previous = nullptr;
    std::unique_ptr<dlgPosMain> till;
};

TEST_P(PosTill, ThreeBooksAMemberAndTheTotal) {
    EXPECT_EQ(till->windowTitle(), QStringLiteral("Pos销售"));
    EXPECT_TRUE(till->lblCode->text().startsWith(QStringLiteral("单号:LS")));
    EXPECT_EQ(till->lblEmpMan->text(), QStringLiteral("收银员:张三"));
    // Parameter 0 is the single-user engine; any other value expects the network caption with the
    // server's name in brackets.
    EXPECT_TRUE(till->lblTotalMsg->text().startsWith(GetParam() == 0 ? QStringLiteral("单机版 数据库：  ")
                                                                      : QStringLiteral("网络版 服务器[")));
    EXPECT_GT(till->cmbCK->count(), 0);
    RingUpThreeBooksForAMember();
    ASSERT_EQ(Lines(), 3);
    EXPECT_EQ(Cell(2, "CLCode"), kBaiye);
    // Each line's codes show whole, whatever the layout's widths.
    for (const char* key : {"BarCode", "CLCode"}) {
        // The grid keeps column widths in twips while the font measures in pixels, hence the
        // conversion before the two are compared.
        const int c = till->grdPage->ColIndex(QLatin1String(key));
        for (int line = 0; line < 3; ++line)
            EXPECT_LE(till->grdPage->fontMetrics().horizontalAdvance(Cell(line, key)), Flex::TwipsToPixels(till->grdPage->ColWidth(c))) << key;
    }
    EXPECT_EQ(Cell(0, "Agio"), QStringLiteral("0.9"));
    EXPECT_EQ(till->lblMsg->text(), QStringLiteral("会员号:M0001 折扣：0.9"));
    // 143.6 at 0.9 is 129.24; the tolerance lets a cent of rounding through.
    EXPECT_NEAR(till->CurrentSale()->Total().ToDouble(), (39 + 45 + 59.6) * 0.9, 0.011);
    // The display has to follow the member's discount as well, not just the scans: the total shown
    // last is the discounted one.
    EXPECT_EQ(devices.shown, till->CurrentSale()->Total());
    EXPECT_FALSE(till->grdSum->TextMatrix(0, till->grdSum->ColIndex(QStringLiteral("SumP"))).isEmpty());
    // The quantity box: "/" moves there, its number stays for the next scans.
    Key(Qt::Key_Slash);
    // The focus can only be checked while the window is active. Where the platform does not
    // activate it, the second half lets the check pass.
    EXPECT_TRUE(till->txtAmount->hasFocus() || !till->isActiveWindow());
    till->txtAmount->setText(QStringLiteral("2"));
    Scan(kWeicheng);
    // The same book again adds to its existing line: 1 from the first scan and 2 from the quantity
    // box make 3, and no fourth line appears.
    EXPECT_EQ(Cell(0, "Amount"), QStringLiteral("3"));
    // Back to 1, since the box keeps its number and later scans would count double.
    till->txtAmount->setText(QStringLiteral("1"));
    // F3 on the bottom line; F6, End and F8 do nothing.
    {
        TestModals modals;
        modals.On<dlgPosEdit>([](dlgPosEdit& d) {
            d.txtAmount->setText(QStringLiteral("2"));
            d.accept();
        });
        Key(Qt::Key_F3);
    }
    EXPECT_EQ(Cell(2, "Amount"), QStringLiteral("2"));
    // Taken after the F3 edit, so the comparison below covers just the four keys that follow.
    // Escape is among them: with no list open it must neither change the sale nor close the till.
    const Money before = till->CurrentSale()->Total();
    for (int key : {Qt::Key_F6, Qt::Key_End, Qt::Key_F8, Qt::Key_Escape}) Key(key);
    EXPECT_EQ(till->CurrentSale()->Total(), before);
    EXPECT_TRUE(till->isVisible());
    Shot(*till, "dlgPosMain");
}

// Delete on an empty code box takes the highlighted line off: the lines
// below move up with their numbers, and the total row follows.
TEST_P(PosTill, DeleteTakesTheHighlightedLineOff) {
    Scan(kWeicheng);
    Scan(kHuozhe);
    Scan(kBaiye);
    // The middle of three lines is chosen, so that one line stays in place and another has to move
    // up.
    till->grdPage->SetRow(till->grdPage->FixedRows() + 1);
    Key(Qt::Key_Delete);
    ASSERT_EQ(Lines(), 2);
    EXPECT_EQ(Cell(0, "CLCode"), kWeicheng);
    EXPECT_EQ(Cell(1, "CLCode"), kBaiye);
    // Column 0 holds the line number: the third book, once 3, is now numbered 2.
    EXPECT_EQ(till->grdPage->TextMatrix(till->grdPage->FixedRows() + 1, 0), QStringLiteral("2"));
    EXPECT_EQ(till->CurrentSale()->Lines.size(), 2);
    // No member is chosen here, so the full prices add up: 39 + 59.6 = 98.6.
    EXPECT_NEAR(till->grdSum->TextMatrix(0, till->grdSum->ColIndex(QStringLiteral("SumP"))).toDouble(), 39 + 59.6, 0.001);
    EXPECT_EQ(devices.shown, till->CurrentSale()->Total());
    // A scan goes in after the highlighted line.
    Scan(kHuozhe);
    EXPECT_EQ(Cell(2, "CLCode"), kHuozhe);
}

TEST_P(PosTill, AnEmptyBoxWarnsAndAnUnknownTextOffersTheList) {
    Ui::PromptScript prompts = StrictPrompts();
    // The answer is queued before the call, because the warning is raised inside InsertMtlByCode.
    prompts.ThenButton(Ui::Answer::Ok);
    till->txtBarCode->clear();
    EXPECT_FALSE(till->InsertMtlByCode());
    // The list is compared whole, so a second message or a changed wording fails too.
    ASSERT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("商品资不能为空！")});
    EXPECT_EQ(Lines(), 0);
}

// A text that is no goods code opens the goods list under the box, limited
// to the clerk's goods groups; Enter takes the highlighted book, the till's
// Esc command closes the list without a line.
TEST_P(PosTill, TheCodeListKeepsToTheClerksGoodsGroups) {
    const QString typed = QStringLiteral("97870");
    // Works out the expected list with a query of its own: the typed text anywhere in the code or
    // the name, ordered by code, with the group limit appended. Comparing whole lists checks the
    // order as well as the rows.
    const auto codes = [&](const QString& groups) {
        QStringList out;
        const RecordsetPtr rs = gDbAdo->OpenRecordset("Select Code From Pub_CJB Where (Code Like '%" + typed +
                                                      "%' Or Name Like '%" + typed + "%')" + groups + " Order By Code");
        for (; rs && !rs->IsEOF(); rs->MoveNext()) out << rs->Value(0).toString();
        return out;
    };
    const int role = 105000 + gSoftID;
    // The right "|5|" must admit group 5 and also group 0. The administrator case has no row in
    // Sys_Permission at all and so no limit on groups.
    const struct {
        const char* who;
        QString permString;  // empty: an administrator
        QString groups;
        bool pick;
    } cases[] = {{"a clerk of one goods group", QStringLiteral("|5|"), QStringLiteral(" And GroupID In (5,0)"), true},
                 {"an administrator", {}, {}, false}};
    for (const auto& c : cases) {
        // Clears the row left by the case before, so that the administrator case really runs
        // without one.
        Exec(QStringLiteral("Delete From Sys_Permission Where RoleID=%1").arg(role));
        if (!c.permString.isEmpty())
            Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, %2, '%3')")
                     .arg(gPermUserID).arg(role).arg(c.permString));
        const QStringList expected = codes(c.groups);
        // With fewer than two matches neither the order of the list nor the choice of its first
        // row would prove anything.
        ASSERT_GT(expected.size(), 1) << c.who;
        QStringList listed;
        TestModals modals;
        modals.On<popBillCode>([&](popBillCode& pop) {
            const Flex::FlexGrid& grid = *pop.grdPage;
            for (int r = grid.FixedRows(); r < grid.Rows(); ++r) listed << grid.TextMatrix(r, grid.ColIndex(QStringLiteral("Code")));
            // Enter on the untouched grid takes the row highlighted on opening, which must be the
            // first; the check after the scan compares it with expected.first().
            if (c.pick) return QTest::keyClick(pop.grdPage, Qt::Key_Return);
            // Sent to the till, not to the list: its command 10 has to reach the open popup and
            // close it with result 2.
            till->RunCommand(10);
            EXPECT_FALSE(pop.isVisible());
            EXPECT_EQ(pop.ModalResult, 2);
        });
        // The sale carries over from one case to the next, so the change in the line count is
        // checked and not the count itself.
        const int before = Lines();
        Scan(typed);
        EXPECT_EQ(listed, expected) << c.who;
        EXPECT_EQ(Lines(), before + (c.pick ? 1 : 0)) << c.who;
        if (c.pick) EXPECT_EQ(Cell(Lines() - 1, "CLCode"), expected.first());
        // The code box must be empty after a pick and after a cancelled list alike, ready for the
        // next scan.
        EXPECT_TRUE(till->txtBarCode->text().isEmpty()) << c.who;
    }
    Exec(QStringLiteral("Delete From Sys_Permission Where RoleID=%1").arg(role));
}

TEST_P(PosTill, CheckoutRefusesTooLittleReturnsOnEscAndPaysWithChange) {
    RingUpThreeBooksForAMember();
    const QString code = till->CurrentSale()->Header.Code;
    // Read before any payment and from the warehouse this sale issues from; the check after the
    // payment expects one copy fewer.
    const double stock = Number("Select Sum(Amount) From JXC_CKCJB Where CLCode=" + Sql::Text(kWeicheng) +
                                " And CKName=" + Sql::Text(till->cmbCK->currentText()));
    // Esc: back to the same sale, lines and number.
    {
        TestModals modals;
        // Nothing may be stored by this: the same three lines and the same bill number are still
        // on the till afterwards.
        modals.On<dlgPosJZ>([](dlgPosJZ& d) { QTest::keyClick(d.txtZF, Qt::Key_Escape); });
        Key(Qt::Key_F5);
    }
    EXPECT_EQ(Lines(), 3);
    EXPECT_EQ(till->CurrentSale()->Header.Code, code);
    // Too little is refused and the dialog stays; F1 then 3 picks 银行卡, a further 3 types.
    // The till has no receipt printer: the receipt goes to the output folder.
    // As in the program, a main window's F1 for help is in place: the dialog's own F1 comes first.
    frmMain main;
    MainWindowCommands::InstallHelpKey(main);
    QTemporaryDir dir;
    // Puts the output folder back however the test ends, also when an ASSERT returns early. It is
    // declared after dir and so destroyed before it: the global no longer names the temporary
    // folder when that is deleted.
    const struct KeptOutput {
        QString folder = gDftPathOutput;
        ~KeptOutput() { gDftPathOutput = folder; }
    } kept;
    gDftPathOutput = dir.filePath(QStringLiteral("Output"));
    const Os::Printers::PrintersScope noPrinter({}, {});
    {
        Ui::PromptScript prompts = StrictPrompts();
        // One answer for one expected message, the refusal of 100. The payment of 200 must go
        // through without asking.
        prompts.ThenButton(Ui::Answer::Ok);
        TestModals modals;
        modals.On<dlgPosJZ>([this](dlgPosJZ& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("宾客支付"));
            d.txtZF->setText(QStringLiteral("100"));
            // Against a total of 129.24 the change box shows a negative amount, -29.24, before
            // anything is refused.
            EXPECT_NEAR(d.txtZL->text().toDouble(), 100 - till->CurrentSale()->Total().ToDouble(), 0.001);
            QTest::keyClick(d.txtZF, Qt::Key_F5);
            // The refused F5 leaves the result at 2 and the dialog open, so the same handler can
            // carry on with it.
            EXPECT_EQ(d.mRet, 2);
            QTest::keyClick(d.txtZF, Qt::Key_F1);
            QTest::keyClick(d.txtZF, Qt::Key_3);
            // The modes count from 1 on the keyboard and from 0 in the array: key 3 is
            // optSKMode[2].
            EXPECT_TRUE(d.optSKMode[2]->isChecked());
            EXPECT_EQ(d.lblSKMode->text(), QStringLiteral("银行卡"));
            d.txtZF->setText(QStringLiteral("200"));
            QTest::keyClick(d.txtZF, Qt::Key_3);
            // F1 makes only the next digit a choice of mode. This 3 comes without an F1 and lands
            // in the amount, turning 200 into 2003.
            EXPECT_EQ(d.txtZF->text(), QStringLiteral("2003"));
            d.txtZF->setText(QStringLiteral("200"));
            d.chkPrint->setChecked(true);
            Shot(d, "dlgPosJZ");
            QTest::keyClick(d.txtZF, Qt::Key_F5);
        });
        Key(Qt::Key_F5);
        EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("付款金额不能小于应付金额！")});
    }
    EXPECT_EQ(Lines(), 0);
    // A paid sale is followed at once by an empty one under a new number.
    EXPECT_NE(till->CurrentSale()->Header.Code, code);
    EXPECT_EQ(devices.drawer, 1);
    // CheckFlag is 1 for a paid sale; a held one is stored with 0, as the hold test checks.
    EXPECT_EQ(Number("Select CheckFlag From JXC_IOCK Where Code=" + Sql::Text(code)), 1);
    EXPECT_EQ(gDbAdo->Scalar("Select SKMode From JXC_IOCK Where Code=" + Sql::Text(code)).toString(), QStringLiteral("银行卡"));
    EXPECT_EQ(Number("Select Count(*) From JXC_IOCKCJB Where BillCode=" + Sql::Text(code)), 3);
    EXPECT_EQ(Number("Select Sum(Amount) From JXC_CKCJB Where CLCode=" + Sql::Text(kWeicheng) + " And CKName=" +
                     Sql::Text(till->cmbCK->currentText())),
              stock - 1);
    // The receipt read back: the shop, a line, paid and change.
    const QString receiptFile = QDir(gDftPathOutput).filePath(code + QStringLiteral("_Pos销售单.pdf"));
    EXPECT_EQ(till->lblMsg->text(), QStringLiteral("小票已保存到：") + QDir::toNativeSeparators(receiptFile));
    // On the smallest screen the path shows whole.
    till->resize(1366, 768);
    // Lets the layout react to the new size before the label is measured.
    QCoreApplication::processEvents();
    EXPECT_LE(till->lblMsg->fontMetrics().horizontalAdvance(till->lblMsg->text()), till->lblMsg->contentsRect().width());
    QProcess text;
    // Needs the pdftotext tool on the search path. The last "-" sends the text to standard output,
    // and -layout keeps the columns of the receipt beside each other.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), receiptFile, QStringLiteral("-")});
    // Also false when the program could not be started, so a missing tool fails here and not in
    // the text checks below.
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString receipt = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(receipt.contains(QStringLiteral("晨光书店"))) << receipt.toStdString();
    EXPECT_TRUE(receipt.contains(QStringLiteral("白夜行")));
    EXPECT_TRUE(receipt.contains(QStringLiteral("200.00")));
    // 200 - 129.24 = 70.76, with two decimals as printed.
    const QString change = QString::number(200 - (39 + 45 + 59.6) * 0.9, 'f', 2);
    EXPECT_TRUE(receipt.contains(change)) << change.toStdString();
}

// A new sale issues from the workstation's 默认仓库 as a new bill does, else
// from the set's first warehouse; the payment modes take a click at once.
TEST_P(PosTill, ANewSaleTakesTheDefaultWarehouseAndAPaymentModeTakesAClick) {
    // A warehouse that exists is taken; an empty setting and a name that is not in the set both
    // fall back to the first one.
    const struct {
        const char* own;
        const char* expected;
    } cases[] = {{"门市库", "门市库"}, {"", "总仓"}, {"已拆除的库", "总仓"}};
    const QString kept = gDftCK;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own);
        gDftCK = QString::fromUtf8(c.own);
        // A second till, because the fixture's own was loaded before the setting changed.
        dlgPosMain fresh;
        fresh.Form_Load();
        EXPECT_EQ(fresh.cmbCK->currentText(), QString::fromUtf8(c.expected));
        // The box and the sale's header are checked apart: the header is what the sale itself
        // carries, and it must agree with the box before anyone touches it.
        EXPECT_EQ(fresh.CurrentSale()->Header.OutCK, QString::fromUtf8(c.expected));
    }
    gDftCK = kept;
    Scan(kWeicheng);
    TestModals modals;
    modals.On<dlgPosJZ>([](dlgPosJZ& d) {
        QTest::mouseClick(d.optSKMode[1], Qt::LeftButton);
        EXPECT_TRUE(d.optSKMode[1]->isChecked());
        // The caption of a mode starts with two characters that the label leaves out, hence
        // mid(2).
        EXPECT_EQ(d.lblSKMode->text(), d.optSKMode[1]->text().mid(2));
        // Leaves the dialog without paying, so the scanned line stays on the till.
        QTest::keyClick(d.txtZF, Qt::Key_Escape);
    });
    Key(Qt::Key_F5);
}

TEST_P(PosTill, HoldRecallAndCloseWithLines) {
    Scan(kWeicheng);
    Scan(kHuozhe);
    const QString held = till->CurrentSale()->Header.Code;
    {
        Ui::PromptScript prompts = StrictPrompts();
        // F9 holds the sale and shows one message, answered here.
        prompts.ThenButton(Ui::Answer::Ok);
        Key(Qt::Key_F9);
    }
    EXPECT_EQ(Lines(), 0);
    // Held means stored but unpaid: the header is in the table with CheckFlag 0.
    EXPECT_EQ(Number("Select CheckFlag From JXC_IOCK Where Code=" + Sql::Text(held)), 0);
    // Recall the demo's held sale while a line is on the till: that line is held first.
    Scan(kBaiye);
    // Noted before the recall, since the number on the till changes with it and the displaced sale
    // has to be found again in the database.
    const QString displaced = till->CurrentSale()->Header.Code;
    {
        TestModals modals;
        modals.On<dlgPosFind>([&](dlgPosFind& d) {
            EXPECT_GE(d.grdPage->Rows() - d.grdPage->FixedRows(), 3);  // opens listing the held sales
            for (int r = d.grdPage->FixedRows(); r < d.grdPage->Rows(); ++r)
                if (d.grdPage->TextMatrix(r, d.grdPage->ColIndex(QStringLiteral("Code"))) == QStringLiteral("XS20261213002"))
                    d.grdPage->SetRow(r);
            EXPECT_EQ(d.txtOperator->text(), QStringLiteral("Admin"));
            // The lower grid follows the highlighted sale: the chosen one has a single line, the
            // same one that is on the till after the recall.
            EXPECT_EQ(d.grdProp->Rows() - d.grdProp->FixedRows(), 1);
            Shot(d, "dlgPosFind");
            QTest::keyClick(d.grdPage, Qt::Key_F5);
        });
        Key(Qt::Key_F10);
    }
    EXPECT_EQ(till->CurrentSale()->Header.Code, QStringLiteral("XS20261213002"));
    EXPECT_EQ(Lines(), 1);
    EXPECT_EQ(till->lblMsg->text(), QStringLiteral("会员号:M0001 折扣：0.9"));
    // The displaced sale is stored with its one line, marked EditFlag -1 like other held lines, so
    // a recall loses nothing.
    EXPECT_EQ(Number("Select Count(*) From JXC_IOCKCJB Where EditFlag=-1 And BillCode=" + Sql::Text(displaced)), 1);
    // Closing with lines asks; 挂单 stores them held again under the same number.
    Scan(kWeicheng);
    {
        Ui::PromptScript prompts = StrictPrompts();
        // Yes stands for holding the sale, and the till then closes.
        prompts.ThenButton(Ui::Answer::Yes);
        till->close();
    }
    EXPECT_FALSE(till->isVisible());
    // Holding a recalled sale again must replace its header, not add another.
    EXPECT_EQ(Number("Select Count(*) From JXC_IOCK Where Code='XS20261213002'"), 1);
    // The recalled line and the one scanned after it.
    EXPECT_EQ(Number("Select Count(*) From JXC_IOCKCJB Where EditFlag=-1 And BillCode='XS20261213002'"), 2);
}

TEST_P(PosTill, TheDispatcherOpensOneTill) {
    int opened = 0;
    // The scope takes the request in place of a real window, so opened counts what the dispatcher
    // passes on.
    mdlNav::WindowOpenerScope scope([&](const mdlNav::WindowRequest& r) {
        EXPECT_EQ(r.window, QStringLiteral("dlgPosMain"));
        ++opened;
    });
    mdlNav::OpenWindow({QStringLiteral("dlgPosMain"), 1626});
    EXPECT_EQ(opened, 1);
}

TEST_P(PosTill, ShowingAndHidingColumnsOpensTheColumnSettingsOfTheTillsGrid) {
    RingUpThreeBooksForAMember();
    const int lines = Lines();
    int shownType = 0;
    {
        TestModals modals;
        modals.On<dlgGridSet>([&](dlgGridSet& settings) {
            shownType = settings.GridType();
            settings.reject();
        });
        // Command 11 opens the column settings; the handler above cancels them, and the sale must
        // survive even so.
        till->RunCommand(11);
    }
    // The settings must be those of the till's own grid type, or changes would go to another
    // window's columns.
    EXPECT_EQ(shownType, Pos::kGridType);
    EXPECT_EQ(Lines(), lines) << "the sale comes back into the restyled grid";
}

TEST_P(PosTill, TheMemberAndGoodsMenusOpenTheirListsUnderTheirOwnCommands) {
    std::vector<mdlNav::WindowRequest> opened;
    mdlNav::WindowOpenerScope scope([&](const mdlNav::WindowRequest& r) { opened.push_back(r); });
    // Finds an entry by its caption and triggers it as a click would. The return leaves at the
    // first match, so the failure line is reached only when no entry has that caption.
    const auto choose = [&](const QString& caption) {
        for (QAction* a : till->findChildren<QAction*>())
            if (a->text() == caption) return a->trigger();
        ADD_FAILURE() << "no menu entry " << caption.toStdString();
    };
    choose(QStringLiteral("会员设置"));
    choose(QStringLiteral("商品设置"));
    // Stops the test here if a request is absent, because the checks below index into the list.
    ASSERT_EQ(opened.size(), 2u);
    // 会员资料 and 商品资料: the lists' own rights apply, not those of no command.
    EXPECT_EQ(opened[0].window, QStringLiteral("dlgCustomer"));
    EXPECT_EQ(opened[0].Arg(QStringLiteral("SetMsgID")).toInt(), 1714);
    EXPECT_EQ(opened[1].window, QStringLiteral("frmGoods"));
    EXPECT_EQ(opened[1].Arg(QStringLiteral("SetMsgID")).toInt(), 1245);
    for (const mdlNav::WindowRequest& r : opened) EXPECT_NE(r.msgId, 0) << r.window.toStdString();
}

TEST_P(PosTill, EachListOfItsMenusIsRefusedToAClerkWithoutThatListsRight) {
    const struct {
        const char* entry;
        int msgId;  // the list's command, whose opening right is taken away
    } cases[] = {{"会员设置", 1714}, {"商品设置", 1245}, {"仓库设置", 1246}};
    // A copy of all rights: each case starts from it again and so lacks just the one right under
    // test.
    const PermDictionary rights = gPermDict;
    for (const auto& c : cases) {
        gPermDict = rights;
        // The 1 selects the opening right of that list's command.
        TestRights::Deny(c.msgId, 1);
        std::vector<mdlNav::WindowRequest> opened;
        mdlNav::WindowOpenerScope scope([&](const mdlNav::WindowRequest& r) { opened.push_back(r); });
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        QAction* entry = nullptr;
        for (QAction* a : till->findChildren<QAction*>())
            if (a->text() == QString::fromUtf8(c.entry)) entry = a;
        ASSERT_NE(entry, nullptr) << c.entry;
        entry->trigger();
        // Refused means both that no window is asked for and that the clerk is told why, in a
        // single message.
        EXPECT_TRUE(opened.empty()) << c.entry;
        ASSERT_EQ(prompts.AskedTexts().size(), 1) << c.entry;
        EXPECT_TRUE(prompts.AskedTexts()[0].contains(QStringLiteral("没有对该操作的权限"))) << c.entry;
    }
    gPermDict = rights;
}

TEST_P(PosTill, WarehouseSettingsOpenTheWarehousesList) {
    QString key;
    // Only a request for dlgTypeSet fills key, so any other window leaves it empty and fails the
    // comparison.
    mdlNav::WindowOpenerScope scope([&](const mdlNav::WindowRequest& r) {
        if (r.window == QStringLiteral("dlgTypeSet")) key = r.Arg("Init", 0).toString();
    });
    // 系统 > 仓库设置, as the cashier picks it.
    QAction* warehouses = nullptr;
    QAction* system = till->findChild<QAction*>(QStringLiteral("System"));
    ASSERT_TRUE(system && system->menu());
    EXPECT_EQ(system->text(), QStringLiteral("系统"));
    for (QAction* a : system->menu()->actions())
        if (a->text() == QStringLiteral("仓库设置")) warehouses = a;
    ASSERT_NE(warehouses, nullptr);
    warehouses->trigger();
    EXPECT_EQ(key, "71K") << "资料仓库, not 计量单位";
    // Ties the key to its meaning: type 71 in the table is the one stored in JXC_CK.
    EXPECT_EQ(Number("Select Count(*) From Pub_TypeList Where ID=71 And tblName='JXC_CK'"), 1);
}

TEST_P(PosTill, ItsReportEntryListsTheEditionsReportGroupsOnly) {
    QList<mdlNav::WindowRequest> asked;
    {
        mdlNav::WindowOpenerScope scope([&](const mdlNav::WindowRequest& r) { asked << r; });
        QAction* entry = nullptr;
        // Goes through the menus, not through all actions of the window, so the entry must really
        // sit in a menu to be found.
        for (QMenu* menu : till->findChildren<QMenu*>())
            for (QAction* a : menu->actions())
                if (a->text() == QStringLiteral("报表统计")) entry = a;
        ASSERT_NE(entry, nullptr);
        entry->trigger();
    }
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].window, QStringLiteral("frmReport"));
    const QString groups = asked[0].Arg(QStringLiteral("Init"), 2).toString();
    EXPECT_EQ(groups, gRptStrIndex);
    // The window it opens lists no workbench entry (901 to 906, 单据调试明细 among them).
    frmReport report;
    report.Init(0, QStringLiteral("AnlyList"), groups, true);
    report.Form_Load();
    for (int id = 901; id <= 906; ++id) EXPECT_EQ(report.treeGroup->Find(QString::number(id) + u'K'), nullptr) << id;
    // A group that belongs there is looked for too; otherwise an empty tree would pass the loop
    // above.
    EXPECT_NE(report.treeGroup->Find(QStringLiteral("21K")), nullptr);
}

// F1 in the windows a clerk reaches from the till's program (the sales
// issue's print preview and its design tab, the till, a report window in the
// workspace) brings the shipped manual's page of that window in front of it,
// owned by it, readable and on the screen, each time over the next window.
TEST_P(PosTill, F1BringsTheManualInFrontOfEachWindowAtAReadableSize) {
    // Clears the program path on every way out of the test, so the help folder set here does not
    // reach later tests.
    const struct KeptPath {
        ~KeptPath() { App::SetPath({}); }
    } keptPath;
    App::SetPath(QFileInfo(TestFolders::Shipped(QStringLiteral("Help"))).absolutePath());
    frmMain main;
    MainWindowCommands::InstallHelpKey(main);
    main.resize(1000, 700);
    main.show();

    // F1 typed into the field; the manual's page and where it stands.
    const auto pressF1 = [](QWidget* typedIn, const char* page) {
        // Focus first, so that the key comes from a field of the window under test.
        typedIn->setFocus();
        QTest::keyClick(typedIn, Qt::Key_F1);
        ExpectHelpInFront(*typedIn, App::Path() + QStringLiteral("/Help/%1.html").arg(QLatin1String(page)));
    };
    // The demo shop's first sale, previewed (0) or on the design tab (1).
    const auto inPreview = [&](int tab, const char* page) {
        RecordsetPtr head = gDbAdo->OpenRecordset(QStringLiteral("Select * From JXC_IOCK Where Code='XS20261205001'"));
        RecordsetPtr lines =
            gDbAdo->OpenRecordset(QStringLiteral("Select * From JXC_IOCKCJB Where BillCode='XS20261205001' Order By OrderNo"));
        // In a lambda ASSERT returns from the lambda only; the remaining cases still run.
        ASSERT_TRUE(head && lines);
        frmPreview preview;
        preview.Init(tab, gDftPathRpt + QStringLiteral("/单据/销售出库单.tab"), gDbAdo->ConnectionString(), head, lines);
        preview.SetParms({}, QStringLiteral("销售出库单"), nullptr);
        TestModals modals;
        modals.On<frmPreview>([&](frmPreview& shown) {
            EXPECT_EQ(shown.ExcelRpt->IsDesignMode(), tab == 1);
            // The casts give both branches the common type QWidget*, which the conditional needs:
            // designer and view are different classes.
            pressF1(tab == 1 ? static_cast<QWidget*>(shown.ExcelRpt->designer) : static_cast<QWidget*>(shown.ExcelRpt->view), page);
            shown.accept();
        });
        EXPECT_EQ(preview.Run(), frmPreview::Outcome::Previewed);
    };
    const struct {
        const char* window;
        std::function<void()> run;
    } cases[] = {
        {"frmPreview", [&] { inPreview(0, "printing"); }},
        {"frmPreview design", [&] { inPreview(1, "printing"); }},
        {"dlgPosMain", [&] { pressF1(till->txtBarCode, "pos"); }},
        {"frmReport",
         [&] {
             auto* report = new frmReport;
             report->Init(0, QStringLiteral("AnlyList"), gRptStrIndex, true);
             report->Form_Load();
             main.MdiArea()->addSubWindow(report)->show();
             pressF1(report->treeGroup, "reports");
             // addSubWindow has wrapped the report in a subwindow, its parent. Deleting that takes
             // the report along and leaves the workspace empty for the last case.
             delete report->parentWidget();
         }},
        {"dlgPosMain again", [&] { pressF1(till->txtBarCode, "pos"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        c.run();
    }
    // The manual's window outlives the cases, so it is deleted here; a null pointer would do no
    // harm.
    delete HelpWindow::Current();
}

// TEST_P bodies do not run until they are instantiated. This does it for the whole fixture, and
// GetParam() tells a test which engine it is on.
OSTREL_ON_EVERY_ENGINE(PosTill);

}  // namespace
