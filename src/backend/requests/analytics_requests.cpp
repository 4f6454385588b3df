#include "backend/requests/analytics_requests.h"

using namespace VNCore;

namespace VNServer::Requests {

void ServerAnalytics::AnalyticsOptions::UpdateArgs(Table& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("events", m_events);
    if (m_forceRecordAnalytics) args.Set("force_record_analytics", true);
}

void ServerAnalytics::Send(const AnalyticsOptions& options, ErrorCallback error, ResponseCallback success) {
    options.Queue({.method = "POST",
                   .endpoint = "analytics_events",
                   .retryRequestFromDisk = true,
                   .ignoreFrozenRequestsFlag = true},
                  std::move(error), std::move(success));
}

void GDPR::GDPROptions::UpdateArgs(Table& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("consent_list", Fields::Generate(m_consentList, Fields::Form::UPLOADABLE_KEYS));
}

void GDPR::Update(GDPROptions options, ErrorCallback error, ResponseCallback success, ResponseCallback cache) {
    options.requestGroupId.clear();
    options.cacheTimeOut = 0;
    options.Queue({.method = "PUT",
                   .endpoint = "gdpr",
                   .action = "consent",
                   .retryRequestFromDisk = true,
                   .ignoreFrozenRequestsFlag = true},
                  std::move(error), std::move(success), std::move(cache));
}

void GDPRServer::UpdateGDPRAgreed(const std::string& version, bool agreed, std::int64_t time) {
    SendUpdatedGDPRAgreed(version, agreed, time);
}

void GDPRServer::UpdatePrivacyPolicyAgreed(const std::string& version, bool agreed, std::int64_t time) {
    SendUpdatedGDPRAgreed(version, agreed, time);
}

void GDPRServer::SendUpdatedGDPRAgreed(const std::string& version, bool agreed, std::int64_t time) {
    GDPRConsentRecord::Element consent;
    consent.consentID = version;
    consent.status = agreed ? "consented" : "refused";
    consent.deviceTime = time;
    GDPR::Update(GDPR::GDPROptions({consent}), GDPRError, GDPRSuccess, {});
}

}  // namespace VNServer::Requests
