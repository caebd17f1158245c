#pragma once
// A keyed table that keeps its entries in the order they were added, as the
// system's dictionaries do: keys compare exactly, letter case included.
#include "core/VbError.h"

#include <QHash>
#include <QString>
#include <utility>
#include <vector>

template <class T>
class Dictionary {
public:
    using Entry = std::pair<QString, T>;

    bool Exists(const QString& key) const { return index_.contains(key); }
    int Count() const { return int(entries_.size()); }
    bool IsEmpty() const { return entries_.empty(); }

    // Raises the duplicate-key error when the key is there already.
    T& Add(const QString& key, T value) {
        if (Exists(key)) throw VbError::DuplicateKey();
        index_.insert(key, int(entries_.size()));
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }
    // Raises the subscript error for a key that is not there.
    T& Item(const QString& key) { return entries_.at(position(key)).second; }
    const T& Item(const QString& key) const { return entries_.at(position(key)).second; }
    const T* Find(const QString& key) const {
        const auto it = index_.constFind(key);
        return it == index_.cend() ? nullptr : &entries_[size_t(*it)].second;
    }
    T* Find(const QString& key) {
        const auto it = index_.constFind(key);
        return it == index_.cend() ? nullptr : &entries_[size_t(*it)].second;
    }
    void Remove(const QString& key) {
        entries_.erase(entries_.begin() + position(key));
        reindex();
    }
    void RemoveAll() {
        entries_.clear();
        index_.clear();
    }

    auto begin() const { return entries_.cbegin(); }
    auto end() const { return entries_.cend(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    int position(const QString& key) const {
        const auto it = index_.constFind(key);
        if (it == index_.cend()) throw VbError::SubscriptOutOfRange();
        return *it;
    }
    void reindex() {
        index_.clear();
        for (int i = 0; i < int(entries_.size()); ++i) index_.insert(entries_[size_t(i)].first, i);
    }

    std::vector<Entry> entries_;
    QHash<QString, int> index_;
};
