#pragma once
// A template filled with one head row, its lines and the report variables,
// laid out on pages: title and header on the first page, the column
// headings on every page, one detail band per line, the summary after the
// last line and the page footer at the foot of every page.
#include "platform/office/Workbook.h"
#include "platform/report/ReportTemplate.h"

#include <QImage>
#include <QVariantHash>
#include <functional>
#include <memory>
#include <vector>

namespace Report {

// Field names are matched without regard to case. The lines share one
// list of columns, so that a long bill keeps its names once.
class ReportData {
public:
    void SetVariable(const QString& name, const QVariant& value) { variables_.insert(name.toLower(), value); }
    void SetHead(const QVariantHash& row);
    void AddLine(const QVariantHash& row);
    // The columns of the lines that follow (a name met twice keeps its first
    // column), then each line's values in that order.
    void SetLineColumns(const QStringList& names);
    void AddLineValues(QVariantList values);
    void ClearLines();
    // Empty lines after the data, so that a bill fills its form; they show
    // nothing, not even a row number, and count in no total.
    void PadLines(int count);

    const QVariantHash& Head() const { return head_; }
    int LineCount() const { return int(lines_.size()); }
    int PaddedLines() const { return padded_; }
    // The value of a line field (lineIndex >= 0), else of the head, else a variable.
    QVariant Lookup(const QString& name, int lineIndex) const;
    double Sum(const QString& field) const { return Sum(field, 0, LineCount()); }
    // Over the lines from first up to, not including, end.
    double Sum(const QString& field, int first, int end) const;

private:
    int column(const QString& name, bool add);
    QVariantHash variables_, head_;
    QHash<QString, int> columns_;  // lower-case name -> position in a line
    std::vector<QVariantList> lines_;
    int padded_ = 0;
};

struct PlacedCell {
    QRectF rect;  // mm from the page's top left corner
    QString text;
    CellDef style;
    int line = -1;  // the line a detail cell was filled for
    QImage image;   // the picture that style.picture names, once read (ReportPictures.h)
};

// Column letters of a sheet: 1 "A" ... 26 "Z", 27 "AA", 28 "AB" ...
QString ColumnLetters(int col);
// The column of letters ("C" 3, "AB" 28); 0 for none.
int ColumnOfLetters(const QString& letters);

struct Page {
    std::vector<PlacedCell> cells;
};

// The pages of a filled template, each laid out when it is asked for: the
// set keeps the template, the data (whose lines share their rows with the
// caller's) and where each page begins, so that a report of any length
// holds no more than the page in hand. Pages made by hand are held as they
// are. A copy shares what it holds.
class PageSet {
public:
    // Runs over each page as it is made, before it is shown or printed
    // (pictures in place of texts); index counts from 0 in the whole set.
    using Finish = std::function<void(Page& page, const PageSet& whole, int index)>;

    PageSet() = default;
    PageSet(std::vector<Page> pages);  // NOLINT(google-explicit-constructor): pages made by hand
    PageSet(Template tpl, ReportData data, Finish finish = {});

    size_t size() const { return size_t(count_); }
    bool empty() const { return count_ == 0; }
    Page operator[](size_t i) const;
    Page front() const { return (*this)[0]; }
    Page back() const { return (*this)[size() - 1]; }
    std::vector<Page> All() const;
    // The pages from first up to, not including, end; their numbers stay
    // those of the whole set.
    PageSet Part(int first, int end) const;
    // How many cells outside the lines that match come on the pages before
    // page, counted from the layout alone (no text filled in).
    int CellsBefore(int page, const std::function<bool(const CellDef&)>& match) const;

    class Iterator {
    public:
        Iterator(const PageSet* set, size_t at) : set_(set), at_(at) {}
        Page operator*() const { return (*set_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        const PageSet* set_;
        size_t at_;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    struct Laid;
    std::shared_ptr<const Laid> laid_;
    std::shared_ptr<const std::vector<Page>> held_;
    int first_ = 0, count_ = 0;
};

// Where a cell is filled: its line (-1: none), its page and the lines on it.
struct Scope {
    int line = -1;
    int page = 1, pages = 1;
    int pageFirst = 0, pageEnd = -1;  // end -1: every line
};

// The text of a cell for the line (-1: none), with its expressions filled in;
// "[Page]" and "[MaxPage]" as given (a workbook has no pages).
QString Expand(const QString& text, const ReportData& data, int lineIndex, int page = 1, int pages = 1);
QString Expand(const QString& text, const ReportData& data, const Scope& scope);
// A formula ("=...") as bracket text ("=Sum(Amount)" -> "[Sum(Amount)]");
// any other text as it is.
QString FormulaText(const QString& text);
// The text of the cell as it shows: expanded unless literal, numbers in the
// cell's show style.
QString CellText(const CellDef& cell, const ReportData& data, const Scope& scope);
// A number text in a show style (kStyleNumber, ...); other texts unchanged.
QString Styled(const QString& text, int style, int decimals);

// Every page at once, for a short report.
std::vector<Page> Layout(const Template& tpl, const ReportData& data);

// The filled bands one below the other as one page, its footer once at the
// end; number texts as numbers; column widths from the template.
Office::Workbook ToWorkbook(const Template& tpl, const ReportData& data, const QString& sheetName);

}  // namespace Report
