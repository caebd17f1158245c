#include "grid/mdlIO.h"

#include "core/AppInfo.h"
#include "core/mdlFile.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/GridFile.h"
#include "platform/os/Shell.h"
#include "platform/ui/Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mdlIO {

bool ProcExport(QWidget* window, Flex::FlexGrid& grid, const QString& title) {
    const bool workbook = bool(Flex::CurrentWorkbookWriter());
    const QString csv = QStringLiteral("CSV 文件 (*.csv)");
    const QString filter = workbook ? QStringLiteral("Excel 文件 (*.xlsx);;") + csv : csv;
    const QString proposed = QDir(gDftPathOutput).filePath(title + (workbook ? QStringLiteral(".xlsx") : QStringLiteral(".csv")));
    const QString file = Ui::GetSaveFileName(QStringLiteral("导出到Excel"), proposed, filter);
    if (file.isEmpty()) return false;
    const bool asCsv = !workbook || file.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    if (!grid.SaveGrid(file, asCsv ? Flex::FileCommaText : Flex::FileWorkbook)) {
        mdlFile::WriteErrLog(window, QStringLiteral("ProcExport"), file, QStringLiteral("导出失败"));
        Ui::MsgBox(QStringLiteral("导出失败：") + file, Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    if (Ui::MsgBox(QStringLiteral("导出成功：") + file + QStringLiteral("\r是否打开该文件？"), Ui::Buttons::YesNo,
                   Ui::Icon::Question) == Ui::Answer::Yes)
        Os::Shell::OpenDocument(file, {QFileInfo(file).absolutePath()});
    return true;
}

QString ShowFileDialogByExt(const QString& path, const QString& ext, const QString& title) {
    const mdlFile::FileKindFilter kind = mdlFile::FilterOfKind(ext);
    const QString start = path.isEmpty() ? kind.folder : path;
    const QString file =
        Ui::GetSaveFileName(title.isEmpty() ? QStringLiteral("另存为...") : title, start, kind.filter);
    if (file.isEmpty()) return {};
    QFileInfo info(file);
    if (info.exists() && !info.permission(QFileDevice::WriteOwner)) {
        if (Ui::MsgBox(u'[' + file + QStringLiteral("]是一个只读文件,是否强行覆盖它?"), Ui::Buttons::YesNo,
                       Ui::Icon::Question) != Ui::Answer::Yes)
            return {};
        QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);
    }
    return file;
}

}  // namespace mdlIO
