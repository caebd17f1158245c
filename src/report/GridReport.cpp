// The grid road: a list as the user sees it, copied into a grid template.
#include "report/TemplateFill.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/FlexTypes.h"
#include "platform/ui/Progress.h"

#include <QFont>
#include <QFontMetrics>

#include <array>
#include <cmath>

namespace mdlRpt {

namespace {

constexpr int kWholeNumber = 3, kFloatNumber = 5;

}  // namespace

int PrintedColWidth(const Flex::FlexGrid& grid, int col) {
    // The cells print at 10 points: a screen column narrower than its texts
    // at that size would cut them ("XS2026092000…").
    QFont font;
    font.setPixelSize(int(std::lround(10 * 96 / 72.0)));
    const QFontMetrics metrics(font);
    constexpr int kPadding = 8;  // the cell's margins, at 96 dpi
    const int column = Flex::TwipsToPixels(grid.ColWidth(col));
    // An ASCII text is measured as the sum of its glyphs' advances, from a
    // table: no shaping for most of a long list, and never narrower than
    // shaped, where kerning only takes away (the padding covers the rest).
    const QFontMetricsF exact(font);
    std::array<qreal, 0x80> ascii{};
    for (char16_t c = 0; c < 0x80; ++c) ascii[c] = exact.horizontalAdvance(QChar(c));
    const auto width = [&](const QString& line) {
        qreal sum = 0;
        for (const QChar c : line) {
            if (c.unicode() >= 0x80) return metrics.horizontalAdvance(line);
            sum += ascii[c.unicode()];
        }
        return int(std::ceil(sum));
    };
    int widest = 0;
    for (int r = 0; r < grid.Rows(); ++r) {
        const QString text = grid.TextMatrix(r, col);
        for (const QString& line : text.split(u'\r')) widest = std::max(widest, width(line.trimmed()));
    }
    return std::max(column, widest > 0 ? widest + kPadding : 0);
}

QString MergeText(const QString& text) {
    const qsizetype at = text.indexOf(u'\r');
    if (at < 0) return text;
    const QStringView before = QStringView(text).left(at), after = QStringView(text).mid(at + 1);
    return before == after ? before.toString() : text;
}

ShowStyle GridShowStyle(int dataType, const QString& format) {
    if (dataType != kWholeNumber && dataType != kFloatNumber) return {};
    struct Known {
        const char* formats[2];
        ShowStyle style;
    };
    static const std::array<Known, 6> known{{{{"0,000.00", "#,###.##"}, {Report::kStyleThousands, 2}},
                                             {{"0.0", "#.#"}, {Report::kStyleNumber, 1}},
                                             {{"0.00", "#.##"}, {Report::kStyleNumber, 2}},
                                             {{"100%", "#%"}, {Report::kStylePercent, 0}},
                                             {{"100.00%", "#.##%"}, {Report::kStylePercent, 2}},
                                             {{"0.000", "#.###"}, {Report::kStyleNumber, 3}}}};
    for (const Known& k : known)
        for (const char* f : k.formats)
            if (format == QLatin1String(f)) return k.style;
    return {Report::kStyleNumber, 0};
}

bool BuildRptDataFromGrid(Report::Sheet& sheet, const Flex::FlexGrid& grid, const QString& title,
                          Dictionary<QString>& parms) {
    if (grid.Rows() < 1) return false;
    Ui::ProgressScope progress(QStringLiteral("开始从网格导入数据"));
    if (!title.isEmpty()) {
        if (QString* held = parms.Find(QStringLiteral("rpttitle"))) *held = title;
        else parms.Add(QStringLiteral("rpttitle"), title);
    }
    std::vector<int> shown;  // the grid's visible columns, left to right
    for (int k = grid.FixedCols(); k < grid.Cols(); ++k)
        if (!grid.ColHidden(k)) shown.push_back(k);
    const int n = int(shown.size());
    if (n == 0) return false;
    sheet.SetMaxCol(n);
    for (int i = 0; i < n; ++i) sheet.SetColWidth(i + 1, i + 1, PrintedColWidth(grid, shown[size_t(i)]));
    const int s = std::max(3, sheet.GetCellUserValue(2, 1));
    const int fixed = grid.FixedRows();
    // The headings and the room below them stay above the page footer.
    for (int r = s; r <= s + fixed; ++r) {
        const Report::BandKind band = sheet.RowBand(r);
        if (r > sheet.GetMaxRow() || band == Report::BandKind::PreFooter || band == Report::BandKind::PageFooter)
            sheet.InsertDataRow(r);
    }
    for (int h = 0; h < fixed; ++h)
        for (int i = 0; i < n; ++i) sheet.SetCellText(s + h, i + 1, MergeText(grid.TextMatrix(h, shown[size_t(i)])));
    const int room = s + fixed;
    sheet.InsertDataRow(room, grid.Rows() - fixed);
    std::vector<ShowStyle> styles;
    for (int k : shown) styles.push_back(GridShowStyle(grid.ColDataType(k), grid.ColFormat(k)));
    for (int g = fixed; g < grid.Rows(); ++g) {
        for (int i = 0; i < n; ++i) {
            sheet.SetCellText(s + g, i + 1, grid.TextMatrix(g, shown[size_t(i)]));
            sheet.SetCellShowStyle(s + g, i + 1, s + g, i + 1, styles[size_t(i)].style, styles[size_t(i)].decimals);
        }
        progress.Set(g, grid.Rows());
    }
    // A heading repeated down its column, or across neighbouring columns, is one cell.
    const int last = s + fixed - 1;
    const auto t = [&sheet](int r, int c) { return sheet.GetCellText(r, c); };
    int a = 0, b = 0;
    for (int k = 1; k <= n; ++k) {
        if (fixed > 1 && t(s, k) == t(last, k)) sheet.MergeCells(s, last, k, k);
        // Outside the sheet a text is empty.
        if (t(s, k + 1) == t(s, k) && t(s, k - 1) != t(s, k)) a = k;
        if (t(s, k - 1) == t(s, k) && t(s, k + 1) != t(s, k)) b = k;
        if (a < b) sheet.MergeCells(s, s, a, b);
    }
    sheet.SetRangeHorzAlign(s, 1, last, n, 2);
    // Every page begins with the rows down to the headings.
    sheet.SetRowLabel(last);
    sheet.DrawCellBorder(s, 1, s + grid.Rows() - 1, n, 1);
    return true;
}

}  // namespace mdlRpt
