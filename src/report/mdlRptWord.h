#pragma once
// Word documents filled from a template: a record's values replace the
// placeholders of a copy of the template ("[Field]" the value, "{Field}" an
// amount in Chinese capitals), and the blocks of its first table ("[PS]"
// detail row, "[PTotal]" total row) take the detail rows of the record.
#include "platform/db/Recordset.h"

#include <QString>
#include <functional>

namespace Office {
class WordDocument;
}

namespace mdlRpt {

// The documents are written by the program itself: always true.
bool CheckWordInstalled();

// Asks for the template, fills a copy of it in the export folder from the
// record (positioned on its row) and the detail rows (or none: the blocks
// then name their lists), and offers to open the folder. Everything is told
// to the user. The choice opens in the folder of the bill's report template
// (reportTemplate, the .tab the window prints with), on the Word document of
// the same name shipped beside it.
void PrintWord(Recordset* record, RecordsetPtr detail, const QString& reportTemplate);

// Where that choice starts: the .docx beside the report template, else its folder.
QString WordTemplateStart(const QString& reportTemplate);

// One pass over the first table from startRow (rows from 1): fills the
// first block found, from detail or, when it is null, from the list its
// marker names (left in detail). The row where the next pass begins, -1
// when the scan reached the last row, 0 when the document has no table.
int PrintWordFillTable(Office::WordDocument& doc, int startRow, int recordId, RecordsetPtr& detail);

// The rows of the detail list listId (a row of DBTblList) whose ObjID is
// the record id; null when its query fails. Raises when the list has no row.
RecordsetPtr OpenWordDetailRs(int recordId, int listId);

// The sum of the field's leading numbers over every row (0 for none);
// leaves the recordset after its last row. Raises MissingColumnError for a
// field the recordset lacks.
double SumRsField(Recordset& rs, const QString& field);

// The copy of a template for a record: the folder, the code made safe for a
// file name, "_" and the template's file name.
QString WordOutputPath(const QString& outputFolder, const QString& code, const QString& templateFile);

// The work of PrintWord without its questions: reads the template, fills it
// and writes outputFile. progress gets 0 to 100. "" on success, else why not.
QString FillWordDocument(const QString& templateFile, const QString& outputFile, Recordset& record, RecordsetPtr detail,
                         const std::function<void(int)>& progress = {});

}  // namespace mdlRpt
