// Reading, writing and saving values, on both the in-memory and the file store.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using engine::Prefs;
using prefstest::TempDir;

// ---- Behaviour every store shares -------------------------------------------------------------

struct StoreKind {
    const char* name;
    // Receives the test's own directory, so a file-backed store starts on a path no other test
    // shares; the memory store ignores it.
    std::function<std::unique_ptr<Prefs>(const TempDir&)> make;
};

// googletest finds this by argument-dependent lookup and calls it to print the parameter; without
// it a failure would show the struct as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

class AnyStore : public ::testing::TestWithParam<StoreKind> {
protected:
    // Must stay declared before `prefs`: members are built in order, and `make(dir)` needs the
    // directory. They are destroyed in reverse, so the store is gone before its directory is.
    TempDir dir;
    std::unique_ptr<Prefs> prefs = GetParam().make(dir);
};

TEST_P(AnyStore, AbsentKeysReadTheGivenDefault) {
    // An unrelated entry keeps the store from being empty, so the reads below miss because of
    // their key.
    prefs->SetInt("Other", 5);
    EXPECT_FALSE(prefs->HasKey("MaxStage"));
    EXPECT_EQ(prefs->GetInt("MaxStage"), 0);
    EXPECT_EQ(prefs->GetInt("MaxStage", 7), 7);
    EXPECT_EQ(prefs->GetFloat("MaxStage"), 0.0f);
    EXPECT_EQ(prefs->GetFloat("MaxStage", 1.5f), 1.5f);
    EXPECT_EQ(prefs->GetString("MaxStage"), "");
    EXPECT_EQ(prefs->GetString("MaxStage", "none"), "none");
}

TEST_P(AnyStore, WritingAnotherTypeReplacesTheValue) {
    struct Case {
        const char* name;
        std::function<void(Prefs&)> first, second;
        Prefs::Value expected;
    };
    const Case cases[] = {
        {"int then float", [](Prefs& p) { p.SetInt("k", 3); }, [](Prefs& p) { p.SetFloat("k", 2.5f); }, 2.5f},
        {"float then string", [](Prefs& p) { p.SetFloat("k", 1.0f); }, [](Prefs& p) { p.SetString("k", "x"); },
         std::string("x")},
        {"string then int", [](Prefs& p) { p.SetString("k", "x"); }, [](Prefs& p) { p.SetInt("k", -4); }, -4},
        {"int then int", [](Prefs& p) { p.SetInt("k", 1); }, [](Prefs& p) { p.SetInt("k", 2); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store and one key, so without this `first` would overwrite what the
        // previous case left instead of creating the entry.
        prefs->DeleteAll();
        c.first(*prefs);
        c.second(*prefs);
        auto all = prefs->All();
        // One entry shows that the second write took the first one's place rather than adding an
        // entry per type. It is an ASSERT because `all[0]` is read next.
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].value, c.expected);
        // A read of another type than the one held gives the default, never a conversion.
        if (!std::holds_alternative<int>(c.expected)) {
            // With 2.5f held, this read gives 99, not a truncated 2.
            EXPECT_EQ(prefs->GetInt("k", 99), 99);
        }
        if (!std::holds_alternative<float>(c.expected)) {
            EXPECT_EQ(prefs->GetFloat("k", 9.5f), 9.5f);
        }
        if (!std::holds_alternative<std::string>(c.expected)) {
            EXPECT_EQ(prefs->GetString("k", "d"), "d");
        }
    }
}

TEST_P(AnyStore, KeysAreCaseSensitiveAndAllIsSorted) {
    prefs->SetInt("MaxStage", 3);
    prefs->SetInt("maxstage", 1);
    prefs->SetString("Sarma", "v");
    // The empty string is an ordinary key, and it sorts ahead of the others.
    prefs->SetFloat("", 0.5f);
    EXPECT_EQ(prefs->GetInt("MaxStage"), 3);
    EXPECT_EQ(prefs->GetInt("maxstage"), 1);
    EXPECT_FALSE(prefs->HasKey("MAXSTAGE"));

    std::vector<std::string> keys;
    for (const auto& e : prefs->All()) keys.push_back(e.key);
    // The order is by byte value: 'M' and 'S' come before 'm', so "maxstage" lands after "Sarma"
    // instead of next to "MaxStage".
    EXPECT_EQ(keys, (std::vector<std::string>{"", "MaxStage", "Sarma", "maxstage"}));
}

TEST_P(AnyStore, DeleteKeyAndDeleteAll) {
    prefs->SetInt("a", 1);
    prefs->SetInt("b", 2);
    prefs->DeleteKey("a");
    // Deleting an absent key is a no-op; "b" must still be there afterwards.
    prefs->DeleteKey("never there");
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_EQ(prefs->GetInt("a", -1), -1);
    EXPECT_TRUE(prefs->HasKey("b"));

    prefs->DeleteAll();
    EXPECT_TRUE(prefs->All().empty());
    prefs->SetInt("c", 3);  // the store is still usable after clearing
    EXPECT_EQ(prefs->GetInt("c"), 3);
    // This runs for the memory store too, so Save has to report success even where there is no
    // file to write.
    EXPECT_TRUE(prefs->Save());
}

// The last argument turns each kind's name into the test name suffix, such as "Memory". googletest
// accepts only letters, digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Prefs, AnyStore,
                         ::testing::Values(StoreKind{"Memory", [](const TempDir&) { return Prefs::InMemory(); }},
                                           StoreKind{"File",
                                                     [](const TempDir& d) { return Prefs::Open(d / "prefs.db"); }}),
                         [](const ::testing::TestParamInfo<StoreKind>& p) { return std::string(p.param.name); });

// ---- The file store across processes ------------------------------------------------------------

class PrefsFile : public ::testing::Test {
protected:
    // The logger is shared by the whole process, so messages from earlier tests are dropped before
    // a test looks for its own.
    void SetUp() override { engine::Logger::Get().Clear(); }
    // Each call builds a new store on the same path. Opening again once the first object is gone
    // stands in for the next run of the program.
    std::unique_ptr<Prefs> Open() { return Prefs::Open(file); }

    TempDir dir;
    // Built from `dir`, so it has to be declared after it.
    std::filesystem::path file = dir / "prefs.db";
};

TEST_F(PrefsFile, SavedValuesReadBackExactlyInAFreshObject) {
    // Values that a decimal text form, a detour through arithmetic or an == check could alter: the
    // sign of zero, the smallest denormal, an infinity and the payload bits of NaNs.
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(),
                            std::bit_cast<float>(std::uint32_t{0x7fc12345}),  // NaN with a payload
                            std::bit_cast<float>(std::uint32_t{0xffffffff})};
    const int ints[] = {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()};
    // The explicit length keeps the bytes after the nul: 3 + 1 + 6 = 10. Built from the bare
    // literal, the string would stop at "nul". The last entry holds two-byte and four-byte UTF-8
    // characters.
    const std::string strings[] = {"", "Sarma", std::string("nul\0inside", 10), "\xc3\xa9t\xc3\xa9 \xf0\x9f\x9b\xa9"};
    {
        auto prefs = Open();
        // A memory store has an empty path, so this makes sure the values below really go to the
        // file.
        ASSERT_EQ(prefs->File(), file);
        for (std::size_t i = 0; i < std::size(floats); ++i) prefs->SetFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(ints); ++i) prefs->SetInt("i" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < std::size(strings); ++i) prefs->SetString("s" + std::to_string(i), strings[i]);
        prefs->SetInt(std::string("key\0nul", 7), 8);
        ASSERT_TRUE(prefs->Save());
    }
    auto prefs = Open();
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        SCOPED_TRACE(i);
        // Bits are compared because == would take -0.0f for 0.0f and would find a NaN unequal to
        // itself.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs->GetFloat("f" + std::to_string(i))),
                  std::bit_cast<std::uint32_t>(floats[i]));
    }
    for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(prefs->GetInt("i" + std::to_string(i)), ints[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(prefs->GetString("s" + std::to_string(i)), strings[i]);
    EXPECT_EQ(prefs->GetInt(std::string("key\0nul", 7)), 8);
    // A key cut off at its nul would turn up here as "key".
    EXPECT_FALSE(prefs->HasKey("key"));
    // 7 floats, 4 ints, 4 strings and the key with the nul make 16 entries, so nothing was
    // dropped, merged or added.
    EXPECT_EQ(prefs->All().size(), std::size(floats) + std::size(ints) + std::size(strings) + 1);
}

// Guards the test for "has this value changed". With ==, going from 0.0f to -0.0f would look like
// no change and be skipped; the NaN pair catches a check that treats all NaNs as one value.
TEST_F(PrefsFile, AFloatEqualToTheOldOneButOtherBitsIsStillSaved) {
    const std::pair<float, float> cases[] = {
        {0.0f, -0.0f},
        {std::bit_cast<float>(std::uint32_t{0x7fc00001}), std::bit_cast<float>(std::uint32_t{0x7fc00002})},
    };
    for (const auto& [before, after] : cases) {
        // The bits tell the cases apart in a failure message, where two NaNs would print alike.
        SCOPED_TRACE(std::bit_cast<std::uint32_t>(after));
        {
            auto prefs = Open();
            prefs->SetFloat("f", before);
            ASSERT_TRUE(prefs->Save());
            prefs->SetFloat("f", after);
            // The same object saves twice, so this save has to notice the difference from a value
            // it already wrote.
            ASSERT_TRUE(prefs->Save());
        }
        EXPECT_EQ(std::bit_cast<std::uint32_t>(Open()->GetFloat("f")), std::bit_cast<std::uint32_t>(after));
    }
}

TEST_F(PrefsFile, ChangesAfterTheLastSaveAreLost) {
    {
        auto prefs = Open();
        prefs->SetInt("kept", 1);
        prefs->SetInt("overwritten", 1);
        ASSERT_TRUE(prefs->Save());
        // One change of each sort follows the save: an overwrite, a new key and a delete. The
        // store is then destroyed without saving, and its destructor must not write them.
        prefs->SetInt("overwritten", 2);
        prefs->SetInt("new", 3);
        prefs->DeleteKey("kept");
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("kept"), 1);
    EXPECT_EQ(prefs->GetInt("overwritten"), 1);
    EXPECT_FALSE(prefs->HasKey("new"));
}

TEST_F(PrefsFile, DeletesPersist) {
    {
        auto prefs = Open();
        for (const char* k : {"a", "b", "c"}) prefs->SetString(k, k);
        ASSERT_TRUE(prefs->Save());
        prefs->DeleteKey("b");
        ASSERT_TRUE(prefs->Save());
    }
    {
        auto prefs = Open();
        EXPECT_TRUE(prefs->HasKey("a"));
        EXPECT_FALSE(prefs->HasKey("b"));
        EXPECT_TRUE(prefs->HasKey("c"));
        prefs->DeleteAll();
        // The clear, write, delete and second write all wait for one Save, so their order matters:
        // applying the clear or the delete after the writes would lose "d".
        prefs->SetInt("d", 4);
        prefs->DeleteKey("d");
        prefs->SetInt("d", 5);  // re-written after its delete: the write wins
        ASSERT_TRUE(prefs->Save());
    }
    auto all = Open()->All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].key, "d");
    // The variant's type is compared along with its number, so a float 5 read back from the file
    // would fail.
    EXPECT_EQ(all[0].value, Prefs::Value(5));
}

TEST_F(PrefsFile, SaveWritesOnlyTheChangedKeys) {
    auto prefs = Open();
    prefs->SetInt("changed", 1);
    prefs->SetInt("untouched", 1);
    ASSERT_TRUE(prefs->Save());
    // Edit a row behind the store's back: a save that rewrote everything would undo this.
    ASSERT_EQ(prefstest::ExecSql(file, "UPDATE prefs SET value = 99 WHERE key = 'untouched'"), "");
    prefs->SetInt("changed", 2);
    ASSERT_TRUE(prefs->Save());

    // A second store reads what the file holds now; `prefs` was opened before the row was edited.
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("changed"), 2);
    EXPECT_EQ(reopened->GetInt("untouched"), 99);
}

TEST_F(PrefsFile, RefusedSaveKeepsTheChangesForTheNextOne) {
    auto prefs = Open();
    prefs->SetInt("score", 5);

    // A separate connection takes SQLite's exclusive lock, which keeps the store's own connection
    // from writing until the lock is released.
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &blocker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(prefs->Save());
    EXPECT_TRUE(engine::Logger::Get().Contains("could not save " + file.string()));
    // Ends the transaction without changing anything and releases the lock, which the retry below
    // depends on.
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);

    // Nothing is set again in between: the value 5 can reach the file only if the failed save kept
    // it pending.
    EXPECT_TRUE(prefs->Save());
    EXPECT_EQ(Open()->GetInt("score"), 5);
}

TEST_F(PrefsFile, CreatesMissingDataDirectories) {
    // Neither "a" nor "b" exists yet. SQLite creates a missing database file but not its
    // directories, so Open has to make them.
    const auto deep = dir / "a" / "b" / "prefs.db";
    {
        auto prefs = Prefs::Open(deep);
        ASSERT_EQ(prefs->File(), deep);
        prefs->SetInt("x", 1);
        ASSERT_TRUE(prefs->Save());
    }
    EXPECT_EQ(Prefs::Open(deep)->GetInt("x"), 1);
}

// ---- The process-wide store ---------------------------------------------------------------------

TEST(PrefsCurrent, FallsBackToOneProcessWideMemoryStore) {
    // The current store is process-wide state, so the test first clears whatever was set before
    // it.
    Prefs::SetCurrent(nullptr);
    EXPECT_FALSE(Prefs::HasCurrent());
    Prefs& fallback = Prefs::Current();
    EXPECT_EQ(fallback.File(), std::filesystem::path());
    fallback.SetInt("seen", 1);
    // The same address comes back, so a reference taken earlier stays good and values written
    // through it are seen by later callers.
    EXPECT_EQ(&Prefs::Current(), &fallback);
    EXPECT_EQ(Prefs::Current().GetInt("seen"), 1);

    auto mine = Prefs::InMemory();
    // Current only points at the store; `mine` keeps owning it.
    Prefs::SetCurrent(mine.get());
    EXPECT_TRUE(Prefs::HasCurrent());
    EXPECT_EQ(&Prefs::Current(), mine.get());

    // Must happen before `mine` is destroyed, or the process would keep a dangling pointer. The
    // fallback that returns is the same object as before, not a new one.
    Prefs::SetCurrent(nullptr);
    EXPECT_EQ(&Prefs::Current(), &fallback);
}

}  // namespace
