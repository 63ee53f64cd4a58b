// Opening the preference store from any file bytes: it never crashes or throws, a file that is
// not ours is moved aside byte for byte as it was (ours may have had its journal played back
// first), and the store it ends with saves and reads back.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/prefs/Prefs.h"
#include "fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

namespace {

// The application id in the SQLite header, as the store writes it.
bool MarkedAsOurs(const std::string& bytes) { return bytes.size() >= 72 && bytes.compare(68, 4, "MKPF") == 0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path dir = fuzz::Scratch() / "store";
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.db";
    const std::string bytes(fuzz::Text(data, size));
    fuzz::WriteFile(file, bytes);

    {
        auto prefs = engine::Prefs::Open(file);
        if (prefs->File() != file) fuzz::Broken("a store in a usable folder fell back to memory");
        (void)prefs->All();
        prefs->SetInt("fuzz", 7);
        prefs->SetString("text", "kept");
        if (!prefs->Save()) fuzz::Broken("the store it opened does not save");
    }
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".unreadable-") == std::string::npos || name.ends_with("-journal")) continue;
        ++aside;
        if (!MarkedAsOurs(bytes) && fuzz::ReadFile(entry.path()) != bytes)
            fuzz::Broken("a file that is not ours was changed before it was moved aside");
    }
    if (aside > 1) fuzz::Broken("more than one file moved aside");

    auto again = engine::Prefs::Open(file);
    if (again->GetInt("fuzz") != 7 || again->GetString("text") != "kept") fuzz::Broken("a save did not read back");
    return 0;
}
