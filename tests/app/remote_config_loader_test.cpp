/*
 * Checks how stored JSON is laid over the tuning records. The fixture is itself the collection
 * that the loader fills: it owns five records, each starting at -1..-1, so an untouched one is
 * easy to tell. Load writes the file, runs the loader to its end and passes on its error.
 */
#include "app/data/remote_config/remote_config_loader.h"

#include "app/data/remote_config/base_types.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Aerovant;
using namespace Brakken::Persistency;

class TuningLoader : public WorldTest, public IRemoteConfigCollection {
protected:
    TuningLoader() {
        for (const char* key : {"a", "b", "deep.list[1]", "missing", "off"}) {
            auto& asset = assets[key];
            asset.key = key;
            asset.Load({-1, -1});
            // A std::map does not move its elements when it grows, so these pointers stay good
            // while more records are added.
            list.push_back(&asset);
        }
        assets["off"].overrideEnabled = false;
    }

    std::span<IRemoteConfigurable* const> RemoteConfigurables() override { return list; }

    void Load(std::optional<std::string> stored) {
        const auto files = std::make_shared<FilePersistency>(folder.Path());
        if (stored) files->Write("aerovant", Bytes{*stored});
        RemoteConfigLoader loader(*this, files);
        const Task<> loading = loader.LoadConfigs();
        ASSERT_TRUE(WaitUntil([&] { return loading.IsDone(); }));
        // Asking for the result rethrows an error from the load, which the tests below expect.
        loading.Result();
    }

    std::string Records() {
        std::string text;
        for (auto& [key, asset] : assets)
            text += fmt::format("{}..{} ", asset.RemoteConfig().Min, asset.RemoteConfig().Max);
        return text;
    }

    std::map<std::string, RemoteConfigurableData<FloatRange>> assets;
    std::vector<IRemoteConfigurable*> list;
};

TEST_F(TuningLoader, ReplacesWholeRecordsAndSkipsWhatIsMissingNullOrSwitchedOff) {
    Load(std::nullopt);
    Load(R"({"a": {"Max": 2}, "b": null, "deep": {"list": [{}, {"Min": 3, "Max": 4}]}, "off": {"Min": 5}})");
    // "a" gives only Max, and its Min becomes 0 instead of staying -1: a record is replaced, not
    // merged.
    EXPECT_EQ(Records(), "0..2 -1..-1 3..4 -1..-1 -1..-1 ");
}

TEST_F(TuningLoader, ABadValueStopsTheLoadAndLeavesItsOwnRecordWhole) {
    EXPECT_THROW(Load("[]"), Engine::Json::Error);
    EXPECT_THROW(Load(R"({"a": {"Min": 1}, "b": {"Min": 7, "Max": "high"}, "missing": {}})"), Engine::Json::Error);
    // "a" was loaded before the error and keeps its new value. "b" stays whole although its Min
    // was readable, and "missing", which comes later, is not reached.
    EXPECT_EQ(Records(), "1..0 -1..-1 -1..-1 -1..-1 -1..-1 ");
}

}  // namespace
}  // namespace Testing
