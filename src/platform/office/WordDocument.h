#pragma once
// A word-processing document (.docx) as our programs fill one from a
// template: the main text searched and replaced, and its tables read,
// written and grown row by row. Every other part of the package (styles,
// headers, pictures) is written back as it was read.
#include <QString>
#include <memory>
#include <optional>

class QDomDocument;

namespace Office {

class WordDocument;

// A table of the document's main text; rows and columns from 0. A cell
// outside the table reads "" and is never written.
class WordTable {
public:
    int Rows() const;
    int Columns() const;  // the cells of the table's first row
    // The cell's paragraphs joined by carriage returns (13).
    QString CellText(int row, int col) const;
    // The cell keeps its first paragraph and the look of its first run, now
    // holding the text alone.
    void SetCellText(int row, int col, const QString& text);
    // A copy of the row, its cells emptied, directly below it.
    void InsertRowBelow(int row);

private:
    friend class WordDocument;
    WordTable(WordDocument* doc, int index) : doc_(doc), index_(index) {}
    WordDocument* doc_;
    int index_;
};

class WordDocument {
public:
    // Nothing, with the reason in error, when the file is no readable .docx.
    static std::optional<WordDocument> Read(const QString& file, QString* error = nullptr);
    // Writes the package to file (replacing it). False, with the reason in error.
    bool Write(const QString& file, QString* error = nullptr) const;

    // Replaces every occurrence of find in the main text, tables included,
    // without regard to letter case, also where the text is split over runs
    // of different looks. The scan goes on after each replacement, so a
    // replacement holding find is never replaced again. The number replaced.
    int Replace(const QString& find, const QString& with);

    int TableCount() const;
    WordTable Table(int index) { return WordTable(this, index); }
    // The main text, one paragraph a line, table cells included (for readers and tests).
    QString PlainText() const;

    WordDocument(WordDocument&&) noexcept;
    WordDocument& operator=(WordDocument&&) noexcept;
    ~WordDocument();

private:
    friend class WordTable;
    struct Package;
    WordDocument();
    std::unique_ptr<Package> package_;
};

}  // namespace Office
