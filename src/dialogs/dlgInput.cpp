#include "dialogs/dlgInput.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFormPos.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "dialogs/ComboFill.h"
#include "dialogs/Twips.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "users/AuthNames.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("输入框");

struct ModeText {
    const char* title;   // nullptr: the message
    const char* prompt;  // nullptr: the message
};

// Title and prompt of each mode 0 to 24.
const ModeText kModeTexts[] = {
    {"输入框", "请输入相应的信息"},
    {"输入框", "请选择相应字段"},
    {"请输入密码", nullptr},
    {"输入框", "请选择对应的字段信息进行批量修改"},
    {"请选择计费方法", "请选择计费方法"},
    {"请输入数量", "请选择消费数量"},
    {"设置当班时间段", "请输入班次时间段 类似 02:00:00 这样！当班时间会自动 从当天的 02:00:00 到 第二天的  01:59:59"},
    {nullptr, nullptr},
    {"输入框", "请选择相应字段"},
    {"输入框", "请选择要导出的字段,在下面输入每行的列数"},
    {"删除单据", "请选择用户，并在下面输入密码！需要有管理员权限才能删除单据！"},
    {"赠单消费", "请选择用户，并在下面输入密码！需要有管理员权限才能赠单！"},
    {"输入框", "请选择字体"},
    {"输入框", "请输入数据"},
    {"隐藏下拉订单列表", "选择不想显示的订单形式"},
    {"设置校验字段", "请设置需要校验的字段"},
    {"请输入评审意见", "请输入评审意见"},
    {"请选择供应商", "请选择供应商"},
    {"请选择领料人", "请选择领料人"},
    {"设置保密字段", "管理员将不受此保密字段限制，一般操作员只能查看自己录入资料的详细信息，而不能查看他人录入资料的保密字段信息"},
    {"设置严管字段", "管理员将不受此严管字段限制，一般操作员只能在新增的时候录入严管字段的信息，无法修改严管字段信息"},
    {"请选择审核流程", "请选择审核流程"},
    {"请选择权限模板", "请选择权限模板"},
    {"请选择仓库", "请选择仓库"},
    {"设置用户自定义字符串值", "请输入用户自定义字符串值"},
};

void addTick(QListWidget& list, const QString& text, int data, bool ticked) {
    auto* item = new QListWidgetItem(text, &list);
    item->setData(Qt::UserRole, data);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

int gridTypeOf(const QString& message) { return int(Vb::Val(message)); }

}  // namespace

dlgInput::dlgInput(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgInput"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    lblInput = new QLabel(this);
    lblInput->setObjectName(QStringLiteral("lblInput"));
    lblInput->setWordWrap(true);
    cmbField = new QComboBox(this);
    cmbField->setObjectName(QStringLiteral("cmbField"));
    cmbField->setEditable(true);
    cmbField->setInsertPolicy(QComboBox::NoInsert);
    txtEdit = new QLineEdit(this);
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    cmbEdit = new QComboBox(this);
    cmbEdit->setObjectName(QStringLiteral("cmbEdit"));
    cmbEdit->setEditable(true);
    cmbEdit->setInsertPolicy(QComboBox::NoInsert);
    txtEditMul = new QPlainTextEdit(this);
    txtEditMul->setObjectName(QStringLiteral("txtEditMul"));
    lstBox = new QListWidget(this);
    lstBox->setObjectName(QStringLiteral("lstBox"));
    cmdOK = new QPushButton(QStringLiteral("确  定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取  消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    designedLayout();

    connect(cmbField, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) cmbFieldClick();
    });
    connect(cmdOK, &QPushButton::clicked, this, &dlgInput::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &dlgInput::cmdCancelClick);
    connect(lstBox, &QListWidget::itemDoubleClicked, this, &dlgInput::cmdOKClick);
}

// The state of a fresh load: field list, value list and text box shown
// (the value list in front of the text box), every list empty.
void dlgInput::designedLayout() {
    setWindowTitle(kTitle);
    resize(5772 / Dialogs::kTw, 3024 / Dialogs::kTw);
    lblInput->setText(QStringLiteral("请选择相应字段"));
    lblInput->setGeometry(Dialogs::Twips(360, 120, 5175, 615));
    cmbField->setGeometry(Dialogs::Twips(360, 840, 3015, 300));
    txtEdit->setGeometry(Dialogs::Twips(360, 1320, 5055, 270));
    cmbEdit->setGeometry(Dialogs::Twips(360, 1320, 5055, 300));
    txtEditMul->setGeometry(Dialogs::Twips(120, 360, 5412, 1692));
    lstBox->setGeometry(Dialogs::Twips(0, 0, 5535, 2088));
    cmdOK->setGeometry(Dialogs::Twips(2400, 2400, 1215, 375));
    cmdCancel->setGeometry(Dialogs::Twips(3840, 2400, 1215, 375));
    {
        const QSignalBlocker quiet(cmbField);
        cmbField->clear();
        cmbField->setEditText({});
    }
    cmbEdit->clear();
    cmbEdit->setEditText({});
    txtEdit->clear();
    txtEdit->setEchoMode(QLineEdit::Normal);
    txtEditMul->clear();
    lstBox->clear();
    for (QWidget* shown : {static_cast<QWidget*>(cmbField), static_cast<QWidget*>(txtEdit),
                           static_cast<QWidget*>(cmbEdit)})
        shown->setVisible(true);
    txtEditMul->setVisible(false);
    lstBox->setVisible(false);
    cmbEdit->raise();
}

// Every Init starts from the designed state, so nothing of an earlier mode
// (masking, hidden boxes, list contents) carries over to the next caller.
void dlgInput::Init(int lType, const QVariant& strMsg, const QString& strTable) {
    mode_ = lType;
    message_ = strMsg.toString();
    designedLayout();
    groupTable_.clear();
    layOut(lType);
    if (lType == 12) {
        // The font of a grid: the message holds the grid itself.
        if (auto* grid = qobject_cast<QWidget*>(strMsg.value<QObject*>())) {
            const QSignalBlocker quiet(cmbField);
            cmbField->addItems({QStringLiteral("常规"), QStringLiteral("粗体")});
            cmbField->setCurrentIndex(grid->font().bold() ? 1 : 0);
            mdlSystem::FillFontSizeCombo(cmbEdit);
            cmbEdit->setEditText(QString::number(grid->font().pointSize()));
        }
    }
    txtEdit->selectAll();
    groupTable_ = strTable;
}

void dlgInput::SetMsg(const QVariant& strMsg) { lblInput->setText(strMsg.toString()); }

void dlgInput::layOut(int mode) {
    if (mode < 0 || mode > 24 || mode == 1 || mode == 8) return;
    const ModeText& texts = kModeTexts[mode];
    setWindowTitle(texts.title ? QString::fromUtf8(texts.title) : message_);
    lblInput->setText(texts.prompt ? QString::fromUtf8(texts.prompt) : message_);
    auto show = [this](bool field, bool edit, bool text) {
        cmbField->setVisible(field);
        cmbEdit->setVisible(edit);
        txtEdit->setVisible(text);
    };
    const QString usersSql = QStringLiteral("Select * From Sys_Users Where ParentID<>0 Order By OrderNo");
    switch (mode) {
    case 0: cmbField->setVisible(false); break;
    case 2:
        show(false, false, true);
        txtEdit->setEchoMode(QLineEdit::Password);
        break;
    case 3:
        gridType_ = gridTypeOf(message_);
        show(true, true, false);
        break;
    case 4:
    case 18:
        show(false, true, false);
        Dialogs::FillComboFromFieldList(*cmbEdit, mode == 4 ? QStringLiteral("ratetype") : QStringLiteral("empman"));
        break;
    case 5:
    case 6:
    case 13:
        show(false, false, true);
        txtEdit->setText(message_);
        break;
    case 7:
        gridType_ = gridTypeOf(message_);
        show(false, false, false);
        lstBox->setVisible(true);
        break;
    case 9:
        gridType_ = gridTypeOf(message_);
        show(true, false, true);
        break;
    case 10:
    case 11:
        show(true, false, true);
        Dialogs::FillComboBySql(*cmbField, gDbAdo.get(), usersSql, QStringLiteral("dlgInputcmbField"));
        cmbField->setEditText(message_);
        if (mode == 11) txtEdit->clear();
        txtEdit->setEchoMode(QLineEdit::Password);
        break;
    case 12:
        show(true, true, false);
        break;
    case 14:
    case 15:
    case 19:
    case 20: tallTickList(); break;
    case 16: {
        show(false, true, false);
        Dialogs::FillComboFromFieldList(*cmbEdit, QStringLiteral("AuthCont"));
        if (cmbEdit->count() > 0) cmbEdit->setCurrentIndex(0);
        const int same = message_.isEmpty() ? -1 : cmbEdit->findText(message_, Qt::MatchExactly);
        if (same >= 0) cmbEdit->setCurrentIndex(same);
        break;
    }
    case 17:
        show(false, true, false);
        Dialogs::FillComboBySql(*cmbEdit, gDbAdo.get(),
                                QStringLiteral("Select ID, Code,Name From Pub_Vender   Order By OrderNo"),
                                QStringLiteral("dlgInputcmbEdit"));
        break;
    case 21: {
        show(false, true, false);
        // The user's name, and the mark of the flows open to everyone, are
        // matched as they are written, never as patterns; the query narrows,
        // and a flow is offered only when its list names the user whole.
        const RecordsetPtr rs =
            gDbAdo ? gDbAdo->OpenRecordset(QStringLiteral("select  * from v_OA_FlowList  where  DBID=") + Sql::Num(gridType_) +
                                           QStringLiteral("  And (UserListPerm Like ") + Sql::LikeText(gUserName) +
                                           QStringLiteral(" Or UserListPerm Like ") +
                                           Sql::LikeText(AuthNames::kEveryone) + QStringLiteral(") Order By StepS "))
                   : nullptr;
        for (; rs && !rs->IsEOF(); rs->MoveNext())
            if (AuthNames::Admits(rs->ValueOr(QStringLiteral("UserListPerm")).toString(), gUserName))
                cmbEdit->addItem(rs->ValueOr(QStringLiteral("Name")).toString(), rs->ValueOr(QStringLiteral("ID")).toInt());
        break;
    }
    case 22:
        show(false, true, false);
        Dialogs::FillComboBySql(*cmbEdit, gDbAdo.get(), QStringLiteral("Select * From Sys_Users Where IsTemp=1"));
        break;
    case 23:
        show(false, true, false);
        Dialogs::FillComboBySql(*cmbEdit, gDbAdo.get(), QStringLiteral("Select * From JXC_CK Order BY OrderNo"));
        break;
    case 24:
        show(false, false, false);
        txtEditMul->setVisible(true);
        txtEditMul->setPlainText(message_);
        break;
    default: break;
    }
}

void dlgInput::tallTickList() {
    resize(width(), 9000 / Dialogs::kTw);
    lstBox->setGeometry(0, 1000 / Dialogs::kTw, lstBox->width(), height() - 2200 / Dialogs::kTw);
    cmdOK->move(cmdOK->x(), height() - 1000 / Dialogs::kTw);
    cmdCancel->move(cmdCancel->x(), height() - 1000 / Dialogs::kTw);
    cmbField->setVisible(false);
    cmbEdit->setVisible(false);
    txtEdit->setVisible(false);
    lstBox->setVisible(true);
    if (!gDbSys) return;
    if (mode_ == 14) {
        const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From OrderList  Order By SoftID,ID"));
        for (; rs && !rs->IsEOF(); rs->MoveNext())
            addTick(*lstBox, rs->ValueOr(QStringLiteral("Name")).toString(),
                    int(Vb::Val(rs->ValueOr(QStringLiteral("ID")).toString())),
                    Vb::Val(rs->ValueOr(QStringLiteral("IsHide")).toString()) != 0);
        return;
    }
    fillGridColumns();
}

void dlgInput::fillGridColumns() {
    const QString ticked = u'|' + message_ + u'|';
    QString sql = QStringLiteral("Select * From GridDisp  Where GridType=") + Sql::Num(gridType_);
    if (mode_ != 15) sql += QStringLiteral(" Order By OrderNo");
    const RecordsetPtr rs = gDbSys->OpenRecordset(sql);
    for (; rs && !rs->IsEOF(); rs->MoveNext()) {
        const QString key = rs->ValueOr(QStringLiteral("Key")).toString();
        addTick(*lstBox, key + u'|' + rs->ValueOr(QStringLiteral("Caption")).toString(),
                int(Vb::Val(rs->ValueOr(QStringLiteral("ID")).toString())), ticked.contains(u'|' + key + u'|'));
    }
}

QString dlgInput::FieldKey() const {
    // A list of captions carries each field's key as its data; the others read "key|caption".
    const QVariant key = cmbField->currentData();
    return key.isValid() ? key.toString() : cmbField->currentText().section(u'|', 0, 0);
}

QString dlgInput::TickedKeys() const {
    QString keys;
    for (int i = 0; i < lstBox->count(); ++i)
        if (lstBox->item(i)->checkState() == Qt::Checked) keys += lstBox->item(i)->text().section(u'|', 0, 0) + u'|';
    return keys;
}

void dlgInput::cmbFieldClick() {
    for (int quiet : {8, 10, 11, 12, 13, 17})
        if (mode_ == quiet) return;
    const QString key = FieldKey();
    Dialogs::FillComboFromFieldList(*cmbEdit, key);
    if (key == QLatin1String("GroupID")) {
        cmbEdit->clear();
        const QString table = Sql::Name(groupTable_);
        // In the groups' order of creation on either engine (a server returns
        // an unordered query's rows in whatever order it keeps them).
        if (!table.isEmpty())
            Dialogs::FillComboBySql(*cmbEdit, gDbAdo.get(), QStringLiteral("Select * From ") + table + QStringLiteral(" Order By ID"),
                                    QStringLiteral("dlgInputcmbEdit"));
    }
}

QString dlgInput::fieldSettingName() const {
    return QStringLiteral("dlgInputcmbField") + QString::number(gridType_);
}

void dlgInput::RegLoadCmbField() {
    if (cmbField->count() == 0) return;
    Dialogs::SelectIndex(*cmbField, mdlReg::GetRegSetting(fieldSettingName(), 0).toInt());
}

void dlgInput::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        const int tall = height();
        mdlReg::LoadFormPosEx(this, QStringLiteral("dlgInput") + QString::number(mode_));
        if (lstBox->isVisibleTo(this) && mode_ != 7) resize(width(), tall);
    }
    QDialog::showEvent(event);
}

void dlgInput::cmdOKClick() {
    mRet = 1;
    if (cmbField->count() > 0) {
        // A typed text that matches no entry is no choice: -1.
        const int index = cmbField->findText(cmbField->currentText(), Qt::MatchExactly) == cmbField->currentIndex()
                              ? cmbField->currentIndex()
                              : -1;
        mdlReg::SaveRegSetting(fieldSettingName(), index);
    }
    accept();
}

void dlgInput::cmdCancelClick() {
    mRet = 2;
    reject();
}

void dlgInput::done(int result) {
    mdlReg::SaveFormPosEx(this, QStringLiteral("dlgInput") + QString::number(mode_));
    placed_ = false;
    QDialog::done(result);
}
