#include "analysis/StockCountAnalysis.h"

#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"
#include "stock/GoodsGrid.h"

#include <QDate>
#include <QRegularExpression>

namespace mdlRpt {

namespace {

const QString kTable = QStringLiteral("Anly_CKCJB");
const QStringList kTextColumns = {QStringLiteral("CLCode"), QStringLiteral("Unit"),  QStringLiteral("CLName"),
                                  QStringLiteral("XHType"), QStringLiteral("Color"), QStringLiteral("SizeEx")};

bool fail(DbLink& db) {
    mdlFile::WriteErrLog("mdlRpt", QStringLiteral("AnlyPDCKCJB"), {}, db.LastErrorText());
    return false;
}

// One table holds every user's rows, told apart by UserName.
bool ensureTable(DbLink& db) {
    if (db.TableExists(kTable)) return true;
    QString columns = QStringLiteral("UserName Text(50), CKName Text(50)");
    for (const QString& c : kTextColumns) columns += QStringLiteral(", ") + c + QStringLiteral(" Text(100)");
    columns += QStringLiteral(", CostPrice Double, QMAmount Double, QMSumPrice Double, CusVal1 Double, CusVal2 Double, "
                              "CusVal3 Double");
    return db.ExecuteSql(QStringLiteral("Create Table ") + kTable + QStringLiteral(" (") + columns + u')');
}

void fillGrid(Flex::FlexGrid& grid, Recordset& rs) {
    grid.SetRows(grid.FixedRows());
    const int bookCol = grid.ColIndex(QStringLiteral("QMAmount"));
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        auto line = std::make_shared<clsMtl>();
        line->Code = rs.Value(QStringLiteral("CLCode")).toString();
        line->Name = rs.Value(QStringLiteral("CLName")).toString();
        line->Unit = rs.Value(QStringLiteral("Unit")).toString();
        line->XHType = rs.Value(QStringLiteral("XHType")).toString();
        line->Color = rs.Value(QStringLiteral("Color")).toString();
        line->SizeEx = rs.Value(QStringLiteral("SizeEx")).toString();
        line->CKName = rs.Value(QStringLiteral("CKName")).toString();
        line->CostPrice = RowValues::Number(RowValues::Text(rs.Value(QStringLiteral("CostPrice"))));
        line->SetOriginPrice(line->CostPrice);
        line->QMAmount = RowValues::Number(RowValues::Text(rs.Value(QStringLiteral("QMAmount"))));
        line->SetAmount(Money());
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        mdlMtl::UpdateMtlToGrid(grid, line, row, true);
        if (bookCol > 0) grid.SetTextMatrix(row, bookCol, line->QMAmount.ToText());
    }
}

}  // namespace

bool AnlyPDCKCJB(bool bByCK, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& strCondition,
                 const QString& strFields, int, int) {
    if (!gDbAdo) return false;
    DbLink& db = *gDbAdo;
    QStringList fields;
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (const QString& f : strFields.split(u',', Qt::SkipEmptyParts)) {
        const QString field = f.trimmed();
        if (!kTextColumns.contains(field, Qt::CaseInsensitive) || !name.match(field).hasMatch()) {
            mdlFile::WriteErrLog("mdlRpt", QStringLiteral("AnlyPDCKCJB"), {}, QStringLiteral("分组字段无效：") + field);
            return false;
        }
        fields << field;
    }
    if (!fields.contains(QStringLiteral("CLCode"), Qt::CaseInsensitive)) fields.prepend(QStringLiteral("CLCode"));
    Ui::ProgressScope progress(QStringLiteral("正在进行商品库存统计"));
    if (!ensureTable(db)) return fail(db);
    const QString user = Sql::Text(gUserName);
    if (!db.ExecuteSql(QStringLiteral("Delete From ") + kTable + QStringLiteral(" Where UserName=") + user))
        return fail(db);
    const QString group = (bByCK ? QStringLiteral("CKName,") : QString()) + fields.join(u',');
    const QString warehouse = bByCK ? QStringLiteral("CKName") : QStringLiteral("''");
    const QString condition = strCondition.trimmed().isEmpty() ? QStringLiteral("1=1") : strCondition;
    // The lines of the bills dated before today, picked by bill number: both
    // engines then read the lines by their bill's index, not the header of
    // each of a million lines as a join through the stock view does.
    const QString insert =
        QStringLiteral("Insert Into ") + kTable + QStringLiteral(" (UserName, CKName, ") + fields.join(u',') +
        QStringLiteral(", CostPrice, QMAmount, QMSumPrice, CusVal1, CusVal2, CusVal3) Select ") + user + u',' +
        warehouse + u',' + fields.join(u',') +
        QStringLiteral(", Max(CostPrice), Sum(Amount*IOType), Sum(Amount*CostPrice*IOType), Sum(CusVal1*IOType), "
                       "Sum(CusVal2*IOType), Sum(CusVal3*IOType) From JXC_IOCKCJB Where EditFlag > -1 And BillCode In "
                       "(Select Code From JXC_IOCK Where BillDate<") +
        Sql::Text(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))) + QStringLiteral(") And (") +
        condition + QStringLiteral(") Group By ") + group;
    if (!db.ExecuteSql(insert)) return fail(db);
    rs = db.OpenRecordset(QStringLiteral("Select * From ") + kTable + QStringLiteral(" Where UserName=") + user +
                          QStringLiteral(" Order By CLCode"));
    if (!rs) return fail(db);
    if (grid) fillGrid(*grid, *rs);
    return true;
}

}  // namespace mdlRpt
