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

    enum class Scan { Added, Empty, NotFound };
    // A scanned or typed text with the quantity box's text: the same text as
    // a line's barcode raises that line, a goods code or a scale barcode adds
    // one. changedRow is the line that was added or raised.
    Scan ScanCode(const QString& text, const QString& quantityText, int* changedRow = nullptr);
    // Adds a goods line after the current one, priced by the till's rule and
    // discounted by the member where its goods allow it; the new line's row.
    int Insert(const clsMtl& line);

    void SetMember(const Member& member);
    void ClearMember();
    Money MemberAgio() const;

    // The bottom line's quantity or discount; false without lines.
    bool EditBottom(bool discount, Money value);
    // Line amounts added up.
    Money Total() const;

    // Stores the sale: paid (CheckFlag 1, the lines moving stock, the
    // member's totals) or held (CheckFlag 0, lines kept out of stock). One
    // transaction; on failure nothing is stored, the sale stays as it was and
    // error says why.
    bool Store(bool paid, QString* error = nullptr);

private:
    Member member_;
};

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
