#include "core/utils/base_behaviour.h"

namespace VNCore::Utils {

void BaseBehaviour::OnDestroy() {
    HandleDestroyed();
}

}  // namespace VNCore::Utils
