#pragma once
// An ordered list whose items may carry a key, looked up without regard to
// case: the collection every registry, state list and child list is built on.
// Keys are unique; adding a taken key is refused, as content expects.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/vb_text.h"

namespace quibbo {

template <typename T>
class KeyedList {
public:
    struct Entry {
        std::string key;  // empty for an item added without a key
        T item;
    };

    // False (and nothing added) when another item already has this key.
    bool Add(std::string key, T item) {
        if (!key.empty() && m_index.count(key) != 0) {
            return false;
        }
        if (!key.empty()) {
            m_index.emplace(key, m_entries.size());
        }
        m_entries.push_back({std::move(key), std::move(item)});
        return true;
    }

    T* Find(std::string_view key) {
        const auto it = m_index.find(std::string(key));
        return it == m_index.end() ? nullptr : &m_entries[it->second].item;
    }
    const T* Find(std::string_view key) const {
        const auto it = m_index.find(std::string(key));
        return it == m_index.end() ? nullptr : &m_entries[it->second].item;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // The item, or an empty T when there is none (handy for lists of pointers).
    T Get(std::string_view key) const {
        const T* item = Find(key);
        return item ? *item : T{};
    }

    bool Remove(std::string_view key) {
        const auto it = m_index.find(std::string(key));
        if (it == m_index.end()) {
            return false;
        }
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(it->second));
        Reindex();
        return true;
    }
    void RemoveAt(std::size_t index) {
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
        Reindex();
    }
    void Clear() {
        m_entries.clear();
        m_index.clear();
    }

    std::size_t Count() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    T& At(std::size_t index) { return m_entries[index].item; }
    const T& At(std::size_t index) const { return m_entries[index].item; }
    const std::string& KeyAt(std::size_t index) const { return m_entries[index].key; }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    // The items in order, as a copy: safe to walk while the list changes.
    std::vector<T> Items() const {
        std::vector<T> items;
        items.reserve(m_entries.size());
        for (const auto& entry : m_entries) {
            items.push_back(entry.item);
        }
        return items;
    }

private:
    void Reindex() {
        m_index.clear();
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (!m_entries[i].key.empty()) {
                m_index.emplace(m_entries[i].key, i);
            }
        }
    }

    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t, HashNoCase, EqualNoCase> m_index;
};

}  // namespace quibbo
