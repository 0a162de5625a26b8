/*
 * Names the text routes by which the game and its server address each other's handlers. Each text
 * has three parts parted by dots: the receiving side, a handler and a method, as in
 * "metagame.energyHandler.buyRefill". The prefix "metagame" marks a call to the server, and
 * "client" a message pushed to the game. Both sides must agree on the text, so a changed value
 * needs the same change on the server, while a constant's name matters only in this program.
 */
#pragma once

/// The routes of the game server.
namespace protos::Routes {

inline constexpr char CreateAccount[] = "metagame.authenticationHandler.createAccount";
inline constexpr char Authenticate[] = "metagame.authenticationHandler.authenticate";
inline constexpr char GetConfigs[] = "metagame.configurationHandler.getConfigs";

inline constexpr char SelectAircraft[] = "metagame.aircraftHandler.selectAircraft";
inline constexpr char UnlockAllAircrafts[] = "metagame.aircraftHandler.unlockAllAircrafts";

inline constexpr char ClaimAircraftUpgrade[] = "metagame.deliveryHandler.claimAircraftUpgrade";
inline constexpr char ApplyAllUpgrades[] = "metagame.deliveryHandler.applyAllUpgrades";

inline constexpr char BuyRefill[] = "metagame.energyHandler.buyRefill";

inline constexpr char InstantRespawn[] = "metagame.matchHandler.instantRespawn";
// The body is a protos::MatchResult, whose resultId keeps a repeated send from counting twice.
inline constexpr char EndMatch[] = "metagame.matchHandler.endMatch";

// The pushes at the end use the same handler name, so only the prefix tells the two sides apart.
inline constexpr char FindMatch[] = "metagame.matchmakingHandler.findMatch";
inline constexpr char CancelMatchmaking[] = "metagame.matchmakingHandler.cancelMatchmaking";

inline constexpr char ChangeName[] = "metagame.playerHandler.changeName";
inline constexpr char ChangeFlag[] = "metagame.playerHandler.changeFlag";
inline constexpr char ChangeXP[] = "metagame.playerHandler.changeXP";
inline constexpr char ChangeHardCurrency[] = "metagame.playerHandler.changeHardCurrency";
inline constexpr char ChangeSoftCurrency[] = "metagame.playerHandler.changeSoftCurrency";
inline constexpr char UpdateOnboarding[] = "metagame.playerHandler.updateOnboarding";

inline constexpr char DirectPurchase[] = "metagame.purchaseHandler.directPurchase";
inline constexpr char PurchaseAircraft[] = "metagame.purchaseHandler.purchaseAircraft";
inline constexpr char FakeIap[] = "metagame.purchaseHandler.fakeIap";
inline constexpr char PurchaseNameChange[] = "metagame.purchaseHandler.purchaseNameChange";
inline constexpr char PurchaseAircraftUpgrade[] = "metagame.purchaseHandler.purchaseAircraftUpgrade";
inline constexpr char PurchaseAircraftUpgradeSkipDeliveryTime[] =
    "metagame.purchaseHandler.purchaseAircraftUpgradeSkipDeliveryTime";

// Pushes
inline constexpr char MatchFound[] = "client.matchmakingHandler.matchFound";
inline constexpr char MatchTimeout[] = "client.matchmakingHandler.matchTimeout";

}  // namespace protos::Routes
