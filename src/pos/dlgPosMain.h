#pragma once
// The till (Pos销售): one sale at a time rung up by scanning or typing goods
// codes and scale barcodes, driven from the keyboard: F2 member, F3 quantity
// and F4 discount of the bottom line, Delete, F5 pay, F9 hold, F10 recall.
// The sale itself lives in Pos::Sale; the window shows it.
#include "pos/PosSale.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
namespace Flex { class FlexGrid; }

class dlgPosMain : public QDialog {
    Q_OBJECT
public:
    explicit dlgPosMain(QWidget* parent = nullptr);
    // Null: the till opens without a sale until one is recalled; a header:
    // that stored sale is shown as a recall shows it.
    void Init(const clsOrder* order);
    void Form_Load();
    // The command of a key (F2 1, F9 2, F10 3, F3 4, F4 5, Delete 6, F5 7,
    // F6 8, Esc 10: closes an open pop-up code list); 0 for a key without one.
    static int KeyCommand(int key);
    void RunCommand(int id);
    // Enter in the code box.
    void Scan();
    bool InsertMtlByCode();
    void InsertMtl(const clsMtl& line, bool bAddRow);
    // The receipt of a stored sale, on the receipt printer (the setting
    // PosPrinter, else the default printer); a till without that printer
    // gets it as PDF in the output folder, named in savedTo.
    bool PrintReceipt(const QString& code, Money paid, Money change, QString* savedTo = nullptr);
    const std::optional<Pos::Sale>& CurrentSale() const { return sale_; }

    Flex::FlexGrid* grdPage;
    Flex::FlexGrid* grdSum;
    QLineEdit* txtBarCode;
    QLineEdit* txtAmount;
    QComboBox* cmbCK;
    QLabel *lblCode, *lblEmpMan, *lblMsg, *lblTotalMsg;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void BuildNewOrder();
    void LoadOrder();
    void showLine(int line, bool inserted);
    void refreshTotals();
    void ProcJZ();
    void ProcHangUp();
    void ProcHangJG();
    void ProcEdit(int lType);
    void ProcDel();
    void ProcSelMem();
    void ShowPopupMenu(int kind);
    void RunMenu(const QString& key);
    bool holdCurrent(QString* error);

    std::optional<Pos::Sale> sale_;
    int mlngOperType = 0;
    bool closing_ = false;
    // The quantity and amount of each line shown, and their sums: the total row.
    QList<std::pair<Money, Money>> lineSums_;
    Money shownAmount_, shownTotal_;
};
