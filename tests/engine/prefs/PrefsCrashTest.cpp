// A process killed with SIGKILL while it saves must leave a store that opens at one complete save.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

constexpr int kKeys = 40;
constexpr int kKills = 30;

// Long enough to need overflow pages, with a length that changes from save to save so pages are
// split and freed, not only rewritten in place.
std::string TextFor(int round) {
    std::string text = "round " + std::to_string(round) + " ";
    text.append(static_cast<std::size_t>(round % 7 + 1) * 700, static_cast<char>('a' + round % 26));
    return text;
}

// Every save gives every key the same round number, so a file holding a mix of two saves shows.
void SaveRound(Prefs& prefs, int round, int reportFd) {
    for (int k = 0; k < kKeys; ++k) prefs.SetInt("k" + std::to_string(k), round);
    prefs.SetFloat("float", static_cast<float>(round) + 0.25f);
    prefs.SetString("text", TextFor(round));
    if (round % 2 == 1) {
        prefs.SetInt("odd", round);
    } else {
        prefs.DeleteKey("odd");
    }
    if (!prefs.Save()) _exit(3);
    if (write(reportFd, &round, sizeof round) != sizeof round) _exit(4);
}

[[noreturn]] void SaveForever(const fs::path& file, int reportFd) {
    engine::Logger::Get().SetEcho(false);
    auto prefs = Prefs::Open(file);
    for (int round = prefs->GetInt("k0") + 1;; ++round) SaveRound(*prefs, round, reportFd);
}

// The file must hold exactly the reported save or the one after it (done, but killed before it
// could report), with every key agreeing.
void ExpectOneCompleteSave(const fs::path& file, int lastReported) {
    engine::Logger::Get().Clear();
    auto prefs = Prefs::Open(file);
    ASSERT_FALSE(engine::Logger::Get().Contains("not a readable store")) << engine::Logger::Get().Lines().front();
    ASSERT_EQ(prefs->File(), file);
    const int round = prefs->GetInt("k0");
    EXPECT_TRUE(round == lastReported || round == lastReported + 1)
        << "file holds round " << round << ", child reported " << lastReported;
    for (int key = 1; key < kKeys; ++key) ASSERT_EQ(prefs->GetInt("k" + std::to_string(key)), round) << key;
    EXPECT_EQ(prefs->GetFloat("float"), static_cast<float>(round) + 0.25f);
    EXPECT_EQ(prefs->GetString("text"), TextFor(round));
    EXPECT_EQ(prefs->HasKey("odd"), round % 2 == 1);
    prefs.reset();
    EXPECT_EQ(prefstest::IntegrityOf(file), "ok");
}

int ReadReports(int fd, int last) {
    for (int round; read(fd, &round, sizeof round) == sizeof round;) last = round;
    return last;
}

struct Killed {
    int lastReported = 0;  // the last save the child said it completed
    bool hotJournal = false;
};

Killed RunAndKill(const fs::path& file, useconds_t delay) {
    int fds[2];
    if (pipe(fds) != 0) ADD_FAILURE() << "pipe failed";
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        SaveForever(file, fds[1]);
    }
    close(fds[1]);
    Killed k;
    // Only kill after one save is known complete, so there is a save the file must hold.
    if (read(fds[0], &k.lastReported, sizeof k.lastReported) != sizeof k.lastReported) {
        ADD_FAILURE() << "the child never completed a save";
    }
    usleep(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped by itself, status " << status;
    k.lastReported = ReadReports(fds[0], k.lastReported);
    close(fds[0]);
    std::error_code ec;
    k.hotJournal = fs::exists(fs::path(file.string() + "-journal"), ec);
    return k;
}

TEST(PrefsCrash, KilledWhileSavingLeavesOneCompleteSave) {
    prefstest::TempDir dir;
    const fs::path file = dir / "prefs.db";
    int hotJournals = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        // Spread the kills over the save cycle without any chance involved.
        const auto delay = static_cast<useconds_t>((kill * 1237) % 6000);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay) + " us");
        const Killed k = RunAndKill(file, delay);
        hotJournals += k.hotJournal;
        ExpectOneCompleteSave(file, k.lastReported);
        if (HasFatalFailure()) return;
    }
    // Not asserted (timing decides), but it shows the kills did land inside saves.
    RecordProperty("KillsInsideASave", hotJournals);
    std::printf("%d of %d kills left a hot journal\n", hotJournals, kKills);
}

// ---- Killed at each file operation in turn --------------------------------------------------------
// A timed kill rarely lands between two page writes, the moment that matters most. This SQLite
// file layer passes everything to the real one but kills the process just before its Nth write,
// sync, truncate or delete, so every step of a save gets its turn.

sqlite3_vfs* gRealVfs = nullptr;
sqlite3_vfs gKillingVfs;
sqlite3_io_methods gKillingMethods;
long gOperationsLeft = -1;  // negative: not armed

struct KillingFile {
    sqlite3_file base;
    sqlite3_file* real;  // the real file's state, stored right behind this struct
};

void Operation() {
    if (gOperationsLeft >= 0 && gOperationsLeft-- == 0) raise(SIGKILL);
}

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<KillingFile*>(f)->real; }

int KillingOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* k = reinterpret_cast<KillingFile*>(file);
    k->real = reinterpret_cast<sqlite3_file*>(k + 1);
    int rc = gRealVfs->xOpen(gRealVfs, name, k->real, flags, outFlags);
    k->base.pMethods = k->real->pMethods ? &gKillingMethods : nullptr;
    return rc;
}

void InstallKillingVfs() {
    gRealVfs = sqlite3_vfs_find(nullptr);
    gKillingVfs = *gRealVfs;
    gKillingVfs.iVersion = 1;
    gKillingVfs.zName = "killing";
    gKillingVfs.szOsFile = static_cast<int>(sizeof(KillingFile)) + gRealVfs->szOsFile;
    gKillingVfs.xOpen = KillingOpen;
    gKillingVfs.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) {
        Operation();
        return gRealVfs->xDelete(gRealVfs, name, syncDir);
    };

    auto& m = gKillingMethods;
    m.iVersion = 1;  // no shared memory or memory mapping: a rollback journal needs neither
    m.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
    m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        return Real(f)->pMethods->xRead(Real(f), b, n, o);
    };
    m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        Operation();
        return Real(f)->pMethods->xWrite(Real(f), b, n, o);
    };
    m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
        Operation();
        return Real(f)->pMethods->xTruncate(Real(f), size);
    };
    m.xSync = [](sqlite3_file* f, int flags) {
        Operation();
        return Real(f)->pMethods->xSync(Real(f), flags);
    };
    m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); };
    m.xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); };
    m.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); };
    m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    };
    m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    };
    m.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    m.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
    sqlite3_vfs_register(&gKillingVfs, 1);
}

TEST(PrefsCrash, KilledAtEveryFileOperationOfASaveLeavesOneCompleteSave) {
    prefstest::TempDir dir;
    const fs::path file = dir / "prefs.db";
    int operation = 0;
    for (;; ++operation) {
        ASSERT_LT(operation, 1000) << "a save should not take this many file operations";
        SCOPED_TRACE("killed before file operation " + std::to_string(operation) + " of a save");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            engine::Logger::Get().SetEcho(false);
            InstallKillingVfs();
            auto prefs = Prefs::Open(file);
            int round = prefs->GetInt("k0") + 1;
            SaveRound(*prefs, round, fds[1]);
            gOperationsLeft = operation;
            for (;;) SaveRound(*prefs, ++round, fds[1]);
        }
        close(fds[1]);
        int status = 0;
        waitpid(child, &status, 0);
        int reports = 0, last = 0;
        for (int round; read(fds[0], &round, sizeof round) == sizeof round; ++reports) last = round;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped by itself, status " << status;
        ASSERT_GE(reports, 1);
        ExpectOneCompleteSave(file, last);
        if (HasFatalFailure()) return;
        // Once the armed save finished before the kill, every one of its operations has had a turn.
        if (reports >= 2) break;
    }
    std::printf("a save took %d file operations; the process was killed before each\n", operation);
    EXPECT_GT(operation, 3);
}

}  // namespace
