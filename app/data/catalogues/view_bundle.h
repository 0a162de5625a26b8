#pragma once

#include "engine/core/core.h"

namespace Aerovant::Core::inline Data {

/// The template of every screen and popup, by name.
class ViewBundle {
public:
    struct Entry {
        std::string name;
        Template view;
    };

    /// The first template of that name, or null.
    const Template* GetByName(std::string_view name) const {
        const auto found = std::ranges::find(views, name, &Entry::name);
        return found == views.end() ? nullptr : &found->view;
    }

    std::vector<Entry> views;
};

}  // namespace Aerovant::Core::inline Data
