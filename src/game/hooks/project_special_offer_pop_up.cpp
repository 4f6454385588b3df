/*
 * Tracks whether the pop-up exists through one flag shared by all instances.
 */
#include "game/hooks/project_special_offer_pop_up.h"

#include "engine/scene/describe.h"

PARADE_COMPONENT(ProjectSpecialOfferPopUp);

void ProjectSpecialOfferPopUp::OnCreate() {
    s_enabled = true;
}

void ProjectSpecialOfferPopUp::OnDestroy() {
    s_enabled = false;
}
