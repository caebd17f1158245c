#include "hotel/RoomCommands.h"

#include "billfollow/PartyTotals.h"
#include "billstore/BillSteps.h"
#include "bills/RowValues.h"
#include "bills/clsMtl.h"
#include "core/DbGlobals.h"
#include "core/mdlIndex.h"
#include "hotel/Deposits.h"
#include "hotel/Nights.h"
#include "hotel/RoomBill.h"
#include "lookups/OrderCode.h"
#include "order/OrderPrompts.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

#include <QDateTime>
#include <functional>

namespace mdlHotel {

namespace {

constexpr int kOpenBillType = 2102, kCheckoutBillType = 2105;

// Runs the writes in one transaction; the room is put back and the reason
// kept when any of them fails.
bool inOneTransaction(clsHotel& room, QString* error, const char* step, const std::function<bool(QString&)>& writes) {
    const clsHotel before = room;
    QString why, failure;
    const auto work = [&] {
        if (writes(why)) return true;
        if (why.isEmpty()) why = gDbAdo->LastErrorText();  // before the rollback clears it
        return false;
    };
    if (gDbAdo && BillStore::InOneTransaction(step, {}, work, &failure)) return true;
    if (failure.isEmpty()) failure = why;
    if (failure.isEmpty()) failure = QStringLiteral("数据库没有完成写入");
    room = before;
    if (error) *error = failure;
    return false;
}

bool exec(const QString& sql) { return gDbAdo->ExecuteSql(sql); }

QString numeral(const Money& value) { return RowValues::Text(RowValues::NumberColumn(value)); }

bool insertBill(clsHotel& room) {
    bool ok = false;
    const int id = mdlIndex::GetNewID(*gDbAdo, QStringLiteral("Hotel_BKKD"), {}, &ok);
    const RecordsetPtr rs = ok ? gDbAdo->OpenRecordset(QStringLiteral("Select * From Hotel_BKKD Where 1=-1")) : nullptr;
    if (!rs) return false;
    rs->AddNew();
    room.Serial(false, *rs);
    rs->SetValue(QStringLiteral("ID"), id);
    return rs->Update();
}

}  // namespace

bool AddRoomFeeLine(const clsHotel& room, const QString& when, const QString& remark) {
    bool ok = false;
    const int id = mdlIndex::GetNewID(*gDbAdo, QStringLiteral("Hotel_XFMX"), {}, &ok);
    if (!ok) return false;
    const bool byHour = room.HourJF != 0;
    const QString price = numeral(room.Price);
    return exec(QStringLiteral("Insert Into Hotel_XFMX (ID, BillCode, OrderNo, CLCode, CLName, MtlType, Unit, Amount, "
                               "OriginPrice, CJPrice, Price, Agio, SumP, IsRoom, StopJS, PrintFlag, BillMan, XFDate, Remark) "
                               "Values (") +
                Sql::Num(id) + u',' + Sql::Text(room.BillCode) + u',' + Sql::Num(NextLineNo(room.BillCode)) + u',' + Sql::Text(room.Code) + u',' +
                Sql::Text(room.GroupName + QStringLiteral("房费")) + QStringLiteral(", 6, ") +
                Sql::Text(byHour ? QStringLiteral("小时") : QStringLiteral("天")) + QStringLiteral(", 1, ") +
                numeral(room.OriginPrice) + u',' + price + u',' + price + QStringLiteral(", 1, ") +
                price + QStringLiteral(", 1, 0, 0, ") + Sql::Text(gUserName) + u',' + when + u',' +
                Sql::Text(remark) + u')');
}

namespace {

// The checkout's number, claimed in the transaction.
bool claimNumber(const QDateTime& now, CheckoutNumber& number) {
    mdlSystem::OrderCodeRequest request;
    request.Column = QStringLiteral("BillCode");
    request.Table = QStringLiteral("Hotel_SFB");
    request.Prefix = number.prefix;
    request.Pattern = number.pattern;
    request.DateText = now.toString(QStringLiteral("yyyy-MM-dd"));
    bool ok = false;
    number.taken = mdlSystem::ClaimOrderCode(*gDbAdo, number.shown, request, &ok);
    return ok;
}

// The checkout's receipt under its claimed number: the guest, the payment
// and the group's total (nothing for a cancelled stay), with the part a
// stored-value card paid (earlierCard: what a card paid of it before), read
// by the member totals and the hotel's analyses.
bool insertReceipt(const clsHotel& room, const QDateTime& now, bool cancelled, const CheckoutNumber& number,
                   Money earlierCard = Money()) {
    bool ok = false;
    const int id = mdlIndex::GetNewID(*gDbAdo, QStringLiteral("Hotel_SFB"), {}, &ok);
    const RecordsetPtr rs = ok ? gDbAdo->OpenRecordset(QStringLiteral("Select * From Hotel_SFB Where 1=-1")) : nullptr;
    if (!rs) return false;
    clsHotel receipt = room;
    receipt.OrderCaption = QStringLiteral("结账单");
    receipt.BillMan = gUserName;
    if (cancelled) receipt.TotalPrice = receipt.TotalSumHK = Money();
    rs->AddNew();
    receipt.Serial(false, *rs);
    rs->SetValue(QStringLiteral("ID"), id);
    rs->SetValue(QStringLiteral("BillCode"), number.taken);
    rs->SetValue(QStringLiteral("OrderType"), kCheckoutBillType);
    rs->SetValue(QStringLiteral("BillDate"), now);
    // What stays owed, for the day the guest pays it.
    rs->SetValue(QStringLiteral("GZMoney"), RowValues::NumberColumn(room.JSState == QStringLiteral("挂账") ? room.GZMoney : Money()));
    rs->SetValue(QStringLiteral("CardMoney"), RowValues::NumberColumn(cancelled ? Money() : CardPays(receipt) + earlierCard));
    return rs->Update();
}

// A line changed in the checkout window stops timing with the figures it
// shows; a line never stored has no row to change.
bool stopChangedLine(const clsMtl& line) {
    return exec(QStringLiteral("Update Hotel_XFMX Set StopJS=1, Amount=") + numeral(line.Amount()) + QStringLiteral(", Agio=") +
                numeral(line.Agio()) + QStringLiteral(", OriginPrice=") + numeral(line.OriginPrice()) +
                QStringLiteral(", CJPrice=") + numeral(line.CJPrice()) + QStringLiteral(", Price=") + numeral(line.Price()) +
                QStringLiteral(", SumP=") + numeral(line.SumP()) + QStringLiteral(" Where ID=") + Sql::Num(line.ID) +
                QStringLiteral(" And CLCode=") + Sql::Text(line.Code) + QStringLiteral(" And BillCode=") + Sql::Text(line.BillCode));
}

// Each bill's deposits back to the guest, a refund numbered after the receipt.
bool returnDeposits(const clsHotel& room, const QStringList& bills, const QString& receipt, QString& why) {
    int refunds = 0;
    for (const QString& bill : bills) {
        bool ok = false;
        const Money held = RowValues::Number(RowValues::Text(
            gDbAdo->Scalar(QStringLiteral("Select Sum(TotalPrice) From Hotel_YJGL Where RelBillCode=") + Sql::Text(bill), {}, &ok)));
        if (!ok) return false;
        if (held <= Money()) continue;
        clsHotel refund = room;
        refund.BillCode = refunds++ == 0 ? receipt : receipt + u'-' + QString::number(refunds);
        refund.YJMoney = -held;
        refund.XZDays = 0;
        if (!HotelAddYJ(refund, bill, &why)) return false;
    }
    return true;
}

// The bill the window settles, locked against another desk's checkout (the
// second waits here, then reads the first one's writes); refused when it is
// no longer in house: another desk checked the room out meanwhile, and the
// room may hold the next guest's stay by now.
bool stillInHouse(const clsHotel& room, QString& why) {
    if (!exec(QStringLiteral("Update Hotel_BKKD Set RZState=RZState Where BillCode=") + Sql::Text(room.BillCode))) return false;
    bool ok = false;
    const QString state = gDbAdo->Scalar(QStringLiteral("Select RZState From Hotel_BKKD Where BillCode=") + Sql::Text(room.BillCode), {}, &ok)
                              .toString();
    if (!ok) return false;
    if (state == QStringLiteral("在住")) return true;
    why = QStringLiteral("房间") + room.Code + QStringLiteral("的单据") + room.BillCode +
          QStringLiteral("已经在别处结账，请关闭窗口后重新打开");
    return false;
}

// A checkout paid from a stored-value card: the card checked under the
// member's lock, so that two desks paying from one card take turns and the
// second sees what the first took.
bool cardCovers(clsHotel& room, QString& why) {
    const Money due = CardPays(room);
    if (room.SKMode != QStringLiteral("储值卡扣除") || due <= Money()) return true;
    const mdlJxc::MemberCard card = mdlJxc::LockMemberCard(QStringLiteral("Code=") + Sql::Text(room.CustomerCode));
    if (!card.found) why = QStringLiteral("编号") + room.CustomerCode + QStringLiteral("不存在，请重新输入!");
    else if (card.useFlag != QStringLiteral("可用")) why = QStringLiteral("卡片处于不可用状态，不能结账！");
    else if (card.balance < due) why = OrderPrompts::CardShortText(card.balance, due);
    return why.isEmpty();
}

}  // namespace

Money CardPays(clsHotel& room) {
    if (room.SKMode != QStringLiteral("储值卡扣除")) return Money();
    return std::max(room.SSMoney(), Money());
}

bool DepositStaysOut(const clsHotel& room) {
    if (room.JSState == QStringLiteral("挂账")) return room.mbTYJ == 1 && !room.GZMoney.IsZero();
    return room.JSState == QStringLiteral("免费") || room.JSState == QStringLiteral("退单");
}

int FreedState(const clsHotel& room) {
    if (room.IsHotel == 0) return 0;
    return gJFParm[8].trimmed().toInt() > 0 ? 3 : 0;
}

QString ProposedOpeningNumber(const clsHotel& room) {
    clsHotel proposal;
    proposal.Code = room.Code;
    return proposal.GenNewBillCode();
}

bool OpenRoomBill(clsHotel& room, QString* error, const QString& shownNumber) {
    return inOneTransaction(room, error, "OpenRoomBill", [&room, &shownNumber](QString& why) {
        // Another desk may have taken the room since the board showed it.
        bool ok = false;
        const int state = gDbAdo->Scalar(QStringLiteral("Select State From Hotel Where ID=") + Sql::Num(room.ID), {}, &ok).toInt();
        if (!ok) return false;
        if (state != 0 && state != 2) {
            why = QStringLiteral("房间") + room.Code + QStringLiteral("已经不是可供或预订状态");
            return false;
        }
        const QDateTime now = QDateTime::currentDateTime();
        const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        bool counted = false;
        const bool shownFree = !shownNumber.isEmpty() &&
                               gDbAdo->Scalar(QStringLiteral("Select Count(*) From Hotel_BKKD Where BillCode=") + Sql::Text(shownNumber),
                                              {}, &counted).toInt() == 0;
        if (!counted && !shownNumber.isEmpty()) return false;
        if (shownFree) room.BillCode = shownNumber;
        else room.GenNewBillCode(now);
        room.State = 1;
        room.OrderType = kOpenBillType;
        room.OrderCaption = QStringLiteral("开房单");
        room.RZState = QStringLiteral("在住");
        room.BillMan = gUserName;
        room.BillDate = stamp;
        if (room.BeginDate.isEmpty()) room.BeginDate = stamp;
        room.UpdatePrice();
        if (!insertBill(room)) return false;
        if (!exec(QStringLiteral("Update Hotel Set State=1, BillCode=") + Sql::Text(room.BillCode) +
                  QStringLiteral(" Where ID=") + Sql::Num(room.ID)))
            return false;
        if (!AddRoomFeeLine(room, Sql::DateTime(now), room.HourJF != 0 ? QStringLiteral("钟点房") : QStringLiteral("主房间费")))
            return false;
        // Days booked beyond the first are charged from the start.
        if (room.HourJF == 0 && room.YZDays > 1 && !ChargeNights(room.BillCode, now)) return false;
        if (!room.YJMoney.IsZero()) {
            // The opening's deposit carries the bill's own number.
            if (!HotelAddYJ(room, room.BillCode, &why)) return false;
        }
        return CalcHotel(room.BillCode, &room);
    });
}

bool CheckOutRoom(clsHotel& room, QString* error, CheckoutNumber* number, const std::vector<MtlPtr>& changed) {
    CheckoutNumber proposed;
    CheckoutNumber& receipt = number ? *number : proposed;
    return inOneTransaction(room, error, "CheckOutRoom", [&room, &receipt, &changed](QString& why) {
        if (!stillInHouse(room, why)) return false;
        bool ok = false;
        const QStringList bills = GroupBills(room, &ok);
        if (!ok) return false;
        if (bills.isEmpty()) {
            why = QStringLiteral("房间") + room.Code + QStringLiteral("没有在住的单据");
            return false;
        }
        const QDateTime now = QDateTime::currentDateTime();
        // Each night of each stay up to now, before the clerk's own corrections.
        bool linesChanged = false;
        for (const QString& bill : bills) {
            bool moved = false;
            if (!ChargeNights(bill, now, false, &moved)) return false;
            linesChanged = linesChanged || moved;
        }
        const int freed = FreedState(room);
        const bool cancelled = room.JSState == QStringLiteral("退单");
        if (room.JSState.isEmpty()) room.JSState = QStringLiteral("已结账");
        const bool refund = room.mbTYJ == 1 && room.YJMoney > Money() && DepositStaysOut(room);
        for (const MtlPtr& line : changed) {
            if (!line || line->ID <= 0 || !bills.contains(line->BillCode)) continue;  // no stored line of the group
            if (!stopChangedLine(*line)) return false;
            linesChanged = true;
        }
        if (linesChanged) {
            // The changed lines (or a night more since the window opened) give
            // the group a new total, topped up afresh to its minimum, which the
            // payment must still cover.
            if (!DelMinConsumeLine(room) || !MinConsumeAtCheckout(room, gHotelSoftID) || !CalcHotels(room, true))
                return false;
            if (room.GZMoney + room.GetZLMoney() < Money()) {
                why = QStringLiteral("付款金额不足!");
                return false;
            }
        }
        if (!cancelled && !cardCovers(room, why)) return false;
        QStringList settledNow;
        for (const QString& bill : bills) {
            const QString settled = gDbAdo->Scalar(QStringLiteral("Select RZState From Hotel_BKKD Where BillCode=") +
                                                   Sql::Text(bill), {}, &ok).toString();
            if (!ok) return false;
            if (settled == QStringLiteral("离店")) continue;  // settled before: its date and rooms stay
            settledNow << bill;
            // The window's own bill carries the settlement's money, as its 结账单 prints it.
            const QString money = bill != room.BillCode ? QString()
                                  : QStringLiteral(", SSMoney=") + numeral(room.SSMoney()) + QStringLiteral(", BKZFMoney=") +
                                        numeral(room.BKZFMoney) + QStringLiteral(", ZLMoney=") + numeral(room.GetZLMoney()) +
                                        QStringLiteral(", QDMoney=") + numeral(room.QDMoney) + QStringLiteral(", GZMoney=") +
                                        numeral(room.GZMoney);
            if (!exec(QStringLiteral("Update Hotel_BKKD Set State=0, RZState='离店', EndDate=") + Sql::DateTime(now) + money +
                      QStringLiteral(", SKMode=") + Sql::Text(room.SKMode) + QStringLiteral(", JSState=") +
                      Sql::Text(room.JSState) + QStringLiteral(", CustomerCode=") + Sql::Text(room.CustomerCode) +
                      QStringLiteral(", Customer=") + Sql::Text(room.Customer) + QStringLiteral(" Where BillCode=") + Sql::Text(bill)))
                return false;
            if (!exec(QStringLiteral("Update Hotel Set State=") + Sql::Num(freed) +
                      QStringLiteral(", BillCode='', ParentID=0, ParentCode='' Where BillCode=") + Sql::Text(bill)))
                return false;
            // A cancelled stay sold nothing: the lines of every bill of the group go.
            if (cancelled && !exec(QStringLiteral("Delete From Hotel_XFMX Where BillCode=") + Sql::Text(bill))) return false;
        }
        if (!settledNow.isEmpty()) {
            if (!claimNumber(now, receipt)) return false;
            if (refund) {
                if (!returnDeposits(room, settledNow, receipt.taken, why)) return false;
                room.YJMoney = Money();
            }
            if (!insertReceipt(room, now, cancelled, receipt)) return false;
            // Each bill settled now points at its 结账单.
            for (const QString& bill : settledNow)
                if (!exec(QStringLiteral("Update Hotel_BKKD Set RelBillCode=") + Sql::Text(receipt.taken) +
                          QStringLiteral(" Where BillCode=") + Sql::Text(bill)))
                    return false;
        }
        // The guest's member account follows the stay within the checkout.
        if (!room.CustomerCode.isEmpty() &&
            !mdlJxc::RefreshMemberAccount(QStringLiteral("Hotel_SFB"), room.CustomerCode, &why))
            return false;
        room.State = freed;
        return true;
    });
}

bool SettleReceiptAgain(clsHotel& receipt, const clsHotel& source, QString* error, CheckoutNumber* number) {
    CheckoutNumber proposed;
    CheckoutNumber& taken = number ? *number : proposed;
    return inOneTransaction(receipt, error, "SettleReceiptAgain", [&receipt, &source, &taken](QString& why) {
        // Locked first: a second desk settling the same 结账单 waits, then finds it changed.
        if (!exec(QStringLiteral("Update Hotel_SFB Set JSState=JSState Where BillCode=") + Sql::Text(source.BillCode))) return false;
        bool ok = false;
        const int stored = gDbAdo->Scalar(QStringLiteral("Select Count(*) From Hotel_SFB Where BillCode=") + Sql::Text(source.BillCode) +
                                              QStringLiteral(" And JSState=") + Sql::Text(source.JSState), {}, &ok).toInt();
        if (!ok) return false;
        if (stored == 0) {
            why = QStringLiteral("结账单") + source.BillCode + QStringLiteral("已经被修改，请重新打开");
            return false;
        }
        const bool cancelled = receipt.JSState == QStringLiteral("退单");
        if (receipt.JSState.isEmpty()) receipt.JSState = QStringLiteral("已结账");
        const bool keepsNumber = source.JSState == QStringLiteral("已结账");
        // What an on-account one still owes may come from a card, under the member's lock.
        if (!keepsNumber && !cancelled && !cardCovers(receipt, why)) return false;
        const QDateTime now = QDateTime::currentDateTime();
        const Money total = cancelled ? Money() : receipt.TotalPrice;
        if (keepsNumber) {
            // Corrected in place: its number, id and date stay.
            taken.taken = source.BillCode;
            if (!exec(QStringLiteral("Update Hotel_SFB Set TotalPrice=") + numeral(total) +
                      QStringLiteral(", TotalSumHK=") + numeral(cancelled ? Money() : receipt.TotalSumHK) +
                      QStringLiteral(", SKMode=") + Sql::Text(receipt.SKMode) + QStringLiteral(", JSState=") + Sql::Text(receipt.JSState) +
                      QStringLiteral(", CardMoney=") + numeral(cancelled ? Money() : CardPays(receipt)) +
                      QStringLiteral(", GZMoney=0, CustomerCode=") + Sql::Text(receipt.CustomerCode) + QStringLiteral(", Customer=") +
                      Sql::Text(receipt.Customer) + QStringLiteral(", BillMan=") + Sql::Text(gUserName) +
                      QStringLiteral(" Where BillCode=") + Sql::Text(source.BillCode)))
                return false;
        } else {
            // Paid now: the new 结账单 takes the stay's whole total, so the
            // on-account one goes and the stay is counted once.
            // What a card paid at the first checkout stays paid from it.
            const Money earlierCard = RowValues::Number(RowValues::Text(gDbAdo->Scalar(
                QStringLiteral("Select CardMoney From Hotel_SFB Where BillCode=") + Sql::Text(source.BillCode), {}, &ok)));
            if (!ok || !claimNumber(now, taken)) return false;
            if (!exec(QStringLiteral("Delete From Hotel_SFB Where BillCode=") + Sql::Text(source.BillCode))) return false;
            if (!insertReceipt(receipt, now, cancelled, taken, earlierCard)) return false;
        }
        const QString bills = QStringLiteral(" Where RelBillCode=") + Sql::Text(source.BillCode);
        if (cancelled && !exec(QStringLiteral("Delete From Hotel_XFMX Where BillCode In (Select BillCode From Hotel_BKKD") + bills + u')'))
            return false;
        if (!exec(QStringLiteral("Update Hotel_BKKD Set RelBillCode=") + Sql::Text(taken.taken) + QStringLiteral(", JSState=") +
                  Sql::Text(receipt.JSState) + QStringLiteral(", SKMode=") + Sql::Text(receipt.SKMode) +
                  QStringLiteral(", CustomerCode=") + Sql::Text(receipt.CustomerCode) + QStringLiteral(", Customer=") +
                  Sql::Text(receipt.Customer) + bills))
            return false;
        // Both members' accounts follow when the receipt changed hands.
        for (const QString& member : {source.CustomerCode, receipt.CustomerCode})
            if (!member.isEmpty() && !mdlJxc::RefreshMemberAccount(QStringLiteral("Hotel_SFB"), member, &why)) return false;
        receipt.BillCode = taken.taken;
        return true;
    });
}

}  // namespace mdlHotel
