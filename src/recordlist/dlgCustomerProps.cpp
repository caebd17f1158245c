// The property tabs under the list: the two strips and their descriptors,
// loading the selected tab for the current record, laying the area out for
// it, and the tab's commands (its records, pictures, remark and the copy of
// its records to other rows).
#include "recordlist/dlgCustomer.h"

#include "attach/mdlDraw.h"
#include "billstore/OrderInfo.h"
#include "bills/MemberInfo.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "forms/ControlItems.h"
#include "grid/GridColours.h"
#include "grid/GridComboList.h"
#include "grid/GridLoad.h"
#include "grid/GridStyle.h"
#include "grid/GridTotals.h"
#include "lookups/ListHelpers.h"
#include "lookups/OrderTables.h"
#include "lookups/RecordLookups.h"
#include "order/dlgOrder.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Prompt.h"
#include "records/EditionActions.h"
#include "records/RecordDelete.h"
#include "records/RecordDetail.h"
#include "records/RecordOpen.h"
#include "recordlist/PropTabQuery.h"
#include "shell/ImportOpeners.h"
#include "shell/WindowRequest.h"
#include "users/DataScope.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>

#include <cmath>

namespace {


// The index is stored per mlngSoftID: name "CurTabPropM" with softId 12 reads the key
// "CurTabPropM12". The value is not checked against the strip here, so both callers pass it
// through PropTabs::SavedTab before selecting a tab.
int savedPropTab(const char* name, int softId) {
    const QString key = QLatin1String(name) + QString::number(softId);
    return int(std::lround(Vb::Val(mdlReg::GetRegSetting(key, 0).toString())));
}

// Reads as empty text for an unknown column or a row outside the grid, row -1 included. Column 0
// counts as not found. Callers that turn the text into an ID therefore get 0, which they treat as
// no record.
QString propCell(Flex::FlexGrid& grid, int row, const QString& key) {
    const int col = grid.ColIndex(key);
    return col > 0 && row >= 0 && row < grid.Rows() ? grid.TextMatrix(row, col) : QString();
}

// Runs one step of a switch handling; a failing step is passed over.
template <class Step>
void passOver(Step step) {
    // Only exceptions derived from std::exception are swallowed, and nothing is logged, so this
    // suits steps whose loss does no harm to what follows.
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace

// ---- the strips

void dlgCustomer::buildPropStrip(QTabBar* strip, const PropSet& props) {
    // Removing and adding tabs moves the current index. Without the blocker the switch handling
    // would run on a half-built strip; the callers choose the tab themselves afterwards.
    const QSignalBlocker quiet(strip);
    while (strip->count() > 0) strip->removeTab(0);
    for (const PropPtr& p : props) {
        // Hidden tabs are added too, so an index in the strip stays equal to the position in
        // props. The rest of the window relies on that when it hands a tab index to
        // PropTabs::Find.
        const int tab = strip->addTab(p->TabCaption);
        strip->setTabData(tab, p->TabData);
        strip->setTabVisible(tab, p->TabVisible);
    }
    // A strip built before the window shows tells its layout its new height.
    strip->updateGeometry();
}

// Builds the main strip and, through it, the strip of the selected set. With no main tabs it goes
// straight to InitTabPropEx(0) and hides the main strip. The argument is not used.
void dlgCustomer::InitTabProp(int) {
    // The picture grid is set up once here, as LoadPropDisp prepares only the record grids when
    // tabs change.
    mdlGridEx::InitGrid(grdPropPic, mlngPicGridType, true, 0);
    // 设置 is the tab settings window's only button.
    tbrTab->setVisible(windowBuilt(QStringLiteral("dlgPropSet")));
    // An unset property ID falls back to mlngSoftID. The next line runs last and so wins for 4213,
    // whatever ID was set before.
    if (mlngPropID == 0) mlngPropID = mlngSoftID;
    if (mlngSoftID == 4213) mlngPropID = 34;
    // Stays 0 until rows are found, because TabPropM_Switch does nothing but note the tab while
    // this is 0 or less.
    mlngHasTabPropM = 0;
    const RecordsetPtr rs = gDbSys ? gDbSys->OpenRecordset(PropTabs::MainStripSql(mlngPropID)) : nullptr;
    if (!rs || rs->RecordCount() == 0) {
        InitTabPropEx(0);
        TabPropM->hide();
        return;
    }
    mlngHasTabPropM = 1;
    QString error;
    mColPropM = PropTabs::ReadProps(*rs, PropTabs::RowKind::TabProp, &error);
    // A read error is logged only; the strip is still built from the descriptors that ReadProps
    // returned.
    if (!error.isEmpty()) mdlFile::WriteErrLog(QStringLiteral("mdlControl"), QStringLiteral("InitTabProp"), {}, error);
    buildPropStrip(TabPropM, *mColPropM);
    TabPropM->show();
    {
        // Both index changes are kept silent so that the set is built exactly once, by the code
        // below. With a saved tab 2 the strip goes to 0, then 2, and TabPropM_Switch(0, 2) is
        // called by hand.
        const QSignalBlocker quiet(TabPropM);
        TabPropM->setCurrentIndex(0);
        propMTab_ = 0;
        TabPropM->setCurrentIndex(PropTabs::SavedTab(savedPropTab("CurTabPropM", mlngSoftID), *mColPropM));
    }
    const int now = TabPropM->currentIndex();
    // TabPropM_Switch(0, 0) would return at its test for equal tabs, hence the separate branch.
    if (now == 0) {
        // Already the selected tab: no switch, so its set is built here.
        const PropPtr first = PropTabs::Find(mColPropM.get(), 0);
        if (first && first->TabData > 0) InitTabPropEx(first->TabData);
    } else {
        TabPropM_Switch(0, now);
    }
}

void dlgCustomer::TabPropM_Switch(int oldTab, int newTab) {
    // Noted before the early return, so propMTab_ follows the strip even when no set is loaded.
    propMTab_ = newTab;
    if (mlngHasTabPropM <= 0 || oldTab == newTab) return;
    const PropPtr main = PropTabs::Find(mColPropM.get(), newTab);
    // TabData of a main tab is the key of its set of property tabs; 0 or less means that it has
    // none.
    if (main && main->TabData > 0) {
        InitTabPropEx(main->TabData);
        return;
    }
    // A main tab without a set leaves the strip empty; the last set's tabs stay described.
    const QSignalBlocker quiet(TabPropEx);
    while (TabPropEx->count() > 0) TabPropEx->removeTab(0);
    // No tab is selected in the emptied strip.
    propExTab_ = -1;
}

void dlgCustomer::InitTabPropEx(int lObjID) {
    // Dropped before the query, so a set without rows leaves mColProp null. LoadProp then stops
    // after opening the current record, and PropTabs::Find is given null.
    mColProp.reset();
    const QString sql = PropTabs::ObjectStripSql(mstrPropTable, mlngPropID, lObjID, mstrPropIDList);
    const RecordsetPtr rs = gDbSys ? gDbSys->OpenRecordset(sql) : nullptr;
    if (!rs || rs->RecordCount() == 0) return;
    // With property ID -1 the descriptors come from DBTblList instead of the property table. They
    // need another row kind, and saveLeftTab writes no width back for them.
    const bool fromLayouts = mlngPropID == -1;
    if (fromLayouts) tbrTab->hide();
    QString error;
    mColProp = PropTabs::ReadProps(*rs, fromLayouts ? PropTabs::RowKind::DBTblList : PropTabs::RowKind::TabProp, &error);
    if (!error.isEmpty()) mdlFile::WriteErrLog(QStringLiteral("mdlControl"), QStringLiteral("InitTabPropEx"), sql, error);
    buildPropStrip(TabPropEx, *mColProp);
    {
        // Selecting silently avoids loading tab 0 first and then the saved tab. The code below
        // loads the one that ends up current.
        const QSignalBlocker quiet(TabPropEx);
        TabPropEx->setCurrentIndex(0);
        propExTab_ = 0;
        TabPropEx->setCurrentIndex(PropTabs::SavedTab(savedPropTab("CurTabPropEx", mlngSoftID), *mColProp));
    }
    const int now = TabPropEx->currentIndex();
    if (now == 0) {
        // Tab 0 is loaded directly, because TabPropEx_Switch returns when the old and new tab are
        // the same.
        mcurPropPage = 0;
        LoadProp(mcurPropPage, mlngCurObjID, true);
    } else {
        TabPropEx_Switch(0, now);
    }
}

// Keeps the column widths and the splitter position of the tab being left. It finds that tab by
// mcurPropPage, so it must run before mcurPropPage moves on. Only record grids (ControlType 5)
// with more than two columns have widths worth keeping.
void dlgCustomer::saveLeftTab() {
    const PropPtr left = PropTabs::Find(mColProp.get(), mcurPropPage);
    if (!left || left->ControlType != 5 || grdProp->Cols() <= 2) return;
    // If saving the column widths fails, the width of the child panel below is still kept.
    passOver([&] {
        if (left->GridType != 0) mdlGridEx::SaveGridColWidth(grdProp, left->GridType);
        if (left->GridChild != 0) mdlGridEx::SaveGridColWidth(grdPropEx, left->GridChild);
    });
    // A panel never laid out has no width to keep.
    const QList<int> sizes = elcGrid->sizes();
    if (sizes.size() < 2 || sizes[0] + sizes[1] <= 2) return;
    // The descriptor takes the new width as well as the database row, so LoadPropDisp restores it
    // on the next visit without reading the tabs again. It is stored in twips, and LoadPropDisp
    // divides by the same factor to get pixels back.
    left->GridChildWidth = sizes[1] * PropTabs::kTwipsPerPixel;
    // Tabs read from DBTblList have no row of their own to keep it in.
    if (mlngPropID != -1 && gDbSys)
        gDbSys->ExecuteSql(QStringLiteral("Update ") + Sql::Name(mstrPropTable) + QStringLiteral(" Set GridChildWidth =") +
                           Sql::Num(left->GridChildWidth) + QStringLiteral(" Where ID=") + Sql::Num(left->ID));
}

void dlgCustomer::TabPropEx_Switch(int oldTab, int newTab) {
    propExTab_ = newTab;
    if (oldTab == newTab) return;
    // Worked out before the tab changes. A negative page means that no tab was open yet and counts
    // as known; a page without a descriptor does not, and then the current ID is left alone.
    const bool leftKnown = mcurPropPage < 0 || PropTabs::Find(mColProp.get(), mcurPropPage) != nullptr;
    saveLeftTab();
    // Without a current record the ID is taken from the list's current row. If that row is a
    // header or out of range, the ID stays as it was.
    if (leftKnown && mlngCurObjID <= 0) {
        passOver([&] {
            const int row = grdPage->Row();
            if (row >= grdPage->FixedRows() && row < grdPage->Rows())
                mlngCurObjID = int(std::lround(Vb::Val(propCell(*grdPage, row, QStringLiteral("ID")))));
        });
    }
    // Moved only after saveLeftTab, which still needs the old page. A negative new page means that
    // the strip has no selected tab, so there is nothing to load.
    mcurPropPage = newTab;
    if (mcurPropPage < 0) return;
    LoadProp(mcurPropPage, mlngCurObjID, true);
}

QString dlgCustomer::GetTablePropList() const { return PropTabs::TablePropList(mColProp.get()); }

// ---- loading a tab

void dlgCustomer::LoadCurRowProp(int oldRow, int newRow) {
    // Row 0 and below hold no record, and moving within the same row needs no reload.
    if (newRow <= 0 || newRow >= grdPage->Rows() || newRow == oldRow) return;
    mlngCurObjID = int(std::lround(Vb::Val(propCell(*grdPage, newRow, QStringLiteral("ID")))));
    if (mlngCurObjID > 0) LoadProp(mcurPropPage, mlngCurObjID, true);
}

// Opens the current record, then fills the page that the tab's ControlType asks for. objId is a
// reference because the picture case can replace it with the record's ObjID field; callers pass
// mlngCurObjID, which then changes too. Pass arrange as false to reload the data and keep the
// layout. Errors go to the log and do not reach the caller.
void dlgCustomer::LoadProp(int page, int& objId, bool arrange) {
    try {
        if (!mDbAdo) return;
        // The view is preferred to the table when the window has one.
        const QString recordSource = mstrViewName.isEmpty() ? mstrTableName : mstrViewName;
        // Done before the tab is looked up, so mAdoRs follows the current record even when there
        // are no property tabs.
        mAdoRs = mdlJxc::OpenRsByID(objId, mDbAdo, recordSource);
        // A page past the end of the set is passed over quietly, while a page within it that has
        // no descriptor is an error and is logged.
        if (!mColProp || page >= int(mColProp->size())) return;
        const PropPtr prop = PropTabs::Find(mColProp.get(), page);
        if (!prop) throw std::runtime_error(QStringLiteral("没有属性页 %1K").arg(page).toStdString());
        // These fields are set before the permission test, so they name the tab on show even if
        // its content is refused. PropPropCopy later works from mcurProp.
        mcurPropType = prop->TabData;
        mcurProp = prop;
        mstrPropTabTable = prop->TableName;
        // The layout comes before the permission test: a user who is refused still sees the right
        // page for the tab, but no data is loaded into it.
        if (arrange) LoadPropDisp(*prop);
        if (mdlSystem::IsOperDenied(mdlSystem::GetPropPermId(*prop), 1)) return;
        // 4 fills the detail text, 5 the record grid, 6 the pictures and 7 the remark.
        // LoadPropDisp uses the same number as the page index in TabProp.
        switch (prop->ControlType) {
            case 4: {
                // Without a ViewName the text describes the current record itself.
                if (prop->ViewName.isEmpty()) {
                    mdlDoc::FillDetailInfo(mAdoRs.get(), mlngGridType, txtDetail, txtDetailEx);
                    break;
                }
                if (!mAdoRs) return;
                // For this kind of tab ViewName is a field of the current record, not a view. Its
                // value is a name, which is looked up in TableName to find the related record to
                // describe.
                const QString name = mAdoRs->Value(prop->ViewName).toString();
                const RecordsetPtr related = mdlJxc::GetRsByName(name, prop->TableName);
                mdlDoc::FillDetailInfo(related.get(), prop->GridType, txtDetail, txtDetailEx);
                break;
            }
            case 5: {
                // No current record: nothing belongs to it.
                if (objId <= 0) {
                    // Keeps the header rows and drops the previous record's rows.
                    grdProp->SetRows(grdProp->FixedRows());
                    return;
                }
                QString sql;
                if (prop->OrderType != 0) {
                    // Bills are matched by the record's code and name as well as its ID, so the
                    // record must exist. Other tabs need only the ID.
                    if (!mAdoRs || mAdoRs->IsEOF()) throw std::runtime_error("当前记录不存在");
                    sql = PropTabQuery::BillSql(*prop, objId, mAdoRs->Value(QStringLiteral("Code")).toString(),
                                                mAdoRs->Value(QStringLiteral("Name")).toString());
                } else {
                    const QString source = prop->ViewName.isEmpty() ? prop->TableName : prop->ViewName;
                    // The field list is cached in the descriptor, so it is looked up on the first
                    // load only. The fallback "*" is cached in the same way.
                    if (prop->SqlFieldList.isEmpty()) prop->SqlFieldList = mdlSystem::GetFieldList(source);
                    if (prop->SqlFieldList.isEmpty()) prop->SqlFieldList = QStringLiteral("*");
                    sql = PropTabQuery::RecordSql(prop->SqlFieldList, source, objId);
                }
                sql = PropTabQuery::Finish(sql, *prop, mlngGridType, mdlGridEx::GetGridSortSql(prop->GridType, true, {}));
                mdlGridEx::LoadGridBySQL(*grdProp, *mDbAdo, sql, true, 0, true);
                // The sums are taken from the rows just loaded, so this must follow LoadGridBySQL.
                mdlGridEx::SumOrderGrid(*grdProp, *grdPropSum);
                mdlGridEx::GridSetColor(*grdProp, prop->GridType);
                break;
            }
            case 6: {
                if (mstrTableName.toUpper() == QLatin1String("HT_FKB") && mAdoRs && !mAdoRs->IsEOF())
                    objId = int(std::lround(Vb::Val(mAdoRs->Value(QStringLiteral("ObjID")).toString())));
                // A picture tab without a grid type of its own takes the sort order of the
                // window's picture grid.
                const int sortType = prop->GridType != 0 ? prop->GridType : mlngPicGridType;
                // The listed pictures keep to the chosen file group.
                if (gImgSaveMode == 0) LoadPropPic();
                const QString sql = PropTabQuery::AttachmentSql(prop->TableName, objId, gImgBrowMode,
                                                                mdlGridEx::GetGridSortSql(sortType, true, {}),
                                                                gImgSaveMode == 0 ? mcurPropGroupID : 0);
                RecordsetPtr rs = mDbAdo->OpenRecordset(sql);
                // If the full query fails, a statement built from the table and the ID alone is
                // tried. An error is logged only when both fail.
                if (!rs) rs = mDbAdo->OpenRecordset(PropTabQuery::AttachmentRetrySql(prop->TableName, objId));
                if (!rs) mdlFile::WriteErrLog(this, QStringLiteral("LoadProp"), sql, mDbAdo->LastErrorText());
                if (gImgSaveMode == 0) {
                    // Cleared before the result is tested, so a failed query does not leave
                    // another record's pictures on show.
                    lstProp->clear();
                    if (rs) mdlDraw::LoadListViewPic(*lstProp, *rs);
                    else mdlFile::WriteErrLog(QStringLiteral("mdlDraw"), QStringLiteral("LoadListViewPic"), {}, QStringLiteral("rs记录为空!"));
                } else if (objId == 0) {
                    grdPropPic->SetRows(grdPropPic->FixedRows());
                } else if (rs) {
                    mdlDraw::LoadHttpPic(*WebBrowser1, *grdPropPic, *rs);
                }
                break;
            }
            case 7:
                // A missing record empties the box. Otherwise the last record's remark would stay
                // on show and could be saved to another record.
                rtfProp->setPlainText(mAdoRs && !mAdoRs->IsEOF()
                                          ? mAdoRs->ValueOr(QStringLiteral("Remark")).toString()
                                          : QString());
                break;
            default: break;  // the record's own pages show no input fields in this window
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("LoadProp"), QString(), e);
    }
}

// ---- laying the area out for a tab

bool dlgCustomer::windowBuilt(const QString& name) {
    // Asks the navigation whether it has an opener for this window name. Buttons that lead to a
    // window without one are hidden.
    mdlNav::WindowRequest request;
    request.window = name;
    return mdlNav::HasWindowOpener(request);
}

// Applies the state that PropTabBar::Arrange left in propBar_, so it has to run after it.
// chkShowPropSum is a check box rather than a toolbar action and is matched by name; keys without
// a button are skipped. Design also needs its window to exist.
void dlgCustomer::applyPropBar() {
    const bool designer = windowBuilt(QStringLiteral("dlgDBStyle"));
    for (auto it = propBar_.shown.cbegin(); it != propBar_.shown.cend(); ++it) {
        if (it.key() == QLatin1String("chkShowPropSum")) chkShowPropSum->setVisible(it.value());
        else if (QAction* a = Button(tbrPropEx, it.key()))
            a->setVisible(it.value() && (designer || it.key() != QLatin1String("Design")));
    }
    Button(tbrPropEx, QStringLiteral("Edit"))->setText(propBar_.editCaption);
    if (propBar_.row != PropTabBar::Row::Unchanged) tbrPropEx->setVisible(propBar_.row == PropTabBar::Row::Shown);
}

void dlgCustomer::preparePicturePages() {
    // The page is set by code, not chosen by the user, so the change must not run the page
    // handling. lastPage is brought up to date by hand below for the same reason.
    const QSignalBlocker quiet(TabPropPic);
    if (gImgSaveMode != 0) {
        TabPropPic->setTabVisible(0, false);
        // Page 0 serves save mode 0 only. In the other save modes browse mode 1 shows page 1, and
        // any other browse mode shows page 2.
        TabPropPic->setCurrentIndex(gImgBrowMode == 1 ? 1 : 2);
    } else {
        TabPropPic->setTabVisible(0, true);
        TabPropPic->setCurrentIndex(0);
    }
    TabPropPic->setProperty("lastPage", TabPropPic->currentIndex());
}

void dlgCustomer::placeChildGrid() {
    const int total = elcGrid->width();
    // Each side keeps at least one pixel. With a total of 800, a child width of 200 gives 600 and
    // 200, while a child width of 1000 gives 1 and 799. At a total of 2 or less the area has no
    // real size yet, and the sizes are left alone.
    if (total > 2) elcGrid->setSizes({std::max(total - childGridWidth_, 1), std::min(childGridWidth_, total - 1)});
}

// Lays out the page, grids and toolbar but loads no records. Its errors are logged here, so
// LoadProp still goes on to fill the tab.
void dlgCustomer::LoadPropDisp(const clsProp& prop) {
    try {
        mdlGridEx::InitGrid(grdProp, prop.GridType, true, 0);
        // The sum grid takes the same grid type as the record grid, so that its columns match. It
        // is then cut down to a single row that is not a header.
        mdlGridEx::InitGrid(grdPropSum, prop.GridType, false, 0);
        grdPropSum->SetRows(1);
        grdPropSum->SetFixedRows(0);
        mdlGridEx::InitGridComboList(*grdProp, prop.GridType, false);
        // A tab without a child grid leaves it one pixel wide. The lower limit also covers a
        // stored width of zero or of less than a pixel.
        childGridWidth_ = prop.GridChild != 0 ? std::max(prop.GridChildWidth / PropTabs::kTwipsPerPixel, 1) : 1;
        placeChildGrid();
        if (prop.GridChild != 0) {
            mdlGridEx::InitGrid(grdPropEx, prop.GridChild, true, 0);
            mdlGridEx::InitGridComboList(*grdPropEx, prop.GridChild, false);
        }
        if (prop.HasToolBar) preparePicturePages();
        PropTabBar::Arrange(propBar_, prop, gImgBrowMode, gRunInfo);
        applyPropBar();
        if (prop.ControlType == 6) lstProp->setProperty("Tag", QString::number(prop.ID));
        // A ControlType without a page leaves the current page showing.
        if (prop.ControlType >= 0 && prop.ControlType < TabProp->count()) TabProp->setCurrentIndex(prop.ControlType);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("LoadPropDisp"), QString(), e);
    }
}

// ---- the tab's commands

void dlgCustomer::ProcProp(int operType, int addFlag) {
    // operType is 2 to add, 3 to edit and 4 to delete, as the toolbar passes it. addFlag matters
    // for pictures only. CheckOperPerm returning true ends the command.
    try {
        const PropPtr prop = PropTabs::Find(mColProp.get(), mcurPropPage);
        if (!prop) return;
        if (mdlSystem::CheckOperPerm(mdlSystem::GetPropPermId(*prop), operType)) return;
        const int row = grdPage->Row();
        // Property records belong to a row of the main list, so the command needs one selected
        // there.
        if (row < grdPage->FixedRows()) {
            Ui::MsgBox(QStringLiteral("没有选择主表内容！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        const QString name = propCell(*grdPage, row, QStringLiteral("Name"));
        const QString code = propCell(*grdPage, row, QStringLiteral("Code"));
        switch (prop->ControlType) {
            case 5:
                procPropRecords(*prop, operType, code, name);
                // Adding, editing or deleting may have changed the rows, so the sums are taken
                // again.
                mdlGridEx::SumOrderGrid(*grdProp, *grdPropSum);
                break;
            case 6: procPropPictures(*prop, operType, addFlag, name); break;
            case 7: saveRemark(); break;
            default: break;  // the record's own pages have no input fields here; the others no records
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("ProcProp"), QString(), e);
    }
}

// Bills open in the order window and other records in the general edit form. Deleting goes one way
// for both, with different child tables and permissions.
void dlgCustomer::procPropRecords(const clsProp& prop, int operType, const QString& code, const QString& name) {
    int permId = mdlSystem::GetPropPermId(prop);
    if (operType == 2 || operType == 3) {
        if (prop.OrderType != 0) {
            openBill(prop, operType, code, name);
            return;
        }
        const QString table = prop.ViewName.isEmpty() ? prop.TableName : prop.ViewName;
        // The detail text reopens the current record: only then is it the form's owner row.
        const QString detail = GetDetailInfo();
        if (mdlDoc::ObjectAddEdit(operType, mlngCurObjID, grdProp, prop.GridType, table, detail, mAdoRs.get(), {},
                                  permId) == 1) {
            // The tab is the same, so only its data is reloaded. The main list row is refreshed
            // too, as it may show values that depend on these records.
            LoadProp(mcurPropPage, mlngCurObjID, false);
            refreshCurrentRow();
        }
        return;
    }
    if (operType != 4) return;
    QString childTable = prop.ChildTableName;
    if (prop.OrderType != 0) {
        // A bill's detail rows live in a table that depends on the order type, and deleting it is
        // checked against the bill's permission instead of the tab's.
        childTable = mdlJxc::GetOrderDetailTableName(prop.OrderType);
        permId = mdlSystem::GetMsgIdByOrderType(prop.OrderType);
    }
    // The owner's totals that count the deleted rows change with them, or neither does.
    const auto totals = [&](QString* error) {
        ControlItems none;
        return mdlControl::UpdateAfterSave(none, prop.TableName, mlngCurObjID, 0, nullptr, error);
    };
    if (mdlDoc::ObjectDel(prop.GridType, permId, *grdProp, prop.TableName, true, {}, childTable, totals))
        refreshCurrentRow();
}

// Prepares a bill for the current record and opens it in the order window. For an edit, the stored
// bill is read first by the Code in the grid's current row. Owner ID, code and name are then set
// from the current record for new and stored bills alike.
void dlgCustomer::openBill(const clsProp& prop, int operType, const QString& code, const QString& name) {
    const int msgId = mdlSystem::GetMsgIdByOrderType(prop.OrderType);
    clsOrder bill;
    if (operType == 3) {
        bill.Code = propCell(*grdProp, grdProp->Row(), QStringLiteral("Code"));
        RecordsetPtr rs;
        mdlJxc::GetOrderInfo(bill, PropTabQuery::LineKind(prop.OrderType), rs);
    }
    bill.ObjID = mlngCurObjID;
    bill.CustomerCode = code;
    // Chooses the field that receives the record's name. Types 1, 4, 5, 31 and 33 set it as
    // Vender, 51 and 3651 take the code as OldCode and no name, and all others set it as Customer.
    // The tab's type decides, not that of the selected row.
    switch (prop.OrderType) {
        case 1:
        case 4:
        case 5:
        case 31:
        case 33: bill.Vender = name; break;
        case 51:
        case 3651: bill.OldCode = code; break;
        default: bill.Customer = name; break;
    }
    int orderType = prop.OrderType;
    // A tab of type 48 can list rows of several types, so the selected row's own type is used. A
    // row with OrderType 2 opens as 2; an empty value reads as 0 and leaves 48.
    if (orderType == 48 && grdProp->Row() > 0) {
        const int rowType = int(std::lround(Vb::Val(propCell(*grdProp, grdProp->Row(), QStringLiteral("OrderType")))));
        if (rowType > 0) orderType = rowType;
    }
    bill.SetOrderType(orderType);
    if (gSoftID == 3 && mAdoRs && !mAdoRs->IsEOF())
        bill.Agio = Money::FromDouble(Vb::Val(mAdoRs->ValueOr(QStringLiteral("YHAgio")).toString()));
    const QString message = mAdoRs && !mAdoRs->IsEOF() ? mdlSystem::GetMemberInfoText(bill, *mAdoRs) : QString();
    // Tested before the window is created, against the bill's own permission.
    if (mdlSystem::CheckOperPerm(msgId, 1)) return;
    dlgOrder window(this);
    if (!window.Init(&bill, bill.OrderType(), 1, mlngCurObjID, message)) return;
    window.SetMsgID(msgId);
    Ui::ExecModal(window);
    // Closing without saving changes nothing, so the list and the tab need no refresh.
    if (!window.mbSaved) return;
    // The customer's totals follow the stored bill.
    if (window.mOrder) RefreshCurRow(prop.TableName, *window.mOrder);
    LoadProp(mcurPropPage, mlngCurObjID, false);
}

void dlgCustomer::procPropPictures(const clsProp& prop, int operType, int addFlag, const QString& name) {
    QString text = name;
    if (gImgSaveMode == 1) text = mdlDraw::JoinPicPath(name, {}, prop.TabCaption, gImgPath);
    if (operType == 2) {
        if (gImgSaveMode == 1) {
            mdlDraw::FtpAddFile();
        } else {
            // Mode 1 (the document camera, which this program does not drive) adds nothing.
            mdlDraw::ListViewAddPic(*lstProp, *mDbAdo, prop.TableName, QStringLiteral("ContB"), QStringLiteral("ObjID"),
                                    mlngCurObjID, {}, mcurPropGroupID, addFlag);
        }
        return;
    }
    if (gImgSaveMode == 1) {
        // Editing and deleting here act on a row of grdPropPic, which is why browse mode 2, the
        // list, is required.
        if (gImgBrowMode != 2) {
            Ui::MsgBox(QStringLiteral("请切换预览模式为列表模式执行此操作！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        if (operType == 3) mdlDraw::FtpEditFile(*grdPropPic);
        else if (operType == 4) mdlDraw::FtpDelFile(*grdPropPic, *mDbAdo, prop.TableName);
        return;
    }
    // Outside save mode 1 the pictures are handled through lstProp, whatever the browse mode is.
    if (operType == 3) mdlDraw::ListViewRenamePic(*lstProp, *mDbAdo, prop.TableName);
    else if (operType == 4) mdlDraw::ListViewDelPic(*lstProp, *mDbAdo, prop.TableName);
}

bool dlgCustomer::saveRemark() {
    if (!mDbAdo) return false;
    const QString sql = QStringLiteral("Update ") + Sql::Name(mstrTableName) + QStringLiteral("  Set Remark=") +
                        Sql::Text(rtfProp->toPlainText()) + QStringLiteral(" Where ID=") + Sql::Num(mlngCurObjID);
    // The chain stops at the first step that fails, so the update is never committed after an
    // error.
    bool ok = mDbAdo->BeginTrans() && mDbAdo->ExecuteSql(sql, 600) && mDbAdo->CommitTrans();
    if (!ok) {
        // The error text is read before the rollback, which could replace it. If BeginTrans itself
        // failed there is no transaction to roll back.
        const QString error = mDbAdo->LastErrorText();
        if (mDbAdo->InTransaction()) mDbAdo->RollbackTrans();
        mdlFile::WriteErrLog(this, QStringLiteral("ProcProp"), mstrTableName, error);
        Ui::MsgBox(QStringLiteral("备注保存失败：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
    }
    return ok;
}

void dlgCustomer::rtfProp_Validate() {
    if (grdPage->Row() < grdPage->FixedRows() || !mDbAdo) return;
    // Opened on the table, not on the view that LoadProp prefers, because this recordset is
    // written to. It also replaces mAdoRs for the code that runs later.
    mAdoRs = mdlJxc::OpenRsByID(mlngCurObjID, mDbAdo, mstrTableName);
    if (!mAdoRs || mAdoRs->IsEOF()) return;
    try {
        mAdoRs->SetValue(QStringLiteral("Remark"), rtfProp->toPlainText());
        if (!mAdoRs->Update()) throw std::runtime_error(mAdoRs->LastError().toStdString());
    } catch (const std::exception& e) {
        // Drops the pending change, so that mAdoRs does not carry the failed edit along.
        mAdoRs->CancelUpdate();
        mdlFile::WriteErrLog(this, QStringLiteral("rtfProp_Validate"), mstrTableName, e);
        Ui::MsgBox(QStringLiteral("备注保存失败：") + QString::fromStdString(e.what()), Ui::Buttons::Ok, Ui::Icon::Warning);
    }
}

// Copies the records selected in the property grid to every other record selected in the main
// list. The copies get new IDs and the target's ObjID, and are stored in one transaction.
void dlgCustomer::PropPropCopy() {
    Ui::ProgressScope progress(QStringLiteral("开始拷贝属性内容"));
    const PropPtr prop = mcurProp;
    if (!prop || !mDbAdo) return;
    try {
        QStringList ids;
        const int idCol = grdProp->ColIndex(QStringLiteral("ID"));
        // A grid without an ID column yields no IDs and ends in the error below. Selected header
        // rows are skipped.
        for (int i = 0; idCol >= 0 && i < grdProp->SelectedRows(); ++i)
            if (grdProp->SelectedRow(i) >= grdProp->FixedRows())
                ids << Sql::IntFrom(grdProp->TextMatrix(grdProp->SelectedRow(i), idCol));
        std::vector<int> targets;
        const int pageIdCol = grdPage->ColIndex(QStringLiteral("ID"));
        for (int i = 0; pageIdCol >= 0 && i < grdPage->SelectedRows(); ++i) {
            const int row = grdPage->SelectedRow(i);
            if (row < grdPage->FixedRows()) continue;
            const int id = int(std::lround(Vb::Val(grdPage->TextMatrix(row, pageIdCol))));
            // The current record already owns the selected rows, so copying to it would only
            // double them.
            if (id != mlngCurObjID) targets.push_back(id);
        }
        // Having no other row selected ends quietly and is tested first; having nothing selected
        // to copy is reported to the user.
        if (targets.empty()) return;
        if (ids.isEmpty()) throw std::runtime_error("没有选定要拷贝的属性内容");
        const QString table = Sql::Name(prop->TableName);
        const RecordsetPtr source = mDbAdo->OpenRecordset(QStringLiteral("Select * From ") + table +
                                                          QStringLiteral(" Where ID In (") + ids.join(u',') + u')');
        if (!source) throw std::runtime_error(mDbAdo->LastErrorText().toStdString());
        // Asked for once and then counted up. With a first ID of 101, three source rows and two
        // targets, the first target gets 101 to 103 and the second 104 to 106.
        int nextId = mdlIndex::GetNewID(*mDbAdo, prop->TableName, QStringLiteral("ID"));
        // Every copy is kept, or none.
        if (!mDbAdo->BeginTrans()) throw std::runtime_error(mDbAdo->LastErrorText().toStdString());
        try {
            for (size_t t = 0; t < targets.size(); ++t) {
                // The condition is never true, so this returns the table's columns without rows,
                // ready for AddNew.
                const RecordsetPtr target = mDbAdo->OpenRecordset(QStringLiteral("Select * From ") + table +
                                                                  QStringLiteral(" Where 1=-1"));
                if (!target) throw std::runtime_error(mDbAdo->LastErrorText().toStdString());
                // MoveFirst rewinds the source for each target; without it, the second target
                // would find the source at its end and get nothing.
                for (source->MoveFirst(); !source->IsEOF(); source->MoveNext()) {
                    target->AddNew();
                    for (int f = 0; f < source->FieldCount(); ++f) {
                        const QString field = source->Field(f).Name;
                        if (target->HasField(field)) target->SetValue(field, source->Value(f));
                    }
                    // These two must come after the field loop, which has just copied the source
                    // row's own ObjID and ID.
                    target->SetValue(QStringLiteral("ObjID"), targets[t]);
                    target->SetValue(QStringLiteral("ID"), nextId++);
                    if (!target->Update()) throw std::runtime_error(target->LastError().toStdString());
                }
                progress.Set(qint64(t), qint64(targets.size()));
            }
            if (!mDbAdo->CommitTrans()) throw std::runtime_error(mDbAdo->LastErrorText().toStdString());
        } catch (...) {
            // Reached by a failed row or a failed commit alike. The error is passed on so that the
            // outer handler logs it and tells the user.
            mDbAdo->RollbackTrans();
            throw;
        }
        Ui::MsgBox(QStringLiteral("拷贝成功!"), Ui::Buttons::Ok, Ui::Icon::Information);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("PropPropCopy"), prop->TableName, e);
        Ui::MsgBox(QStringLiteral("拷贝失败：") + QString::fromStdString(e.what()), Ui::Buttons::Ok, Ui::Icon::Warning);
    }
}

// ---- the toolbars

void dlgCustomer::designPropTab(const clsProp& prop) {
    // Designing a layout is an execute operation of the window's command.
    if (mdlSystem::CheckOperPerm(mlngMsgID, 6)) return;
    // Opens the layout designer for the tab's grid type as a modal window, so control returns here
    // once it is closed.
    mdlNav::WindowRequest r;
    r.window = QStringLiteral("dlgDBStyle");
    r.msgId = mlngMsgID;
    r.modal = true;
    r.Call(QStringLiteral("InitEx"), {prop.GridType, mlngSoftID, QStringLiteral("DBTblDftRpt")});
    mdlNav::OpenWindow(r);
}

void dlgCustomer::tbrPropEx_ButtonClick(const QString& key) {
    try {
        // Lower-cased so that the key matches in any spelling of case.
        const QString k = key.toLower();
        // Null when no tab is open. The branches that use it test for that, and ProcProp looks the
        // tab up again itself.
        const PropPtr prop = PropTabs::Find(mColProp.get(), mcurPropPage);
        if (k == QLatin1String("add")) ProcProp(2);
        else if (k == QLatin1String("addgpy")) ProcProp(2, 1);
        else if (k == QLatin1String("edit")) ProcProp(3);
        else if (k == QLatin1String("delete")) ProcProp(4);
        else if (k == QLatin1String("export")) WinCmdMsg(1129);
        else if (k == QLatin1String("find")) {
            // In browse mode 2 the button runs a command of the window; in the other modes it
            // opens the picture from lstProp.
            if (gImgBrowMode == 2) WinCmdMsg(1131);
            else if (prop) mdlDraw::ListViewOpenPic(*lstProp, *mDbAdo, prop->TableName, QStringLiteral("ContB"));
        } else if (k == QLatin1String("rename")) {
            if (prop) mdlDraw::ListViewRenamePic(*lstProp, *mDbAdo, prop->TableName);
        } else if (k == QLatin1String("design")) {
            if (prop) designPropTab(*prop);
        } else if (k == QLatin1String("import")) {
            if (prop)
                mdlIO::ProcImportProp(this, mlngCurObjID, prop->GridType, mstrTableName, prop->TableName, grdPage,
                                      prop->TabCaption, mlngMsgID);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("tbrPropEx_ButtonClick"), key, e);
    }
}

void dlgCustomer::tbrPropEx_ButtonMenuClick(const QString& key) {
    try {
        if (key == QLatin1String("FindHttp") || key == QLatin1String("FindGrid")) {
            gImgBrowMode = key == QLatin1String("FindHttp") ? 1 : 2;
            // The choice is saved so that it outlives the window. The tab is then laid out again
            // in full, because the browse mode decides which picture page and buttons it shows.
            mdlReg::SaveRegSetting(QStringLiteral("ImgBrowMode"), gImgBrowMode);
            LoadProp(mcurPropPage, mlngCurObjID, true);
        } else if (key == QLatin1String("AddGPY")) {
            ProcProp(2, 1);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("tbrPropEx_ButtonMenuClick"), key, e);
    }
}
