/*
 * Grows template rows into blocks of records, either from a list that names layouts in the
 * database or from marker cells that take recordsets handed in. Both ways end in the same
 * expansion, which copies the row and then writes one record into each copy. Blocks are handled
 * from the bottom of the sheet upwards, because inserted rows shift everything below them.
 * Exceptions are caught and logged at each level, so a failed block does not stop the report.
 */
#include "report/SubReports.h"

#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"

#include <QSet>
#include <stdexcept>

namespace mdlRpt {

namespace {

const QString kSource = QStringLiteral("frmPreview");

// The field names of a block row, by column from 1.
QStringList FieldNames(const Report::Sheet& sheet, int row) {
    // The empty first element makes the index equal the sheet column, which counts from 1.
    QStringList names{QString()};
    for (int c = 1; c <= sheet.GetMaxCol(); ++c) names << sheet.GetCellText(row, c).trimmed();
    return names;
}

// Writes the records into row, row + 1, ...; skip names the columns left as
// they are. A field the records lack is told once per block, its column left.
void WriteRecords(Report::Sheet& sheet, int row, const QStringList& names, Recordset& rs,
                  const std::function<bool(const QString&)>& skip) {
    // Columns are matched to fields once, before the records are walked, so a missing field is
    // reported per block and not per record. A name used in two columns is filled in both.
    std::vector<std::pair<int, int>> columns;  // sheet column, field index
    QSet<QString> told;
    for (int c = 1; c < names.size(); ++c) {
        const QString& name = names[c];
        if (skip(name)) continue;
        const int field = rs.FieldIndex(name);
        if (field >= 0) {
            columns.emplace_back(c, field);
        } else if (!told.contains(name)) {
            told.insert(name);
            Ui::MsgBox(QStringLiteral("从表字段名[") + name + QStringLiteral("]不存在，请在报表设计状态下仔细核对一下报表的字段名"),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
        }
    }
    int k = 0;
    // The rows from row on must already exist, one per record; Expand inserts them first.
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext(), ++k)
        for (const auto& [c, field] : columns) {
            const QVariant v = rs.Value(field);
            // A null value is written as empty text, so the field name copied with the row does
            // not remain.
            sheet.SetCellText(row + k, c, v.isNull() ? QString() : v.toString());
        }
}

void Expand(Report::Sheet& sheet, int row, const QStringList& names, Recordset& rs,
            const std::function<bool(const QString&)>& skip) {
    const int n = rs.RecordCount();
    // Without records the row stays as the caller left it, neither copied nor written.
    if (n < 1) return;
    // The block row itself takes the first record, so 3 records need 2 inserted copies and fill
    // row to row + 2.
    if (n > 1) sheet.CopyInsertRows(row, n - 1, row, row);
    WriteRecords(sheet, row, names, rs, skip);
}

}  // namespace

void BuildSubRptList(Report::Sheet& sheet, DbLink* sys, DbLink* set, Recordset* main) {
    const QString list = sheet.GetCellUserString(2, 2);
    if (list.isEmpty()) return;
    try {
        const QStringList entries = list.split(u'|');
        // Entries run in reverse list order and are not sorted, so the list must name its rows in
        // ascending order: in "2,7010|15,7012" row 15 is expanded while its number still holds,
        // then row 2.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const qsizetype comma = it->indexOf(u',');
            if (comma < 0) continue;
            bool ok = false;
            const int row = it->left(comma).trimmed().toInt(&ok);
            // Unlike an entry without a comma, which is skipped, a bad row number ends the whole
            // list. Blocks expanded before it stay.
            if (!ok) throw std::runtime_error("the row of a sub-report entry is not a number: " + it->toStdString());
            BuildSubRpt(sheet, row, int(Vb::Val(it->mid(comma + 1))), sys, set, main);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kSource, QStringLiteral("BuildSubRptList"), list, e);
    }
}

void BuildSubRpt(Report::Sheet& sheet, int row, int layoutId, DbLink* sys, DbLink* set, Recordset* main) {
    try {
        if (row < 1 || row > sheet.GetMaxRow()) throw std::runtime_error("the sub-report row lies outside the sheet");
        const QStringList names = FieldNames(sheet, row);
        // The names are read before this loop empties the cells, since they are needed later to
        // match the fields. The emptying precedes the database checks, so it also happens when the
        // block then fails.
        for (int c = 1; c < names.size(); ++c) sheet.SetCellFormula(row, c, QString());
        // The block belongs to the record main stands on, and main is not moved here.
        if (!sys || !set || !main || main->IsEOF()) throw std::runtime_error("no main record or no database");
        RecordsetPtr layout = sys->OpenRecordset(QStringLiteral("Select * From DBTblList Where ID=") + Sql::Num(layoutId));
        if (!layout || layout->IsEOF()) throw std::runtime_error("no layout of this id");
        QString source = layout->ValueOr(QStringLiteral("TableView")).toString().trimmed();
        // The view is preferred; the table name is used when the view is missing or blank.
        if (source.isEmpty()) source = layout->ValueOr(QStringLiteral("TblName")).toString().trimmed();
        const qlonglong id = qlonglong(Vb::Val(main->ValueOr(QStringLiteral("ID")).toString()));
        RecordsetPtr records = set->OpenRecordset(QStringLiteral("Select * From ") + Sql::Name(source) +
                                                  QStringLiteral(" Where ObjID= ") + Sql::Num(id));
        if (!records) throw std::runtime_error(set->LastErrorText().toStdString());
        Expand(sheet, row, names, *records, [](const QString& name) { return name.isEmpty(); });
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kSource, QStringLiteral("BuildSubRpt"), QString::number(layoutId), e);
    }
}

void BuildSubRptOtherList(Report::Sheet& sheet, Recordset* sub2, Recordset* sub3) {
    try {
        // The row count is read once. Expansion inserts rows below r, where the loop has already
        // been, so new rows are not visited.
        for (int r = sheet.GetMaxRow(); r >= 1; --r) {
            const QString marker = sheet.GetCellUserString(r, 1);
            if (marker.isEmpty()) continue;
            // Cleared before the row is expanded, so that the copies do not carry the marker. A
            // hidden string in column 1 that is neither marker is cleared as well.
            sheet.SetCellUserString(r, 1, r, 1, QString());
            if (marker == QLatin1String("subrs2")) BuildSubRptOther(sheet, r, sub2);
            else if (marker == QLatin1String("subrs3")) BuildSubRptOther(sheet, r, sub3);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kSource, QStringLiteral("BuildSubRptOtherList"), QString(), e);
    }
}

void BuildSubRptOther(Report::Sheet& sheet, int row, Recordset* rs) {
    // Without a recordset the row stays in place with its field names; its marker is already gone
    // when the call comes from the list.
    if (!rs) return;
    try {
        // The row keeps its field names until records overwrite them; "0" and "%" stay as they are.
        Expand(sheet, row, FieldNames(sheet, row), *rs, [](const QString& name) {
            // A "0" or "%" in the row is fixed text, not a field. Skipping it avoids the
            // missing-field message and lets each copied row keep it.
            return name.isEmpty() || name == QLatin1String("0") || name == QLatin1String("%");
        });
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kSource, QStringLiteral("BuildSubRptOther"), QString(), e);
    }
}

}  // namespace mdlRpt
