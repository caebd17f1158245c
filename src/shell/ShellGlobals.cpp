/*
 * Defines the exit flag, which stays false until other code sets it.
 */
#include "shell/ShellGlobals.h"

bool gAppExiting = false;
