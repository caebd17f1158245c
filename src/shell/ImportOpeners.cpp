/*
 * Turns each kind of import into a request for the dlgImpData window. The request names the method
 * that receives the arguments (Init, InitTree or InitEx) and then goes to mdlNav::OpenWindow.
 * Methods are named by string and arguments go by position, so a change on the receiving side must
 * be repeated here by hand.
 */
#include "shell/ImportOpeners.h"

#include "shell/WindowRequest.h"

#include <QWidget>
#include <QVariant>

namespace mdlIO {
namespace {

constexpr int kTableImport = 0;
constexpr int kPropertyImport = 2;

// Wraps widgets, grids and trees alike as QObject*, so the receiver finds one pointer type in the
// variant. A null pointer still gives a valid variant that holds null.
QVariant object(QObject* o) { return QVariant::fromValue(o); }

mdlNav::WindowRequest importWindow(int msgId) { return mdlNav::WindowRequest{QStringLiteral("dlgImpData"), msgId}; }

void openInit(QWidget* frmP, int lngParentID, int lngGridType, const QString& strTableGroup, const QString& strTable,
              QObject* grid, const QString& strCaption, int lImpType, int msgId) {
    mdlNav::WindowRequest r = importWindow(msgId);
    r.Call(QStringLiteral("Init"), {object(frmP), lngParentID, lngGridType, strTableGroup, strTable, object(grid), strCaption,
                                    lImpType});
    mdlNav::OpenWindow(r);
}

}  // namespace

void ProcImport(QWidget* frmP, int lngParentID, int lngGridType, const QString& strTableGroup, const QString& strTable,
                QObject* grid, const QString& strCaption, int msgId) {
    openInit(frmP, lngParentID, lngGridType, strTableGroup, strTable, grid, strCaption, kTableImport, msgId);
}

void ProcImportProp(QWidget* frmP, int lngParentID, int lngGridType, const QString& strTableGroup, const QString& strTable,
                    QObject* grid, const QString& strCaption, int msgId) {
    openInit(frmP, lngParentID, lngGridType, strTableGroup, strTable, grid, strCaption, kPropertyImport, msgId);
}

// Keeps the parameter list of ProcImportProp. In InitTree the tree comes second, whereas Init
// takes the grid sixth.
void ProcImportPropTree(QWidget* frmP, int, int lngGridType, const QString&, const QString& strTable, QObject* tree,
                        const QString&, int msgId) {
    mdlNav::WindowRequest r = importWindow(msgId);
    r.Call(QStringLiteral("InitTree"), {object(frmP), object(tree), lngGridType, strTable});
    mdlNav::OpenWindow(r);
}

void ImportIntoGrid(QWidget* frmP, QObject* grid, int lngGridType, const QString& strTable, int lngBillID,
                    const QString& strFieldName, int msgId) {
    mdlNav::WindowRequest r = importWindow(msgId);
    r.Call(QStringLiteral("InitEx"), {object(frmP), object(grid), lngGridType, strTable, lngBillID, strFieldName});
    mdlNav::OpenWindow(r);
}

}  // namespace mdlIO
