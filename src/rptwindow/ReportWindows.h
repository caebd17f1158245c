#pragma once
// The one report window of the run and its doors: the dispatcher's, the
// workbench's and the list window's requests ("frmReport" with the
// window's own set-up calls, "ShowReport" with a report and the navigation
// flag) reach it here.
class frmReport;

namespace mdlRpt {

// The shared window, made on first use; set up on the report (navigation
// with the tree, else the report alone) and shown over the main window.
void ShowReport(int lAnlyType, bool bShowNav);

}  // namespace mdlRpt

namespace ReportWindows {

// The shared window, or null before the first opening.
frmReport* Shared();
// The window made when there is none (owned by the main window).
frmReport& SharedOrNew();
// Shows the set-up window: loaded when it was closed, only raised when it is open.
void Show(frmReport& window);
void Register();

}  // namespace ReportWindows
