/*
 * Writes free-form values into numbered slots. The typed setters all go through SetParam, which
 * checks the index and builds the key name from it.
 */
#include "analytics/records/generic_event.h"

#include <fmt/core.h>

namespace VNAnalytics::Analytics {

template <class Type>
void GenericEvent::SetParam(std::string_view typeWord, int index, VNCore::Value value) {
    if (index < 0 || index >= SLOT_COUNT) return;
    // SetIntParam(2, 7) writes 7 under "generic_int_2". The key only views this string, which must
    // therefore live until SetDictValue returns.
    const std::string key = fmt::format("generic_{}_{}", typeWord, index);
    SetDictValue(Keys::BaseParameterType<Type>{key}, std::move(value));
}

void GenericEvent::SetEventName(std::string_view name) {
    if (!name.empty()) m_eventName = name;
}

void GenericEvent::SetStringParam(int index, RecordText value) {
    SetParam<std::string>("string", index, value);
}

void GenericEvent::SetIntParam(int index, int value) {
    SetParam<int>("int", index, value);
}

void GenericEvent::SetFloatParam(int index, float value) {
    SetParam<float>("float", index, value);
}

void GenericEvent::SetBoolParam(int index, bool value) {
    SetParam<bool>("bool", index, value);
}

}  // namespace VNAnalytics::Analytics
