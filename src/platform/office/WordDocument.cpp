/*
 * Loads every part of a zip package into memory, parses the main one into a DOM tree, and lets
 * text and table cells be changed in that tree. Write puts the serialized tree back in the place
 * of the main part. QDomElement is a handle to a shared node, so changing an element held in a
 * vector changes the document. The table rows found at Read are cached, and whatever adds rows
 * must update both the tree and the cache.
 */
#include "platform/office/WordDocument.h"

#include "platform/office/ZipPackage.h"

#include <QDomDocument>
#include <QXmlStreamReader>
#include <vector>

namespace Office {

namespace {

// Compared with tagName() as written, prefix included, which works because Read parses without
// namespace processing.
const QString kP = QStringLiteral("w:p"), kR = QStringLiteral("w:r"), kT = QStringLiteral("w:t"),
              kTbl = QStringLiteral("w:tbl"), kTr = QStringLiteral("w:tr"), kTc = QStringLiteral("w:tc");

// Direct children only, so the rows of a table nested in a cell are not mixed with those of the
// outer one.
std::vector<QDomElement> Children(const QDomElement& parent, const QString& tag) {
    std::vector<QDomElement> out;
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag)) out.push_back(e);
    return out;
}

// The elements of a tag in document order, each with the nearest ancestor
// of the stop tag it lies in; the descent stops at nested stop elements.
void Collect(const QDomElement& from, const QString& tag, const QString& stop, std::vector<QDomElement>& out) {
    for (QDomElement e = from.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == tag) out.push_back(e);
        // A stop element is itself collected if its tag matches, but not entered. With tag and
        // stop both kTbl only outermost tables are found; with no stop tag the whole subtree is
        // searched.
        if (e.tagName() != stop) Collect(e, tag, stop, out);
    }
}

// The text elements of one paragraph, without those of a paragraph nested
// in it (a text box).
std::vector<QDomElement> TextsOf(const QDomElement& paragraph) {
    std::vector<QDomElement> out;
    Collect(paragraph, kT, kP, out);
    return out;
}

void SetText(QDomElement& t, const QString& text) {
    while (!t.firstChild().isNull()) t.removeChild(t.firstChild());
    t.appendChild(t.ownerDocument().createTextNode(text));
    // Without this attribute a word processor may drop blanks at either end of the text.
    t.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
}

QString ParagraphText(const QDomElement& paragraph) {
    QString text;
    for (const QDomElement& t : TextsOf(paragraph)) text += t.text();
    return text;
}

// Searches the joined text of all runs and maps each match back to them through starts, the offset
// of each run. With runs "ab" and "cd", replacing "bc" by "X" matches 1 to 3: the first becomes
// "aX", the second "d". find must not be empty: with an empty replacement too, the loop would
// match at 0 for ever.
int ReplaceIn(const QDomElement& paragraph, const QString& find, const QString& with) {
    std::vector<QDomElement> texts = TextsOf(paragraph);
    QString joined;
    std::vector<int> starts;
    const auto rebuild = [&] {
        joined.clear();
        starts.clear();
        for (const QDomElement& t : texts) {
            starts.push_back(int(joined.size()));
            joined += t.text();
        }
    };
    rebuild();
    int count = 0;
    for (int at = int(joined.indexOf(find, 0, Qt::CaseInsensitive)); at >= 0;
         at = int(joined.indexOf(find, at, Qt::CaseInsensitive))) {
        const int end = at + int(find.size());
        bool placed = false;
        for (size_t i = 0; i < texts.size(); ++i) {
            const QString text = texts[i].text();
            const int from = starts[i], to = from + int(text.size());
            // This run has no share in the match.
            if (to <= at || from >= end) continue;
            // The first run of the match takes the replacement, the others lose their share of it.
            QString kept = placed ? QString() : text.left(at - from) + with;
            // What follows the match in its last run is kept.
            if (end < to) kept += text.mid(end - from);
            placed = true;
            SetText(texts[i], kept);
        }
        ++count;
        // The run lengths have changed, so the offsets are taken anew before the search goes on
        // behind the replacement.
        rebuild();
        at += int(with.size());
    }
    return count;
}

// A cell holding one paragraph of one run with the text (none for an empty text).
void FillCell(QDomElement cell, const QString& text) {
    QDomDocument doc = cell.ownerDocument();
    std::vector<QDomElement> paragraphs = Children(cell, kP);
    // The format wants a paragraph in every cell, so one is made if there is none.
    QDomElement first = paragraphs.empty() ? doc.createElement(kP) : paragraphs.front();
    for (size_t i = 1; i < paragraphs.size(); ++i) cell.removeChild(paragraphs[i]);
    for (const QDomElement& nested : Children(cell, kTbl)) cell.removeChild(nested);
    if (paragraphs.empty()) cell.appendChild(first);
    // The runs must be looked up before the loop below removes them; runs inside a hyperlink, for
    // instance, are found too.
    std::vector<QDomElement> runs;
    Collect(first, kR, kP, runs);
    const QDomElement look = runs.empty() ? QDomElement() : runs.front().firstChildElement(QStringLiteral("w:rPr"));
    for (QDomElement e = first.firstChildElement(); !e.isNull();) {
        // Taken before the removal, since a removed element no longer has siblings. Only w:pPr
        // stays, which holds the paragraph's own settings such as its alignment.
        const QDomElement next = e.nextSiblingElement();
        if (e.tagName() != QLatin1String("w:pPr")) first.removeChild(e);
        e = next;
    }
    if (text.isEmpty()) return;
    QDomElement run = doc.createElement(kR);
    // The run's properties must stand before its text.
    if (!look.isNull()) run.appendChild(look.cloneNode(true));
    QDomElement t = doc.createElement(kT);
    SetText(t, text);
    run.appendChild(t);
    first.appendChild(run);
}

// The part the package names as its main document.
QString MainPart(ZipPackage& zip) {
    const PartRead rels = zip.Part(QStringLiteral("_rels/.rels"));
    if (rels.bytes) {
        QXmlStreamReader xml(*rels.bytes);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Relationship") &&
                xml.attributes().value(QLatin1String("Type")).endsWith(QLatin1String("/officeDocument"))) {
                QString target = xml.attributes().value(QLatin1String("Target")).toString();
                // Names in the zip have no leading slash, so "/word/document.xml" is looked up as
                // "word/document.xml".
                return target.startsWith(u'/') ? target.mid(1) : target;
            }
    }
    return QStringLiteral("word/document.xml");
}

}  // namespace

struct WordDocument::Package {
    ZipParts parts;
    // The index in parts of the main document, whose bytes there stay as read; changes live in dom
    // until Write.
    size_t main = 0;
    QDomDocument dom;
    // The rows of each table of the main text, kept as rows are added.
    std::vector<std::vector<QDomElement>> tables;

    QDomElement Body() const { return dom.documentElement().firstChildElement(QStringLiteral("w:body")); }
    // Appends to tables, so it is to run once, after dom has been filled.
    void FindTables() {
        std::vector<QDomElement> found;
        Collect(Body(), kTbl, kTbl, found);
        for (const QDomElement& table : found) tables.push_back(Children(table, kTr));
    }
    // A null element stands for any index out of range; callers test isNull().
    QDomElement RowOf(int table, int row) const {
        if (table < 0 || table >= int(tables.size())) return {};
        const std::vector<QDomElement>& rows = tables[table];
        return row >= 0 && row < int(rows.size()) ? rows[row] : QDomElement();
    }
    QDomElement CellOf(int table, int row, int col) const {
        const QDomElement tr = RowOf(table, row);
        if (tr.isNull()) return {};
        // Counts the cells stored in this row, so a cell merged across several columns is one.
        const std::vector<QDomElement> cells = Children(tr, kTc);
        return col >= 0 && col < int(cells.size()) ? cells[col] : QDomElement();
    }
};

WordDocument::WordDocument() : package_(std::make_unique<Package>()) {}
// A WordTable points to the WordDocument object, not to its package, so get a new one from the new
// object after a move.
WordDocument::WordDocument(WordDocument&&) noexcept = default;
WordDocument& WordDocument::operator=(WordDocument&&) noexcept = default;
WordDocument::~WordDocument() = default;

std::optional<WordDocument> WordDocument::Read(const QString& file, QString* error) {
    const auto fail = [error](const QString& why) -> std::optional<WordDocument> {
        if (error) *error = why;
        return std::nullopt;
    };
    ZipPackage zip(file);
    if (!zip.IsOpen()) return fail(QStringLiteral("不是 Word 文档（.docx）"));
    const QString main = MainPart(zip);
    WordDocument doc;
    bool found = false;
    for (const QString& name : zip.Names()) {
        const PartRead part = zip.Part(name);
        if (!part.refused.isEmpty()) return fail(part.refused);
        if (!part.bytes) return fail(QStringLiteral("文档的部件 %1 无法读取").arg(name));
        if (name == main) {
            QString why;
            if (!doc.package_->dom.setContent(*part.bytes, false, &why)) return fail(QStringLiteral("文档正文无法读取：") + why);
            // The size before the part is appended is the index it is about to get.
            doc.package_->main = doc.package_->parts.size();
            found = true;
        }
        doc.package_->parts.emplace_back(name, *part.bytes);
    }
    if (!found || doc.package_->Body().isNull()) return fail(QStringLiteral("文档中缺少正文"));
    doc.package_->FindTables();
    return doc;
}

bool WordDocument::Write(const QString& file, QString* error) const {
    ZipParts parts = package_->parts;
    // Works on a copy of the list, so the document stays unchanged and can be written again. With
    // -1 no indentation is added, which could otherwise change the text.
    parts[package_->main].second = package_->dom.toByteArray(-1);
    return WriteZip(file, parts, error);
}

int WordDocument::Replace(const QString& find, const QString& with) {
    if (find.isEmpty()) return 0;
    std::vector<QDomElement> paragraphs;
    // Takes in paragraphs in table cells and text boxes. Each one handles only its own text, so
    // nothing is counted twice, and a match never spans two paragraphs.
    Collect(package_->Body(), kP, QString(), paragraphs);
    int count = 0;
    for (const QDomElement& p : paragraphs)
        if (ParagraphText(p).contains(find, Qt::CaseInsensitive)) count += ReplaceIn(p, find, with);
    return count;
}

int WordDocument::TableCount() const { return int(package_->tables.size()); }

QString WordDocument::PlainText() const {
    std::vector<QDomElement> paragraphs;
    Collect(package_->Body(), kP, QString(), paragraphs);
    QStringList lines;
    for (const QDomElement& p : paragraphs) lines << ParagraphText(p);
    return lines.join(u'\n');
}

int WordTable::Rows() const {
    const auto& tables = doc_->package_->tables;
    return index_ >= 0 && index_ < int(tables.size()) ? int(tables[index_].size()) : 0;
}

int WordTable::Columns() const {
    // Other rows may hold a different number of cells.
    const QDomElement first = doc_->package_->RowOf(index_, 0);
    return first.isNull() ? 0 : int(Children(first, kTc).size());
}

QString WordTable::CellText(int row, int col) const {
    const QDomElement cell = doc_->package_->CellOf(index_, row, col);
    QStringList paragraphs;
    // A null cell has no children, which yields the empty text for a place outside the table.
    for (const QDomElement& p : Children(cell, kP)) paragraphs << ParagraphText(p);
    return paragraphs.join(u'\r');
}

void WordTable::SetCellText(int row, int col, const QString& text) {
    const QDomElement cell = doc_->package_->CellOf(index_, row, col);
    if (!cell.isNull()) FillCell(cell, text);
}

void WordTable::InsertRowBelow(int row) {
    QDomElement tr = doc_->package_->RowOf(index_, row);
    if (tr.isNull()) return;
    QDomElement copy = tr.cloneNode(true).toElement();
    // Emptied through handles into the copy; the original row keeps its texts.
    for (const QDomElement& cell : Children(copy, kTc)) FillCell(cell, {});
    tr.parentNode().insertAfter(copy, tr);
    // The cache must follow the tree. After a copy below row 1, the copy is row 2 and the former
    // row 2 is row 3.
    auto& rows = doc_->package_->tables[index_];
    rows.insert(rows.begin() + row + 1, copy);
}

}  // namespace Office
