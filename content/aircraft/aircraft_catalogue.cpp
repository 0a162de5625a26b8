/*
 * Fills the lists of aircraft models and paint jobs that a world offers. Both lists sit in one
 * state object, so asking for either one builds both. The models are described by templates and
 * drawings that look up the named design when they run.
 */
#include "content/aircraft/aircraft_catalogue.h"

#include "content/aircraft/aircraft_template.h"
#include "content/aircraft/portrait.h"

namespace Aerovant::Content {
namespace {

// `id` is the catalogue's key and `design` the name that `Model::Named` loads, so the two may
// differ. The same template serves as both model entries.
Aircrafts::AircraftPrefabData Describe(std::string id, const std::string& design) {
    // `design` is captured by value, as the lambda can outlive the reference it came from.
    const Template model = [design](Object& root) { BuildAircraft(root, Airframe::Model::Named(design)); };
    const Ui::Sprite picture = Ui::Sprite::FromDrawing(design, {400, 200}, [design](glm::ivec2 size) {
        return DrawPortrait(*Airframe::Model::Named(design).whole, size);
    });
    return {std::move(id), model, model, picture};
}

struct Catalogues {
    Catalogues() {
        models.aircraftPrefabs = {Describe("f16Model", "light_fighter"), Describe("mig23Model", "swing_wing"),
                                  Describe("su33Model", "heavy_fighter"), Describe("f22Model", "stealth_fighter")};
        // Comes after the list is filled, so that it works on the complete entries; the paint jobs
        // follow the same order.
        models.Initialize();
        paintjobs.aircraftPainjobs = {{"paintjobDefault", 0, {}},
                                      {"brazilPaintJobTest", 0.85f, {"textures/paintjob_carnival.svg"}}};
        paintjobs.Initialize();
    }

    Aircrafts::AircraftPrefabsCollection models;
    Aircrafts::AircraftPaintjobsCollection paintjobs;
};

}  // namespace

Aircrafts::AircraftPrefabsCollection& AircraftPrefabs() {
    return WorldState<Catalogues>().models;
}

Aircrafts::AircraftPaintjobsCollection& AircraftPaintjobs() {
    return WorldState<Catalogues>().paintjobs;
}

}  // namespace Aerovant::Content
