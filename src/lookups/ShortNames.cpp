#include "lookups/ShortNames.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlString.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Prompt.h"

#include <cmath>

namespace mdlSystem {
namespace {

std::optional<qlonglong> wholeNumber(const QString& text) {
    const std::optional<double> value = Vb::ToDouble(text);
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
    Ui::ProgressScope progress(QStringLiteral("开始转换，请耐心等待！"));
    for (int row = grid.FixedRows(); row <= last; ++row) {
        const std::optional<qlonglong> id = wholeNumber(grid.TextMatrix(row, idCol));
        if (id && gDbAdo) {
            const QString initials = mdlString::GetPinyinInitials(grid.TextMatrix(row, nameCol));
            // A failed update leaves that record as it was; the grid still shows the initials.
            gDbAdo->ExecuteSql(QStringLiteral("Update ") + table + QStringLiteral(" Set SName=") +
                                   Sql::Text(initials) + QStringLiteral(" Where ID=") + Sql::Num(*id),
                               600);
            if (shortCol > 0) grid.SetTextMatrix(row, shortCol, initials);
        }
        progress.Set(row, last);
    }
    Ui::MsgBox(QStringLiteral("拼音码生成成功！"), Ui::Buttons::Ok, Ui::Icon::Information);
}

}  // namespace mdlSystem
