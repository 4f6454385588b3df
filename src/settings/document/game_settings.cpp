/*
 * Maps the settings document to its sections and can make a copy of a received table in which
 * numbers of the wrong kind are repaired. For the repair, the default document is written out as a
 * table and walked side by side with the received one; PutDefaults and WithDefaults call each
 * other to go down through nested tables and lists. Only entries that are present are looked at,
 * so a key that the received table lacks stays absent. The headers of the nested sections are
 * included because they hold the full types that the mappings here refer to.
 */
#include "settings/document/game_settings.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/base/strings.h"

#include "settings/document/attribution_sections.h"
#include "settings/document/gameplay_sections.h"
#include "settings/document/upgrade_sections.h"
#include "settings/sections.h"

namespace VNGameSettings::GameSettings {

using VNCore::List;
using VNCore::Table;
using VNCore::Value;

namespace {

/// Whether filling a number field takes it: a number, or a text that is one.
bool IsNumber(const Value& value) {
    if (value.AsNumber()) return true;
    // A text counts only if strtod consumes all of it after trimming: " 12 " passes, while "12s"
    // stops at the s and fails. The test for an empty text is needed because there strtod stops at
    // the start, which is also the end.
    const auto* text = value.As<std::string>();
    if (!text) return false;
    char* end = nullptr;
    const std::string trimmed(engine::Trim(*text));
    std::strtod(trimmed.c_str(), &end);
    return !trimmed.empty() && end == trimmed.c_str() + trimmed.size();
}

// Declared ahead because PutDefaults and WithDefaults call each other.
Value WithDefaults(const Value& value, const Value& defaults);

void PutDefaults(Table& table, const Table& defaults) {
    // The replacements are gathered first and set afterwards, so that the table is not changed
    // while the loop is still walking it. A key unknown to the defaults is left as it came.
    std::vector<std::pair<std::string, Value>> changes;
    for (const auto& [key, value] : table) {
        if (const Value* fallback = defaults.Find(key)) changes.emplace_back(key, WithDefaults(value, *fallback));
    }
    for (auto& [key, value] : changes) table.Set(key, std::move(value));
}

/// `value` with each number of the wrong kind, in it or below it, replaced by the default's. A null stays: it means
/// none.
Value WithDefaults(const Value& value, const Value& defaults) {
    if (defaults.AsNumber()) {
        // With a default of 1000, "fast" becomes 1000, while "250" stays the text it is, because
        // filling the field accepts it.
        return value.IsNull() || IsNumber(value) ? value : defaults;
    }
    const auto* table = value.As<Table>();
    if (const auto* fallback = defaults.As<Table>(); table && fallback) {
        Table adjusted = *table;
        PutDefaults(adjusted, *fallback);
        return adjusted;
    }
    const auto* list = value.As<List>();
    const auto* fallbacks = defaults.As<List>();
    // An empty default list gives no pattern to compare entries with, so the received list is
    // returned untouched. The same goes for a value whose kind differs from the default's, such as
    // a text where a list belongs.
    if (!list || !fallbacks || fallbacks->empty()) return value;
    // An entry with no counterpart takes after the last default one.
    List adjusted;
    for (std::size_t at = 0; at < list->size(); ++at) {
        // With defaults 3 and 5, the list 1, "x", 7, "y" becomes 1, 5, 7, 5: the third and fourth
        // entries are both compared with the 5.
        adjusted.push_back(WithDefaults((*list)[at], (*fallbacks)[std::min(at, fallbacks->size() - 1)]));
    }
    return adjusted;
}

}  // namespace

std::optional<Table> GameSettings::Adjusted(const Table& table) const {
    const auto defaults = Sections::Default();
    // The default document has no other document to fall back on, so there is nothing to adjust.
    if (defaults.get() == this) return std::nullopt;
    Table adjusted = table;
    // The snapshot holds document keys, not member names, which is what lets it be matched against
    // the received table.
    PutDefaults(adjusted, defaults->GenerateFields(VNServer::Fields::Form::SNAPSHOT));
    return adjusted;
}

bool GameSettings::IsNewer(const ServerObjectBase* other) const {
    // The check is on this document's own gameID, not on the other's. A document that came without
    // one has an empty gameID and so is not newer either.
    return gameID == GAME_ID && ServerObjectDocument::IsNewer(other);
}

std::int64_t GameSettings::GetInterstitialGlobalCoolDown() const {
    return adSettings ? adSettings->interstitialGlobalCoolDown : 0;
}

void GameSettings::AddMappings() const {
    // This override hides the base version, so the mappings that the base record adds come in only
    // through this call.
    ServerObjectDocument::AddMappings();
    AddMapping("adPlacementProviderWaterfall", adPlacementProviderWaterfall);
    AddMapping("adSettings", adSettings);
    AddMapping("abGroup", abGroup);
    // Key and member are spelled differently here; the key is the one that the document uses.
    AddMapping("analyticsSampling", analitycsSamplingSettings);
    AddMapping("crossPromotionGlobalSettings", crossPromotionSettings);
    AddMapping("firehoseSettings", firehoseSettings);
    AddMapping("forceConnectionSettings", forceConnectionSettings);
    AddMapping("gdpr", gdpr);
    AddMapping("gameID", gameID);
    AddMapping("idfaSettings", idfaSettings);
    AddMapping("tolvaSettings", tolvaSettings);
    AddMapping("links", links);
    AddMapping("marketSettings", marketSettings);
    AddMapping("mutationHistorySettings", mutationHistorySettings);
    AddMapping("pushNotificationInfos", pushNotificationInfos);
    AddMapping("pushNotificationSettings", pushNotificationSettings);
    AddMapping("ratingsSettings", ratingsSettings);
    AddMapping("subscriptionSettings", subscriptionSettings);
    AddMapping("webImageSettings", webImageSettings);
    AddMapping("tenjinAttributionSettings", tenjinAttributionSettings);
    AddMapping("appsFlyerAttributionSettings", appsFlyerAttributionSettings);
    AddMapping("xPromoSettings", xPromoSettings);
    AddMapping("loadGameSettings", loadGameSettings);
    ProjectAddMappings();
}

void GameSettings::ProjectAddMappings() const {
    AddMapping("gameplaySettings", gameplaySettings);
    AddMapping("upgrades", upgrades);
}

}  // namespace VNGameSettings::GameSettings
