/*
 * Declares records that are sent as soon as they are logged, so each must hold its values by then.
 * Most take everything through the constructor. The conversion records instead take an item name
 * first and the rest through setters, and their subclasses differ only in the event name they pass
 * up. A null text leaves its key out of the record.
 */
#pragma once

#include <vector>

#include "analytics/records/analytic_parameter_types.h"
#include "analytics/records/base_schema.h"

// Records of the install, the device, sessions and attribution.
namespace VNAnalytics::Analytics {

struct PlayerInstallSchema : ClosedSchema {
    PlayerInstallSchema();
};

/// Describes the device of a player whom the backend has just created.
struct PlayerCreatedSchema : ClosedSchema {
    PlayerCreatedSchema(RecordText countryCode, const std::vector<std::string>& segmentIDs);
};

struct AdvertisingIDSchema : ClosedSchema {
    explicit AdvertisingIDSchema(RecordText hashedAdvertisingID);
};

struct SessionSchema : ClosedSchema {
    enum class State { STARTED, ENDED };

    explicit SessionSchema(State state);
};

struct GameLoadedSchema : ClosedSchema {
    GameLoadedSchema(int gameBootCount, bool gameSettingsReceived);
};

struct GameSettingsReceivedSchema : ClosedSchema {
    /// The duration is in milliseconds.
    GameSettingsReceivedSchema(float gameSettingsDuration, int gameBootCount);
};

struct IDFAAnsweredSchema : ClosedSchema {
    explicit IDFAAnsweredSchema(bool accepted);
};

struct MLOptimiseSchema : ClosedSchema {
    MLOptimiseSchema(RecordText mlName, RecordText mlValue, RecordText mlQuestion, RecordText mlTreatmentGroup);
};

struct AppsFlyerStartCalledSchema : ClosedSchema {
    AppsFlyerStartCalledSchema();
};

/// One evaluation of an install's conversion value.
class ConversionSchema : public ClosedSchema {
public:
    // These setters may run in any order, but must run before the record is logged, because the
    // providers copy its values at that moment. A null description is dropped by the key, so it
    // does not clear one set earlier.
    void SetDescription(RecordText desc) { SetDictValue(Keys::AppAttributionContext, desc); }
    void SetValue(int val) { SetDictValue(Keys::AppAttributionValue, val); }
    void SetCummulativeValue(float val) { SetDictValue(Keys::AppAttributionCummulative, val); }

protected:
    // Protected, so that a conversion record is made only through a subclass, which supplies the
    // event name.
    ConversionSchema(std::string eventName, RecordText itemName);
};

struct AppsFlyerConversionSchema : ConversionSchema {
    explicit AppsFlyerConversionSchema(RecordText itemName) : ConversionSchema("appsflyer_conversion", itemName) {}
};

struct TenjinConversionSchema : ConversionSchema {
    explicit TenjinConversionSchema(RecordText itemName) : ConversionSchema("tenjin_conversion", itemName) {}
};

}  // namespace VNAnalytics::Analytics
