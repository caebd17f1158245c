#pragma once
// The main window until the shell's own frmMain takes its place: a frame
// with the application title.
#include <QWidget>
#include <memory>

std::unique_ptr<QWidget> CreateMainWindow();
