#pragma once

#include <cstdint>
#include <string>

#include "core/haptics/haptic_type.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace VNGameplay {

/// Base of texts that count toward a new amount, a share of the remaining way at each step.
class CountingWidget : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CountingWidget>& type);

    /// With `animate`, a new value is counted toward from the previous one; without, it is shown at once.
    void SetValue(std::int64_t newValue, bool animate);

protected:
    virtual std::string Format(std::int64_t amount) const = 0;
    void WriteText() const;
    void OnEnable() override;

    engine::Handle<engine::Text> m_text;
    std::string m_prefix;
    std::string m_suffix;

private:
    engine::Routine Count();
    void TickHaptics();

    /// Each step covers one such part of the remaining way.
    int m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    bool m_hapticsEnabled = false;
    float m_timeBetweenHaptics = 0.2f;
    VNHaptics::Haptics::HapticType m_hapticType = VNHaptics::Haptics::HapticType::LIGHT;

    float m_hapticTimer = 0;
    std::int64_t m_value = 0;
    std::int64_t m_followValue = 0;
};

/// Shows the wallet's balance.
class CoinWidget : public CountingWidget {
public:
    static constexpr const char* MONEY_FORMAT = "Generic.MoneyFormat";

    static void Describe(engine::TypeBuilder<CoinWidget>& type);

    void SetMoney() const { WriteText(); }

private:
    void OnStart() override;
    void HandleMoneyEarned(std::int64_t newAmount) { SetValue(newAmount, true); }
    std::string Format(std::int64_t amount) const override;

    /// The language's money format in place of the prefix and the suffix.
    bool m_localised = false;
};

/// Shows one of the ResourcesManager's amounts.
class ResourcesWidget : public CountingWidget {
public:
    static void Describe(engine::TypeBuilder<ResourcesWidget>& type);

    void Init();

private:
    void OnCreate() override;
    void HandleResourceChanged(const std::string& resource, std::int64_t newAmount);
    std::string Format(std::int64_t amount) const override;

    std::string m_resource;
};

}  // namespace VNGameplay
