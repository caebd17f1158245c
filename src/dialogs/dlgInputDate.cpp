#include "dialogs/dlgInputDate.h"

#include "core/VbConvert.h"
#include "core/mdlFormPos.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

dlgInputDate::dlgInputDate(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgInputDate"));
    setWindowTitle(QStringLiteral("时间选择"));
    setModal(true);
    txtYear = new QLineEdit(this);
    txtYear->setObjectName(QStringLiteral("txtYear"));
    UpDownYear = new QSpinBox(this);
    UpDownYear->setObjectName(QStringLiteral("UpDownYear"));
    UpDownYear->setRange(1900, 9999);  // admits every year a shop keeps books for
    UpDownYear->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    UpDownYear->setFixedWidth(18);
    UpDownYear->setStyleSheet(QStringLiteral("QSpinBox { color: transparent; }"));
    cmbPeriod = new QComboBox(this);
    cmbPeriod->setObjectName(QStringLiteral("cmbPeriod"));
    cmbPeriod->setEditable(true);
    cmbPeriod->setInsertPolicy(QComboBox::NoInsert);
    cmdOK = new QPushButton(QStringLiteral("确定(&Y)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* fields = new QHBoxLayout;
    fields->addWidget(new QLabel(QStringLiteral("年份："), this));
    fields->addWidget(txtYear);
    fields->addWidget(UpDownYear);
    fields->addSpacing(12);
    fields->addWidget(new QLabel(QStringLiteral("月份："), this));
    fields->addWidget(cmbPeriod);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(6060 / mdlReg::kTwipsPerPixel, 1650 / mdlReg::kTwipsPerPixel);

    connect(UpDownYear, &QSpinBox::valueChanged, this, [this](int year) { txtYear->setText(QString::number(year)); });
    connect(cmdOK, &QPushButton::clicked, this, &dlgInputDate::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        Modal = 2;
        reject();
    });
}

void dlgInputDate::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        cmbPeriod->clear();
        for (int month = 1; month <= 12; ++month) cmbPeriod->addItem(QString::number(month));
        const QDate today = QDate::currentDate();
        mlngYear = QString::number(today.year());
        mlngMonth = QString::number(today.month());
        txtYear->setText(mlngYear);
        {
            const QSignalBlocker quiet(UpDownYear);
            UpDownYear->setValue(today.year());
        }
        cmbPeriod->setEditText(mlngMonth);
        setWindowTitle(caption_.isEmpty() ? QStringLiteral("时间选择") : caption_);
        mdlReg::LoadFormPos(this);
    }
    QDialog::showEvent(event);
}

void dlgInputDate::cmdOKClick() {
    auto refuse = [](const QString& text, QWidget* box) {
        Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning);
        box->setFocus();
    };
    if (txtYear->text().isEmpty()) return refuse(QStringLiteral("年份不能为空!"), txtYear);
    if (cmbPeriod->currentText().isEmpty()) return refuse(QStringLiteral("月份不能为空!"), cmbPeriod);
    mlngYear = QString::number(qlonglong(Vb::Val(txtYear->text().trimmed())));
    mlngMonth = QString::number(qlonglong(Vb::Val(cmbPeriod->currentText().trimmed())));
    Modal = 1;
    accept();
}

void dlgInputDate::done(int result) {
    mdlReg::SaveFormPos(this);
    placed_ = false;
    QDialog::done(result);
}
