#include "content/tuning/tuning.h"

namespace Aerovant::Content {
namespace {

struct AuthoredTuning {
    AuthoredTuning() {}

    RemoteConfigCollection assets;
};

}  // namespace

RemoteConfigCollection& Tuning() {
    return WorldState<AuthoredTuning>().assets;
}

}  // namespace Aerovant::Content
