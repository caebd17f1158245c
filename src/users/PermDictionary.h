#pragma once
// The permission dictionary: the rights of the logged-in user's rights owner
// by key (owner "K" role number), rebuilt whole at every login.
#include "users/clsPerm.h"

#include <QHash>
#include <QString>

class PermDictionary {
public:
    bool Exists(const QString& key) const { return entries_.contains(key); }
    // The entry, or nullptr.
    const clsPerm* Find(const QString& key) const;
    clsPerm* Find(const QString& key);
    // Adds the right under its key, replacing an entry of the same key.
    void Put(const clsPerm& perm) { entries_.insert(perm.Key(), perm); }
    // Adds the right only when its key is new; false when it was present.
    bool AddNew(const clsPerm& perm);
    void Remove(const QString& key) { entries_.remove(key); }
    // Adds the entries of other whose keys are new here.
    void MergeNew(const PermDictionary& other);
    int Count() const { return entries_.size(); }

    // Set when the command rights of the rebuild could not be read whole:
    // every command is then denied rather than judged on half the rights.
    bool CommandRightsUnread = false;

private:
    QHash<QString, clsPerm> entries_;
};
