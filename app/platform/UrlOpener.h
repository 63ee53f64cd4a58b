#pragma once
// Opens web addresses in the desktop's browser with xdg-open, started directly (posix_spawnp,
// no shell), so no character of an address is ever interpreted. Only http:// and https://
// addresses are opened; anything else is refused with a log line.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class UrlOpener {
public:
    /// `program` is looked up on PATH; tests give a stand-in that records its arguments.
    explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    /// Why `url` may not be opened, or no value when it may: the scheme must be http or https
    /// (any case), a host must follow, and no control character or space may appear.
    static std::optional<std::string> Refusal(std::string_view url);
    /// The argument vector that opens `url`: the program, then the address as one argument.
    /// No value when the address is refused.
    std::optional<std::vector<std::string>> BuildArgv(std::string_view url) const;

    /// Starts the program on `url` without waiting for it. False (with a log line) when the
    /// address is refused or the program could not be started.
    bool Open(std::string_view url);
    /// Collects the programs started earlier that have ended; `wait` blocks until they all have.
    void Reap(bool wait = false);

private:
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace app
