#pragma once
// The till's opener for the dispatcher: one modeless till per workstation.
namespace PosWindows {

void Register();

}  // namespace PosWindows
