#pragma once
// Writes 16-bit PCM WAV files, the format every audio editor and player opens.
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace soundtool {

/// Writes interleaved float samples as 16-bit PCM. Returns an error message on failure.
std::optional<std::string> WriteWav(const std::filesystem::path& file, std::span<const float> samples, int sampleRate,
                                    int channels);

}  // namespace soundtool
