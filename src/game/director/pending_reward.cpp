/*
 * Keeps a case's unpaid reward as a balance in ResourcesManager, where it can be added to,
 * multiplied and finally moved to the bank. The class holds no state of its own, so every call
 * reads or writes that one balance. Products saturate instead of wrapping, so a large factor
 * cannot turn a reward negative.
 */
#include "game/director/pending_reward.h"

#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "gameplay_kit/wallet/resources_manager.h"
#include "gameplay_kit/wallet/simple_bank.h"
#include "settings/sections.h"

using VNGameplay::ResourcesManager;

int PendingReward::SpecialCaseMultiplier() {
    return Vornel::GetSubscribed() ? VIP_SPECIAL_MULT
                                   : VNGameSettings::Sections::Gameplay()->SpecialCaseCoinMultiplier();
}

void PendingReward::Register() {
    ResourcesManager::Instance().RegisterResource(RESOURCE_TEMP_MONEY);
}

std::int64_t PendingReward::Amount() {
    return ResourcesManager::Instance().GetResource(RESOURCE_TEMP_MONEY);
}

void PendingReward::Add(std::int64_t amount) {
    ResourcesManager::Instance().Add(RESOURCE_TEMP_MONEY, amount);
}

void PendingReward::Multiply(std::int64_t factor) {
    ResourcesManager::Instance().OverrideValue(RESOURCE_TEMP_MONEY, engine::SaturatingMultiply(Amount(), factor));
}

std::int64_t PendingReward::Pay(std::int64_t factor, const char* context) {
    // With 50 waiting and a factor of 3, the bank gets 150 and the balance drops to 0. A sum of 0
    // or less leaves the balance as it was, but is still returned.
    const std::int64_t sum = engine::SaturatingMultiply(Amount(), factor);
    if (sum > 0) {
        // Cleared first, so that no save can hold both the debt and its payment.
        ResourcesManager::Instance().OverrideValue(RESOURCE_TEMP_MONEY, 0);
        VNGameplay::SimpleBank::Instance().AddMoney(sum, context);
    }
    return sum;
}
