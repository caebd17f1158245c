#pragma once
// The drop-down list definitions of the open account set (Pub_TypeList):
// which field names are drop-down fields and where their entries lie.
#include "lookups/clsCalcParm.h"

#include <QString>
#include <optional>

class DbLink;

// By list code in lower case, for the lists offered as drop-downs: Name the
// source table ("" for the rows of Pub_TypeDetail), Key the value column
// ("ID" when none is set), Func the grid list text, "null" until the grid
// toolkit fills it.
extern CalcParmDict gTypeListDict;
// The minor version the About window shows; set when the lists are loaded.
extern int gSubVer;

namespace mdlSystem {

// Rebuilds gTypeListDict from the connection's definitions (the first row of
// a code in ID order wins; hidden rows count from set version 13), then
// reloads units, currencies and parameters (InitSysParms).
void InitSysComboList(DbLink& db);

// The list code of a field name: the fields that share a list map onto it,
// any other name is its own code.
QString TypeListCodeOfField(const QString& field);
// The Pub_TypeList.ID of the field's list, 0 when there is none. A missing
// definition is offered for adding (OK adds it below the smallest ID).
int GetTypeListID(const QString& field);

// The list text of the dictionary's entry for a lower-case list code,
// computed on first use and kept in the entry; nothing without an entry.
// This is what the grid toolkit's fixed lists take from the account set.
std::optional<QString> TypeListText(const QString& listCode);

}  // namespace mdlSystem
