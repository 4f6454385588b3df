#include "backend/requests/ad_requests.h"

#include "core/utils/time_utils.h"
#include "core/utils/vendor_id.h"

using namespace VNCore;

namespace VNServer::Requests {

void CrossPromotionRequest::RequestCrossPromotion(const BaseOptions& options, ErrorCallback error,
                                                  ResponseCallback success, ResponseCallback cache) {
    options.Queue({.endpoint = "cross-promotion", .cacheToDisk = true}, error, success, cache);
}

void CrossPromotionServer::GetCrossPromotion(std::int32_t cacheTimeout) {
    CrossPromotionRequest::RequestCrossPromotion(OptionsWith(cacheTimeout),
                                                 Forward(m_delegate, &IDelegate::GetCrossPromotionFailed),
                                                 Forward(m_delegate, &IDelegate::GetCrossPromotionSuccess),
                                                 Forward(m_delegate, &IDelegate::GetCrossPromotionCache));
}

void XPromoRequest::XPromoOptions::UpdateArgs(Table& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("vornel_sdk_version", m_vornelSDKVersion);
}

void XPromoRequest::RequestXPromo(const XPromoOptions& options, ErrorCallback error, ResponseCallback success,
                                  ResponseCallback cache) {
    options.Queue({.endpoint = "xpromo/query"}, error, success, cache);
}

void XPromoServer::GetXPromo(const std::string& vornelSDKVersion) {
    XPromoRequest::RequestXPromo(XPromoRequest::XPromoOptions(vornelSDKVersion),
                                 Forward(m_delegate, &IDelegate::GetXPromoFromServerFail),
                                 Forward(m_delegate, &IDelegate::GetXPromoFromServerSuccess),
                                 Forward(m_delegate, &IDelegate::GetXPromoCacheFromServer));
}

AdsRequests::MopubILDROptions::MopubILDROptions(std::string vendorID, std::string impressionData,
                                                std::optional<std::string> adUniqueID, std::int64_t deviceTime)
    : m_vendorID(std::move(vendorID)),
      m_impressionData(std::move(impressionData)),
      m_adUniqueID(std::move(adUniqueID)),
      m_deviceTime(deviceTime) {}

void AdsRequests::MopubILDROptions::UpdateArgs(Table& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("vendor_id", m_vendorID);
    args.Set("ildr_response", m_impressionData);
    args.Set("device_time_ms", m_deviceTime);
    args.Set("client_unique_id", m_adUniqueID);
}

void AdsRequests::MopubILRD(const MopubILDROptions& options, ErrorCallback error, ResponseCallback success) {
    options.Queue({.method = "POST", .endpoint = "mopub-impressions"}, error, success);
}

void AdsServer::SendMopubILRD(const std::string& json, const std::optional<std::string>& uniqueID) {
    AdsRequests::MopubILRD({Utils::VendorID::get(), json, uniqueID, Utils::TimeUtils::GetEpochTimeMills()},
                           MopubILRDError, MopubILRDSuccess);
}

}  // namespace VNServer::Requests
