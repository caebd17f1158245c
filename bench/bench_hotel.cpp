// The room bill: saving 500 consumption lines from the grid (the old lines
// deleted, the new ones written with their ids, the bill summed, in one
// transaction) beside a bare batched insert of the same rows on the Qt
// driver; and the totals of a suite of 10 rooms with 200 lines each
// (every bill summed from its lines and written, then the group's bills
// read) beside one bare grouped query of the same sums; and the checkout of
// a group of 10 rooms with 100 lines each (the group summed, its bills
// settled, its rooms freed, the receipt under a claimed number, the
// member's totals, one transaction) beside the same statements prepared
// and run bare in one transaction; and the front desk's room board of a
// hotel of 500 rooms, a third of them occupied (frmHotel::LoadMainRs: the
// rooms read with their open bills, each laid into its cell with its
// details) beside the same rooms, groups, child rooms and open bills read
// bare in four statements and laid into as many cells. The hotel's rooms
// are the suite, the group and 480 more.
// OSTREL_BENCH_ENGINE=pg puts the set on the server of OSTREL_PG; the bare
// statements run on the set's own connection.
// Goals: the save at most twice the bare insert, the suite's totals at most
// three times the grouped query, the checkout at most twice its bare run,
// the board at most twice its bare reads.
#include "BenchRatio.h"
#include "HotelAnalysesBench.h"
#include "BenchShop.h"
#include "bills/clsMtl.h"
#include "core/DbGlobals.h"
#include "hotel/Consumption.h"
#include "hotel/RoomCommands.h"
#include "hotel/RoomBill.h"
#include "hotel/frmHotel.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsRowData.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

namespace {

// The bare insert writes whole batches of kBatch rows, ten of them at the full 500, so both sides
// write the same number of lines as long as this is a multiple of kBatch.
const int kSaved = BenchRatio::Scaled(500);
constexpr int kRooms = 10;
// Must stay below 1000, as must kCheckoutLines: insertLines gives each room a block of a thousand
// line ids, and a longer bill would run into the ids of the next room.
const int kLinesPerRoom = BenchRatio::Scaled(200);
// Rows per statement of the bare insert. Ten placeholders a row make 500 values to bind for each
// run of it.
constexpr int kBatch = 50;
// The checkout's group: rooms 11 to 20, joined to room 11, of a member.
constexpr int kGroupMain = 11, kGroupEnd = 20;
const int kCheckoutLines = BenchRatio::Scaled(100);
// The code ties three tables together: Member.Code, the CustomerCode of the group's open bills and
// the CustomerCode of the receipts. The member's totals are summed over the receipts through it.
const QString kMember = QStringLiteral("BM01");
constexpr int kMemberId = 900001;
// The rooms past the suite and the group, in three groups: every third
// occupied, every ninth of those with the next room as its child room.
constexpr int kHotelRooms = 500;

// Pads the room number to three digits: room 4 has KF004 and room 11 has KF011. reopenGroup builds
// the same codes in SQL, so the two must change together.
QString bill(int room) { return QStringLiteral("KF%1").arg(room, 3, 10, QLatin1Char('0')); }

// Writes count lines on the room's bill with ids from room * 1000 on. Amounts go round 1 to 3 and
// prices round 5 to 24, so the sums can be worked out by hand: line i = 7 has amount 1 + 7 % 3 =
// 2, price 5 + 7 = 12 and SumP 24. The lines are never changed later, so each run sums the same
// figures.
void insertLines(int room, int count) {
    for (int i = 0; i < count; ++i) {
        const int id = room * 1000 + i;
        gDbAdo->ExecuteSql(QStringLiteral("Insert Into Hotel_XFMX (ID, BillCode, OrderNo, CLCode, CLName, Amount, "
                                          "OriginPrice, CJPrice, Price, SumP) Values (%1, '%2', %3, 'SP%4', '商品%4', "
                                          "%5, %6, %6, %6, %7)")
                               .arg(id)
                               .arg(bill(room))
                               .arg(i + 1)
                               .arg(i % 40)
                               .arg(1 + i % 3)
                               .arg(5 + i % 20)
                               .arg((1 + i % 3) * (5 + i % 20)));
    }
}

// The group occupied again, its bills open, before each checkout.
void reopenGroup() {
    // A checkout clears the rooms' BillCode and ParentID and takes them out of State 1, so without
    // this the next one would find no group to settle. The prefix 'KF0' gives the three digits of
    // bill() just for two-digit ids: 11 becomes KF011. Room 11 gets parent 0 and rooms 12 to 20
    // get parent 11.
    gDbAdo->ExecuteSql(QStringLiteral("Update Hotel Set State=1, BillCode='KF0'||Cast(ID As Text), ParentID=Case When ID=%1 "
                                      "Then 0 Else %1 End Where ID Between %1 And %2")
                           .arg(kGroupMain)
                           .arg(kGroupEnd));
    // The bills are found by ID, which works because the fixture gives each bill the ID of its
    // room. Their lines are still there, so the bills need only their state back.
    gDbAdo->ExecuteSql(QStringLiteral("Update Hotel_BKKD Set RZState='在住', State=1 Where ID Between %1 And %2")
                           .arg(kGroupMain)
                           .arg(kGroupEnd));
}

// Fills the one set of data that the benchmarks of this program share. Rooms 1 to 10 are the
// suite, 11 to 20 the group that is checked out and reopened, and the rest serve the room board.
// Keeping the ranges apart lets the checkouts run without touching the suite's totals.
struct Fixture {
    QTemporaryDir dir;
    Fixture() {
        OpenBenchShop(dir, [] {
            // The lines alone are 3,000 inserts at full size; one transaction spares a commit for
            // each of them.
            gDbAdo->BeginTrans();
            for (int r = 1; r <= kRooms; ++r) {
                // Room 1 is the main room with parent 0, and rooms 2 to 10 have room 1 as parent.
                // A query for the suite therefore has to ask for ParentID = 1 or ID = 1, or it
                // would miss the main room.
                gDbAdo->ExecuteSql(QStringLiteral("Insert Into Hotel (ID, ObjID, OrderNo, ParentID, Code, State, BillCode, IsHotel) "
                                                  "Values (%1, 1, %1, %2, 'R%1', 1, '%3', 1)")
                                       .arg(r)
                                       .arg(r == 1 ? 0 : 1)
                                       .arg(bill(r)));
                gDbAdo->ExecuteSql(QStringLiteral("Insert Into Hotel_BKKD (ID, BillCode, Code, YJMoney) Values (%1, '%2', 'R%1', 100)")
                                       .arg(r)
                                       .arg(bill(r)));
                insertLines(r, kLinesPerRoom);
            }
            for (int r = kGroupMain; r <= kGroupEnd; ++r) {
                gDbAdo->ExecuteSql(QStringLiteral("Insert Into Hotel (ID, ObjID, OrderNo, ParentID, Code, State, BillCode, IsHotel) "
                                                  "Values (%1, 2, %1, %2, 'R%1', 1, '%3', 1)")
                                       .arg(r)
                                       .arg(r == kGroupMain ? 0 : kGroupMain)
                                       .arg(bill(r)));
                gDbAdo->ExecuteSql(QStringLiteral("Insert Into Hotel_BKKD (ID, BillCode, Code, YJMoney, RZState, CustomerCode) "
                                                  "Values (%1, '%2', 'R%1', 0, '在住', '%3')")
                                       .arg(r)
                                       .arg(bill(r))
                                       .arg(kMember));
                insertLines(r, kCheckoutLines);
            }
            for (int g = 1; g <= 3; ++g)
                gDbAdo->ExecuteSql(QStringLiteral("Insert Into Hotel_Group (ID, Code, Name, OrderNo) Values (%1, 'G%1', '%1楼', %1)").arg(g));
            // Room 27 is occupied because 27 % 3 is 0, and room 28 is its child because 27 % 9 is
            // 0. A child's number is one past a multiple of nine, so it never falls on an occupied
            // room itself: it gets State 1 and its parent's id, but an empty BillCode and no row
            // in Hotel_BKKD.
            for (int r = kGroupEnd + 1; r <= kHotelRooms; ++r) {
                const bool occupied = r % 3 == 0, child = (r - 1) % 9 == 0;
                gDbAdo->ExecuteSql(QStringLiteral("Insert Into Hotel (ID, ObjID, OrderNo, ParentID, Code, State, BillCode, IsHotel) "
                                                  "Values (%1, %2, %1, %3, 'R%1', %4, '%5', 1)")
                                       .arg(r)
                                       .arg(1 + r % 3)
                                       .arg(child ? r - 1 : 0)
                                       .arg(occupied || child ? 1 : 0)
                                       .arg(occupied ? bill(r) : QString()));
                if (occupied)
                    gDbAdo->ExecuteSql(QStringLiteral("Insert Into Hotel_BKKD (ID, BillCode, Code, YJMoney, RZState) "
                                                      "Values (%1, '%2', 'R%1', 100, '在住')")
                                           .arg(r)
                                           .arg(bill(r)));
            }
            // A card paid in once for far more than every run's checkouts take.
            gDbAdo->ExecuteSql(QStringLiteral("Insert Into Member (ID, Code, Name, TotalJE) Values (%1, '%2', '会员', 1000000000)")
                                   .arg(kMemberId)
                                   .arg(kMember));
            // The payment has to stand here as well as in Member.TotalJE, since the bare checkout
            // works out the balance afresh as payments less what the card has paid. At 100 lines a
            // bill comes to 2,882 and the group to 28,820, so the card lasts for more than 34,000
            // checkouts.
            gDbAdo->ExecuteSql(QStringLiteral("Insert Into Mem_Pay (ID, ObjID, JFValue, JF) Values (1, %1, 1000000000, 0)").arg(kMemberId));
            gDbAdo->CommitTrans();
            gDbAdo->ExecuteSql(QStringLiteral("Create Index ix_bench_hotel_code On Hotel (Code)"));
        });
    }
};

// Built on the first call, so inside the first benchmark that runs and not during static
// initialization, when main has not begun. Later calls return the same set. The temporary
// directory lives until the program ends.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// The bare statements run on the set's own connection, on either engine.
QSqlDatabase bare() { return QSqlDatabase::database(gDbAdo->QtConnectionName()); }

}  // namespace

// The fixture is hidden in the unnamed namespace, so this is the way for code outside it to have
// the shared set opened. The namespace is closed around it because a member of HotelAnalysesBench
// cannot be defined inside. Repeated calls cost nothing more.
void HotelAnalysesBench::OpenShop() { fixture(); }

namespace {

// The grid is filled before the timed loop, so the time is that of the saving alone. The same
// lines are saved on each pass.
void BM_SaveXFMX(benchmark::State& state) {
    fixture();
    Flex::FlexGrid grid;
    grid.SetCols(4);
    grid.SetFixedRows(1);
    grid.SetRows(1 + kSaved);
    for (int i = 0; i < kSaved; ++i) {
        auto line = std::make_shared<clsMtl>();
        line->Code = QStringLiteral("SP%1").arg(i % 40);
        line->Name = QStringLiteral("商品%1").arg(i % 40);
        line->SetAmount(Money::FromInt(1 + i % 3));
        line->SetOriginPrice(Money::FromInt(5 + i % 20));
        line->SetCJPrice(Money::FromInt(5 + i % 20));
        line->IsSaved = true;
        // Row 0 is the fixed heading row, so line i goes into row 1 + i.
        mdlMtl::SetRowMtl(grid, 1 + i, line);
    }
    clsHotel room;
    // No room carries the bill SAVE, nor BARE on the other side. The suite's query joins the lines
    // to Hotel by BillCode and so never counts the lines written by these two benchmarks.
    room.BillCode = QStringLiteral("SAVE");
    for (auto _ : state)
        if (!mdlHotel::SaveXFMX(grid, &room).ok) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveXFMX)->Unit(benchmark::kMillisecond);

// Does by hand what the save needs: drop the old lines, insert the new ones, sum them and write
// the totals, in one transaction. Preparing and the text of the long insert stay outside the timed
// loop. BARE has no row in Hotel_BKKD, so the closing update runs but changes no row, which still
// counts as success.
void BM_BareBatchedInsert(benchmark::State& state) {
    fixture();
    QSqlDatabase db = bare();
    QSqlQuery drop(db), insert(db), sum(db), update(db);
    drop.prepare(QStringLiteral("DELETE FROM Hotel_XFMX WHERE BillCode = ?"));
    QString values;
    // One group of values per row, with a comma before each but the first. The ten question marks
    // of a group must match the ten values bound per line below, in number and order.
    for (int i = 0; i < kBatch; ++i) values += QStringLiteral("%1(?, 'BARE', ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)").arg(i ? "," : "");
    insert.prepare(QStringLiteral("INSERT INTO Hotel_XFMX (ID, BillCode, OrderNo, CLCode, CLName, Amount, OriginPrice, CJPrice, "
                                  "Price, SumP, PrintFlag, XFDate) VALUES ") + values);
    sum.prepare(QStringLiteral("SELECT SUM(SumP), SUM(Amount*OriginPrice) FROM Hotel_XFMX WHERE BillCode = ?"));
    update.prepare(QStringLiteral("UPDATE Hotel_BKKD SET TotalSumHK = ?, TotalPrice = ? WHERE BillCode = ?"));
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    for (auto _ : state) {
        db.transaction();
        // Deleting comes first because each pass uses the same ids from 2,000,000 on, and the
        // lines of the previous pass still hold them.
        drop.addBindValue(QStringLiteral("BARE"));
        bool ok = drop.exec();
        for (int start = 0; start < kSaved; start += kBatch) {
            for (int i = start; i < start + kBatch; ++i) {
                const int amount = 1 + i % 3, price = 5 + i % 20;
                for (const QVariant& v : QVariantList{2000000 + i, i + 1, QStringLiteral("SP%1").arg(i % 40),
                                                      QStringLiteral("商品%1").arg(i % 40), amount, price, price, price,
                                                      amount * price, now})
                    insert.addBindValue(v);
            }
            // The step stands before ok in the expression, so it runs even after an earlier
            // failure; the other way round, && would skip it and the pass would do less work than
            // it is timed for.
            ok = insert.exec() && ok;
        }
        sum.addBindValue(QStringLiteral("BARE"));
        ok = sum.exec() && sum.next() && ok;
        // The sums are bound in swapped order: value(1), amount times original price, goes into
        // TotalSumHK, and value(0), the sum of SumP, goes into TotalPrice.
        for (const QVariant& v : QVariantList{sum.value(1), sum.value(0), QStringLiteral("BARE")}) update.addBindValue(v);
        ok = update.exec() && ok;
        if (!db.commit() || !ok) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_BareBatchedInsert)->Unit(benchmark::kMillisecond);

// Asks from room 4, a child of room 1, for the totals of the suite. The bare query beside it binds
// the main room's id 1 directly.
void BM_CalcHotels(benchmark::State& state) {
    fixture();
    clsHotel room;
    room.ID = 4;
    room.ParentID = 1;
    for (auto _ : state) {
        if (!mdlHotel::CalcHotels(room, true)) state.SkipWithError("totals failed");
        benchmark::DoNotOptimize(room.TotalPrice);
    }
}
BENCHMARK(BM_CalcHotels)->Unit(benchmark::kMicrosecond);

void BM_BareGroupedQuery(benchmark::State& state) {
    fixture();
    QSqlQuery q(bare());
    q.setForwardOnly(true);
    // The parameter is needed twice: once for the child rooms and once for the main room, whose
    // own ParentID is 0.
    q.prepare(QStringLiteral("SELECT X.BillCode, SUM(X.SumP), SUM(X.Amount*X.OriginPrice) FROM Hotel_XFMX X "
                             "JOIN Hotel H ON H.BillCode = X.BillCode WHERE H.State = 1 AND (H.ParentID = ? OR H.ID = ?) "
                             "GROUP BY X.BillCode"));
    for (auto _ : state) {
        q.addBindValue(1);
        q.addBindValue(1);
        q.exec();
        int n = 0;
        for (; q.next(); ++n) benchmark::DoNotOptimize(q.value(1));
        // Each room of the suite has lines, so the grouping gives one row per room. Another count
        // means that the two sides no longer sum the same bills.
        if (n != kRooms) state.SkipWithError("rooms missing");
    }
}
BENCHMARK(BM_BareGroupedQuery)->Unit(benchmark::kMicrosecond);

void BM_CheckOut(benchmark::State& state) {
    fixture();
    gJFParm[8] = QStringLiteral("30");
    for (auto _ : state) {
        state.PauseTiming();
        // Reopening is done with the clock stopped. The room object is also built anew here, so
        // nothing that a checkout left in it carries over into the next.
        reopenGroup();
        clsHotel room;
        room.ID = kGroupMain;
        room.IsHotel = 1;
        // Spells out the code of room kGroupMain, which the fixture wrote as 'R' and the id, and
        // must change with it. The bare receipt uses the same literal.
        room.Code = QStringLiteral("R11");
        room.BillCode = bill(kGroupMain);
        room.CustomerCode = kMember;
        room.SKMode = QStringLiteral("储值卡扣除");
        state.ResumeTiming();
        QString error;
        // The checkout runs only once the totals have succeeded. A failure of the totals leaves
        // error empty, and the fixed text is reported in its place.
        if (!mdlHotel::CalcHotels(room, true) || !mdlHotel::CheckOutRoom(room, &error))
            state.SkipWithError(error.isEmpty() ? "checkout failed" : qPrintable(error));
    }
}
BENCHMARK(BM_CheckOut)->Unit(benchmark::kMillisecond);

// The checkout's statements, prepared once and run in one transaction.
void BM_BareCheckOut(benchmark::State& state) {
    fixture();
    QSqlDatabase db = bare();
    QSqlQuery group(db), sums(db), total(db), settled(db), settle(db), vacate(db), lastCode(db), lastId(db), receipt(db),
        member(db), bills(db), payments(db), hotel(db), store(db);
    // Forward-only has to be set before the statements are prepared. It spares the driver from
    // keeping rows that have already been read.
    for (QSqlQuery* q : {&group, &sums, &lastCode, &lastId, &member, &bills, &payments, &hotel}) q->setForwardOnly(true);
    group.prepare(QStringLiteral("SELECT BillCode FROM Hotel WHERE State = 1 AND (ParentID = ? OR ID = ?) ORDER BY ObjID, OrderNo"));
    sums.prepare(QStringLiteral("SELECT X.BillCode, SUM(X.SumP), SUM(X.Amount*X.OriginPrice) FROM Hotel_XFMX X "
                                "JOIN Hotel H ON H.BillCode = X.BillCode WHERE H.State = 1 AND (H.ParentID = ? OR H.ID = ?) "
                                "GROUP BY X.BillCode"));
    total.prepare(QStringLiteral("UPDATE Hotel_BKKD SET TotalSumHK = ?, TotalPrice = ? WHERE BillCode = ?"));
    settled.prepare(QStringLiteral("SELECT RZState FROM Hotel_BKKD WHERE BillCode = ?"));
    settle.prepare(QStringLiteral("UPDATE Hotel_BKKD SET State = 0, RZState = '离店', EndDate = ?, SKMode = ?, JSState = ?, "
                                  "CustomerCode = ?, Customer = ? WHERE BillCode = ?"));
    vacate.prepare(QStringLiteral("UPDATE Hotel SET State = 3, BillCode = '', ParentID = 0, ParentCode = '' WHERE BillCode = ?"));
    lastCode.prepare(QStringLiteral("SELECT MAX(BillCode) FROM Hotel_SFB WHERE BillCode LIKE ?"));
    lastId.prepare(QStringLiteral("SELECT MAX(ID) FROM Hotel_SFB"));
    receipt.prepare(QStringLiteral("INSERT INTO Hotel_SFB (ID, CustomerCode, OrderType, BillDate, TotalPrice, SKMode, BillCode, "
                                   "Code, TotalSumHK, JSState, OrderCaption, BillMan) VALUES (?, ?, 2105, ?, ?, ?, ?, ?, ?, "
                                   "'已结账', '结账单', ?)"));
    member.prepare(QStringLiteral("SELECT ID FROM Member WHERE Code = ?"));
    // TotalPrice is multiplied by -1 and InOutType, so a bill of 50 counts as 50 where InOutType
    // is -1 and as -50 where it is 1. The second sum takes just the part paid from the card.
    bills.prepare(QStringLiteral("SELECT SUM(-1*TotalPrice*InOutType), SUM(CASE WHEN SKMode = '储值卡扣除' THEN -1*TotalPrice*InOutType "
                                 "ELSE 0 END) FROM jxc_iock WHERE ObjID = ?"));
    payments.prepare(QStringLiteral("SELECT SUM(JFValue), SUM(JF) FROM Mem_Pay WHERE ObjID = ?"));
    hotel.prepare(QStringLiteral("SELECT SUM(TotalPrice), SUM(CASE WHEN SKMode = '储值卡扣除' THEN TotalPrice ELSE 0 END) "
                                 "FROM Hotel_SFB WHERE CustomerCode = ?"));
    store.prepare(QStringLiteral("UPDATE Member SET TotalJE = ?, TotalXF = ?, TotalXFCZK = ? WHERE ID = ?"));
    for (auto _ : state) {
        state.PauseTiming();
        reopenGroup();
        state.ResumeTiming();
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        db.transaction();
        bool ok = ExecBound(sums, {kGroupMain, kGroupMain});
        double groupTotal = 0;
        QList<std::pair<QString, QVariantList>> totals;
        // The totals are gathered before any is written, so no update runs while the reading is
        // still open. They are kept as {value(2), value(1)} to match the order TotalSumHK,
        // TotalPrice of the update, and the bill code is added last for its WHERE.
        while (sums.next()) {
            groupTotal += sums.value(1).toDouble();
            totals.append({sums.value(0).toString(), {sums.value(2), sums.value(1)}});
        }
        for (const auto& [code, values] : totals) ok = ExecBound(total, values + QVariantList{code}) && ok;
        ok = ExecBound(group, {kGroupMain, kGroupMain}) && ok;
        // The codes are copied out first because vacate changes the very rows of Hotel that this
        // query selects, emptying their BillCode and moving them out of State 1.
        QStringList codes;
        while (group.next()) codes << group.value(0).toString();
        for (const QString& code : codes) {
            // The state that is read goes unused, but a bill without a row makes next() fail and
            // so fails the pass.
            ok = ExecBound(settled, {code}) && settled.next() && ok;
            ok = ExecBound(settle, {now, QStringLiteral("储值卡扣除"), QStringLiteral("已结账"), kMember, QString(), code}) && ok;
            ok = ExecBound(vacate, {code}) && ok;
        }
        ok = ExecBound(lastCode, {QStringLiteral("JZ%")}) && lastCode.next() && ok;
        // MAX over an empty table still gives one row, holding null, so next() succeeds. Null
        // reads as 0, and the first receipt gets ID 1.
        ok = ExecBound(lastId, {}) && lastId.next() && ok;
        const QString number = QStringLiteral("JZ%1").arg(lastCode.value(0).toString().mid(2).toLongLong() + 1);
        ok = ExecBound(receipt, {lastId.value(0).toInt() + 1, kMember, now, groupTotal, QStringLiteral("储值卡扣除"), number,
                           QStringLiteral("R11"), groupTotal, QStringLiteral("bench")}) && ok;
        ok = ExecBound(member, {kMember}) && member.next() && ok;
        const int id = member.value(0).toInt();
        ok = ExecBound(bills, {id}) && bills.next() && ok;
        ok = ExecBound(payments, {id}) && payments.next() && ok;
        // Has to come after the receipt is inserted: the sum then includes the checkout just made,
        // which the same connection sees before the commit.
        ok = ExecBound(hotel, {kMember}) && hotel.next() && ok;
        // With one full checkout on the card this gives 1,000,000,000 - 28,820 = 999,971,180 as
        // the balance. The member has no rows in jxc_iock from the fixture, and a SUM over no rows
        // is null, which reads as 0.
        const double paidIn = payments.value(0).toDouble(), fromCard = bills.value(1).toDouble() + hotel.value(1).toDouble();
        ok = ExecBound(store, {paidIn - fromCard, bills.value(0).toDouble() + hotel.value(0).toDouble(), fromCard, id}) && ok;
        // A query read with a single next() stays active. Finishing them ends the reads before the
        // commit and keeps the statements prepared for the next pass.
        for (QSqlQuery* q : {&sums, &group, &settled, &lastCode, &lastId, &member, &bills, &payments, &hotel}) q->finish();
        if (!db.commit() || !ok) state.SkipWithError("checkout failed");
    }
}
BENCHMARK(BM_BareCheckOut)->Unit(benchmark::kMillisecond);
// The reports' month of bills comes last: the room bill's figures are of a
// suite's lines alone.
void BM_RoomBoard(benchmark::State& state) {
    fixture();
    gHotelSoftID = 21;
    frmHotel board;
    for (auto _ : state) board.LoadMainRs();
    // Looks for the cell of the last room, R500, once after the loop, so that an empty or cut-off
    // board is not timed as a fast one.
    if (!board.Cell(QStringLiteral("R%1").arg(kHotelRooms))) state.SkipWithError("rooms missing");
}
BENCHMARK(BM_RoomBoard)->Unit(benchmark::kMillisecond);

// Reads child rooms, open bills and group names into hashes first, then goes once through the
// rooms and looks the rest up, so the number of statements stays at four however many rooms there
// are. Both board benchmarks find rooms 11 to 20 as the last checkout left them, if the checkouts
// ran.
void BM_BareRoomBoard(benchmark::State& state) {
    fixture();
    QSqlQuery rooms(bare()), groups(bare()), children(bare()), bills(bare());
    for (QSqlQuery* q : {&rooms, &groups, &children, &bills}) q->setForwardOnly(true);
    rooms.prepare(QStringLiteral("SELECT * FROM v_Hotel ORDER BY ObjID, OrderNo, Code"));
    groups.prepare(QStringLiteral("SELECT ID, Name FROM Hotel_Group ORDER BY OrderNo, ID"));
    children.prepare(QStringLiteral("SELECT ParentID, Code FROM v_Hotel WHERE ParentID > 0 ORDER BY ParentID, OrderNo, ID"));
    bills.prepare(QStringLiteral("SELECT * FROM Hotel_BKKD WHERE BillCode IN (SELECT BillCode FROM v_Hotel WHERE State = 1)"));
    QWidget board;
    auto* layout = new QVBoxLayout(&board);
    int cells = 0;
    for (auto _ : state) {
        // Takes down the cells of the previous pass within the timed part. takeAt hands over the
        // layout item, and deleting that does not delete its widget, so the widget is fetched and
        // deleted before it.
        while (QLayoutItem* item = layout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        QHash<int, QString> childCodes;
        children.exec();
        while (children.next()) childCodes[children.value(0).toInt()] += children.value(1).toString() + u',';
        QHash<QString, QString> guests;
        bills.exec();
        // With SELECT * the positions are not known beforehand, so they are looked up by name,
        // once per pass and not once per row.
        const int billCode = bills.record().indexOf("BillCode"), customer = bills.record().indexOf("Customer");
        while (bills.next()) guests.insert(bills.value(billCode).toString(), bills.value(customer).toString());
        QHash<int, QString> names;
        groups.exec();
        while (groups.next()) names.insert(groups.value(0).toInt(), groups.value(1).toString());
        rooms.exec();
        const QSqlRecord fields = rooms.record();
        // Here bill is a column position and hides the function bill() until the end of the pass.
        const int id = fields.indexOf("ID"), code = fields.indexOf("Code"), objId = fields.indexOf("ObjID"),
                  bill = fields.indexOf("BillCode");
        // Counted anew on each pass, so the check after the loop is on the rooms of the last one.
        cells = 0;
        for (; rooms.next(); ++cells) {
            auto* cell = new QToolButton;
            // value() gives an empty text for a room without an open bill and, unlike operator[],
            // adds no entry to the hash. Room 27 shows R27, then 1楼 from its group 1 + 27 % 3 = 1,
            // then the customer of its bill.
            cell->setText(rooms.value(code).toString() + u'\n' + names.value(rooms.value(objId).toInt()) + u'\n' +
                          guests.value(rooms.value(bill).toString()));
            cell->setToolTip(childCodes.value(rooms.value(id).toInt()));
            // The layout makes the board the parent of the cell, so the cells of the last pass are
            // deleted with the board.
            layout->addWidget(cell);
        }
    }
    if (cells != kHotelRooms) state.SkipWithError("rooms missing");
}
BENCHMARK(BM_BareRoomBoard)->Unit(benchmark::kMillisecond);

using namespace HotelAnalysesBench;
// BENCHMARK takes the text it is given as the name in the report. The using directive above allows
// the short names, which must equal the strings in main.
BENCHMARK(BM_AnlyHotel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareHotelQueries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnlyHotelYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareYearQuery)->Unit(benchmark::kMillisecond);

}  // namespace

// Each entry names a benchmark, its bare counterpart and the highest ratio of their times that is
// the goal; the hotel reports have 2 and, for the year, 4. The names are plain strings, so
// renaming a benchmark means changing it here too.
int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(
        argc, argv, {{"BM_SaveXFMX", "BM_BareBatchedInsert", 2.0},
                     {"BM_CalcHotels", "BM_BareGroupedQuery", 3.0},
                     {"BM_CheckOut", "BM_BareCheckOut", 2.0},
                     {"BM_RoomBoard", "BM_BareRoomBoard", 2.0},
                     {"BM_AnlyHotel", "BM_BareHotelQueries", 2.0},
                     {"BM_AnlyHotelYear", "BM_BareYearQuery", 4.0}},
        CloseBenchShop);
}
