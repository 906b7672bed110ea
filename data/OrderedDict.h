#pragma once
// A dictionary that keeps its entries in insertion order, as the saved records need: their JSON lists the
// entries in that order, and the market window shows a market's goods in it. Replacing a value keeps its
// place; removing an entry keeps the order of the others. Lookups walk the entries: the dictionaries of the
// game hold a few dozen entries at most.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/Error.h"

template <class K, class V>
class OrderedDict {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedDict() = default;
    OrderedDict(std::initializer_list<value_type> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    // The value under key, added with a default value (at the end) when missing.
    V& operator[](const K& key) {
        if (auto it = find(key); it != end()) return it->second;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    // The value under key; a plain error when there is none (a lookup that finds nothing).
    V& at(const K& key) {
        if (auto it = find(key); it != end()) return it->second;
        throw PlainError("dictionary has no such key");
    }
    const V& at(const K& key) const {
        if (auto it = find(key); it != end()) return it->second;
        throw PlainError("dictionary has no such key");
    }
    V* TryGet(const K& key) {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    const V* TryGet(const K& key) const {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    // Adds or replaces (in place).
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    // Adds a new key at the end; false (and nothing changes) when the key is already there.
    bool Add(const K& key, V value) {
        if (ContainsKey(key)) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    bool Remove(const K& key) {
        auto it = find(key);
        if (it == end()) return false;
        entries_.erase(it);
        return true;
    }
    [[nodiscard]] bool ContainsKey(const K& key) const { return find(key) != end(); }

    iterator find(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    iterator erase(const_iterator pos) { return entries_.erase(pos); }

    // The entry at a position in insertion order (the windows address dictionaries by position).
    value_type& EntryAt(std::size_t index) {
        if (index >= entries_.size()) throw PlainError("dictionary has no entry at that position");
        return entries_[index];
    }
    const value_type& EntryAt(std::size_t index) const {
        if (index >= entries_.size()) throw PlainError("dictionary has no entry at that position");
        return entries_[index];
    }

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] std::size_t Count() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedDict&) const = default;

private:
    std::vector<value_type> entries_;
};
