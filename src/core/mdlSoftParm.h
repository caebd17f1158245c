#pragma once
// The edition: its constants, set first thing at start-up, and its row of
// the table SoftParm in the system database.
class QTabWidget;

namespace mdlSoftParm {

// Edition 59, the book shop, with its names and switches; sets the
// application title.
void InitEditionConstants();
// Reads the edition's SoftParm row into its globals. Without a system
// connection, a readable table or the edition's row it writes one log line
// and ends the program.
void InitSoftParm();
// Trims the workbench page's tab strip to the tabs the edition shows: the
// first seven, and 工资管理 (the ninth) while the payroll is used (gUsePayroll).
void InitEditionTabs(QTabWidget* tabs);
// The report group 合同报表 (8) in the report groups (gRptStrIndex) while the
// open account set holds contracts, out of them otherwise.
void ListContractReports(bool holdsContracts);

}  // namespace mdlSoftParm
