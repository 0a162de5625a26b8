#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace Aerovant::Core {

/// Finds the entries of an authored list by their `Id` member.
template <class Entry, std::string Entry::*Id>
class CatalogueIndex {
public:
    /// Throws when an id repeats.
    void Build(const std::vector<Entry>& entries) {
        _positions.clear();
        for (const Entry& entry : entries) {
            if (!_positions.emplace(entry.*Id, _positions.size()).second) {
                throw std::invalid_argument("Duplicate id in a catalogue: " + entry.*Id);
            }
        }
    }

    /// Throws when there is no such id.
    size_t PositionOf(const std::string& id) const {
        const auto found = _positions.find(id);
        if (found == _positions.end()) throw std::out_of_range("Unknown id in a catalogue: " + id);
        return found->second;
    }

private:
    std::map<std::string, size_t> _positions;
};

/// Any entry, each as likely as the next. An empty list throws.
template <class Entry>
const Entry& RandomPick(const std::vector<Entry>& entries) {
    return entries.at(Engine::Random::Range(0, static_cast<int>(entries.size())));
}

}  // namespace Aerovant::Core
