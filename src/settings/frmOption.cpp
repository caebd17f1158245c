/*
 * Lets the user try out and save a skin, the window font size and the command bar theme. The
 * constructor connects the controls before it copies the saved globals into them, since choosing a
 * row of lstSkins fills the scheme and size boxes through SkinChosen. Descriptions keeps the order
 * of the list, so one row number indexes both. OK and Apply both go through SaveSysSetting, while
 * a theme click takes effect straight away.
 */
#include "settings/frmOption.h"

#include "core/mdlFormPos.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "platform/commandbars/Themes.h"
#include "shell/frmMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

template <class W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

frmOption::frmOption(frmMain* main) : QDialog(main), main_(main) {
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral("界面方案"));

    auto* kinds = new QHBoxLayout;
    optLocalSkins = Named(new QRadioButton(QStringLiteral("本地皮肤"), this), "optLocalSkins");
    optSystemSkins = Named(new QRadioButton(QStringLiteral("系统皮肤"), this), "optSystemSkins");
    optSkinType = Named(new QRadioButton(QStringLiteral("无皮肤"), this), "optSkinType");
    // Stays chosen unless the saved gSkinType is 0 or 1, the two kinds that have a list of skins.
    optSkinType->setChecked(true);
    for (QRadioButton* b : {optLocalSkins, optSystemSkins, optSkinType}) kinds->addWidget(b);
    lstSkins = Named(new QListWidget(this), "lstSkins");
    cboColorScheme = Named(new QComboBox(this), "cboColorScheme");
    cboFontSize = Named(new QComboBox(this), "cboFontSize");
    cboFontSize->hide();
    cmbFontSize = Named(new QComboBox(this), "cmbFontSize");
    auto* lists = new QHBoxLayout;
    lists->addWidget(new QLabel(QStringLiteral("颜色设置:"), this));
    lists->addWidget(cboColorScheme, 1);
    lists->addWidget(new QLabel(QStringLiteral("字体:"), this));
    lists->addWidget(cmbFontSize, 1);

    auto* options = Named(new QGroupBox(QStringLiteral("皮肤选项"), this), "frmOptions");
    auto* optionsLayout = new QVBoxLayout(options);
    chkApplyFrameSkin = Named(new QCheckBox(QStringLiteral("Apply Frame Skin"), options), "chkApplyFrameSkin");
    chkApplyMetrics = Named(new QCheckBox(QStringLiteral("Apply Metrics"), options), "chkApplyMetrics");
    chkApplyColors = Named(new QCheckBox(QStringLiteral("Apply Colors"), options), "chkApplyColors");
    for (QCheckBox* b : {chkApplyFrameSkin, chkApplyMetrics, chkApplyColors}) {
        b->setChecked(true);
        optionsLayout->addWidget(b);
    }
    auto* themes = Named(new QGroupBox(QStringLiteral("CommandBars 外观"), this), "frmThemes");
    auto* themesLayout = new QVBoxLayout(themes);
    optCommandBarTheme = new QButtonGroup(this);
    // The button id is the running number i, so it equals the theme index that ApplyTheme,
    // gVisualTheme and the saved setting use.
    for (int i = 0; const QString& name : Bars::ThemeNames()) {
        auto* b = new QRadioButton(name, themes);
        b->setObjectName(QStringLiteral("optCommandBarTheme_%1").arg(i));
        optCommandBarTheme->addButton(b, i++);
        themesLayout->addWidget(b);
    }
    auto* groups = new QHBoxLayout;
    groups->addWidget(options);
    groups->addWidget(themes);
    chkSaveToolBar = Named(new QCheckBox(QStringLiteral("允许工具栏自定义保存"), this), "chkSaveToolBar");
    auto* note = Named(new QLabel(QStringLiteral("说明：皮肤是程序目录 Skin 下的样式表，选择后按应用或确定生效。"), this), "Label1");
    note->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = Named(new QPushButton(QStringLiteral("确  定"), this), "cmdOK");
    QPushButton* cancel = Named(new QPushButton(QStringLiteral("取  消"), this), "cmdCancel");
    QPushButton* apply = Named(new QPushButton(QStringLiteral("应用(&A)"), this), "cmdApply");
    for (QPushButton* b : {ok, cancel, apply}) {
        // With no default button, Enter in a list or box does not press OK.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kinds);
    layout->addWidget(lstSkins, 1);
    layout->addLayout(lists);
    layout->addLayout(groups);
    layout->addWidget(chkSaveToolBar);
    layout->addWidget(note);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] {
        SaveSysSetting();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, &frmOption::SaveSysSetting);
    connect(optLocalSkins, &QRadioButton::clicked, this, [this] { FillSkins(0); });
    connect(optSystemSkins, &QRadioButton::clicked, this, [this] { FillSkins(1); });
    connect(lstSkins, &QListWidget::currentRowChanged, this, &frmOption::SkinChosen);
    connect(chkApplyFrameSkin, &QCheckBox::clicked, this, [this] { OptionBit(chkApplyFrameSkin, Skins::kApplyFrameSkin); });
    connect(chkApplyMetrics, &QCheckBox::clicked, this, [this] {
        OptionBit(chkApplyMetrics, Skins::kApplyMetrics);
        cboFontSize->setEnabled(chkApplyMetrics->isChecked());
    });
    connect(chkApplyColors, &QCheckBox::clicked, this, [this] { OptionBit(chkApplyColors, Skins::kApplyColors); });
    // A click changes the shared index and the bars before anything is written; only
    // SaveSysSetting stores it.
    connect(optCommandBarTheme, &QButtonGroup::idClicked, this, [this](int index) {
        gVisualTheme = index;
        ApplyTheme(gVisualTheme);
    });

    // The saved theme is applied at once, even when the dialog is cancelled.
    if (QAbstractButton* theme = optCommandBarTheme->button(gVisualTheme)) {
        theme->setChecked(true);
        ApplyTheme(gVisualTheme);
    }
    mdlReg::LoadFormPos(this);
    // Checking a radio button in code sends no clicked signal, so the list has to be filled here
    // directly, and before the saved row is looked up in it.
    if (gSkinType == 0 || gSkinType == 1) {
        (gSkinType == 0 ? optLocalSkins : optSystemSkins)->setChecked(true);
        FillSkins(gSkinType);
    }
    // Needs the filled list and the connected signal: moving from row -1 to the saved row runs
    // SkinChosen, which fills both boxes. A row past the end, or -1 for none, is passed over.
    if (gSkinFile >= 0 && gSkinFile < lstSkins->count()) lstSkins->setCurrentRow(gSkinFile);
    chkSaveToolBar->setChecked(gSkinSaveToolBar != 0);
    cmbFontSize->addItems({QStringLiteral("NormalSize"), QStringLiteral("MiddleSize"), QStringLiteral("LargeSize")});
    cmbFontSize->setCurrentIndex(cmbFontSize->findText(gSysFontSize));
}

void frmOption::FillSkins(int skinType) {
    // Clearing would otherwise report a row change and run SkinChosen while Descriptions still
    // holds the previous skins. The two boxes are therefore emptied here directly.
    const QSignalBlocker block(lstSkins);
    lstSkins->clear();
    cboColorScheme->clear();
    cboFontSize->clear();
    Descriptions = Skins::Enumerate(skinType);
    for (const Skins::Description& d : Descriptions) lstSkins->addItem(d.name);
}

void frmOption::SkinChosen() {
    const int row = lstSkins->currentRow();
    if (row >= 0 && row < Descriptions.size()) {
        cboColorScheme->clear();
        cboFontSize->clear();
        for (const Skins::IniEntry& e : Descriptions[row].entries) AddIniFile(e);
    }
    cboColorScheme->setCurrentIndex(cboColorScheme->count() ? 0 : -1);
    cboFontSize->setCurrentIndex(cboFontSize->count() ? 0 : -1);
}

// An entry is a pair of scheme and size, but each box lists a value once. Entries Blue/Normal,
// Blue/Large and Silver/Large give the schemes Blue and Silver and the sizes Normal and Large. The
// boxes can then form Silver/Normal, which has no entry; ApplySkinEx allows for that.
void frmOption::AddIniFile(const Skins::IniEntry& entry) {
    if (cboColorScheme->findText(entry.colorScheme, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        cboColorScheme->addItem(entry.colorScheme);
    if (cboFontSize->findText(entry.fontSize, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        cboFontSize->addItem(entry.fontSize);
}

// Changes the shared options through the reference, without waiting for Apply. For a bit of 2,
// ticking turns 5 into 7 and unticking turns 7 back into 5; the other bits stay.
void frmOption::OptionBit(QCheckBox* box, int bit) {
    int& options = Skins::ApplyOptions();
    options = box->isChecked() ? options | bit : options & ~bit;
}

void frmOption::ApplyTheme(int iIndex) {
    if (const auto theme = Bars::ThemeFromIndex(iIndex); theme && main_) main_->CmdBars().SetVisualTheme(*theme);
}

void frmOption::ApplySkinEx() {
    if (optSkinType->isChecked()) {
        Skins::LoadSkin({}, {});
        return;
    }
    const int row = lstSkins->currentRow();
    // With no skin, scheme or size chosen the look stays as it is.
    if (row < 0 || row >= Descriptions.size() || cboFontSize->currentIndex() < 0 || cboColorScheme->currentIndex() < 0)
        return;
    const Skins::Description& d = Descriptions[row];
    bool matched = false;
    // LoadSkin stands to the left of ||, so it runs for each matching entry even after an earlier
    // one has succeeded; one success is enough to keep the skin.
    for (const Skins::IniEntry& e : d.entries)
        if (e.fontSize == cboFontSize->currentText() && e.colorScheme == cboColorScheme->currentText())
            matched = Skins::LoadSkin(d.path, e.iniFile) || matched;
    // A pair without an entry, or one for which LoadSkin returned false each time, ends in the
    // same call as the no-skin choice.
    if (!matched) Skins::LoadSkin({}, {});
    ApplyTheme(gVisualTheme);
}

void frmOption::SaveSysSetting() {
    ApplySkinEx();
    const auto save = [](const char* name, const QVariant& value) {
        mdlReg::SaveRegSetting(QString::fromLatin1(name), value);
    };
    save("SkinType", optLocalSkins->isChecked() ? 0 : optSystemSkins->isChecked() ? 1 : 2);
    save("SkinFile", lstSkins->currentRow());
    save("SkinColor", cboColorScheme->currentText());
    save("SkinFontSize", cboFontSize->currentText());
    save("SysFontSize", cmbFontSize->currentText());
    save("SkinOption0", int(chkApplyFrameSkin->isChecked()));
    save("SkinOption1", int(chkApplyMetrics->isChecked()));
    save("SkinOption2", int(chkApplyColors->isChecked()));
    save("SkinSaveToolBar", int(chkSaveToolBar->isChecked()));
    // checkedId is -1 while no theme button is checked, as when the saved index has no button; the
    // stored theme is then left alone.
    if (optCommandBarTheme->checkedId() >= 0) save("VisualTheme", optCommandBarTheme->checkedId());
    // Has to follow the saves, or the settings would be read back without the new values.
    mdlSystem::LoadSysSetting();
}

// OK, Cancel and closing the window all end here, so the position is kept even when the changes
// are not.
void frmOption::done(int result) {
    mdlReg::SaveFormPos(this);
    QDialog::done(result);
}
