// The report window's catalogue tree: loading it, opening its nodes, and a
// click on a report.
#include "rptwindow/frmReport.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlReg.h"
#include "grid/GridStyle.h"
#include "platform/db/DbLink.h"
#include "platform/treeview/TreeView.h"
#include "rptwindow/ReportCatalogue.h"
#include "rptwindow/ReportOptions.h"
#include "rptwindow/Reminders.h"
#include "trees/GroupTreeLoad.h"

#include <QComboBox>

namespace {

// Only a mShowHideRpt of exactly 1 shows hidden reports, while a mRemindFlag other than 0 limits
// the scope to reminders.
ReportCatalogue::Scope scopeOf(const frmReport& w) {
    return {w.mTablName, w.mRptIndex, w.mRemindFlag != 0, w.mShowHideRpt == 1};
}

}  // namespace

int frmReport::reportIdOf(const TreeNode* node) { return node ? mdlIndex::GroupIdOf(node->Key()) : 0; }

void frmReport::LoadCatalogue() {
    treeGroup->SetImageList(mdlIndex::TreeIcons());
    // Without a system database the tree gets its icons but neither nodes nor caption.
    if (!gDbSys) return;
    catalogue_->Load(*treeGroup, *gDbSys, scopeOf(*this));
    mdlReg::ApplyLanCaption(treeGroup, QStringLiteral("AnlyList"), QStringLiteral("报表"));
}

void frmReport::treeGroup_Expand(TreeNode* node) {
    catalogue_->Expand(*treeGroup, scopeOf(*this), node);
}

void frmReport::treeGroup_NodeClick(TreeNode* node) {
    try {
        if (!node || node->Children() > 0) return;
        const int id = reportIdOf(node);
        // One mouse click can arrive twice, through currentItemChanged and then itemClicked; an id
        // equal to mAnlyType stops here, before anything is saved or run again.
        if (id == mAnlyType) return;
        setUpReport(id);
        if (mRemindFlag != 0 || mClickSql != 0) LoadRsToGrid(mAnlyType);
        else if (opensOnRows()) runOnOpening();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("treeGroup_NodeClick"), {}, e);
    }
}

void frmReport::runOnOpening() {
    // An empty table name means the report has no plan states to update before its rows are read.
    if (const QString plans = ReportOptions::PlanTableOf(mAnlyType); !plans.isEmpty()) mdlRpt::UpdatePlanStates(plans);
    LoadRsToGrid(mAnlyType);
}

void frmReport::setUpReport(int id) {
    // Both saves come before InitAnlyInfo because they file the widths under mGridType and the
    // template under mAnlyType, which must still be those of the report being left.
    mdlGridEx::SaveGridColWidth(grdPage, mGridType);
    saveTemplatePosition();
    InitAnlyInfo(id, true);
}

void frmReport::saveTemplatePosition() {
    mdlReg::SaveRegSetting(ReportOptions::TemplateSettingKey(mAnlyType), cmbFile->currentIndex());
}
