#pragma once
// How the other windows reach the goods window and the pop-up goods
// picker: the dispatcher's "frmGoods" requests, the goods picker of the
// record pickers, and the pop-up editor of grid cells.
class frmGoods;
class clsMtl;
class QWidget;

namespace GoodsWindows {

// A goods window owned by the main window, loaded and shown modeless (or
// modal, returning once it closed, then nullptr): the catalogue (lngType 0)
// or a picker for parent.
frmGoods* OpenGoods(int lngType, int msgId, QWidget* parent = nullptr, const clsMtl* locate = nullptr,
                    bool editTextBox = false, bool modal = false);

void Register();

}  // namespace GoodsWindows
