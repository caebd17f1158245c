#include "platform/report/ReportLayout.h"

#include <QDateTime>
#include <QRegularExpression>

namespace Report {

namespace {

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
    if (decimals >= 0) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok) return QString::number(d, 'f', decimals);
    }
    if (number) return QString::number(v.toDouble(), 'g', 15);
    if (t == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return v.toString();
}

// Lays rows out top-down on pages; page numbers are filled in once the count is known.
class Pager {
public:
    Pager(const Template& tpl, const ReportData& data) : tpl_(tpl), data_(data) {
        const Band* footer = tpl.BandOf(BandKind::PageFooter);
        footerHeight_ = footer ? footer->Height() : 0;
    }

    std::vector<Page> Run() {
        startPage(true);
        const Band* detail = tpl_.BandOf(BandKind::Detail);
        for (int i = 0; detail && i < data_.LineCount(); ++i) {
            if (!fits(detail->Height()) && linesOnPage_ > 0) {
                finishPage();
                startPage(false);
            }
            place(*detail, i);
            ++linesOnPage_;
        }
        if (const Band* summary = tpl_.BandOf(BandKind::Summary)) {
            if (!fits(summary->Height()) && linesOnPage_ > 0) {
                finishPage();
                startPage(false);
            }
            place(*summary, -1);
        }
        finishPage();
        const QString pages = QString::number(pages_.size());
        for (size_t p = 0; p < pages_.size(); ++p)
            for (PlacedCell& cell : pages_[p].cells)
                cell.text.replace(QStringLiteral("\x01P"), QString::number(p + 1)).replace(QStringLiteral("\x01M"), pages);
        return std::move(pages_);
    }

private:
    bool fits(double h) const { return y_ + h <= tpl_.page.Body().bottom() - footerHeight_ + 1e-6; }

    void startPage(bool first) {
        pages_.push_back({});
        y_ = tpl_.page.Body().top();
        linesOnPage_ = 0;
        if (first)
            for (BandKind kind : {BandKind::Title, BandKind::Header})
                if (const Band* b = tpl_.BandOf(kind)) place(*b, -1);
        if (const Band* b = tpl_.BandOf(BandKind::DetailHeader)) place(*b, -1);
    }

    void finishPage() {
        if (const Band* footer = tpl_.BandOf(BandKind::PageFooter)) {
            y_ = tpl_.page.Body().bottom() - footerHeight_;
            place(*footer, -1);
        }
    }

    void place(const Band& band, int line) {
        const double left = tpl_.page.Body().left();
        for (const RowDef& row : band.rows) {
            for (const CellDef& cell : row.cells) {
                const auto [x, w] = tpl_.CellSpan(cell.col, cell.span);
                // Page numbers wait for the page count: markers stand in for them.
                QString text = cell.text;
                text.replace(QStringLiteral("[Page]"), QStringLiteral("\x01P"), Qt::CaseInsensitive)
                    .replace(QStringLiteral("[MaxPage]"), QStringLiteral("\x01M"), Qt::CaseInsensitive);
                pages_.back().cells.push_back({QRectF(left + x, y_, w, row.height), Expand(text, data_, line), cell});
            }
            y_ += row.height;
        }
    }

    const Template& tpl_;
    const ReportData& data_;
    std::vector<Page> pages_;
    double y_ = 0, footerHeight_ = 0;
    int linesOnPage_ = 0;
};

}  // namespace

void ReportData::SetHead(const QVariantHash& row) { head_ = Lowered(row); }

int ReportData::column(const QString& name, bool add) {
    const QString key = name.toLower();
    if (auto it = columns_.constFind(key); it != columns_.cend()) return add ? -1 : *it;
    if (!add) return -1;
    const int at = int(columns_.size());
    columns_.insert(key, at);
    return at;
}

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
        if (values.size() <= at) values.resize(at + 1);
        values[at] = it.value();
    }
    lines_.push_back(std::move(values));
}

void ReportData::ClearLines() {
    lines_.clear();
    columns_.clear();
}

QVariant ReportData::Lookup(const QString& name, int lineIndex) const {
    const QString key = name.toLower();
    if (lineIndex >= 0 && lineIndex < int(lines_.size())) {
        if (auto it = columns_.constFind(key); it != columns_.cend() && *it < lines_[lineIndex].size())
            return lines_[lineIndex][*it];
    }
    if (auto it = head_.find(key); it != head_.end()) return it.value();
    if (auto it = variables_.find(key); it != variables_.end()) return it.value();
    return {};
}

double ReportData::Sum(const QString& field) const {
    const auto it = columns_.constFind(field.toLower());
    if (it == columns_.cend()) return 0;
    double sum = 0;
    for (const QVariantList& line : lines_)
        if (*it < line.size()) sum += line[*it].toDouble();
    return sum;
}

QString Expand(const QString& text, const ReportData& data, int lineIndex, int page, int pages) {
    static const QRegularExpression expr(QStringLiteral("\\[([^\\[\\]:]+)(?::(\\d))?\\]"));
    static const QRegularExpression sum(QStringLiteral("^Sum\\((.+)\\)$"), QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype last = 0;
    for (auto it = expr.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QString name = m.captured(1).trimmed();
        const int decimals = m.captured(2).isEmpty() ? -1 : m.captured(2).toInt();
        QVariant value;
        if (const auto s = sum.match(name); s.hasMatch()) value = data.Sum(s.captured(1).trimmed());
        else if (name.compare(QLatin1String("Count"), Qt::CaseInsensitive) == 0) value = int(data.LineCount());
        else if (name.compare(QLatin1String("RowNo"), Qt::CaseInsensitive) == 0) value = lineIndex + 1;
        else if (name.compare(QLatin1String("Page"), Qt::CaseInsensitive) == 0) value = page;
        else if (name.compare(QLatin1String("MaxPage"), Qt::CaseInsensitive) == 0) value = pages;
        else if (name.compare(QLatin1String("Now"), Qt::CaseInsensitive) == 0) value = QDateTime::currentDateTime();
        else value = data.Lookup(name, lineIndex);
        out += ValueText(value, decimals);
    }
    out += text.mid(last);
    return out;
}

std::vector<Page> Layout(const Template& tpl, const ReportData& data) { return Pager(tpl, data).Run(); }

Office::Workbook ToWorkbook(const Template& tpl, const ReportData& data, const QString& sheetName) {
    Office::Workbook book;
    Office::Worksheet& sheet = book.AddSheet(sheetName);
    for (double mm : tpl.columns) sheet.colWidthsTwips.push_back(int(mm * 1440 / 25.4));
    int row = 0;
    const auto put = [&](const Band& band, int line) {
        for (const RowDef& r : band.rows) {
            for (const CellDef& c : r.cells) {
                const QString text = Expand(c.text, data, line);
                Office::Cell& cell = sheet.At(row, c.col);
                const auto number = Office::PlainNumber(text);
                cell.value = number ? QVariant(*number) : QVariant(text);
                cell.bold = c.bold;
            }
            ++row;
        }
    };
    for (BandKind kind : {BandKind::Title, BandKind::Header, BandKind::DetailHeader})
        if (const Band* b = tpl.BandOf(kind)) put(*b, -1);
    if (const Band* detail = tpl.BandOf(BandKind::Detail))
        for (int i = 0; i < int(data.LineCount()); ++i) put(*detail, i);
    if (const Band* b = tpl.BandOf(BandKind::Summary)) put(*b, -1);
    return book;
}

}  // namespace Report
