#pragma once
// What each key of the list window's top toolbars and of their drop-down
// items does: a table the window dispatches on. Keys are compared in lower
// case, whichever toolbar holds the button.
#include <QString>

namespace ListToolbarKeys {

enum class Kind {
    None,            // separators, 审核, 取消, 反审, 报表设置 and any unknown key
    Reload,          // 资产计提: its routine has nothing to compute here, the list loads again
    Record,          // add (2), copy-add (8) or edit (3) through the entry dialog
    Delete,          // the selected records, after the delete right
    DeleteEmpty,     // the rows without a name, after the delete right
    Export,
    Command,         // a command id of the window's command handler
    Move,            // the current row to another place, OrderNo rewritten
    Report,          // the report window on its catalogue
    Design,          // the record layout designer
    Find,            // the query bar's condition
    AdvancedSearch,  // 0 the advanced query dialog, 1 the query page's fields
    Close,
    BatchSubmit,
    ImportTable,     // the list's rows from a database file: 0 appended, 1 with the groups, replacing
};

struct Action {
    Kind kind = Kind::None;
    int value = 0;  // the operation, the command id or the search mode
    QString key;    // the key in lower case
};

Action ForButton(const QString& key);
Action ForMenuItem(const QString& key);

}  // namespace ListToolbarKeys
