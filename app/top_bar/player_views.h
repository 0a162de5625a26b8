#pragma once

#include "app/data/definitions/rank_data.h"
#include "engine/ui/ui.h"

namespace Aerovant::Views::inline Hangar {

/// The player's name and flag.
class PlayerNameView : public Component {
public:
    const std::string& Value() const { return valueText->Value(); }
    void SetName(const std::string& value) const { valueText->SetPlainValue(value); }
    void SetFlag(Ui::Sprite sprite) const { flag->sprite = sprite; }

    /// Fades in afresh.
    void Show();
    void Hide() const { Owner().SetActive(false); }

    Ref<Ui::Group> canvasGroup;
    Ref<Ui::Text> valueText;
    Ref<Ui::Image> flag;

private:
    Tween _fade;
};

/// The rank's badge, and the way to the next rank.
class PlayerRankView : public Component {
public:
    void Setup(const Metagame::Rank& rank, float fill) const;

    Ref<Ui::Image> icon;
    Ref<Ui::Text> text;
    Ref<Ui::Image> xpFill;
};

}  // namespace Aerovant::Views::inline Hangar
