/*
 * Averages named loads into one figure, and names a wrapper whose load may not have begun.
 */
#include "app/framework/load_progress.h"

#include <stdexcept>

namespace Aerovant::Framework::Loading {

LoadProgressMap::LoadProgressMap(const std::vector<std::shared_ptr<ILoadProgress>>& loadings) {
    for (const auto& progress : loadings) {
        // `emplace` leaves an existing entry alone and returns false, which is how a repeated name
        // shows.
        if (!_loadings.emplace(progress->LoadName(), progress).second) {
            throw std::invalid_argument("Two loads are named " + progress->LoadName());
        }
    }
}

float LoadProgressMap::LoadProgress() const {
    float sum = 0;
    for (const auto& [name, progress] : _loadings) sum += progress->LoadProgress();
    // Loads at 1, 0.5 and 0 read 0.5.
    return _loadings.empty() ? 1 : sum / static_cast<float>(_loadings.size());
}

std::string LoadProgressWrapper::LoadName() const {
    const std::string wrapped = _loadProgress ? _loadProgress->LoadName() : "";
    // The wrapper's own name serves until Continue supplies a load, and also when that load's name
    // is empty.
    return wrapped.empty() ? _loadName : wrapped;
}

}  // namespace Aerovant::Framework::Loading
