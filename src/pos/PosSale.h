#pragma once
// The sale a till rings up, without its window: the header of a cash sale
// (bill type 44) and its goods lines in till order, the scan that turns a
// code or a scale barcode into a line, the member's discount, the line
// edits, and storing the sale held or paid through the bill save, so that a
// paid sale moves stock, cost, the log and the member's totals as one whole.
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>

namespace Pos {

inline constexpr int kOrderType = 44;
inline constexpr int kGridType = 91;

// The payment modes of the checkout, as stored in SKMode.
QStringList PaymentModes();
inline const QString kStoredValueMode = QStringLiteral("储值卡扣除");

// The leading number of a typed quantity; 0 when there is none.
Money LeadingNumber(const QString& text);

struct Member {
    int ID = 0;
    QString Code;
    QString Name;
    Money Agio = Money::FromInt(1);
    QString UseFlag;
    Money Balance;  // stored value left on the card
};

enum class MemberCheck { Found, Missing, WrongPassword };
// The member of that number whose password (kept hashed) matches; a member
// without a password takes any. A discount of 0 counts as none (1).
MemberCheck FindMember(const QString& code, const QString& password, Member& member);

class Sale {
public:
    // A new sale: 零售客户, 现金, now, the cashier, the warehouse, and the
    // next number shown (claimed only when it is stored).
    static Sale New(const QString& warehouse);
    // The stored sale of that number with its lines; empty lines and the
    // number alone when it is gone.
    static Sale Load(const QString& code);

    clsOrder Header;
    QList<clsMtl> Lines;
    int Current = -1;     // the highlighted line; new lines go right after it
    bool Stored = false;  // held before: storing again replaces it

    enum class Scan { Added, Empty, NotFound, Refused };
    // A scanned or typed text with the quantity box's text: the same text as
    // a line's barcode raises that line, a goods code or a scale barcode adds
    // one. changedRow is the line that was added or raised. A line that
    // LineRefusal refuses is neither added nor raised, and refusal says why.
    Scan ScanCode(const QString& text, const QString& quantityText, int* changedRow = nullptr,
                  QString* refusal = nullptr);
    // Adds a goods line after the current one, priced by the till's rule and
    // discounted by the member where its goods allow it; the new line's row.
    int Insert(const clsMtl& line);

    void SetMember(const Member& member);
    void ClearMember();
    Money MemberAgio() const;

    // The bottom line's quantity or discount; false without lines, or when
    // LineRefusal refuses the value (the line stays, refusal says why).
    bool EditBottom(bool discount, Money value, QString* refusal = nullptr);
    // Line amounts added up.
    Money Total() const;

    // The discount a line takes without the right to go lower: the member's
    // for goods that allow it, else none (1).
    Money OwnAgio(const clsMtl& line) const;

    // Stores the sale: paid (CheckFlag 1, the lines moving stock, the
    // member's totals) or held (CheckFlag 0, lines kept out of stock). One
    // transaction; on failure nothing is stored, the sale stays as it was and
    // error says why. A line LineRefusal refuses stores nothing; paid with
    // 储值卡扣除, the card's balance is checked under the member's row lock
    // inside the transaction, so two tills cannot both spend it.
    bool Store(bool paid, QString* error = nullptr);

private:
    Member member_;
};

// The most one line sells: the shop's business parameter PosMaxAmount,
// 9999 when none is set.
Money MaxQuantity();
// Why a line cannot be sold as it stands, or empty: its quantity must be
// above 0 and within MaxQuantity (returns go through the return bill), its
// discount above 0 and at most 1, and below ownAgio only for a user with
// the till's 严管 right (operation 10 of Pos销售).
QString LineRefusal(const clsMtl& line, Money ownAgio);

// 储值卡扣除 needs a chosen member whose card is usable and whose stored
// value, read now, covers the amount: the refusal's message, or empty.
QString StoredValueRefusal(const Sale& sale, Money due);

// The change of a payment at the money places; negative when too little.
Money Change(Money due, Money paid);

// The held sales the user may recall, for use after "Where": bill type 44,
// CheckFlag 0, sold from one of the warehouses his rights allow.
QString HeldSalesScope();
// Those of them with BillDate after 00:00:00 of the first day and up to
// 23:59:59 of the last.
QString HeldSalesSql(const QDate& start, const QDate& end);
// The usable members (Code, Name, MemGrade, YHAgio) in the groups the user may see.
QString UsableMembersSql();

}  // namespace Pos
