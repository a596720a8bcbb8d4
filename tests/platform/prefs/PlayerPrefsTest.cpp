/*
 * Exercises the preference store end to end against real SQLite files in temporary folders. Each
 * test works inside a Scratch, which closes the process-wide store before and after, and records
 * the log lines. Values go in through PlayerPrefs and are checked from two sides: Restart closes
 * and reopens the store to prove they load again, and RawDb reads the file over its own connection
 * to prove what was committed. Byte helpers build foreign, damaged or shortened files, and
 * OtherGame takes the lock file to play a second process. Because PlayerPrefs is static state, the
 * order of Open, Flush, Close and raw file access matters throughout.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fresh folder for one test plus the log lines written while it runs. Starts and
// ends with the store closed so that tests do not see each other's values.
class Scratch {
public:
    Scratch() {
        // Values set without an open store live in static memory, so an earlier test could leak
        // them into this one. Close drops them.
        PlayerPrefs::Close();
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::random_device random;
        // The random suffix keeps repeated or parallel runs of one test apart, and also the
        // several Scratch objects that some tests create in a loop.
        folder = fs::temp_directory_path() /
                 ("PlayerPrefsTest-" + std::string(test->name()) + "-" + std::to_string(random()));
        fs::create_directories(folder);
        // The sink captures this, so the object must stay at one address while registered; that is
        // why copying is deleted below.
        sinkId = Log::AddSink([this](LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    }
    ~Scratch() {
        // Close comes first, while the folder still exists and the sink still listens: pending
        // writes are committed here and may log. The sink must then go before the vector it writes
        // to is destroyed.
        PlayerPrefs::Close();
        Log::RemoveSink(sinkId);
        std::error_code error;
        // The error_code overload does not report failures by throwing, which a destructor must
        // not do. A folder that cannot be removed does not fail the test.
        fs::remove_all(folder, error);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // Only builds the path and creates nothing, so a test can use it for a store that does not
    // exist yet.
    std::string File(const std::string& name) const { return (folder / name).string(); }

    // Returns a snapshot in logging order. Lines logged later do not appear in it, so a test calls
    // this again after further steps.
    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> found;
        for (const auto& [lineLevel, line] : lines)
            if (lineLevel == level) found.push_back(line);
        return found;
    }
    void ClearLines() { lines.clear(); }

private:
    fs::path folder;
    int sinkId = 0;
    std::vector<std::pair<LogLevel, std::string>> lines;
};

// A second, independent connection to a store file: sees only what was committed.
class RawDb {
public:
    // A path without a file becomes a new database, which lets a test build a foreign one from
    // nothing. A failed open is recorded without ending the test, since the fatal ASSERT macros
    // cannot be used in a constructor.
    explicit RawDb(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db);
    }
    ~RawDb() { sqlite3_close_v2(db); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Runs several statements separated by semicolons in one call. SQLite allocates the message,
    // so it is released with sqlite3_free, which accepts null when there was no error.
    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << sql << ": " << error;
        sqlite3_free(error);
    }

    // The first column of the first row of a query with up to one text parameter.
    std::optional<std::string> Text(const std::string& sql, const std::optional<std::string>& param = {}) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
            return {};
        }
        if (param) sqlite3_bind_text64(statement, 1, param->data(), param->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        std::optional<std::string> result;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // The length comes from SQLite and not from a terminator, so text with embedded zero
            // bytes is kept whole. The copy must be made before finalize, which invalidates the
            // pointer.
            result = text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0))) : "";
        }
        // Finalizing also ends the read. A statement left open on a row would hold its snapshot,
        // and later queries on this connection would miss newer commits.
        sqlite3_finalize(statement);
        return result;
    }

    // "type:value" of a key as committed in the file, or nothing when it has no row.
    std::optional<std::string> Row(const std::string& key) {
        // An integer 100 tagged int reads as "int:100", so one comparison covers both the tag and
        // the value.
        return Text("SELECT type || ':' || CAST(value AS TEXT) FROM prefs WHERE key = ?1", key);
    }

    // Writes a row past PlayerPrefs, so that tag and value can disagree. The key and type are
    // bound, but valueSql is pasted in as an SQL expression so that the caller picks the storage
    // class: 1 is an integer, 'seven' with its quotes is text.
    void Insert(const std::string& key, const std::string& type, const std::string& valueSql) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, " + valueSql + ")";
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, type.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    }

private:
    sqlite3* db = nullptr;
};

// A file that cannot be opened reads as an empty string, so comparing with non-empty bytes also
// proves that the file exists.
std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Replaces the whole content. The parent folder must exist already, because an output stream
// creates no folders.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The standard fixes the sequence of mt19937, so a seed gives the same bytes on each run and a
// failing case can be repeated.
std::string RandomBytes(size_t count, uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Closes and reopens the store, like quitting and starting the game again.
void Restart(const std::string& path) {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(path));
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(PlayerPrefs, ValuesSurviveARestart) {
    Scratch scratch;
    const std::string path = scratch.File("prefs.sqlite");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::Path(), path);
    PlayerPrefs::SetInt("volume", 7);
    // Both ends of the int range must pass the range check made when rows are loaded.
    PlayerPrefs::SetInt("lowest", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("highest", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("sensitivity", 0.35f);
    PlayerPrefs::SetString("name", "Vasily");
    PlayerPrefs::SetInt("overwritten", 1);
    // Puts the value 1 into the file, so the next write has to replace an existing row and is
    // itself committed only by the Close inside Restart.
    PlayerPrefs::Flush();
    PlayerPrefs::SetInt("overwritten", 2);

    Restart(path);
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("highest"), std::numeric_limits<int>::max());
    // The exact comparison is intended: the float must come back without any rounding.
    EXPECT_EQ(PlayerPrefs::GetFloat("sensitivity"), 0.35f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Vasily");
    EXPECT_EQ(PlayerPrefs::GetInt("overwritten"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("never set"));
    EXPECT_EQ(PlayerPrefs::GetInt("never set", -3), -3);
    EXPECT_TRUE(scratch.Lines(LogLevel::Warning).empty());
    EXPECT_TRUE(scratch.Lines(LogLevel::Error).empty());
}

TEST(PlayerPrefs, DeletesSurviveARestart) {
    Scratch scratch;
    const std::string path = scratch.File("prefs.sqlite");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    // The rows must be in the file before the deletes start; otherwise a delete would only cancel
    // a pending write and never test the removal of a row.
    PlayerPrefs::Flush();

    PlayerPrefs::DeleteKey("a");
    // Deleted and set again within one frame: the later write wins.
    PlayerPrefs::DeleteKey("c");
    PlayerPrefs::SetString("c", "back");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    Restart(path);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("c"), "back");

    // Deletes still pending when DeleteAll comes must not leave their rows behind,
    // even with nothing else left in memory to clear.
    PlayerPrefs::DeleteKey("b");
    PlayerPrefs::DeleteKey("c");
    PlayerPrefs::DeleteAll();
    Restart(path);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    // The count is needed beside HasKey, because a row left in the file could also be one that was
    // skipped while loading.
    EXPECT_EQ(RawDb(path).Text("SELECT count(*) FROM prefs"), "0");

    // And a key set after DeleteAll in the same frame is kept.
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Flush();
    PlayerPrefs::DeleteKey("b");
    // The file holds b and a delete of b is pending. After the restart only "after" with 9 may
    // remain, so the clearing has to take effect before the later write, not wipe it out.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 9);
    Restart(path);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 9);
    EXPECT_EQ(RawDb(path).Text("SELECT count(*) FROM prefs"), "1");
}

TEST(PlayerPrefs, ReadingAKeyAsAnotherTypeAnswersTheDefault) {
    enum class Kind { Int, Float, String };
    const Kind kinds[] = {Kind::Int, Kind::Float, Kind::String};
    auto keyOf = [](Kind kind) { return "stored as " + std::to_string(static_cast<int>(kind)); };

    Scratch scratch;
    const std::string path = scratch.File("prefs.sqlite");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt(keyOf(Kind::Int), 42);
    PlayerPrefs::SetFloat(keyOf(Kind::Float), 2.5f);
    // The text looks like a number on purpose: a store that converted it would answer 42 to GetInt
    // instead of the default -1.
    PlayerPrefs::SetString(keyOf(Kind::String), "42");

    // Runs all nine pairs of stored and requested type twice, first on the values in memory and
    // then on those loaded from the file, since the type has to survive both ways.
    for (const bool restarted : {false, true}) {
        if (restarted) Restart(path);
        for (const Kind stored : kinds) {
            const std::string key = keyOf(stored);
            SCOPED_TRACE(key + (restarted ? " after a restart" : ""));
            EXPECT_TRUE(PlayerPrefs::HasKey(key));
            // The defaults differ from the stored values, so an answer shows whether it came from
            // the store or from the fallback.
            EXPECT_EQ(PlayerPrefs::GetInt(key, -1), stored == Kind::Int ? 42 : -1);
            EXPECT_EQ(PlayerPrefs::GetFloat(key, -1.0f), stored == Kind::Float ? 2.5f : -1.0f);
            EXPECT_EQ(PlayerPrefs::GetString(key, "default"), stored == Kind::String ? "42" : "default");
        }
    }
}

TEST(PlayerPrefs, SettingAKeyWithAnotherTypeReplacesIt) {
    Scratch scratch;
    const std::string path = scratch.File("prefs.sqlite");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("k", 5);
    // Commits the int row first, so that the change of type has to overwrite a stored row and not
    // just a pending value.
    PlayerPrefs::Flush();
    PlayerPrefs::SetString("k", "five");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "five");

    Restart(path);
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "five");
    PlayerPrefs::SetFloat("k", 5.0f);
    PlayerPrefs::Flush();
    RawDb raw(path);
    // One row shows that the key alone identifies an entry; a float 5.0 stored beside the earlier
    // string would make this 2.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), "1");
    EXPECT_EQ(raw.Text("SELECT type FROM prefs WHERE key = 'k'"), "float");
}

TEST(PlayerPrefs, WritesReachTheFileOnlyWhenCommitted) {
    struct Commit {
        const char* name;
        void (*run)();
    };
    // Flush and Save must commit alike, so both go through the same steps by function pointer.
    const Commit commits[] = {{"Flush", PlayerPrefs::Flush}, {"Save", PlayerPrefs::Save}};
    for (const Commit& commit : commits) {
        SCOPED_TRACE(commit.name);
        // Created inside the loop so that the second pass starts from an empty file, where the
        // first check expects no row.
        Scratch scratch;
        const std::string path = scratch.File("prefs.sqlite");
        ASSERT_TRUE(PlayerPrefs::Open(path));
        RawDb raw(path);
        // In write-ahead mode this connection can read the last committed state while the store
        // keeps the file open.
        EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");

        PlayerPrefs::SetInt("score", 100);
        PlayerPrefs::SetString("name", "x");
        EXPECT_EQ(raw.Row("score"), std::nullopt);
        commit.run();
        EXPECT_EQ(raw.Row("score"), "int:100");
        EXPECT_EQ(raw.Row("name"), "string:x");

        PlayerPrefs::DeleteKey("score");
        PlayerPrefs::SetString("name", "y");
        // Pending deletes and overwrites must leave the old rows visible to other connections
        // until the commit.
        EXPECT_EQ(raw.Row("score"), "int:100");
        EXPECT_EQ(raw.Row("name"), "string:x");
        commit.run();
        EXPECT_EQ(raw.Row("score"), std::nullopt);
        EXPECT_EQ(raw.Row("name"), "string:y");

        PlayerPrefs::DeleteAll();
        EXPECT_EQ(raw.Row("name"), "string:y");
        commit.run();
        EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), "0");
    }
}

TEST(PlayerPrefs, AFlushWithNothingChangedCommitsNothing) {
    Scratch scratch;
    const std::string path = scratch.File("prefs.sqlite");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 0.0f);
    PlayerPrefs::Flush();

    // data_version changes on this connection whenever another one commits.
    RawDb raw(path);
    const auto version = [&raw] { return raw.Text("PRAGMA data_version"); };
    const auto before = version();
    PlayerPrefs::Flush();
    // Neither setting the value a key already has nor deleting an absent key counts as a change,
    // so the second Flush has nothing to write.
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::DeleteKey("never set");
    PlayerPrefs::Flush();
    EXPECT_EQ(version(), before);

    // Negative zero is a different value and must be written.
    PlayerPrefs::SetFloat("b", -0.0f);
    PlayerPrefs::Flush();
    EXPECT_NE(version(), before);
}

TEST(PlayerPrefs, FloatsRoundTripExactly) {
    // Covers fractions with no exact binary form, the signed zero, the smallest and largest
    // magnitudes and both infinities. The literal 16777217.0f is 2^24 + 1, which a float cannot
    // hold, so it is already 16777216 when it is stored.
    const float values[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            16777217.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    Scratch scratch;
    const std::string path = scratch.File("prefs.sqlite");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    // Built with append: GCC 12 warns falsely about "text" + std::string temporaries.
    const auto key = [](size_t i) { return std::string("f").append(std::to_string(i)); };
    for (size_t i = 0; i < std::size(values); ++i) PlayerPrefs::SetFloat(key(i), values[i]);
    // Many bit patterns are NaN, so it stays out of the array that is compared bit by bit and is
    // only checked for still being NaN.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());

    Restart(path);
    for (size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(values[i]);
        // Comparing bits catches a lost sign of zero, which == would accept. The default 42 is not
        // among the values, so a key that failed to load cannot pass.
        EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat(key(i), 42.0f)),
                  std::bit_cast<uint32_t>(values[i]));
    }
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 42.0f)));
    EXPECT_TRUE(scratch.Lines(LogLevel::Warning).empty());
}

TEST(PlayerPrefs, KeysAndValuesAreStoredVerbatim) {
    // Each text serves as a key and as part of a value. Quotes, parameter names and format marks
    // would show if text were ever pasted into a statement. The empty key is allowed too. The last
    // entry is 1,048,576 letters plus "end", so a cut at the tail is noticed.
    const std::string texts[] = {
        "it's",
        "\"double\"",
        "'); DROP TABLE prefs; --",
        "x' OR '1'='1",
        "?1 ?2 :name @p $v",
        "%s%n%d",
        "\\ \\\\ \\'",
        "line\nbreak\ttab\r",
        "ключ 鍵 🎯",
        "",
        std::string(1 << 20, 'L') + "end",
    };
    Scratch scratch;
    const std::string path = scratch.File("prefs.sqlite");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    for (const std::string& text : texts) PlayerPrefs::SetString(text, "value of " + text);

    Restart(path);
    for (const std::string& text : texts) {
        // Shortens the trace so that a failure on the megabyte key does not flood the output.
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(PlayerPrefs::GetString(text, "missing"), "value of " + text);
    }
    RawDb raw(path);
    // The count matches only if the table is still there and no two keys were merged into one row.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), std::to_string(std::size(texts)));
    EXPECT_EQ(raw.Row("'); DROP TABLE prefs; --"), "string:value of '); DROP TABLE prefs; --");
}

// Covers plain garbage, a damaged store and valid databases that lack either the mark or the right
// table. Each must be moved away byte for byte with one warning, and the path must then work as a
// new store.
TEST(PlayerPrefs, FilesThatAreNotOurStoresAreMovedAsideAndAFreshStoreStarts) {
    // Our store's mark, read from a real one, to build a look-alike with the wrong table.
    std::string ourId;
    {
        Scratch scratch;
        const std::string path = scratch.File("real.sqlite");
        ASSERT_TRUE(PlayerPrefs::Open(path));
        PlayerPrefs::Close();
        ourId = RawDb(path).Text("PRAGMA application_id").value_or("");
        // SQLite reports 0 for a database that never set an id. With 0 here, the look-alike built
        // below would not differ from an unmarked file.
        ASSERT_NE(ourId, "0");
    }

    struct Case {
        const char* name;
        std::string fileBytes;  // written as the file when not empty
        std::string sql;        // otherwise the file is a SQLite database built by this
    };
    std::string damaged;  // a real store with everything after the header scrambled
    {
        Scratch scratch;
        const std::string path = scratch.File("damaged.sqlite");
        ASSERT_TRUE(PlayerPrefs::Open(path));
        for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
        // Closing before the read matters: committed pages may still sit in the write-ahead log,
        // and ReadBytes sees only the main file.
        PlayerPrefs::Close();
        damaged = ReadBytes(path);
        // Checked before the subtraction below, since size() is unsigned and a file under 100
        // bytes would wrap to a huge count.
        ASSERT_GT(damaged.size(), 4096u);
        const std::string noise = RandomBytes(damaged.size() - 100, 7);
        // The first 100 bytes are the SQLite file header. Keeping them leaves a file that still
        // looks like a database, with the damage behind it. The noise has the length of what it
        // replaces, so the size does not change.
        damaged.replace(100, noise.size(), noise);
    }
    const Case cases[] = {
        {"a single byte", "x", ""},
        {"short text", "not a database", ""},
        {"a page of random bytes", RandomBytes(4096, 1), ""},
        {"a damaged store", damaged, ""},
        {"another program's database", "", "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);"},
        {"our table without our mark", "",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"},
        {"our mark with another table", "",
         "PRAGMA application_id = " + ourId + "; CREATE TABLE prefs(name TEXT, data BLOB);"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch scratch;
        const std::string path = scratch.File("prefs.sqlite");
        if (!c.fileBytes.empty()) {
            WriteBytes(path, c.fileBytes);
            // A leftover journal beside it belongs to it and must go along.
            WriteBytes(path + "-wal", "stale");
        } else {
            // The temporary closes its connection at the end of this statement, so the file is
            // complete when its bytes are read next.
            RawDb(path).Exec(c.sql);
        }
        const std::string original = ReadBytes(path);

        ASSERT_TRUE(PlayerPrefs::Open(path));
        const auto warnings = scratch.Lines(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_TRUE(Contains(warnings[0], "PlayerPrefs: [" + path + "]")) << warnings[0];
        EXPECT_TRUE(Contains(warnings[0], "moved aside to [" + path + ".bad]")) << warnings[0];
        EXPECT_EQ(ReadBytes(path + ".bad"), original);
        if (!c.fileBytes.empty()) {
            // SQLite finds a log by adding "-wal" to the database name, so the moved pair must be
            // named ".bad" and ".bad-wal" to stay together.
            EXPECT_EQ(ReadBytes(path + ".bad-wal"), "stale");
            // The new store may create its own log under this name, so only the old content there
            // is a failure, not the mere existence of the file.
            EXPECT_FALSE(fs::exists(path + "-wal") && ReadBytes(path + "-wal") == "stale");
        }

        PlayerPrefs::SetInt("works", 1);
        Restart(path);
        EXPECT_EQ(PlayerPrefs::GetInt("works"), 1);
        // Still the one warning from the first Open: the fresh store carries the right mark and
        // table and is accepted on reopening.
        EXPECT_EQ(scratch.Lines(LogLevel::Warning).size(), 1u);
        EXPECT_TRUE(scratch.Lines(LogLevel::Error).empty());
    }
}

TEST(PlayerPrefs, AFileMovedAsideNeverReplacesAnEarlierOne) {
    Scratch scratch;
    const std::string path = scratch.File("prefs.sqlite");
    const std::string contents[] = {"first garbage", "second garbage", "third garbage"};
    const std::string expectedNames[] = {path + ".bad", path + ".bad.1", path + ".bad.2"};
    for (const std::string& bytes : contents) {
        // Each round leaves a fresh store open at this path. It must be closed before its file is
        // overwritten with garbage.
        PlayerPrefs::Close();
        WriteBytes(path, bytes);
        ASSERT_TRUE(PlayerPrefs::Open(path));
    }
    // Checked after all three rounds, so a later move that replaced an earlier file would show up.
    for (size_t i = 0; i < std::size(contents); ++i) EXPECT_EQ(ReadBytes(expectedNames[i]), contents[i]);
    const auto warnings = scratch.Lines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_TRUE(Contains(warnings[2], "[" + expectedNames[2] + "]")) << warnings[2];
}

TEST(PlayerPrefs, AnEmptyOrMissingFileBecomesANewStore) {
    struct Case {
        const char* name;
        const char* relativePath;
        bool createEmpty;
    };
    // Open has to create the parent folders itself. A file of zero bytes counts as a new store and
    // not as a foreign one, so nothing may be moved aside.
    const Case cases[] = {
        {"missing file in missing folders", "saves/profile one/prefs.sqlite", false},
        {"empty file", "prefs.sqlite", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch scratch;
        const std::string path = scratch.File(c.relativePath);
        if (c.createEmpty) WriteBytes(path, "");
        ASSERT_TRUE(PlayerPrefs::Open(path));
        PlayerPrefs::SetString("s", "kept");
        Restart(path);
        EXPECT_EQ(PlayerPrefs::GetString("s"), "kept");
        EXPECT_FALSE(fs::exists(path + ".bad"));
        EXPECT_TRUE(scratch.Lines(LogLevel::Warning).empty());
        EXPECT_TRUE(scratch.Lines(LogLevel::Error).empty());
    }
}

TEST(PlayerPrefs, RowsWhoseTypeTagDoesNotFitAreSkippedWithALogLine) {
    Scratch scratch;
    const std::string path = scratch.File("prefs.sqlite");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("good", 3);
    PlayerPrefs::Close();
    {
        RawDb raw(path);
        raw.Insert("unknown tag", "bool", "1");
        raw.Insert("int holding text", "int", "'seven'");
        // This is 2^32, which SQLite stores without trouble. Cut down to 32 bits it would become 0
        // and pass for a valid setting, so the row has to be refused.
        raw.Insert("int out of range", "int", "4294967296");
    }

    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 3);
    const auto warnings = scratch.Lines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    for (const char* key : {"unknown tag", "int holding text", "int out of range"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(PlayerPrefs::HasKey(key));
        bool logged = false;
        // Each key is looked for in all the lines, so the test does not depend on the order in
        // which the rows are loaded.
        for (const std::string& line : warnings) logged = logged || Contains(line, std::string("[") + key + "]");
        EXPECT_TRUE(logged);
    }

    // Skipped rows stay in the file untouched, yet can still be deleted.
    PlayerPrefs::DeleteKey("unknown tag");
    PlayerPrefs::Close();
    RawDb raw(path);
    EXPECT_EQ(raw.Row("unknown tag"), std::nullopt);
    EXPECT_EQ(raw.Row("int holding text"), "int:seven");
}

TEST(PlayerPrefs, WithoutAStoreEverythingStaysInMemory) {
    Scratch scratch;
    const std::string path = scratch.File("prefs.sqlite");
    EXPECT_EQ(PlayerPrefs::Path(), "");
    PlayerPrefs::SetInt("before open", 1);
    PlayerPrefs::SetString("s", "memory");
    PlayerPrefs::DeleteKey("s");
    PlayerPrefs::Flush();
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("before open"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("s"));

    ASSERT_TRUE(PlayerPrefs::Open(path));
    // Open starts from what the file holds. Values set beforehand are dropped, not written into
    // the store.
    EXPECT_FALSE(PlayerPrefs::HasKey("before open"));
    PlayerPrefs::SetInt("stored", 2);
    PlayerPrefs::Close();
    // Close empties the memory as well as committing, so nothing carries over into the time
    // without a store.
    EXPECT_FALSE(PlayerPrefs::HasKey("stored"));
    EXPECT_EQ(PlayerPrefs::Path(), "");

    PlayerPrefs::SetInt("after close", 3);
    PlayerPrefs::Flush();
    EXPECT_EQ(PlayerPrefs::GetInt("after close"), 3);
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("stored"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("after close"));
}

TEST(PlayerPrefs, OpeningAnotherStoreCommitsAndClosesTheFirst) {
    Scratch scratch;
    const std::string first = scratch.File("first.sqlite");
    const std::string second = scratch.File("second.sqlite");
    ASSERT_TRUE(PlayerPrefs::Open(first));
    PlayerPrefs::SetInt("only in first", 1);
    // Neither Flush nor Close was called, so this Open has to commit the pending write to the
    // first file before it switches.
    ASSERT_TRUE(PlayerPrefs::Open(second));
    EXPECT_EQ(PlayerPrefs::Path(), second);
    EXPECT_FALSE(PlayerPrefs::HasKey("only in first"));
    EXPECT_EQ(RawDb(first).Row("only in first"), "int:1");
}

TEST(PlayerPrefs, APathThatCannotBeAFileIsLeftAloneAndTheStoreStaysInMemory) {
    Scratch scratch;
    const std::string path = scratch.File("prefs.sqlite");
    // A folder at the store's path makes the open fail. The file inside it shows whether the
    // folder was moved, emptied or replaced.
    fs::create_directories(path);
    WriteBytes(path + "/inside", "keep me");

    // Unlike a garbage file, which is moved aside with a warning, this answers false with one
    // error, and values are then kept in memory only.
    EXPECT_FALSE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::Path(), "");
    EXPECT_EQ(ReadBytes(path + "/inside"), "keep me");
    EXPECT_FALSE(fs::exists(path + ".bad"));
    const auto errors = scratch.Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Contains(errors[0], "PlayerPrefs: [" + path + "]")) << errors[0];

    PlayerPrefs::SetInt("still works", 4);
    PlayerPrefs::Flush();
    EXPECT_EQ(PlayerPrefs::GetInt("still works"), 4);
}

}  // namespace

namespace {

// Holds the store's lock as a second game would (flock conflicts between two opens of
// the file even inside one process).
class OtherGame {
public:
    // The lock is a separate file named after the store, created here if needed. LOCK_NB makes a
    // conflict fail at once instead of hanging the test.
    explicit OtherGame(const std::string& store) : file(::open((store + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        EXPECT_GE(file, 0);
        EXPECT_EQ(::flock(file, LOCK_EX | LOCK_NB), 0);
    }
    // Closing the descriptor gives up the lock, so the scope of the object is the time the other
    // game runs. A copy would close the same descriptor twice.
    ~OtherGame() { ::close(file); }
    OtherGame(const OtherGame&) = delete;
    OtherGame& operator=(const OtherGame&) = delete;

private:
    int file;
};

TEST(PlayerPrefs, AStoreInUseByAnotherGameIsLeftWholeAndSaysSo) {
    Scratch scratch;
    const std::string path = scratch.File("prefs.sqlite");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("Gold", 700);
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HeldElsewhere());
    // Taken after Close, when the pending write is in the file, as the reference for the untouched
    // check below.
    const std::string before = ReadBytes(path);
    {
        OtherGame other(path);
        EXPECT_FALSE(PlayerPrefs::Open(path));
        EXPECT_TRUE(PlayerPrefs::HeldElsewhere());
        EXPECT_EQ(PlayerPrefs::Path(), "");
        const auto errors = scratch.Lines(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(Contains(errors[0], "[" + path + "] is in use by another running game")) << errors[0];
        EXPECT_FALSE(PlayerPrefs::HasKey("Gold")) << "nothing is read from a store another game writes";
        // After the refused open this value lives in memory only. Flush and Close must not carry
        // the 5 into the file that the other game owns.
        PlayerPrefs::SetInt("Gold", 5);
        PlayerPrefs::Flush();
        PlayerPrefs::Close();
        EXPECT_FALSE(PlayerPrefs::HeldElsewhere());
    }
    // Compared before RawDb opens the database, so that only the refused session can be the cause
    // of a difference.
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(RawDb(path).Row("Gold"), "int:700");
    // Once the other game has ended, the store opens as usual and holds the lock itself.
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 700);
    // Opened without O_CREAT because the lock file is expected to be there. It is a separate open
    // of the file, so its flock conflicts with the store's although both belong to this process.
    const int probe = ::open((path + ".lock").c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0) << "the open store holds its lock";
    PlayerPrefs::Close();
    EXPECT_EQ(::flock(probe, LOCK_EX | LOCK_NB), 0) << "and lets it go when closed";
    ::close(probe);
}

// A store cut short (a copy that stopped at 5,000 bytes) still opens in SQLite; the
// check at open finds it and it is moved aside like a foreign file.
TEST(PlayerPrefs, AStoreCutShortIsFoundAtOpenAndMovedAside) {
    Scratch scratch;
    const std::string path = scratch.File("prefs.sqlite");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    // The values alone come to 20,000 bytes, well past the cut made below, so the shortened file
    // is sure to lose data.
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
    PlayerPrefs::Close();
    const std::string whole = ReadBytes(path);
    ASSERT_GT(whole.size(), 8192u);
    // SQLite page sizes are powers of two from 512 up, so 5,000 bytes end in the middle of a page.
    WriteBytes(path, whole.substr(0, 5000));

    ASSERT_TRUE(PlayerPrefs::Open(path));
    const auto warnings = scratch.Lines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(Contains(warnings[0], "moved aside to [" + path + ".bad]")) << warnings[0];
    EXPECT_EQ(ReadBytes(path + ".bad"), whole.substr(0, 5000));
    // The new store starts empty; nothing is recovered from the shortened file.
    EXPECT_FALSE(PlayerPrefs::HasKey("key0"));
}

// A read-only file is read, and said to be read-only when it is opened, not only by a
// failed commit at the end. Run as another user where the tests run as root (root may
// write any file).
TEST(PlayerPrefs, AReadOnlyStoreIsReadAndSaysSoAtOpen) {
    Scratch scratch;
    const std::string path = scratch.File("prefs.sqlite");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("Gold", 42);
    PlayerPrefs::Close();
    // The child may run as another user and needs to reach the folder and create files beside the
    // store, so that only the store itself is write-protected.
    fs::permissions(fs::path(path).parent_path(), fs::perms::all);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The lock file stays usable: only the store is read-only.
    fs::permissions(path + ".lock", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                        fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    const std::string before = ReadBytes(path);

    // Giving up root cannot be undone, so it happens in a child while the parent keeps the rights
    // to clean up. The child has its own copy of memory and can report only through its exit
    // status.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit in each case. A normal return would run the destructor of
    // Scratch and delete the folder the parent still needs.
    if (child == 0) {
        // Only root has to switch users; anyone else is already bound by the permission bits. Exit
        // code 10 means that the switch failed.
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(10);
        std::vector<std::string> warnings;
        Log::AddSink([&warnings](LogLevel level, const std::string& line) {
            if (level == LogLevel::Warning) warnings.push_back(line);
        });
        // Open is expected to answer false here and still load the values, so the 42 must be
        // readable afterwards.
        const bool opened = PlayerPrefs::Open(path);
        const int gold = PlayerPrefs::GetInt("Gold");
        PlayerPrefs::SetInt("Gold", 1);
        PlayerPrefs::Close();
        // Counted over the whole child run: the one line must come from Open, and neither the
        // later write nor Close may add another warning.
        const bool said = warnings.size() == 1 && Contains(warnings[0], "[" + path + "] is read-only");
        ::_exit(opened ? 11 : gold != 42 ? 12 : !said ? 13 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status means something only after a normal exit, so a child killed by a signal is
    // caught here first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "11: opened for writing, 12: the value was not read, 13: no line at open";
    EXPECT_EQ(ReadBytes(path), before);
}

// The game keeps a stored row it refuses to read (a level index stored as text):
// writes to that key stay in memory and the row stays as it was.
TEST(PlayerPrefs, AKeptRowStaysAsItWasWhileTheKeyChangesInMemory) {
    Scratch scratch;
    const std::string path = scratch.File("prefs.sqlite");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetString("StageIndex", "12");
    PlayerPrefs::SetInt("Gold", 1);
    PlayerPrefs::Flush();
    // Called once the row is in the file. From here on, neither the change to an int nor the
    // delete below may reach that row.
    PlayerPrefs::KeepStoredRow("StageIndex");
    PlayerPrefs::SetInt("StageIndex", 3);
    PlayerPrefs::SetInt("Gold", 2);
    PlayerPrefs::Flush();
    EXPECT_EQ(PlayerPrefs::GetInt("StageIndex"), 3);
    PlayerPrefs::DeleteKey("StageIndex");
    PlayerPrefs::Close();
    RawDb raw(path);
    EXPECT_EQ(raw.Row("StageIndex"), "string:12");
    // Gold is changed in the same Flush and does arrive, so keeping a row holds back only its own
    // key and not the whole commit.
    EXPECT_EQ(raw.Row("Gold"), "int:2");
}

}  // namespace
