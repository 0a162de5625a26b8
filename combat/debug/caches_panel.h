#pragma once

#include "combat/debug/game_cache.h"
#include "engine/ui/ui.h"

namespace Aerovant::Gameplay {

struct CachesPanelEntry {
    static constexpr size_t PreviewLength = 180;  ///< UTF-16 units

    std::string HierarchyPath;

    std::string PathPreview() const;
};

class CachesPanelEntryView : public Component {
public:
    /// `data` holds a `std::shared_ptr<CachesPanelEntry>`.
    void SetDataContext(const std::any& data);

    Ref<Ui::Text> hierarchyPathPreview;

private:
    std::shared_ptr<CachesPanelEntry> _prevData;
};

struct PanelTabButton : Component {
    Ref<Ui::Text> Text;
};

/// Has a tab for each cache, and hands the chosen one to the console's inspector.
class PanelController : public Component {
public:
    void Start() override;

    void SelectScriptable(const std::shared_ptr<IGameCache>& asset);
    void OnCopyToClipboardClicked() const;

    PanelCache panelConfig{"Panel"};
    Template tabPrefab;  ///< a button with a `PanelTabButton`
    Ref<Object> tabsContainer;
    Ref<Ui::Button> saveToClipboardButton;
    Ref<CachesPanelEntryView> selectionView;

private:
    std::shared_ptr<IGameCache> _selected;
};

/// Shows the canvas beside it for as long as the debug console is open.
class CachesPanelTabController : public Component {
public:
    void Start() override;
    void PanelOnVisibilityChanged(bool visible) const;

private:
    Ref<Ui::Canvas> _cachesPanelCanvas;
};

}  // namespace Aerovant::Gameplay
