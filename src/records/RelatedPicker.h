#pragma once
// The related-record picker of an entry dialog's child grid: the rows of a
// related table, chosen and copied into the child grid. The picker window
// lies in a folder above this one and registers itself at start-up; until
// then there is nothing to pick from.
#include <QString>
#include <functional>

class QWidget;
namespace Flex { class FlexGrid; }

namespace mdlDoc {

// owner, the child grid that takes the rows, the related table, its date
// column and the grid type of the picker's list.
using RelatedPickerOpener =
    std::function<void(QWidget* owner, Flex::FlexGrid& childGrid, const QString& tableRel, const QString& dateCode, int gridType)>;
RelatedPickerOpener SetRelatedPicker(RelatedPickerOpener opener);
// Shows the picker modally; false when none is registered.
bool ShowRelatedPicker(QWidget* owner, Flex::FlexGrid& childGrid, const QString& tableRel, const QString& dateCode,
                       int gridType);

}  // namespace mdlDoc
