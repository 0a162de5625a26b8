#pragma once

#include "app/widgets/view_controller_factory.h"
#include "menus/profile/change_name_view.h"
#include "metagame/requestors/metagame_requestor_collection.h"

namespace Aerovant::Views::inline Profile {

/// Lets the player pick a new name: the first changes are free, later ones cost the product "name.change", and each
/// one is confirmed first. A failed change restarts the game, which brings back the name that the server has.
class ChangeNameViewController final : public Framework::ViewControllerImplementation<ChangeNameView> {
public:
    static constexpr int MinNameInputLength = 3;
    static constexpr int MaxNameInputLength = 12;  ///< in UTF-16 units, as the server counts
    static constexpr int MaxChanges = 2;
    static constexpr const char* NameChangeProductId = "name.change";

    ChangeNameViewController(const Template& viewTemplate, Metagame::MetagameCacheCollection& caches,
                             Metagame::MetagameRequestorCollection& requestors, const RemoteConfigCollection& configs,
                             Core::IAppDelegate& appDelegate, Core::IViewControllerFactory& factory);

    void Present() override;

    /// What is left of a typed text: only the characters that a name may hold, and no more of them than fit.
    static std::string FixNameInput(std::string_view text);
    /// Keeps letters, digits, combining marks, white space and "_#.-".
    static std::string RemoveInvalidCharacters(std::string_view text);
    /// Keeps the first `MaxNameInputLength` UTF-16 units, less one where the last would split a character.
    static std::string RemoveAfterMaxSize(std::string_view text);
    static int Utf16Length(std::string_view text);

    void HandleInputChange(const std::string& newInput);
    /// Whether the name may be sent; it says why not, or what sending it will cost.
    bool ValidateInput(const std::string& text) const;
    void HandleSubmitName(const std::string& newName);
    void ShowConfirmationPopup(const std::string& currentName, const std::string& newName, Action onAccept);
    void CloseChangeNameView();

    /// May be negative.
    int AvailableChanges() const { return MaxChanges - _cacheCollection->Player().NameChanges(); }
    bool CanChangeForFree() const { return AvailableChanges() > 0; }
    /// Null when the configuration lacks the product.
    const Metagame::Product* NameChangeIap() const;
    int64_t PriceToChange() const;
    bool CanPayNameChange() const;
    const std::string& PlayerCurrentName() const { return _cacheCollection->Player().Name(); }

    const std::string MsgNotEnoughCurrency = "Not Enough Currency to purchase name change!";
    const std::string MsgRequirementsInfo;
    const std::string MsgCurrentNick = "To change nickname input one that is different than the current one";
    const std::string MsgChangeLimitReached = "Change nickname limit reached!";

private:
    /// What a failed change does. The popup is gone by the time the reply comes, so this holds on to nothing of it.
    static Metagame::FailureCallback ChangeNameFailure(Core::IAppDelegate& appDelegate);

    Ref<Metagame::MetagameCacheCollection> _cacheCollection;
    Ref<Metagame::MetagameRequestorCollection> _requestorCollection;
    const RemoteConfigCollection& _remoteConfig;
    Core::IAppDelegate& _appDelegate;
    Core::IViewControllerFactory& _vcFactory;
};

}  // namespace Aerovant::Views::inline Profile
