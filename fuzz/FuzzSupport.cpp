/*
 * Gives each fuzz process its own folder and builds inside it the content the targets read. The
 * folder carries the process id in its name, which is how a later process tells whether the owner
 * still runs. The overlay links to the real content and has real folders only where a target
 * writes.
 */
#include "fuzz/FuzzSupport.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/log/Log.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kScratchPrefix = "mokiri-fuzz-";

void RemoveScratch() {
    std::error_code ec;
    fs::remove_all(Scratch(), ec);
}

// libFuzzer ends a run in ways that skip exit handlers (a time limit, a crash), so each target
// also clears the folders of targets that are no longer running.
void RemoveDeadScratches(const fs::path& base) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(base, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kScratchPrefix)) continue;
        char* end = nullptr;
        // "mokiri-fuzz-123" gives 123 with end at the terminator; "mokiri-fuzz-12x" stops at the x
        // and is skipped. Zero and negative numbers are refused because kill would take them as
        // process groups.
        const long pid = std::strtol(name.c_str() + kScratchPrefix.size(), &end, 10);
        if (pid <= 0 || *end != '\0') continue;
        // Signal 0 only tests for the process. An error other than ESRCH, such as EPERM for
        // another user's process, does not show that it has ended, so the folder stays.
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
}

}  // namespace

const fs::path& Scratch() {
    static const fs::path dir = [] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        RemoveDeadScratches(base);
        const fs::path own = base / (std::string(kScratchPrefix) + std::to_string(getpid()));
        fs::remove_all(own, ec);  // left by an earlier process with this id
        // Also false when the folder still exists, so a leftover that could not be removed stops
        // the run here.
        if (!fs::create_directory(own, ec)) Broken("cannot make a scratch folder " + own.string());
        std::atexit(RemoveScratch);
        return own;
    }();
    return dir;
}

fs::path RealContent() {
    if (const char* env = std::getenv("MOKIRI_CONTENT"); env && *env) return env;
    return fs::path(MOKIRI_SOURCE_DIR) / "content";
}

const fs::path& OverlayContent(std::initializer_list<std::string_view> writable) {
    // Only the first call's list counts; a later call with other names gets the same overlay.
    static const fs::path root = [&] {
        const fs::path real = RealContent();
        const fs::path overlay = Scratch() / "content";
        fs::create_directories(overlay);
        for (const auto& entry : fs::directory_iterator(real)) {
            const std::string name = entry.path().filename().string();
            bool own = false;
            for (std::string_view w : writable) own = own || name == w;
            if (!own) {
                fs::create_symlink(entry.path(), overlay / name);
                continue;
            }
            fs::create_directory(overlay / name);
            for (const auto& inner : fs::directory_iterator(entry.path()))
                fs::create_symlink(inner.path(), overlay / name / inner.path().filename());
        }
        // Covers writable names the real content lacks; folders made above are left as they are.
        for (std::string_view w : writable) fs::create_directories(overlay / w);
        return overlay;
    }();
    return root;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    // Opening follows links, so writing to a linked name would change the real file; remove the
    // link first.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Broken("cannot write " + file.string());
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void QuietLog() {
    engine::Logger::Get().SetEcho(false);
    engine::Logger::Get().SetCapacity(16);
}

void Broken(std::string_view what) {
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
