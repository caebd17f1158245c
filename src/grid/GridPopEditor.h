#pragma once
// The pop-up editor under a grid cell: a caption and a text box, a choice
// list or the goods picker, shown modally. The window lives in a higher
// folder and installs its factory; without one nothing opens.
#include <QString>
#include <functional>
#include <memory>

class DbLink;
class QWidget;
namespace Flex { class FlexGrid; }

namespace mdlGridEx {

class PopEditor {
public:
    virtual ~PopEditor() = default;
    // kind 0 text box, 1 list of the comma-separated items of text, 2 the
    // goods picker, 3 list of "number name" items answering the number.
    virtual void Init(const QString& title, const QString& text, int kind, DbLink* db) = 0;
    virtual QWidget* Window() = 0;
    // Shows the editor modally; its ModalResult (1 accepted, else cancelled).
    virtual int ShowModal() = 0;
    virtual QString ResultText() const = 0;
};
using PopEditorFactory = std::function<std::unique_ptr<PopEditor>()>;
// Returns the factory it replaces.
PopEditorFactory SetPopEditorFactory(PopEditorFactory factory);

// The editor placed under the column's cell of the current row; true with
// the accepted text in text, false (text unchanged) otherwise. The goods
// picker (kind 2) answers a code, "" (clear the line) or "Find".
bool ShowPopEditor(Flex::FlexGrid& grid, const QString& colKey, const QString& caption, QString& text, int kind);

}  // namespace mdlGridEx
