#pragma once

#include "backend/requests/base_server.h"

namespace VNServer::Requests {

struct CrossPromotionRequest {
    static void RequestCrossPromotion(const BaseOptions& options, ErrorCallback error, ResponseCallback success,
                                      ResponseCallback cache);
};

/// Fetches the cross-promotion videos and their locations.
class CrossPromotionServer : public BaseServer {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual void GetCrossPromotionSuccess(const Response& response) = 0;
        virtual void GetCrossPromotionCache(const Response& response) = 0;
        virtual void GetCrossPromotionFailed() = 0;
    };

    explicit CrossPromotionServer(IDelegate& delegate) : m_delegate(delegate) {}

    void GetCrossPromotion(std::int32_t cacheTimeout);

private:
    IDelegate& m_delegate;
};

struct XPromoRequest {
    struct XPromoOptions : BaseOptions {
        explicit XPromoOptions(std::string vornelSDKVersion) : m_vornelSDKVersion(std::move(vornelSDKVersion)) {}
        void UpdateArgs(VNCore::Table& args) const override;

    private:
        std::string m_vornelSDKVersion;
    };

    static void RequestXPromo(const XPromoOptions& options, ErrorCallback error, ResponseCallback success,
                              ResponseCallback cache);
};

/// Fetches the promotional campaigns chosen for this player.
class XPromoServer : public BaseServer {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual void GetXPromoFromServerSuccess(const Response& response) = 0;
        virtual void GetXPromoCacheFromServer(const Response& response) = 0;
        virtual void GetXPromoFromServerFail() = 0;
    };

    explicit XPromoServer(IDelegate& delegate) : m_delegate(delegate) {}

    void GetXPromo(const std::string& vornelSDKVersion);

private:
    IDelegate& m_delegate;
};

struct AdsRequests {
    struct MopubILDROptions : BaseOptions {
        MopubILDROptions(std::string vendorID, std::string impressionData, std::optional<std::string> adUniqueID,
                         std::int64_t deviceTime);
        void UpdateArgs(VNCore::Table& args) const override;

    private:
        std::string m_vendorID;
        std::string m_impressionData;
        std::optional<std::string> m_adUniqueID;
        std::int64_t m_deviceTime;
    };

    static void MopubILRD(const MopubILDROptions& options, ErrorCallback error, ResponseCallback success);
};

/// Reports the revenue of one ad impression. The outcome is not reported.
class AdsServer : public BaseServer {
public:
    /// Without an id when the SDK showed an ad whose impression it never reported.
    void SendMopubILRD(const std::string& json, const std::optional<std::string>& uniqueID);

private:
    static void MopubILRDSuccess(const Response& /*response*/) {}
    static void MopubILRDError(const VNCore::Table& /*error*/) {}
};

}  // namespace VNServer::Requests
