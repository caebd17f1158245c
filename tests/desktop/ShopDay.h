#pragma once
// The shop day (OSTREL_SHOP_DAY=<folder>): the program, started as a user
// starts it, lives a day in the demo shop through its own windows, by keys
// and mouse clicks on the real widgets (UserHands), from choosing the demo
// set to exporting the goods list; each step is pictured into the folder
// and its figures are checked. Every modal window and message goes through
// the scripted doors: one that no step expects fails the step. Prints
// "shop day: <step> ok" per step and "shop day: done" at the end (exit code
// 0); a failed step prints "shop day: <step> FAILED: <why>" and ends the
// run with exit code 1. Inert when the variable is not set. With
// OSTREL_SHOP_DAY_SERVER_PASSWORD as well, the server edition's first start
// on a fresh server up to the first sale (ShopDayServerStart.cpp).
#include <QString>

namespace ShopDay {

bool Active();
// Scripts the chooser and the login; call before the start-up sequence
// shows any window.
void Start();
// Called when the chooser has closed: runs the day's steps once the event
// loop runs, and ends the program.
void AfterChooser();

}  // namespace ShopDay
