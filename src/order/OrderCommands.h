#pragma once
// The bill window's top toolbars and the window options of printing: the
// buttons and drop-down entries added to the window's design, their one
// click handler, the pop-up commands that print or confirm, and the
// template list. The window calls these from its own set-up.
class dlgOrder;

namespace OrderCommands {

// Once, when the window builds its controls.
void BuildControls(dlgOrder& w);
// After the window read its stored options.
void LoadPrintOptions(dlgOrder& w);
// After the "Oper" list got the follow-up entries of the bill type.
void LoadOperMenu(dlgOrder& w);
// After the set-up decided which buttons show.
void EnablePrintButtons(dlgOrder& w);
// The pop-up commands that confirm, save or print; false for any other id.
bool RunPopupCommand(dlgOrder& w, int id);

// The bill type a follow-up entry generates; 0 for any other key (any letter case).
int FollowUpTarget(const QString& key);

}  // namespace OrderCommands
