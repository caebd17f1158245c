/*
 * Keeps one till sale in memory, from the first scan to the stored bill, and holds the rules for
 * quantities, discounts, members and card payments. ScanCode finds goods and either raises an
 * existing line or passes a new one to Insert, which prices it and gives it the member's discount;
 * SetMember and ClearMember reprice the lines already there. LineRefusal is the shared check, made
 * on scans that raise a line, on edits, and again for each line in Store. Store writes the sale as
 * held or paid in one transaction, and the sale in memory takes over the result after success.
 * Refusals are texts for the cashier, an empty one meaning accepted.
 */
#include "pos/PosSale.h"

#include "billfollow/BillTypeSteps.h"
#include "billfollow/PartyTotals.h"
#include "billstore/BillActions.h"
#include "billstore/BillSteps.h"
#include "billstore/BillVersion.h"
#include "billstore/OrderInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "core/mdlParmSet.h"
#include "core/mdlSysSetting.h"
#include "lookups/OrderCode.h"
#include "lookups/ScaleBarcode.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "shell/MainCommandIds.h"
#include "stock/GoodsLookups.h"
#include "users/DataScope.h"
#include "users/mdlPermission.h"
#include "users/PasswordHash.h"
#include "users/UserGlobals.h"

#include <QDateTime>
#include <QRegularExpression>

namespace Pos {

// The order is the numbering at checkout: the position gives the digit key, the first entry is the
// default, and dlgPosJZ expects five entries for its five digits. The names themselves are stored
// in SKMode and compared, so renaming one cuts it off from stored sales.
QStringList PaymentModes() {
    return {QStringLiteral("现金"), kStoredValueMode, QStringLiteral("银行卡"), QStringLiteral("代金券"),
            QStringLiteral("联合结账")};
}

// Takes the number a text starts with and ignores the rest: " 12.5kg" gives 12.5, ".5" gives 0.5,
// "-3" gives -3. Text without one, or one Money cannot take, gives zero, so callers that need a
// positive figure must check for it.
Money LeadingNumber(const QString& text) {
    static const QRegularExpression leading(QStringLiteral("^\\s*[-+]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch m = leading.match(text);
    if (!m.hasMatch()) return {};
    return Money::FromText(m.captured(0).trimmed()).value_or(Money{});
}

// The member argument is written after the last check, so on Missing or WrongPassword the caller's
// object is unchanged. Without a database link the answer is Missing.
MemberCheck FindMember(const QString& code, const QString& password, Member& member) {
    if (!gDbAdo) return MemberCheck::Missing;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(
        QStringLiteral("Select ID, Code, Name, YHAgio, Pwd, UseFlag, TotalJE From Member Where Code=") + Sql::Text(code));
    if (!rs || rs->IsEOF()) return MemberCheck::Missing;
    const QString stored = rs->Value(4).toString();
    if (!stored.isEmpty()) {
        const bool match = PasswordHash::IsHash(stored) ? PasswordHash::Verify(password, stored)
                                                        : PasswordHash::SameText(password, stored);
        if (!match) return MemberCheck::WrongPassword;
    }
    member.ID = rs->Value(0).toInt();
    member.Code = rs->Value(1).toString();
    member.Name = rs->Value(2).toString();
    const Money agio = LeadingNumber(rs->Value(3).toString());
    member.UseFlag = rs->Value(5).toString();
    // A card reported lost (挂失) or stopped gives no discount.
    const bool usable = member.UseFlag.isEmpty() || member.UseFlag == QStringLiteral("可用");
    // The discount is a factor on the price, so 1 means none; a zero or unreadable one would make
    // the goods free and is taken as 1.
    member.Agio = agio.IsZero() || !usable ? Money::FromInt(1) : agio;
    member.Balance = Money::FromDouble(rs->Value(6).toDouble());
    return MemberCheck::Found;
}

namespace {

// The till's 严管 right lets a cashier go below a line's own discount.
constexpr int kDiscountRight = 10;

// A line in packs keeps its pack figures with the quantity, so that reading
// it back sums the same quantity; a fraction stays with the base units.
void setQuantity(clsMtl& line, Money quantity) {
    line.SetAmount(quantity);
    if (line.FZUnit().isEmpty()) return;
    line.CalcFJAmount();
    // Follows CalcFJAmount because it corrects the base-unit figure by what rounding to a whole
    // number changed: for 12.3 it adds 0.3, and for 12.7, rounded to 13, it takes 0.3 off.
    line.SetUBAmount(line.UBAmount() + quantity - quantity.RoundHalfEven(0));
}

// Zero is refused along with negative quantities; the limit itself still passes.
QString quantityRefusal(Money quantity) {
    if (quantity <= Money{})
        return QStringLiteral("数量必须大于0！退货请开销售退货单。");
    if (quantity > MaxQuantity())
        return QStringLiteral("数量不能超过") + MaxQuantity().ToText() + QStringLiteral("！");
    return {};
}

// Shared by the check at checkout and the one inside the transaction, so both refuse by the same
// rule. The flag must read 可用 exactly, and a balance equal to the amount due is enough. The
// balance is rounded for the message alone, not for the comparison.
QString cardRefusal(const QString& memberCode, const QString& useFlag, Money balance, Money due) {
    if (useFlag != QStringLiteral("可用"))
        return QStringLiteral("会员卡【") + memberCode + QStringLiteral("】不可用！");
    if (balance < due) return QStringLiteral("储值卡余额不足！余额：") + balance.RoundHalfUp(gMoneyLen).ToText();
    return {};
}

// Inside the sale's transaction: the member's row is locked first, so that a
// second till paying from the same card waits here and then reads the
// balance this sale left; the member totals that follow take the amount off.
void takeFromCard(int memberId, const QString& memberCode, Money due) {
    // Refuses by throwing, so nothing after it in Store's transaction body runs.
    if (memberId <= 0) throw BillStore::StoreError(QStringLiteral("储值卡扣除须先选择会员（F2）！"));
    const mdlJxc::MemberCard card = mdlJxc::LockMemberCard(QStringLiteral("ID=") + Sql::Num(memberId));
    if (!card.found) throw BillStore::StoreError(QStringLiteral("会员编号【") + memberCode + QStringLiteral("】不存在！"));
    const QString why = cardRefusal(memberCode, card.useFlag, card.balance, due);
    if (!why.isEmpty()) throw BillStore::StoreError(why);
    BillStore::Step(QStringLiteral("card checked"));
}

}  // namespace

// The limit comes from the parameter PosMaxAmount; zero, a negative value or text without a number
// would refuse every sale, so 9999 stands in.
Money MaxQuantity() {
    const Money limit = LeadingNumber(mdlSystem::GetParmValue(QStringLiteral("PosMaxAmount"), QStringLiteral("9999")).toString());
    return limit > Money{} ? limit : Money::FromInt(9999);
}

QString LineRefusal(const clsMtl& line, Money ownAgio) {
    const QString goods = QStringLiteral("商品[") + line.Code + QStringLiteral("]");
    if (const QString why = quantityRefusal(line.Amount()); !why.isEmpty()) return goods + why;
    const Money agio = line.Agio();
    if (agio <= Money{} || agio > Money::FromInt(1)) return goods + QStringLiteral("折扣必须大于0且不大于1！");
    if (agio < ownAgio && mdlSystem::IsOperDenied(ID_SALE_POS, kDiscountRight))
        return goods + QStringLiteral("折扣不能低于") + ownAgio.ToText() + QStringLiteral("，用户") + gUserName +
               QStringLiteral("需要有Pos销售【严管】权限才能再打折！");
    return {};
}

// Starts an unsaved retail sale without member or lines. OperType 2 marks a new bill and 3 a
// stored one, as Load and Store set it too.
Sale Sale::New(const QString& warehouse) {
    Sale sale;
    clsOrder& h = sale.Header;
    h.Customer = QStringLiteral("零售客户");
    h.SKMode = QStringLiteral("现金");
    h.BillDate = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    h.BillMan = gUserName;
    h.OrderCaption = QStringLiteral("Pos销售");
    h.SetOrderType(kOrderType);
    h.InOutType = -1;
    h.OutCK = warehouse;
    h.OperType = 2;
    // A number of the till's own series, proposed: the sale keeps it when
    // it is still free at payment, else takes the next one quietly.
    mdlJxc::OrderInfo info;
    mdlJxc::InitOrderInfo(kOrderType, info);
    QString date;
    h.Code = mdlSystem::GetOrderCodeByType(kOrderType, info.PreCode, info.Format, date);
    return sale;
}

// Reads a stored sale back with its lines in their order. When the number is not found, the result
// has Stored false and no lines, so the caller tests Stored.
Sale Sale::Load(const QString& code) {
    Sale sale;
    sale.Header.Code = code;
    sale.Header.SetOrderType(kOrderType);
    RecordsetPtr header;
    sale.Stored = mdlJxc::GetOrderInfo(sale.Header, kOrderType, header);
    sale.Header.OperType = sale.Stored ? 3 : 2;
    if (!sale.Stored || !gDbAdo) return sale;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From JXC_IOCKCJB Where BillCode=") +
                                                  Sql::Text(code) + QStringLiteral(" Order By OrderNo"));
    for (; rs && !rs->IsEOF(); rs->MoveNext()) {
        clsMtl line;
        line.Serial(true, *rs);
        line.IsSaved = true;
        sale.Lines << line;
    }
    // The last line becomes the current one, so the next scan is inserted after it; with no lines
    // this is -1 and Insert starts at 0.
    sale.Current = int(sale.Lines.size()) - 1;
    // The header's member comes back by its number; the discount is the one stored with the sale.
    if (!sale.Header.CustomerCode.isEmpty())
        sale.Header.ObjID = gDbAdo->Scalar(QStringLiteral("Select ID From Member Where Code=") +
                                           Sql::Text(sale.Header.CustomerCode)).toInt();
    // A number no longer in Member gives ID 0, and the sale then goes on without a member object.
    // The balance is not filled here: card checks read it fresh from the database.
    if (sale.Header.ObjID > 0) {
        sale.member_.ID = sale.Header.ObjID;
        sale.member_.Code = sale.Header.CustomerCode;
        sale.member_.Name = sale.Header.Customer;
        sale.member_.Agio = sale.Header.Agio.IsZero() ? Money::FromInt(1) : sale.Header.Agio;
    }
    return sale;
}

// Tries the text as the barcode of a line already in the sale, then as a goods code, then as a
// scale barcode, and stops at the first that fits. changedRow is set on Added alone, and refusal
// gets its text when Refused.
Sale::Scan Sale::ScanCode(const QString& text, const QString& quantityText, int* changedRow, QString* refusal) {
    if (text.isEmpty()) return Scan::Empty;
    const Money quantity = LeadingNumber(quantityText);
    const auto refused = [&](const clsMtl& line) {
        const QString why = LineRefusal(line, OwnAgio(line));
        if (refusal) *refusal = why;
        return !why.isEmpty();
    };
    for (int row = 0; row < Lines.size(); ++row) {
        if (Lines[row].BarCode != text) continue;
        // A typed quantity of 0 or less takes nothing off: returns go through the return bill.
        if (const QString why = quantityRefusal(quantity); !why.isEmpty()) {
            if (refusal) *refusal = why;
            return Scan::Refused;
        }
        // The new quantity is tried on a copy, so a refused scan leaves the line as it was. With 3
        // on the line and 2 typed, 5 is checked, not 2: the limit applies to the sum.
        clsMtl raised = Lines[row];
        setQuantity(raised, raised.Amount() + quantity);
        if (refused(raised)) return Scan::Refused;
        setQuantity(Lines[row], raised.Amount());
        Lines[row].IsSaved = false;
        if (changedRow) *changedRow = row;
        return Scan::Added;
    }
    MtlPtr line = mdlGridEx::LoadMtlByField(text, 2, Header.Customer, QStringLiteral("Code"));
    if (line && !line->Code.isEmpty()) {
        setQuantity(*line, quantity);
    } else {
        const mdlSystem::ScaleBarcode scale = mdlSystem::ParseScaleBarcode(text);
        if (scale.goodsCode.isEmpty()) return Scan::NotFound;
        line = mdlGridEx::LoadMtlByField(scale.goodsCode, 2, Header.Customer, QStringLiteral("Code"));
        if (!line || line->Code.isEmpty()) return Scan::NotFound;
        // A scale label gives weight, money or both, and the typed quantity is not used. Weight
        // 0.5 with money 6 gives a price of 6 / 0.5 = 12; money 6 alone on goods priced 12 gives a
        // quantity of 0.5. The zero tests keep either division from a zero divisor.
        const Money weight = Money::FromDouble(scale.quantity), money = Money::FromDouble(scale.money);
        if (!weight.IsZero()) {
            setQuantity(*line, weight);
            if (!money.IsZero()) {
                line->SalePrice = money.DividedBy(weight);
                line->SetCJPrice(line->SalePrice);
            }
        } else if (!money.IsZero() && !line->OriginPrice().IsZero()) {
            setQuantity(*line, money.DividedBy(line->OriginPrice()));
        }
    }
    // The discount comes with the insert; the quantity is checked before it.
    if (const QString why = quantityRefusal(line->Amount()); !why.isEmpty()) {
        if (refusal) *refusal = QStringLiteral("商品[") + line->Code + QStringLiteral("]") + why;
        return Scan::Refused;
    }
    const int row = Insert(*line);
    if (changedRow) *changedRow = row;
    return Scan::Added;
}

// Works on a copy of the source and returns the row it took. gDftPriceType 1 or 2 replaces the
// price by Price1 or Price2; any other value keeps the price the line came with. The origin price
// is set after that choice, and the discount after the goods' flag is read, since each depends on
// the step before.
int Sale::Insert(const clsMtl& source) {
    clsMtl line = source;
    setQuantity(line, line.Amount());
    if (gDftPriceType == 1) line.SalePrice = line.Price1;
    else if (gDftPriceType == 2) line.SalePrice = line.Price2;
    line.SetOriginPrice(line.SalePrice);
    line.AgioFlag = mdlGridEx::GetMtlAgioFlag(line.Code);
    line.SetAgio(line.AgioFlag == 1 ? MemberAgio() : Money::FromInt(1));
    line.IsSaved = false;
    // The new line goes after the current one and becomes current: with Current 1 of four lines it
    // lands at 2. The clamp keeps an outdated Current inside the list, 9 with four lines giving 4,
    // an append.
    Current = std::clamp(Current + 1, 0, int(Lines.size()));
    Lines.insert(Current, line);
    return Current;
}

// Lines whose goods take part in member discounts (flag 1) get the member's factor, replacing one
// typed by hand; the others keep theirs. The flag is read again for each line, and all are marked
// unsaved.
void Sale::SetMember(const Member& member) {
    member_ = member;
    Header.ObjID = member.ID;
    Header.CustomerCode = member.Code;
    Header.Customer = member.Name;
    Header.Agio = member.Agio;
    for (clsMtl& line : Lines) {
        line.AgioFlag = mdlGridEx::GetMtlAgioFlag(line.Code);
        if (line.AgioFlag == 1) line.SetAgio(member.Agio);
        line.IsSaved = false;
    }
}

void Sale::ClearMember() {
    member_ = {};
    Header.ObjID = 0;
    Header.CustomerCode.clear();
    Header.Customer = QStringLiteral("零售客户");
    // Zero stands for no member discount; MemberAgio turns it into the factor 1.
    Header.Agio = {};
    for (clsMtl& line : Lines)
        if (line.AgioFlag == 1) line.SetAgio(Money::FromInt(1));
}

Money Sale::MemberAgio() const { return Header.Agio.IsZero() ? Money::FromInt(1) : Header.Agio; }

// The lowest factor a line may have without the extra right: the member's for goods with flag 1,
// full price for the rest.
Money Sale::OwnAgio(const clsMtl& line) const { return line.AgioFlag == 1 ? MemberAgio() : Money::FromInt(1); }

// Changes the last line, not the current one, and by way of a copy, so a refused value leaves the
// sale untouched. On an empty sale it returns false without writing to refusal; otherwise refusal
// is written, empty when the value was taken.
bool Sale::EditBottom(bool discount, Money value, QString* refusal) {
    if (Lines.isEmpty()) return false;
    clsMtl edited = Lines.last();
    if (discount) edited.SetAgio(value);
    else setQuantity(edited, value);
    const QString why = LineRefusal(edited, OwnAgio(edited));
    if (refusal) *refusal = why;
    if (!why.isEmpty()) return false;
    edited.IsSaved = false;
    Lines.last() = edited;
    return true;
}

Money Sale::Total() const {
    Money total;
    for (const clsMtl& line : Lines) total += line.SumP();
    return total;
}

// Checks each line again before a transaction is opened, then works on copies of header and lines.
// A failed save therefore leaves the sale in memory as it was, ready for another try.
bool Sale::Store(bool paid, QString* error) {
    for (const clsMtl& line : Lines)
        if (const QString why = LineRefusal(line, OwnAgio(line)); !why.isEmpty()) {
            if (error) *error = why;
            return false;
        }
    clsOrder header = Header;
    header.TotalPrice = Total();
    // CheckFlag 0 is what HeldSalesScope looks for, so a sale stored unpaid shows up in the finder
    // and leaves it once paid.
    header.CheckFlag = paid ? 1 : 0;
    header.OperType = Stored ? 3 : 2;
    mdlJxc::GoodsList rows;
    rows.Lines = Lines;
    // Held lines stay out of the stock views until the sale is paid.
    for (clsMtl& line : rows.Lines) line.EditFlag = paid ? 0 : -1;
    mdlJxc::BillLines lines;
    lines.Goods = &rows;
    // A held sale is no consumption yet: the member's totals and grade move
    // when it is paid, before the sale's stock and number are locked.
    if (paid && header.ObjID > 0)
        lines.BeforeStock = [&] {
            BillStore::Step(QStringLiteral("member totals"));
            if (!mdlJxc::UpdateMemberTotals(QStringLiteral("JXC_IOCK"), header.ObjID, header.CustomerCode))
                throw BillStore::StoreError(QStringLiteral("会员合计无法写入"));
        };
    // Nothing follows the store's save: it may commit in its last round trip.
    lines.CommitsRightAfter = !BillStore::Ado().InTransaction();
    const bool stored = BillStore::InOneTransaction("SaveOrder", header.Code, [&] {
        // A recalled sale that another till paid or changed since is refused.
        if (Stored) BillStore::LockAsLoaded(Header);
        // Comes before the save, so the card is locked and its balance checked before the member
        // totals take the amount off.
        if (paid && header.SKMode == kStoredValueMode) takeFromCard(header.ObjID, header.CustomerCode, header.TotalPrice);
        QString why;
        if (!mdlJxc::SaveBillOfType(header, lines, {}, &why)) throw BillStore::StoreError(why);
        return true;
    }, error);
    if (!stored) return false;
    // Taken over after success alone, with what the save changed in the copies, such as a bill
    // number that had to move on to the next free one.
    Header = header;
    Lines = rows.Lines;
    Stored = true;
    return true;
}

// Reads the card without a lock, as an early answer for the checkout dialog; takeFromCard makes
// the check that counts. Without a database link it gives the same text as a sale without a
// member.
QString StoredValueRefusal(const Sale& sale, Money due) {
    if (sale.Header.ObjID <= 0 || !gDbAdo) return QStringLiteral("储值卡扣除须先选择会员（F2）！");
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select UseFlag, TotalJE From Member Where ID=") +
                                                  Sql::Num(sale.Header.ObjID));
    if (!rs || rs->IsEOF()) return QStringLiteral("会员编号【") + sale.Header.CustomerCode + QStringLiteral("】不存在！");
    return cardRefusal(sale.Header.CustomerCode, rs->Value(0).toString(), Money::FromDouble(rs->Value(1).toDouble()), due);
}

// Negative when too little was paid, which is how checkout recognises it: 30 paid on 36.50 gives
// -6.50.
Money Change(Money due, Money paid) { return (paid - due).RoundHalfUp(gMoneyLen); }

// Shared by the finder's list and its search for the oldest date, so both see the same sales. An
// empty warehouse list adds no condition, while "In (Null)" matches no row.
QString HeldSalesScope() {
    QString scope = QStringLiteral("OrderType=") + Sql::Num(kOrderType) + QStringLiteral(" And CheckFlag=0");
    // The list holds quoted warehouse names, or "Null" when no warehouse is allowed.
    if (!gUserCKList.isEmpty()) scope += QStringLiteral(" And OutCK In (") + gUserCKList + u')';
    return scope;
}

// The end is taken at 23:59:59, as a bare date would mean midnight and leave out the sales made
// during the last day.
QString HeldSalesSql(const QDate& start, const QDate& end) {
    return QStringLiteral("Select * From JXC_IOCK Where ") + HeldSalesScope() + QStringLiteral(" And BillDate>") +
           Sql::DateTime(start.startOfDay()) + QStringLiteral(" And BillDate<=") +
           Sql::DateTime(QDateTime(end, QTime(23, 59, 59))) + QStringLiteral(" Order By BillDate, Code");
}

// The field names match the column keys of the member grid in dlgPosSelMem, so a field renamed
// here must be renamed there. The group condition limits the list to the groups the user may see.
QString UsableMembersSql() {
    return QStringLiteral("Select Code, Name, MemGrade, YHAgio From Member Where UseFlag=") +
           Sql::Text(QStringLiteral("可用")) + QStringLiteral(" And ") +
           mdlSystem::VisibleGroupsCondition(QStringLiteral("Mem_Group")) + QStringLiteral(" Order By Code");
}

}  // namespace Pos
