/*
 * Turns a report template into JSON text and back, in memory and on disk. Loading goes from
 * LoadTemplate, which bounds the kind and size of the file, to ParseTemplate, which builds page,
 * columns, bands, rows and cells and passes their sizes through one SizeCheck. That check only
 * notes the first size out of range; ParseTemplate refuses the template at its end, so a caller
 * gets a complete template or none. Saving writes the text of TemplateJson to a file that replaces
 * the old one on commit. Reader and writer must agree on keys, band names and defaults, because
 * the writer leaves out values the reader fills in itself.
 */
#include "platform/report/ReportTemplate.h"

#include "platform/report/ReportError.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <array>

namespace Report {

namespace {

// The one table for both directions: KindOf reads by it and NameOf writes by it. A changed text
// makes templates saved with the old one fail as an unknown band, and a kind without an entry
// would be written with an empty name that cannot be read back.
constexpr std::array<std::pair<BandKind, const char*>, 7> kBandNames{{{BandKind::Title, "title"},
                                                                     {BandKind::Header, "header"},
                                                                     {BandKind::DetailHeader, "detailHeader"},
                                                                     {BandKind::Detail, "detail"},
                                                                     {BandKind::Summary, "summary"},
                                                                     {BandKind::PreFooter, "preFooter"},
                                                                     {BandKind::PageFooter, "pageFooter"}}};

std::optional<BandKind> KindOf(const QString& name) {
    // Band names match in any letter case, while the align words in AlignOf must match exactly.
    for (const auto& [kind, text] : kBandNames)
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) return kind;
    return std::nullopt;
}

QString NameOf(BandKind kind) {
    for (const auto& [k, text] : kBandNames)
        if (k == kind) return QLatin1String(text);
    return {};
}

Qt::Alignment AlignOf(const QString& text) {
    // A missing or unknown word means left, so a bad align does not refuse the template.
    const Qt::Alignment h = text == QLatin1String("center") ? Qt::AlignHCenter
                            : text == QLatin1String("right") ? Qt::AlignRight
                                                             : Qt::AlignLeft;
    return h | Qt::AlignVCenter;
}

QString AlignName(Qt::Alignment a) {
    if (a & Qt::AlignHCenter) return QStringLiteral("center");
    if (a & Qt::AlignRight) return QStringLiteral("right");
    return QStringLiteral("left");
}

// The sizes a template may give, far beyond any page or sheet: a damaged
// or crafted template is refused before its sizes are laid out or turned
// into a sheet's (whose widths are whole twips).
constexpr double kMaxMillimetres = 10000;
constexpr double kMaxPoints = 400;
// Columns count from 0 in a cell, so the highest col a cell may give is one less than this.
constexpr int kMaxColumns = 16384;  // a sheet's
constexpr int kMaxLines = 100000;
constexpr int kMaxDecimals = 30;

// Keeps the first size of a template found out of its range, by its name.
class SizeCheck {
public:
    // Hands the value back even when it is out of range, so the caller can go on reading and must
    // ask Failure() before using the result. Later failures do not replace the first.
    double Within(double value, double low, double high, const char* what) {
        // The range test is written as a negation so that NaN, for which both comparisons are
        // false, fails too.
        if (!(value >= low && value <= high) && failure_.isEmpty())
            failure_ = QStringLiteral("报表模板的%1超出范围：%2").arg(QString::fromUtf8(what)).arg(value);
        return value;
    }
    double Length(double mm, const char* what) { return Within(mm, 0, kMaxMillimetres, what); }
    // An int passes through double unchanged, so the cast back loses nothing.
    int Count(int value, int low, int high, const char* what) { return int(Within(value, low, high, what)); }
    const QString& Failure() const { return failure_; }

private:
    QString failure_;
};

}  // namespace

// The border flag stands for all four sides and wins over the sides field; code that removes one
// side must clear the flag as well.
int CellDef::Sides() const { return border ? kSideAll : sides; }

double Band::Height() const {
    double h = 0;
    for (const RowDef& r : rows) h += r.height;
    return h;
}

// Gives the first band of the kind, or null when the template has none. The pointer leads into
// bands and is good only until that vector changes.
const Band* Template::BandOf(BandKind kind) const {
    for (const Band& b : bands)
        if (b.kind == kind) return &b;
    return nullptr;
}

// Gives the left edge and the width of a cell, with col counted from 0. For columns of 20, 30 and
// 40, col 1 and span 2 give x 20 and width 70. A span below 1 counts as 1, and a span past the
// last column adds nothing.
std::pair<double, double> Template::CellSpan(int col, int span) const {
    double x = 0, w = 0;
    for (int c = 0; c < int(columns.size()); ++c) {
        if (c < col) x += columns[c];
        else if (c < col + std::max(1, span)) w += columns[c];
    }
    return {x, w};
}

std::optional<Template> ParseTemplate(const QByteArray& json, QString* error) {
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parse);
    if (!doc.isObject()) {
        Failed(error, parse.errorString());
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    Template tpl;
    SizeCheck check;
    // A missing page gives an empty object, so the width and height fall back to 210 and 297 mm.
    const QJsonObject page = root.value(QLatin1String("page")).toObject();
    tpl.page.width = check.Length(page.value(QLatin1String("width")).toDouble(210), "纸张宽度");
    tpl.page.height = check.Length(page.value(QLatin1String("height")).toDouble(297), "纸张高度");
    const QJsonArray margins = page.value(QLatin1String("margins")).toArray();
    // The order is left, top, right, bottom, the same as TemplateJson writes. With any other
    // number of entries the margins keep the defaults of the page settings.
    if (margins.size() == 4) {
        tpl.page.left = check.Length(margins[0].toDouble(), "页边距");
        tpl.page.top = check.Length(margins[1].toDouble(), "页边距");
        tpl.page.right = check.Length(margins[2].toDouble(), "页边距");
        tpl.page.bottom = check.Length(margins[3].toDouble(), "页边距");
    }
    // A negative number is raised to 0 and accepted, and 0 is also what a missing entry gives;
    // only a number above kMaxLines is refused.
    tpl.rowsPerPage = check.Count(std::max(0, root.value(QLatin1String("rowsPerPage")).toInt()), 0, kMaxLines, "每页行数");
    tpl.rowLabel = check.Count(std::max(0, root.value(QLatin1String("rowLabel")).toInt()), 0, kMaxLines, "标题行数");
    tpl.templateFlag = root.value(QLatin1String("templateFlag")).toBool();
    const QJsonArray columns = root.value(QLatin1String("columns")).toArray();
    // The count is capped one above the limit before it is narrowed to int, so a huge array cannot
    // wrap into range: 20000 columns become 16385 and still fail.
    check.Count(int(std::min<qsizetype>(columns.size(), kMaxColumns + 1)), 0, kMaxColumns, "列数");
    for (const QJsonValue& w : columns) tpl.columns.push_back(check.Length(w.toDouble(), "列宽"));
    // Positions and widths of cells come from the columns, so a template without them is refused.
    if (tpl.columns.empty()) {
        Failed(error, QStringLiteral("no columns"));
        return std::nullopt;
    }
    for (const QJsonValue& b : root.value(QLatin1String("bands")).toArray()) {
        const QJsonObject band = b.toObject();
        const auto kind = KindOf(band.value(QLatin1String("kind")).toString());
        // An unknown kind refuses the whole template at once, ahead of any size already noted by
        // the check, so that its rows are not silently dropped.
        if (!kind) {
            Failed(error, QStringLiteral("unknown band ") + band.value(QLatin1String("kind")).toString());
            return std::nullopt;
        }
        Band out{*kind, {}};
        for (const QJsonValue& r : band.value(QLatin1String("rows")).toArray()) {
            const QJsonObject row = r.toObject();
            RowDef rowDef;
            rowDef.height = check.Length(row.value(QLatin1String("height")).toDouble(6), "行高");
            for (const QJsonValue& c : row.value(QLatin1String("cells")).toArray()) {
                const QJsonObject cell = c.toObject();
                CellDef def;
                // A negative col is refused, whereas a span or rowSpan below 1 is raised to 1
                // before its check.
                def.col = check.Count(cell.value(QLatin1String("col")).toInt(), 0, kMaxColumns - 1, "单元格的列");
                def.span = check.Count(std::max(1, cell.value(QLatin1String("span")).toInt(1)), 1, kMaxColumns, "合并的列数");
                def.text = cell.value(QLatin1String("text")).toString();
                def.align = AlignOf(cell.value(QLatin1String("align")).toString());
                def.bold = cell.value(QLatin1String("bold")).toBool();
                // A missing size gives 10 points; a size below 1, such as 0.5, is refused and not
                // raised.
                def.size = check.Within(cell.value(QLatin1String("size")).toDouble(10), 1, kMaxPoints, "字号");
                def.border = cell.value(QLatin1String("border")).toBool();
                def.rowSpan = check.Count(std::max(1, cell.value(QLatin1String("rowSpan")).toInt(1)), 1, kMaxLines, "合并的行数");
                def.userValue = cell.value(QLatin1String("userValue")).toInt();
                def.userString = cell.value(QLatin1String("userString")).toString();
                def.showStyle = cell.value(QLatin1String("showStyle")).toInt();
                def.decimals = check.Count(cell.value(QLatin1String("decimals")).toInt(), 0, kMaxDecimals, "小数位数");
                def.literal = cell.value(QLatin1String("literal")).toBool();
                def.picture = cell.value(QLatin1String("picture")).toString();
                // The mask drops bits that name no side, so that the comparison with kSideAll
                // below holds.
                def.sides = cell.value(QLatin1String("sides")).toInt() & kSideAll;
                def.lineStyle = cell.value(QLatin1String("lineStyle")).toInt();
                def.fontName = cell.value(QLatin1String("font")).toString();
                def.italic = cell.value(QLatin1String("italic")).toBool();
                def.underline = cell.value(QLatin1String("underline")).toBool();
                def.backColor = cell.value(QLatin1String("backColor")).toString();
                def.textColor = cell.value(QLatin1String("textColor")).toString();
                def.slash = cell.value(QLatin1String("slash")).toBool();
                // Four single sides and the border flag mean the same; setting the flag here gives
                // later code one form of a fully bordered cell.
                if (def.sides == kSideAll) def.border = true;
                rowDef.cells.push_back(def);
            }
            out.rows.push_back(rowDef);
        }
        tpl.bands.push_back(out);
    }
    // Until here tpl may hold sizes out of range, since the check lets them through. This test has
    // to stay after the last checked value and before the return.
    if (!check.Failure().isEmpty()) {
        Failed(error, check.Failure());
        return std::nullopt;
    }
    return tpl;
}

std::optional<Template> LoadTemplate(const QString& file, QString* error) {
    // Only a regular file is opened, so that a pipe named as a template does not block.
    const QFileInfo info(file);
    // A path that does not exist passes this test, and the open below then fails with the system's
    // own message.
    if (info.exists() && !info.isFile()) {
        Failed(error, QStringLiteral("报表模板不是普通文件：") + file);
        return std::nullopt;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        Failed(error, in.errorString());
        return std::nullopt;
    }
    // A shipped template is a few kilobytes; one far beyond the bound is refused unread.
    const QByteArray text = in.read(kMaxTemplateBytes + 1);
    // One byte more than the bound was asked for, which tells a file of exactly kMaxTemplateBytes,
    // still accepted, from a longer one without reading the rest.
    if (text.size() > kMaxTemplateBytes) {
        Failed(error, QStringLiteral("报表模板超过 %1 MB，拒绝打开：").arg(kMaxTemplateBytes / (1024 * 1024)) + file);
        return std::nullopt;
    }
    return ParseTemplate(text, error);
}

// Each key written here must be one ParseTemplate reads, and each value left out must equal what
// the reader puts in for a missing key.
QByteArray TemplateJson(const Template& tpl) {
    QJsonObject page{{QStringLiteral("width"), tpl.page.width},
                     {QStringLiteral("height"), tpl.page.height},
                     {QStringLiteral("margins"),
                      QJsonArray{tpl.page.left, tpl.page.top, tpl.page.right, tpl.page.bottom}}};
    QJsonArray columns;
    for (double w : tpl.columns) columns << w;
    QJsonArray bands;
    for (const Band& band : tpl.bands) {
        QJsonArray rows;
        for (const RowDef& row : band.rows) {
            QJsonArray cells;
            for (const CellDef& c : row.cells) {
                QJsonObject cell{{QStringLiteral("col"), c.col},       {QStringLiteral("span"), c.span},
                                 {QStringLiteral("text"), c.text},     {QStringLiteral("align"), AlignName(c.align)},
                                 {QStringLiteral("bold"), c.bold},     {QStringLiteral("size"), c.size},
                                 {QStringLiteral("border"), c.border}};
                // Settings a cell seldom has are written only when it has them.
                if (c.rowSpan > 1) cell.insert(QStringLiteral("rowSpan"), c.rowSpan);
                if (c.userValue != 0) cell.insert(QStringLiteral("userValue"), c.userValue);
                if (!c.userString.isEmpty()) cell.insert(QStringLiteral("userString"), c.userString);
                // Decimals go along with the style only, so a cell without a style reads back with
                // 0 decimals. A missing showStyle reads as 0, which fits only while kStyleNone is
                // 0.
                if (c.showStyle != kStyleNone) {
                    cell.insert(QStringLiteral("showStyle"), c.showStyle);
                    cell.insert(QStringLiteral("decimals"), c.decimals);
                }
                if (c.literal) cell.insert(QStringLiteral("literal"), true);
                if (!c.picture.isEmpty()) cell.insert(QStringLiteral("picture"), c.picture);
                // With border set the sides say nothing more, as Sides() answers all four; they
                // are written only for a partly bordered cell.
                if (!c.border && c.sides != 0) cell.insert(QStringLiteral("sides"), c.sides);
                // A missing lineStyle reads as 0, so leaving it out is right only while kLineThin
                // is 0.
                if (c.lineStyle != kLineThin) cell.insert(QStringLiteral("lineStyle"), c.lineStyle);
                if (!c.fontName.isEmpty()) cell.insert(QStringLiteral("font"), c.fontName);
                if (c.italic) cell.insert(QStringLiteral("italic"), true);
                if (c.underline) cell.insert(QStringLiteral("underline"), true);
                if (!c.backColor.isEmpty()) cell.insert(QStringLiteral("backColor"), c.backColor);
                if (!c.textColor.isEmpty()) cell.insert(QStringLiteral("textColor"), c.textColor);
                if (c.slash) cell.insert(QStringLiteral("slash"), true);
                cells << cell;
            }
            rows << QJsonObject{{QStringLiteral("height"), row.height}, {QStringLiteral("cells"), cells}};
        }
        bands << QJsonObject{{QStringLiteral("kind"), NameOf(band.kind)}, {QStringLiteral("rows"), rows}};
    }
    QJsonObject root{{QStringLiteral("format"), QStringLiteral("ostrel-report 1")},
                     {QStringLiteral("page"), page},
                     {QStringLiteral("columns"), columns},
                     {QStringLiteral("bands"), bands}};
    // Zero and false are what the reader gives for missing entries, so they need no entry of their
    // own.
    if (tpl.rowsPerPage > 0) root.insert(QStringLiteral("rowsPerPage"), tpl.rowsPerPage);
    if (tpl.rowLabel > 0) root.insert(QStringLiteral("rowLabel"), tpl.rowLabel);
    if (tpl.templateFlag) root.insert(QStringLiteral("templateFlag"), true);
    return QJsonDocument(root).toJson();
}

bool SaveTemplate(const QString& file, const Template& tpl) {
    // QSaveFile writes to a temporary file and puts it in place of the old one on commit. A failed
    // write makes commit return false, which is why the result of write is not looked at, and the
    // old template then stays as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(TemplateJson(tpl));
    return out.commit();
}

}  // namespace Report
