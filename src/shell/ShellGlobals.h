#pragma once
// State of the main window that other windows read.

// Set when the user has confirmed leaving the program; the workbench page
// refuses to close until then.
extern bool gAppExiting;
