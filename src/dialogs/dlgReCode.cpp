/*
 * Builds the dialog's controls in code, restores them from the stored settings and stores them
 * again on OK. The constructor creates the controls, connects the handlers and only then calls
 * loadOptions, because that call writes into the controls. cmdOkClick copies the controls into the
 * public variables, saves and accepts; cancelling writes no option. Accepting and rejecting both
 * end in done, which keeps the window's position. Option groups use the button's index as the
 * stored number, and check boxes use 0, 1 or 2.
 */
#include "dialogs/dlgReCode.h"

#include "core/VbConvert.h"
#include "core/mdlFormPos.h"
#include "core/mdlReg.h"
#include "dialogs/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {


// Returns the widget in its own type, so a control can be created, named, positioned and assigned
// in one expression. The rectangle is relative to the parent the widget was created with.
template <class W>
W* placed(W* widget, const QString& name, QRect place) {
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

// Puts the dialog's name before the word, so "optType" is stored under "dlgReCodeoptType".
QString setting(const char* word) { return QStringLiteral("dlgReCode") + QLatin1String(word); }

// The value passes through text and Val, so a setting kept as a number and one kept as text are
// read alike; int() then drops any fraction.
int storedInt(const char* word, int def) {
    return int(Vb::Val(mdlReg::GetRegSetting(setting(word), def).toString()));
}

// Check-box values: 0 clear, 1 ticked, 2 greyed; any other value leaves the
// box as designed.
void setCheck(QCheckBox* box, int value) {
    // The position in this array is the stored number, so its order has to agree with checkValue.
    static const Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    if (value >= 0 && value <= 2) box->setCheckState(states[value]);
}

// The reverse of setCheck: a greyed box is stored as 2 and comes back greyed.
int checkValue(const QCheckBox* box) {
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void selectOption(QButtonGroup* group, int index) {
    // button() gives null for an id the group lacks, so an index out of range checks nothing.
    if (QAbstractButton* option = group->button(index)) option->setChecked(true);
}

}  // namespace

dlgReCode::dlgReCode(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgReCode"));
    setWindowTitle(QStringLiteral("重新编码"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // resize takes pixels, so the design's measures are divided by kTw first.
    resize(7170 / Dialogs::kTw, 6540 / Dialogs::kTw);

    auto* tip = placed(new QLabel(QStringLiteral("重新编码后，编码将变得比较规范方便查找，强烈建议用户从其他数据源（Excel，Access等）导入数据后做一次重新编码工作"), this),
                       QStringLiteral("lblTip"), Dialogs::Twips(240, 120, 6015, 495));
    auto* tip2 = placed(new QLabel(QStringLiteral("注意：对于商品资料编码，Code必须唯一，可以采用规则2或者3快速生成编码规则"), this),
                        QStringLiteral("lblTip2"), Dialogs::Twips(240, 600, 6015, 495));
    tip->setWordWrap(true);
    tip2->setWordWrap(true);
    chkStartNo = placed(new QCheckBox(QStringLiteral("应用起始编号"), this), QStringLiteral("chkStartNo"), Dialogs::Twips(120, 1080, 1815, 375));
    txtStartNo = placed(new QLineEdit(this), QStringLiteral("txtStartNo"), Dialogs::Twips(1920, 1080, 2655, 390));
    chkReCodeNull = placed(new QCheckBox(QStringLiteral("只对空编码重新编码"), this), QStringLiteral("chkReCodeNull"),
                           Dialogs::Twips(120, 1440, 3975, 375));

    auto frame = [this](const QString& caption, QRect place) {
        auto* box = new QGroupBox(caption, this);
        box->setGeometry(place);
        return box;
    };
    // Numbers the buttons from 0 in list order; that id is also the value in the public variable
    // and in the settings. The second entry of optRange becomes "optRange1" with id 1, which is
    // mlngRange 1. Reordering a list would change the meaning of settings already stored.
    auto options = [](QGroupBox* box, const QString& name, std::initializer_list<std::pair<QString, QRect>> items) {
        auto* group = new QButtonGroup(box);
        group->setObjectName(name);
        int index = 0;
        for (const auto& [caption, place] : items) {
            auto* option = placed(new QRadioButton(caption, box), name + QString::number(index), place);
            group->addButton(option, index++);
        }
        return group;
    };
    QGroupBox* range = frame(QStringLiteral("编码范围"), Dialogs::Twips(120, 1800, 6495, 735));
    optRange = options(range, QStringLiteral("optRange"),
                       {{QStringLiteral("全部"), Dialogs::Twips(600, 360, 1095, 255)}, {QStringLiteral("选定行"), Dialogs::Twips(3360, 360, 1095, 255)}});
    QGroupBox* column = frame(QStringLiteral("重编编码 字段"), Dialogs::Twips(120, 2520, 6495, 615));
    optType = options(column, QStringLiteral("optType"),
                      {{QStringLiteral("编码Code"), Dialogs::Twips(480, 240, 1695, 255)}, {QStringLiteral("条码BarCode"), Dialogs::Twips(3360, 240, 1695, 255)}});
    QGroupBox* rule = frame(QStringLiteral("编码规则"), Dialogs::Twips(120, 3120, 6495, 2055));
    optReCodeType = options(rule, QStringLiteral("optReCodeType"),
                            {{QStringLiteral("&1.按前最加前缀               编码长度为        "), Dialogs::Twips(120, 480, 5295, 375)},
                             {QStringLiteral("&2.改变Code字段，Code=CodeEx               ID,针对商品资料编码"), Dialogs::Twips(120, 960, 6135, 375)},
                             {QStringLiteral("&3.改变CodeEx字段，CodeEx=Code             ID,针对商品资料编码"), Dialogs::Twips(120, 1560, 6255, 375)}});
    // Both boxes lie over the blank gaps in the first rule's caption. They share its parent and
    // are created after it, so they stack above the radio button instead of being hidden by it.
    txtPreCode = placed(new QLineEdit(QStringLiteral("A"), rule), QStringLiteral("txtPreCode"), Dialogs::Twips(1800, 480, 975, 270));
    txtCodeLen = placed(new QLineEdit(QStringLiteral("6"), rule), QStringLiteral("txtCodeLen"), Dialogs::Twips(4080, 480, 975, 270));
    // The tops come to 960 and 1560, the same as those of the second and third rule, so each "+"
    // sits in its rule's caption.
    for (int i = 0; i < 2; ++i)
        chkAddTpye[size_t(i)] = placed(new QCheckBox(QStringLiteral("+"), rule), QStringLiteral("chkAddTpye%1").arg(i),
                                       Dialogs::Twips(3120, 960 + 600 * i, 495, 255));
    chkReCodeGroup = placed(new QCheckBox(QStringLiteral("重新编码自动加上所在分组编码作为前缀"), this),
                            QStringLiteral("chkReCodeGroup"), Dialogs::Twips(360, 5280, 4455, 255));
    chkRecodeAutoExport = placed(new QCheckBox(QStringLiteral("重新编码完毕后，自动导出编码对照表到Excel"), this),
                                 QStringLiteral("chkRecodeAutoExport"), Dialogs::Twips(360, 5640, 4455, 255));
    auto* cmdOk = placed(new QPushButton(QStringLiteral("确定"), this), QStringLiteral("cmdOk"), Dialogs::Twips(2040, 6120, 1215, 375));
    auto* cmdCancel = placed(new QPushButton(QStringLiteral("取消"), this), QStringLiteral("cmdCancel"), Dialogs::Twips(3720, 6120, 1215, 375));
    cmdOk->setDefault(true);

    // This variable and mlngRange follow their controls while the dialog is open, so after a
    // cancel they can hold the last clicks; mRet tells whether they count.
    connect(chkReCodeNull, &QCheckBox::stateChanged, this, [this] { mlngReCodeNull = checkValue(chkReCodeNull); });
    // Switching the choice fires this twice, once for the button going off and once for the one
    // going on; only the latter carries the new index.
    connect(optRange, &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on) mlngRange = index;
    });
    connect(cmdOk, &QPushButton::clicked, this, &dlgReCode::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        mRet = 2;
        reject();
    });
    loadOptions();
}

// Variables are read before the controls are set. Setting a control may fire the handlers above,
// which then write back the value just loaded.
void dlgReCode::loadOptions() {
    mRet = 2;
    mlngType = storedInt("optType", 0);
    mlngReCodeNull = storedInt("chkReCodeNull", 0);
    mlngRange = storedInt("optRange", 0);
    mlngReCodeType = storedInt("optReCodeType", 0);
    selectOption(optType, mlngType);
    selectOption(optRange, mlngRange);
    selectOption(optReCodeType, mlngReCodeType);
    setCheck(chkReCodeNull, mlngReCodeNull);
    setCheck(chkAddTpye[0], storedInt("AddType0", 0));
    // The second "+" starts ticked and the first clear when nothing is stored yet.
    setCheck(chkAddTpye[1], storedInt("AddType1", 1));
    txtPreCode->setText(mdlReg::GetRegSetting(setting("PreCode"), QStringLiteral("A")).toString());
    txtCodeLen->setText(mdlReg::GetRegSetting(setting("CodeLen"), 6).toString());
    setCheck(chkReCodeGroup, storedInt("ReCodeGroup", 0));
    setCheck(chkRecodeAutoExport, storedInt("RecodeAutoExport", 0));
    setCheck(chkStartNo, storedInt("chkStartNo", 0));
    // Only the text box receives the stored start number; mlngStartNo itself is filled from the
    // box on OK. Val and NumberText bring the stored text into plain number form.
    txtStartNo->setText(Vb::NumberText(Vb::Val(mdlReg::GetRegSetting(setting("mlngStartNo"), mlngStartNo).toString())));
    mdlReg::LoadFormPos(this);
}

// The confirmed options are what the next load restores.
void dlgReCode::cmdOkClick() {
    mRet = 1;
    // A group left without a choice (a stored index beyond it) keeps the loaded value.
    auto chosen = [](const QButtonGroup* group, int loaded) { return group->checkedId() >= 0 ? group->checkedId() : loaded; };
    // Example: a stored optType of 5 checks no button, checkedId() is -1, and 5 is kept and saved
    // again.
    mlngType = chosen(optType, mlngType);
    mlngReCodeType = chosen(optReCodeType, mlngReCodeType);
    mlngRange = chosen(optRange, mlngRange);
    mlngReCodeNull = checkValue(chkReCodeNull);
    // isChecked() is also true for a greyed box, so it counts as 1 here, while saveOptions stores
    // its full state as 2.
    mlchkStartNo = chkStartNo->isChecked() ? 1 : 0;
    mlngStartNo = Vb::Val(txtStartNo->text());
    // Has to follow the assignments above, since saveOptions takes some values from the variables
    // and others straight from the controls.
    saveOptions();
    accept();
}

// Each key must be spelled as in loadOptions; some differ from the control's name, such as
// "AddType0" for chkAddTpye[0].
void dlgReCode::saveOptions() {
    mdlReg::SaveRegSetting(setting("optType"), mlngType);
    mdlReg::SaveRegSetting(setting("chkReCodeNull"), mlngReCodeNull);
    mdlReg::SaveRegSetting(setting("optRange"), mlngRange);
    mdlReg::SaveRegSetting(setting("optReCodeType"), mlngReCodeType);
    mdlReg::SaveRegSetting(setting("AddType0"), checkValue(chkAddTpye[0]));
    mdlReg::SaveRegSetting(setting("AddType1"), checkValue(chkAddTpye[1]));
    mdlReg::SaveRegSetting(setting("PreCode"), txtPreCode->text());
    mdlReg::SaveRegSetting(setting("CodeLen"), txtCodeLen->text());
    mdlReg::SaveRegSetting(setting("ReCodeGroup"), checkValue(chkReCodeGroup));
    mdlReg::SaveRegSetting(setting("RecodeAutoExport"), checkValue(chkRecodeAutoExport));
    mdlReg::SaveRegSetting(setting("chkStartNo"), checkValue(chkStartNo));
    mdlReg::SaveRegSetting(setting("mlngStartNo"), mlngStartNo);
}

void dlgReCode::done(int result) {
    // Comes before QDialog::done, which hides the window, so the position is taken while it is
    // still showing.
    mdlReg::SaveFormPos(this);
    QDialog::done(result);
}
