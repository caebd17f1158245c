#pragma once
// How a goods window in pick mode hands goods to the window that opened
// it: the bill window takes them through its receiver interface, any other
// window through its SetMtl, InsertMtl or ReplaceMtl called by name.
class clsMtl;
class QWidget;

namespace GoodsPick {

// Into the entry box that asked for one goods.
bool HandSetMtl(QWidget* parent, const clsMtl& mtl);
// As a new line.
bool HandInsertMtl(QWidget* parent, const clsMtl& mtl);
// In place of the parent's current line.
bool HandReplaceMtl(QWidget* parent, const clsMtl& mtl);

}  // namespace GoodsPick
