/*
 * Builds the SQL text for what a property tab shows and runs none of it. BillSql and RecordSql end
 * inside their Where part, so Finish can still append a condition and then the sort text; the
 * attachment, file group and child statements come complete. The functions share no state, and an
 * empty result from ChildSql means there is nothing to query.
 */
#include "recordlist/PropTabQuery.h"

#include "platform/db/SqlQuote.h"
#include "recordlist/clsProp.h"

namespace PropTabQuery {

namespace {

// Leaves its bracket open for the caller to close: {48, 41, 44} gives " And ( OrderType=48  Or
// OrderType=41  Or OrderType=44", and BillSql adds the closing bracket. Without the bracket the Or
// parts would escape the record condition before them.
QString orderTypes(std::initializer_list<int> types) {
    QString text = QStringLiteral(" And ( OrderType=");
    bool first = true;
    for (int t : types) {
        if (!first) text += QStringLiteral("  Or OrderType=");
        text += Sql::Num(t);
        first = false;
    }
    return text;
}

}  // namespace

QString BillSql(const clsProp& prop, int objId, const QString& code, const QString& name) {
    const QString table = Sql::Name(prop.TableName);
    const QString head = QStringLiteral("Select * From ") + table;
    if (prop.TableName == QLatin1String("Hotel_SFB"))
        return head + QStringLiteral(" Where CustomerCode=") + Sql::Text(code);
    const QString byId = QStringLiteral(" Where (ObjID=") + Sql::Num(objId);
    // And binds tighter than Or, so within the outer bracket a row belongs either by its ObjID or
    // by code and name together; an equal code with another name is not enough.
    const QString byCode = QStringLiteral(" Or (CustomerCode=") + Sql::Text(code) + QStringLiteral(") And ");
    switch (prop.OrderType) {
        case 3:
            return head + byId + byCode + QStringLiteral("Customer=") + Sql::Text(name) + u')' + orderTypes({3}) +
                   QStringLiteral(" ) ");
        case 5:
        case 31:
            return head + byId + byCode + QStringLiteral("Vender=") + Sql::Text(name) + u')' +
                   orderTypes({prop.OrderType}) + QStringLiteral(" ) ");
        case 48:
            return head + byId + byCode + QStringLiteral("Customer=") + Sql::Text(name) + u')' +
                   orderTypes({48, 41, 44}) + QStringLiteral(" ) ");
        case 51:
        // Type 3651 reads the rows stored as OrderType 51, and here the second way to match is
        // OldCode, without the name.
        case 3651:
            return head + byId + QStringLiteral(" Or  OldCode=") + Sql::Text(code) + u')' + orderTypes({51}) +
                   QStringLiteral(") ");
        default:
            return head + QStringLiteral(" Where ObjID=") + Sql::Num(objId) + QStringLiteral(" And OrderType=") +
                   Sql::Num(prop.OrderType);
    }
}

QString RecordSql(const QString& fields, const QString& source, int objId) {
    return QStringLiteral("Select ") + fields + QStringLiteral(" From ") + Sql::Name(source) +
           QStringLiteral(" Where ObjID=") + Sql::Num(objId) + u' ';
}

QString Finish(QString sql, const clsProp& prop, int windowGridType, const QString& sortSql) {
    // The added condition starts with And, so the statement handed in must already hold a Where;
    // the sort text has to stay last.
    if (prop.TableName.toUpper() == QLatin1String("OA_AUTHSTEP"))
        sql += QStringLiteral(" And DBID=") + Sql::Num(windowGridType);
    return sql + sortSql;
}

QString AttachmentSql(const QString& table, int objId, int browMode, const QString& sortSql, int groupId) {
    // The stored content comes too: a picture kept only in the row shows from it.
    const QString fields =
        browMode == 2 ? QStringLiteral("Select ID , ObjID, OrderNo, FileName, FilePath,FileDate, FileExt, FileLength, "
                                       "Cont,NoteF, EmpMan, Remark, ContB From ")
                      : QStringLiteral("Select ID , ObjID, OrderNo, FileName, FilePath, FileExt, FileLength, Cont,  "
                                       "EmpMan, Remark, ContB From ");
    const QString group = groupId > 0 ? QStringLiteral(" And GroupID=") + Sql::Num(groupId) : QString();
    return fields + Sql::Name(table) + QStringLiteral(" Where ObjID=") + Sql::Num(objId) + group + u' ' + sortSql;
}

QString FileGroupsSql(const QString& condition) {
    return QStringLiteral("Select * From HT_FileGroup  Where ParentID<>0 ") +
           (condition.trimmed().isEmpty() ? QString() : QStringLiteral(" And ") + condition) + QStringLiteral(" Order By  OrderNo");
}

QString AttachmentRetrySql(const QString& table, int objId) {
    return QStringLiteral("Select ID , ObjID, OrderNo, FileName, FilePath, FileExt, FileLength, Cont,  EmpMan, MemoF From ") +
           Sql::Name(table) + QStringLiteral(" Where ObjID=") + Sql::Num(objId) + u' ';
}

int LineKind(int orderType) { return orderType == 3651 ? 51 : orderType; }

QString ChildSql(const clsProp& prop, const QString& lineTable, const QString& billCode, const QString& rowId) {
    if (prop.OrderType != 0) {
        // A tab with an OrderType is a bill tab and looks its lines up by bill number; only one
        // with OrderType 0 goes on to the child table and the row id.
        if (prop.TabData != 7 && prop.TabData != 8) return {};
        return QStringLiteral("Select * From ") + Sql::Name(lineTable) + QStringLiteral(" Where BillCode=") +
               Sql::Text(billCode) + u' ';
    }
    if (prop.GridChild == 0) return {};
    const QString table = prop.TableSubView.isEmpty() ? prop.ChildTableName : prop.TableSubView;
    return QStringLiteral("Select * From ") + Sql::Name(table) + QStringLiteral(" Where PID=") + Sql::IntFrom(rowId) +
           u' ';
}

}  // namespace PropTabQuery
