#pragma once
// SerializableDictionary: a dictionary that a template stores as two parallel lists, "_keys" and
// "_values" ({"_keys":[1,2],"_values":[10,20]}). Before saving, the lists are rebuilt from the
// entries in enumeration order; after loading, the entries are rebuilt from the first
// min(keys, values) pairs and the lists are emptied. A key listed twice keeps its first value
// and logs one warning (a hand-edited template, not something the game writes).
// SerializableDictionary enumerates in insertion order; SortedSerializableDictionary by key.
// Decoding a value that is not an object, or lists of the wrong kind, throws
// nlohmann::json::type_error like the other configuration records, so the loader reports the
// file as malformed. Plain value; main thread like the templates it lives in.
#include "config/ConfigJson.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace SerializableDictionaryDetail {
// Insertion-ordered storage for the small dictionaries templates hold.
template <typename K, typename V>
class OrderedEntries {
public:
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    size_t size() const { return entries.size(); }
    void clear() { entries.clear(); }
    auto find(const K& key) const {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const auto& e) { return e.first == key; });
    }
    auto find(const K& key) {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const auto& e) { return e.first == key; });
    }
    bool emplace(const K& key, const V& value) {
        if (find(key) != entries.end()) return false;
        entries.emplace_back(key, value);
        return true;
    }
    V& operator[](const K& key) {
        auto it = find(key);
        if (it != entries.end()) return it->second;
        entries.emplace_back(key, V{});
        return entries.back().second;
    }
    bool erase(const K& key) {
        auto it = find(key);
        if (it == entries.end()) return false;
        entries.erase(it);
        return true;
    }

private:
    std::vector<std::pair<K, V>> entries;
};

template <typename K, typename V>
class SortedEntries {
public:
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    size_t size() const { return entries.size(); }
    void clear() { entries.clear(); }
    auto find(const K& key) const { return entries.find(key); }
    auto find(const K& key) { return entries.find(key); }
    bool emplace(const K& key, const V& value) { return entries.emplace(key, value).second; }
    V& operator[](const K& key) { return entries[key]; }
    bool erase(const K& key) { return entries.erase(key) > 0; }

private:
    std::map<K, V> entries;
};
}  // namespace SerializableDictionaryDetail

template <typename K, typename V, typename Entries>
class BasicSerializableDictionary {
public:
    std::vector<K> _keys;
    std::vector<V> _values;

    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        _keys.reserve(entries.size());
        _values.reserve(entries.size());
        for (const auto& [k, v] : entries) {
            _keys.push_back(k);
            _values.push_back(v);
        }
    }

    void OnAfterDeserialize() {
        entries.clear();
        const size_t n = std::min(_keys.size(), _values.size());
        bool warned = false;
        for (size_t i = 0; i < n; ++i) {
            if (!entries.emplace(_keys[i], _values[i]) && !warned) {
                Log::Warning("SerializableDictionary: key {} is listed twice; keeping the first",
                             nlohmann::json(_keys[i]).dump());
                warned = true;
            }
        }
        _keys.clear();
        _values.clear();
    }

    size_t Count() const { return entries.size(); }
    bool ContainsKey(const K& key) const { return entries.find(key) != entries.end(); }
    const V* TryGetValue(const K& key) const {
        auto it = entries.find(key);
        return it == entries.end() ? nullptr : &it->second;
    }
    V& operator[](const K& key) { return entries[key]; }
    // False when the key is already there (the old value stays).
    bool Add(const K& key, const V& value) { return entries.emplace(key, value); }
    bool Remove(const K& key) { return entries.erase(key); }
    void Clear() { entries.clear(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    Entries entries;
};

template <typename K, typename V>
using SerializableDictionary =
    BasicSerializableDictionary<K, V, SerializableDictionaryDetail::OrderedEntries<K, V>>;
template <typename K, typename V>
using SortedSerializableDictionary =
    BasicSerializableDictionary<K, V, SerializableDictionaryDetail::SortedEntries<K, V>>;

using IntIntSerializeDic = SerializableDictionary<int, int>;
using StringStringSerializeDic = SerializableDictionary<std::string, std::string>;

template <typename K, typename V, typename E>
void from_json(const nlohmann::json& j, BasicSerializableDictionary<K, V, E>& d) {
    d._keys.clear();
    d._values.clear();
    ConfigJson::Read(j, "_keys", d._keys);
    ConfigJson::Read(j, "_values", d._values);
    d.OnAfterDeserialize();
}

template <typename K, typename V, typename E>
void to_json(nlohmann::json& j, const BasicSerializableDictionary<K, V, E>& d) {
    BasicSerializableDictionary<K, V, E> copy = d;
    copy.OnBeforeSerialize();
    j = nlohmann::json{{"_keys", copy._keys}, {"_values", copy._values}};
}
