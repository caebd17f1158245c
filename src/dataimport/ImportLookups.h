#pragma once
// The look-ups of the property import: a row's owner by its code, and the
// test for a member payment made twice.
#include <QString>

namespace DataImport {

struct Owner {
    int id = 0;
    QString code, name;
};

// The record of the table with that code (bound, compared as the engine
// compares texts); id 0 when there is none or the table cannot be read.
Owner FindOwner(const QString& table, const QString& code);
// The record of the table with that ID; id 0 when there is none.
Owner OwnerById(const QString& table, int id);
// The ID of the record with that code; 0 when there is none.
int GetObjIDByCode(const QString& table, const QString& code);

// Whether a payment of the member on that day is already stored: with a
// code, a payment of that code is refused with a warning (true); without,
// the user is asked whether to go on with a second payment of that day
// (OK: false, Cancel: true). False when there is none or the day is no date.
bool CheckMemPayExists(int lObjID, const QString& strDate, const QString& strCode, const QString& strMemCode,
                       const QString& strMemName);

}  // namespace DataImport
