#pragma once
// Shared by the fuzz targets: a scratch folder of this process, a content folder that is the
// real one with some files put in by the fuzzer, and a quiet log.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

/// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A folder of this process's own, made on first use (in /dev/shm when there is one, so the
/// targets that go through files do not wear the disk); removed at exit, or by the next target
/// to start when a time limit or a crash skipped the exit handlers.
const std::filesystem::path& Scratch();

/// The repository's content folder.
std::filesystem::path RealContent();

/// A content folder under Scratch() whose folders and files link to the real content, except
/// that the folders named in `writable` are real folders (their entries still linked), so a
/// target can put a file of its own beside the real ones. Made once per process.
const std::filesystem::path& OverlayContent(std::initializer_list<std::string_view> writable);

void WriteFile(const std::filesystem::path& file, std::string_view bytes);
std::string ReadFile(const std::filesystem::path& file);

/// Keeps log lines out of the fuzzer's output and the ring buffer small; call once.
void QuietLog();

/// Stops the run with a message when a property that must hold does not (libFuzzer saves the
/// input that did it).
[[noreturn]] void Broken(std::string_view what);

}  // namespace fuzz
