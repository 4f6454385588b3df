#pragma once

#include "analytics/records/base_schema.h"

namespace VNAnalytics::Analytics {

/// A free-form open record, for a question that does not deserve keys of its own. It has five slots of each type, sent
/// as "generic_string_0" and so on; any other index is ignored.
class GenericEvent : public OpenSchema {
public:
    static constexpr int SLOT_COUNT = 5;

    GenericEvent() : OpenSchema("") {}

    /// An empty name is ignored.
    void SetEventName(std::string_view name);
    void SetUniqueKeyForJoin(std::string key) { m_uniqueKeyForJoin = std::move(key); }
    std::string GetUniqueKeyForJoin() const override { return m_uniqueKeyForJoin; }

    void SetStringParam(int index, RecordText value);
    void SetIntParam(int index, int value);
    void SetFloatParam(int index, float value);
    void SetBoolParam(int index, bool value);

private:
    template <class Type>
    void SetParam(std::string_view typeWord, int index, VNCore::Value value);

    std::string m_uniqueKeyForJoin;
};

}  // namespace VNAnalytics::Analytics
