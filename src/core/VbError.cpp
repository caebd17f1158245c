#include "core/VbError.h"

#include "platform/db/Recordset.h"

#include <new>

VbError::VbError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number) {}

VbError VbError::Overflow() { return VbError(VbErr::Overflow, QStringLiteral("Overflow")); }
VbError VbError::DivisionByZero() { return VbError(VbErr::DivisionByZero, QStringLiteral("Division by zero")); }
VbError VbError::SubscriptOutOfRange() {
    return VbError(VbErr::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}
VbError VbError::TypeMismatch() { return VbError(VbErr::TypeMismatch, QStringLiteral("Type mismatch")); }
VbError VbError::ObjectRequired() { return VbError(VbErr::ObjectRequired, QStringLiteral("Object required")); }
VbError VbError::DuplicateKey() {
    return VbError(VbErr::DuplicateKey,
                   QStringLiteral("This key is already associated with an element of this collection"));
}

ErrorInfo ErrorInfo::Of(const std::exception& e) {
    const QString text = QString::fromUtf8(e.what());
    if (auto* vb = dynamic_cast<const VbError*>(&e)) return {vb->Number(), text};
    if (dynamic_cast<const MissingColumnError*>(&e)) return {MissingColumnError::Number, text};
    if (dynamic_cast<const std::bad_alloc*>(&e)) return {VbErr::OutOfMemory, text};
    return {VbErr::InternalError, text};
}
