/*
 * Connects field names to the pickers their buttons open. Install registers one action per name
 * and a fallback for the rest; a click later calls the action with the form's fields and the
 * button. The actions keep no state of their own and reach the window through items.mForm. The
 * subject picker writes its result back here, while the others hand over to functions elsewhere.
 */
#include "records/FieldButtons.h"

#include "core/DbGlobals.h"
#include "formbind/FieldActions.h"
#include "forms/CmbListSources.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "masterdata/dlgTypeSet.h"
#include "pickers/dlgTree.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Modal.h"
#include "records/FileField.h"
#include "records/Pickers.h"
#include "shell/frmMain.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <stdexcept>

namespace FieldButtons {

namespace {

// The caption is the only thing that tells the clear button from the "..." button, so changing
// that text changes what a click does.
bool isClear(const ControlItem& button) { return button.cmdButton && button.cmdButton->text() == QStringLiteral("X"); }

// A missing label, or one that is not a QLabel, gives an empty caption instead of an error.
QString labelCaption(const ControlItems& items, const char* field) {
    const ControlItem* label = items.GetLableItem(QString::fromLatin1(field));
    const auto* text = label ? qobject_cast<QLabel*>(label->mCtrl) : nullptr;
    return text ? text->text() : QString();
}

// The clear button has emptied its field already: it opens no category picker.
void categoryPicker(ControlItems& items, ControlItem& button) {
    if (!isClear(button)) mdlDoc::ShowTypeDetailPicker(items, button);
}

// Runs the window modally and reads the choice from its right-hand tree afterwards, while the
// window object still exists. Any result but 1, or no selected node, leaves the field as it was.
void subjectPicker(ControlItems& items, ControlItem& button) {
    dlgTypeSet window(frmMain::Instance());
    window.Init(QStringLiteral("191K"), gDbAdo.get(), QStringLiteral("CW_SubjectNew"), false);
    window.SetGridShowTree(1);
    window.SetParentInfo(items.mForm, nullptr);
    Ui::ExecModal(window);
    if (window.ModalResult != 1) return;
    const TreeNode* node = window.treeRight ? window.treeRight->SelectedItem() : nullptr;
    if (!node) return;
    if (ControlItem* field = items.GetItem(button.FieldName)) field->SetText(mdlDoc::EntryNameOfNode(node->Text()));
}

// With departments kept as user groups, the group tree; else the category
// picker of the department list.
void departmentPicker(ControlItems& items, ControlItem& button) {
    // This branch still honours the clear button, because categoryPicker tests for it.
    if (gUseSysUGruopDept != 1) return categoryPicker(items, button);
    ControlItem* field = items.GetItem(button.FieldName);
    if (!field || !field->cmbBox) return;
    QComboBox& box = *field->cmbBox;
    // The text is taken before the list may be loaded, so the search below looks for what the
    // field held at the click.
    const QString text = field->Text();
    // A box with a selected entry already has its list; only one without a selection is filled
    // here.
    if (box.currentIndex() < 0) mdlSystem::LoadCmbList(&box, QStringLiteral("department"), true, 0);
    const int before = box.currentIndex();
    // The tree's starting id is the selected entry's. An exact match of the text overrides it and
    // is selected in the box; with neither, the id is 0.
    int id = before >= 0 ? FormCtrl::ItemData(box, before) : 0;
    const int match = box.findText(text, Qt::MatchExactly);
    if (match >= 0) {
        FormCtrl::SetListIndex(box, match);
        id = FormCtrl::ItemData(box, match);
    }
    int msgId = 0;
    // The form is known only as a general object, so GetMsgID is called by name and must be a slot
    // or invokable method returning int. The direct connection runs it at once, so msgId is filled
    // on return. No form or no such method throws.
    if (!items.mForm || !QMetaObject::invokeMethod(items.mForm, "GetMsgID", Qt::DirectConnection, Q_RETURN_ARG(int, msgId)))
        throw std::runtime_error("the window of the field has no GetMsgID");
    mdlDoc::ShowTreePicker(items.mForm, QStringLiteral("Sys_UGroup"), msgId, id, nullptr, 0);
}

}  // namespace

// Call this before any field button can be clicked. Names that share a loop share one action, so a
// change there affects both fields.
void Install() {
    using mdlControl::InstallButtonAction;
    InstallButtonAction(QStringLiteral("customer"), [](ControlItems& items, ControlItem&) {
        mdlDoc::ShowObjPickerByType(items.mForm, 0, labelCaption(items, "customer"), 0);
    });
    InstallButtonAction(QStringLiteral("vender"), [](ControlItems& items, ControlItem&) {
        mdlDoc::ShowObjPickerCaption(items.mForm, 0, labelCaption(items, "vender"));
    });
    for (const char* key : {"clcode", "clname"})
        InstallButtonAction(QString::fromLatin1(key),
                            [](ControlItems& items, ControlItem&) { mdlDoc::ShowGoodsEditPicker(items.mForm, 1); });
    for (const char* key : {"htcode", "projname"})
        InstallButtonAction(QString::fromLatin1(key),
                            [](ControlItems& items, ControlItem& button) { mdlDoc::ShowTypeDetailPicker(items, button); });
    InstallButtonAction(QStringLiteral("xmname"),
                        [](ControlItems& items, ControlItem&) { mdlDoc::ShowTableListPickerEx(items.mForm); });
    for (const char* key : {"zlcode", "zlname"})
        InstallButtonAction(QString::fromLatin1(key),
                            [](ControlItems& items, ControlItem&) { mdlDoc::ShowTableListPicker(items.mForm); });
    for (const char* key : {"empman", "userlistsee"})
        InstallButtonAction(QString::fromLatin1(key),
                            [](ControlItems& items, ControlItem&) { mdlDoc::ShowObjPicker(items.mForm, 0); });
    // ChooseForButton takes the same two arguments as the lambdas, so it is registered directly.
    for (const char* key : {"filepath", "gdpath"}) InstallButtonAction(QString::fromLatin1(key), FileField::ChooseForButton);
    InstallButtonAction(QStringLiteral("subname"), subjectPicker);
    InstallButtonAction(QStringLiteral("department"), departmentPicker);
    // Registered without a name, this serves the fields that have no entry above.
    InstallButtonAction({}, categoryPicker);
}

}  // namespace FieldButtons
