// Older workbooks into the newer format, read and written by the program
// itself rather than by an outside conversion tool.
#include "grid/mdlIO.h"

#include "platform/office/XlsFile.h"
#include "platform/office/XlsxFile.h"
#include "platform/ui/CursorScope.h"
#include "platform/ui/Prompt.h"

#include <QFileInfo>

namespace mdlIO {

bool ConvertExcelFile(const QString& file, const QString& format) {
    const auto refuse = [](const QString& why) {
        Ui::MsgBox(why, Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    };
    if (format.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0)
        return refuse(QStringLiteral("只能转换为 Excel 高版本格式（.xlsx）。"));
    Ui::CursorScope busy(Qt::WaitCursor);
    QString error;
    const std::optional<Office::Workbook> book = Office::ReadXls(file, &error);
    if (!book) return refuse(QStringLiteral("文件转换失败：") + error);
    const QFileInfo source(file);
    const QString target = source.dir().filePath(source.completeBaseName() + QStringLiteral(".xlsx"));
    if (!Office::WriteXlsx(target, *book, &error)) return refuse(QStringLiteral("文件转换失败：") + error);
    return true;
}

}  // namespace mdlIO
