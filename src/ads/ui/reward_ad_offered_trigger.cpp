#include "core/vornel.h"
#include "engine/scene/describe.h"

namespace VNAds::UI {

/// On a control that offers a rewarded video: counts the offer for analytics.
class RewardAdOfferedTrigger final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RewardAdOfferedTrigger>& type) {
        type.Field("triggerOnStart", &RewardAdOfferedTrigger::m_triggerOnStart)
            .Field("triggerOnEnable", &RewardAdOfferedTrigger::m_triggerOnEnable);
    }

private:
    void OnEnable() override {
        if (m_triggerOnEnable) Vornel::IncreaseRewardAdOfferedCount();
    }
    void OnStart() override {
        if (m_triggerOnStart) Vornel::IncreaseRewardAdOfferedCount();
    }

    bool m_triggerOnStart = true;
    bool m_triggerOnEnable = false;
};

PARADE_COMPONENT(RewardAdOfferedTrigger);

}  // namespace VNAds::UI
