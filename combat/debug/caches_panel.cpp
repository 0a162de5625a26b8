/*
 * Builds one tab per game cache and makes the selected cache the one that the debug console
 * inspects. Selecting also hands a fresh entry to the view, which shows a shortened path. A
 * separate controller shows or hides the panel's canvas along with the console.
 */
#include "combat/debug/caches_panel.h"

#include "engine/core/debug_console.h"
#include "platform/utf16.h"

namespace Aerovant::Gameplay {

std::string CachesPanelEntry::PathPreview() const {
    return std::string(Platform::Utf16::Prefix(HierarchyPath, PreviewLength));
}

void CachesPanelEntryView::SetDataContext(const std::any& data) {
    const auto* const entry = std::any_cast<std::shared_ptr<CachesPanelEntry>>(&data);
    // Rejects both another type and an empty pointer, so _prevData can be used below.
    if (!entry || !*entry) throw std::invalid_argument("Data should be a HierarchyEntry");
    // Stores the new entry and compares it with the old by pointer; the same entry again leaves
    // the label alone.
    if (std::exchange(_prevData, *entry) == *entry) return;

    const std::string preview = _prevData->PathPreview();
    DebugConsole::Get().usesRichText ? hierarchyPathPreview->SetValue(preview)
                                     : hierarchyPathPreview->SetPlainValue(preview);
}

void PanelController::Start() {
    const auto& caches = panelConfig.Data().GameCaches;
    // Without caches the copy button gets no handler, so _selected is never read while unset.
    if (caches.empty()) return;
    for (const auto& cache : caches) {
        Object& tab = tabsContainer->Instantiate(tabPrefab);
        tab.Require<PanelTabButton>().Text->SetPlainValue(cache->Name());
        // The cache is captured by value, which keeps it alive for as long as the handler exists.
        tab.Require<Ui::Button>().OnClick.Add(this, [this, cache] { SelectScriptable(cache); });
    }
    SelectScriptable(caches.front());
    saveToClipboardButton->OnClick.Add(this, &PanelController::OnCopyToClipboardClicked);
}

void PanelController::SelectScriptable(const std::shared_ptr<IGameCache>& asset) {
    _selected = asset;
    DebugConsole::Get().inspected = {asset->Name(), std::bind_front(&IGameCache::Serialize, asset),
                                     std::bind_front(&IGameCache::Deserialize, asset)};
    selectionView->SetDataContext(
        std::make_shared<CachesPanelEntry>(CachesPanelEntry{panelConfig.Name() + "/" + asset->Name()}));
}

void PanelController::OnCopyToClipboardClicked() const {
    // Serialized at the click, so the copy holds the cache's current content.
    DebugConsole::Get().CopyToClipboard(_selected->Serialize());
}

void CachesPanelTabController::Start() {
    // May be null, which the visibility handler allows for.
    _cachesPanelCanvas = Owner().Get<Ui::Canvas>();
    DebugConsole::Get().OnVisibilityChanged.Add(this, &CachesPanelTabController::PanelOnVisibilityChanged);
}

void CachesPanelTabController::PanelOnVisibilityChanged(bool visible) const {
    if (_cachesPanelCanvas) _cachesPanelCanvas->SetEnabled(visible);
}

}  // namespace Aerovant::Gameplay
