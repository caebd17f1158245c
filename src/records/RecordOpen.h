#pragma once
// The one door through which a record of a configured table is added,
// edited, opened for an approval step or copied: a record buffer, a fresh
// record entry dialog set up in a fixed order and shown modally, and the
// dialog's result (1 saved at least once, 2 closed without saving, 0 when
// nothing was shown).
#include "platform/db/Recordset.h"

#include <QString>
#include <functional>
#include <memory>

class DbLink;
class QWidget;
namespace Flex { class FlexGrid; }

namespace mdlDoc {

// What the door needs of the record entry dialog, in the order it calls it.
// A write that belongs to the record's save: it runs inside the save's
// transaction with the stored row, and its failure (false, with the reason)
// undoes the save.
using SaveStep = std::function<bool(Recordset& saved, QString* error)>;

class RecordDialog {
public:
    virtual ~RecordDialog() = default;
    virtual void SetDbAdo(DbLink* db) = 0;
    virtual void Init(int lngOperType, int lngGridType, int lParentID, Flex::FlexGrid* grid, RecordsetPtr rs,
                      const QString& strObjDetail, Recordset* rsParent, const QString& strTableGroup, int lMsgID) = 0;
    virtual void SetNeedAuth(int lNeedAuth) = 0;
    virtual void SetPID(int lParentID) = 0;
    virtual void SetRelID(int lngRelID) = 0;
    virtual void SetShowSelObj(int lShowSelObj) = 0;
    virtual void SetSaveStep(SaveStep step) { (void)step; }
    // Shows the dialog modally over the owner and returns its mRet.
    virtual int ShowModal(QWidget* owner) = 0;
};
using RecordDialogFactory = std::function<std::unique_ptr<RecordDialog>()>;
// The record entry dialog in use (tests install their own; an empty one
// puts the record entry dialog back); returns the previous one.
RecordDialogFactory SetRecordDialogFactory(RecordDialogFactory factory);

// The permission operation an operation code asks: add and add-like ask
// adding (2), editing asks editing (3), an approval step auditing (5).
int PermissionOperation(int lngOperType);
// The right opening the dialog asks: a stored record opens with the open
// right (1), and its save then asks the edit right; adding asks adding.
int OpenPermissionOperation(int lngOperType);

int ObjectAddEdit(int lngOperType, int lParentID, Flex::FlexGrid* grid, int lngGridType, const QString& strTable,
                  const QString& strObjDetail = {}, Recordset* rsParent = nullptr, const QString& strTableGroup = {},
                  int lMsgID = 0, DbLink* dbAdo = nullptr, int lAddChild = 0, int lngRelID = 0, int lNeedAuth = 0,
                  int lngID = 0, const SaveStep& alsoInSave = {});
// The execution record of an equipment plan row (Equip_WXJH, Equip_JYJH).
int ObjectAddExec(Flex::FlexGrid* grid, const QString& strTable, int lParentID, const QString& strObjDetail);
// The record behind a row of the approval list, opened for editing: it needs
// the edit right of the command (when one is given), and its TableName cell
// must name a configured table.
int ObjectEditFind(Flex::FlexGrid* grid, DbLink* dbAdo, int lMsgID);

// Lets the dispatcher open records ("ObjectAddEdit" requests).
void RegisterOpeners();

}  // namespace mdlDoc
