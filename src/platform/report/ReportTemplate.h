#pragma once
// Our report template (".tab"): a sheet of columns in millimetres and bands
// of rows, each row a line of cells. A cell's text may hold expressions in
// brackets: "[Name]" a field of the current line, of the head row or a
// report variable (looked up in that order, letter case ignored);
// "[Sum(Field)]" and "[Count]" over the lines; "[RowNo]", "[Page]",
// "[MaxPage]", "[Now]", "[PageSum(Field)]" over the lines of the page. A ":n"
// before the closing bracket shows a number with n decimals
// ("[Sum(SumHK):2]"). A text starting with "=" is a formula: quoted texts,
// Page(), MaxPage(), Now(), Sum(Field) and FieldPageCount("@Field",0) joined
// by "&". Stored as JSON text.
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace Report {

// In sheet order: a sheet's rows run title first, page footer last.
enum class BandKind { Title, Header, DetailHeader, Detail, Summary, PreFooter, PageFooter };

// How a number in a cell is shown.
enum ShowStyle { kStyleNone = 0, kStyleNumber = 1, kStylePercent = 4, kStyleThousands = 5, kStyleText = 8 };

struct CellDef {
    int col = 0;
    int span = 1;
    QString text;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool bold = false;
    double size = 10;  // points
    bool border = false;
    int rowSpan = 1;     // rows of its band the cell covers
    int userValue = 0;   // a mark or a setting the system keeps in the cell
    QString userString{};  // hidden text: value keys, QR data
    int showStyle = kStyleNone;
    int decimals = 0;
    bool literal = false;  // the text is shown as it is, never expanded
    QString picture{};     // a picture file drawn over the cell, scaled to fit
    // The designer's further format: sides with a line (kSide... bits; all
    // four when border is set), the line's style (kLine...), the font and
    // colours ("#rrggbb", empty for the default).
    int sides = 0;
    int lineStyle = 0;
    QString fontName{};
    bool italic = false, underline = false;
    QString backColor{}, textColor{};
    bool slash = false;  // a diagonal line from the top left corner
    int Sides() const;
};

enum CellSide { kSideTop = 1, kSideBottom = 2, kSideLeft = 4, kSideRight = 8, kSideAll = 15 };
// Line styles of a cell's sides: thin, medium, thick, dotted, dashed, dash-dot, dash-dot-dot.
enum LineStyle { kLineThin = 0, kLineMedium, kLineThick, kLineDot, kLineDash, kLineDashDot, kLineDashDotDot };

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
    int rowsPerPage = 0;  // detail lines on a page; 0: as many as fit
    int rowLabel = 0;     // the sheet's first rows repeated on every page
    bool templateFlag = false;
    std::vector<double> columns;  // widths in mm
    std::vector<Band> bands;

    const Band* BandOf(BandKind kind) const;
    // Left edge and width of a cell spanning from col, in mm from the body's left.
    std::pair<double, double> CellSpan(int col, int span) const;
};

inline constexpr qint64 kMaxTemplateBytes = 8 * 1024 * 1024;
// Nothing, with the reason in error, when the file cannot be read or is no
// template, or gives a size beyond any page or sheet (a width, a height, a
// font size, a count of columns, lines or decimals); a file over
// kMaxTemplateBytes, or one that is not a regular file, is refused unread.
std::optional<Template> LoadTemplate(const QString& file, QString* error = nullptr);
std::optional<Template> ParseTemplate(const QByteArray& json, QString* error = nullptr);
QByteArray TemplateJson(const Template& tpl);
bool SaveTemplate(const QString& file, const Template& tpl);

}  // namespace Report
