#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "analytics/records/parameter_type.h"
#include "core/utils/value.h"

namespace VNAnalytics::Analytics {

/// A text argument of a record, in any of the forms that text has. A null one leaves its key out.
class RecordText {
public:
    RecordText(std::nullopt_t) {}
    RecordText(const char* text) : m_value(text ? VNCore::Value(text) : VNCore::Value()) {}
    RecordText(std::string_view text) : m_value(text) {}
    RecordText(const std::string& text) : m_value(text) {}
    RecordText(const std::optional<std::string>& text) : m_value(text) {}

    operator VNCore::Value() const { return m_value; }
    /// Null in place of an empty text.
    VNCore::Value UnlessEmpty() const;

private:
    VNCore::Value m_value;
};

/// A record of the analytics stream: an event name and typed values. Every record starts with the time, the session
/// and the ids of the player and the device.
class BaseSchema {
public:
    virtual ~BaseSchema() = default;

    const std::string& EventName() const { return m_eventName; }

    template <class Type>
    void SetDictValue(Keys::BaseParameterType<Type> key, VNCore::Value value) {
        key.Write(m_dataDict, std::move(value));
    }
    template <class Type>
    Type GetDictValue(Keys::BaseParameterType<Type> key) const {
        return key.Read(m_dataDict);
    }

    /// The values as they would be sent now.
    VNCore::Table GetDataHastable() const;
    const VNCore::Table& GetDataDictionary();
    std::string GetDataDictionaryAsJson();

protected:
    explicit BaseSchema(std::string eventName);
    BaseSchema(const BaseSchema&) = default;
    BaseSchema(BaseSchema&&) = default;
    BaseSchema& operator=(const BaseSchema&) = default;
    BaseSchema& operator=(BaseSchema&&) = default;

    /// Adds the values that are taken at the moment of sending.
    virtual void ApplySpecialParams(VNCore::Table& values) const;

    std::string m_eventName;

private:
    VNCore::Table m_dataDict;
};

/// A record that is complete when it is added, and is sent at once.
class ClosedSchema : public BaseSchema {
protected:
    using BaseSchema::BaseSchema;
};

/// A record that stays with the manager and gathers values until it is closed. A pause sends it early, so one level or
/// pop-up can yield several records; they share a join id.
class OpenSchema : public BaseSchema {
public:
    /// Draws a new join id for this record's join key.
    void SetAsNewInstance() const;

    virtual bool RequiresJoinKey() const { return true; }
    virtual std::string GetUniqueKeyForJoin() const = 0;

protected:
    using BaseSchema::BaseSchema;

    void ApplySpecialParams(VNCore::Table& values) const override;
};

}  // namespace VNAnalytics::Analytics
