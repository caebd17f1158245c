#pragma once
// The list of the stored 结账单 of the front desk: number, room, guest,
// date, total, payment, settlement and what stays owed, the newest first,
// those on account alone unless 全部 is ticked. 打开 (or a double click)
// opens the one chosen in the checkout window, which takes what it still
// owes or corrects a settled one; the list reads the rows again whenever
// it comes to the front. 退出 (Esc) closes it.
#include <QWidget>

class QCheckBox;
namespace Flex { class FlexGrid; }

class frmHotelReceipts : public QWidget {
    Q_OBJECT
public:
    explicit frmHotelReceipts(QWidget* parent = nullptr);

    void LoadReceipts();
    // The 结账单 of the row (empty for none) and its checkout window opened
    // (refused without the checkout right).
    QString ReceiptAt(int row) const;
    void OpenReceipt(int row);

    Flex::FlexGrid* grdReceipts = nullptr;
    QCheckBox* chkAll = nullptr;

protected:
    bool event(QEvent* e) override;
};

namespace mdlHotel {
// Lets the dispatcher open the list ("frmHotelReceipts" requests).
void RegisterReceiptList();
}  // namespace mdlHotel
