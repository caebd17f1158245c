#include "usermgr/dlgPickTemplate.h"

#include "users/AccountQuery.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

dlgPickTemplate::dlgPickTemplate(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgPickTemplate"));
    setWindowTitle(QStringLiteral("选择权限模板"));
    cmbEdit = new QComboBox(this);
    cmbEdit->setObjectName(QStringLiteral("cmbEdit"));
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("权限模板"), this));
    layout->addWidget(cmbEdit);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        mRet = 1;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        mRet = 2;
        reject();
    });
}

void dlgPickTemplate::LoadTemplates() {
    cmbEdit->clear();
    cmbEdit->addItem(QStringLiteral("（不使用权限模板）"), 0);
    for (RecordsetPtr rs = UsersDb::Open(QStringLiteral("Select * From Sys_Users Where IsTemp=1 Order By ID")); !rs->IsEOF();
         rs->MoveNext())
        cmbEdit->addItem(rs->ValueOr(QStringLiteral("Name"), QString()).toString(), rs->Value(QStringLiteral("ID")).toInt());
}

int dlgPickTemplate::TemplateId() const { return cmbEdit->currentIndex() < 0 ? 0 : cmbEdit->currentData().toInt(); }
