#pragma once

#include "platform/http.h"

namespace test {

/// A network that a test scripts. A request that no rule matches stays pending until the test ends it, or until its
/// time-out passes on the stepped clock. Answers arrive in the next frame.
class FakeHttp final : public platform::Http {
public:
    using Responder = std::function<platform::HttpResponse(const platform::HttpRequest&)>;

    struct Exchange {
        platform::HttpRequest request;
        std::shared_ptr<platform::HttpTransfer> transfer;

        void Answer(int status, std::string body = "") const;
        /// As a network error: no HTTP answer.
        void Fail(std::string why = "could not connect") const;
    };

    /// Answers every later request whose URL contains `urlPart`. The newest matching rule wins.
    void On(std::string urlPart, Responder responder);
    void On(std::string urlPart, int status, std::string body);

    /// Every request whose URL contains `urlPart`, oldest first; and those of them that have not ended.
    std::vector<Exchange> Sent(std::string_view urlPart = "") const;
    std::vector<Exchange> Pending(std::string_view urlPart = "") const;

    void Carry(platform::HttpRequest request, std::shared_ptr<platform::HttpTransfer> transfer) override;
    /// Once stalled, waiting while a request is pending takes the whole time given, as with a backend that never
    /// answers.
    bool WaitUntilIdle(double seconds) override;
    void Stall() { m_stalled = true; }

private:
    bool m_stalled = false;
    std::vector<std::pair<std::string, Responder>> m_rules;
    std::vector<Exchange> m_exchanges;
};

}  // namespace test
