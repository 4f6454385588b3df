/*
 * Switches parts of a model on and off so that only those listing the given cosmetic stay on.
 */
#include "game/cosmetics/cosmetic_item.h"

#include "engine/scene/describe.h"

using namespace engine;

PARADE_COMPONENT(CosmeticItem);

void CosmeticItem::Describe(TypeBuilder<CosmeticItem>& type) {
    type.Field("clientIds", &CosmeticItem::clientIds);
}

CosmeticItem::Items CosmeticItem::AllBelow(const SceneObject& model) {
    // Inactive pieces must be found too, or one already switched off could not be brought back.
    const auto items = model.GetComponentsInChildren<CosmeticItem>(Inactive::INCLUDE);
    return {items.begin(), items.end()};
}

void CosmeticItem::ShowOnly(const Items& items, const std::string& clientID) {
    // Two passes, because with two items on one object the second could otherwise switch off what
    // the first switched on.
    for (const Handle<CosmeticItem>& item : items) item->Object().SetActive(false);
    for (const Handle<CosmeticItem>& item : items) item->CheckEnable(clientID);
}

void CosmeticItem::CheckEnable(const std::string& clientID) {
    if (std::ranges::find(clientIds, clientID) != clientIds.end()) Object().SetActive(true);
}
