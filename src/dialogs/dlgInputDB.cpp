#include "dialogs/dlgInputDB.h"

#include "core/mdlFormPos.h"
#include "platform/ui/Prompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

dlgInputDB::dlgInputDB(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgInputDB"));
    setWindowTitle(QStringLiteral("新建帐套"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    cmdOK = new QPushButton(QStringLiteral("确定(&Y)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("代号"), this), 0, 0);
    grid->addWidget(txtCode, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("名称"), this), 1, 0);
    grid->addWidget(txtName, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(4470 / mdlReg::kTwipsPerPixel, 2040 / mdlReg::kTwipsPerPixel);

    connect(cmdOK, &QPushButton::clicked, this, &dlgInputDB::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &dlgInputDB::cmdCancelClick);
}

void dlgInputDB::Init(const QString& strCaption, const QString& code, const QString& name) {
    caption_ = strCaption;
    mstrCode = code;
    mstrName = name;
    Modal = 2;
}

void dlgInputDB::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        txtCode->setText(mstrCode);
        txtName->setText(mstrName);
        setWindowTitle(caption_);
        mdlReg::LoadFormPos(this);
    }
    QDialog::showEvent(event);
}

void dlgInputDB::cmdOKClick() {
    if (txtName->text().isEmpty()) {
        Ui::MsgBox(QStringLiteral("名称不能为空!"), Ui::Buttons::Ok, Ui::Icon::Warning);
        txtName->setFocus();
        return;
    }
    mstrCode = txtCode->text().trimmed();
    mstrName = txtName->text().trimmed();
    Modal = 1;
    accept();
}

void dlgInputDB::cmdCancelClick() {
    Modal = 2;
    reject();
}

void dlgInputDB::done(int result) {
    mdlReg::SaveFormPos(this);
    placed_ = false;
    QDialog::done(result);
}
