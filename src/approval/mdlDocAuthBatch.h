#pragma once
// Batch approval in a list grid: the approval columns, the control row the
// list puts on top of its records when a batch action is possible, and the
// batch itself, which records the action of every marked row.
#include <QString>

class DbLink;
namespace Flex { class FlexGrid; }

namespace mdlDoc {

// The approval modes of a list window.
constexpr int kListOrdinary = 0;
constexpr int kListApproval = 1;  // the records waiting for the user ("[审批]")
constexpr int kListReminder = 2;  // "[提醒]"

// Appends the batch columns a list grid lacks: in the approval list
// "@AuthNote", "@AuthNoPass" and "@AuthPass", otherwise "@AuthSubmit"; and
// "@IsLock", in front of the record's columns. The three marks are check boxes.
void GridAddAuthCols(Flex::FlexGrid& grid, int authMode);
// After a load of the list page: in the approval list, or an ordinary list
// filtered on "未提交/未通过", a control row in the tool-tip colour goes on top
// of the records and the submit column shows; otherwise the submit column
// hides. Every mark is cleared.
void SetAuthGridColumns(int authMode, Flex::FlexGrid& grid, const QString& stateFilter);

// The batch on the open account set for the logged-in user: an ordinary
// list first asks for the flow; then every marked row below the control row
// is submitted, passed or refused, its "@IsLock" set to "True" when it went
// through; one summary message at the end.
void SaveAuthInfoAll(int authMode, const QString& caption, Flex::FlexGrid& grid, int layout, const QString& table);

// The batch for a given connection, user and flow (0: each row's own, or the
// first the row's maker may start); the summary message it would show, or
// an empty text when the batch stopped without one.
QString RunAuthBatch(DbLink& db, const QString& user, int authMode, const QString& caption, Flex::FlexGrid& grid,
                     int layout, const QString& table, int chosenFlow);

}  // namespace mdlDoc
