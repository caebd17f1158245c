#pragma once
// The source-bill picker: the earlier bills a new bill may take lines from
// (or the rows of a record dialog's related table), with the lines of the
// current one, a date range, a bill-maker box and up to six filter fields
// from the grid layout. Picks go to the opener, which does all the writing.
#include "billlist/RelOrderQuery.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class dlgOrder;
namespace Flex { class FlexGrid; }

// What the window that opened the picker takes from it.
class RelOrderTarget {
public:
    virtual ~RelOrderTarget() = default;
    // The selected rows of the picker's bill grid.
    virtual bool InsertRelOrderInfo(Flex::FlexGrid& grdSrc) = 0;
    // One source bill's open lines, or its one line.
    virtual bool InsertMtlByRelOrder(const QString&, int, const QString& = {}, int = 0) { return false; }
    // The request lines that ask to pay a bill.
    virtual bool InsertFeeBySQD(const QString&, int) { return false; }
};

// The bill window as the picker's target.
std::unique_ptr<RelOrderTarget> BillWindowTarget(dlgOrder& window);

class dlgRelOrder : public QDialog {
    Q_OBJECT
public:
    explicit dlgRelOrder(QWidget* parent = nullptr);
    ~dlgRelOrder() override;

    void Init(const QString& sVender, const QString& sCustromer, int lngOrderType, int lngRelGridType,
              std::unique_ptr<RelOrderTarget> target);
    void InitEx(int lngOrderType, int lngRelOrderType, int lngRelGridType, std::unique_ptr<RelOrderTarget> target);
    void InitRel(const QString& strTableRel, const QString& strDateCode, int lngRelGridType,
                 std::unique_ptr<RelOrderTarget> target);
    void SetRelOrderType(int lngRelOrderType) { mlngRelOrderType = lngRelOrderType; }

    void Form_Load();
    void InitSqlFields(int gridType);
    void LoadRelOrderList(const QString& extra);
    QString GetFindSql();
    QString GetFieldSql();
    void LoadProp();
    void ProcInsert();
    void ProcInsertRelOrder();
    void ProcInsertMtl();
    // "插入订单": whole grids for production bills and related records, bills otherwise.
    void InsertBills();

    QString mstrVender, mstrCustomer, mstrTableRel, mstrDateCode;
    int mlngOrderType = 0, mlngRelOrderType = 0, mlngRelGridType = 0;
    RelOrderQuery::Source mSource;

    QDateEdit *dtpStart = nullptr, *dtpEnd = nullptr;
    QComboBox* cmbUserID = nullptr;
    QCheckBox* chkSqlLike = nullptr;
    QLabel* lblField[6] = {};
    QComboBox* cmbField[6] = {};
    Flex::FlexGrid *grdPage = nullptr, *grdProp = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void showMenu(int kind);
    std::unique_ptr<RelOrderTarget> mTarget;
    bool mbLoaded = false;
};

namespace RelOrderWindows {
// The picker over the bill window for the parties and the kind of source
// asked for, shown modally.
void OpenForBill(dlgOrder& window, const QString& vender, const QString& customer, int relOrderType);
// Start-up: the bill window's picker (its request "dlgRelOrder") and the
// record dialogs' related-record picker (InitRel), both shown modally.
void Register();
}  // namespace RelOrderWindows
