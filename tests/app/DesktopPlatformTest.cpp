// The desktop stand-ins: web addresses through xdg-open without a shell, local time through the
// C library, the connectivity check against a local server.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/platform/ConnectivityCheck.h"
#include "app/platform/DesktopPlatform.h"
#include "app/platform/UrlOpener.h"
#include "engine/core/Engine.h"
#include "tests/app/RunProcess.h"

using app::UrlOpener;

TEST(UrlOpener, OnlyHttpAndHttpsAddressesAreOpened) {
    // Refusal gives a reason or nothing. Shell characters are no reason to refuse, since no shell
    // reads the address, and the scheme matches in any letter case.
    const char* allowed[] = {"http://example.com", "https://example.com/page?q=1#top", "HTTPS://Example.com/",
                             "https://example.com/a;b&c=$(rm)|`x`"};
    for (const char* url : allowed) EXPECT_FALSE(UrlOpener::Refusal(url).has_value()) << url;
    // The scheme has to be the very first text, a host has to follow it, and no space or line
    // break may appear anywhere.
    const char* refused[] = {"",
                             "example.com",
                             "file:///etc/passwd",
                             "javascript:alert(1)",
                             "fb://page/123",
                             "ftp://example.com/",
                             "-https://example.com",
                             " https://example.com",
                             "https://",
                             "https:///path",
                             "https://example.com/a b",
                             "https://example.com/\n--help",
                             "httpx://example.com"};
    for (const char* url : refused) EXPECT_TRUE(UrlOpener::Refusal(url).has_value()) << url;
}

TEST(UrlOpener, TheAddressIsOneArgumentOfXdgOpenWithNoShell) {
    UrlOpener opener;
    const std::string url = "https://example.com/?a=1;touch /tmp/x&b=$(id)";
    EXPECT_FALSE(opener.BuildArgv(url));  // a space is refused outright
    const std::string tricky = "https://example.com/?a=1;touch&b=$(id)|`id`'\"";
    // The quotes, backticks and semicolon must come through unescaped: the whole address is one
    // element after the program name.
    auto argv = opener.BuildArgv(tricky);
    ASSERT_TRUE(argv);
    EXPECT_EQ(*argv, (std::vector<std::string>{"xdg-open", tricky}));
    EXPECT_FALSE(opener.BuildArgv("file:///etc/passwd"));
}

TEST(UrlOpener, TheStartedProgramGetsTheAddressUntouched) {
    const auto dir = testing_app::TestDir();
    // A stand-in for xdg-open that writes how many arguments it got and the first one.
    const auto program = dir / "fake-open";
    // The script writes beside itself, to its own path plus ".args": the argument count, a line
    // break, then the first argument with no line break after it.
    testing_app::WriteFile(program, "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"$0.args\"\n");
    // Without the execute permission the script could not be started as a program.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    UrlOpener opener(program.string());
    const std::string url = "https://example.com/?a=1;touch%20" + (dir / "pwned").string() + "&b=$(id)|`id`";
    ASSERT_TRUE(opener.Open(url));
    // Open does not hand back the program's result, so wait for it to end; otherwise the .args
    // file might be read before it is written.
    opener.Reap(/*wait=*/true);
    EXPECT_EQ(testing_app::ReadFile(program.string() + ".args"), "1\n" + url);
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));

    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    // A program that cannot be started has to show up as false from Open itself.
    UrlOpener missing((dir / "no-such-program").string());
    EXPECT_FALSE(missing.Open("https://example.com/"));
}

TEST(DesktopPlatform, LocalTimeComesFromTheCLibraryInTheStoredForm) {
    const char* oldTz = std::getenv("TZ");
    // Copied because the setenv calls below may invalidate the pointer from getenv. Afterwards
    // oldTz only tells whether TZ was set at all, which an empty copy could not.
    const std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the changed TZ; it is needed after every change, including the
    // restore at the end.
    tzset();
    EXPECT_EQ(app::LocalTimeOf(0).Text(), "1970-01-01 00:00:00");
    EXPECT_EQ(app::LocalTimeOf(1798034709).Text(), "2026-12-23 14:05:09");
    setenv("TZ", "Asia/Tokyo", 1);  // +9 h all year, no summer time
    tzset();
    EXPECT_EQ(app::LocalTimeOf(1798034709).Text(), "2026-12-23 23:05:09");
    if (oldTz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    app::DesktopPlatform platform;
    // The current time is unknown here, so only the form, by parsing it back, and a lower bound on
    // the year are checked.
    auto now = engine::LocalDateTime::Parse(platform.LocalNowText());
    ASSERT_TRUE(now) << platform.LocalNowText();
    EXPECT_GE(now->year, 2024);
}

TEST(DesktopPlatform, QuitAsksTheEngineToStopAndNoPackagesAreInstalled) {
    engine::Engine engine;
    // The platform is not handed the engine, yet its Quit has to reach the one alive here.
    app::DesktopPlatform platform;
    EXPECT_FALSE(engine.QuitRequested());
    platform.Quit();
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_TRUE(platform.InstalledPackages().empty());
    platform.KeepScreenAwake(true);  // headless: remembered, nothing to switch
    EXPECT_TRUE(platform.ScreenKeptAwake());
}

namespace {
// A one-connection HTTP server on a free local port, answering with `reply` (or never, if empty).
class LocalServer {
public:
    // Port 0 lets the system pick a free port, and getsockname reads it back for Url. Listening
    // starts before the thread does, so a client can connect as soon as the constructor returns,
    // even if accept has not been reached.
    explicit LocalServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        listen(fd_, 1);
        thread_ = std::thread([this] {
            const int client = accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            char buf[2048];
            (void)!read(client, buf, sizeof buf);
            // With no reply the connection stays open for 700 ms, so the client meets silence and
            // not an early close.
            if (!reply_.empty())
                (void)!write(client, reply_.data(), reply_.size());
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(700));
            close(client);
        });
    }
    ~LocalServer() {
        // Wakes an accept that is still waiting, so the join can finish when no client ever came.
        // The socket is closed only after the join, while no thread can still be using its number.
        shutdown(fd_, SHUT_RDWR);
        thread_.join();
        close(fd_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};
}  // namespace

TEST(ConnectivityCheck, AnAnsweringServerIsOnline) {
    LocalServer server("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(app::ConnectivityCheck(server.Url(), 1000).Run());
}

TEST(ConnectivityCheck, ErrorsRefusalsAndSilenceAreOffline) {
    {
        // The server is reached and answers, but an error status still counts as offline.
        LocalServer server("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        EXPECT_FALSE(app::ConnectivityCheck(server.Url(), 1000).Run());
    }
    {
        // Says nothing: the time-out ends the wait.
        LocalServer server("");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(app::ConnectivityCheck(server.Url(), 200).Run());
        // The limit lies between the 200 ms time-out and the 700 ms the server stays silent, so a
        // check that waited for the server to close would fail here.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(650));
    }
    // Port 1 normally has no listener, so the connection is refused at once; the next address
    // cannot be parsed at all.
    EXPECT_FALSE(app::ConnectivityCheck("http://127.0.0.1:1/", 500).Run());
    EXPECT_FALSE(app::ConnectivityCheck("not a url", 500).Run());
}
