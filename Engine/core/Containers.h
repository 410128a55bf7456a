#pragma once

// Small dictionaries and sets that iterate in insertion order, never by address or hash, so that a game replays
// exactly from its seed and its inputs. Lookups are linear, and as in a vector an insertion moves the entries.

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {

template <typename Key, typename Mapped>
class OrderedMap {
public:
    using Entry = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) (*this)[entry.first] = entry.second;
    }

    /// The value under the key, or null.
    const Mapped* find(const auto& key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Mapped* find(const auto& key) { return const_cast<Mapped*>(std::as_const(*this).find(key)); }
    bool contains(const auto& key) const { return find(key) != nullptr; }

    /// The value under the key, or an empty one; adds nothing.
    const Mapped& get(const auto& key) const {
        static const Mapped kEmpty{};
        const Mapped* found = find(key);
        return found ? *found : kEmpty;
    }

    /// The value under the key, added at the end when it is new.
    Mapped& operator[](const auto& key) {
        if (Mapped* found = find(key)) return *found;
        return entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::tuple()).second;
    }

    bool erase(const auto& key) {
        return std::erase_if(entries_, [wanted = Key(key)](const Entry& entry) { return entry.first == wanted; }) > 0;
    }
    void clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    /// The same entries in the same order.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
};

template <typename T>
class OrderedSet {
public:
    /// False when the item was there already.
    bool insert(T item) {
        if (contains(item)) return false;
        items_.push_back(std::move(item));
        return true;
    }
    bool contains(const auto& item) const { return std::find(begin(), end(), item) != end(); }
    bool erase(T item) { return std::erase(items_, item) > 0; }
    void clear() { items_.clear(); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T& operator[](std::size_t index) const { return items_[index]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T> items_;
};

}  // namespace engine
