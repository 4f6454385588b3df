/*
 * Links each object type name that the backend uses to the record type that stands for it, by
 * filling the static registry of ServerObjectFactory. It has to run before the factory is asked
 * for one of these names.
 */
#include "backend/records/record_types.h"

#include "backend/model/server_object_factory.h"
#include "backend/records/cross_promotion.h"
#include "backend/records/gdpr_consent_record.h"
#include "backend/records/holdings.h"
#include "backend/records/player.h"
#include "backend/records/products.h"
#include "backend/records/xpromo.h"
#include "settings/document/game_settings.h"

namespace VNServer::Requests {

void RegisterFrameworkRecordTypes() {
    using Factory = Server::ServerObjectFactory;
    Factory::RegisterType<Player>("player");
    // The one type here from outside the backend's own records; the settings document is
    // registered under "game".
    Factory::RegisterType<VNGameSettings::GameSettings::GameSettings>("game");
    Factory::RegisterType<Product>("product");
    Factory::RegisterType<Bank>("bank");
    Factory::RegisterType<Currency>("currency");
    Factory::RegisterType<ProductCategory>("product_category");
    Factory::RegisterType<InventoryItem>("inventory_item");
    // Some names differ from the type, as here and in "inventory_item_category" for
    // InventoryCategory, so a name cannot be derived from its type.
    Factory::RegisterType<Inventory>("base_inventory");
    Factory::RegisterType<InventoryGroup>("inventory_group");
    Factory::RegisterType<InventoryCategory>("inventory_item_category");
    Factory::RegisterType<PurchaseRule>("purchase_rule");
    Factory::RegisterType<ItemRarity>("item_rarity");
    Factory::RegisterType<MutationHistoryData>("mutation_history_data");
    Factory::RegisterType<ProductSpecialOffer>("product_special_offer");
    Factory::RegisterType<CrossPromotionAd>("cross_promotion_ad");
    Factory::RegisterType<CrossPromotionLocationInfo>("cross_promotion_location");
    // XPromoCampaign has no entry of its own, because it comes nested in this record.
    Factory::RegisterType<XPromoStruct>("xpromo_struct");
    Factory::RegisterType<XPromoCreative>("xpromo_creative");
    Factory::RegisterType<GDPRConsentRecord>("gdpr_consent_record");
}

}  // namespace VNServer::Requests
