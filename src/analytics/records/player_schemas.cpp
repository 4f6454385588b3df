/*
 * Fills the records of player choices, items and currency by mapping each constructor argument to
 * a typed key. Enum values become text on the way, through a name table or a direct choice.
 */
#include "analytics/records/player_schemas.h"

#include <array>

namespace VNAnalytics::Analytics {

namespace {

// Indexed by InteractionAction, so the order must match the enum: COLLECT is 1 and gives
// "COLLECT". A value past the end makes at() throw.
constexpr std::array INTERACTION_NAMES{"TOGGLED", "COLLECT", "DOUBLE", "TRIPLE", "ACCEPT", "DECLINE",
                                       "CORRECT", "WRONG",   "CLICK",  "EXIT",   "NONE"};

// Hard currency has one name, whatever the code. For soft currency a code of "gem" gives
// "soft_currency_gem", and an empty code gives plain "soft_currency".
std::string CurrencyName(CurrencyTransactionSchema::CurrencyType type, std::string_view code) {
    if (type == CurrencyTransactionSchema::CurrencyType::HARD) return "hard_currency";
    return code.empty() ? "soft_currency" : "soft_currency_" + std::string(code);
}

}  // namespace

// Looks up the name and delegates to the text overload, so both forms write the same keys.
PlayerInteractionSchema::PlayerInteractionSchema(RecordText systemInteractWith, InteractionAction interactionAction,
                                                 int value)
    : PlayerInteractionSchema(systemInteractWith, INTERACTION_NAMES.at(static_cast<std::size_t>(interactionAction)),
                              value) {}

PlayerInteractionSchema::PlayerInteractionSchema(RecordText systemInteractWith, RecordText interactionAction, int value)
    : ClosedSchema("player_interaction") {
    SetDictValue(Keys::AppActionContext, systemInteractWith);
    SetDictValue(Keys::AppActionType, interactionAction);
    SetDictValue(Keys::AppActionValue, value);
}

// The item name goes under the action type key. Context and value stay unset until the setters are
// called.
ProgressionSchema::ProgressionSchema(RecordText itemName) : ClosedSchema("progression") {
    SetDictValue(Keys::AppActionType, itemName);
}

PlayerNotificationSchema::PlayerNotificationSchema(PushNotificationAcceptance acceptance)
    : ClosedSchema("player_notification") {
    // Any value other than ACCEPTED is sent as "rejected".
    SetDictValue(Keys::AppActionContext, acceptance == PushNotificationAcceptance::ACCEPTED ? "accepted" : "rejected");
}

GameItemSchema::GameItemSchema(RecordText itemID, int quantity, RecordText context) : ClosedSchema("game_item") {
    SetDictValue(Keys::GameItemContext, context);
    // The item id is sent under the item type key.
    SetDictValue(Keys::GameItemType, itemID);
    SetDictValue(Keys::GameItemValue, quantity);
}

CurrencyTransactionSchema::CurrencyTransactionSchema(CurrencyType currencyType, std::string_view currencyCode,
                                                     std::int64_t currencyValue, std::int64_t newBalance,
                                                     RecordText description)
    : ClosedSchema("currency_transaction") {
    SetDictValue(Keys::GameCurrencyType, CurrencyName(currencyType, currencyCode));
    // The adjustment and the balance are both stored as given. The balance is not worked out from
    // the adjustment, so the caller must pass the one that holds after the transaction.
    SetDictValue(Keys::GameCurrencyAdjustment, currencyValue);
    SetDictValue(Keys::GameCurrencyBalance, newBalance);
    SetDictValue(Keys::GameCurrencyContext, description);
}

}  // namespace VNAnalytics::Analytics
