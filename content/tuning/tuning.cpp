/*
 * Fills a collection of tuning assets and keeps one for each world. `Tuning` asks the world for
 * its `AuthoredTuning`, whose constructor authors the assets, so callers get a collection that is
 * already filled.
 */
#include "content/tuning/tuning.h"

#include "app/data/definitions/aircraft_data.h"
#include "app/data/definitions/constants_data.h"
#include "app/data/definitions/energy_data.h"
#include "app/data/definitions/purchasable_data.h"
#include "app/data/definitions/rank_data.h"
#include "app/data/definitions/rating_data.h"
#include "app/data/definitions/score_data.h"
#include "app/data/definitions/skip_delivery_cost_data.h"
#include "app/data/tuning/death_log_data.h"
#include "app/data/tuning/networking_data.h"
#include "app/data/tuning/radar_data.h"
#include "content/match/match_tuning.h"

namespace Aerovant::Content {
namespace {

// `WorldState` is given a type and no arguments, so the filling has to happen in this constructor.
struct AuthoredTuning {
    AuthoredTuning() {
        assets.networkingData.Author("networking");
        assets.constantsData.Author("constants");
        assets.aircraftData.Author("aircrafts");
        assets.rankData.Author("ranks");
        assets.scoreData.Author("scores");
        assets.purchasableData.Author("purchasables");
        assets.ratingData.Author("rating");
        assets.energyData.Author("energy");
        assets.skipDeliveryCostsData.Author("skip_delivery_costs");
        assets.radarData.Author("radar");
        assets.deathLogData.Author("death_log");
        // Adds the match's tuning to the same collection, after the assets above are in place.
        AuthorMatchTuning(assets);
    }

    RemoteConfigCollection assets;
};

}  // namespace

// The reference points into the current world's state, so don't keep it beyond that world.
RemoteConfigCollection& Tuning() {
    return WorldState<AuthoredTuning>().assets;
}

}  // namespace Aerovant::Content
