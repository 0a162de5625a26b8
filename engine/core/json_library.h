#pragma once

#include <compare>
#include <iterator>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/json.h"
#include "engine/core/keyed_hash.h"

namespace Engine::Json {

/// The members of a JSON object, in the order of insertion and found by a keyed hash, so that text from outside with
/// many members reads in linear time. A repeated name keeps its first place and takes the last value, as the parser
/// assigns each value to `operator[]` of its name.
///
/// The JSON library's object type must be a map whose iterator gives a writable value as `second`. The ordered map's
/// iterator gives a const pair, so this one gives a pair of references instead.
template <class Key, class T, class IgnoredLess, class Allocator>
class Members {
    using Stored = std::pair<Key, T>;
    using StoredAllocator = typename std::allocator_traits<Allocator>::template rebind_alloc<Stored>;
    using Map =
        tsl::ordered_map<Key, T, KeyedTextHash, std::equal_to<>, StoredAllocator, std::vector<Stored, StoredAllocator>>;

public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<const Key, T>;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using key_compare = std::equal_to<>;  // tells the library that lookups need not build a `Key`
    using allocator_type = Allocator;

    template <bool IsConst>
    class Iterator {
        using Base = std::conditional_t<IsConst, typename Map::const_iterator, typename Map::iterator>;
        using Value = std::conditional_t<IsConst, const T, T>;

    public:
        struct Member {
            const Key& first;
            Value& second;

            const Member* operator->() const { return this; }
            operator value_type() const { return {first, second}; }
        };

        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = Members::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = Member;
        using pointer = Member;

        Iterator() = default;
        Iterator(Base base) : _base(base) {}
        operator Iterator<true>() const requires(!IsConst) { return typename Map::const_iterator(_base); }

        Member operator*() const {
            if constexpr (IsConst) {
                return {_base->first, _base->second};
            } else {
                Base base = _base;  // the ordered map hands out a writable value only through a non-const iterator
                return {base->first, base.value()};
            }
        }
        Member operator->() const { return **this; }
        Iterator& operator++() {
            ++_base;
            return *this;
        }
        Iterator operator++(int) { return Iterator(_base++); }
        Iterator& operator--() {
            --_base;
            return *this;
        }
        Iterator operator--(int) { return Iterator(_base--); }
        bool operator==(const Iterator& other) const { return _base == other._base; }

        Base Underlying() const { return _base; }

    private:
        Base _base;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    Members() = default;
    template <class InputIterator>
    Members(InputIterator first, InputIterator last) {
        insert(first, last);
    }

    iterator begin() { return _map.begin(); }
    iterator end() { return _map.end(); }
    const_iterator begin() const { return _map.cbegin(); }
    const_iterator end() const { return _map.cend(); }
    const_iterator cbegin() const { return _map.cbegin(); }
    const_iterator cend() const { return _map.cend(); }

    bool empty() const { return _map.empty(); }
    size_type size() const { return _map.size(); }
    size_type max_size() const { return _map.max_size(); }
    void clear() { _map.clear(); }

    template <class K>
    iterator find(const K& key) {
        return _map.find(key);
    }
    template <class K>
    const_iterator find(const K& key) const {
        return _map.find(key);
    }
    template <class K>
    size_type count(const K& key) const {
        return _map.count(key);
    }
    template <class K>
    bool contains(const K& key) const {
        return _map.contains(key);
    }
    template <class K>
    T& at(const K& key) {
        return _map.at(key);
    }
    template <class K>
    const T& at(const K& key) const {
        return _map.at(key);
    }
    T& operator[](const Key& key) { return _map[key]; }
    T& operator[](Key&& key) { return _map[std::move(key)]; }

    /// Like a map's: a member already there keeps its value.
    template <class K, class... Args>
    std::pair<iterator, bool> emplace(K&& key, Args&&... args) {
        if constexpr (std::is_same_v<std::remove_cvref_t<K>, Key>) {
            return _map.try_emplace(std::forward<K>(key), std::forward<Args>(args)...);
        } else {
            return _map.try_emplace(Key(std::forward<K>(key)), std::forward<Args>(args)...);
        }
    }
    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, member.second); }
    template <class InputIterator>
    void insert(InputIterator first, InputIterator last) {
        for (; first != last; ++first) {
            const auto& [key, value] = *first;
            emplace(key, value);
        }
    }

    // The ordered map keeps the order on erase by moving the later members up, which costs linear time.
    iterator erase(const_iterator position) { return _map.erase(position.Underlying()); }
    iterator erase(iterator position) { return _map.erase(position.Underlying()); }
    iterator erase(const_iterator first, const_iterator last) {
        return _map.erase(first.Underlying(), last.Underlying());
    }
    template <class K>
    size_type erase(const K& key) {
        return _map.erase(key);
    }

    // Objects are equal only with their members in the same order, as in a list of pairs.
    friend bool operator==(const Members& left, const Members& right) { return left._map == right._map; }
    friend auto operator<=>(const Members& left, const Members& right) {
        return left._map.values_container() <=> right._map.values_container();
    }

private:
    Map _map;
};

}  // namespace Engine::Json

#include <nlohmann/json.hpp>
