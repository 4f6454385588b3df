#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/utils/mono_singleton.h"
#include "engine/base/event.h"

namespace VNGameplay {

/// The soft-currency wallet: one saved balance, which may go below zero.
class SimpleBank : public VNCore::Utils::MonoSingleton<SimpleBank> {
public:
    using LongDelegate = engine::Event<std::int64_t>;

    /// Raised with the balance when it is loaded and after every operation that may have changed it.
    static inline LongDelegate MoneyValueChanged;
    static constexpr engine::Sender SendMoneyValueChanged{MoneyValueChanged};

    std::int64_t Money() const { return m_money; }
    bool CanAfford(std::int64_t cost) const { return m_money >= cost; }

    /// Only a gain with a context is reported to analytics. Adding 0 makes the listeners redraw.
    void AddMoney(std::int64_t money, const std::optional<std::string>& context = std::nullopt);
    void OverrideMoney(std::int64_t money);
    /// False, and nothing happens, when the balance is below the cost.
    bool Purchase(std::int64_t cost);

private:
    void Init() override;
    void Book(std::int64_t balance, std::int64_t adjustment, const std::optional<std::string>& description);

    std::int64_t m_money = 0;
};

}  // namespace VNGameplay
