#pragma once
// Our report template (".tab"): a sheet of columns in millimetres and bands
// of rows, each row a line of cells. A cell's text may hold expressions in
// brackets: "[Name]" a field of the current line, of the head row or a
// report variable (looked up in that order, letter case ignored);
// "[Sum(Field)]" and "[Count]" over the lines; "[RowNo]", "[Page]",
// "[MaxPage]", "[Now]". A ":n" before the closing bracket shows a number
// with n decimals ("[Sum(SumHK):2]"). Stored as JSON text.
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace Report {

enum class BandKind { Title, Header, DetailHeader, Detail, Summary, PageFooter };

struct CellDef {
    int col = 0;
    int span = 1;
    QString text;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool bold = false;
    double size = 10;  // points
    bool border = false;
};

struct RowDef {
    double height = 6;  // mm
    std::vector<CellDef> cells;
};

struct Band {
    BandKind kind = BandKind::Detail;
    std::vector<RowDef> rows;
    double Height() const;
};

struct PageSetup {
    double width = 210, height = 297;  // mm, portrait
    double left = 12, top = 12, right = 12, bottom = 12;
    QRectF Body() const { return {left, top, width - left - right, height - top - bottom}; }
};

struct Template {
    PageSetup page;
    std::vector<double> columns;  // widths in mm
    std::vector<Band> bands;

    const Band* BandOf(BandKind kind) const;
    // Left edge and width of a cell spanning from col, in mm from the body's left.
    std::pair<double, double> CellSpan(int col, int span) const;
};

// Nothing, with the reason in error, when the file cannot be read or is no template.
std::optional<Template> LoadTemplate(const QString& file, QString* error = nullptr);
std::optional<Template> ParseTemplate(const QByteArray& json, QString* error = nullptr);
bool SaveTemplate(const QString& file, const Template& tpl);

}  // namespace Report
