#pragma once
// Small services of the list window around one record: its detail text
// after the columns of a grid layout, the rows whose value in one field
// occurs more than once, and the addresses of its attachments on the
// attachment web server (gServerHTTP).
#include <QString>

class QPlainTextEdit;
class Recordset;
namespace Flex { class FlexGrid; }

namespace mdlDoc {

// One line "caption: value" per layout column of the current record, from
// the second column to the last but one, leaving out hidden columns, the
// group name column "groupname" and fields the record lacks; the lines of
// positions 1 to 19 go into the first box, the rest into the second. An
// empty or missing recordset leaves both boxes as they are.
void FillDetailInfo(Recordset* rs, int lngGridType, QPlainTextEdit* txtDetail, QPlainTextEdit* txtDetailEx);
// Loads into the grid every row of the table or view whose field value
// occurs more than once (null values never).
void ShowDuplicateRows(const QString& strField, Flex::FlexGrid& grid, const QString& strTable);
// FilePath + "/" + FileName + "." + FileExt of a row of an attachment grid.
QString AttachmentAddress(const Flex::FlexGrid& grid, int row);
// Makes the attachment of the grid's current data row the record's picture (ImgUrl).
bool SaveImageUrl(int lngID, const Flex::FlexGrid& grid, const QString& strTable);
// Opens the attachment of the current data row in the web browser.
void OpenAttachmentUrl(const Flex::FlexGrid& grid);

}  // namespace mdlDoc
