#pragma once
// The approval list window: the applications of OA_FlowAuthList that wait
// for the user (1431, pass or refuse them in a batch), the user's own
// records (1434, submit the refused or new ones, filtered by state) and the
// records the user has acted on (1435, for viewing). Names are matched as
// whole members of the lists, never as parts of longer names.
#include <QDialog>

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

    explicit frmAuthList(QWidget* parent = nullptr);

    // Set-up for the command (1431, 1434 or 1435) and the user, on the
    // connection; then the rows load.
    void Init(int msgId, DbLink* db, const QString& user);
    void Reload();
    // The toolbar command "batchsubmit": the batch over the marked rows.
    void BatchSubmit();

    int AuthMode() const { return authMode_; }
    QString Condition() const;

    QToolBar* tbrTop;
    QAction* actBatch;
    QAction* actRefresh;
    QListWidget* lstNav;
    Flex::FlexGrid* grdPage;

private:
    void buildColumns();
    QString stateFilter() const;

    int msgId_ = 0;
    int authMode_ = 0;
    DbLink* db_ = nullptr;
    QString user_;
};
