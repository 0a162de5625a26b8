/*
 * Turns what the player types into a valid name, prices the change and sends it once it is
 * confirmed. Each edit is filtered, cut to length, written back to the input and validated, which
 * sets both the message and the submit button. A submitted name then takes the free or the paid
 * route, depending on the changes left in the player cache. Either route passes through a
 * confirmation popup, and the view starts to close as soon as the request is sent, without waiting
 * for the reply.
 */
#include "menus/profile/change_name_view_controller.h"

#include <utf8proc.h>

#include "app/data/preferences/env_player_prefs.h"

namespace Aerovant::Views::inline Profile {
namespace {

/// The character at the front of `text`, and its length in bytes; a broken sequence is one byte of U+FFFD.
std::pair<utf8proc_int32_t, size_t> FirstCharacter(std::string_view text) {
    // The text must not be empty: callers advance by the returned size, which is at least 1, so
    // their loops end even on broken input.
    utf8proc_int32_t character = 0;
    const auto size = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), std::ssize(text), &character);
    if (size < 1) return {0xFFFD, 1};
    return {character, static_cast<size_t>(size)};
}

// A character above U+FFFF takes a surrogate pair in UTF-16, hence two units.
int Utf16Units(utf8proc_int32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

// Accepts the listed characters, then goes by Unicode category: L for letters, N for numbers, Z
// for separators, and Mn and Mc for combining marks. U+FFFD is in none of these, so bytes that
// fail to decode are dropped from a name.
bool IsNameCharacter(utf8proc_int32_t character) {
    // What "\s" matches besides the separators.
    if (std::u32string_view(U"_#.-\t\n\v\f\r\u0085").find(static_cast<char32_t>(character)) !=
        std::u32string_view::npos)
        return true;
    const std::string_view category = utf8proc_category_string(character);
    return category[0] == 'L' || category[0] == 'N' || category[0] == 'Z' || category == "Mn" || category == "Mc";
}

}  // namespace

// The requirements text is built from the limits, so it follows them when they change: 3 and 12
// give "Min 3 Max 12 characters."
ChangeNameViewController::ChangeNameViewController(const Template& viewTemplate,
                                                   Metagame::MetagameCacheCollection& caches,
                                                   Metagame::MetagameRequestorCollection& requestors,
                                                   const RemoteConfigCollection& configs,
                                                   Core::IAppDelegate& appDelegate,
                                                   Core::IViewControllerFactory& factory)
    : ViewControllerImplementation(viewTemplate),
      MsgRequirementsInfo(fmt::format("Min {} Max {} characters.", MinNameInputLength, MaxNameInputLength)),
      _cacheCollection(caches),
      _requestorCollection(requestors),
      _remoteConfig(configs),
      _appDelegate(appDelegate),
      _vcFactory(factory) {}

void ChangeNameViewController::Present() {
    Listen(view->OnSubmit, &ChangeNameViewController::HandleSubmitName);
    Listen(view->OnInputChanged, &ChangeNameViewController::HandleInputChange);
    Listen(view->OnClose, &ChangeNameViewController::CloseChangeNameView);
    view->Show(PriceToChange(), AvailableChanges() > 0);
    view->SetInfoMessage(MsgRequirementsInfo);
    // A missing product rules out only paid changes. With free ones left the requirements stay on
    // show; otherwise the error replaces them.
    if (!NameChangeIap()) {
        Log::Error("ChangeNameViewController - the product {} is missing", NameChangeProductId);
        if (AvailableChanges() <= 0) view->SetErrorMessage(MsgChangeLimitReached);
    }
    Core::EnvPlayerPrefs::SetHasShownChangeName(true);
}

// The filter has to run before the cut, or characters that are dropped anyway would use up room.
// For "!!!" and twelve letters this keeps all twelve, where cutting first would leave nine.
std::string ChangeNameViewController::FixNameInput(std::string_view text) {
    return RemoveAfterMaxSize(RemoveInvalidCharacters(text));
}

std::string ChangeNameViewController::RemoveInvalidCharacters(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        const auto [character, size] = FirstCharacter(text);
        if (IsNameCharacter(character)) kept.append(text.substr(0, size));
        text.remove_prefix(size);
    }
    return kept;
}

// `end` moves only past whole characters that fit. After eleven one-unit letters, a character of
// two units would make 13, so the loop stops and eleven letters remain.
std::string ChangeNameViewController::RemoveAfterMaxSize(std::string_view text) {
    size_t end = 0;
    for (int units = 0; end < text.size();) {
        const auto [character, size] = FirstCharacter(text.substr(end));
        units += Utf16Units(character);
        if (units > MaxNameInputLength) break;
        end += size;
    }
    return std::string(text.substr(0, end));
}

int ChangeNameViewController::Utf16Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) {
        const auto [character, size] = FirstCharacter(text);
        units += Utf16Units(character);
        text.remove_prefix(size);
    }
    return units;
}

// Validation uses the corrected text, not the raw input, so the button and the message match what
// the field holds.
void ChangeNameViewController::HandleInputChange(const std::string& newInput) {
    const std::string text = FixNameInput(newInput);
    view->SetInputText(text);  // it comes back here once, with nothing left to remove
    view->SetCanSubmit(ValidateInput(text));
}

// The order of the checks decides which message is seen: length first, then the unchanged name,
// then the changes left. Each path sets a message, which replaces the one from the previous edit.
bool ChangeNameViewController::ValidateInput(const std::string& text) const {
    const int length = Utf16Length(text);
    if (length < MinNameInputLength || length > MaxNameInputLength) {
        view->SetErrorMessage(MsgRequirementsInfo);
        return false;
    }
    if (text == PlayerCurrentName()) {
        view->SetInfoMessage(MsgCurrentNick);
        return false;
    }
    if (AvailableChanges() <= 0) {
        view->SetErrorMessage(MsgChangeLimitReached);
        return NameChangeIap() != nullptr;  // without the product, only free changes are on offer
    } else {
        view->SetInfoMessage(MsgRequirementsInfo);
    }
    return true;
}

// Picks the request now but sends it only on acceptance. The lambdas hold their own reference to
// the requestors and copies of the name and the price, so the price sent is the one read at this
// point, before the popup opens. With `MaxChanges` at 2, a player with one change behind them
// still goes the free way, and one with two pays.
void ChangeNameViewController::HandleSubmitName(const std::string& newName) {
    Action change;
    if (AvailableChanges() > 0) {
        change = [requestors = _requestorCollection, failure = ChangeNameFailure(_appDelegate), newName] {
            requestors->Player().ChangeName(newName, {}, failure);
        };
    } else if (CanPayNameChange()) {
        change = [requestors = _requestorCollection, failure = ChangeNameFailure(_appDelegate), newName,
                  price = PriceToChange()] { requestors->Purchase().PurchaseNameChange(newName, price, {}, failure); };
    } else {
        // `CanPayNameChange` is also false without the product, so the message has to tell the two
        // cases apart.
        return view->SetErrorMessage(NameChangeIap() ? MsgNotEnoughCurrency : MsgChangeLimitReached);
    }
    ShowConfirmationPopup(PlayerCurrentName(), newName, Bind(WhilePresented(), [this, change] {
                              change();
                              CloseChangeNameView();
                          }));
}

// Declining or closing the popup sends nothing and leaves the name view open with its text. Both
// names are escaped before they are joined into the question.
void ChangeNameViewController::ShowConfirmationPopup(const std::string& currentName, const std::string& newName,
                                                     Action onAccept) {
    using Framework::GenericPopupButtonColor;
    Framework::IGenericPopupViewController& popup = _vcFactory.CreateGenericPopupViewController();
    const auto close = [] {};  // a choice closes the popup by itself
    const std::string question = "Are you sure you want to change your nickname from " + Ui::Text::Escape(currentName) +
                                 " to " + Ui::Text::Escape(newName) + "?";
    popup.SetupTwoButtons({"Name Change", question}, {GenericPopupButtonColor::White, "No", close},
                          {GenericPopupButtonColor::Green, "Yes", std::move(onAccept)}, close);
    PresentViewController(popup);
}

// The controller dismisses itself only when the fade has ended, since `Hide` runs its callback
// last.
void ChangeNameViewController::CloseChangeNameView() {
    view->Hide(Bind(WhilePresented(), [this] { SelfDismiss(); }));
}

const Metagame::Product* ChangeNameViewController::NameChangeIap() const {
    return _remoteConfig.Purchasables().GetProductById(NameChangeProductId);
}

// Gives 0 without the product. That is no free purchase, because `CanPayNameChange` refuses in the
// same case.
int64_t ChangeNameViewController::PriceToChange() const {
    const Metagame::Product* const product = NameChangeIap();
    return product ? product->Price.Hard : 0;
}

bool ChangeNameViewController::CanPayNameChange() const {
    const Metagame::Product* const product = NameChangeIap();
    return product && _cacheCollection->Player().CanPurchase(*product);
}

// The callback captures the delegate alone, by reference, so the delegate has to outlive the
// request.
Metagame::FailureCallback ChangeNameViewController::ChangeNameFailure(Core::IAppDelegate& appDelegate) {
    return [&appDelegate](const std::string& code, const Metagame::ErrorMetadata&) {
        Log::Warning("The name change failed with {}: the game starts again", code);
        appDelegate.RestartGame();
    };
}

}  // namespace Aerovant::Views::inline Profile
