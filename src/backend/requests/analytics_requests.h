#pragma once

#include <vector>

#include "backend/records/gdpr_consent_record.h"
#include "backend/requests/base_server.h"

// Analytics batches and consent. Both are sent while requests are frozen, and again after a restart if need be.
namespace VNServer::Requests {

struct ServerAnalytics {
    struct AnalyticsOptions : BaseOptions {
        AnalyticsOptions(VNCore::List events, bool forceRecordAnalytics)
            : m_events(std::move(events)), m_forceRecordAnalytics(forceRecordAnalytics) {}
        void UpdateArgs(VNCore::Table& args) const override;

    private:
        VNCore::List m_events;
        bool m_forceRecordAnalytics;
    };

    static void Send(const AnalyticsOptions& options, ErrorCallback error, ResponseCallback success);
};

struct GDPR {
    struct GDPROptions : BaseOptions {
        explicit GDPROptions(std::vector<GDPRConsentRecord::Element> consentList)
            : m_consentList(std::move(consentList)) {}
        void UpdateArgs(VNCore::Table& args) const override;

    private:
        std::vector<GDPRConsentRecord::Element> m_consentList;
    };

    static void Update(GDPROptions options, ErrorCallback error, ResponseCallback success, ResponseCallback cache);
};

/// Tells the backend what the player answered. The outcome is not reported.
class GDPRServer : public BaseServer {
public:
    void UpdateGDPRAgreed(const std::string& version, bool agreed, std::int64_t time);
    void UpdatePrivacyPolicyAgreed(const std::string& version, bool agreed, std::int64_t time);

private:
    static void SendUpdatedGDPRAgreed(const std::string& version, bool agreed, std::int64_t time);
    static void GDPRSuccess(const Response& /*response*/) {}
    static void GDPRError(const VNCore::Table& /*error*/) {}
};

}  // namespace VNServer::Requests
