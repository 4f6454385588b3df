/*
 * Declares the player records, nearly all closed and complete on construction. The pop-up record
 * is open: it is given a type, gathers its close type and value while it is shown, and uses the
 * type to find its join id. Several records share the app action keys, so the event name tells
 * what a value under them means.
 */
#pragma once

#include "analytics/records/analytic_parameter_types.h"
#include "analytics/records/base_schema.h"

// Records of what the player chooses, earns and spends.
namespace VNAnalytics::Analytics {

struct PlayerInteractionSchema : ClosedSchema {
    // These values index INTERACTION_NAMES in the source file, so a new one needs a name at the
    // same position there.
    enum class InteractionAction {
        TOGGLED,
        COLLECT,
        DOUBLE,
        TRIPLE,
        ACCEPT,
        DECLINE,
        CORRECT,
        WRONG,
        CLICK,
        EXIT,
        NONE
    };

    PlayerInteractionSchema(RecordText systemInteractWith, InteractionAction interactionAction, int value);
    // Takes the action as text, for actions that the enum does not list.
    PlayerInteractionSchema(RecordText systemInteractWith, RecordText interactionAction, int value);
};

struct ProgressionSchema : ClosedSchema {
    explicit ProgressionSchema(RecordText itemName);

    // Call the setters before the record is logged, as a closed record is sent at once.
    void SetDescription(RecordText desc) { SetDictValue(Keys::AppActionContext, desc); }
    void SetValue(int val) { SetDictValue(Keys::AppActionValue, val); }
};

/// Open for as long as its pop-up is.
struct PlayerPopupSchema : OpenSchema {
    static constexpr auto EVENT_NAME = "player_popup";

    PlayerPopupSchema() : OpenSchema(EVENT_NAME) {}
    explicit PlayerPopupSchema(RecordText popupType) : PlayerPopupSchema() { SetPopupType(popupType); }

    // The type is also the join key, so set it before SetAsNewInstance. A change afterwards would
    // make the record look for its join id under another key.
    void SetPopupType(RecordText popupType) { SetDictValue(Keys::AppActionType, popupType); }
    void SetCloseType(RecordText closeType) { SetDictValue(Keys::AppActionContext, closeType); }
    // An unset key reads as empty text, so a close type set to an empty text counts as not set.
    bool HasSetCloseType() const { return !GetDictValue(Keys::AppActionContext).empty(); }
    void SetValue(int val) { SetDictValue(Keys::AppActionValue, val); }
    void SetAppActionID(RecordText id) { SetDictValue(Keys::AppActionID, id); }

    // Pop-ups of the same type share one join entry, and each SetAsNewInstance replaces the id for
    // the next of them.
    std::string GetUniqueKeyForJoin() const override { return GetDictValue(Keys::AppActionType); }
};

struct PlayerNotificationSchema : ClosedSchema {
    enum class PushNotificationAcceptance { ACCEPTED, REJECTED };

    explicit PlayerNotificationSchema(PushNotificationAcceptance acceptance);
};

struct GameItemSchema : ClosedSchema {
    GameItemSchema(RecordText itemID, int quantity, RecordText context);
};

struct CurrencyTransactionSchema : ClosedSchema {
    enum class CurrencyType { SOFT, HARD };

    CurrencyTransactionSchema(CurrencyType currencyType, std::string_view currencyCode, std::int64_t currencyValue,
                              std::int64_t newBalance, RecordText description);
};

}  // namespace VNAnalytics::Analytics
