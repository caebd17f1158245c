/*
 * Fills a template's bands with data and lays them out as pages, or writes them to one worksheet.
 * A PageSet keeps the template, the data and a Plan of what its pages share; one pass of a Pager
 * over the heights finds where each page begins, and a page is filled by a second pass when it is
 * asked for. Both passes run the same steps and must move down the page by the same amounts, or
 * the filled pages would not match the breaks. A cell's text goes through FormulaText, which turns
 * a formula into bracket expressions, then Expand, which puts the values in, then Styled, which
 * formats the number.
 */
#include "platform/report/ReportLayout.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <limits>
#include <map>
#include <unordered_map>

namespace Report {

namespace {

// Keys are stored in lower case because Lookup lowers the name it is asked for; this is what makes
// field names ignore case.
QVariantHash Lowered(const QVariantHash& row) {
    QVariantHash out;
    for (auto it = row.begin(); it != row.end(); ++it) out.insert(it.key().toLower(), it.value());
    return out;
}

QString ValueText(const QVariant& v, int decimals) {
    if (!v.isValid() || v.isNull()) return {};
    const QMetaType::Type t = QMetaType::Type(v.typeId());
    const bool number = t == QMetaType::Double || t == QMetaType::Float || t == QMetaType::Int ||
                        t == QMetaType::LongLong || t == QMetaType::UInt || t == QMetaType::ULongLong;
    // A text that reads as a number is rounded too: "3.14159" with 2 decimals gives "3.14". Other
    // text falls through unchanged, and a negative count means that no rounding was asked for.
    if (decimals >= 0) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok) return QString::number(d, 'f', decimals);
    }
    // 15 significant digits hide the noise of binary fractions: 0.1 + 0.2 prints as 0.3.
    if (number) return QString::number(v.toDouble(), 'g', 15);
    if (t == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return v.toString();
}

// Which cells of a band another cell's span or merge covers: they are not drawn.
std::vector<std::vector<bool>> Covered(const Band& band) {
    // The flags are indexed by a cell's place in its row's list, while the test goes by its col.
    // An owner at col 1 with span 2 and rowSpan 2 covers the cells at col 1 and 2 in its own row
    // and the next, except itself. A merge ends with its band and never covers cells of the
    // following one.
    std::vector<std::vector<bool>> covered(band.rows.size());
    for (size_t r = 0; r < band.rows.size(); ++r) covered[r].assign(band.rows[r].cells.size(), false);
    for (size_t r = 0; r < band.rows.size(); ++r)
        for (const CellDef& owner : band.rows[r].cells) {
            if (owner.span <= 1 && owner.rowSpan <= 1) continue;
            for (size_t rr = r; rr < std::min(band.rows.size(), r + size_t(owner.rowSpan)); ++rr)
                for (size_t i = 0; i < band.rows[rr].cells.size(); ++i) {
                    const CellDef& c = band.rows[rr].cells[i];
                    if (&c != &owner && c.col >= owner.col && c.col < owner.col + owner.span) covered[rr][i] = true;
                }
        }
    return covered;
}

// Lays rows out top-down on pages. A report is a run of steps, each a row
// of a band placed once (title, header, column headings, summary) or one
// line's detail band; a page begins at a step, so one pass over the heights
// alone finds where every page begins, and a page is then filled from its
// steps whenever it is wanted.
}  // namespace

// What the pages of a template share: where its bands sit on the sheet,
// which cells a merge covers, the rows placed once and the lines; worked out
// once for all the pages of a set.
struct Plan {
    struct BandRow {
        const Band* band;
        int row;
    };
    // Bands are stacked in this order to number the sheet's rows, which formulas such as
    // Sum(C5:C9) refer to. With one title row, two header rows and one heading row, the detail
    // band has firstRow 4, so its first row is sheet row 5. The detail band counts with its own
    // rows once, however many lines there are. The maps are keyed by the address of a band, so the
    // template must stay in place as long as the plan is used.
    Plan(const Template& tpl, const ReportData& data) {
        int sheetRow = 0;
        for (BandKind kind : {BandKind::Title, BandKind::Header, BandKind::DetailHeader, BandKind::Detail,
                              BandKind::Summary, BandKind::PreFooter, BandKind::PageFooter})
            if (const Band* b = tpl.BandOf(kind)) {
                firstRow[b] = sheetRow;
                covered[b] = Covered(*b);
                sheetRow += int(b->rows.size());
                for (const RowDef& row : b->rows)
                    for (const CellDef& cell : row.cells) sheetCols = std::max(sheetCols, cell.col + 1);
            }
        sheetRows = sheetRow;
        // This strip is kept free at the bottom of every page; Pager::fits subtracts it.
        for (BandKind kind : {BandKind::PreFooter, BandKind::PageFooter})
            if (const Band* b = tpl.BandOf(kind)) footerHeight += b->Height();
        for (BandKind kind : {BandKind::Title, BandKind::Header, BandKind::DetailHeader})
            if (const Band* b = tpl.BandOf(kind))
                for (int r = 0; r < int(b->rows.size()); ++r) before.push_back({b, r});
        if (const Band* b = tpl.BandOf(BandKind::Summary))
            for (int r = 0; r < int(b->rows.size()); ++r) after.push_back({b, r});
        detail = tpl.BandOf(BandKind::Detail);
        lines = detail ? data.LineCount() : 0;
    }
    std::map<const Band*, int> firstRow;
    std::map<const Band*, std::vector<std::vector<bool>>> covered;
    int sheetRows = 0, sheetCols = 0;  // the used area, in sheet rows and columns
    double footerHeight = 0;
    std::vector<BandRow> before, after;  // the rows placed once, before and after the lines
    const Band* detail = nullptr;
    int lines = 0;  // the lines laid out: none without a detail band
};

namespace {

// Walks the steps of a report, numbered through: first the rows of before_, then the lines, then
// the rows of after_. With 4, 10 and 2 of them, steps 0 to 3 are rows, 4 to 13 are lines and 14 to
// 15 are rows again. It only refers to the template, the data and the plan, so these must outlive
// it.
class Pager {
public:
    Pager(const Template& tpl, const ReportData& data, const Plan& plan)
        : tpl_(tpl), data_(data), firstRow_(plan.firstRow), covered_(plan.covered), sheetRows_(plan.sheetRows),
          sheetCols_(plan.sheetCols), footerHeight_(plan.footerHeight), before_(plan.before), after_(plan.after),
          detail_(plan.detail), lines_(plan.lines) {}

    // The step each page begins at, and the count of steps last.
    std::vector<int> Breaks() {
        // With 16 steps and a second page beginning at step 9 the result is {0, 9, 16}: page p
        // holds the steps from entry p up to, but not including, entry p + 1. A report without
        // steps gives {0, 0}, which is one page.
        std::vector<int> starts{0};
        placing_ = false;
        startPage(true);
        const int steps = int(before_.size()) + lines_ + int(after_.size());
        for (int s = 0; s < steps; ++s) {
            // The test comes before the step is taken, so a step that does not fit becomes the
            // first one of the next page.
            if (breaksBefore(s)) {
                finishPage();
                starts.push_back(s);
                startPage(false);
            }
            take(s);
        }
        starts.push_back(steps);
        return starts;
    }

    // Page p of those breaks; bare, its cells carry no text.
    Page Make(const std::vector<int>& starts, int p, bool texts) {
        placing_ = true;
        texts_ = texts;
        page_ = {};
        nextLine_ = std::clamp(starts[size_t(p)] - int(before_.size()), 0, lines_);
        startPage(p == 0);
        for (int s = starts[size_t(p)]; s < starts[size_t(p) + 1]; ++s) take(s);
        finishPage();
        // The starts hold one entry more than there are pages, and only now is the count known to
        // the page: the markers left by marked() are replaced by the numbers.
        const QString pages = QString::number(starts.size() - 1);
        for (PlacedCell& cell : page_.cells)
            if (cell.text.contains(u'\x01'))
                cell.text.replace(QStringLiteral("\x01P"), QString::number(p + 1)).replace(QStringLiteral("\x01M"), pages);
        return std::move(page_);
    }

private:
    using BandRow = Plan::BandRow;

    // Null means that the step is a line of the detail band.
    const BandRow* rowStep(int s) const {
        if (s < int(before_.size())) return &before_[size_t(s)];
        if (s >= int(before_.size()) + lines_) return &after_[size_t(s - int(before_.size()) - lines_)];
        return nullptr;
    }

    // A band printed once breaks between its rows where the page is full; a
    // line where the page is full or has its count of lines.
    bool breaksBefore(int s) const {
        // The second test keeps a row taller than the body from leaving a blank page before it: at
        // the very top the row is placed whether it fits or not.
        if (const BandRow* at = rowStep(s))
            return !fits(at->band->rows[size_t(at->row)].height) && y_ > tpl_.page.Body().top() + 1e-6;
        // A rowsPerPage of 0 sets no limit; with 5, the sixth line begins a new page. The test for
        // linesOnPage_ below gives each page that reaches the lines at least one, even if the band
        // is too tall.
        const bool full = tpl_.rowsPerPage > 0 && linesOnPage_ >= tpl_.rowsPerPage;
        return (full || !fits(detail_->Height())) && linesOnPage_ > 0;
    }

    void take(int s) {
        // Line -1 marks a row that belongs to no line; a line's step number less the leading rows
        // is its index in the data.
        if (const BandRow* at = rowStep(s)) return place(*at->band, at->row, at->row + 1, -1);
        place(*detail_, 0, int(detail_->rows.size()), s - int(before_.size()));
        ++linesOnPage_;
    }

    // With the body ending at 287 and 15 kept for the footers, a row of 4 at y 268 fits exactly,
    // one of 5 does not. The small tolerance absorbs the rounding of many added heights, which
    // could otherwise push out a row that fits exactly.
    bool fits(double h) const { return y_ + h <= tpl_.page.Body().bottom() - footerHeight_ + 1e-6; }

    // A page after the first repeats the sheet's fixed rows and the column headings.
    void startPage(bool first) {
        y_ = tpl_.page.Body().top();
        linesOnPage_ = 0;
        pageFirst_ = nextLine_;
        // The first page gets these bands as ordinary steps, so repeating them here would print
        // them twice.
        if (first) return;
        // rowLabel counts the fixed rows from the top of the sheet. With 2 of them, a title of one
        // row and a header of three, the title repeats whole and the header with its first row;
        // the clamp gives 0 rows for a band that lies below them.
        for (BandKind kind : {BandKind::Title, BandKind::Header})
            if (const Band* b = tpl_.BandOf(kind))
                place(*b, 0, std::clamp(tpl_.rowLabel - firstRow_.at(b), 0, int(b->rows.size())), -1);
        if (const Band* b = tpl_.BandOf(BandKind::DetailHeader)) place(*b, 0, int(b->rows.size()), -1);
    }

    void finishPage() {
        // The footers go to the reserved strip at the bottom, however full the page is. They come
        // after the page's steps because nextLine_ then stands behind its last line, so that their
        // page sums cover the whole page.
        y_ = tpl_.page.Body().bottom() - footerHeight_;
        for (BandKind kind : {BandKind::PreFooter, BandKind::PageFooter})
            if (const Band* b = tpl_.BandOf(kind)) place(*b, 0, int(b->rows.size()), -1);
    }

    // "Sum(C5:C9)" of a formula becomes the quoted sum of those sheet cells
    // as filled: a detail cell counts once for every line.
    QString resolveRanges(const QString& text) const {
        if (!text.startsWith(u'=')) return text;
        static const QRegularExpression range(QStringLiteral("Sum\\(\\s*([A-Z]{1,2})(\\d+)\\s*:\\s*([A-Z]{1,2})(\\d+)\\s*\\)"),
                                              QRegularExpression::CaseInsensitiveOption);
        QString out = text;
        // Searched afresh after each replacement, as the positions have moved. The loop ends
        // because a quoted number no longer matches: "=Sum(C5:C9)" with a total of 120 becomes
        // ="120", which FormulaText then takes as plain text.
        for (QRegularExpressionMatch m = range.match(out); m.hasMatch(); m = range.match(out)) {
            // ColumnOfLetters knows capitals only, while the pattern accepts small letters too.
            int c1 = ColumnOfLetters(m.captured(1).toUpper()), c2 = ColumnOfLetters(m.captured(3).toUpper());
            qint64 r1 = rowNumber(m.captured(2)), r2 = rowNumber(m.captured(4));
            // Sum(C9:C5) means the same cells as Sum(C5:C9). The ends are put in order before the
            // clipping, which cuts only the larger one.
            if (r1 > r2) std::swap(r1, r2);
            if (c1 > c2) std::swap(c1, c2);
            // Only the sheet's used area holds values: a range beyond it is clipped there.
            r2 = std::min<qint64>(r2, sheetRows_);
            c2 = std::min(c2, sheetCols_);
            double sum = 0;
            for (qint64 r = std::max<qint64>(1, r1); r <= r2; ++r)
                for (int c = c1; c <= c2; ++c) sum += sheetCellSum(int(r), c);
            out.replace(m.capturedStart(), m.capturedLength(), u'"' + QString::number(sum, 'g', 15) + u'"');
        }
        return out;
    }

    // A row number too long for a number counts as beyond every row.
    static qint64 rowNumber(const QString& digits) {
        bool ok = false;
        const qint64 n = digits.toLongLong(&ok);
        return ok ? n : std::numeric_limits<qint64>::max();
    }

    // Takes a row and column from 1 and finds the band that holds the row. Cells that are formulas
    // themselves are passed over, and a cell whose text is no number adds 0.
    double sheetCellSum(int sheetRow, int col) const {
        for (const auto& [band, first] : firstRow_) {
            const int r = sheetRow - 1 - first;
            if (r < 0 || r >= int(band->rows.size())) continue;
            for (const CellDef& cell : band->rows[size_t(r)].cells) {
                if (cell.col != col - 1 || cell.text.startsWith(u'=')) continue;
                const bool detail = band->kind == BandKind::Detail;
                double sum = 0;
                // Outside the detail band the loop runs exactly once, with line -1. In it, three
                // lines of 10, 20 and 30 give 60.
                for (int line = detail ? 0 : -1; line < (detail ? data_.LineCount() : 0); ++line)
                    sum += CellText(cell, data_, Scope{line}).toDouble();
                return sum;
            }
        }
        return 0;
    }

    // The cell with its formula as bracket text and its ranges summed, once
    // a page for all its lines; page numbers wait for the page count:
    // markers stand in for them.
    const CellDef& marked(const CellDef& cell) {
        // The key is the address of the cell, and the copy is changed only when it is new, so that
        // range sums are not worked out again for every line. The returned reference stays valid
        // while other cells are added, as an unordered_map does not move its elements.
        auto [at, fresh] = marked_.try_emplace(&cell, cell);
        // A literal cell is left as it stands, so a "[Page]" in it is printed as text.
        if (fresh && !cell.literal)
            at->second.text = FormulaText(resolveRanges(cell.text))
                                  .replace(QStringLiteral("[Page]"), QStringLiteral("\x01P"), Qt::CaseInsensitive)
                                  .replace(QStringLiteral("[MaxPage]"), QStringLiteral("\x01M"), Qt::CaseInsensitive);
        return at->second;
    }

    void place(const Band& band, int from, int to, int line) {
        // Set before the cells are filled, and in both passes.
        if (line >= 0) nextLine_ = line + 1;
        if (!placing_) {
            // Only the heights count here. The sum has to equal what the filling branch below adds
            // to y_, as the breaks depend on it.
            for (int r = from; r < to; ++r) y_ += band.rows[size_t(r)].height;
            return;
        }
        const double left = tpl_.page.Body().left();
        const auto& covered = covered_.at(&band);
        // The page numbers are mere fillers, since markers carry the real ones. The sums run from
        // the page's first line up to nextLine_, so a page sum inside a line counts the page up to
        // that very line.
        const Scope scope{line, 1, 1, pageFirst_, nextLine_};
        for (int r = from; r < to; ++r) {
            const RowDef& row = band.rows[r];
            for (size_t i = 0; i < row.cells.size(); ++i) {
                if (covered[r][i]) continue;
                const CellDef& cell = row.cells[i];
                const auto [x, w] = tpl_.CellSpan(cell.col, cell.span);
                double h = 0;
                // The height runs to the end of the band and not just to the last row placed by
                // this call, because title and header rows arrive one at a time. A cell with
                // rowSpan 2 over rows of 6 and 8 is 14 high.
                for (int rr = r; rr < std::min(int(band.rows.size()), r + cell.rowSpan); ++rr) h += band.rows[rr].height;
                const QRectF rect(left + x, y_, w, h);
                // Without texts the cells still carry their place, style and line, which is enough
                // for PageSet::CellsBefore and spares the lookups.
                if (!texts_) {
                    page_.cells.push_back({rect, {}, cell, line});
                    continue;
                }
                page_.cells.push_back({rect, CellText(marked(cell), data_, scope), cell, line});
            }
            y_ += row.height;
        }
    }

    const Template& tpl_;
    const ReportData& data_;
    const std::map<const Band*, int>& firstRow_;
    const std::map<const Band*, std::vector<std::vector<bool>>>& covered_;
    const int sheetRows_, sheetCols_;
    const double footerHeight_;
    const std::vector<BandRow>&before_, &after_;  // the rows placed once, before and after the lines
    const Band* const detail_;
    const int lines_;
    Page page_;
    bool placing_ = false, texts_ = true;  // false: only the heights are followed
    // Lives as long as the Pager, which Laid::Make creates anew for each page.
    std::unordered_map<const CellDef*, CellDef> marked_;
    double y_ = 0;
    // The page's lines run from pageFirst_ up to, but not including, nextLine_.
    int linesOnPage_ = 0, pageFirst_ = 0, nextLine_ = 0;
};

}  // namespace

void ReportData::SetHead(const QVariantHash& row) { head_ = Lowered(row); }

// Has two uses. Without add it returns the position of a name, or -1 if it is unknown. With add it
// gives a new name the next position, and returns -1 if the name is already there.
int ReportData::column(const QString& name, bool add) {
    const QString key = name.toLower();
    if (auto it = columns_.constFind(key); it != columns_.cend()) return add ? -1 : *it;
    if (!add) return -1;
    const int at = int(columns_.size());
    columns_.insert(key, at);
    return at;
}

// The old lines go too, because their values are found by the old positions.
void ReportData::SetLineColumns(const QStringList& names) {
    lines_.clear();
    columns_.clear();
    // A repeated name takes a position of its own that no lookup reaches.
    for (int i = 0; i < names.size(); ++i)
        if (column(names[i], true) < 0) columns_.insert(QStringLiteral("\x01%1").arg(i), i);
}

void ReportData::AddLineValues(QVariantList values) { lines_.push_back(std::move(values)); }

void ReportData::AddLine(const QVariantHash& row) {
    QVariantList values;
    for (auto it = row.begin(); it != row.end(); ++it) {
        int at = column(it.key(), false);
        if (at < 0) at = column(it.key(), true);
        // Lines may differ in length: a field first met in a later line gets a new position at the
        // end, and earlier lines are simply too short to hold it. Whoever reads a line checks its
        // size first.
        if (values.size() <= at) values.resize(at + 1);
        values[at] = it.value();
    }
    lines_.push_back(std::move(values));
}

void ReportData::ClearLines() {
    lines_.clear();
    columns_.clear();
    padded_ = 0;
}

void ReportData::PadLines(int count) {
    // Padding must be added last: the final padded_ lines are the ones taken as blank, whatever
    // they hold.
    for (int i = 0; i < count; ++i) lines_.emplace_back();
    padded_ += std::max(0, count);
}

// Looks in the line first, then in the head, then in the variables. A line index of -1 skips the
// first step, and so does a line too short to hold the field.
QVariant ReportData::Lookup(const QString& name, int lineIndex) const {
    const QString key = name.toLower();
    // Returns here instead of going on to the head, whose values would otherwise appear in the
    // empty lines.
    if (lineIndex >= LineCount() - padded_ && lineIndex < LineCount()) return {};  // a padding line is blank
    if (lineIndex >= 0 && lineIndex < int(lines_.size())) {
        if (auto it = columns_.constFind(key); it != columns_.cend() && *it < lines_[lineIndex].size())
            return lines_[lineIndex][*it];
    }
    if (auto it = head_.find(key); it != head_.end()) return it.value();
    if (auto it = variables_.find(key); it != variables_.end()) return it.value();
    return {};
}

double ReportData::Sum(const QString& field, int first, int end) const {
    const auto it = columns_.constFind(field.toLower());
    if (it == columns_.cend()) return 0;
    double sum = 0;
    for (int i = std::max(0, first); i < std::min(end, LineCount()); ++i)
        if (*it < lines_[i].size()) sum += lines_[i][*it].toDouble();
    return sum;
}

QString Expand(const QString& text, const ReportData& data, int lineIndex, int page, int pages) {
    return Expand(text, data, Scope{lineIndex, page, pages});
}

// Letters run from 1 without a zero, hence the col - 1: 28 gives B from 27 % 26 = 1, then 27 / 26
// = 1 gives A, so "AB". Zero or less gives an empty text.
QString ColumnLetters(int col) {
    QString out;
    for (; col > 0; col = (col - 1) / 26) out.prepend(QChar(u'A' + (col - 1) % 26));
    return out;
}

// The reverse of ColumnLetters: "AB" is 1 * 26 + 2 = 28. Any character other than A to Z makes the
// whole result 0, which is no column.
int ColumnOfLetters(const QString& letters) {
    int col = 0;
    for (QChar ch : letters) {
        if (ch < u'A' || ch > u'Z') return 0;
        col = col * 26 + (ch.unicode() - u'A' + 1);
    }
    return col;
}

// ="Total "&Sum(Qty)&FieldPageCount("@Qty",0) becomes Total [Sum(Qty)][PageSum(Qty)]. A text
// without the leading "=" comes back unchanged.
QString FormulaText(const QString& text) {
    if (!text.startsWith(u'=')) return text;
    static const QRegularExpression call(QStringLiteral("^(\\w+)\\((.*)\\)$"));
    QString out;
    QStringList parts;
    // "&" joins the parts; inside quotes it is text.
    QString part;
    bool quoted = false;
    for (QChar ch : QStringView(text).mid(1)) {
        if (ch == u'"') quoted = !quoted;
        if (ch == u'&' && !quoted) {
            parts << part;
            part.clear();
        } else {
            part += ch;
        }
    }
    parts << part;
    for (QString p : parts) {
        p = p.trimmed();
        // Spaces inside the quotes survive, since only those around the part were trimmed. The
        // size test keeps a lone quote from counting as both its start and its end.
        if (p.size() >= 2 && p.startsWith(u'"') && p.endsWith(u'"')) {
            out += p.mid(1, p.size() - 2);
            continue;
        }
        const QRegularExpressionMatch m = call.match(p);
        const QString name = m.hasMatch() ? m.captured(1) : p;
        const QString arg = m.hasMatch() ? m.captured(2).trimmed() : QString();
        if (name.compare(QLatin1String("FieldPageCount"), Qt::CaseInsensitive) == 0) {
            // Only the first argument names the field; its quotes and a leading @ are removed.
            QString field = arg.section(u',', 0, 0).trimmed().remove(u'"');
            if (field.startsWith(u'@')) field.remove(0, 1);
            out += QStringLiteral("[PageSum(") + field + QStringLiteral(")]");
        } else if (name.compare(QLatin1String("Sum"), Qt::CaseInsensitive) == 0) {
            out += QStringLiteral("[Sum(") + arg + QStringLiteral(")]");
        } else {
            // A bare name or another call keeps just its name: both Page and Page() become [Page].
            out += u'[' + name + u']';
        }
    }
    return out;
}

// A text that is no number passes unchanged, so words in a number cell still print. With one
// decimal 0.125 as a percentage gives 12.5%; with two, 1234567.5 in thousands gives 1,234,567.50.
QString Styled(const QString& text, int style, int decimals) {
    if (style == kStyleNone || style == kStyleText) return text;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok) return text;
    switch (style) {
    case kStyleNumber: return QString::number(v, 'f', decimals);
    case kStylePercent: return QString::number(v * 100, 'f', decimals) + u'%';
    case kStyleThousands: {
        QLocale grouped = QLocale::c();
        grouped.setNumberOptions({});  // the C locale leaves the separators out unless told
        return grouped.toString(v, 'f', decimals);
    }
    default: return text;
    }
}

QString CellText(const CellDef& cell, const ReportData& data, const Scope& scope) {
    // A literal cell skips formulas and fields, but its number style still applies.
    const QString text = cell.literal ? cell.text : Expand(FormulaText(cell.text), data, scope);
    return Styled(text, cell.showStyle, cell.decimals);
}

namespace {

// The expressions of a text, "[Name]" or "[Name:d]", between its plain
// pieces: texts holds one piece more than fields.
struct Field {
    enum Kind { Value, Sum, PageSum, Count, RowNo, Page, MaxPage, Now } kind = Value;
    QString name;  // the field of a value or of a sum
    // -1 when no ":d" was given.
    int decimals = -1;
};
struct Pieces {
    QStringList texts;
    QList<Field> fields;
};

// "No [RowNo] / [Price:2]" gives the texts "No ", " / " and "" with the fields RowNo and Price,
// the latter with 2 decimals. Brackets that do not fit the pattern, such as "[a:b]", stay in the
// plain text.
Pieces parse(const QString& text) {
    static const QRegularExpression expr(QStringLiteral("\\[([^\\[\\]:]+)(?::(\\d))?\\]"));
    static const QRegularExpression sum(QStringLiteral("^(Page)?Sum\\((.+)\\)$"), QRegularExpression::CaseInsensitiveOption);
    static const std::pair<QLatin1String, Field::Kind> kNamed[] = {{QLatin1String("Count"), Field::Count},
                                                                   {QLatin1String("RowNo"), Field::RowNo},
                                                                   {QLatin1String("Page"), Field::Page},
                                                                   {QLatin1String("MaxPage"), Field::MaxPage},
                                                                   {QLatin1String("Now"), Field::Now}};
    Pieces out;
    qsizetype last = 0;
    for (auto it = expr.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.texts << text.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        Field field;
        field.name = m.captured(1).trimmed();
        field.decimals = m.captured(2).isEmpty() ? -1 : m.captured(2).toInt();
        if (const auto s = field.name.endsWith(u')') ? sum.match(field.name) : QRegularExpressionMatch(); s.hasMatch()) {
            field.kind = s.captured(1).isEmpty() ? Field::Sum : Field::PageSum;
            field.name = s.captured(2).trimmed();
        } else {
            // These words win over a field of the same name in the data.
            for (const auto& [word, kind] : kNamed)
                if (field.name.compare(word, Qt::CaseInsensitive) == 0) field.kind = kind;
        }
        out.fields << field;
    }
    // Added even when empty; Expand relies on a text after every field.
    out.texts << text.mid(last);
    return out;
}

// A template's texts come again on every line and page: each is read once.
Pieces piecesOf(const QString& text) {
    // Each thread has its own cache, so no lock is needed. The result is returned by value and
    // stays good when the cache is cleared.
    thread_local QHash<QString, Pieces> known;
    if (const auto it = known.constFind(text); it != known.cend()) return *it;
    if (known.size() >= 4096) known.clear();  // texts made on the fly stay few
    return *known.insert(text, parse(text));
}

}  // namespace

QString Expand(const QString& text, const ReportData& data, const Scope& scope) {
    const int lineIndex = scope.line;
    if (!text.contains(u'[')) return text;
    const Pieces pieces = piecesOf(text);
    // Of 10 lines with 3 padded, the indexes 7 to 9 are padding.
    const bool padding = lineIndex >= data.LineCount() - data.PaddedLines() && lineIndex < data.LineCount();
    QString out = pieces.texts.front();
    for (qsizetype i = 0; i < pieces.fields.size(); ++i) {
        const Field& field = pieces.fields[i];
        QVariant value;
        switch (field.kind) {
        case Field::Sum: value = data.Sum(field.name); break;
        case Field::PageSum:
            // A negative pageEnd means up to the last line.
            value = data.Sum(field.name, scope.pageFirst, scope.pageEnd < 0 ? data.LineCount() : scope.pageEnd);
            break;
        // Padding lines are not counted, and they get no row number either.
        case Field::Count: value = data.LineCount() - data.PaddedLines(); break;
        case Field::RowNo: value = padding ? QVariant() : QVariant(lineIndex + 1); break;
        case Field::Page: value = scope.page; break;
        case Field::MaxPage: value = scope.pages; break;
        case Field::Now: value = QDateTime::currentDateTime(); break;
        case Field::Value: value = data.Lookup(field.name, lineIndex); break;
        }
        out += ValueText(value, field.decimals);
        out += pieces.texts[i + 1];
    }
    return out;
}

struct PageSet::Laid {
    // The plan is built from the members and not from the arguments, because it keeps addresses of
    // bands inside tpl. Members are initialised in the order declared, so tpl and data must stay
    // declared before plan.
    Laid(Template t, ReportData d, Finish f) : tpl(std::move(t)), data(std::move(d)), plan(tpl, data), finish(std::move(f)) {}
    Page Make(int p, bool texts) const { return Pager(tpl, data, plan).Make(starts, p, texts); }
    Template tpl;
    ReportData data;
    Plan plan;
    std::vector<int> starts;  // the step each page begins at, then the count of steps
    Finish finish;
};

PageSet::PageSet(std::vector<Page> pages)
    : held_(std::make_shared<const std::vector<Page>>(std::move(pages))), count_(int(held_->size())) {}

PageSet::PageSet(Template tpl, ReportData data, Finish finish) {
    auto laid = std::make_shared<Laid>(std::move(tpl), std::move(data), std::move(finish));
    // The breaks are found once, here; each page filled later relies on them.
    laid->starts = Pager(laid->tpl, laid->data, laid->plan).Breaks();
    count_ = int(laid->starts.size()) - 1;
    laid_ = std::move(laid);
}

Page PageSet::operator[](size_t i) const {
    // An index counts from the start of this part: in Part(3, 6), index 1 is page 4 of the whole.
    const int at = first_ + int(i);
    if (held_) return (*held_)[size_t(at)];
    // The page is laid out again on every access, so a caller that needs it repeatedly does better
    // to keep it.
    Page page = laid_->Make(at, true);
    if (laid_->finish) {
        // The finisher gets the whole set and the page's number in it, even when the page is asked
        // for through a part, so what it counts over earlier pages does not depend on the part.
        PageSet whole;
        whole.laid_ = laid_;
        whole.count_ = int(laid_->starts.size()) - 1;
        laid_->finish(page, whole, at);
    }
    return page;
}

std::vector<Page> PageSet::All() const {
    std::vector<Page> pages;
    pages.reserve(size());
    for (size_t i = 0; i < size(); ++i) pages.push_back((*this)[i]);
    return pages;
}

PageSet PageSet::Part(int first, int end) const {
    PageSet part = *this;
    // The start is clamped first, since the clamp of the end needs a lower bound not above count_.
    // Of 10 pages, Part(7, 20) holds 3 and Part(5, 2) none. A part of a part adds up: Part(2,
    // 8).Part(1, 3) holds pages 3 and 4.
    first = std::clamp(first, 0, count_);
    part.first_ = first_ + first;
    part.count_ = std::clamp(end, first, count_) - first;
    return part;
}

// Counts the matching cells outside the detail lines on the pages before the given one. The pages
// are made bare and without the finisher, so a finisher may call this without being called again
// itself.
int PageSet::CellsBefore(int page, const std::function<bool(const CellDef&)>& match) const {
    int count = 0;
    const auto add = [&](const Page& made) {
        for (const PlacedCell& cell : made.cells) count += cell.line < 0 && match(cell.style) ? 1 : 0;
    };
    for (int p = first_; p < first_ + std::min(page, count_); ++p)
        add(held_ ? (*held_)[size_t(p)] : laid_->Make(p, false));
    return count;
}

std::vector<Page> Layout(const Template& tpl, const ReportData& data) { return PageSet(tpl, data).All(); }

namespace {

// ToWorkbook copies the side bits and casts the line style directly, without a table between them;
// the build stops if the two sets of numbers drift apart.
static_assert(kSideTop == Office::kBorderTop && kSideBottom == Office::kBorderBottom && kSideLeft == Office::kBorderLeft &&
              kSideRight == Office::kBorderRight && int(Office::BorderLine::DashDotDot) == kLineDashDotDot);

// The spreadsheet's format code of a number shown with so many decimals.
QString NumberFormat(int style, int decimals) {
    // With 2 decimals the formats are #,##0.00, 0.00% and 0.00; with none the point is left out as
    // well.
    const QString places = decimals > 0 ? u'.' + QString(decimals, u'0') : QString();
    if (style == kStyleThousands) return QStringLiteral("#,##0") + places;
    if (style == kStylePercent) return u'0' + places + u'%';
    return u'0' + places;
}

// A cell that shows one value rounded (a ":n" or a number style) as the
// workbook keeps it: the whole number with the shown rounding as its format.
bool PutRounded(const CellDef& c, const ReportData& data, int line, Office::Cell& cell) {
    // The whole text must be one bracket expression: "[Price:2]" over 3.14159 keeps 3.14159 with
    // the format 0.00, while "[Price:2] kg" is refused. On false the cell's value and format are
    // untouched, and the caller writes the shown text instead.
    static const QRegularExpression sole(QStringLiteral("^\\[([^\\[\\]:]+)(?::(\\d))?\\]$"));
    const bool styled = c.showStyle == kStyleNumber || c.showStyle == kStyleThousands || c.showStyle == kStylePercent;
    const QRegularExpressionMatch m = c.literal ? QRegularExpressionMatch() : sole.match(FormulaText(c.text).trimmed());
    if (!m.hasMatch() || (!styled && m.captured(2).isEmpty())) return false;
    bool ok = false;
    const double value = Expand(u'[' + m.captured(1) + u']', data, Scope{line}).trimmed().toDouble(&ok);
    if (!ok) return false;
    cell.value = value;
    // A number style wins over the ":n" of the text. A percentage is stored as the plain fraction,
    // as the % in the format does the multiplying.
    cell.numberFormat = styled ? NumberFormat(c.showStyle, c.decimals) : NumberFormat(kStyleNumber, m.captured(2).toInt());
    return true;
}

}  // namespace

Office::Workbook ToWorkbook(const Template& tpl, const ReportData& data, const QString& sheetName) {
    Office::Workbook book;
    Office::Worksheet& sheet = book.AddSheet(sheetName);
    // 1440 twips to an inch of 25.4 mm: 20 mm gives 1133.
    for (double mm : tpl.columns) sheet.colWidthsTwips.push_back(int(mm * 1440 / 25.4));
    int row = 0;
    const auto put = [&](const Band& band, int line) {
        const std::vector<std::vector<bool>> covered = Covered(band);
        for (size_t r = 0; r < band.rows.size(); ++r) {
            for (size_t i = 0; i < band.rows[r].cells.size(); ++i) {
                const CellDef& c = band.rows[r].cells[i];
                if (covered[r][i]) continue;
                if (c.span > 1 || c.rowSpan > 1) {
                    // Both corners of a merge are inclusive, and it ends with its band: rowSpan 3
                    // at row 10 with two rows of the band left ends at row 11.
                    const int lastRow = row + std::min(c.rowSpan, int(band.rows.size() - r)) - 1;
                    sheet.merges.push_back({row, c.col, lastRow, c.col + std::max(1, c.span) - 1});
                }
                Office::Cell& cell = sheet.At(row, c.col);
                cell.bold = c.bold;
                // The form's lines, side for side (the bits are the same).
                cell.borders = c.Sides();
                // Clamped so that the cast gives a line style the workbook knows.
                cell.borderLine = Office::BorderLine(std::clamp(c.lineStyle, 0, 6));
                if (PutRounded(c, data, line, cell)) continue;
                // Otherwise a number in a number style stays a number, rounded as shown.
                CellDef plain = c;
                // Written without thousands separators, so that PlainNumber is given plain digits.
                plain.showStyle = c.showStyle == kStyleThousands ? kStyleNumber : c.showStyle;
                const QString text = CellText(plain, data, Scope{line});
                const auto number = Office::PlainNumber(text);
                cell.value = number ? QVariant(*number) : QVariant(text);
            }
            ++row;
        }
    };
    for (BandKind kind : {BandKind::Title, BandKind::Header, BandKind::DetailHeader})
        if (const Band* b = tpl.BandOf(kind)) put(*b, -1);
    // Each line writes the whole band again further down, padding lines included.
    if (const Band* detail = tpl.BandOf(BandKind::Detail))
        for (int i = 0; i < int(data.LineCount()); ++i) put(*detail, i);
    // A workbook is one page: its footer comes once, at the end.
    for (BandKind kind : {BandKind::Summary, BandKind::PreFooter, BandKind::PageFooter})
        if (const Band* b = tpl.BandOf(kind)) put(*b, -1);
    return book;
}

}  // namespace Report
