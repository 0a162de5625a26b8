#pragma once

#include "app/data/definitions/rating_data.h"
#include "app/framework/view_controller.h"
#include "engine/ui/ui.h"
#include "metagame/caches/metagame_player_cache.h"

namespace Aerovant::Views::inline Rating {

class RatingView : public Framework::RegularView {
public:
    void Enabled() override;

    Event<> confirmAction;
    Event<> cancelAction;

    Ref<Ui::Button> okButton;
    Ref<Ui::Button> cancelButton;
    Ref<Ui::Button> closeButton;
    Ref<Ui::Button> backdrop;
};

/// Asks the player to rate the game. Every dismissal counts as one showing.
class RatingViewController : public Framework::ViewControllerImplementation<RatingView> {
public:
    explicit RatingViewController(const Template& viewTemplate) : ViewControllerImplementation(viewTemplate) {}

    /// After a win, a few times at most, and with more battles in between.
    static bool CanShowRatingPopup(const Metagame::MetagamePlayerCache& playerCache,
                                   const Metagame::RatingData& ratingData);

    void Present() override;
    void Dismiss() override;

private:
    void OnRatingAccepted();
    void OnRatingRejected() { SelfDismiss(); }
    static void GoToAppPage();
};

}  // namespace Aerovant::Views::inline Rating
