/*
 * Imports goods lines in two layers: GridImportMtl handles the file dialog, the reading and the
 * messages, ImportGoodsRows only the rows. The first row becomes a list of grid keys; each later
 * row is reduced to a goods code and a hash from key to cell text. A code that the current
 * GoodsLinePort knows gets a new grid row, which the port then fills; an unknown code is collected
 * and shown to the user at the end.
 */
#include "grid/GridImport.h"

#include "core/AppInfo.h"
#include "core/mdlFile.h"
#include "grid/GoodsLinePort.h"
#include "grid/GridRowTools.h"
#include "grid/WorkbookFiles.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

namespace mdlIO {

namespace {

// The grid's own spelling of a key, so that "amount" in a file reaches "Amount".
QString GridKey(const Flex::FlexGrid& grid, const QString& key) {
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.ColKey(c).compare(key, Qt::CaseInsensitive) == 0) return grid.ColKey(c);
    return key;
}

}  // namespace

ImportResult ImportGoodsRows(Flex::FlexGrid& grid, const std::vector<QStringList>& rows) {
    ImportResult result;
    mdlGridEx::GoodsLinePort* goods = mdlGridEx::CurrentGoodsLinePort();
    if (rows.empty() || !goods) return result;
    QStringList keys;
    int codeCol = -1;
    for (const QString& raw : rows.front()) {
        const QString key = raw.trimmed();
        // The first of the two names met becomes the code column; a second one is treated as an
        // ordinary column. The list grows by one for each header cell, blank ones too, so keys[c]
        // stays the key of row[c].
        if (codeCol < 0 && (key.compare(QLatin1String("CLCode"), Qt::CaseInsensitive) == 0 ||
                            key.compare(QLatin1String("Code"), Qt::CaseInsensitive) == 0))
            codeCol = int(keys.size());
        keys << GridKey(grid, key);
    }
    if (codeCol < 0) return result;
    for (size_t r = 1; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        const QString code = row.value(codeCol).trimmed();
        if (code.isEmpty()) continue;
        if (!goods->CodeExists(code)) {
            result.unknownCodes << code;
            continue;
        }
        QHash<QString, QString> cells;
        // A row may be shorter than the header, for instance 3 cells under 5 names; the missing
        // cells are left out of the hash. If two columns share a key, the right one replaces the
        // left.
        for (int c = 0; c < keys.size(); ++c)
            if (c != codeCol && c < row.size()) cells.insert(keys[c], row[c]);
        const int target = mdlGridEx::GridAddRow(&grid, true);
        goods->FillFromGoods(grid, target, code, cells);
        ++result.added;
    }
    return result;
}

int GridImportMtl(QWidget* mainWindow, Flex::FlexGrid& grid, int gridType, const QString& table, int billId) {
    const QString file = Ui::GetOpenFileName(QStringLiteral("导入商品"), gDftPathOutput,
                                             QStringLiteral("Excel 文件 (*.xlsx);;CSV 文件 (*.csv)"));
    if (file.isEmpty()) return 0;
    const auto rows = ReadTable(file);
    if (!rows) {
        mdlFile::WriteErrLog(mainWindow, QStringLiteral("GridImportMtl"),
                             QStringLiteral("%1 %2 %3").arg(gridType).arg(table).arg(billId), file);
        Ui::MsgBox(QStringLiteral("无法读取文件：") + file, Ui::Buttons::Ok, Ui::Icon::Warning);
        return 0;
    }
    const ImportResult result = ImportGoodsRows(grid, *rows);
    // Unknown codes alone do not end here: 0 lines added with 2 unknown codes still leads to the
    // summary below.
    if (result.added == 0 && result.unknownCodes.isEmpty()) {
        Ui::MsgBox(QStringLiteral("文件第一行没有商品编码列(CLCode)，或文件中没有数据！"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        return 0;
    }
    QString text = QStringLiteral("成功导入%1行商品。").arg(result.added);
    if (!result.unknownCodes.isEmpty())
        text += QStringLiteral("\r以下商品编码不存在：") + result.unknownCodes.join(QStringLiteral("，"));
    Ui::MsgBox(text, Ui::Buttons::Ok, result.unknownCodes.isEmpty() ? Ui::Icon::Information : Ui::Icon::Warning);
    return result.added;
}

}  // namespace mdlIO
