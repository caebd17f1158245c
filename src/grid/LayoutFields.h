#pragma once
// How the layout tables' values are read: every value through its text (a
// null is empty); numbers are the text's leading number rounded to a 32-bit
// whole number, halves to the even neighbour. A field the row lacks raises
// MissingColumnError, a number out of range VbError, for the callers to
// skip or stop on as each of them must.
#include "core/VbError.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <optional>

namespace LayoutFields {

QString Text(const Recordset& rs, const QString& field);
int Number(const Recordset& rs, const QString& field);
// "True", "-1" or any other non-zero number: yes; "False" or "0": no;
// anything else (the empty text too): nothing.
std::optional<bool> YesNo(const QString& text);

// Runs one read; a missing field or an unreadable value only skips it.
// True when the read was done.
template <class Read>
bool Skipping(Read read) {
    try {
        read();
        return true;
    } catch (const MissingColumnError&) {
    } catch (const VbError&) {
    }
    return false;
}

}  // namespace LayoutFields
