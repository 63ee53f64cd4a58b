// Files that are not a usable store: moved aside (never deleted) and play goes on.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <functional>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/StoreFile.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Logger;
using engine::Prefs;
using prefstest::ExecSql;
using prefstest::ReadBytes;
using prefstest::WriteBytes;

// Permission bits do not stop root, so the cases that rely on them could not fail in the way they
// need to.
const bool kRunningAsRoot = geteuid() == 0;
constexpr const char* kRootSkip = "running as root, which reads and writes any file whatever its permissions";

// Writes keys + 1 values, so 3 keys give the 4 values checked later. The store is closed on
// return, which lets callers damage the file's bytes without a live connection to it.
void MakeRealStore(const fs::path& file, int keys) {
    auto prefs = Prefs::Open(file);
    for (int i = 0; i < keys; ++i) prefs->SetString("key" + std::to_string(i), std::string(100, 'x'));
    prefs->SetInt("MaxStage", 4);
    prefs->Save();
}

// The content a bad store had, so the test can show the moved file is the very same one.
std::string Fingerprint(const fs::path& p) {
    // A directory has no bytes of its own to read, so the file placed inside it stands for its
    // content.
    const std::string bytes = fs::is_directory(p) ? "dir:" + ReadBytes(p / "inside.txt") : ReadBytes(p);
    return std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes));
}

// Journals are left out because they travel with their store; one store moved aside thus counts as
// one entry.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.starts_with("prefs.db.unreadable-") && !name.ends_with("-journal")) out.push_back(e.path());
    }
    return out;
}

class PrefsCorrupt : public ::testing::Test {
protected:
    // The logger is shared by the whole process, so lines from earlier tests must go before a test
    // looks for its own.
    void SetUp() override { Logger::Get().Clear(); }
    prefstest::TempDir dir;
    fs::path file = dir / "prefs.db";
};

// Each case builds a bad file, fingerprints it, opens it as a store, and then checks four things:
// the values the new store starts with, the untouched file moved aside, the single log line, and
// that the new store saves and reopens.
TEST_F(PrefsCorrupt, UnreadableFilesAreMovedAsideAndPlayStartsFresh) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool needsNonRoot = false;
        bool valuesRead = false;  // every row reads, so the new store starts with them
    };
    const Case cases[] = {
        {"garbage bytes", [](const fs::path& f) { WriteBytes(f, std::string(5000, '\x5a') + "not a database"); }},
        {"truncated real store",
         [](const fs::path& f) {
             // 400 values of 100 characters take over 40,000 bytes, so cutting the file in half
             // loses whole pages but keeps the header.
             MakeRealStore(f, 400);
             fs::resize_file(f, fs::file_size(f) / 2);
         }},
        {"truncated inside the header",
         [](const fs::path& f) {
             MakeRealStore(f, 1);
             // The SQLite header is 100 bytes long, so 60 bytes end inside it.
             fs::resize_file(f, 60);
         }},
        {"a directory",
         [](const fs::path& f) {
             fs::create_directory(f);
             WriteBytes(f / "inside.txt", "kept");
         }},
        {"a SQLite file of another program", [](const fs::path& f) { ExecSql(f, "CREATE TABLE scores (x)"); }},
        // Opening it for writing would switch it to rollback mode, a change to another's file.
        {"a SQLite file of another program in WAL mode",
         [](const fs::path& f) { ExecSql(f, "PRAGMA journal_mode = WAL; CREATE TABLE scores (x)"); }},
        {"a store whose mark was zeroed",
         [](const fs::path& f) {
             MakeRealStore(f, 3);
             std::string bytes = ReadBytes(f);
             // Offset 68 of the SQLite header holds the four-byte application id. The rows are not
             // touched, so their values can still be carried over.
             bytes.replace(68, 4, 4, '\0');
             WriteBytes(f, bytes);
         },
         false, true},
        // Looks blank to SQLite (no mark, no tables) but its rows are still on the later pages.
        {"a store whose mark and first page were zeroed",
         [](const fs::path& f) {
             MakeRealStore(f, 3);
             std::string bytes = ReadBytes(f);
             bytes.replace(68, 4, 4, '\0');   // application id
             // The first page's own header starts at offset 100, after the file header, and its
             // cell count sits 3 bytes in. With a count of 0 the table list looks empty.
             bytes.replace(103, 2, 2, '\0');  // cells on the first page
             WriteBytes(f, bytes);
         }},
        {"a store of a newer version",
         [](const fs::path& f) {
             MakeRealStore(f, 1);
             // The rows are intact here, yet none are carried over: a store of a newer version is
             // set aside without taking its values.
             ExecSql(f, "PRAGMA user_version = 2");
         }},
        // A journal whose header was zeroed is not played back, so it is still there to keep.
        {"garbage with a journal beside it",
         [](const fs::path& f) {
             WriteBytes(f, std::string(3000, '\x01'));
             WriteBytes(f.string() + "-journal", std::string(512, '\0') + std::string(1000, '\x02'));
         }},
        // Reads fine, but the first save needing a page would fail on the bad free-page list.
        {"a broken free-page list",
         [](const fs::path& f) {
             MakeRealStore(f, 3);
             std::string bytes = ReadBytes(f);
             const char header[8] = {0x00, 0x7f, 0x7f, 0x7f, 0x00, 0x00, 0x00, 0x01};  // trunk page, count
             // Offset 32 holds the first free-list page and offset 36 the number of free pages,
             // both big-endian. This claims one free page, numbered 0x7f7f7f, which is over eight
             // million and far past the end of so small a file.
             bytes.replace(32, 8, header, 8);
             WriteBytes(f, bytes);
         },
         false, true},
        {"no read permission",
         [](const fs::path& f) {
             MakeRealStore(f, 3);
             fs::permissions(f, fs::perms::none);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && kRunningAsRoot) {
            std::printf("skipping case '%s': %s\n", c.name, kRootSkip);
            continue;
        }
        // A directory for each case keeps the files moved aside in one case out of the next one's
        // count.
        prefstest::TempDir caseDir;
        const fs::path f = caseDir / "prefs.db";
        c.make(f);
        fs::permissions(f, fs::perms::owner_read, fs::perm_options::add);  // to fingerprint it
        // Taken before the store is opened, because opening moves the file away. The case without
        // read permission gets it for this moment and loses it again below.
        const std::string before = Fingerprint(f);
        // A missing journal reads as an empty string, so the comparison after the move also holds
        // for cases that have none.
        const std::string journalBefore = ReadBytes(f.string() + "-journal");
        if (c.needsNonRoot) fs::permissions(f, fs::perms::none);
        Logger::Get().Clear();

        auto prefs = Prefs::Open(f);
        ASSERT_EQ(prefs->File(), f);
        if (c.valuesRead) {
            EXPECT_EQ(prefs->GetInt("MaxStage"), 4);
            EXPECT_EQ(prefs->All().size(), 4u);
        } else {
            EXPECT_TRUE(prefs->All().empty());
        }

        const auto aside = AsideFiles(caseDir.Path());
        ASSERT_EQ(aside.size(), 1u);
        // The moved file keeps the permissions it had, so it must be made readable before its
        // fingerprint can be taken.
        fs::permissions(aside[0], fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(Fingerprint(aside[0]), before);
        EXPECT_TRUE(ReadBytes(aside[0].string() + "-journal") == journalBefore) << "the journal did not travel along";

        // The player's data has moved, so exactly one line must tell of it, naming both the old
        // path and the new one.
        int lines = 0;
        for (const auto& line : Logger::Get().Lines()) {
            if (line.find("not a readable store") == std::string::npos) continue;
            ++lines;
            EXPECT_NE(line.find(f.string()), std::string::npos) << line;
            EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;
        }
        EXPECT_EQ(lines, 1);

        prefs->SetInt("MaxStage", 2);
        ASSERT_TRUE(prefs->Save());
        // Closes the store before it is opened again, so the value read next comes from the file
        // and not from memory.
        prefs.reset();
        Logger::Get().Clear();
        EXPECT_EQ(Prefs::Open(f)->GetInt("MaxStage"), 2);
        EXPECT_FALSE(Logger::Get().Contains("not a readable store"));
    }
}

// A file with nothing in it to lose is used in place: nothing is moved aside, and one line tells
// of it. The second open finds a normal store and logs nothing.
TEST_F(PrefsCorrupt, OnlyATrulyEmptyFileIsTakenAsANewStore) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* notice;
    };
    const Case cases[] = {
        {"zero bytes", [](const fs::path& f) { WriteBytes(f, ""); }, "was empty (0 bytes)"},
        {"a blank database of one page", [](const fs::path& f) { ExecSql(f, "PRAGMA page_size = 4096; VACUUM"); },
         "held a blank SQLite database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefstest::TempDir caseDir;
        const fs::path f = caseDir / "prefs.db";
        c.make(f);
        Logger::Get().Clear();
        {
            auto prefs = Prefs::Open(f);
            ASSERT_EQ(prefs->File(), f);
            prefs->SetInt("MaxStage", 3);
            ASSERT_TRUE(prefs->Save());
        }
        EXPECT_TRUE(AsideFiles(caseDir.Path()).empty());
        const auto lines = Logger::Get().Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.notice), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(f.string()), std::string::npos) << lines[0];

        Logger::Get().Clear();
        EXPECT_EQ(Prefs::Open(f)->GetInt("MaxStage"), 3);
        EXPECT_TRUE(Logger::Get().Lines().empty());
    }
}

TEST_F(PrefsCorrupt, RowsOfTheWrongTypeAreSkippedAndCanBeOverwritten) {
    MakeRealStore(file, 1);
    // Nine rows that do not fit their kind: 1099511627776 is 2 to the power of 40, too big for a
    // 32-bit int, and a float row is refused both for the real number 1.5 and for -1.
    ASSERT_EQ(ExecSql(file,
                      "INSERT INTO prefs VALUES ('textInt', 'int', 'seven'), ('bigInt', 'int', 1099511627776),"
                      " ('realFloat', 'float', 1.5), ('negativeBits', 'float', -1), ('intString', 'string', 5),"
                      " ('unknownKind', 'bool', 1), (X'00ff', 'int', 1), ('nullValue', 'int', NULL),"
                      " ('blobKind', X'01', 1)"),
              "");
    {
        auto prefs = Prefs::Open(file);
        ASSERT_EQ(prefs->File(), file);
        EXPECT_EQ(prefs->GetInt("MaxStage"), 4);
        EXPECT_EQ(prefs->GetString("key0"), std::string(100, 'x'));
        // Only key0 and MaxStage remain. This also covers the three bad rows whose keys are not
        // looked up by name below.
        EXPECT_EQ(prefs->All().size(), 2u);
        for (const char* bad : {"textInt", "bigInt", "realFloat", "negativeBits", "intString", "unknownKind"}) {
            EXPECT_FALSE(prefs->HasKey(bad)) << bad;
            EXPECT_EQ(prefs->GetInt(bad, -1), -1) << bad;
        }
        EXPECT_TRUE(Logger::Get().Contains("skipped 9 row(s)"));
        EXPECT_TRUE(AsideFiles(dir.Path()).empty());
        // The bad row is still in the file under this key, so the save has to replace it and not
        // fail on the duplicate.
        prefs->SetInt("textInt", 3);
        ASSERT_TRUE(prefs->Save());
    }
    EXPECT_EQ(Prefs::Open(file)->GetInt("textInt"), 3);
}

TEST_F(PrefsCorrupt, ALockedStoreIsLeftAloneAndPlayRunsInMemory) {
    MakeRealStore(file, 1);
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &blocker), SQLITE_OK);
    // An exclusive transaction keeps other connections from even reading the file. It must last
    // through the open below and end before the final one, which expects the values.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto prefs = Prefs::Open(file);
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);

    // An empty path is how a store says it has no file behind it.
    EXPECT_EQ(prefs->File(), fs::path());
    EXPECT_TRUE(Logger::Get().Contains("in memory only"));
    EXPECT_TRUE(AsideFiles(dir.Path()).empty());
    // The lock was only passing, so the same file opens with its values once the other connection
    // is gone.
    EXPECT_EQ(Prefs::Open(file)->GetInt("MaxStage"), 4);
}

TEST_F(PrefsCorrupt, AnUnusableDataDirectoryRunsInMemory) {
    // A regular file stands where the path needs a directory, so no store can be created below it.
    WriteBytes(dir / "notADirectory", "x");
    auto prefs = Prefs::Open(dir / "notADirectory" / "prefs.db");
    EXPECT_EQ(prefs->File(), fs::path());
    EXPECT_TRUE(Logger::Get().Contains("in memory only"));
    prefs->SetInt("a", 1);
    // Saving succeeds even with no file, so callers need no special case for a store held in
    // memory.
    EXPECT_TRUE(prefs->Save());
    EXPECT_EQ(prefs->GetInt("a"), 1);
}

TEST_F(PrefsCorrupt, WhenMovingAsideFailsTheFileStaysAndPlayRunsInMemory) {
    if (kRunningAsRoot) GTEST_SKIP() << kRootSkip;
    WriteBytes(file, "garbage garbage garbage");
    // Renaming a file needs write permission on its directory, which is taken away here; the file
    // itself stays readable.
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    auto prefs = Prefs::Open(file);
    // TempDir's destructor gives permissions back to what is inside the directory, not to the
    // directory itself, so without this line the clean-up would fail.
    fs::permissions(dir.Path(), fs::perms::owner_all);

    EXPECT_EQ(prefs->File(), fs::path());
    EXPECT_TRUE(Logger::Get().Contains("could not be moved aside"));
    EXPECT_EQ(ReadBytes(file), "garbage garbage garbage");
}

TEST_F(PrefsCorrupt, AReadOnlyStoreIsMovedAsideWithItsValuesCarriedOver) {
    if (kRunningAsRoot) GTEST_SKIP() << kRootSkip;
    MakeRealStore(file, 2);
    // The directory stays writable, so the file can still be renamed although it cannot be
    // written.
    fs::permissions(file, fs::perms::owner_read);
    {
        auto prefs = Prefs::Open(file);
        ASSERT_EQ(prefs->File(), file);
        EXPECT_EQ(prefs->GetInt("MaxStage"), 4);
    }
    EXPECT_EQ(AsideFiles(dir.Path()).size(), 1u);
    // The test never saves, so finding the value again shows that opening the store wrote the
    // carried values to the new file.
    EXPECT_EQ(Prefs::Open(file)->GetInt("MaxStage"), 4);  // already saved to the new file
}

TEST(PrefsAsidePath, NamesByTimeAndCountsPastTakenNames) {
    prefstest::TempDir dir;
    const fs::path file = dir / "prefs.db";
    // A tm counts years from 1900 and months from 0, so month 2 is March and the name reads
    // 20240305-070809.
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 7;
    when.tm_min = 8;
    when.tm_sec = 9;
    const std::string base = file.string() + ".unreadable-20240305-070809";
    EXPECT_EQ(engine::AsidePath(file, when), fs::path(base));
    WriteBytes(base, "");
    EXPECT_EQ(engine::AsidePath(file, when), fs::path(base + "-2"));
    WriteBytes(base + "-2-journal", "");  // a journal alone also claims the name
    EXPECT_EQ(engine::AsidePath(file, when), fs::path(base + "-3"));
}

}  // namespace
