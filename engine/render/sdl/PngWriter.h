#pragma once
// Writes a picture as PNG with zlib at its fastest level: a screenshot is read once by a person
// or a test, so a few more bytes matter less than the tens of milliseconds the default level
// spends (the pixels are the same either way).
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// `pixels`: `height` rows of `width` straight-alpha ARGB8888 words, `pitch` bytes apart.
/// False with `error` when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const uint32_t* pixels, int width, int height, int pitch,
              std::string& error);

}  // namespace engine
