#include "core/mdlSysSetting.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/VbError.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "platform/os/clsPrint.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

int gRemindMinutes = 0, gShowRemind = 0, gShowRemindMinutesFlag = 0;
int gShowSysIcon = 0, gKeyDownAppend = 0, gKeyEnter = 0;
int gSkinType = 0, gSkinFile = 0;
QString gSkinColor, gSkinFontSize, gSysFontSize;
int gSkinSaveToolBar = 0, gVisualTheme = 0, gShowIconSize = 0;
int gShowHideRpt = 0, gPrintByType = 0, gPrintAfter = 0;
QString gPrinterDftNamePre, gPrinterDftNameAfter;
int gAutoLog = 0;
QString gDftCK, gCurDept;
int gAutoCKTip = 0, gAutoCalcCMtlAmount = 0, gDftPriceType = 0, gUseFZUnit = 0, gImgBrowMode = 0;

namespace mdlSystem {
namespace {

// Reads settings and remembers the last failure, which goes to the log once.
class SettingReader {
public:
    // Strict: a stored value that is not a whole number leaves the variable.
    void WholeNumber(const QString& name, int& variable, const QVariant& defaultValue) {
        const QVariant value = mdlReg::GetRegSetting(name, defaultValue);
        std::optional<int> number;
        if (value.typeId() == QMetaType::Int)
            number = value.toInt();
        else
            number = Vb::ToLong(value.toString());
        if (number)
            variable = *number;
        else
            fail(VbError::TypeMismatch());
    }
    // Lenient: the number at the start of the text, 0 when there is none.
    void Number(const QString& name, int& variable, const QVariant& defaultValue) {
        try {
            variable = Vb::RoundToLong(Vb::Val(mdlReg::GetRegSetting(name, defaultValue).toString()));
        } catch (const VbError& e) {
            fail(e);
        }
    }
    void Text(const QString& name, QString& variable, const QString& defaultValue) {
        variable = mdlReg::GetRegSetting(name, defaultValue).toString();
    }
    QString Text(const QString& name, const QString& defaultValue) {
        return mdlReg::GetRegSetting(name, defaultValue).toString();
    }
    // Only the last level is made: a folder whose parent is missing fails.
    void MakeFolder(const QString& path) {
        if (QFileInfo(path).isDir()) return;
        if (path.isEmpty() || !QDir().mkdir(path)) fail(VbError(76, QStringLiteral("路径未找到")));
    }
    void WriteLogIfFailed() const {
        if (failure_)
            mdlFile::WriteErrLog("mdlMain.", QStringLiteral("LoadSysSetting"), {}, failure_->Description,
                                 *failure_);
    }

private:
    void fail(const VbError& e) { failure_ = ErrorInfo{e.Number(), e.Description()}; }
    std::optional<ErrorInfo> failure_;
};

void readFolders(SettingReader& r) {
    const QString corp = CorpRootFolder() + u'/' + gSoftCorpName;
    const QString corpSetting = r.Text(QStringLiteral("DftPathCorp"), corp);
    if (!QFileInfo(corpSetting).isDir()) {
        r.MakeFolder(corpSetting);
        // The company folder was removed since the last load: keep the
        // working folder that is still there.
        if (!gDftPathWork.isEmpty() && QFileInfo(gDftPathWork).isDir())
            mdlReg::SaveRegSetting(QStringLiteral("DftPathWork"), gDftPathWork);
    }
    r.MakeFolder(corp);
    r.Text(QStringLiteral("DftPathWork"), gDftPathWork, corp + u'/' + App::Title());
    r.MakeFolder(gDftPathWork);
    r.MakeFolder(gDftPathWork + QStringLiteral("/Data"));
    const struct {
        const char* name;
        QString* variable;
        const char* sub;
    } kWorkFolders[] = {{"DftPathPhoto", &gDftPathPhoto, "/Image"},
                        {"DftPathMtl", &gDftPathMtl, "/Price"},
                        {"DftPathOutput", &gDftPathOutput, "/Output"},
                        {"DftPathBackup", &gDftPathBackup, "/Backup"}};
    for (const auto& f : kWorkFolders) {
        r.Text(QString::fromLatin1(f.name), *f.variable, gDftPathWork + QString::fromLatin1(f.sub));
        r.MakeFolder(*f.variable);
    }
    const QString logFolder = App::Path() + QStringLiteral("/Log");
    r.MakeFolder(logFolder);
    r.Text(QStringLiteral("DftPathLog"), gDftPathLog, logFolder);
    r.Text(QStringLiteral("DftPathRpt"), gDftPathRpt, App::Path() + QStringLiteral("/Report"));
}

}  // namespace

QString CorpRootFolder() { return QDir::homePath(); }

void LoadSysSetting() {
    SettingReader r;
    const QString edition = QString::number(gSoftID);
    r.WholeNumber(QStringLiteral("RemindMinutes") + edition, gRemindMinutes, 10);
    r.WholeNumber(QStringLiteral("ShowRemind") + edition, gShowRemind, 0);
    r.WholeNumber(QStringLiteral("ShowRemindMinutesFlag") + edition, gShowRemindMinutesFlag, 0);
    r.WholeNumber(QStringLiteral("ShowSysIcon"), gShowSysIcon, 1);
    r.WholeNumber(QStringLiteral("KeyDownAppend"), gKeyDownAppend, 0);
    r.WholeNumber(QStringLiteral("KeyEnter"), gKeyEnter, 0);
    r.WholeNumber(QStringLiteral("SkinType"), gSkinType, Is64BitWindows() ? 2 : 0);
    r.WholeNumber(QStringLiteral("SkinFile"), gSkinFile, 0);
    r.Text(QStringLiteral("SkinColor"), gSkinColor, QStringLiteral("Blue"));
    r.Text(QStringLiteral("SkinFontSize"), gSkinFontSize, QStringLiteral("NormalSize"));
    r.Text(QStringLiteral("SysFontSize"), gSysFontSize, QStringLiteral("NormalSize"));
    r.WholeNumber(QStringLiteral("SkinSaveToolBar"), gSkinSaveToolBar, QStringLiteral("0"));
    r.WholeNumber(QStringLiteral("VisualTheme"), gVisualTheme, 2);
    r.WholeNumber(QStringLiteral("ShowIconSize"), gShowIconSize, 1);
    readFolders(r);
    r.WholeNumber(QStringLiteral("ShowHideRpt"), gShowHideRpt, 0);
    r.WholeNumber(QStringLiteral("PrintByType"), gPrintByType, 0);
    r.WholeNumber(QStringLiteral("PrintAfter"), gPrintAfter, 0);
    const QString printer = gPrint().GetDftPrintName();
    r.Text(QStringLiteral("PrinterDftNamePre"), gPrinterDftNamePre, printer);
    r.Text(QStringLiteral("PrinterDftNameAfter"), gPrinterDftNameAfter, printer);
    r.Number(QStringLiteral("AutoLog"), gAutoLog, 1);
    r.Text(QStringLiteral("DftCK"), gDftCK, QString());
    r.Text(QStringLiteral("CurDept"), gCurDept, QString());
    r.WholeNumber(QStringLiteral("AutoCKTip"), gAutoCKTip, 1);
    r.Number(QStringLiteral("AutoCalcCMtlAmount"), gAutoCalcCMtlAmount, 0);
    r.Number(QStringLiteral("DftPriceType"), gDftPriceType, 0);
    r.Number(QStringLiteral("UseFZUnit"), gUseFZUnit, 0);
    r.WriteLogIfFailed();
    SettingReader last;  // a failure here is not logged
    last.WholeNumber(QStringLiteral("ImgBrowMode"), gImgBrowMode, QStringLiteral("1"));
}

}  // namespace mdlSystem
