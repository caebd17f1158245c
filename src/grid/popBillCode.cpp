#include "grid/popBillCode.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/KeyCodes.h"

#include <QScreen>
#include <QVBoxLayout>

popBillCode::popBillCode(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("popBillCode"));
    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    grdPage->SetSelectionMode(Flex::SelByRow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grdPage);
    connect(grdPage, &Flex::FlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == Flex::VkReturn) finish(1);
        else if (keyCode == Flex::VkEscape) finish(2);
        else return;
        keyCode = 0;
    });
    connect(grdPage, &Flex::FlexGrid::DblClick, this, [this] { finish(1); });
    resize(480, 240);
}

void popBillCode::FitToGrid() {
    int width = 0;
    for (int c = 0; c < grdPage->Cols(); ++c)
        if (!grdPage->ColHidden(c)) width += Flex::TwipsToPixels(grdPage->ColWidth(c));
    const QSize screen = this->screen() ? this->screen()->availableSize() : QSize(1024, 768);
    resize(qBound(200, width + 24, screen.width()), height());
}

void popBillCode::finish(int result) {
    ModalResult = result;
    done(result == 1 ? QDialog::Accepted : QDialog::Rejected);
}

void popBillCode::reject() { finish(2); }
