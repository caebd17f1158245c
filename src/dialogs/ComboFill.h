#pragma once
// Filling the drop-down boxes of the common dialogs: from a query (the
// row's Name shown, its ID as item data), or from the drop-down list that a
// field name is configured with.
#include <QString>

class DbLink;
class QComboBox;

namespace Dialogs {

// Appends one entry per row; a failing query or a missing connection leaves
// the box as it was. With a remembered name the entry whose index is stored
// under that setting is chosen (an index beyond the list changes nothing).
void FillComboBySql(QComboBox& box, DbLink* db, const QString& sql, const QString& rememberedName = {});

// Empties the box and gives it the entries of the field's drop-down list.
void FillComboFromFieldList(QComboBox& box, const QString& field);

// Selects the entry of the index, -1 for none; an index beyond the list
// changes nothing.
void SelectIndex(QComboBox& box, int index);

}  // namespace Dialogs
