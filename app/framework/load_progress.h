#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/core.h"

namespace Aerovant::Framework::Loading {

class ILoadProgress {
public:
    virtual ~ILoadProgress() = default;

    virtual std::string LoadName() const = 0;
    /// From 0 to 1.
    virtual float LoadProgress() const = 0;
};

/// The mean of several loads, kept by name. With none there is nothing to wait for, and it reads 1.
class LoadProgressMap final : public ILoadProgress {
public:
    /// Throws when two of them share a name.
    explicit LoadProgressMap(const std::vector<std::shared_ptr<ILoadProgress>>& loadings = {});

    std::string LoadName() const override { return "LoadProgressMap"; }
    float LoadProgress() const override;
    /// Replaces one of the same name.
    void AddLoadProgress(const std::shared_ptr<ILoadProgress>& progress) { _loadings[progress->LoadName()] = progress; }

private:
    std::map<std::string, std::shared_ptr<ILoadProgress>> _loadings;
};

template <int Value>
class FixedLoadProgress final : public ILoadProgress {
public:
    explicit FixedLoadProgress(std::string name) : _name(std::move(name)) {}

    std::string LoadName() const override { return _name; }
    float LoadProgress() const override { return Value; }

private:
    std::string _name;
};

using CompletedLoadProgress = FixedLoadProgress<1>;
using ZeroLoadProgress = FixedLoadProgress<0>;

/// Holds the place of a load that starts later, with `Continue`.
class LoadProgressWrapper final : public ILoadProgress {
public:
    using Continuation = std::function<std::shared_ptr<ILoadProgress>()>;

    LoadProgressWrapper(std::string name, Continuation continuation)
        : _continuation(std::move(continuation)), _loadName(std::move(name)) {}

    std::string LoadName() const override;
    float LoadProgress() const override { return _loadProgress ? _loadProgress->LoadProgress() : 0; }
    void Continue() { _loadProgress = _continuation(); }

private:
    std::shared_ptr<ILoadProgress> _loadProgress;
    Continuation _continuation;
    std::string _loadName;
};

}  // namespace Aerovant::Framework::Loading
