/*
 * Fills the two group dictionaries and their drop-down texts from the account set.
 * LoadColorSizeGroups builds one kind after the other through InitColorSizeDic, which queries the
 * groups and calls InitColorSizeDicChild for a further query on the members of each. Both read
 * through RowReader, which logs under the name of the procedure that made it. Errors raised while
 * rows are read end in the log and leave a partial result instead of reaching the caller.
 */
#include "lookups/ColorSizeGroups.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/VbError.h"
#include "core/mdlFile.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

ColorSizeGroupDict gColorGroupDict;
QString gColorGroupList;
ColorSizeGroupDict gSizeGroupDict;
QString gSizeGroupList;

namespace mdlJxc {
namespace {

// Reads one row's columns; a missing column is logged and read as empty,
// the other columns of the row are still taken.
class RowReader {
public:
    explicit RowReader(const char* proc) : proc_(QString::fromLatin1(proc)) {}

    // Null when the query fails (logged).
    RecordsetPtr Open(const QString& sql) const {
        // Without an open account set there is nothing to query; callers get the same null as for
        // a failed query and stop.
        if (!gDbAdo) {
            Fail(QStringLiteral("帐套未打开"));
            return nullptr;
        }
        RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
        if (!rs) Fail(gDbAdo->LastErrorText());
        return rs;
    }
    // The missing-column error is caught here, inside the row, because the catch around the
    // callers' loops would end the whole build.
    QVariant Field(const Recordset& rs, const QString& name) const {
        try {
            return rs.Value(name);
        } catch (const MissingColumnError& e) {
            Fail(e);
            return {};
        }
    }
    // The value as a 32-bit whole number; anything else raises the type-mismatch error.
    int WholeNumber(const Recordset& rs, const QString& name) const {
        const std::optional<int> id = Vb::ToLong(Field(rs, name).toString());
        if (!id) throw VbError::TypeMismatch();
        return *id;
    }
    void Fail(const QString& why) const { mdlFile::WriteErrLog("mdlJXC", proc_, {}, why); }
    void Fail(const std::exception& e) const { mdlFile::WriteErrLog("mdlJXC", proc_, {}, e); }

private:
    QString proc_;
};

// "FZ_" + kind + suffix, or the empty text (a statement that fails) for a
// kind that is no plain name.
QString tableOf(const QString& kind, const char* suffix) {
    return Sql::Name(QStringLiteral("FZ_") + kind + QString::fromLatin1(suffix));
}

// With the caption N, "#1;A|#2;B" becomes "#0;N|#1;A|#2;B". An empty list stays empty, so the
// no-group entry never stands alone.
QString withNoGroupEntry(const QString& list, const QString& noGroup) {
    return list.isEmpty() ? list : QStringLiteral("#0;") + noGroup + u'|' + list;
}

}  // namespace

void InitColorSizeDic(const QString& kind, ColorSizeGroupDict& groups, QString& list) {
    groups.RemoveAll();
    list.clear();
    const RowReader reader("InitColorSizeDic");
    const RecordsetPtr rs = reader.Open(QStringLiteral("Select * From ") + tableOf(kind, "Group") +
                                        QStringLiteral(" Order By OrderNo"));
    if (!rs) return;
    try {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const int id = reader.WholeNumber(*rs, QStringLiteral("ID"));
            CalcParmDict members;
            // A failure among the members is logged by the callee and not passed on: the group is
            // still added, with the members read up to then.
            InitColorSizeDicChild(kind, id, members);
            const QString idText = QString::number(id);
            // Add comes before the list text grows, so a group ID found twice raises its error
            // before a second item for it gets into the text.
            groups.Add(idText + u'K', std::move(members));
            list += u'#' + idText + u';' + reader.Field(*rs, QStringLiteral("Name")).toString() + u'|';
        }
    } catch (const std::exception& e) {
        reader.Fail(e);
        return;
    }
    // Each item was written with a separator after it; the last one goes here. An empty list has
    // none to lose.
    list.chop(list.endsWith(u'|') ? 1 : 0);
}

void InitColorSizeDicChild(const QString& kind, int groupId, CalcParmDict& members) {
    members.RemoveAll();
    const RowReader reader("InitColorSizeDicChild");
    // In the Rel table ObjID is the group and ID the member, so one member can belong to several
    // groups.
    const RecordsetPtr rs = reader.Open(
        QStringLiteral("SELECT R.ObjID, B.ID, B.OrderNo, B.Code, B.Name  FROM ") + tableOf(kind, "Rel") +
        QStringLiteral(" AS R INNER JOIN ") + tableOf(kind, "") + QStringLiteral(" AS B ON R.ID = B.ID Where R.ObjID=") +
        Sql::Num(groupId) + QStringLiteral(" Order By B.OrderNo"));
    if (!rs) return;
    try {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            clsCalcParm member;
            member.Key = QString::number(reader.WholeNumber(*rs, QStringLiteral("ID"))) + u'K';
            member.Code = reader.Field(*rs, QStringLiteral("Code")).toString();
            member.Name = reader.Field(*rs, QStringLiteral("Name")).toString();
            // The key is copied first: Add takes it by reference, and member.Key would already be
            // moved from when Add reads it.
            const QString key = member.Key;
            // A member listed twice in the group raises the duplicate-key error, which ends the
            // loop; the members before it stay.
            members.Add(key, std::move(member));
        }
    } catch (const std::exception& e) {
        reader.Fail(e);
    }
}

void LoadColorSizeGroups() {
    InitColorSizeDic(QStringLiteral("Color"), gColorGroupDict, gColorGroupList);
    InitColorSizeDic(QStringLiteral("Size"), gSizeGroupDict, gSizeGroupList);
    // The lead entry is put on here and not in InitColorSizeDic, whose own list text names just
    // the groups of the table.
    gColorGroupList = withNoGroupEntry(gColorGroupList, QStringLiteral("无颜色组设置"));
    gSizeGroupList = withNoGroupEntry(gSizeGroupList, QStringLiteral("无尺寸组设置"));
}

}  // namespace mdlJxc
