/*
 * Converts the samples to 16-bit integers, builds the complete WAV image in memory and then writes
 * it to disk in one call. The header goes through small append helpers, so the order of those
 * calls is the file layout. Its sizes come from the converted samples before the first byte is
 * appended, so nothing is patched afterwards. Failures come back as text, and an empty optional
 * means success.
 */
#include "tools/soundtool/WavWriter.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/synth/Pcm.h"

namespace soundtool {

namespace {

// WAV is little-endian whatever the host is, so bytes are laid out by hand.
void Put16(std::vector<unsigned char>& out, std::uint32_t value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void PutTag(std::vector<unsigned char>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::optional<std::string> WriteWav(const std::filesystem::path& file, std::span<const float> samples, int sampleRate,
                                    int channels) {
    if (channels < 1 || channels > 2 || sampleRate <= 0) return "unsupported format";
    const std::vector<std::int16_t> pcm = engine::synth::ToInt16(samples);
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);

    std::vector<unsigned char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // The RIFF size leaves out the tag and this field: 44 header bytes minus 8 gives 36, plus the
    // data.
    Put32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);  // size of the format block that follows
    Put16(bytes, 1);   // integer PCM
    Put16(bytes, static_cast<std::uint32_t>(channels));
    Put32(bytes, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, so 44100 Hz stereo gives 44100 * 4 = 176400.
    Put32(bytes, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    Put16(bytes, blockAlign);
    Put16(bytes, 16);  // bits per sample
    PutTag(bytes, "data");
    Put32(bytes, dataBytes);
    for (std::int16_t sample : pcm) Put16(bytes, static_cast<std::uint16_t>(sample));

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot create " + file.string();
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return "cannot write " + file.string();
    return std::nullopt;
}

}  // namespace soundtool
