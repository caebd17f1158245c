/*
 * Moves prices between a goods grid and the price table of a library file. Export collects the
 * lines held by the rows and lets WritePriceFile replace the table in one transaction; import
 * loads the table into a dictionary and looks up each row's line by PriceKey. Errors travel as
 * text, where empty means success, and reportFailure turns them into a log entry and a message.
 * ReadPriceFile and WritePriceFile show no messages themselves.
 */
#include "stock/PriceFile.h"

#include "core/mdlFile.h"
#include "core/mdlSystemDb.h"
#include "grid/mdlIO.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsGrid.h"

#include <QFile>
#include <QFileInfo>

namespace mdlMtl {
namespace {

const QString kPriceTable = QStringLiteral("Pub_CJPrice");

// Opens the goods library file; the reason in error when it cannot.
bool openFile(DbLink& link, const QString& path, QString& error) {
    link.DataSource = path;
    if (link.Open()) return true;
    error = link.LastErrorText();
    return false;
}

QString refusedColumns(const QStringList& columns) {
    return QStringLiteral("以下字段无法复制：") + columns.join(u',');
}

// Rows of the price table replaced by the lines inside the open transaction.
QString replaceRows(DbLink& link, const std::vector<const clsMtl*>& lines) {
    // Returning a text makes WritePriceFile roll back, which brings the deleted rows back; the
    // commit is also left to that function.
    if (!link.ExecuteSql(QStringLiteral("Delete From ") + kPriceTable)) return link.LastErrorText();
    const RecordsetPtr rs = link.OpenRecordset(QStringLiteral("Select * From ") + kPriceTable);
    if (!rs) return link.LastErrorText();
    for (const clsMtl* line : lines) {
        rs->AddNew();
        // Serial is run on a copy, so the caller's const line is not involved in the write.
        clsMtl copy = line->Clone();
        const QStringList refused = copy.Serial(false, *rs);
        if (!refused.isEmpty()) return refusedColumns(refused);
        if (!rs->Update()) return rs->LastError();
    }
    return {};
}

void tell(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }

bool reportFailure(const QString& what, const QString& path, const QString& error) {
    // The result is true when there was a failure, so callers stop on true.
    if (error.isEmpty()) return false;
    mdlFile::WriteErrLog("mdlMtl", QStringLiteral("LoadProp"), path, error);
    tell(what + QStringLiteral("失败：") + error);
    return true;
}

void importPrices(Flex::FlexGrid& grd) {
    const QString path = mdlFile::ShowFileDialog({}, QStringLiteral("mtl"));
    if (path.isEmpty()) return;
    QString error;
    const Dictionary<clsMtl> priced = ReadPriceFile(path, error);
    // Tested before any row is touched, so an unreadable file changes no price in the grid.
    if (reportFailure(QStringLiteral("导入"), path, error)) return;
    TailCellWriter tail(grd);
    for (int r = grd.FixedRows(); r < grd.Rows(); ++r) {
        const MtlPtr line = RowMtl(grd, r);
        if (!line) continue;
        // A repriced row is written again whole, so that its price cells show the new prices.
        if (const clsMtl* from = priced.Find(PriceKey(*line))) {
            // Changes the line shared with the row's other holders, so the prices count there too
            // and not only in the cells.
            ApplyPrices(*line, *from);
            UpdateMtlToGrid(grd, line, r, true);
        } else {
            tail.Write(*line, r);
        }
    }
    tell(QStringLiteral("已经成功导入！"));
}

void exportPrices(Flex::FlexGrid& grd) {
    const QString path = mdlIO::ShowFileDialogByExt({}, QStringLiteral("mtl"));
    if (path.isEmpty()) return;
    // Keeps shared ownership of the lines while the plain pointers taken from them below are in
    // use.
    std::vector<MtlPtr> held;
    for (int r = grd.FixedRows(); r < grd.Rows(); ++r)
        if (MtlPtr line = RowMtl(grd, r)) held.push_back(std::move(line));
    std::vector<const clsMtl*> lines;
    for (const MtlPtr& line : held) lines.push_back(line.get());
    if (reportFailure(QStringLiteral("导出"), path, WritePriceFile(path, lines))) return;
    tell(QStringLiteral("已经成功导出！"));
}

}  // namespace

void LoadProp(Flex::FlexGrid& grd, int lngMode) {
    if (lngMode == 1)
        importPrices(grd);
    else
        exportPrices(grd);
}

QString PriceFileTemplatePath() { return mdlFile::JoinPath(mdlSystem::DataFolder(), QStringLiteral("qzMtl.mtl")); }

QString WritePriceFile(const QString& path, const std::vector<const clsMtl*>& lines) {
    if (path.isEmpty()) return QStringLiteral("没有选择文件");
    // Remembered from before the copy, because afterwards the file exists either way; it decides
    // whether a failure may remove the file.
    const bool madeHere = !QFileInfo::exists(path);
    if (madeHere) {
        const QString from = PriceFileTemplatePath();
        if (!QFile::copy(from, path)) return QStringLiteral("无法从模板 ") + from + QStringLiteral(" 建立文件");
        // A copy takes over the template's permissions, so a read-only template would otherwise
        // give a file that cannot be written.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    }
    QString error;
    {
        // The inner block ends the link's life before the file may be removed below; an open file
        // cannot be deleted on every platform.
        DbLink link;
        if (openFile(link, path, error)) {
            if (!link.BeginTrans()) {
                error = link.LastErrorText();
            } else {
                error = replaceRows(link, lines);
                // The commit is tried only when all rows went in, and its own failure becomes the
                // error.
                if (error.isEmpty() && !link.CommitTrans()) error = link.LastErrorText();
                // Asked first because a failed commit may already have ended the transaction.
                if (!error.isEmpty() && link.InTransaction()) link.RollbackTrans();
            }
        }
    }
    // A file that existed before is never removed, only rolled back.
    if (!error.isEmpty() && madeHere) QFile::remove(path);
    return error;
}

Dictionary<clsMtl> ReadPriceFile(const QString& path, QString& error) {
    error.clear();
    Dictionary<clsMtl> lines;
    if (!QFileInfo::exists(path)) {
        error = QStringLiteral("文件不存在：") + path;
        return lines;
    }
    DbLink link;
    if (!openFile(link, path, error)) return lines;
    const RecordsetPtr rs = link.OpenRecordset(QStringLiteral("Select * From ") + kPriceTable);
    if (!rs) {
        error = link.LastErrorText();
        return lines;
    }
    for (; !rs->IsEOF(); rs->MoveNext()) {
        clsMtl line;
        const QStringList refused = line.Serial(true, *rs);
        if (!refused.isEmpty()) {
            error = refusedColumns(refused);
            // Lines read so far are dropped, so that a partly read list cannot be taken for a
            // whole one.
            lines.RemoveAll();
            return lines;
        }
        // Built before the line is moved into the dictionary, as the key needs its code and unit.
        // A later line with the same key is ignored.
        const QString key = PriceKey(line);
        if (!lines.Exists(key)) lines.Add(key, std::move(line));
    }
    return lines;
}

// The code and unit apart, so that no code and unit run into another pair.
QString PriceKey(const clsMtl& line) { return line.Code + u'\t' + line.Unit + u'K'; }

void ApplyPrices(clsMtl& line, const clsMtl& priced) {
    // Only prices are assigned here; both lines are expected to have been matched by PriceKey
    // beforehand.
    line.CostPrice = priced.CostPrice;
    line.SalePrice = priced.SalePrice;
    line.SetCJPrice(priced.CJPrice());
    line.UpdatePrice(priced.Price());
}

}  // namespace mdlMtl
