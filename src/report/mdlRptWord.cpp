/*
 * Copies a Word template, replaces the field placeholders in the copy from a record, then fills
 * the marked blocks of its first table with detail rows. PrintWord asks for the template and hands
 * the work to FillWordDocument, which calls PrintWordFillTable pass after pass until the scan ends
 * or a pass makes no headway. The passes share nothing but the document: an emptied marker cell is
 * what tells the next pass that a block is done. An error inside a pass is shown and logged there,
 * and the document is still written.
 */
#include "report/mdlRptWord.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlString.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/office/WordDocument.h"
#include "platform/os/Shell.h"
#include "platform/ui/CursorScope.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Prompt.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <set>

namespace mdlRpt {

namespace {

const char* const kModule = "mdlRpt";
const QString kDetailMark = QStringLiteral("[PS]");
const QString kTotalMark = QStringLiteral("[PTotal]");

// A cell's text without Word's paragraph and end-of-cell marks, trimmed.
QString CleanCellText(QString text) {
    text.remove(QChar(13));
    text.remove(QChar(7));
    return text.trimmed();
}

// The text a value stands as in a document.
QString ValueText(const QVariant& value) {
    if (value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return Vb::NumberText(value.toDouble());
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime: {
        const QDateTime at = value.toDateTime();
        // A time of exactly midnight counts as a plain date: 2024-05-01 00:00:00 gives
        // "2024-05-01", one second later the full date and time.
        return at.toString(at.time() == QTime(0, 0) ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    default: return value.toString();
    }
}

// Single, double, currency and the exact decimals take capital amounts.
bool IsAmountType(int type) {
    return type == AdoType::Single || type == AdoType::Double || type == AdoType::Currency || type == 14 ||
           type == AdoType::Numeric;
}

// A field's value as the bill shows it: amounts with two decimals
// ("1180.00", not "1180"), in the head as in the lines.
QString FieldText(const FieldInfo& field, const QVariant& value) {
    // A null amount stays empty text instead of becoming "0.00".
    return IsAmountType(field.Type) && !value.isNull() ? Vb::FormatFixed(value.toDouble(), 2) : ValueText(value);
}

void Warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }

// Expects the message in UTF-8, which is what toStdString gives for the errors raised here. The
// log entry stands under PrintWord even when a table pass failed.
void ReportError(const std::exception& e) {
    Ui::MsgBox(QString::fromUtf8(e.what()), Ui::Buttons::Ok, Ui::Icon::None);
    mdlFile::WriteErrLog(kModule, QStringLiteral("PrintWord"), {}, e);
}

// The rows of the first column that still carry a detail marker.
int MarkedRows(Office::WordDocument& doc) {
    // FillWordDocument compares this count before and after a pass to see whether the pass got rid
    // of a marker.
    if (doc.TableCount() == 0) return 0;
    Office::WordTable table = doc.Table(0);
    int marked = 0;
    for (int r = 0; r < table.Rows(); ++r) marked += table.CellText(r, 0).contains(kDetailMark) ? 1 : 0;
    return marked;
}

// Gives 0 when there is no row, no ID column or a number outside the 32-bit range; the range is
// tested before rounding because the result must fit an int. The id becomes the ObjID that the
// detail lists are queried by.
int RecordId(Recordset& record) {
    if (record.IsEOF() || !record.HasField(QStringLiteral("ID"))) return 0;
    const double id = Vb::Val(record.Value(QStringLiteral("ID")).toString());
    return id >= -2147483648.0 && id <= 2147483647.0 ? Vb::RoundToLong(id) : 0;
}

// Without a current row the code is empty, and the output file name then starts with "_".
QString RecordCode(Recordset& record) {
    return record.IsEOF() ? QString() : ValueText(record.ValueOr(QStringLiteral("Code")));
}

// Fills the rows of one block from the detail rows, inserting what the
// reserved rows lack; names holds the field of each column (from 1).
void FillBlock(Office::WordTable& table, int detailRow, int reserved, const std::vector<QString>& names, Recordset& detail) {
    const int count = detail.RecordCount();
    // New rows go directly below the detail row and push the total row down. With 3 reserved rows,
    // 5 detail rows insert 2 more; 2 detail rows insert none and leave the third reserved row as
    // it stands in the template.
    for (int i = 0; i < count - std::max(reserved, 1); ++i) table.InsertRowBelow(detailRow - 1);
    if (count == 0) return;
    std::set<int> missing;
    // Needed because SumRsField may have left the recordset after its last row.
    detail.MoveFirst();
    for (int row = detailRow, seq = 1; !detail.IsEOF(); detail.MoveNext(), ++row, ++seq)
        for (int c = 1; c < int(names.size()); ++c) {
            // Columns whose template cell was blank are left alone; this holds for the first
            // column too, which gets its numbering only if its cell had text.
            if (names[c].isEmpty()) continue;
            QString text = QString::number(seq);
            // Column 1 takes the running number from 1 on, and its cell text is not looked up as a
            // field.
            if (c > 1) {
                const int field = detail.FieldIndex(names[c]);
                if (field < 0) {
                    // Told once for the column; its cells stay empty.
                    if (missing.insert(c).second)
                        Warn(QStringLiteral("字段") + names[c] + QStringLiteral("不存在，请重新设置一下Word模版"));
                    continue;
                }
                text = FieldText(detail.Field(field), detail.Value(field));
            }
            // Rows and columns count from 1 in this code and from 0 in the table, hence the two
            // subtractions.
            table.SetCellText(row - 1, c - 1, text);
        }
}

}  // namespace

bool CheckWordInstalled() { return true; }

QString WordOutputPath(const QString& outputFolder, const QString& code, const QString& templateFile) {
    // A code is a record's text: nothing in it may lead out of the folder.
    QString safe = code;
    // Code "A/12:3" with the template "Sale.docx" gives "A_12_3_Sale.docx".
    for (QChar& ch : safe)
        if (ch == u'/' || ch == u'\\' || ch == u':' || ch.unicode() < 32) ch = u'_';
    return QDir(outputFolder).filePath(safe + u'_' + QFileInfo(templateFile).fileName());
}

double SumRsField(Recordset& rs, const QString& field) {
    const int index = rs.FieldIndex(field);
    // Checked before the first row is read, so an unknown field raises even when the recordset is
    // empty.
    if (index < 0) throw MissingColumnError(field);
    double sum = 0;
    if (rs.RecordCount() > 0) rs.MoveFirst();
    // A null turns into empty text and adds nothing. Values are summed unrounded and the caller
    // rounds once: three amounts of 1.004 show as 1.00 each and total 3.01.
    for (; !rs.IsEOF(); rs.MoveNext()) sum += Vb::Val(ValueText(rs.Value(index)));
    return sum;
}

RecordsetPtr OpenWordDetailRs(int recordId, int listId) {
    // The list's definition comes from the system database, its rows from the data database.
    RecordsetPtr list = gDbSys->OpenRecordset(QStringLiteral("Select * From DBTblList where ID=") + Sql::Num(listId));
    // PrintWordFillTable catches this, reports it and empties the marker row.
    if (!list || list->IsEOF()) throw std::runtime_error(QStringLiteral("明细列表 %1 不存在").arg(listId).toStdString());
    QString name = list->ValueOr(QStringLiteral("TableView")).toString();
    // TableView comes first; TblName serves only when that is empty or null.
    if (name.isEmpty()) name = list->ValueOr(QStringLiteral("TblName")).toString();
    return gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + Sql::Name(name) + QStringLiteral(" where ObjID=") +
                                 Sql::Num(recordId));
}

int PrintWordFillTable(Office::WordDocument& doc, int startRow, int recordId, RecordsetPtr& detail) {
    if (doc.TableCount() == 0) return 0;
    Office::WordTable table = doc.Table(0);
    int nextStart = 0;
    try {
        const int columns = table.Columns(), rows = table.Rows();
        // Row 2 is the detail row when the caller gives details but the table has no "[PS]".
        int detailRow = 2, totalRow = 0, reserved = 0;
        bool found = false;
        for (int r = std::max(startRow, 1); r <= rows; ++r) {
            const QString text = table.CellText(r - 1, 0);
            if (text.contains(kDetailMark)) {
                // Leaves nextStart at the row above. With detail rows at 2 and 6, the scan stops
                // at 6 and returns 5. Rows inserted later do not change that number: the next pass
                // may start inside the filled block, but runs through it because its marker is
                // gone.
                if (found) break;  // the next block's detail row: the next pass starts above it
                detailRow = r;
                found = true;
            }
            if (text.contains(kTotalMark)) {
                totalRow = r;
                table.SetCellText(r - 1, 0, QStringLiteral("合计："));
                // The rows from the detail row up to the one above the total: detail at 4 and
                // total at 7 reserve 3.
                reserved = r - detailRow;
            }
            // The -1 ends the loop in FillWordDocument, which goes on only while the start is
            // above 0.
            nextStart = r == rows ? -1 : r;
        }
        const bool given = detail != nullptr;
        // Given details are filled in even without a marker; with neither there is nothing to fill
        // in this pass.
        if (!given && !found) return nextStart;
        std::vector<QString> names(columns + 1);
        for (int c = 1; c <= columns; ++c) {
            const QString text = table.CellText(detailRow - 1, c - 1);
            // Each cell of the detail row names the field of its column, so it has to be read
            // before it is emptied below.
            names[c] = CleanCellText(text);
            if (c == 1 && !given) {
                // A block whose list cannot be read is emptied, so that the next pass does not meet it again.
                const auto emptyRow = [&] {
                    for (int e = 1; e <= columns; ++e) table.SetCellText(detailRow - 1, e - 1, {});
                    return nextStart;
                };
                try {
                    // The list id is the number right after the marker: "[PS]12" opens list 12.
                    // This happens at column 1, before the other columns need the rows for their
                    // sums.
                    detail = OpenWordDetailRs(recordId, int(Vb::Val(names[c].mid(kDetailMark.size()))));
                } catch (const std::exception& e) {
                    ReportError(e);
                    return emptyRow();
                }
                if (!detail) {
                    Warn(QStringLiteral("报表设计错误重点查看 ") + text + QStringLiteral("部分设置！"));
                    return emptyRow();
                }
            }
            // Emptied here and not left to FillBlock, which returns early without detail rows and
            // would leave the field names in the document.
            table.SetCellText(detailRow - 1, c - 1, {});
            // The total cell must read exactly "Sum", capital included. Totals are written before
            // FillBlock runs, since its inserted rows would move the total row away from totalRow.
            if (totalRow > 0 && !names[c].isEmpty() && CleanCellText(table.CellText(totalRow - 1, c - 1)) == u"Sum") {
                // Caught per column, so that one unknown field does not stop the rest of the
                // block.
                try {
                    table.SetCellText(totalRow - 1, c - 1, Vb::FormatFixed(SumRsField(*detail, names[c]), 2));
                } catch (const MissingColumnError&) {
                    Warn(QStringLiteral("字段") + names[c] + QStringLiteral("不存在，请重新设置一下Word模版"));
                }
            }
        }
        // Without a total row only the detail row itself counts as reserved.
        FillBlock(table, detailRow, totalRow > 0 ? reserved : 1, names, *detail);
    } catch (const std::exception& e) {
        ReportError(e);
    }
    return nextStart;
}

QString FillWordDocument(const QString& templateFile, const QString& outputFile, Recordset& record, RecordsetPtr detail,
                         const std::function<void(int)>& progress) {
    const auto report = [&](int percent) {
        if (progress) progress(percent);
    };
    // QFile::copy does not overwrite, so an earlier document of the same name has to go first.
    QFile::remove(outputFile);
    if (!QFile::copy(templateFile, outputFile)) return QStringLiteral("无法复制Word模版到 ") + outputFile;
    QString why;
    std::optional<Office::WordDocument> doc = Office::WordDocument::Read(outputFile, &why);
    if (!doc) return QStringLiteral("Word模版无法读取（请使用 .docx 文档）：") + why;
    report(20);
    const int fields = record.FieldCount();
    // The first field (the record's key) is never offered.
    for (int i = 1; i < fields; ++i) {
        const FieldInfo& field = record.Field(i);
        // Without a current row the placeholders are still replaced, by empty text.
        const QString text = record.IsEOF() ? QString() : FieldText(field, record.Value(i));
        doc->Replace(u'[' + field.Name + u']', text);
        // The capitals are built from the text already rounded to two decimals, so both
        // placeholders agree: 12.3456 gives "12.35" and the capitals of 12.35.
        if (IsAmountType(field.Type))
            doc->Replace(u'{' + field.Name + u'}', mdlString::AmountToChineseCapitals(Vb::Val(text)));
        report(Vb::RoundToLong(i * 80.0 / fields));
    }
    report(60);
    const int id = RecordId(record);
    // The caller's rows go to the first block only; the loop below passes null, so later blocks
    // open the lists they name.
    if (detail) PrintWordFillTable(*doc, 1, id, detail);
    // Each further pass fills the next block still marked. A pass that fills
    // none (its block failed) must at least move on down the table, or it
    // would meet the same block again and again.
    int marked = MarkedRows(*doc);
    for (int start = 1; start > 0;) {
        RecordsetPtr fromList;
        const int next = PrintWordFillTable(*doc, start, id, fromList);
        const int left = MarkedRows(*doc);
        // Goes on if the markers became fewer or the start moved down. From 3 markers to 2
        // continues wherever the next start lies; still 3 with the next start at the same row
        // stops.
        if (left >= marked && next <= start) break;
        marked = left;
        start = next;
    }
    report(80);
    if (!doc->Write(outputFile, &why)) return why;
    report(100);
    return {};
}

QString WordTemplateStart(const QString& reportTemplate) {
    if (reportTemplate.isEmpty()) return {};
    const QFileInfo report(reportTemplate);
    const QString document = report.dir().filePath(report.completeBaseName() + QStringLiteral(".docx"));
    // The trailing slash makes the start a folder: "rpt/Sale.tab" without a "Sale.docx" beside it
    // gives the absolute path of "rpt" and "/".
    return QFileInfo::exists(document) ? document : report.absolutePath() + u'/';
}

void PrintWord(Recordset* record, RecordsetPtr detail, const QString& reportTemplate) {
    if (!CheckWordInstalled() || !record) return;
    // May be null, so each use below is guarded.
    Ui::ProgressDisplay* bar = Ui::CurrentProgressDisplay();
    const auto progress = [bar](int percent) {
        if (bar) bar->SetProgressValue(percent);
    };
    try {
        const QString code = RecordCode(*record);
        const QString chosen = Ui::GetOpenFileName(QStringLiteral("打开"), WordTemplateStart(reportTemplate),
                                                   mdlFile::FilterOfKind(QStringLiteral("doc")).filter);
        if (chosen.isEmpty()) {
            if (bar) bar->SetProgressOff({});
            return;
        }
        // Copying a file does not create its folder, so it must exist before the fill.
        QDir().mkpath(gDftPathOutput);
        const QString output = WordOutputPath(gDftPathOutput, code, chosen);
        const Ui::CursorScope wait(Qt::WaitCursor);
        if (bar) bar->SetProgressOn(QStringLiteral("正在导出Word报表，请耐心等待"));
        const QString failed = FillWordDocument(chosen, output, *record, detail, progress);
        if (bar) bar->SetProgressOff({});
        // Copy, read and write failures come back as text; whatever is raised goes to the handler
        // below. Both ways turn the progress display off, tell the user and log.
        if (!failed.isEmpty()) {
            Ui::MsgBox(failed, Ui::Buttons::Ok, Ui::Icon::None);
            mdlFile::WriteErrLog(kModule, QStringLiteral("PrintWord"), {}, failed);
            return;
        }
        if (Ui::MsgBox(QStringLiteral("已经成功生成新报表Word文档") + output + QStringLiteral(",是否现在打开文档的文件夹？"),
                       Ui::Buttons::YesNo, Ui::Icon::Question) == Ui::Answer::Yes)
            Os::Shell::OpenDocument(QFileInfo(output).absolutePath(), {QFileInfo(output).absolutePath()});
    } catch (const std::exception& e) {
        if (bar) bar->SetProgressOff({});
        ReportError(e);
    }
}

}  // namespace mdlRpt
