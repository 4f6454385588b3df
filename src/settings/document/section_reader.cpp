/*
 * Fills a section from an asset and rejects keys that the section does not know. The asset is
 * turned into the same kind of table that a backend answer has, the section parses it, and then it
 * writes itself out again. That output shows which keys it knows, so the asset is compared with it
 * level by level and no separate list of keys is needed.
 */
#include "settings/document/section_reader.h"

#include <cmath>

#include "engine/base/saturate.h"

namespace VNGameSettings::GameSettings {

using engine::Data;
using VNCore::Value;

namespace {

Value ToValue(const Data& data) {
    if (data.IsBool()) return data.Bool();
    if (data.IsText()) return data.Text();
    if (data.IsNumber()) {
        const double number = data.Number();
        // A number with a fraction, such as 2.5, becomes a float; 3 and 3.0 both become the
        // integer 3. A whole number too large for 64 bits ends at the limit instead of
        // overflowing.
        if (number != std::trunc(number)) return static_cast<float>(number);
        return engine::SaturatingCast<std::int64_t>(number);
    }
    if (data.IsList()) {
        VNCore::List list;
        for (const Data& item : data.Items()) list.push_back(ToValue(item));
        return list;
    }
    if (data.IsNull()) return nullptr;

    VNCore::Table table;
    for (const Data& member : data.Members()) table.Set(member.Key(), ToValue(member));
    return table;
}

/// `taken` is what the section gave back after it was filled from `data`.
void RequireKnownKeys(const Data& data, const Value& taken) {
    // The walk goes down only where both sides are tables or both are lists, so a plain value is
    // not compared.
    if (const auto* table = taken.As<VNCore::Table>(); table && data.IsObject()) {
        for (const Data& member : data.Members()) {
            if (!table->Contains(member.Key())) member.Fail("no such setting");
            RequireKnownKeys(member, table->Get(member.Key()));
        }
    } else if (const auto* list = taken.As<VNCore::List>(); list && data.IsList()) {
        // An entry that the section did not take leaves its list shorter. The sizes must match
        // before entries are paired by index, or the wrong ones would be compared.
        if (list->size() != data.Items().size()) data.Fail("holds an entry of the wrong kind");
        for (std::size_t i = 0; i < list->size(); ++i) RequireKnownKeys(data.Items()[i], (*list)[i]);
    }
}

}  // namespace

void ReadSection(const Data& data, Section& section) {
    // Has to come first: only an object turns into a table, and the next line dereferences that
    // table without a check.
    if (!data.IsObject()) data.Fail("must be an object");
    section.ParseResponse(*ToValue(data).As<VNCore::Table>());
    // The section is already filled at this point, so after an error here it holds the asset's
    // values and should not be used as if untouched.
    RequireKnownKeys(data, section.GenerateFields(VNServer::Fields::Form::SNAPSHOT));
}

}  // namespace VNGameSettings::GameSettings
