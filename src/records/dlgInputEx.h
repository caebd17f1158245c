#pragma once
// The record entry dialog in its plain form: the fields of the input
// layout (DBTblList with DBTblField), loaded from the record buffer, saved
// into the record's table (a new record gets the next ID and, when the
// layout shows no group, the opener's group), and the caller's grid row
// rewritten after each save. The field frame is as large as the form. A
// number field holding no number refuses the save. mRet is 1 once a save
// succeeded.
#include "records/RecordOpen.h"

#include <QDialog>
#include <memory>
#include <utility>
#include <vector>

class ControlItems;
class QPushButton;

class dlgInputEx : public QDialog, public mdlDoc::RecordDialog {
    Q_OBJECT
public:
    explicit dlgInputEx(QWidget* parent = nullptr);
    ~dlgInputEx() override;

    void SetDbAdo(DbLink* db) override { db_ = db; }
    void Init(int lngOperType, int lngGridType, int lParentID, Flex::FlexGrid* grid, RecordsetPtr rs,
              const QString& strObjDetail, Recordset* rsParent, const QString& strTableGroup, int lMsgID) override;
    void SetNeedAuth(int lNeedAuth) override { needAuth_ = lNeedAuth; }
    void SetPID(int lParentID) override;
    void SetRelID(int lngRelID) override { relId_ = lngRelID; }
    void SetShowSelObj(int lShowSelObj) override { showSelObj_ = lShowSelObj; }
    void SetSaveStep(mdlDoc::SaveStep step) override { saveStep_ = std::move(step); }
    int ShowModal(QWidget* owner) override;

    // Saves the fields; false (with the reason shown) when nothing was saved.
    bool Save();

    int mRet = 2;
    QWidget* fraMain;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    ControlItems& Fields() { return *items_; }

private:
    DbLink& db() const;
    void loadLayout();
    void loadRecord();
    // The column values of the fields; false, with the field's message shown,
    // when a number column's field holds no number.
    bool fieldValues(const Recordset& rs, std::vector<std::pair<QString, QVariant>>& values);
    bool store(Recordset& rs, bool adding, const std::vector<std::pair<QString, QVariant>>& values);

    DbLink* db_ = nullptr;
    std::unique_ptr<ControlItems> items_;
    RecordsetPtr rs_;
    mdlDoc::SaveStep saveStep_;
    Flex::FlexGrid* grid_ = nullptr;
    QString table_;
    // group_: the opener's group (Init); parentId_: the same until SetPID
    // makes the record a child of another.
    int oper_ = 2, gridType_ = 0, group_ = 0, parentId_ = 0, msgId_ = 0, needAuth_ = 0, relId_ = 0, showSelObj_ = 0,
        id_ = 0;
};
