#pragma once
// The openers of the import window (dlgImpData): a caller hands it the
// target of the import (a list's table, its grid or its entry tree) and the
// window is shown modeless over the main window. The import window lives in
// a folder above this one and registers itself with the dispatcher; the
// kinds it does not take yet open the placeholder, which says so.
#include <QString>

class QObject;
class QWidget;

namespace mdlIO {

// Rows of a list's table under its current group (import type 0): the
// caller, the group's id, the grid type whose columns are the import's
// fields, the group table, the table, the caller's grid and the caption.
void ProcImport(QWidget* frmP, int lngParentID, int lngGridType, const QString& strTableGroup, const QString& strTable,
                QObject* grid, const QString& strCaption, int msgId);
// Rows of a list or property table (import type 2): the caller, the owner
// record's id, the grid type whose columns are the import's fields, the
// owner table, the table, the caller's grid and the caption. msgId is the
// command the caller works under.
void ProcImportProp(QWidget* frmP, int lngParentID, int lngGridType, const QString& strTableGroup, const QString& strTable,
                    QObject* grid, const QString& strCaption, int msgId);
// Entries of a tree list: the caller, its entry tree, the grid type and the
// table (the other arguments are not used).
void ProcImportPropTree(QWidget* frmP, int lngParentID, int lngGridType, const QString& strTableGroup,
                        const QString& strTable, QObject* tree, const QString& strCaption, int msgId);
// Rows into a goods-line grid of a bill (InitEx): the bill window, its grid,
// the grid type, the line table and the bill's id (0 for none). With a field
// name the window hands the chosen rows back to the bill window's
// GridImpMtlByBarCode instead of importing them as lines itself.
void ImportIntoGrid(QWidget* frmP, QObject* grid, int lngGridType, const QString& strTable, int lngBillID,
                    const QString& strFieldName, int msgId);

}  // namespace mdlIO
