/*
 * Asks the player for a store rating and decides when asking is due. The view reduces its four
 * buttons to two events, and both answers end in SelfDismiss(). Dismiss() raises the stored count,
 * which CanShowRatingPopup() uses to push the next request further away.
 */
#include "menus/hangar/rating_view_controller.h"

#include "app/data/preferences/env_player_prefs.h"
#include "engine/core/application.h"
#include "platform/client_settings.h"

namespace Aerovant::Views::inline Rating {

namespace Prefs = Core::EnvPlayerPrefs;

void RatingView::Enabled() {
    okButton->OnClick.Add(WhileEnabled(), [this] { confirmAction(); });
    for (const Ref<Ui::Button>& button : {cancelButton, closeButton, backdrop}) {
        button->OnClick.Add(WhileEnabled(), [this] { cancelAction(); });
    }
}

bool RatingViewController::CanShowRatingPopup(const Metagame::MetagamePlayerCache& playerCache,
                                              const Metagame::RatingData& ratingData) {
    const int64_t shown = Prefs::TimesDisplayedRatingView();
    // The battles needed grow with each showing. With a first amount of 10 and an increment of 5,
    // a player who has seen it twice needs 10 + 2 * 5 = 20.
    return shown < ratingData.MaxDisplayAmount() && Prefs::WonLastBattle() &&
           playerCache.TotalBattles() >=
               ratingData.FirstDisplayBattleAmount() + shown * ratingData.BattleAmountIncrement();
}

void RatingViewController::Present() {
    Listen(view->confirmAction, &RatingViewController::OnRatingAccepted);
    Listen(view->cancelAction, &RatingViewController::OnRatingRejected);
}

void RatingViewController::Dismiss() {
    Prefs::SetTimesDisplayedRatingView(Prefs::TimesDisplayedRatingView() + 1);
}

void RatingViewController::OnRatingAccepted() {
    GoToAppPage();
    SelfDismiss();
}

void RatingViewController::GoToAppPage() {
    Application::Get().OpenUrl(Platform::ClientSettings::Current().links.storePage);
}

}  // namespace Aerovant::Views::inline Rating
