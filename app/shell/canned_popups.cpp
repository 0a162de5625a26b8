/*
 * Builds the ready-made popups for connection trouble, account files and purchases. Each function
 * takes a fresh generic popup, fills in its texts, buttons and actions, and returns it by
 * reference; presenting it is left to the caller. Most go through CreateNotice, which gives one
 * button, or CreateQuestion, which adds a cancel button. The forced update and the unreadable
 * account set up their popups directly, because their buttons and actions do not fit either
 * helper.
 */
#include "app/data/definitions/purchase_info.h"
#include "app/data/utils/format_utils.h"
#include "app/data/utils/text_utils.h"
#include "app/shell/view_controller_factory.h"
#include "engine/ui/text.h"

namespace Aerovant::Core {
namespace {

using namespace Utils;
using enum Framework::GenericPopupButtonColor;
using Popup = IViewControllerFactory::Popup;

// Gives the currency's icon followed by the formatted amount inside a colour tag. Only Hard gets
// HARD_TEXT_COLOR; every other currency type falls to SOFT_TEXT_COLOR, so a new type would be
// shown in the soft colour until it is given a case here.
std::string PriceText(const std::string& currencyType, int64_t amount) {
    using namespace Metagame::CurrencyType;
    return fmt::format("{} <color={}>{}</color>", TextUtils::GetCurrencyIcon(currencyType),
                       currencyType == Hard ? HARD_TEXT_COLOR : SOFT_TEXT_COLOR, FormatUtils::FormatInteger(amount));
}

}  // namespace

Popup& ViewControllerFactory::CreateDisconnectedPopup(Action onReconnect) {
    return CreateNotice(
        {"DISCONNECTED", "You've lost connection with the game. Please check your internet connection."}, "RECONNECT",
        onReconnect);
}

Popup& ViewControllerFactory::CreateNetworkFailPopup(Action onRetry) {
    return CreateNotice({"FAILED TO CONNECT", "Could not connect to server, please check your internet connection."},
                        "TRY AGAIN", onRetry);
}

Popup& ViewControllerFactory::CreateMaintenancePopup(Action onRetry) {
    return CreateNotice({"MAINTENANCE BREAK", "Servers are out for maintenance, please come back in 10 minutes."},
                        "TRY AGAIN", onRetry);
}

Popup& ViewControllerFactory::CreateForceUpdatePopup(Action onUpdate) {
    Popup& popup = CreateGenericPopupViewController();
    // CreateNotice is not used because it would pass the action twice, once for the button and
    // once as the last argument. Here the last argument is nullptr, so onUpdate belongs to the
    // green button alone.
    popup.SetupSingleButton(
        {"UPDATE REQUIRED", "A new version is available! Please update your game and come back then."},
        {Green, "UPDATE", std::move(onUpdate)}, nullptr);
    return popup;
}

Popup& ViewControllerFactory::CreateServerErrorPopup(Action onRetry) {
    return CreateNotice(
        {"SERVER ERROR", "An unexpected error happened, please try again. If this persists, contact player support."},
        "TRY AGAIN", onRetry);
}

Popup& ViewControllerFactory::CreateUnreadableAccountPopup(const std::string& file, Action onRetry,
                                                           Action onNewAccount) {
    Popup& popup = CreateGenericPopupViewController();
    // Starting anew gives up the saved account, so onNewAccount is tied to its own button and
    // nothing else. onRetry serves both TRY AGAIN and the last argument, which is why it is copied
    // while onNewAccount can be moved. The path is escaped because popup texts carry markup, as
    // PriceText shows, and a "<" in a file name could otherwise be read as the start of a tag.
    popup.SetupTwoButtons({"ACCOUNT NOT READ", "Your saved account in " + Ui::Text::Escape(file) +
                                                   " could not be read. Put a good copy back and try again, or start "
                                                   "with a new account: the damaged file is kept."},
                          {White, "NEW ACCOUNT", std::move(onNewAccount)}, {Yellow, "TRY AGAIN", onRetry}, onRetry);
    return popup;
}

Popup& ViewControllerFactory::CreateAccountOutOfReachPopup(const std::string& reason, Action onRetry) {
    // The reason is an error text from outside the game's own strings, so it is escaped before it
    // joins the message. Only a retry is offered, since the file may still hold a good account.
    return CreateNotice({"ACCOUNT NOT READ", "Your saved account cannot be read just now: " + Ui::Text::Escape(reason) +
                                                 ". It is left as it is. Try again in a moment."},
                        "TRY AGAIN", onRetry);
}

Popup& ViewControllerFactory::CreateAccountSetAsidePopup(const std::string& aside, Action onContinue) {
    return CreateNotice({"NEW ACCOUNT", "The damaged file is kept as " + Ui::Text::Escape(aside) +
                                            ". Continue to play with a new account."},
                        "CONTINUE", onContinue);
}

Popup& ViewControllerFactory::CreateAccountNotSetAsidePopup(const std::string& reason, Action onRetry) {
    return CreateNotice({"ACCOUNT NOT READ", "The damaged file cannot be moved aside: " + Ui::Text::Escape(reason) +
                                                 ". Move it away yourself, then try again."},
                        "TRY AGAIN", onRetry);
}

Popup& ViewControllerFactory::CreatePurchaseResultPopup(bool success) {
    // The result needs no follow-up, but CreateNotice uses its action in two places, so it gets a
    // function that does nothing rather than an empty Action.
    return CreateNotice({"STORE", success ? "Purchase successful" : "Purchase failed. Please try again later."}, "OK",
                        [] {});
}

Popup& ViewControllerFactory::CreateConfirmPurchasePopup(const std::string& itemName, const std::string& currencyType,
                                                         int64_t amount, Action onConfirm, Action onDecline) {
    // The price goes in as markup from PriceText and must not be escaped, or the player would see
    // the colour tags as text.
    return CreateQuestion(
        {"Buy " + itemName, "Do you confirm the purchase of this item for " + PriceText(currencyType, amount) + "?"},
        {Green, "CONFIRM", std::move(onConfirm)}, onDecline);
}

Popup& ViewControllerFactory::CreateNotEnoughCurrencyPopup(const std::string& currencyType, int64_t amount,
                                                           Action onConfirm, Action onDecline) {
    // The accept button leads to the store and does not buy the item: onConfirm has to open the
    // store, and the purchase has to be asked for again.
    return CreateQuestion({"Not enough currency", "You need " + PriceText(currencyType, amount) +
                                                      " to purchase this item. Get it in the store!"},
                          {Yellow, TextUtils::GetIconMesh(TextUtils::IconStore) + " STORE", std::move(onConfirm)},
                          onDecline);
}

// The same action goes to the yellow button and to the popup's last argument, so a notice has one
// outcome. The action must therefore bear being copied.
Popup& ViewControllerFactory::CreateNotice(const Framework::GenericPopupStyle& style, const std::string& buttonText,
                                           const Action& action) {
    Popup& popup = CreateGenericPopupViewController();
    popup.SetupSingleButton(style, {Yellow, buttonText, action}, action);
    return popup;
}

// CANCEL is passed first and accept second, the same order as in the unreadable account popup.
// onDecline is given to CANCEL and again as the last argument, so accept.action is reached only
// through the accept button.
Popup& ViewControllerFactory::CreateQuestion(const Framework::GenericPopupStyle& style,
                                             const Framework::GenericPopupButtonData& accept, const Action& onDecline) {
    Popup& popup = CreateGenericPopupViewController();
    popup.SetupTwoButtons(style, {White, "CANCEL", onDecline}, accept, onDecline);
    return popup;
}

}  // namespace Aerovant::Core
