/*
 * Builds the XML of paragraphs and tables and wraps it in a minimal package, so that a test can
 * make its own document. Callers join the strings from Runs, Para and Table into one body and hand
 * it to Write, which adds the document element and the two parts that lead a reader to it. Text is
 * escaped on its way into a run, whereas Write inserts the body as it stands.
 */
#pragma once
// Small .docx files written for tests: paragraphs (a run each, or the given
// runs) and tables of one-paragraph cells, in a package any reader opens.
#include "platform/office/ZipPackage.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace DocxFixture {

inline QString Escaped(QString text) {
    // The ampersand goes first; replaced last, it would also escape the ampersands of the entities
    // just written.
    return text.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
}

// One paragraph of runs; a bold run where its text starts with "*".
inline QString Runs(const QStringList& runs) {
    QString xml = QStringLiteral("<w:p>");
    for (const QString& run : runs) {
        // The star is a marker and is dropped: "*Total" gives a bold Total. Text from Para and
        // Table cells comes through here too, so a leading star makes it bold as well.
        const bool bold = run.startsWith(u'*');
        // Without the preserve attribute a reader may drop blanks at the ends of a run, and the
        // words of neighbouring runs would join.
        xml += QStringLiteral("<w:r>") + (bold ? QStringLiteral("<w:rPr><w:b/></w:rPr>") : QString()) +
               QStringLiteral("<w:t xml:space=\"preserve\">") + Escaped(bold ? run.mid(1) : run) + QStringLiteral("</w:t></w:r>");
    }
    return xml + QStringLiteral("</w:p>");
}
inline QString Para(const QString& text) { return Runs({text}); }

inline QString Table(const std::vector<QStringList>& rows) {
    QString xml = QStringLiteral("<w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\"/><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr>");
    // Each row gets as many cells as its list has; shorter rows are not padded.
    for (const QStringList& row : rows) {
        xml += QStringLiteral("<w:tr>");
        for (const QString& cell : row) xml += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"1800\" w:type=\"dxa\"/></w:tcPr>") + Para(cell) + QStringLiteral("</w:tc>");
        xml += QStringLiteral("</w:tr>");
    }
    return xml + QStringLiteral("</w:tbl>");
}

// Writes the package with the body's XML; false when it cannot be written.
inline bool Write(const QString& file, const QString& body) {
    const QByteArray types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>";
    const QByteArray rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"word/document.xml\"/></Relationships>";
    const QByteArray document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
        body.toUtf8() + "<w:sectPr/></w:body></w:document>";
    // These part names have to agree with the override in the types and the target in the
    // relationships, or a reader does not find the document.
    return Office::WriteZip(file, {{"[Content_Types].xml", types}, {"_rels/.rels", rels}, {"word/document.xml", document}});
}

}  // namespace DocxFixture
