#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Orlo {

/// Texts by name, where a name can have several. Names keep the order in which they first came, and the values of one
/// name stay together.
class NameValueCollection {
public:
    using Pair = std::pair<std::string, std::string>;

    NameValueCollection() = default;
    NameValueCollection(std::initializer_list<Pair> pairs) {
        for (const auto& [name, value] : pairs) Add(name, value);
    }

    void Add(const std::string& name, std::string value) {
        const auto last = std::ranges::find(_pairs.rbegin(), _pairs.rend(), name, &Pair::first);
        _pairs.emplace(last == _pairs.rend() ? _pairs.end() : last.base(), name, std::move(value));
    }

    const std::vector<Pair>& Pairs() const { return _pairs; }

private:
    std::vector<Pair> _pairs;
};

}  // namespace Orlo
