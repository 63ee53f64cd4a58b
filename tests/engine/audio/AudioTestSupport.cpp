/*
 * Builds the disk and memory fixtures of the audio tests. WavBytes puts a WAV file together
 * through the small Put helpers, which only append, so the order of their calls is the layout of
 * the file. Its result can go straight to a decoder or through WriteFile to disk, for instance
 * under a ScratchDir. SpyBackend turns calls into lines of text in the order they arrive, so a
 * test can compare whole sequences.
 */
#include "AudioTestSupport.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace testing_audio {

std::filesystem::path FixtureRoot() { return std::filesystem::path(MOKIRI_SOURCE_DIR) / "tests/engine/audio/fixtures"; }

ScratchDir::ScratchDir() {
    // Names only need to differ between test processes running at once; the pid and an address
    // do that without drawing on any generator.
    std::ostringstream name;
    name << "mokiri-audio-" << ::getpid() << "-" << static_cast<const void*>(this);
    path_ = std::filesystem::temp_directory_path() / name.str();
    std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    // The error_code overload reports a failed removal instead of throwing; an exception leaving a
    // destructor would end the test process.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

namespace {
// Low byte first, as RIFF wants: 0x01020304 is stored as 04 03 02 01.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
}  // namespace

std::vector<std::uint8_t> WavBytes(int sampleRate, int channels, const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. With 2205 samples the field is 36 + 4410 = 4446.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

engine::VoiceId SpyBackend::Play(const engine::ClipPtr& clip, float pitch, float volume, bool loop) {
    std::ostringstream line;
    // Ids count up from 1 and are not reused, so 0 is never handed out.
    const engine::VoiceId id = next_++;
    line << "play " << clip->Name() << " " << id << " " << volume;
    if (pitch != 1.0f) line << " pitch " << pitch;
    if (loop) line << " loop";
    calls.push_back(line.str());
    return id;
}

void SpyBackend::Stop(engine::VoiceId voice) { calls.push_back("stop " + std::to_string(voice)); }

void SpyBackend::SetVolume(engine::VoiceId voice, float volume) {
    std::ostringstream line;
    line << "volume " << voice << " " << volume;
    calls.push_back(line.str());
}

void SpyBackend::SetPaused(bool paused) { calls.push_back(paused ? "pause" : "resume"); }

}  // namespace testing_audio
