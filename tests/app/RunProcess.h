#pragma once
// Runs the mokiri executable as a child process and collects what it printed.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testing_app {

struct ProcessResult {
    int exitCode = -1;  // -1 when it did not end normally
    std::string out;
    std::string err;
    /// The non-empty lines of `err`.
    std::vector<std::string> ErrLines() const;
};

/// `mokiri ARGS...`, with `env` ("NAME=value") added to the environment.
ProcessResult RunMokiri(const std::vector<std::string>& args, const std::vector<std::string>& env = {});

/// A fresh, empty folder for this test (emptied again by each call).
std::filesystem::path TestDir();
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& text);

/// The first object of a state dump whose path ends with `suffix`, or null.
inline const nlohmann::json* DumpObjectAt(const nlohmann::json& dump, const std::string& suffix) {
    for (const auto& o : dump["objects"])
        if (o["path"].get<std::string>().ends_with(suffix)) return &o;
    return nullptr;
}

}  // namespace testing_app
