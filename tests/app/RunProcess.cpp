/*
 * Starts the program under test with posix_spawn, sends its standard output and error to two
 * files, waits for it to end and reads the files back into the result. Scratch data sits under one
 * folder named after the test process, holding a folder per test and the two output files. Each
 * run overwrites those files, so runs must follow one another; a result keeps its own copy of the
 * text.
 */
#include "tests/app/RunProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace testing_app {

std::vector<std::string> ProcessResult::ErrLines() const {
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

namespace {
// The process id keeps two builds running the same tests apart.
std::filesystem::path ScratchRoot() {
    return std::filesystem::temp_directory_path() / ("mokiri-app-tests-" + std::to_string(getpid()));
}
}  // namespace

std::filesystem::path TestDir() {
    // The scratch folder goes when the test program ends.
    static const bool cleanup = (std::atexit([] {
                                     // The error_code form reports failure without throwing, since
                                     // an exception leaving an atexit handler would terminate the
                                     // program.
                                     std::error_code ec;
                                     std::filesystem::remove_all(ScratchRoot(), ec);
                                 }),
                                 true);
    (void)cleanup;
    // The test info is null outside a running test, so call this from a test body or its helpers.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = ScratchRoot() / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened reads as an empty string, with no error raised.
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

ProcessResult RunMokiri(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    ProcessResult result;
    const auto dir = ScratchRoot() / "process";
    std::filesystem::create_directories(dir);
    const auto outFile = dir / "stdout", errFile = dir / "stderr";

    std::vector<std::string> argvStore{MOKIRI_EXE};
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into argvStore, which must be complete by now: growing it later could
    // move the strings.
    for (auto& a : argvStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The given variables replace the inherited ones of the same name.
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        // The name keeps its '=', so a given "HOME=x" replaces HOME but not HOMEPAGE.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const auto& v : env) replaced = replaced || v.rfind(name, 0) == 0;
        if (!replaced) envStore.push_back(entry);
    }
    envStore.insert(envStore.end(), env.begin(), env.end());
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return result;
    }
    int status = 0;
    // A signal can interrupt the wait, which is then repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal leaves exitCode at -1.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = ReadFile(outFile);
    result.err = ReadFile(errFile);
    return result;
}

}  // namespace testing_app
