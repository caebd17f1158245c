#pragma once
// How the dispatcher opens the payroll month wizard: 工资表 (1305) in mode
// 0, 月度处理 (1308) in mode 1, modeless over the main window. One wizard at
// a time: asked again in its own mode it comes to the front, in the other
// mode it is set up anew.
class dlgWzdGZ;

namespace PayrollWindows {

dlgWzdGZ* OpenWizard(int mode);
void Register();

}  // namespace PayrollWindows
