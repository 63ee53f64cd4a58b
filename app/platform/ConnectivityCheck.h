#pragma once
// "Is the network there?": one HEAD request to a configurable address with a short time-out.
#include <string>

namespace app {

class ConnectivityCheck {
public:
    static constexpr long kDefaultTimeoutMs = 2000;
    /// A public address that answers HEAD requests and is meant to stay up.
    static constexpr const char* kDefaultUrl = "https://example.com/";

    explicit ConnectivityCheck(std::string url = kDefaultUrl, long timeoutMs = kDefaultTimeoutMs);

    /// True when the request got an HTTP answer below 400 within the time-out.
    bool Run() const;
    const std::string& Url() const { return url_; }

private:
    std::string url_;
    long timeoutMs_;
};

}  // namespace app
