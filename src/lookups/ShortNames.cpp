/*
 * Writes the pinyin initials of each grid row's name to the table's SName column, all in one
 * transaction on the account set, and then shows them in the grid. The rows come from the grid,
 * not from a query, so records not listed there stay as they are. The first failed update rolls
 * everything back and ends with a message.
 */
#include "lookups/ShortNames.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlString.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Prompt.h"

#include <QList>
#include <cmath>
#include <utility>

namespace mdlSystem {
namespace {

std::optional<qlonglong> wholeNumber(const QString& text) {
    const std::optional<double> value = Vb::ToDouble(text);
    // "12.5" is refused. Up to 1e15 a double holds whole numbers exactly and the cast cannot
    // overflow.
    if (!value || *value != std::floor(*value) || std::fabs(*value) > 1e15) return std::nullopt;
    return qlonglong(*value);
}

}  // namespace

void BuildPinyinShortNames(Flex::FlexGrid& grid, const QString& table) {
    const int last = grid.Rows() - 1;
    if (last <= 0) return;
    const int idCol = grid.ColIndex(QStringLiteral("ID"));
    const int nameCol = grid.ColIndex(QStringLiteral("Name"));
    const int shortCol = grid.ColIndex(QStringLiteral("SName"));
    const QString tableName = Sql::Name(table);
    const auto fail = [](const QString& what) {
        Ui::MsgBox(QStringLiteral("拼音码生成失败：") + what, Ui::Buttons::Ok, Ui::Icon::Warning);
    };
    if (!gDbAdo || !gDbAdo->IsOpen()) return fail(QStringLiteral("没有打开的帐套"));
    if (tableName.isEmpty() || idCol < 0 || nameCol < 0) return fail(QStringLiteral("表[") + table + QStringLiteral("]没有编号或名称"));
    DbLink& db = *gDbAdo;
    // Every record gets its short name, or none does.
    if (!db.BeginTrans()) return fail(db.LastErrorText());
    // Held back until the commit succeeds, so the grid never shows names that were rolled back.
    QList<std::pair<int, QString>> shown;
    {
        Ui::ProgressScope progress(QStringLiteral("开始转换，请耐心等待！"));
        for (int row = grid.FixedRows(); row <= last; ++row) {
            const std::optional<qlonglong> id = wholeNumber(grid.TextMatrix(row, idCol));
            // Rows without a whole number as ID, such as blank ones, are passed over without
            // failing the run.
            if (!id) continue;
            const QString name = grid.TextMatrix(row, nameCol);
            const QString initials = mdlString::GetPinyinInitials(name);
            if (!db.ExecuteSql(QStringLiteral("Update ") + tableName + QStringLiteral(" Set SName=") + Sql::Text(initials) +
                                   QStringLiteral(" Where ID=") + Sql::Num(*id),
                               600)) {
                // Read before the rollback, which may replace the connection's last error.
                const QString reason = db.LastErrorText();
                db.RollbackTrans();
                return fail(QStringLiteral("[") + name + QStringLiteral("] ") + reason);
            }
            shown.append({row, initials});
            progress.Set(row, last);
        }
    }
    if (!db.CommitTrans()) {
        const QString reason = db.LastErrorText();
        // A failed commit may already have ended the transaction.
        if (db.InTransaction()) db.RollbackTrans();
        return fail(reason);
    }
    // The grid need not have this column; the table is updated either way.
    if (shortCol > 0)
        for (const auto& [row, initials] : shown) grid.SetTextMatrix(row, shortCol, initials);
    Ui::MsgBox(QStringLiteral("拼音码生成成功！"), Ui::Buttons::Ok, Ui::Icon::Information);
}

}  // namespace mdlSystem
