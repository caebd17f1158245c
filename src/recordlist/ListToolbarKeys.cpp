/*
 * Turns toolbar and menu keys into actions by table; nothing is carried out here. ForButton and
 * ForMenuItem each have their own table but share lookUp, so case and unknown keys are treated
 * alike. The tables are built on the first call and only read afterwards.
 */
#include "recordlist/ListToolbarKeys.h"

#include <QHash>

namespace ListToolbarKeys {
namespace {

struct Entry {
    Kind kind;
    int value;
};

const QHash<QString, Entry>& buttons() {
    // Keys must be written in lower case here, since lookUp lowers the key before it searches. The
    // Move entries all carry value 0, so only the key in the returned Action tells their
    // direction.
    static const QHash<QString, Entry> table{
        {QStringLiteral("zcjt"), {Kind::Reload, 0}},
        {QStringLiteral("add"), {Kind::Record, 2}},
        {QStringLiteral("addlike"), {Kind::Record, 8}},
        {QStringLiteral("edit"), {Kind::Record, 3}},
        {QStringLiteral("delete"), {Kind::Delete, 0}},
        {QStringLiteral("set"), {Kind::Command, 1182}},
        {QStringLiteral("delnull"), {Kind::DeleteEmpty, 0}},
        {QStringLiteral("export"), {Kind::Export, 0}},
        {QStringLiteral("import"), {Kind::Command, 1076}},
        {QStringLiteral("first"), {Kind::Move, 0}},
        {QStringLiteral("last"), {Kind::Move, 0}},
        {QStringLiteral("pre"), {Kind::Move, 0}},
        {QStringLiteral("next"), {Kind::Move, 0}},
        {QStringLiteral("top"), {Kind::Move, 0}},
        {QStringLiteral("bottom"), {Kind::Move, 0}},
        {QStringLiteral("up"), {Kind::Move, 0}},
        {QStringLiteral("down"), {Kind::Move, 0}},
        {QStringLiteral("searchorder"), {Kind::Command, 1155}},
        {QStringLiteral("recode"), {Kind::Command, 1159}},
        {QStringLiteral("printpreview"), {Kind::Report, 0}},
        {QStringLiteral("design"), {Kind::Design, 0}},
        {QStringLiteral("find"), {Kind::Find, 0}},
        {QStringLiteral("advsql"), {Kind::AdvancedSearch, 0}},
        {QStringLiteral("exit"), {Kind::Close, 0}},
        {QStringLiteral("advsqlfind"), {Kind::AdvancedSearch, 1}},
        {QStringLiteral("batchsubmit"), {Kind::BatchSubmit, 0}},
    };
    return table;
}

Action lookUp(const QHash<QString, Entry>& table, const QString& key) {
    Action action;
    // Set before the search, so that an unknown key also comes back to the caller, with Kind::None
    // and value 0. "AddLike" becomes "addlike" and gives Record with value 8.
    action.key = key.toLower();
    const auto it = table.constFind(action.key);
    if (it == table.cend()) return action;
    action.kind = it->kind;
    action.value = it->value;
    return action;
}

}  // namespace

Action ForButton(const QString& key) { return lookUp(buttons(), key); }

Action ForMenuItem(const QString& key) {
    // Kept apart from the buttons, so a button key such as "add" gives Kind::None when it comes
    // from a menu.
    static const QHash<QString, Entry> items{{QStringLiteral("advsql"), {Kind::AdvancedSearch, 0}},
                                             {QStringLiteral("imptable"), {Kind::ImportTable, 0}},
                                             {QStringLiteral("impgroup"), {Kind::ImportTable, 1}}};
    return lookUp(items, key);
}

}  // namespace ListToolbarKeys
