/*
 * Exercises a pool of hooks that passes one typed argument to methods exposed by name on a target,
 * takes further arguments from a JSON payload and returns the results as a JSON array of strings.
 * `Call` builds a new list and pool on every run, so within a test only `target` and `seen` carry
 * over. The last test stops earlier, at the construction of a hook.
 */
#include "metagame/hooks/hook_pools.h"
#include "tests/metagame/metagame_fixture.h"

namespace Testing {
namespace {

using Brakken::MetagameBase::Hook;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Cargo {
    int crates = 0;
    JSON_FIELDS(crates)
};

class HookPools : public MetagameTest {
protected:
    HookPools() {
        target.Expose("Note", std::function([this](int64_t time) { seen.push_back(time); }));
        target.Expose("Load", std::function([](int64_t time, const Cargo& cargo) {
                          return Cargo{static_cast<int>(time + cargo.crates)};
                      }));
        // The first parameter is 32 bits wide, so a hook that passes an `int64_t` must refuse it
        // when it is built.
        target.Expose("Narrow", std::function([](int32_t) {}));
    }

    std::string Call(const std::vector<std::string>& methods, const std::string& payload) {
        HookList<Hook<int64_t>> hooks;
        HookPool<int64_t> pool(std::make_shared<HookJSONSerializer>(), hooks);
        for (const std::string& method : methods) hooks->emplace_back(target, method);
        return Await(pool.CallHooks(7, payload));
    }

    HookTarget target;
    std::vector<int64_t> seen;
};

TEST_F(HookPools, FurtherArgumentsComeFromThePayloadAndResultsGoBack) {
    EXPECT_EQ(Call({}, ""), "[]");
    // The payload is not JSON, yet nothing throws, because `Note` needs no argument beyond the
    // time.
    Call({"Note"}, "never read");
    // Entries are matched to hooks by position: `Note` uses up the first though it reads nothing,
    // `Load` gets 3 crates and returns 7 + 3 = 10, and the third has no hook and is ignored.
    const std::string results = Call({"Note", "Load"}, R"(["null", "{\"crates\":3}", "{\"crates\":99}"])");

    EXPECT_THAT(seen, ElementsAre(7, 7));
    EXPECT_THAT(Json::Parse<std::vector<std::string>>(results), ElementsAre("null", R"({"crates":10})"));
}

TEST_F(HookPools, ABadPayloadStopsTheRemainingHooks) {
    // In turn: not an array, an entry that is not a string, an unknown field, and an entry whose
    // own text is broken JSON. `Load` comes first, so an empty `seen` shows that `Note` was not
    // reached.
    for (const char* payload : {"{}", "[{}]", R"(["{\"barrels\":1}"])", R"(["{"])"}) {
        EXPECT_THROW(Call({"Load", "Note"}, payload), Json::Error) << payload;
    }
    EXPECT_THAT([&] { Call({"Load"}, "[]"); },
                ThrowsMessage<std::runtime_error>("Message does not contain all hook arguments"));
    EXPECT_TRUE(seen.empty());
}

TEST_F(HookPools, RegistrationChecksTheMethod) {
    EXPECT_THAT([&] { NoArgsHook(target, "Absent"); },
                ThrowsMessage<std::invalid_argument>("Provided hook method doesn't exist"));
    EXPECT_THAT([&] { Hook<int64_t>(target, "Narrow"); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("First method argument must be of type")));
}

}  // namespace
}  // namespace Testing
