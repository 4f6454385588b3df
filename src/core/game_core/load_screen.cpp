#include "core/localisation/localisation_access.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace VNGameCore::LoadGame {

/// Fills in the loading screen's text, because the screen is made before the language is known.
class VNLoadScreen final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VNLoadScreen>& type) {
        type.Field("loadingText", &VNLoadScreen::m_loadingText);
    }

private:
    void OnStart() override {
        m_loadingText->SetText(VNCore::Arbor::Localisation()->GetLocalisedString("LoadingScreen.Loading"));
    }

    engine::Handle<engine::Text> m_loadingText;
};

PARADE_COMPONENT(VNLoadScreen);

}  // namespace VNGameCore::LoadGame
