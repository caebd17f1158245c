// The report window's condition fields: their events, the pickers they
// open and the choices those hand back, the stored query's text box and
// the year spinners.
#include "rptwindow/frmReport.h"

#include "analysis/AnalysisCalls.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "forms/ComboLoaders.h"
#include "forms/CmbListSources.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "forms/FieldNames.h"
#include "formbind/FieldActions.h"
#include "formbind/FieldFocus.h"
#include "formbind/SearchPanel.h"
#include "lookups/DateRanges.h"
#include "pickers/dlgTree.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/treeview/ImageCombo.h"
#include "records/FieldRules.h"
#include "records/Pickers.h"
#include "rptwindow/ReportDispatch.h"
#include "rptwindow/ReportFieldRules.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeRights.h"
#include "users/DataScope.h"
#include "users/mdlPermission.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>

namespace {

bool is(const QString& lowered, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (lowered == QLatin1String(n)) return true;
    return false;
}

// The fields by name, for the date presets of a range chooser.
class FieldsByName : public mdlSystem::FieldTexts {
public:
    explicit FieldsByName(ControlItems& items) : items_(items) {}
    bool SetFieldText(const QString& field, const QString& text) override {
        ControlItem* item = items_.GetItem(field);
        if (!item) return false;
        item->SetText(text);
        return true;
    }

private:
    ControlItems& items_;
};

// The groups of the table the user may see, as a condition on its ID;
// none when his rights cannot be read.
QString visibleGroups(const QString& table) {
    try {
        return mdlSystem::GetGroupFilterSql(table, QStringLiteral("ID"));
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("frmReport", QStringLiteral("mCtrlItems_GotFocus"), table, e);
        return QStringLiteral("ID In (0)");
    }
}

}  // namespace

void frmReport::connectFields() {
    ControlItems* items = mCtrlItems.get();
    connect(items, &ControlItems::KeyPress, this, &frmReport::mCtrlItems_KeyPress);
    connect(items, &ControlItems::Click, this, &frmReport::mCtrlItems_Click);
    connect(items, &ControlItems::GotFocus, this, &frmReport::mCtrlItems_GotFocus);
}

void frmReport::mCtrlItems_KeyPress(ControlItem* item, int& keyAscii) {
    if (!mFormLoaded || !item || !mCtrlItems || keyAscii != 13) return;
    if (item->ControlType != CtrlKind::TextBox && item->ControlType != CtrlKind::ComboBox &&
        item->ControlType != CtrlKind::DTPicker)
        return;
    try {
        mdlControl::FieldKeyPressLookup(*mCtrlItems, *item, keyAscii);
        focusNextChild();
    } catch (const std::exception&) {
        // A look-up that fails leaves the field as typed.
    }
}

void frmReport::mCtrlItems_Click(ControlItem* item) {
    if (!item) return;
    mPickField = item->FieldName;
    if (!mAnlyLoaded || !mCtrlItems) return;
    try {
        const QString range = item->Tag().toString();
        if (item->ControlType == CtrlKind::ComboBox && !range.isEmpty()) {
            if (item->cmbBox && mCtrlItems->GetItem(range + QStringLiteral("start"))) {
                FieldsByName fields(*mCtrlItems);
                mdlSystem::GetDateRange(&fields, *item->cmbBox, range + QStringLiteral("start"),
                                        range + QStringLiteral("end"));
            }
        } else if (item->ControlType == CtrlKind::ComboBox ||
                   (item->ControlType == CtrlKind::CommandButton && !openPicker(*item))) {
            mdlControl::CtrlItems_Click(*mCtrlItems, *item);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("mCtrlItems_Click"), {}, e);
    }
}

// The report's own pickers: its user lists and group trees; the other
// buttons act as in every form.
bool frmReport::openPicker(const ControlItem& item) {
    const QString name = item.FieldName.toLower();
    if (is(name, {"authmanlist", "userlistsee", "userlistperm"})) {
        mdlDoc::ShowUserPicker(this, 1);
        return true;
    }
    if (!mdlControl::IsGroupField(item.FieldName)) return false;
    const QString table = groupTableOf(item.FieldName);
    if (!table.isEmpty()) mdlDoc::ShowTreePicker(this, table, 1077, 0, this);
    return true;
}

QString frmReport::groupTableOf(const QString& key) const {
    if (key == QLatin1String("CusGroupID")) return QStringLiteral("Pub_CusGroup");
    if (key == QLatin1String("VenGroupID")) return QStringLiteral("Pub_VenGroup");
    if (key != QLatin1String("GroupID")) return {};
    const QString own = mdlControl::GetGroupTable(mGridType);
    return own.isEmpty() ? QStringLiteral("Pub_CJGroup") : own;
}

void frmReport::loadGroupTree(ControlItem& field) {
    if (!gDbAdo || !field.cmbTree || field.IsLoadList) return;
    mFocusTable = groupTableOf(field.FieldName);
    if (mFocusTable.isEmpty()) return;
    // The tree starts at "所有": a report is narrowed only by a group chosen.
    field.cmbTree->Clear();
    field.cmbTree->Tag = mFocusTable;
    field.cmbTree->AddItem({}, mdlControl::kAllEntry, 0, 0, 0);
    mdlIndex::LoadIndexAllEx(*field.cmbTree, *gDbAdo, 1, 0, {}, false);
    limitGroupTree(*field.cmbTree, mFocusTable);
    field.cmbTree->SetSelectedIndex(0);
    field.IsLoadList = true;
}

void frmReport::mCtrlItems_GotFocus(ControlItem* item) {
    if (!item || !gDbAdo) return;
    const QString name = item->FieldName.toLower();
    if (item->ControlType == CtrlKind::ComboBox && item->cmbBox) {
        if (mdlControl::IsGroupField(item->FieldName)) {
            mFocusTable = groupTableOf(item->FieldName);
            if (item->IsLoadList || mFocusTable.isEmpty()) return;
            const QString rights = visibleGroups(mFocusTable);
            QString regName;
            mdlControl::LoadComboListBySql(item->cmbBox, *gDbAdo,
                                           QStringLiteral("Select * From ") + Sql::Name(mFocusTable) +
                                               (rights.isEmpty() ? QString() : QStringLiteral(" Where ") + rights) +
                                               QStringLiteral("  Order By OrderNo"),
                                           QStringLiteral("Name"), regName, false);
            item->IsLoadList = true;
        } else if (!item->IsLoadList && loadReportList(*item)) {
            item->IsLoadList = true;
        } else if (is(name, {"corpcountry", "corpprovince"})) {
            mdlControl::LoadFieldListOnFocus(*mCtrlItems, *item, 0);
        } else if (name != QLatin1String("corpcity") && !item->IsLoadList) {
            item->cmbBox->clear();
            if (!item->Tag().toString().isEmpty()) {
                mdlSystem::FillDateRangeCombo(*item->cmbBox);
            } else {
                // Filling the list changes no condition: the field keeps what
                // it showed (a list of users would pick the user himself).
                const QString shown = item->cmbBox->currentText();
                item->cmbBox->addItem(mdlControl::kAllEntry);
                mdlSystem::LoadCmbList(item->cmbBox, mdlControl::GetBaseFieldName(item->FieldName), false, 0);
                // An empty box stays empty (no condition, as "所有"): what is typed replaces nothing.
                FormCtrl::SetText(*item->cmbBox, shown);
            }
            item->IsLoadList = true;
        }
    } else if (item->ControlType == CtrlKind::ImageCombo && item->cmbTree) {
        if (mdlControl::IsGroupField(item->FieldName)) {
            mFocusTable = groupTableOf(item->FieldName);
            loadGroupTree(*item);
        } else if (name == QLatin1String("department") && !item->IsLoadList) {
            // The department tree is its own table: it loads whether or not
            // a group field found the report's group table first.
            mdlControl::LoadFieldTreeOnFocus(*item);
        }
    }
}

// A computed report's own entries for the field (the rooms and room types
// the user may see), "所有" first; false when its analysis keeps none.
bool frmReport::loadReportList(ControlItem& field) {
    const ReportDispatch::Row* row = mBuildType == 1 ? ReportDispatch::Find(mGridType) : nullptr;
    const auto sql = row ? mdlRpt::ConditionFieldList(QString::fromLatin1(row->procedure), field.FieldName) : std::nullopt;
    if (!sql) return false;
    const QString shown = field.cmbBox->currentText();
    field.cmbBox->clear();
    field.cmbBox->addItem(mdlControl::kAllEntry);
    QString regName;
    mdlControl::LoadComboListBySql(field.cmbBox, *gDbAdo, *sql, QStringLiteral("Name"), regName, false);
    FormCtrl::SetText(*field.cmbBox, shown);
    return true;
}

// The group tree of a field keeps the groups the user may see and the
// groups above them; the others leave the list.
void frmReport::limitGroupTree(ImageCombo& tree, const QString& table) {
    if (!gDbAdo || table.isEmpty()) return;
    try {
        const QString rights = mdlSystem::GetGroupFilterSql(table, QStringLiteral("ID"));
        if (rights.isEmpty()) return;
        const QString shown = mdlIndex::WithAncestors(*gDbAdo, table, rights);
        QSet<int> visible;
        const RecordsetPtr rs =
            gDbAdo->OpenRecordset(QStringLiteral("Select ID From ") + Sql::Name(table) + QStringLiteral(" Where ") + shown);
        for (; rs && !rs->IsEOF(); rs->MoveNext()) visible.insert(rs->ValueOr(QStringLiteral("ID")).toInt());
        for (int i = tree.Count() - 1; i >= 0; --i)
            if (!tree.ItemKey(i).isEmpty() && !visible.contains(tree.ItemTag(i).toInt())) tree.removeItem(i);
    } catch (const std::exception& e) {
        tree.Clear();  // rights unread: no group shows
        mdlFile::WriteErrLog(this, QStringLiteral("limitGroupTree"), table, e);
    }
}

void frmReport::SetMtl(const clsMtl& tMtl) {
    if (!mCtrlItems) return;
    clsMtl picked = tMtl;
    FieldsByName fields(*mCtrlItems);
    ReportFieldRules::PutGoods(fields, mCtrlItems->GetItem(QStringLiteral("CLCode")) != nullptr, picked);
}

void frmReport::SetControlText(const QString& sCode, const QString& sText, int lID) {
    if (!mCtrlItems) return;
    const QString field = mPickField.toLower();
    ControlItem* picked = mCtrlItems->GetItem(mPickField);
    const auto setText = [this](const char* name, const QString& text) {
        if (ControlItem* f = mCtrlItems->GetItem(QString::fromLatin1(name))) f->SetText(text);
    };
    try {
        if (is(field, {"objid", "objname"})) {
            if (mGridType > 4000 && mGridType < 4999 && mGridType != 4261) {
                int id = lID;
                mdlControl::SetCtrlTextById(mGridType == 4262 ? QStringLiteral("HT_SB") : QStringLiteral("HTB"),
                                            *mCtrlItems, sText, id);
            }
        } else if (is(field, {"htcode", "projname", "xmname"})) {
            // Filled by the contract's own pick above.
        } else if (is(field, {"zlcode", "zlname"})) {
            setText("zlcode", sCode);
            setText("zlname", sText);
        } else if (is(field, {"yzcode", "yzname"})) {
            setText("yzcode", sCode);
            setText("yzname", sText);
        } else if (is(field, {"authmanlist", "userlistsee", "userlistperm"})) {
            if (picked) picked->SetText(FieldRules::AppendName(picked->Text(), sText));
        } else if (is(field, {"groupid", "usedepartment"})) {
            if (picked) mdlControl::TakeGroupChoice(*picked, sText, lID);
            if (field == QLatin1String("usedepartment") || gUseGroup == 1) mdlControl::LoadGroupUsers(*mCtrlItems, lID);
        } else if (field == QLatin1String("empman")) {
            if (picked) picked->SetText(sText);
            if (!gDbAdo) return;
            const RecordsetPtr rs = gDbAdo->OpenRecordset(
                QStringLiteral("Select NewDepartMent From RS_Employee Where Name=") + Sql::Text(sText));
            if (rs && !rs->IsEOF()) {
                const QString dept = rs->ValueOr(QStringLiteral("NewDepartMent")).toString();
                setText("DepartMent", dept);
                setText("NewDepartMent", dept);
            }
        } else if (picked) {
            picked->SetText(sText);
        }
    } catch (const std::exception&) {
        // The picker has closed; a choice that cannot be placed leaves the fields as they were.
    }
}

void frmReport::txtSql_Validate() {
    if (!gDbSys || txtSql->toPlainText() == mSqlQuery) return;
    // The stored query is every workstation's and runs for every user.
    if (!mdlSystem::CheckAdministrator()) {
        txtSql->setPlainText(mSqlQuery);
        return;
    }
    gDbSys->ExecuteSql(QStringLiteral("Update ") + Sql::Name(mTablName) + QStringLiteral("  Set SqlQuery =") +
                       Sql::Text(txtSql->toPlainText()) + QStringLiteral(" Where ID=") + Sql::Num(mAnlyType));
}

void frmReport::UpDownYear_Change(int index) {
    if (index < 0 || index >= kPanels || !txtYear[size_t(index)] || !UpDownYear[size_t(index)]) return;
    txtYear[size_t(index)]->setText(QString::number(UpDownYear[size_t(index)]->value()));
}
