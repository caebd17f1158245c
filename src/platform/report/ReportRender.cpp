#include "platform/report/ReportRender.h"

#include "platform/report/PdfTextMapping.h"
#include "platform/report/ReportError.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <QTextOption>

#include <set>
#include <tuple>

namespace Report {

namespace {

QString& pictureFolder() {
    static QString folder;
    return folder;
}

QPageSize PaperOf(const PageSetup& setup) {
    return QPageSize(QSizeF(setup.width, setup.height), QPageSize::Millimeter, {}, QPageSize::ExactMatch);
}

// Mends the written file's glyph-to-text entries so that its text reads
// back as it was drawn.
bool searchableText(const QString& file, const RadicalIdeographs& ideographs) {
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadWrite)) return false;
    const QByteArray written = pdf.readAll();
    const QByteArray mapped = MapRadicalsToIdeographs(written, ideographs);
    if (mapped == written) return true;
    return pdf.seek(0) && pdf.write(mapped) == mapped.size();
}

}  // namespace

void SetPictureFolder(const QString& folder) { pictureFolder() = folder; }

QString PictureFolder() { return pictureFolder(); }

// A page is drawn in units of its own, the same on every device, and scaled
// to the device: a text's font size, its line breaks and what its cell
// clips are then alike on the screen, in a PDF and on a printer of any
// resolution (a font in whole device pixels came out up to 1.3 % wider).
// Ten units a point give every size a template sets a whole unit count.
constexpr double kUnitsPerMm = 720 / 25.4;

// The pen of a cell's lines, in the cell's line style, never thinner than
// one device pixel (minWidth units).
static QPen SidePen(const CellDef& style, double minWidth) {
    static const Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::SolidLine, Qt::SolidLine, Qt::DotLine,
                                           Qt::DashLine,  Qt::DashDotLine, Qt::DashDotDotLine};
    const int at = std::clamp(style.lineStyle, 0, 6);
    const double width = (at == kLineMedium ? 0.4 : at == kLineThick ? 0.7 : 0.2) * kUnitsPerMm;
    return QPen(Qt::black, std::max(minWidth, width), kStyles[at]);
}

namespace {

// The lines of a page gathered by pen, each line once: neighbouring cells
// share a side, and a long report's pages stay small and quick to write.
class PageLines {
public:
    void Add(const QPen& pen, QPointF a, QPointF b) {
        if (b.x() < a.x() || (b.x() == a.x() && b.y() < a.y())) std::swap(a, b);
        size_t k = 0;
        while (k < pens_.size() && pens_[k].first != pen) ++k;
        if (k == pens_.size()) pens_.push_back({pen, {}});
        const auto at = [](double v) { return qRound64(v * 16); };
        if (seen_.insert({int(k), at(a.x()), at(a.y()), at(b.x()), at(b.y())}).second)
            pens_[k].second.push_back(QLineF(a, b));
    }
    void Draw(QPainter& painter) const {
        for (const auto& [pen, lines] : pens_) {
            painter.setPen(pen);
            painter.drawLines(lines.data(), int(lines.size()));
        }
    }

private:
    std::vector<std::pair<QPen, std::vector<QLineF>>> pens_;
    std::set<std::tuple<int, qint64, qint64, qint64, qint64>> seen_;
};

}  // namespace

// The text of a cell laid out without the device's hinting, at the font's
// own advances, so that the same words fill the same width everywhere.
static QTextOption CellTextOption(const CellDef& style) {
    QTextOption option(style.align);
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    return option;
}

// Fills and pictures first, then the lines, then the texts: each pass keeps
// its pen and font for as long as the cells allow.
void PaintPage(QPainter& painter, const Page& page, double dotsPerMm) {
    painter.save();
    painter.scale(dotsPerMm / kUnitsPerMm, dotsPerMm / kUnitsPerMm);
    const double pixel = kUnitsPerMm / dotsPerMm;
    const QPen thin(Qt::black, std::max(pixel, 0.2 * kUnitsPerMm));
    const auto rectOf = [&](const PlacedCell& cell) {
        return QRectF(cell.rect.x() * kUnitsPerMm, cell.rect.y() * kUnitsPerMm, cell.rect.width() * kUnitsPerMm,
                      cell.rect.height() * kUnitsPerMm);
    };
    PageLines lines;
    for (const PlacedCell& cell : page.cells) {
        const QRectF r = rectOf(cell);
        if (!cell.style.backColor.isEmpty()) painter.fillRect(r, QColor(cell.style.backColor));
        // The picture was read with the pages; painting never opens a file.
        if (!cell.image.isNull()) {
            // Centred in the cell; the cell's lines are drawn over it.
            const QSizeF fit = QSizeF(cell.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(r.center() - QPointF(fit.width() / 2, fit.height() / 2), fit), cell.image);
        }
        if (const int sides = cell.style.Sides(); sides != 0) {
            const QPen pen = SidePen(cell.style, pixel);
            if (sides & kSideTop) lines.Add(pen, r.topLeft(), r.topRight());
            if (sides & kSideBottom) lines.Add(pen, r.bottomLeft(), r.bottomRight());
            if (sides & kSideLeft) lines.Add(pen, r.topLeft(), r.bottomLeft());
            if (sides & kSideRight) lines.Add(pen, r.topRight(), r.bottomRight());
        }
        if (cell.style.slash) lines.Add(thin, r.topLeft(), r.bottomRight());
    }
    lines.Draw(painter);
    const double pad = 0.8 * kUnitsPerMm;
    bool fontSet = false;
    QFont font = painter.font();
    for (const PlacedCell& cell : page.cells) {
        if (cell.text.isEmpty()) continue;
        QFont wanted = font;
        wanted.setPixelSize(std::max(1, qRound(cell.style.size * 10)));
        wanted.setBold(cell.style.bold);
        wanted.setItalic(cell.style.italic);
        wanted.setUnderline(cell.style.underline);
        if (!cell.style.fontName.isEmpty()) wanted.setFamily(cell.style.fontName);
        // Shaped, a CJK font such as Noto Sans CJK draws Latin digits with
        // glyphs outside its character map, which a PDF's text layer cannot
        // name ("XS20261205001" read back as "XS"). Chinese and Latin text
        // needs no shaping; scripts that do are still shaped.
        wanted.setStyleStrategy(QFont::PreferNoShaping);
        wanted.setHintingPreference(QFont::PreferNoHinting);
        if (!fontSet || wanted != font) {
            painter.setFont(wanted);
            font = wanted;
            fontSet = true;
        }
        painter.setPen(cell.style.textColor.isEmpty() ? QColor(Qt::black) : QColor(cell.style.textColor));
        painter.drawText(rectOf(cell).adjusted(pad, 0, -pad, 0), cell.text, CellTextOption(cell.style));
    }
    painter.restore();
}

QImage PageImage(const Page& page, const PageSetup& setup, double dpi) {
    const double dpmm = dpi / 25.4;
    QImage image(QSize(int(setup.width * dpmm), int(setup.height * dpmm)), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(int(dpmm * 1000));
    image.setDotsPerMeterY(int(dpmm * 1000));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPage(painter, page, dpmm);
    return image;
}

// Each page is made, painted and dropped in turn: the file's pages go out
// as they are drawn, and only the fonts met are kept for the text layer.
bool WritePdf(const QString& file, const PageSet& pages, const PageSetup& setup, QString* error) {
    QPdfWriter writer(file);
    writer.setResolution(300);
    writer.setPageSize(PaperOf(setup));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer)) return Failed(error, QStringLiteral("cannot write ") + file);
    std::set<std::pair<QString, bool>> faces;  // the cells' font names and weights
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) writer.newPage();
        const Page page = pages[i];
        PaintPage(painter, page, writer.resolution() / 25.4);
        for (const PlacedCell& cell : page.cells)
            if (!cell.text.isEmpty()) faces.insert({cell.style.fontName, cell.style.bold});
    }
    // The look-alikes of the fonts the cells were drawn in come first: one
    // regional face of a CJK font shares a radical's glyph with another
    // ideograph than the next (⼾ with 户 in the Chinese face, 戸 in the Japanese).
    RadicalIdeographs ideographs;
    QSet<QString> fonts;
    const auto add = [&](QFont font, const QString& family, bool bold) {
        if (!family.isEmpty()) font.setFamily(family);
        font.setBold(bold);
        if (fonts.contains(font.family() + QString::number(bold))) return;
        fonts.insert(font.family() + QString::number(bold));
        const RadicalIdeographs more = RadicalIdeographsOf(font);
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            if (!ideographs.contains(it.key())) ideographs.insert(it.key(), it.value());
    };
    for (const auto& [family, bold] : faces) add(painter.font(), family, bold);
    add(painter.font(), {}, false);
    add(painter.font(), {}, true);
    if (!painter.end()) return Failed(error, QStringLiteral("cannot write ") + file);
    return searchableText(file, ideographs) || Failed(error, QStringLiteral("cannot write ") + file);
}

}  // namespace Report
