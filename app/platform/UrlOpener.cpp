/*
 * Checks a web address, starts the browser program on it and keeps the child's process id until it
 * has ended. Open runs Refusal before anything is started, and the ids it stores are cleared by
 * Reap, which runs at the start of the next Open and in the destructor.
 */
#include "app/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/log/Log.h"

extern char** environ;

namespace app {

namespace {
// Only `s` is folded to lower case, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}
}  // namespace

// Does not block: a browser still running is left to run on.
UrlOpener::~UrlOpener() { Reap(false); }

std::optional<std::string> UrlOpener::Refusal(std::string_view url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return std::string("only http:// and https:// addresses are opened");
    if (rest == url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#')
        return std::string("the address has no host");
    // Unsigned, so bytes from 0x80 up do not turn negative and count as control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return std::string("the address contains a space or a control character");
    return std::nullopt;
}

std::optional<std::vector<std::string>> UrlOpener::BuildArgv(std::string_view url) const {
    if (Refusal(url)) return std::nullopt;
    return std::vector<std::string>{program_, std::string(url)};
}

bool UrlOpener::Open(std::string_view url) {
    Reap(false);
    if (auto why = Refusal(url)) {
        engine::Log("Platform: not opening '", url, "': ", *why);
        return false;
    }
    std::vector<std::string> args = *BuildArgv(url);
    // These pointers lead into the strings of `args`, which must stay unchanged until the spawn
    // returns.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
    // The spawn call returns its error number instead of setting errno.
    if (rc != 0) {
        engine::Log("Platform: could not start ", program_, " to open '", url, "': ", std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    engine::Log("Platform: opening '", url, "'");
    return true;
}

void UrlOpener::Reap(bool wait) {
    std::erase_if(children_, [wait](pid_t pid) {
        int status = 0;
        pid_t r = 0;
        do {
            r = waitpid(pid, &status, wait ? 0 : WNOHANG);
        } while (r < 0 && errno == EINTR);
        // With WNOHANG a result of 0 means still running, so that id is kept for a later call.
        return r != 0;  // ended, or not our child any more
    });
}

}  // namespace app
