/*
 * Keeps rights in a hash under clsPerm::Key, so each pair of owner and MsgID has at most one
 * entry. Put replaces an entry, while AddNew and MergeNew leave it alone. A pointer from Find must
 * not be kept across later changes.
 */
#include "users/PermDictionary.h"

const clsPerm* PermDictionary::Find(const QString& key) const {
    auto it = entries_.constFind(key);
    return it == entries_.constEnd() ? nullptr : &it.value();
}

clsPerm* PermDictionary::Find(const QString& key) {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it.value();
}

bool PermDictionary::AddNew(const clsPerm& perm) {
    const QString key = perm.Key();
    if (entries_.contains(key)) return false;
    entries_.insert(key, perm);
    return true;
}

// Only entries are taken over; CommandRightsUnread of other is not.
void PermDictionary::MergeNew(const PermDictionary& other) {
    for (auto it = other.entries_.constBegin(); it != other.entries_.constEnd(); ++it)
        if (!entries_.contains(it.key())) entries_.insert(it.key(), it.value());
}
