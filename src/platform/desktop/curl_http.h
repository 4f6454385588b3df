#pragma once

#include "platform/desktop/curl_tls_warnings.h"
#include "platform/http.h"

namespace platform {

/// HTTP over libcurl, on a thread of its own so that transfers go on while the game is paused. Certificates are always
/// verified. The thread starts with the first request.
class CurlHttp final : public Http {
public:
    /// `caFile` names a further certificate authority to trust, or is empty.
    explicit CurlHttp(std::string caFile = "");
    ~CurlHttp() override;

    void Carry(HttpRequest request, std::shared_ptr<HttpTransfer> transfer) override;
    bool WaitUntilIdle(double seconds) override;

private:
    class Carrier;

    std::string m_caFile;
    TlsWarnings m_tlsWarnings;
    std::unique_ptr<Carrier> m_carrier;
};

}  // namespace platform
