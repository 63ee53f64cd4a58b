#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/log/Log.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

void RemoveScratch() {
    std::error_code ec;
    fs::remove_all(Scratch(), ec);
}

}  // namespace

const fs::path& Scratch() {
    static const fs::path dir = [] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "mokiri-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) Broken("cannot make a scratch folder");
        std::atexit(RemoveScratch);
        return fs::path(pattern);
    }();
    return dir;
}

fs::path RealContent() {
    if (const char* env = std::getenv("MOKIRI_CONTENT"); env && *env) return env;
    return fs::path(MOKIRI_SOURCE_DIR) / "content";
}

const fs::path& OverlayContent(std::initializer_list<std::string_view> writable) {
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
        for (std::string_view w : writable) fs::create_directories(overlay / w);
        return overlay;
    }();
    return root;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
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
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
