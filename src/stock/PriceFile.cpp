#include "stock/PriceFile.h"

#include "core/mdlFile.h"
#include "core/mdlSystemDb.h"
#include "platform/db/DbLink.h"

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
    if (!link.ExecuteSql(QStringLiteral("Delete From ") + kPriceTable)) return link.LastErrorText();
    const RecordsetPtr rs = link.OpenRecordset(QStringLiteral("Select * From ") + kPriceTable);
    if (!rs) return link.LastErrorText();
    for (const clsMtl* line : lines) {
        rs->AddNew();
        clsMtl copy = line->Clone();
        const QStringList refused = copy.Serial(false, *rs);
        if (!refused.isEmpty()) return refusedColumns(refused);
        if (!rs->Update()) return rs->LastError();
    }
    return {};
}

}  // namespace

QString PriceFileTemplatePath() { return mdlFile::JoinPath(mdlSystem::DataFolder(), QStringLiteral("qzMtl.mtl")); }

QString WritePriceFile(const QString& path, const std::vector<const clsMtl*>& lines) {
    if (path.isEmpty()) return QStringLiteral("没有选择文件");
    const bool madeHere = !QFileInfo::exists(path);
    if (madeHere) {
        const QString from = PriceFileTemplatePath();
        if (!QFile::copy(from, path)) return QStringLiteral("无法从模板 ") + from + QStringLiteral(" 建立文件");
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    }
    QString error;
    {
        DbLink link;
        if (openFile(link, path, error)) {
            if (!link.BeginTrans()) {
                error = link.LastErrorText();
            } else {
                error = replaceRows(link, lines);
                if (error.isEmpty() && !link.CommitTrans()) error = link.LastErrorText();
                if (!error.isEmpty() && link.InTransaction()) link.RollbackTrans();
            }
        }
    }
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
            lines.RemoveAll();
            return lines;
        }
        const QString key = PriceKey(line);
        if (!lines.Exists(key)) lines.Add(key, std::move(line));
    }
    return lines;
}

// The code and unit apart, so that no code and unit run into another pair.
QString PriceKey(const clsMtl& line) { return line.Code + u'\t' + line.Unit + u'K'; }

void ApplyPrices(clsMtl& line, const clsMtl& priced) {
    line.CostPrice = priced.CostPrice;
    line.SalePrice = priced.SalePrice;
    line.SetCJPrice(priced.CJPrice());
    line.UpdatePrice(priced.Price());
}

}  // namespace mdlMtl
