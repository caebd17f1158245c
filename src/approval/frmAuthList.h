#pragma once
// The approval list window: the applications of OA_FlowAuthList that wait
// for the user (1431, and the approval centre 1711: pass or refuse them in a
// batch), the user's own
// records (1434, submit the refused or new ones, filtered by state) and the
// records the user has acted on (1435, for viewing). Names are matched as
// whole members of the lists, never as parts of longer names. A
// double-click on a row opens the record behind it in its entry dialog: for
// approval in 1431, for editing in 1434; 1435 only shows the rows.
#include <QDialog>
#include <functional>

class DbLink;
class QAction;
class QListWidget;
class QToolBar;
namespace Flex { class FlexGrid; }

class frmAuthList : public QDialog {
    Q_OBJECT
public:
    // The layout number of the list and its table.
    static constexpr int kLayout = 4213;
    static inline const QString kTable = QStringLiteral("OA_FlowAuthList");

    // Opens the record behind the grid's current row ("ObjID" in the layout
    // "DBID") for the operation. The entry dialog lives in a folder above
    // this one, which installs the opener; none installed opens nothing.
    using RecordOpener = std::function<void(int operType, Flex::FlexGrid& grid)>;
    static void SetRecordOpener(RecordOpener opener);

    explicit frmAuthList(QWidget* parent = nullptr);

    // Set-up for the command (1431, 1711, 1434 or 1435) and the user, on the
    // connection; then the rows load.
    void Init(int msgId, DbLink* db, const QString& user);
    void Reload();
    // The toolbar command "batchsubmit": the batch over the marked rows.
    void BatchSubmit();
    // The double-click on the row under the mouse in the column of that
    // key: opens its record (see above), then the rows load again, as the
    // record may have moved on.
    void OpenRow(int row, const QString& colKey);
    // The operation a double-click there asks: 5 approve, 3 edit; 0 none
    // (1435, the select-all row, a tick column, a row naming no record).
    int OpenOperation(int row, const QString& colKey) const;

    int AuthMode() const { return authMode_; }
    QString Condition() const;

    QToolBar* tbrTop;
    QAction* actBatch;
    QAction* actRefresh;
    QListWidget* lstNav;
    Flex::FlexGrid* grdPage;

private:
    void buildColumns();
    void grdPage_BeforeEdit(int row, int col, bool& cancel);
    void grdPage_AfterEdit(int row, int col);
    QString stateFilter() const;
    // 待我审批 and the approval centre both list what waits for the user.
    bool waitsForUser() const { return msgId_ == 1431 || msgId_ == 1711; }

    int msgId_ = 0;
    int authMode_ = 0;
    DbLink* db_ = nullptr;
    QString user_;
};
