/*
 * Fills the dictionary of named values for a bill's report, one source after another: supplier,
 * customer, company information and, for type 58, the assembled goods. Each source has its own
 * prefix, which keeps equal column names apart. A statement that cannot be opened throws, and the
 * single catch in BuildRptParm logs it and turns it into false.
 */
#include "billfollow/ReportParms.h"

#include "bills/RowValues.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"

namespace mdlJxc {
namespace {

// Derives from std::runtime_error so that BuildRptParm's catch of std::exception takes it together
// with errors thrown by the helpers.
class BuildFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

RecordsetPtr open(const QString& sql) {
    RecordsetPtr rs = gDbAdo ? gDbAdo->OpenRecordset(sql) : nullptr;
    // A missing connection and a refused statement end the same way, each with its own text for
    // the log.
    if (!rs) throw BuildFailed((gDbAdo ? gDbAdo->LastErrorText() : QStringLiteral("帐套未打开")).toStdString());
    return rs;
}

// Every column of the first row, under the prefix.
void addFirstRow(Dictionary<QString>& parms, const QString& prefix, const QString& sql) {
    const RecordsetPtr rs = open(sql);
    // No row is no failure: the keys of this prefix are simply absent.
    if (rs->IsEOF()) return;
    for (int i = 0; i < rs->FieldCount(); ++i)
        parms.Add(prefix + rs->Field(i).Name.toLower(), RowValues::Text(rs->Value(i)));
}

// The party is found by name, as the order holds it. The two aliases add keys beside the plain
// columns: a supplier gives v_corpcode as well as v_code.
QString partySql(const char* table, const QString& name) {
    return QStringLiteral("Select *,Code as CorpCode ,Name as CorpName From ") + QLatin1String(table) +
           QStringLiteral(" Where Name=") + Sql::Text(name);
}

}  // namespace

bool BuildRptParm(Dictionary<QString>& parms, const clsOrder& order, int orderType, const QString& linesTable) {
    parms = Dictionary<QString>();
    try {
        if (!order.Vender.isEmpty()) addFirstRow(parms, QStringLiteral("v_"), partySql("Pub_Vender", order.Vender));
        if (!order.Customer.isEmpty()) addFirstRow(parms, QStringLiteral("c_"), partySql("Pub_Customer", order.Customer));
        for (const RecordsetPtr rs = open(QStringLiteral("Select * From Sys_Info Order By OrderNo")); !rs->IsEOF();
             rs->MoveNext())
            parms.Add(QStringLiteral("l_") + rs->ValueOr(QStringLiteral("Code")).toString().toLower(),
                      RowValues::Text(rs->ValueOr(QStringLiteral("Cont"))));
        if (orderType == 58) {
            const QString lines = Sql::Name(linesTable);
            // Takes the line marked IsZZCX=1, the counterpart of the component lines that
            // GetPrintLinesSql keeps with IsZZCX=0.
            addFirstRow(parms, QStringLiteral("zz_"),
                        QStringLiteral("SELECT *,CJPrice*Amount As SumHK FROM  ") + lines +
                            QStringLiteral(" Where BillCode =") + Sql::Text(order.Code) + QStringLiteral("  And ") +
                            lines + QStringLiteral(".IsZZCX=1"));
            // Added even when no assembled line was found, since it comes from the order itself.
            parms.Add(QStringLiteral("zz_zzcxtype"),
                      order.ZZCXType == 0 ? QStringLiteral("组装单") : QStringLiteral("拆卸单"));
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlJXC", QStringLiteral("BuildRptParm"), QString(), e);
        return false;
    }
    return true;
}

}  // namespace mdlJxc
