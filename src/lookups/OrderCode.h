#pragma once
// Bill and record numbers: a prefix, the date written by a number pattern
// and a counter that continues from the greatest number already given with
// the same prefix (and four-digit year when the pattern writes one), taken
// as a number (past its mask the counter widens: 999, 1000, 1001 …), raised
// until the number is free in its column.
//
// Numbers are not reserved by the Get… calls, which only propose one for a
// window to show. A save takes its number with ClaimOrderCode inside its own
// transaction; the header tables carry a unique index on the number, so a
// number that slipped past the claim fails the save instead of being stored
// twice.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class DbLink;

namespace mdlSystem {

struct OrderCodeRequest {
    QString Column;
    QString Table;
    QString GroupTable;  // with GroupId: the row whose Code replaces a "[deptcode]" prefix
    int GroupId = 0;
    QString Prefix;
    QString Pattern;
    QString DateText;  // "yyyy-MM-dd" or a date and time; empty for today. Set to the date used.
};

// The request for the header number of a bill type: column "Code" of the
// type's header table, the "[deptcode]" and "[DeptCode]" markers taken out
// of the prefix.
OrderCodeRequest OrderTypeRequest(int orderType, const QString& prefix, const QString& pattern,
                                  const QString& dateText);

// The next free number; the empty text and ok false when it cannot be made
// (no table, a failed query, a counter past the 32-bit range), logged under
// "mdlSystem" "GetOrderCode". The date text is changed to the date used.
QString GetOrderCode(DbLink& db, OrderCodeRequest& request, bool* ok = nullptr);
// On gDbAdo, with the arguments in the order the windows pass them.
QString GetOrderCode(const QString& column, const QString& table, const QString& groupTable, int groupId,
                     const QString& prefix, const QString& pattern, QString& dateText, bool* ok = nullptr);
QString GetOrderCodeByType(int orderType, const QString& prefix, const QString& pattern, QString& dateText,
                           bool* ok = nullptr);

// A number no series gives, for a bill written before its number is
// claimed; never counted as a series' greatest.
QString ProvisionalOrderCode();

// Statements (single writes, no select in them) that go with a claimed
// number, e.g. the rows written under a provisional one taking it; the
// number is given as an SQL expression (a quoted text).
using ClaimWrites = std::function<QStringList(const QString& codeSql)>;

// What goes with a claim.
struct ClaimAhead;
struct ClaimWith {
    ClaimWrites writes;  // the caller's, with the number
    // They and the counter's write go out with the commit (DbLink::WriteAtCommit).
    bool atCommit = false;
    // The claim begun ahead with the same number shown and request.
    std::shared_ptr<ClaimAhead> ahead;
    // The number the caller's rows hold until they take the claimed one.
    QString provisional;
    // For a trip that commits the save (DbLink::CommitWithNextTrip): the
    // number drawn in it fails it when none can be, so that it does not commit.
    bool guarded = false;
    // The number shown is one ReserveOrderCode reserved: the claim keeps it
    // while it is free and draws none otherwise.
    bool shownOnly = false;
};

// A claim begun ahead, inside the save's transaction on db: the series'
// lock and the reads that draw the number go with the transaction's next
// round trip to a server (DbLink::ReadAhead: a save's stock step, which
// holds balances other saves wait on), else when the claim is finished.
// On a server, given the caller's writes and provisional number, the same
// trip draws a number of those after the one shown when it can (see
// ClaimOrderCode) and runs the writes with it, so that nothing is left to
// send with the commit. Nothing, and ok false, when the request cannot be
// read.
std::shared_ptr<ClaimAhead> SendClaimAhead(DbLink& db, const QString& shown, OrderCodeRequest& request, bool* ok = nullptr,
                                           const ClaimWith& with = {});
// On a server, inside the save's transaction on db, before its claim:
// reserves one of the numbers from the one shown for the transaction (the
// shown one when free, else the first after those taken that no other
// transaction reserved) without waiting for the series' lock, and runs the
// caller's writes (with.writes, with.provisional as for a claim) with it in
// the same round trip. Saves of one series so write their rows under the
// numbers they will keep while the others do, and their claims, behind the
// series' lock, have nothing left to renumber but a header. The number is
// not the bill's until claimed (ClaimWith::shownOnly). Empty when none was
// reserved: on a file, for a number the series does not write, when all
// are taken or reserved; and ok false when the statement failed.
QString ReserveOrderCode(DbLink& db, const QString& shown, OrderCodeRequest& request, const ClaimWith& with,
                         bool* ok = nullptr);
// Whether the claim draws its number in the trip that carries it, with the
// caller's writes: nothing of it is left to run after that trip.
bool DrawsInTrip(const ClaimAhead& ahead);

// For the save of a new row, inside the save's transaction on db: takes the
// lock of the request's series (NumberingLock.h; held to the end of the
// transaction, so take it late), then keeps the number shown when it is
// given and still free, or draws the next free one: on a busy day the one
// after those the other saves claimed since it was shown (the next numbers
// are tested with the lock), else the one after the greatest. The greatest
// comes from the series' counter row (Sys_CodeSeries), kept by every claim,
// so that the year's numbers are not sought through; the caller's writes
// run with the counter's in one statement on a server. Empty and ok false
// when there is no transaction, no lock, no number or a write failed.
QString ClaimOrderCode(DbLink& db, const QString& shown, OrderCodeRequest& request, bool* ok = nullptr,
                       const ClaimWith& with = {});

// For a save of several new rows in one transaction on db: the series'
// lock, then count free numbers in order, each above every number given, so
// that the rows keep them. Empty and ok false as ClaimOrderCode.
QStringList ClaimOrderCodes(DbLink& db, OrderCodeRequest& request, int count, bool* ok = nullptr);

// True when a row of the account-set table has the value in the column; a
// failed query is logged under "IsExistRs" and answers false.
bool IsExistRs(const QString& table, const QString& value, const QString& column);

// Step 1 raises the bill type's counter in TP_OrderCode by one, any other
// step lowers it, only while it is above 0.
void UpdateOrderCodeFlag(int orderType, int step);

}  // namespace mdlSystem
