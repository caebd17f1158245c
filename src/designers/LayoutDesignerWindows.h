#pragma once
// The layout designer as the dispatcher opens it: "dlgDBStyle" with its
// set-up calls (Init or InitEx, then SetGroupType), shown modally over the
// main window; the request's closed hook receives mRet.
namespace LayoutDesignerWindows {

void Register();

}  // namespace LayoutDesignerWindows
