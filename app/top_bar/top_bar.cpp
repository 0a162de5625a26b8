/*
 * Turns clicks into the bar's events and writes player data into the parts a template has.
 * Optional parts are checked before use, whereas the two balances are written unchecked.
 */
#include "app/top_bar/top_bar.h"

#include "app/data/utils/format_utils.h"

namespace Aerovant::Views::inline Base {

void TopBar::Enabled() {
    const auto bind = [this](const Ref<Ui::Button>& button, void (TopBar::*handler)() const) {
        // The binding lasts only while the bar is enabled, so enabling it again does not make one
        // click count twice.
        if (button) button->OnClick.Add(WhileEnabled(), std::bind_front(handler, this));
    };
    bind(backButton, &TopBar::HandleBackClick);
    bind(fuelButton, &TopBar::HandleFuelClick);
    bind(rankingButton, &TopBar::HandleRankingClick);
    bind(settingsButton, &TopBar::HandleSettingsClick);
    bind(changeNameButton, &TopBar::HandleChangeNameClick);
    bind(changeFlagButton, &TopBar::HandleChangeFlagClick);
    bind(softCurrencyButton, &TopBar::HandleSoftCurrencyClick);
    bind(hardCurrencyButton, &TopBar::HandleHardCurrencyClick);
    bind(ranksButton, &TopBar::HandleRanksClick);
}

void TopBar::SetPlayerName(const std::string& playerName, Ui::Sprite flag) const {
    if (!playerNameView) return;
    playerNameView->SetName(playerName);
    playerNameView->SetFlag(flag);
    playerNameView->Show();
}

void TopBar::SetEnergy(const Metagame::MetagameEnergyCache& energy) const {
    if (!fuelTankView) return;
    fuelTankView->SetupWithTenCharges();
    // Only the solid layer is set below, so the other two are cleared first.
    fuelTankView->ZeroFill();
    fuelTankView->SetFillRatio(InverseLerp(0, energy.MaxCharges(), energy.Charges()));
}

void TopBar::SetPlayerRank(const Metagame::Rank& rank, float rankFill) const {
    if (playerRankView) playerRankView->Setup(rank, rankFill);
}

void TopBar::SetViewTitle(const std::string& title, bool addSpaces) const {
    if (viewTitleText) viewTitleText->SetValue(addSpaces ? AddSpacesToString(title) : title);
}

void TopBar::SetPlayerCurrencies(int64_t hard, int64_t soft) const {
    hardCurrency->SetValue(Utils::FormatUtils::FormatInteger(hard));
    softCurrency->SetValue(Utils::FormatUtils::FormatInteger(soft));
}

std::string TopBar::AddSpacesToString(std::string_view str) {
    std::string spaced;
    for (const char byte : str) {
        // In UTF-8 the later bytes of a character have the form 10xxxxxx. "é" is C3 A9: C3 starts
        // a character, A9 does not, so no blank splits the pair.
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        // The test for empty avoids a leading blank: "AB" becomes "A B". A blank in the title is
        // spaced like a letter, so "A B" ends up with three blanks.
        if (startsCharacter && !spaced.empty()) spaced += ' ';
        spaced += byte;
    }
    return spaced;
}

}  // namespace Aerovant::Views::inline Base
