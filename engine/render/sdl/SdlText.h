#pragma once
// Text blocks to pixels with SDL2_ttf: words wrapped at the block's width, coloured runs,
// lines aligned, an optional shadow and dark outline under the letters. Fonts are opened
// from one folder (DejaVu's by default) and kept open by file, size and outline.
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/TextBlock.h"

namespace engine {

class SdlText {
public:
    static constexpr const char* kDefaultFontFolder = "/usr/share/fonts/truetype/dejavu";

    /// `fontFolder` empty: MOKIRI_FONT_DIR when set, else kDefaultFontFolder.
    explicit SdlText(std::filesystem::path fontFolder = {});
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    void SetFontFolder(std::filesystem::path folder);
    const std::filesystem::path& FontFolder() const { return folder_; }

    /// An RGBA surface of the block (the caller frees it), or null with `error` set (a missing
    /// font names the file and how to point elsewhere; an empty text gives null and no error).
    SDL_Surface* Render(const TextBlock& block, std::string& error);

private:
    TTF_Font* Font(const std::string& file, int size, int outline, std::string& error);

    std::filesystem::path folder_;
    bool ready_ = false;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
};

}  // namespace engine
