#pragma once

#include <any>

#include "app/data/definitions/aircraft_data.h"
#include "engine/core/core.h"
#include "engine/core/json.h"

namespace Aerovant::Gameplay {

/// A named record for trying things out: the debug console can show it, change it and copy it.
class IGameCache {
public:
    explicit IGameCache(std::string name) : _name(std::move(name)) {}
    virtual ~IGameCache() = default;

    const std::string& Name() const { return _name; }

    virtual std::string Serialize() const = 0;
    /// Fields that the text does not name keep their values.
    virtual void Deserialize(const std::string& text) = 0;
    virtual std::any GetRawObject() const = 0;

    void SaveToPlayerPrefs() const;
    void LoadFromPlayerPrefs();

    Event<> OnDataChanged;

private:
    std::string _name;
};

template <class T>
class GameCache : public IGameCache {
public:
    using IGameCache::IGameCache;

    const T& Data() const { return _data; }
    void SetData(T data) {
        _data = std::move(data);
        OnDataChanged();
    }

    std::string Serialize() const override { return Json::ToText(_data); }
    void Deserialize(const std::string& text) override { _data = NewDataObject(text); }
    std::any GetRawObject() const override { return _data; }

    /// A copy of the record, overwritten from the text.
    T NewDataObject(const std::string& text) const {
        T copy = _data;
        if (!text.empty()) Json::Overwrite(text, copy);
        return copy;
    }

private:
    T _data{};
};

struct OverridableJetAttributesData {
    bool OverrideJetAttributes = false;
    Metagame::AircraftAttributes AircraftAttributes;
    JSON_FIELDS(OverrideJetAttributes, AircraftAttributes)
};

using OverridableJetAttributes = GameCache<OverridableJetAttributesData>;

struct PanelCacheData {
    std::vector<std::shared_ptr<IGameCache>> GameCaches;

    void VisitFields(auto&&) {}  // references to other assets have no form in JSON
};

/// Lists the caches that the console shows.
using PanelCache = GameCache<PanelCacheData>;

}  // namespace Aerovant::Gameplay
