#pragma once
// The appearance options: local, system or no skin, a skin with its colour
// scheme, the windows' font size, the skin options and the visual theme of
// the main window's command bars, saved as settings.
#include <QDialog>

#include "settings/SkinFramework.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;
class frmMain;

class frmOption : public QDialog {
    Q_OBJECT
public:
    explicit frmOption(frmMain* main);

    // The command bars get theme 0 to 4; any other index does nothing.
    void ApplyTheme(int iIndex);
    // Lays the chosen skin over the program (the command bars keep their theme).
    void ApplySkinEx();
    // Applies, writes the appearance settings and reads the settings back.
    void SaveSysSetting();

protected:
    void done(int result) override;

private:
    void FillSkins(int skinType);
    void SkinChosen();
    void AddIniFile(const Skins::IniEntry& entry);
    void OptionBit(QCheckBox* box, int bit);

    frmMain* main_;
    QList<Skins::Description> Descriptions;
    QRadioButton* optLocalSkins = nullptr;
    QRadioButton* optSystemSkins = nullptr;
    QRadioButton* optSkinType = nullptr;
    QListWidget* lstSkins = nullptr;
    QComboBox* cboColorScheme = nullptr;
    QComboBox* cboFontSize = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QCheckBox* chkApplyFrameSkin = nullptr;
    QCheckBox* chkApplyMetrics = nullptr;
    QCheckBox* chkApplyColors = nullptr;
    QButtonGroup* optCommandBarTheme = nullptr;
    QCheckBox* chkSaveToolBar = nullptr;
};
