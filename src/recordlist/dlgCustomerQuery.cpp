// The query bar and the other producers of a list condition: the advanced
// query, the duplicate finder and the answer of a value picker.
#include "recordlist/dlgCustomer.h"

#include "core/mdlFile.h"
#include "core/VbConvert.h"
#include "dialogs/dlgAdvSql.h"
#include "forms/CmbListSources.h"
#include "forms/FieldNames.h"
#include "grid/GridDispList.h"
#include "lookups/DateRanges.h"
#include "lookups/RecordLookups.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "recordlist/ListGroupRights.h"
#include "recordlist/ListQuery.h"
#include "equipment/EquipAmounts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace {

// Builds the value half of the query bar, turns its state into a list condition and sends
// conditions from several sources to LoadMainRSToGrid. cmbField_Click is the hinge: it picks the
// date or the value frame, sets mlngValueKind and keeps the column key in the "Tag" property of
// cmbField. GetSqlContent reads these later, so a search uses the field that was last matched
// there, not the caption on screen. Enter in the value box and FindByQueryBar share GetSqlContent
// but treat an empty result differently. The advanced query and the duplicate finder go through
// runQuery instead.
QDateEdit* datePicker(QWidget* parent, const char* name) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QLatin1String(name));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return picker;
}

}  // namespace

// ---- the bar

QWidget* dlgCustomer::buildQueryValue(QWidget* bar) {
    auto* frames = new QWidget(bar);
    auto* row = new QHBoxLayout(frames);
    row->setContentsMargins(0, 0, 0, 0);

    FrameSql0 = new QWidget(frames);
    FrameSql0->setObjectName(QStringLiteral("FrameSql0"));
    auto* dates = new QHBoxLayout(FrameSql0);
    dates->setContentsMargins(0, 0, 0, 0);
    dtpStart = datePicker(FrameSql0, "dtpStart");
    dtpEnd = datePicker(FrameSql0, "dtpEnd");
    dates->addWidget(new QLabel(QStringLiteral("起始日期"), FrameSql0));
    dates->addWidget(dtpStart);
    dates->addWidget(new QLabel(QStringLiteral("终止日期"), FrameSql0));
    dates->addWidget(dtpEnd);

    FrameSql1 = new QWidget(frames);
    FrameSql1->setObjectName(QStringLiteral("FrameSql1"));
    auto* value = new QHBoxLayout(FrameSql1);
    value->setContentsMargins(0, 0, 0, 0);
    cmbValue = new QComboBox(FrameSql1);
    cmbValue->setObjectName(QStringLiteral("cmbValue"));
    cmbValue->setEditable(true);
    // A typed value searches; it never becomes an entry of the list.
    cmbValue->setInsertPolicy(QComboBox::NoInsert);
    cmbValue->setMinimumContentsLength(14);
    // Enter searches; an empty condition lists the selected groups.
    connect(cmbValue->lineEdit(), &QLineEdit::returnPressed, this, [this] { LoadMainRSToGrid(GetSqlContent(), 0); });
    value->addWidget(new QLabel(QStringLiteral("查询条件"), FrameSql1));
    value->addWidget(cmbValue);
    // Until a field has been chosen the bar shows the two dates; cmbField_Click swaps the frames
    // afterwards.
    FrameSql1->hide();

    row->addWidget(FrameSql0);
    row->addWidget(FrameSql1);
    // cmbField is connected here but not created here, so it has to exist before this method runs.
    connect(cmbField, &QComboBox::currentIndexChanged, this, [this] { cmbField_Click(); });

    return frames;
}

// The column is found by its caption, and the first match wins when two columns share one. When
// nothing matches, the value list, the frames, mlngValueKind and "Tag" keep the state of the
// previous field.
void dlgCustomer::cmbField_Click() {
    if (cmbField->currentIndex() < 0) return;
    const GridDispList::LayoutPtr layout = gGridDispList.Find(mlngGridType);
    clsGridDisp::ColumnPtr column;
    if (layout)
        for (const clsGridDisp::ColumnPtr& c : *layout)
            if (c->Caption == cmbField->currentText()) {
                column = c;
                break;
            }
    if (column) {
        cmbValue->clear();
        // The first item added to an emptied combo box becomes its current one, so the box starts
        // on kAll and not on a value left from the previous field.
        cmbValue->addItem(ListQuery::kAll);
        const bool isDate = column->DataType == Flex::DtDate;
        if (!isDate) {
            try {
                mdlSystem::LoadCmbList(cmbValue, column->Key, false, 0);
            } catch (const std::exception&) {
                // A field without a list of its own is searched by what is typed.
            }
        }
        FrameSql0->setVisible(isDate);
        FrameSql1->setVisible(!isDate);
        mlngValueKind = isDate ? ListQuery::kDateKind : ListQuery::kValueKind;
        if (auto* button = qobject_cast<QToolButton*>(tbrTop2->widgetForAction(Button(tbrTop2, QStringLiteral("Find"))))) {
            mdlSystem::BuildPeriodMenu(*button, 0);
            // This method runs on each change of field while the button can keep its menu. Without
            // the "wired" mark every change would add one more connection, and after three changes
            // a single choice would search three times. A menu that is new carries no mark and is
            // connected.
            if (QMenu* menu = button->menu(); menu && !menu->property("wired").toBool()) {
                menu->setProperty("wired", true);
                connect(menu, &QMenu::triggered, this, [this](QAction* item) {
                    // The pickers are passed by reference for the period to be put into them, and
                    // the search follows only when the call returns true.
                    if (mdlSystem::TbrButtonMenuClick(item->objectName(), *dtpStart, *dtpEnd)) FindByQueryBar();
                });
            }
        }
        // The key is stored rather than the caption, because GetSqlContent looks the grid column
        // up by it.
        cmbField->setProperty("Tag", column->Key);
    }
    cmbValue->show();
}

ListStatement::Condition dlgCustomer::GetSqlContent() {
    ListQuery::Bar bar;
    bar.valueKind = mlngValueKind;
    bar.field = cmbField->property("Tag").toString();
    bar.start = dtpStart->dateTime();
    bar.end = dtpEnd->dateTime();
    bar.valueText = cmbValue->currentText();
    // The entry is the one whose text the box shows, chosen or typed in full.
    bar.valueIndex = cmbValue->findText(bar.valueText, Qt::MatchExactly);
    // Text that is no entry of the list gives index -1, and valueData then stays unset; SqlContent
    // has only the typed text to work with.
    if (bar.valueIndex >= 0) bar.valueData = cmbValue->itemData(bar.valueIndex);
    const int col = grdPage->ColIndex(bar.field);
    bar.columnType = col >= 0 ? grdPage->ColDataType(col) : -1;
    bar.showSelGroup = mlngShowSelGroup == 1;
    bar.nodeIndexs = mstrNodeIndexs;
    bar.parentKey = mstrParentKey;
    // A value search on a field the grid does not show is logged, but the condition is still
    // built, with columnType -1. kAll and an empty box need no column type and are not logged.
    if (bar.valueKind == ListQuery::kValueKind && bar.columnType < 0 && !bar.valueText.isEmpty() &&
        bar.valueText != ListQuery::kAll)
        mdlFile::WriteErrLog(this, QStringLiteral("GetSqlContent"), bar.field,
                             QStringLiteral("the list has no column of the query field"));
    return ListQuery::SqlContent(bar);
}

// An empty condition would list just the selected groups, as Enter does. Here it becomes "1=1",
// which holds for every row, so the button searches beyond those groups.
void dlgCustomer::FindByQueryBar() {
    const ListStatement::Condition condition = GetSqlContent();
    LoadMainRSToGrid(condition.isEmpty() ? ListStatement::Condition(QStringLiteral("1=1")) : condition, 0);
}

// ---- the other conditions

void dlgCustomer::runQuery(const ListStatement::Condition& condition) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the wait cursor and the area under a closed dialog be painted before the load blocks
    // the event loop. Other pending events are delivered here too, so handlers can run before the
    // load starts.
    QApplication::processEvents();
    LoadMainRSToGrid(condition, 0);
    QApplication::restoreOverrideCursor();
}

void dlgCustomer::ProcAdvSearch(int mode) {
    try {
        // A record already held is used again; otherwise the current row's is opened. Without an
        // ID column, or with a fixed row current, the dialog gets a null pointer. mAdoRs stays the
        // owner in either case.
        if (!mAdoRs) {
            const int idCol = grdPage->ColIndex(QStringLiteral("ID"));
            const int row = grdPage->Row();
            if (idCol >= 0 && row >= grdPage->FixedRows())
                mAdoRs = mdlJxc::OpenRsByID(qlonglong(std::llround(Vb::Val(grdPage->TextMatrix(row, idCol)))),
                                            mstrTableName);
        }
        // The query page has no search fields of its own: its search lists the selected groups.
        ListStatement::Condition condition;
        if (mode == 0) {
            dlgAdvSql dialog(this);
            dialog.Init(mlngGridType, mlngMsgID, mAdoRs.get(), mstrTableGroup);
            Ui::ExecModal(dialog);
            // Leaving the dialog with any result but 1 keeps the list as it is.
            if (dialog.mRet != 1) return;
            condition = dialog.mstrSqlCont;
        }
        runQuery(condition);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("ProcAdvSearch"), QString(), e);
    }
}

void dlgCustomer::FindDuplicateRows(const QString& field) {
    try {
        runQuery(ListQuery::DuplicateRowsSql(mstrTableName, field, ListGroupRights::Restriction(listSource(), mlngAuthState)));
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QString(), field, e);
    }
}

void dlgCustomer::SetControlText(const QString&, const QString& sText, int) {
    // The field comes from mstrCtrlField, not from the unnamed first argument. It is lowercased
    // first, so "HtCode" and "htcode" are both accepted; other fields leave the list alone.
    const QString field = mdlControl::GetBaseFieldName(mstrCtrlField).toLower();
    if (field != QLatin1String("htcode") && field != QLatin1String("projname")) return;
    try {
        LoadMainRSToGrid(ListQuery::IdsCondition(mdlDoc::GetEquipOutIds(sText)), 0);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("SetControlText"), sText, e);
    }
}
