/*
 * Drives a bill window through real key events and clicks, as at the keyboard, and checks where
 * the focus goes, which windows and questions appear, and what is calculated and stored. The
 * helpers build on each other: Shown opens and activates a window, TypeIntoField fills a header
 * field, ScanAll enters barcodes, and SaleToTheSchool combines them into a ready sales bill.
 * Prompts are answered from a queue filled before the action that raises them, and modal windows
 * by handlers registered with TestModals. The last part replaces the goods window with a small
 * picker that returns one book.
 */
#include "StoredBillFixture.h"
#include "bills/RowValues.h"
#include "grid/popBillCode.h"
#include "order/OrderPeers.h"
#include "records/Pickers.h"
#include "support/TestModals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>

namespace {

// A bill window shown and typed into as a user does: keys go to the focused
// box, every modal window and prompt is scripted.
class BillEntryTest : public StoredBillTest {
protected:
    // The window is activated and pending events are processed before it is returned, because the
    // focus the tests rely on is settled only by then.
    std::unique_ptr<dlgOrder> Shown(int orderType) {
        auto w = Window(orderType);
        w->show();
        w->activateWindow();
        QApplication::processEvents();
        return w;
    }
    static ControlItem* Item(dlgOrder& w, const char* name) { return w.mCtrlItems->GetItem(QString::fromLatin1(name)); }
    // A missing field yields a marker text, so a comparison fails with a readable message instead
    // of crashing on a null item.
    static QString FieldText(dlgOrder& w, const char* name) {
        ControlItem* item = Item(w, name);
        return item ? item->Text() : QStringLiteral("<none>");
    }
    // Key by key, Chinese characters as an input method hands them over.
    static void Type(QWidget* box, const QString& text) {
        // QTest::keyClick takes a plain char and so serves only ASCII; other characters travel as
        // the text of a key event with no known key.
        for (const QChar ch : text) {
            if (ch.unicode() < 128) QTest::keyClick(box, char(ch.unicode()));
            else QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    // Types the text into the field's box and presses Enter there.
    static void TypeIntoField(dlgOrder& w, const char* name, const QString& text) {
        ControlItem* item = Item(w, name);
        // An ASSERT in a helper leaves only the helper, so the calling test goes on with the field
        // unfilled and fails at its own checks.
        ASSERT_TRUE(item && item->txtBox) << name;
        item->txtBox->setFocus();
        Type(item->txtBox, text);
        QTest::keyClick(item->txtBox, Qt::Key_Return);
    }
    static void ScanAll(dlgOrder& w, const QStringList& codes) {
        // The entry row has to be shown and its first input mode chosen before the barcode box is
        // typed into.
        w.chkShowFZInPut->setChecked(true);
        w.optInputMode[0]->setChecked(true);
        for (const QString& code : codes) {
            // The focus is set before each code, so the scans do not depend on where Enter left
            // it.
            w.txtBarCode->setFocus();
            Type(w.txtBarCode, code);
            QTest::keyClick(w.txtBarCode, Qt::Key_Return);
        }
    }
    // A sales issue to the demo school, whose discount is 0.9, with three books scanned.
    std::unique_ptr<dlgOrder> SaleToTheSchool() {
        auto w = Shown(41);
        // The customer comes before the scans, since the tests expect the discount on lines added
        // after it.
        TypeIntoField(*w, "Customer", QStringLiteral("文三路小学"));
        Field(*w, "OutCK", QStringLiteral("门市库"));
        ScanAll(*w, {kWeiCheng, kWeiCheng, kHuoZhe});
        return w;
    }
    static Money Num(const QString& text) { return RowValues::Number(text); }
    // Adds up the displayed cells of one column below the fixed rows, so header and total row are
    // compared with what the user sees.
    static Money Sum(const dlgOrder& w, const char* key) {
        Money sum;
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r) sum += Num(Cell(w, r, key));
        return sum;
    }
};

// Covers a supplier on a receipt and a customer on an issue. After Enter the party must be
// recognised, and the focus must rest in a box or list that accepts the next key.
TEST_P(BillEntryTest, EnterInTheHeaderAndTheBarcodeBoxOpensNoWindowAndLosesNoKey) {
    const struct {
        int orderType;
        const char* party;
        const char* name;
    } cases[] = {{31, "Vender", "人民文学出版社"}, {41, "Customer", "文三路小学"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orderType);
        // No handler is registered; the list of shown windows is checked at the end of the round
        // and must be empty.
        TestModals none;  // neither a list window nor its stand-in
        auto w = Shown(c.orderType);
        TypeIntoField(*w, c.party, QString::fromUtf8(c.name));
        EXPECT_EQ(FieldText(*w, c.party), QString::fromUtf8(c.name));
        EXPECT_FALSE(w->mOrder->CustomerCode.isEmpty());
        QWidget* next = w->focusWidget();
        ASSERT_TRUE(next);
        EXPECT_FALSE(qobject_cast<QAbstractButton*>(next)) << "the focus went to a button";
        Type(next, QStringLiteral("x"));
        const auto* box = qobject_cast<QLineEdit*>(next);
        const auto* list = qobject_cast<QComboBox*>(next);
        // Either kind of widget will do, but the x must have arrived in it; a button would have
        // swallowed the key.
        EXPECT_TRUE((box && box->text().endsWith(u'x')) || (list && list->currentText().endsWith(u'x')))
            << "the key typed after Enter was lost";
        // Four scans give three lines, because the second 围城 joins the line of the first.
        ScanAll(*w, {kWeiCheng, kPingFan, kHuoZhe, kWeiCheng});
        EXPECT_EQ(Lines(*w), 3);
        EXPECT_EQ(none.Shown(), QStringList{});
        w->mbChanged = false;
    }
}

TEST_P(BillEntryTest, APartyButtonWithoutItsListWindowUsesThePickListOrTheStatusBar) {
    // Provides the status bar whose message is checked at the end; being declared first, it
    // outlives the bill window.
    QMainWindow main;
    main.show();
    auto w = Shown(41);
    ControlItem* button = nullptr;
    // The field is searched among the items that own a button, ignoring case in the name.
    for (ControlItem* f : w->mCtrlItems->Fields())
        if (f->cmdButton && f->FieldName.compare(QStringLiteral("Customer"), Qt::CaseInsensitive) == 0) button = f;
    ASSERT_TRUE(button) << "the customer field has its button";
    // A click on the button must not take the focus away from the box being typed in.
    EXPECT_EQ(button->cmdButton->focusPolicy(), Qt::NoFocus);
    {
        // The handler applies only within this block. It selects the first data row and accepts,
        // as a user would by choosing the first hit.
        TestModals modals;
        modals.On<popBillCode>([](popBillCode& pop) {
            pop.grdPage->SetRow(pop.grdPage->FixedRows());
            pop.ModalResult = 1;
            pop.accept();
        });
        // Only part of the name is given; the pick list completes it, and the bill receives the
        // matching customer code too.
        Item(*w, "Customer")->SetText(QStringLiteral("图书馆"));
        button->cmdButton->click();
    }
    EXPECT_EQ(FieldText(*w, "Customer"), "西湖区图书馆");
    EXPECT_EQ(w->mOrder->CustomerCode, "C002");
    // A list with no typed look-up behind it says so where the typing goes on.
    w->mCtrlItems->AddCtrl(CtrlKind::CommandButton, QStringLiteral("OldCode"), QStringLiteral("OldCode"), 0, 0, 300, 300);
    ControlItem* old = nullptr;
    for (ControlItem* f : w->mCtrlItems->Fields())
        if (f->FieldName == QStringLiteral("OldCode")) old = f;
    ASSERT_TRUE(old && old->cmdButton);
    // With no handler registered, the click must be answered by a status bar message alone.
    TestModals none;
    old->cmdButton->click();
    EXPECT_FALSE(main.statusBar()->currentMessage().isEmpty());
    w->mbChanged = false;
}

// Yes with a customer saves and closes, No closes without saving, and Cancel keeps the bill open.
// Yes without a customer also keeps it open, because the save is refused.
TEST_P(BillEntryTest, TheClosingQuestionSavesDiscardsOrGoesBack) {
    const struct {
        Ui::Answer answer;
        bool withCustomer, closes, stored;
    } cases[] = {
        {Ui::Answer::Yes, true, true, true},    {Ui::Answer::No, true, true, false},
        {Ui::Answer::Cancel, true, false, false}, {Ui::Answer::Yes, false, false, false},  // a refused save stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer) * 10 + c.withCustomer);
        auto w = Shown(41);
        if (c.withCustomer) TypeIntoField(*w, "Customer", QStringLiteral("文三路小学"));
        Field(*w, "OutCK", QStringLiteral("门市库"));
        ScanAll(*w, {kWeiCheng});
        // Read while the bill is still open, as the database is searched for it after the closing
        // attempt.
        const QString code = w->mOrder->Code;
        prompts.ThenButton(c.answer);
        // Yes raises a second prompt, the result of the save, so a second answer is queued after
        // the first.
        if (c.answer == Ui::Answer::Yes) Ok();  // saved, or the reason it was not
        QTest::keyClick(w->txtBarCode, Qt::Key_Escape);
        // After Yes the result of the save is the last prompt, which puts the closing question
        // second from the end; for No and Cancel it is the last one itself.
        const Ui::Question& asked = prompts.Asked().at(prompts.Asked().size() - (c.answer == Ui::Answer::Yes ? 2 : 1));
        EXPECT_EQ(asked.text, "单据已经改变，是否保存当前单据?");
        EXPECT_EQ(asked.buttons, Ui::Buttons::YesNoCancel) << "Esc on the question is 取消";
        EXPECT_EQ(w->isVisible(), !c.closes) << prompts.AskedTexts().join(" | ").toStdString();
        EXPECT_EQ(Count(QStringLiteral("JXC_IOCK Where Code='%1'").arg(code)), c.stored ? 1 : 0);
        // Where the window stayed open, the bill is marked unchanged before it is destroyed at the
        // end of the round.
        w->mbChanged = false;
    }
}

// Follows the rate of 0.9 from the customer to the header field, to each line, to the totals and
// into the stored bill.
TEST_P(BillEntryTest, TheCustomersDiscountReachesLinesScannedAfterItAndTheStoredTotals) {
    auto w = SaleToTheSchool();
    ASSERT_EQ(Lines(*w), 2);
    EXPECT_EQ(FieldText(*w, "Agio"), "0.9");
    for (int r = 1; r <= 2; ++r) {
        const MtlPtr line = mdlMtl::RowMtl(*w->grdPage, r);
        EXPECT_EQ(line->Agio(), M("0.9")) << r;
        // The rate is applied before rounding, and the product is rounded once, half to even, to
        // two places.
        EXPECT_EQ(Num(Cell(*w, r, "SumP")), line->OriginPrice().Times(line->Amount()).Times(M("0.9")).RoundHalfEven(2)) << r;
    }
    // Worked out, 39 × 2 × 0.9 = 70.2.
    EXPECT_EQ(Num(Cell(*w, 1, "SumP")), M("70.2")) << "two of 围城 at 39";
    EXPECT_EQ(Num(FieldText(*w, "TotalPrice")), Sum(*w, "SumP"));
    Ok();
    ASSERT_TRUE(w->ProcSaveOrder(false)) << prompts.AskedTexts().join(" | ").toStdString();
    const QString where = QStringLiteral(" From JXC_IOCK Where Code='%1'").arg(w->mOrder->Code);
    EXPECT_EQ(Num(Text("Select Agio" + where)), M("0.9"));
    // The stored total must equal the sum of the line amounts shown, with no separate rounding
    // difference.
    EXPECT_EQ(Num(Text("Select TotalPrice" + where)), Sum(*w, "SumP"));
    // Goods that take no discount keep their list price on the same bill.
    Exec(QStringLiteral("Update Pub_CJB Set AgioFlag=0 Where Code=%1").arg(Sql::Text(kPingFan)));
    // The flag is changed in the database before this scan, and the new third line gets rate 1
    // although the header still says 0.9.
    ScanAll(*w, {kPingFan});
    EXPECT_EQ(mdlMtl::RowMtl(*w->grdPage, 3)->Agio(), M("1"));
    w->mbChanged = false;
}

// The label shows the unpaid amount once the bill is saved, keeps it through the audit, and reads
// the same when the bill is loaded anew.
TEST_P(BillEntryTest, ThePaymentLabelFollowsTheSaveAndTheAudit) {
    auto w = SaleToTheSchool();
    Ok();
    ASSERT_TRUE(w->ProcSaveOrder(false));
    // Built from the header total rounded to two places, so the label has to use the same rounding
    // and number format.
    const QString unpaid = QStringLiteral("未收付款：") + Num(FieldText(*w, "TotalPrice")).RoundHalfEven(2).ToText();
    EXPECT_EQ(w->lblSFK->text(), unpaid);
    EXPECT_TRUE(w->lblSFK->isVisible());
    Ok();
    w->ProcAudit(1);
    EXPECT_EQ(w->lblFlag->text(), "已审核");
    EXPECT_EQ(w->lblSFK->text(), unpaid);
    auto reopened = Stored(41, w->mOrder->Code);
    EXPECT_EQ(reopened->lblSFK->text(), unpaid) << "the same words as the bill reopened";
}

// Checks the layout at a small size, after enlarging, and for a bill with an attachment, along
// with the contents of the total row.
TEST_P(BillEntryTest, TheLinesTakeTheFreeHeightAndTheTotalRowOnlyItsSums) {
    auto w = SaleToTheSchool();
    w->resize(900, 300);  // smaller than any placement a user could have left
    QApplication::processEvents();
    // Row heights are kept in twips while the viewport is measured in pixels, so one has to be
    // converted before dividing.
    const int row = Flex::TwipsToPixels(w->grdPage->RowHeight(1));
    EXPECT_GE(w->grdPage->viewport()->height() / row, 11) << "a caption row and ten lines";
    EXPECT_LE(w->height() + 30, 800) << "with its frame the window still fits a 1280x800 desktop";
    const int before = w->grdPage->height();
    w->resize(w->width(), w->height() + 200);
    QApplication::processEvents();
    // All 200 added pixels must reach the line grid; a share taken by any other part of the window
    // would show up here.
    EXPECT_EQ(w->grdPage->height(), before + 200) << "the added height goes to the lines";
    EXPECT_FALSE(w->lstProp->isVisible()) << "a bill without attachments keeps the list folded";
    for (const char* text : {"CLCode", "CLName", "BarCode"}) {
        const int c = w->grdSum->ColIndex(QString::fromLatin1(text));
        // Only columns to the right of CLCode have to be empty. CLCode itself never meets the
        // condition, so text in that cell is allowed.
        if (c > w->grdSum->ColIndex(QStringLiteral("CLCode"))) EXPECT_EQ(w->grdSum->TextMatrix(0, c), "") << text;
    }
    // Two copies of 围城 and one of 活着 make 3.
    EXPECT_EQ(Num(w->grdSum->TextMatrix(0, w->grdSum->ColIndex(QStringLiteral("Amount")))), M("3"));
    EXPECT_EQ(Num(w->grdSum->TextMatrix(0, w->grdSum->ColIndex(QStringLiteral("SumP")))), Sum(*w, "SumP"));
    const QImage shot = w->grab().toImage();
    EXPECT_GT(DrawnPixels(shot, 4), 500);
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("dlgOrder-sale-entry.png"))));
    w->mbChanged = false;
    // A stored bill with an attachment shows its list.
    auto stored = Stored(31, QStringLiteral("RK20261202001"));
    stored->show();
    QApplication::processEvents();
    EXPECT_TRUE(stored->lstProp->isVisible());
    EXPECT_GT(stored->lstProp->count(), 0);
}

// The goods window in pick mode, standing in for frmGoods: it hands one book back.
class OneBookPicker : public mdlDoc::GoodsPicker {
public:
    // Keeps a reference, so the caller's list must outlive the picker.
    explicit OneBookPicker(QStringList& calls) : calls_(calls) {}
    // Must run before Show, which needs the parent to find the bill; a parent that is no widget
    // becomes null here.
    void Init(int kind, QObject* parent) override {
        calls_ << QStringLiteral("Init(%1)").arg(kind);
        parent_ = qobject_cast<QWidget*>(parent);
    }
    void SetEditTextBox() override { calls_ << QStringLiteral("SetEditTextBox"); }
    // Ignores its arguments and opens nothing: it loads the book and passes it straight to the
    // bill found through the parent. Without a receiver it does nothing.
    void Show(bool, QWidget*) override {
        MtlPtr book = mdlGridEx::LoadMtlByField(kHuoZhe, 2, {}, QStringLiteral("Code"));
        if (OrderPeers::GoodsLineReceiver* bill = OrderPeers::GoodsReceiverOf(parent_)) bill->SetMtl(*book);
    }

private:
    QStringList& calls_;
    QWidget* parent_ = nullptr;
};

// The second input mode fills a panel instead of adding lines at once, so the picked book must
// land in the panel's text boxes.
TEST_P(BillEntryTest, TheQuickEntryBrowseButtonFillsThePanelFromTheGoodsPicker) {
    QStringList calls;
    // The previous factory is kept and put back right after the click, because the new one refers
    // to the local list of calls.
    const auto before = mdlDoc::SetGoodsPickerFactory([&calls] { return std::make_unique<OneBookPicker>(calls); });
    auto w = Shown(41);
    w->chkShowFZInPut->setChecked(true);
    w->optInputMode[1]->setChecked(true);
    w->cmdBrow->click();
    mdlDoc::SetGoodsPickerFactory(before);
    // Show is not recorded in the list; its effect appears in the code and name below.
    EXPECT_EQ(calls, (QStringList{"Init(1)", "SetEditTextBox"}));
    EXPECT_EQ(w->txtCLCode->text(), kHuoZhe);
    EXPECT_EQ(w->txtCLName->text(), "活着");
    // The marker for a pick meant for the panel must be back at 0 once the book has arrived.
    EXPECT_EQ(w->mlngPickForPanel, 0);
    EXPECT_EQ(Lines(*w), 0) << "the panel's entry makes the line";
}

OSTREL_ON_EVERY_ENGINE(BillEntryTest);

}  // namespace
