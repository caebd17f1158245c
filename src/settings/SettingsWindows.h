#pragma once
// Registers the openers of the settings windows with the dispatcher, so
// that their command ids reach them by class name.
namespace SettingsWindows {

void Register();

}  // namespace SettingsWindows
