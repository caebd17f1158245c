/*
 * Keeps one factory for the whole program in a function-local static, so registering, creating and
 * testing for a picker share it, and passes chosen rows to a form by method name.
 */
#include "pickers/ListPicker.h"

#include <QObject>

namespace mdlDoc {
namespace {

ListPickerFactory& factory() {
    static ListPickerFactory f;
    return f;
}

}  // namespace

ListPickerFactory SetListPickerFactory(ListPickerFactory f) {
    ListPickerFactory previous = factory();
    factory() = std::move(f);
    return previous;
}

std::unique_ptr<ListPicker> NewListPicker() { return factory() ? factory()() : nullptr; }

bool HasListPicker() { return bool(factory()); }

// A null form gives false before the call is tried.
bool HandToParent(QObject* frmParent, const QString& code, const QString& text, int id) {
    return frmParent && QMetaObject::invokeMethod(frmParent, "SetControlText", Q_ARG(QString, code), Q_ARG(QString, text),
                                                  Q_ARG(int, id));
}

}  // namespace mdlDoc
