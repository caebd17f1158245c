/*
 * Drives the bill window the way a user does and checks what saving, deleting and voiding leave
 * behind in the database, in the window's own order object and in the messages. A test fills a
 * window, queues the answers to the coming prompts, calls ProcSaveOrder or ProcOrder, and then
 * compares tables, fields and the last prompt. The answers have to be queued first, because the
 * prompts come up during the call. Faults are brought in through the step probe of BillStore,
 * which is called with the name of a step and stops the work by returning false. The probe, the
 * rights and the option variables are shared by the whole process, so a test that changes them
 * affects what runs after it.
 */
#include "StoredBillFixture.h"
#include "billstore/BillSteps.h"
#include "billstore/OrderInfo.h"
#include "bills/RowValues.h"
#include "core/StartupGlobals.h"

#include <QSet>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

class OrderSaveTest : public StoredBillTest {
protected:
    // The probe outlives the test that set it and may hold references to that test's local
    // variables. A failed assertion leaves the test before its own reset, so the probe is cleared
    // here, ahead of the fixture's own clean-up.
    void TearDown() override {
        BillStore::SetStepProbe({});
        StoredBillTest::TearDown();
    }
};

TEST_P(OrderSaveTest, ANewReceiptIsStoredWithItsLinesAndStockAndSavingAgainChangesNothing) {
    auto w = NewReceipt();
    const QString code = w->txtCode->text();
    const int before = Count("JXC_IOCK");
    // While the lines are written the window takes no input (a key typed
    // into it is dropped) and its header events stay quiet; afterwards it does again.
    const auto type = [&w] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QCoreApplication::sendEvent(w->txtBarCode, &key);
        return w->txtBarCode->text();
    };
    bool quietWhileWriting = false;
    // Returning true lets the save go on; the probe merely looks at the window at the moment the
    // lines are written. The flag starts as false, so the test also fails if the step called
    // "lines" is not reached.
    BillStore::SetStepProbe([&](const QString& step) {
        if (step == QStringLiteral("lines")) quietWhileWriting = type().isEmpty() && !w->mbLoaded && w->mbSaving;
        return true;
    });
    Ok();
    ASSERT_TRUE(w->ProcSaveOrder(false));
    BillStore::SetStepProbe({});
    EXPECT_TRUE(quietWhileWriting);
    EXPECT_EQ(type(), "7");
    w->txtBarCode->clear();
    EXPECT_TRUE(w->mbLoaded);
    EXPECT_EQ(prompts.AskedTexts().last(), "已经成功保存到数据库中!");
    EXPECT_EQ(Count("JXC_IOCK"), before + 1);
    EXPECT_EQ(Count("JXC_IOCKCJB Where BillCode='" + code + "' And IOType=1 And CKName='门市库'"), 2);
    EXPECT_FALSE(w->mbChanged);
    EXPECT_TRUE(w->mbSaved);
    // A new bill has operation type 2. After the save it is 3, so that the next save changes the
    // stored bill instead of adding a second one.
    EXPECT_EQ(w->mlngOperType, 3);
    // Every row but the header's count of writes and who wrote last, which a save moves.
    const auto rows = [&] {
        QStringList all = Snapshot({"JXC_IOCK"}).split(u'\n');
        // Cuts the last two fields off a row, as "a|b|c|d" becomes "a|b". This relies on EditNo
        // and EditMan standing at the end of a JXC_IOCK row in the snapshot; a column added behind
        // them would have to be allowed for here.
        for (QString& row : all) row = row.section(u'|', 0, -3);
        return all + Snapshot({"JXC_IOCKCJB", "JXC_CKCJB"}).split(u'\n');
    };
    const QStringList first = rows();
    Ok();
    ASSERT_TRUE(w->ProcSaveOrder(false));
    EXPECT_EQ(prompts.AskedTexts().last(), "保存或修改单据成功！");
    // Row by row, so that a difference shows where it is.
    const QStringList again = rows();
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(again.size(), first.size());
    for (int i = 0; i < first.size(); ++i) EXPECT_EQ(again[i].toStdString(), first[i].toStdString());
    // The bill has been written twice by now and EditNo is 1: the first save creates it and does
    // not count as an edit.
    EXPECT_EQ(Text("Select EditNo From JXC_IOCK Where Code='" + code + "'"), "1");
    EXPECT_EQ(Text("Select EditMan From JXC_IOCK Where Code='" + code + "'"), "张三");
}

TEST_P(OrderSaveTest, AFaultBetweenHeaderAndLinesLeavesTheDatabaseAsBefore) {
    auto w = NewReceipt();
    const QString before = Snapshot({"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB", "Sys_Log"});
    // The save is stopped when it comes to the lines, after the header has been written. Leaving
    // the database as before thus means that the header is taken back as well, and the snapshot
    // includes the log so that no entry tells of a save that failed.
    BillStore::SetStepProbe([](const QString& step) { return step != QStringLiteral("lines"); });
    Ok();
    EXPECT_FALSE(w->ProcSaveOrder(false));
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("保存失败"));
    EXPECT_EQ(Snapshot({"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB", "Sys_Log"}), before);
    // The ids in memory have to go back too, to 0 for the bill and -1 for the line. With ids left
    // over from the failed attempt, the second try below could be taken for a change of a stored
    // bill.
    EXPECT_EQ(w->mOrder->ID, 0);
    EXPECT_EQ(mdlMtl::RowMtl(*w->grdPage, 1)->ID, -1);
    // Once the fault is gone the same bill saves as new.
    BillStore::SetStepProbe({});
    Ok();
    EXPECT_TRUE(w->ProcSaveOrder(false)) << prompts.AskedTexts().join("\n").toStdString();
    EXPECT_EQ(Count("JXC_IOCKCJB Where BillCode='" + w->mOrder->Code + "'"), 2);
}

// The number the window proposed, taken by another save meanwhile, is the
// ordinary case in a busy shop: the bill takes the next one without a word
// beyond the save's own, and the window shows it.
TEST_P(OrderSaveTest, AProposedNumberTakenMeanwhileGetsTheNextQuietlyAndTheMakerStays) {
    auto w = NewReceipt();
    const QString shown = w->txtCode->text();
    // This row stands for the other user's save. It comes after the window has proposed its number
    // and before the window saves, which is the moment when two bills can claim the same number.
    Exec("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate) Values (990, '" + shown + "', 31, '2026-12-10')");
    Ok();
    ASSERT_TRUE(w->ProcSaveOrder(false));
    EXPECT_NE(w->mOrder->Code, shown);
    EXPECT_EQ(w->txtCode->text(), w->mOrder->Code);
    EXPECT_EQ(prompts.AskedTexts().last(), "已经成功保存到数据库中!");
    // Lines are tied to their bill by number alone, so they must follow the new number. Written
    // under the old one, they would show up in the other user's bill.
    EXPECT_EQ(Count("JXC_IOCKCJB Where BillCode='" + shown + "'"), 0);
    EXPECT_EQ(Count("JXC_IOCKCJB Where BillCode='" + w->mOrder->Code + "'"), 2);
    // A second user saves the stored bill. BillMan names who made it and stays as it was, whoever
    // changes the bill later.
    gUserName = QStringLiteral("李四");
    Ok();
    ASSERT_TRUE(w->ProcSaveOrder(false));
    EXPECT_EQ(Text("Select BillMan From JXC_IOCK Where Code='" + w->mOrder->Code + "'"), "张三");
}

// A number the user typed is his choice: when another save holds it, he is told.
TEST_P(OrderSaveTest, ATypedNumberTakenMeanwhileIsReplacedWithAMessage) {
    auto w = NewReceipt();
    const QString typed = QStringLiteral("RK-HAND-7");
    w->txtCode->setText(typed);
    Exec("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate) Values (990, '" + typed + "', 31, '2026-12-10')");
    Ok();
    ASSERT_TRUE(w->ProcSaveOrder(false));
    EXPECT_NE(w->mOrder->Code, typed);
    EXPECT_EQ(w->txtCode->text(), w->mOrder->Code);
    // The message carries both numbers, the typed one and the one given instead, since the user
    // may already have written the first on paper.
    EXPECT_EQ(prompts.AskedTexts().last(), "已经成功保存到数据库中!\r单据号[" + typed + "]已被其他用户使用，本单据的单据号改为[" +
                                               w->mOrder->Code + "]");
}

// A window opened while the server did not answer shows no number.
TEST_P(OrderSaveTest, ANewBillWithoutANumberTakesOneAtTheSaveAndIsToldIt) {
    auto w = NewReceipt();
    // Both places are emptied, the field on screen and the code in the order object, so that no
    // proposed number is left for the save to fall back on.
    w->txtCode->clear();
    w->mOrder->Code.clear();
    Ok();
    ASSERT_TRUE(w->ProcSaveOrder(false)) << prompts.AskedTexts().join("\n").toStdString();
    const QString code = w->mOrder->Code;
    EXPECT_FALSE(code.isEmpty());
    EXPECT_EQ(w->txtCode->text(), code);
    EXPECT_EQ(prompts.AskedTexts().last(), "已经成功保存到数据库中!\r本单据的单据号为[" + code + "]");
    EXPECT_EQ(Count("JXC_IOCKCJB Where BillCode='" + code + "'"), 2);
    // A stored bill never loses its number: an empty one is refused.
    w->txtCode->clear();
    Ok();
    EXPECT_FALSE(w->ProcSaveOrder(false));
    EXPECT_EQ(prompts.AskedTexts().last(), "单据号为空无法保存，可能是因为网络不畅通导致！");
}

TEST_P(OrderSaveTest, SavingIsRefusedWithTheReasonAndNothingIsWritten) {
    // Both bill tables are counted together, so that the one comparison at the end covers the
    // refusals of stock bills as well as those of payments and receipts.
    const int bills = Count("JXC_IOCK") + Count("JXC_SFB");
    {
        auto w = NewReceipt();
        // The audit mark is set on the window's order object and not in the table, and that is
        // enough for the refusal.
        w->mOrder->CheckFlag = 1;
        Ok();
        EXPECT_FALSE(w->ProcSaveOrder(false));
        EXPECT_EQ(prompts.AskedTexts().last(), "单据已经审核过，不能修改!");
    }
    {
        // Party and warehouse are filled in so that the missing lines are the one thing left to
        // complain about.
        auto w = Window(31);
        Field(*w, "Vender", QStringLiteral("人民文学出版社"));
        Field(*w, "InCK", QStringLiteral("门市库"));
        Ok();
        EXPECT_FALSE(w->ProcSaveOrder(false));
        EXPECT_EQ(prompts.AskedTexts().last(), "单据没有数据，将无法保存！");
    }
    // Types 71 and 81 are the payment and the receipt. They get a party but no amount, and the
    // wording of the refusal depends on the type.
    for (const int type : {71, 81}) {
        auto w = Window(type);
        if (type == 71) Field(*w, "Vender", QStringLiteral("人民文学出版社"));
        else Field(*w, "Customer", QStringLiteral("文三路小学"));
        Ok();
        EXPECT_FALSE(w->ProcSaveOrder(false));
        EXPECT_EQ(prompts.AskedTexts().last(), type == 71 ? "付款金额不能为零！" : "收款金额不能为零！");
    }
    EXPECT_EQ(Count("JXC_IOCK") + Count("JXC_SFB"), bills);
}

TEST_P(OrderSaveTest, AZeroQuantityStopsTheSaveOnlyWithTheStockReminderOn) {
    for (const int tip : {1, 0}) {
        SCOPED_TRACE(tip);
        gAutoCKTip = tip;
        auto w = Window(41);
        Field(*w, "Customer", QStringLiteral("文三路小学"));
        Field(*w, "OutCK", QStringLiteral("门市库"));
        Add(*w, kWeiCheng, "1");
        // The quantity is set to zero on the row's goods object after the line has been added in
        // the normal way with 1.
        mdlMtl::RowMtl(*w->grdPage, 1)->SetAmount(M("0"));
        Ui::PromptScript asked = StrictPrompts();
        // With the reminder on, the save ends at the message about the quantity, so one answer is
        // enough. With it off, the same message is followed by the save and its report, which
        // takes a second answer.
        for (int i = 0; i < (tip == 1 ? 1 : 2); ++i) asked.ThenButton(Ui::Answer::Ok);
        EXPECT_EQ(w->ProcSaveOrder(false), tip == 0);
        EXPECT_EQ(asked.AskedTexts().first(), "商品[9787020024759]数量为0,请输入数量或者删除！");
        EXPECT_EQ(mdlJxc::IsExistOrder(*w->mOrder), tip == 0);
    }
}

TEST_P(OrderSaveTest, AReferencedBillIsNeitherChangedDeletedNorVoided) {
    auto w = Stored(41, QStringLiteral("XS20261205001"));
    w->mOrder->CheckFlag = 0;  // referenced comes first, audited or not
    const QString before = Snapshot({"JXC_IOCK", "JXC_IOCKCJB"});
    // Operation 3 changes a bill, 4 deletes it and 9 voids it. Changing and deleting share one
    // message and voiding has its own, but in each case the message goes on to name the bill that
    // refers to this one.
    for (const int op : {3, 4, 9}) {
        Ok();
        w->ProcOrder(op, false);
        const QString asked = prompts.AskedTexts().last();
        EXPECT_TRUE(asked.startsWith(op == 9 ? "该单据已被引用，无法作废！\r" : "该单据已被引用，无法修改或删除！\r")) << asked.toStdString();
        EXPECT_TRUE(asked.contains("SK20261208001")) << asked.toStdString();
    }
    EXPECT_EQ(Snapshot({"JXC_IOCK", "JXC_IOCKCJB"}), before);
}

TEST_P(OrderSaveTest, DeletingAndVoidingAskFirstAndGiveTheStockBack) {
    const QString stock = "Select Amount From JXC_CKCJB Where CKName='门市库' And CLCode='" + kHuoZhe + "'";
    const double before = Text(stock).toDouble();
    // Stores a sale of two pieces and hands back its window. The stock is checked inside, so the
    // second call also proves that voiding the first sale has returned its two pieces; otherwise
    // it would find before - 4.
    const auto sale = [&] {
        auto w = Window(41);
        Field(*w, "Customer", QStringLiteral("文三路小学"));
        Field(*w, "OutCK", QStringLiteral("门市库"));
        Add(*w, kHuoZhe, "2");
        Ok();
        EXPECT_TRUE(w->ProcSaveOrder(false));
        EXPECT_DOUBLE_EQ(Text(stock).toDouble(), before - 2);
        return w;
    };
    auto w = sale();
    const QString code = w->mOrder->Code;
    prompts.ThenButton(Ui::Answer::Yes);
    w->ProcOrder(9, true);
    // Voiding keeps the row and marks it with FlagE -1, whereas deleting removes the header and
    // its lines. The window shows the mark and locks the grid.
    EXPECT_EQ(Text("Select FlagE From JXC_IOCK Where Code='" + code + "'"), "-1");
    EXPECT_EQ(w->lblFlag->text(), "作废");
    EXPECT_EQ(w->grdPage->Editable(), 0);
    EXPECT_DOUBLE_EQ(Text(stock).toDouble(), before);

    // Deleted: asked first, then gone with its lines, and the window moves on.
    auto d = sale();
    const QString second = d->mOrder->Code;
    // The first answer is No, and the bill must still be there afterwards. The same call with Yes
    // then removes it, so the answer alone makes the difference.
    prompts.ThenButton(Ui::Answer::No);
    d->ProcOrder(4, true);
    EXPECT_EQ(Count("JXC_IOCK Where Code='" + second + "'"), 1);
    prompts.ThenButton(Ui::Answer::Yes);
    d->ProcOrder(4, true);
    EXPECT_EQ(Count("JXC_IOCK Where Code='" + second + "'"), 0);
    EXPECT_EQ(Count("JXC_IOCKCJB Where BillCode='" + second + "'"), 0);
    ASSERT_TRUE(d->mOrder);  // with no bill left on screen, "next" is the oldest
    EXPECT_EQ(d->mOrder->Code, "XS20261205001");
    EXPECT_DOUBLE_EQ(Text(stock).toDouble(), before);
}

// A new bill has no stored lines to leave out of the stock it is tested
// against, even when another bill holds the number it shows.
TEST_P(OrderSaveTest, ANewSaleIsTestedAgainstTheLinesOfTheBillThatHoldsItsNumber) {
    auto w = Window(41);
    Field(*w, "Customer", QStringLiteral("文三路小学"));
    Field(*w, "OutCK", QStringLiteral("门市库"));
    const QString shown = w->txtCode->text();
    // 门市库 holds 37 of 围城; a sale saved meanwhile under the shown number takes 5, its cache row with it.
    Exec("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate) Values (990, '" + shown + "', 41, '2026-12-10')");
    Exec("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, Code, Unit, CKName, IOType, Amount) Values (990, '" + shown +
         "', '" + kWeiCheng + "', '" + kWeiCheng + "', '本', '门市库', -1, 5)");
    Exec("Update JXC_CKCJB Set Amount = Amount - 5 Where CKName='门市库' And CLCode='" + kWeiCheng + "'");
    // The sale asks for 37 where 32 are left, which gives the -5 of the message. When a stored
    // bill is changed, its own old lines are left out of the stock. Done here by number, that
    // would add the other bill's 5 back, 37 would seem to be there, and the sale would pass
    // although the goods are gone.
    Add(*w, kWeiCheng, "37");
    // With this option at 0 a negative stock refuses the save.
    gAllowZeroKC = 0;
    const int bills = Count("JXC_IOCK");
    Ok();
    EXPECT_FALSE(w->ProcSaveOrder(false));
    EXPECT_TRUE(prompts.AskedTexts().last().contains(QStringLiteral("当前库存为 [ 32],将出现负库存-5小于零")))
        << prompts.AskedTexts().last().toStdString();
    EXPECT_EQ(Count("JXC_IOCK"), bills);
}

TEST_P(OrderSaveTest, AStockTestThatCannotRunStopsTheSaveAndSaysSo) {
    // Both windows are filled while the stock can still be read, one for each setting of the
    // reminder. The loop below picks its window by the value of tip.
    std::vector<std::unique_ptr<dlgOrder>> sales;
    for (int i = 0; i < 2; ++i) {
        sales.push_back(Window(41));
        Field(*sales.back(), "Customer", QStringLiteral("文三路小学"));
        Field(*sales.back(), "OutCK", QStringLiteral("门市库"));
        Add(*sales.back(), kWeiCheng, "1");
    }
    // Neither the stock cache nor the lines' balance can be read.
    Exec("Drop View v_cjkc");
    Exec("Drop View v_cjio");
    Exec("Drop Table JXC_CKCJB");
    const int bills = Count("JXC_IOCK");
    for (const int tip : {1, 0}) {  // the stock reminder cannot let an unknown stock pass
        SCOPED_TRACE(tip);
        gAutoCKTip = tip;
        dlgOrder& w = *sales[tip];
        Ok();
        EXPECT_FALSE(w.ProcSaveOrder(false));
        EXPECT_TRUE(prompts.AskedTexts().last().startsWith(QStringLiteral("无法读取仓库 [门市库] 的库存，库存检验没有完成：")))
            << prompts.AskedTexts().last().toStdString();
        EXPECT_EQ(Count("JXC_IOCK"), bills);
        EXPECT_EQ(Lines(w), 1);  // the bill stays on screen as entered
        // Type 2 means that the bill still counts as new, so the user can save it again once the
        // stock can be read.
        EXPECT_EQ(w.mlngOperType, 2);
    }
}

TEST_P(OrderSaveTest, APartyTotalThatCannotFollowKeepsTheBillAsItWas) {
    const QString totals = "Select TotalJE From Pub_Customer Where Name='文三路小学'";
    // Deleting and voiding are put through the same sequence: store a sale, fail at the party's
    // total, compare, then repeat the operation without the fault.
    for (const int op : {4, 9}) {
        SCOPED_TRACE(op);
        auto w = Window(41);
        Field(*w, "Customer", QStringLiteral("文三路小学"));
        Field(*w, "OutCK", QStringLiteral("门市库"));
        Add(*w, kHuoZhe, "2");
        Ok();
        ASSERT_TRUE(w->ProcSaveOrder(false));
        const QString code = w->mOrder->Code;
        const Money sold = w->mOrder->TotalPrice;
        // The customer's total is read after the sale has been saved, so it already includes the
        // amount in sold. Taking the bill back must lead to before - sold.
        const Money before = RowValues::Number(Text(totals));
        const QString stored = Snapshot({"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB", "Pub_Customer"});
        // The fault comes at the step that brings the customer's total into line. The changes made
        // to bill, lines and stock up to then have to be undone with it, or the total and the
        // bills would no longer agree.
        BillStore::SetStepProbe([](const QString& step) { return step != QStringLiteral("party totals"); });
        // Two answers are needed: Yes for the question whether to go on, and Ok for the message
        // that it failed.
        prompts.ThenButton(Ui::Answer::Yes);
        Ok();
        w->ProcOrder(op, true);
        EXPECT_TRUE(prompts.AskedTexts().last().startsWith(op == 4 ? "删除失败" : "作废失败"))
            << prompts.AskedTexts().last().toStdString();
        EXPECT_EQ(Snapshot({"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB", "Pub_Customer"}), stored);
        ASSERT_TRUE(w->mOrder);
        EXPECT_EQ(w->mOrder->Code, code);
        BillStore::SetStepProbe({});
        prompts.ThenButton(Ui::Answer::Yes);
        w->ProcOrder(op, true);
        // One count serves both operations: the deleted bill has no row any more, and the voided
        // one has FlagE -1 instead of 0.
        EXPECT_EQ(Count("JXC_IOCK Where Code='" + code + "' And FlagE=0"), 0);
        // A voided bill stops counting from version 11 of the set on.
        EXPECT_EQ(RowValues::Number(Text(totals)), op == 9 && gDBVer <= 10 ? before : before - sold);
    }
}

// The rows each stock bill type stores for its lines.
TEST_P(OrderSaveTest, EachBillTypeStoresItsLinesWithItsSenseAndWarehouse) {
    struct Case {
        int type;
        const char* in;
        const char* out;
        int zzcx;
        QList<std::pair<int, const char*>> rows;  // IOType and warehouse of each stored row
    };
    // Two goods are entered in each case. A transfer, type 57, stores them twice, out of 总仓 with
    // -1 and into 门市库 with 1, which makes four rows. Type 58 shows that the sense can depend on
    // the bill as well: the same warehouse gets -1 with ZZCXType 0 and 1 with ZZCXType 1.
    const QList<Case> cases = {
        {57, "门市库", "总仓", 0, {{-1, "总仓"}, {-1, "总仓"}, {1, "门市库"}, {1, "门市库"}}},
        {56, "门市库", "", 0, {{1, "门市库"}, {1, "门市库"}}},
        {58, "门市库", "", 0, {{-1, "门市库"}, {-1, "门市库"}}},
        {58, "门市库", "", 1, {{1, "门市库"}, {1, "门市库"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " zzcx " << c.zzcx);
        auto w = Window(c.type);
        if (w->mCtrlItems && w->mCtrlItems->GetItem(QStringLiteral("InCK"))) Field(*w, "InCK", QString::fromUtf8(c.in));
        if (*c.out && w->mCtrlItems->GetItem(QStringLiteral("OutCK"))) Field(*w, "OutCK", QString::fromUtf8(c.out));
        // Not each of these types need show both warehouse fields, so the values are also set on
        // the order object. ZZCXType is likewise set in both places, so that the object and the
        // list on screen agree when the bill is saved.
        w->mOrder->InCK = QString::fromUtf8(c.in);
        w->mOrder->OutCK = QString::fromUtf8(c.out);
        w->mOrder->ZZCXType = c.zzcx;
        if (ControlItem* kind = w->mCtrlItems ? w->mCtrlItems->GetItem(QStringLiteral("ZZCXType")) : nullptr)
            kind->cmbBox->setCurrentIndex(c.zzcx);
        Add(*w, kWeiCheng, "2");
        Add(*w, kHuoZhe, "1");
        Ok();
        ASSERT_TRUE(w->ProcSaveOrder(false));
        // Sorting by IOType puts the outgoing rows first, as the expected lists have them. Rows
        // marked with IsZZCX are left out of the comparison.
        const RecordsetPtr rs = gDbAdo->OpenRecordset("Select IOType, CKName, ID From JXC_IOCKCJB Where BillCode='" +
                                                      w->mOrder->Code + "' And (IsZZCX Is Null Or IsZZCX=0) Order By IOType, ID");
        QList<std::pair<int, QString>> rows;
        QSet<int> ids;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            rows.append({rs->Value(0).toInt(), rs->Value(1).toString()});
            ids.insert(rs->Value(2).toInt());
        }
        QList<std::pair<int, QString>> expected;
        for (const auto& [io, ck] : c.rows) expected.append({io, QString::fromUtf8(ck)});
        EXPECT_EQ(rows, expected);
        // A set drops duplicates, so equal sizes mean that no two rows share an id.
        EXPECT_EQ(ids.size(), rows.size());  // the transfer's second half has ids of its own
        if (c.type == 57) {
            // Shown again, a transfer lists each line once.
            auto shown = Stored(57, w->mOrder->Code);
            EXPECT_EQ(Lines(*shown), 2);
        }
    }
}

TEST_P(OrderSaveTest, APriceChangeBillSetsTheSalePriceOfItsGoods) {
    auto w = Window(54);
    Add(*w, kWeiCheng, "1");
    // The new price is set on the goods object of the row. Saving the bill carries it over to the
    // goods table, where 42.5 must arrive as the sale price.
    mdlMtl::RowMtl(*w->grdPage, 1)->PriceNew = M("42.5");
    Ok();
    ASSERT_TRUE(w->ProcSaveOrder(false));
    EXPECT_DOUBLE_EQ(Text("Select SalePrice From Pub_CJB Where Code='" + kWeiCheng + "'").toDouble(), 42.5);
    EXPECT_EQ(Count("JXC_IOCKCJB Where BillCode='" + w->mOrder->Code + "'"), 1);
}

TEST_P(OrderSaveTest, AUserWithoutTheCostRightKeepsTheStoredCosts) {
    const QString costs = "Select CostPrice From JXC_IOCKCJB Where BillCode='XS20261205001' Order By OrderNo";
    // A sales delivery of the shop, not referenced, opened by a user who may not see costs.
    Exec("Delete From JXC_SFDetail Where RelBillCode='XS20261205001'");
    Exec("Update JXC_IOCK Set CheckFlag=0 Where Code='XS20261205001'");
    clsPerm noCost;
    noCost.UserID = gPermUserID;
    noCost.MsgID = 1245;  // the goods command, whose sixth right shows costs
    noCost.PermString = QStringLiteral("AAAAA-AAAAA");
    // The right has to be in place before the window is opened, since the grid is built according
    // to it. The check for a negative column index confirms that the cost column is really
    // missing.
    gPermDict.Put(noCost);
    auto w = Stored(41, QStringLiteral("XS20261205001"));
    EXPECT_LT(w->grdPage->ColIndex(QStringLiteral("CostPrice")), 0);
    Ok(2);  // the counter stock warning of the goods limits, then the report
    ASSERT_TRUE(w->ProcSaveOrder(false)) << prompts.AskedTexts().join("\n").toStdString();
    const RecordsetPtr rs = gDbAdo->OpenRecordset(costs);
    QStringList stored;
    for (; !rs->IsEOF(); rs->MoveNext()) stored << rs->Value(0).toString();
    // With no cost column in the grid, the save has to keep the costs from the stored lines. If it
    // took the missing column for zero, 14.5 and 23.4 would be lost whenever such a user saves a
    // bill.
    EXPECT_EQ(stored, QStringList({"14.5", "23.4"}));
    // The rights dictionary is global, so the restriction is lifted again for what runs
    // afterwards.
    gPermDict = PermDictionary{};
}

// An accounting voucher: its lines must balance, and they come back with it.
TEST_P(OrderSaveTest, AVoucherMustBalanceAndItsLinesComeBackWithIt) {
    // ASSERT_TRUE returns from the function it stands in, which must return void. Here it leaves
    // just this helper, so a failed statement is reported with its text while the test itself goes
    // on.
    const auto sys = [](const QString& sql) { ASSERT_TRUE(gDbSys->ExecuteSql(sql)) << sql.toStdString(); };
    // The voucher type is set up by the test itself. Its entry ties together the header table
    // CW_Cert, the number prefix PZ and the two grid types; 3999 is the one for the lines, and the
    // rows inserted next describe it.
    sys("Insert Into OrderList (ID, OrderType, Name, Caption, SoftID, IsHide, InOutType, GridType, ChildGridType, "
        "RelGridType, PreCode, Format, ParentPath, RptFileName, TableName) Values (5101, 5101, '记账凭证', '记账凭证', 59, 0, "
        "0, 3998, 3999, 0, 'PZ', 'yyyymmdd', '', '', 'CW_Cert')");
    sys("Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList) "
        "Values (3999, 0, '凭证明细', 'CW_CertDetail', 1, 0, 0, 300, '')");
    const char* columns[][3] = {{"KMCode", "科目编码", "8"}, {"KMName", "科目名称", "8"}, {"JFMoney", "借方", "5"}, {"DFMoney", "贷方", "5"}};
    for (int i = 0; i < 4; ++i)
        sys(QStringLiteral("Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, "
                           "OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Values (3999, '%1', '%2', '%2', 1200, %3, 1, '', "
                           "0, %4, 0, '', 0, '', 0)")
                .arg(QString::fromLatin1(columns[i][0]), QString::fromUtf8(columns[i][1]), QString::fromLatin1(columns[i][2]))
                .arg(i + 1));
    // The new columns have to be read in before the window is opened. ColIndex below looks them up
    // by key, and the cells could not be filled without them.
    mdlGridEx::InitGridDispFromDB();
    auto w = Window(5101);
    Flex::FlexGrid& g = *w->grdPage;
    g.SetRows(g.FixedRows() + 2);
    const auto cell = [&](int n, const char* key, const char* text) {
        g.SetTextMatrix(g.FixedRows() + n, g.ColIndex(QString::fromLatin1(key)), QString::fromUtf8(text));
    };
    cell(0, "KMCode", "1002");
    cell(0, "JFMoney", "100");
    cell(1, "KMCode", "6001");
    // 100 against 99.99: a difference of a single cent is enough to refuse the voucher.
    cell(1, "DFMoney", "99.99");
    Ok();
    EXPECT_FALSE(w->ProcSaveOrder(false));
    EXPECT_EQ(prompts.AskedTexts().last(), "借贷不平衡，请重新输入借方或者贷方金额！");
    EXPECT_FALSE(mdlJxc::IsExistOrder(*w->mOrder));
    // The correction is made in the same window, which shows that the refused save has left the
    // entered lines in place.
    cell(1, "DFMoney", "100");
    Ok();
    ASSERT_TRUE(w->ProcSaveOrder(false));
    const QString code = w->mOrder->Code;
    auto shown = Stored(5101, code);
    ASSERT_EQ(Lines(*shown), 2);
    EXPECT_EQ(Cell(*shown, shown->grdPage->FixedRows() + 1, "KMCode"), "6001");
    Ok();
    ASSERT_TRUE(shown->ProcSaveOrder(false));  // saved again, the lines stay
    // Still two lines and not four or none: saving a loaded voucher replaces its lines.
    EXPECT_EQ(Count("CW_CertDetail Where BillCode='" + code + "'"), 2);
}

TEST_P(OrderSaveTest, TheScannedCodesAreStoredWithTheBillAndANewBillStartsWithoutThem) {
    gAnitCodeMode = 0;
    auto w = Window(31);
    w->chkShowFZInPut->setChecked(true);
    w->chkBarCodeMode->setChecked(true);
    Field(*w, "Vender", QStringLiteral("人民文学出版社"));
    Field(*w, "InCK", QStringLiteral("门市库"));
    // The goods are scanned first and the code of the single copy after them, so that the code has
    // a line to belong to.
    Scan(*w, kWeiCheng);
    Scan(*w, QStringLiteral("A1234567"));
    Ok();
    ASSERT_TRUE(w->ProcSaveOrder(false)) << prompts.AskedTexts().join("\n").toStdString();
    EXPECT_EQ(Count("JXC_IOCKCJBAnti Where BillCode='" + w->mOrder->Code + "' And AntiCode='A1234567'"), 1);
    // Operation 2 starts a new bill in the same window. The detail grid must be back to its
    // heading rows, or the code of the last bill would be stored with the next one as well.
    w->ProcOrder(2, false);
    EXPECT_EQ(w->grdDetail->Rows(), w->grdDetail->FixedRows());
}

// Runs the tests above for each engine the macro covers. The statements they send directly, such
// as the inserts and the dropped views, must therefore be understood by each of them.
OSTREL_ON_EVERY_ENGINE(OrderSaveTest);

}  // namespace
