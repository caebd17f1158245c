/*
 * Keeps one process-wide callback that opens the picker: setting swaps in a new one and returns
 * the old, and showing calls it or answers false when empty.
 */
#include "records/RelatedPicker.h"

namespace mdlDoc {

namespace {
RelatedPickerOpener& opener() {
    static RelatedPickerOpener o;
    return o;
}
}  // namespace

RelatedPickerOpener SetRelatedPicker(RelatedPickerOpener o) {
    std::swap(opener(), o);
    return o;
}

bool ShowRelatedPicker(QWidget* owner, Flex::FlexGrid& childGrid, const QString& tableRel, const QString& dateCode,
                       int gridType) {
    if (!opener()) return false;
    opener()(owner, childGrid, tableRel, dateCode, gridType);
    return true;
}

}  // namespace mdlDoc
