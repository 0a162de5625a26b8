#pragma once

#include "app/data/definitions/aircraft_data.h"
#include "metagame/requestors/metagame_requestor_collection.h"
#include "metagame/session/metagame_request_handler.h"
#include "tests/services/trusted_clock.h"
#include "tests/support/world_test.h"

namespace Testing {

using namespace Aerovant::Metagame;

/// The client objects of one run of the game, wired as its start-up wires them.
struct ClientStack : Tracked {
    ClientStack(RemoteConfigCollection& config, Aerovant::Core::TickSystem& ticks, int port,
                std::shared_ptr<Velora::IVeloraBinding> binding = nullptr, int retries = 0);
    ~ClientStack();

    std::vector<std::string> notices;   ///< "connected", "failed", "reconnected", "disconnected" and "kicked"
    std::vector<std::string> failures;  ///< the error of each failed-to-connect notice, as "Error: Description"
    MetagameCacheCollection caches;
    MetagameClient client;
    MetagameRequestFactory factory;
    MetagameRequestHandler queue{client, factory};
    MetagameRequestorCollection requestors;
};

/// A world with the game's definitions, a tick system and a clock that `deviceClockShift` moves.
class MetagameTest : public WorldTest {
protected:
    MetagameTest();

    /// Steps until the task is done, and gives its value or throws its error.
    template <class T>
    static T Await(const Task<T>& task) {
        if (!WaitUntil([&] { return task.IsDone(); })) throw std::runtime_error("The task never ended");
        return task.Result();
    }

    RemoteConfigCollection config;
    Aerovant::Core::TickSystem& ticks = NewObject().Add<Aerovant::Core::TickSystem>();
};

}  // namespace Testing
