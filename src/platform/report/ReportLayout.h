#pragma once
// A template filled with one head row, its lines and the report variables,
// laid out on pages: title and header on the first page, the column
// headings on every page, one detail band per line, the summary after the
// last line and the page footer at the foot of every page.
#include "platform/office/Workbook.h"
#include "platform/report/ReportTemplate.h"

#include <QVariantHash>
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

    const QVariantHash& Head() const { return head_; }
    int LineCount() const { return int(lines_.size()); }
    // The value of a line field (lineIndex >= 0), else of the head, else a variable.
    QVariant Lookup(const QString& name, int lineIndex) const;
    double Sum(const QString& field) const;

private:
    int column(const QString& name, bool add);
    QVariantHash variables_, head_;
    QHash<QString, int> columns_;  // lower-case name -> position in a line
    std::vector<QVariantList> lines_;
};

struct PlacedCell {
    QRectF rect;  // mm from the page's top left corner
    QString text;
    CellDef style;
};

struct Page {
    std::vector<PlacedCell> cells;
};

// The text of a cell for the line (-1: none), with its expressions filled in;
// "[Page]" and "[MaxPage]" as given (a workbook has no pages).
QString Expand(const QString& text, const ReportData& data, int lineIndex, int page = 1, int pages = 1);

std::vector<Page> Layout(const Template& tpl, const ReportData& data);

// The filled bands one below the other, without pages and page footers;
// number texts as numbers; column widths from the template.
Office::Workbook ToWorkbook(const Template& tpl, const ReportData& data, const QString& sheetName);

}  // namespace Report
