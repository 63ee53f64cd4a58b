#include "app/platform/ConnectivityCheck.h"

#include <curl/curl.h>

#include "engine/log/Log.h"

namespace app {

namespace {
// curl_global_init is not thread-safe and must run once before any handle; the game thread is
// the only caller, so a function-local static is enough.
bool CurlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}
}  // namespace

ConnectivityCheck::ConnectivityCheck(std::string url, long timeoutMs) : url_(std::move(url)), timeoutMs_(timeoutMs) {}

bool ConnectivityCheck::Run() const {
    if (!CurlReady()) {
        engine::Log("Platform: connectivity check unavailable: the network library did not start");
        return false;
    }
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs_);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs_);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // time-outs without SIGALRM in a game process
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    if (rc == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    const bool online = rc == CURLE_OK && status > 0 && status < 400;
    if (!online)
        engine::Log("Platform: connectivity check to ", url_,
                    " failed: ", rc != CURLE_OK ? curl_easy_strerror(rc) : ("HTTP " + std::to_string(status)).c_str());
    return online;
}

}  // namespace app
