/*
 * Shows a player's name and flag through two UI parts; the name is stored only in the text part.
 */
#pragma once

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Aerovant::Metagame {

/// A player's name and flag.
class PlayerTag : public Component {
public:
    const std::string& Name() const { return nameText->Value(); }
    void SetName(std::string_view name) { nameText->SetPlainValue(name); }
    void SetFlag(Ui::Sprite picture) { flag->sprite = picture; }

    // Both must be assigned before the methods above run.
    Ref<Ui::Text> nameText;
    Ref<Ui::Image> flag;
};

}  // namespace Aerovant::Metagame
