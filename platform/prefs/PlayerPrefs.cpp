#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace {

namespace fs = std::filesystem;

// Written into the file header so that our stores can be told from other SQLite files.
constexpr int32_t applicationId = 0x50726566;  // "Pref"
constexpr int schemaVersion = 1;

// Waits this long for a lock held by another process before a statement gives up.
constexpr int busyTimeoutMs = 250;

constexpr const char* intTag = "int";
constexpr const char* floatTag = "float";
constexpr const char* stringTag = "string";

// Keys are shown in log lines up to this many bytes.
constexpr size_t shownKeyBytes = 64;

using Value = std::variant<int, float, std::string>;

struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* begin = nullptr;    // the flush's transaction, compiled once
    sqlite3_stmt* commit = nullptr;
    std::string path;
    std::map<std::string, Value, std::less<>> values;
    // Keys changed since the last commit; the value in memory (or its absence) is
    // what gets written.
    std::set<std::string, std::less<>> dirtyKeys;
    // Rows of the file that were not loaded (unknown type tag); still deletable.
    std::set<std::string, std::less<>> skippedKeys;
    // Keys whose rows are left as they are this session (KeepStoredRow).
    std::set<std::string, std::less<>> keptKeys;
    bool clearAll = false;
    // The last commit failed and was reported; further failures stay quiet.
    bool commitFailing = false;
    // The lock file "<path>.lock", held with an exclusive lock while the store is open.
    int lockFile = -1;
    // The last Open found the lock held by another process.
    bool heldElsewhere = false;

    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // A store left open at exit is closed without committing (the log may already be
    // gone), just like a crash would leave it.
    ~Store() {
        CloseHandle();
        Unlock();
    }

    void CloseHandle() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        sqlite3_finalize(removeAll);
        sqlite3_finalize(begin);
        sqlite3_finalize(commit);
        upsert = remove = removeAll = begin = commit = nullptr;
        sqlite3_close_v2(db);
        db = nullptr;
    }

    // Closing the file ends the lock; the file itself stays (removing it could let
    // two processes each lock a file of that name).
    void Unlock() {
        if (lockFile >= 0) ::close(lockFile);
        lockFile = -1;
    }

    bool Dirty() const { return clearAll || !dirtyKeys.empty(); }
};

Store& TheStore() {
    static Store store;
    return store;
}

// Bit-exact, so that 0.0f and -0.0f differ and a NaN equals itself.
bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

// A key as shown in log lines: cut short (on a UTF-8 character boundary) when long.
std::string Shown(const std::string& key) {
    if (key.size() <= shownKeyBytes) return key;
    size_t end = shownKeyBytes;
    while (end > 0 && (static_cast<unsigned char>(key[end]) & 0xC0) == 0x80) --end;
    return key.substr(0, end) + "...";
}

// The outcome of trying to use a file as our store.
enum class Verdict {
    Ready,     // open and loaded
    NotOurs,   // the file is something else (or damaged); moving it aside helps
    Unusable,  // the file cannot be used (permissions, locks, I/O); leave it be
};

struct Attempt {
    Verdict verdict = Verdict::Unusable;
    std::string reason;
};

// Errors that mean the bytes of the file are not a store we can read.
bool IsDamage(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Attempt Failed(sqlite3* db, int code, const char* doing) {
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return {IsDamage(code) ? Verdict::NotOurs : Verdict::Unusable,
            Format("%s failed: %s", doing, message.c_str())};
}

// Runs fixed SQL that answers no rows (never SQL built from keys or values).
int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Runs a compiled statement that returns no rows, as Exec would: SQLITE_OK when done.
int StepOnce(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Owns a statement for the length of one query.
class Query {
public:
    Query(sqlite3* db, const char* sql) { code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); }
    ~Query() { sqlite3_finalize(statement); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Steps to the next row; false at the end or on error (then Code() says which).
    bool Next() {
        if (!statement) return false;
        code = sqlite3_step(statement);
        return code == SQLITE_ROW;
    }
    int Code() const { return code == SQLITE_DONE || code == SQLITE_ROW ? SQLITE_OK : code; }
    sqlite3_stmt* Get() const { return statement; }

private:
    sqlite3_stmt* statement = nullptr;
    int code = SQLITE_OK;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    const int bytes = sqlite3_column_bytes(statement, column);
    if (!text || bytes <= 0) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes));
}

// A non-empty file that does not start with the SQLite header is not a database.
// SQLite reports most such files itself, but takes a one-byte file for an empty
// database and writes over it, so the header is checked here first.
bool HasForeignHeader(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size == 0) return false;
    static const char header[] = "SQLite format 3";  // 16 bytes with its NUL
    char bytes[sizeof(header)] = {};
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;  // unreadable; SQLite reports that itself
    file.read(bytes, sizeof(bytes));
    return file.gcount() != static_cast<std::streamsize>(sizeof(bytes)) ||
           std::memcmp(bytes, header, sizeof(header)) != 0;
}

// Whether the table "prefs" has our shape: key (the primary key), type, value.
bool HasOurTable(sqlite3* db) {
    Query columns(db, "PRAGMA table_info(prefs)");
    static const char* const expected[] = {"key", "type", "value"};
    size_t count = 0;
    while (columns.Next()) {
        if (count >= std::size(expected)) return false;
        const std::string name = ColumnText(columns.Get(), 1);
        const bool primary = sqlite3_column_int(columns.Get(), 5) != 0;
        if (name != expected[count] || primary != (count == 0)) return false;
        ++count;
    }
    return columns.Code() == SQLITE_OK && count == std::size(expected);
}

// Commits once per frame are cheap in WAL mode. A file system that cannot do WAL
// leaves the old mode in place, which still works, so that is only reported.
int SwitchToWal(sqlite3* db, const std::string& path) {
    Query journal(db, "PRAGMA journal_mode = WAL");
    if (!journal.Next()) return journal.Code() == SQLITE_OK ? SQLITE_ERROR : journal.Code();
    const std::string mode = ColumnText(journal.Get(), 0);
    if (mode != "wal")
        Log::Warning("PlayerPrefs: [%s] cannot use WAL journal mode; using [%s] instead", path.c_str(), mode.c_str());
    return SQLITE_OK;
}

// Makes an empty database our store: our mark and our table, in one transaction.
Attempt Initialise(sqlite3* db) {
    const std::string mark = Format("PRAGMA application_id = %d; PRAGMA user_version = %d;",
                                    static_cast<int>(applicationId), schemaVersion);
    if (const int code = Exec(db, "BEGIN IMMEDIATE"); code != SQLITE_OK)
        return Failed(db, code, "starting the new store");
    int code = Exec(db, mark.c_str());
    if (code == SQLITE_OK)
        code = Exec(db,
                    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) "
                    "WITHOUT ROWID");
    if (code == SQLITE_OK) code = Exec(db, "COMMIT");
    if (code != SQLITE_OK) {
        Attempt failed = Failed(db, code, "creating the new store");
        if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
        return failed;
    }
    return {Verdict::Ready, {}};
}

// Tells our store from an empty database (initialised here) and from anything else.
Attempt Identify(sqlite3* db, const std::string& path) {
    // The first read of the file: a damaged or foreign file fails here. Each query is
    // finished before the next statement so that no read transaction stays open.
    int objectCount = 0;
    int32_t id = 0;
    {
        Query objects(db, "SELECT count(*) FROM sqlite_master");
        if (!objects.Next()) return Failed(db, objects.Code(), "reading the schema");
        objectCount = sqlite3_column_int(objects.Get(), 0);
    }
    {
        Query idQuery(db, "PRAGMA application_id");
        if (!idQuery.Next()) return Failed(db, idQuery.Code(), "reading the application id");
        id = sqlite3_column_int(idQuery.Get(), 0);
    }

    if (objectCount == 0 && (id == 0 || id == applicationId)) {
        // Fresh (or a creation that never committed). WAL is set outside the
        // transaction that builds the schema, as SQLite requires.
        if (const int code = SwitchToWal(db, path); code != SQLITE_OK) return Failed(db, code, "switching to WAL");
        return Initialise(db);
    }
    if (id != applicationId)
        return {Verdict::NotOurs,
                Format("a SQLite database of another program (application id 0x%08x)",
                       static_cast<uint32_t>(id))};
    if (!HasOurTable(db)) return {Verdict::NotOurs, "marked as ours but without a usable prefs table"};
    // A file cut short or overwritten inside still opens; SQLite's check reads every page.
    Query check(db, "PRAGMA quick_check");
    if (!check.Next()) return Failed(db, check.Code(), "checking the file");
    if (const std::string verdict = ColumnText(check.Get(), 0); verdict != "ok")
        return {Verdict::NotOurs, "damaged inside; SQLite's check says: " + Shown(verdict)};
    return {Verdict::Ready, {}};
}

// Loads every row into memory; a row with an unknown tag, or a value that does not fit
// its tag, is skipped with a log line and left in the file untouched.
Attempt Load(sqlite3* db, const std::string& path, Store& into) {
    Query rows(db, "SELECT key, type, value FROM prefs");
    while (rows.Next()) {
        sqlite3_stmt* row = rows.Get();
        std::string key = ColumnText(row, 0);
        const std::string tag = ColumnText(row, 1);
        const int storage = sqlite3_column_type(row, 2);
        if (tag == intTag && storage == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(row, 2);
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                into.values.emplace(std::move(key), static_cast<int>(number));
                continue;
            }
        } else if (tag == floatTag && storage == SQLITE_FLOAT) {
            into.values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(row, 2)));
            continue;
        } else if (tag == floatTag && storage == SQLITE_NULL) {
            // SQLite stores a NaN as NULL.
            into.values.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
            continue;
        } else if (tag == stringTag && storage == SQLITE_TEXT) {
            into.values.emplace(std::move(key), ColumnText(row, 2));
            continue;
        }
        Log::Warning("PlayerPrefs: [%s] key [%s] has type tag [%s] that does not fit its value; "
                     "skipped, the row stays in the file",
                     path.c_str(), Shown(key).c_str(), Shown(tag).c_str());
        into.skippedKeys.insert(std::move(key));
    }
    if (rows.Code() != SQLITE_OK) return Failed(db, rows.Code(), "loading the values");
    return {Verdict::Ready, {}};
}

Attempt Prepare(sqlite3* db, Store& into) {
    struct Entry {
        sqlite3_stmt** statement;
        const char* sql;
    };
    const Entry entries[] = {
        {&into.upsert, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"},
        {&into.remove, "DELETE FROM prefs WHERE key = ?1"},
        {&into.removeAll, "DELETE FROM prefs"},
        {&into.begin, "BEGIN IMMEDIATE"},
        {&into.commit, "COMMIT"},
    };
    for (const Entry& entry : entries) {
        const int code = sqlite3_prepare_v3(db, entry.sql, -1, SQLITE_PREPARE_PERSISTENT, entry.statement, nullptr);
        if (code != SQLITE_OK) return Failed(db, code, "preparing statements");
    }
    return {Verdict::Ready, {}};
}

// Opens the file at path as our store into `into` (which must be closed and empty).
// On anything but Ready, `into` is left closed and empty again.
Attempt TryOpen(const std::string& path, Store& into) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) return {Verdict::Unusable, "not a regular file"};
    if (HasForeignHeader(path)) return {Verdict::NotOurs, "not a SQLite database"};

    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        Attempt failed = Failed(db, code, "opening");
        sqlite3_close_v2(db);
        return failed;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // Until the file is known to be ours, closing must not checkpoint its journal into
    // it (nor delete the journal): a file that gets moved aside keeps what it had.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    into.db = db;

    Attempt attempt = Identify(db, path);
    if (attempt.verdict == Verdict::Ready) {
        // The mode is kept in the file; this only matters for a store made elsewhere.
        if (const int walCode = SwitchToWal(db, path); walCode != SQLITE_OK)
            attempt = Failed(db, walCode, "switching to WAL");
    }
    if (attempt.verdict == Verdict::Ready) {
        // NORMAL sync in WAL mode is still safe against the process crashing, and keeps
        // the commit at the end of every frame cheap.
        Exec(db, "PRAGMA synchronous = NORMAL");
        attempt = Load(db, path, into);
    }
    if (attempt.verdict == Verdict::Ready) attempt = Prepare(db, into);
    if (attempt.verdict == Verdict::Ready) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (attempt.verdict != Verdict::Ready) {
        into.CloseHandle();
        into.values.clear();
        into.skippedKeys.clear();
    }
    return attempt;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* companions[] = {"-wal", "-shm", "-journal"};

// Renames path (and its companions) to "<path>.bad" or the first free "<path>.bad.N".
// Answers the new path, or empty with `problem` set when the file could not be moved.
std::string MoveAside(const std::string& path, std::string& problem) {
    std::string target;
    for (int n = 0; n < 1000 && target.empty(); ++n) {
        std::string candidate = n == 0 ? path + ".bad" : Format("%s.bad.%d", path.c_str(), n);
        bool taken = Exists(candidate);
        for (const char* suffix : companions) taken = taken || Exists(candidate + suffix);
        if (!taken) target = std::move(candidate);
    }
    if (target.empty()) {
        problem = "no free .bad name";
        return {};
    }
    std::error_code error;
    fs::rename(path, target, error);
    if (error) {
        problem = error.message();
        return {};
    }
    for (const char* suffix : companions) {
        const std::string companion = path + suffix;
        if (!Exists(companion)) continue;
        fs::rename(companion, target + suffix, error);
        // A stale journal left beside the fresh store would be replayed into it.
        if (error) fs::remove(companion, error);
        if (error) {
            problem = Format("could not move or remove [%s]: %s", companion.c_str(), error.message().c_str());
            return {};
        }
    }
    return target;
}

enum class LockOutcome { Held, TakenElsewhere, Unavailable };

// Takes the store's lock: an exclusive, non-blocking lock on "<path>.lock", held while
// the store is open, so that a second game on the same store is told at once rather
// than the two overwriting each other's progress. Not inherited by programs the game
// starts (the browser).
LockOutcome Lock(const std::string& path, Store& store, std::string& problem) {
    const std::string lockPath = path + ".lock";
    const int file = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        problem = std::strerror(errno);
        return LockOutcome::Unavailable;
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(file);
        problem = std::strerror(error);
        return error == EWOULDBLOCK ? LockOutcome::TakenElsewhere : LockOutcome::Unavailable;
    }
    store.lockFile = file;
    return LockOutcome::Held;
}

void Assign(const std::string& key, Value value) {
    Store& store = TheStore();
    const auto found = store.values.find(key);
    if (found != store.values.end()) {
        if (SameValue(found->second, value)) return;
        found->second = std::move(value);
    } else {
        store.values.emplace(key, std::move(value));
    }
    if (store.db && !store.keptKeys.contains(key)) store.dirtyKeys.insert(key);
}

const Value* Find(const std::string& key) {
    const Store& store = TheStore();
    const auto found = store.values.find(key);
    return found == store.values.end() ? nullptr : &found->second;
}

// Binds and steps one write; SQLITE_DONE on success.
int WriteRow(Store& store, const std::string& key) {
    const auto found = store.values.find(key);
    sqlite3_stmt* statement = found == store.values.end() ? store.remove : store.upsert;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    int code = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (code == SQLITE_OK && found != store.values.end()) {
        const Value& value = found->second;
        if (const int* number = std::get_if<int>(&value)) {
            code = sqlite3_bind_text(statement, 2, intTag, -1, SQLITE_STATIC);
            if (code == SQLITE_OK) code = sqlite3_bind_int64(statement, 3, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            code = sqlite3_bind_text(statement, 2, floatTag, -1, SQLITE_STATIC);
            if (code == SQLITE_OK) code = sqlite3_bind_double(statement, 3, static_cast<double>(*real));
        } else {
            const std::string& text = std::get<std::string>(value);
            code = sqlite3_bind_text(statement, 2, stringTag, -1, SQLITE_STATIC);
            if (code == SQLITE_OK)
                code = sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    }
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const Value* value = Find(key);
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Assign(key, value); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const Value* value = Find(key);
    const float* real = value ? std::get_if<float>(value) : nullptr;
    return real ? *real : defaultValue;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) { Assign(key, value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const Value* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Assign(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& store = TheStore();
    const bool existed = store.values.erase(key) > 0;
    const bool wasSkipped = store.skippedKeys.erase(key) > 0;
    if (store.db && (existed || wasSkipped) && !store.keptKeys.contains(key)) store.dirtyKeys.insert(key);
}

void PlayerPrefs::KeepStoredRow(const std::string& key) {
    Store& store = TheStore();
    if (!store.db) return;
    store.keptKeys.insert(key);
    store.dirtyKeys.erase(key);
}

void PlayerPrefs::DeleteAll() {
    Store& store = TheStore();
    // Pending deletes count too: their rows may still be in the file.
    const bool anything = !store.values.empty() || !store.skippedKeys.empty() || !store.dirtyKeys.empty();
    store.values.clear();
    store.skippedKeys.clear();
    store.dirtyKeys.clear();
    store.keptKeys.clear();
    if (store.db && anything) store.clearAll = true;
}

void PlayerPrefs::Save() { Flush(); }

void PlayerPrefs::Flush() {
    Store& store = TheStore();
    if (!store.db || !store.Dirty()) return;

    int code = StepOnce(store.begin);
    if (code == SQLITE_OK && store.clearAll) code = StepOnce(store.removeAll);
    for (auto key = store.dirtyKeys.begin(); code == SQLITE_OK && key != store.dirtyKeys.end(); ++key) {
        code = WriteRow(store, *key);
        if (code == SQLITE_TOOBIG) {
            // Retrying would fail the same way and hold back every other change.
            Log::Warning("PlayerPrefs: [%s] value of key [%s] is too big for the file; "
                         "kept in memory only this session",
                         store.path.c_str(), Shown(*key).c_str());
            code = SQLITE_DONE;
        }
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    if (code == SQLITE_OK) code = StepOnce(store.commit);

    if (code != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(store.db);
        if (!sqlite3_get_autocommit(store.db)) Exec(store.db, "ROLLBACK");
        if (!store.commitFailing)
            Log::Warning("PlayerPrefs: [%s] could not commit %zu changed keys (%s); "
                         "keeping them in memory and retrying",
                         store.path.c_str(), store.dirtyKeys.size() + (store.clearAll ? 1 : 0),
                         message.c_str());
        store.commitFailing = true;
        return;
    }
    if (store.commitFailing) Log::Info("PlayerPrefs: [%s] committing works again", store.path.c_str());
    store.commitFailing = false;
    store.clearAll = false;
    store.dirtyKeys.clear();
}

bool PlayerPrefs::Open(const std::string& path) {
    Close();
    Store& store = TheStore();
    if (path.empty()) {
        Log::Warning("PlayerPrefs: [] no path given; preferences stay in memory only");
        return false;
    }

    std::error_code error;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::exists(parent, error)) {
        fs::create_directories(parent, error);
        if (error) {
            Log::Error("PlayerPrefs: [%s] could not create its folder (%s); preferences stay in memory only",
                       path.c_str(), error.message().c_str());
            return false;
        }
    }

    std::string lockProblem;
    switch (Lock(path, store, lockProblem)) {
        case LockOutcome::Held: break;
        case LockOutcome::TakenElsewhere:
            store.heldElsewhere = true;
            Log::Error("PlayerPrefs: [%s] is in use by another running game (it holds [%s.lock]); preferences stay in "
                       "memory only and nothing is written to the store",
                       path.c_str(), path.c_str());
            return false;
        case LockOutcome::Unavailable:
            Log::Warning("PlayerPrefs: [%s] cannot take the lock [%s.lock] (%s); another game on the same store would "
                         "not be noticed",
                         path.c_str(), path.c_str(), lockProblem.c_str());
            break;
    }

    Attempt attempt = TryOpen(path, store);
    if (attempt.verdict == Verdict::NotOurs) {
        std::string problem;
        const std::string badPath = MoveAside(path, problem);
        if (badPath.empty()) {
            Log::Error("PlayerPrefs: [%s] is not a preference store (%s) and could not be moved aside (%s); "
                       "preferences stay in memory only",
                       path.c_str(), attempt.reason.c_str(), problem.c_str());
            return false;
        }
        Log::Warning("PlayerPrefs: [%s] is not a preference store (%s), moved aside to [%s]; starting a fresh one",
                     path.c_str(), attempt.reason.c_str(), badPath.c_str());
        attempt = TryOpen(path, store);
    }
    if (attempt.verdict != Verdict::Ready) {
        Log::Error("PlayerPrefs: [%s] cannot be used (%s); preferences stay in memory only", path.c_str(),
                   attempt.reason.c_str());
        store.Unlock();
        return false;
    }
    if (sqlite3_db_readonly(store.db, "main") == 1) {
        // Said now rather than by the first failed commit: nothing of this session will be kept.
        Log::Warning("PlayerPrefs: [%s] is read-only; its values are read, and changes stay in memory only this session",
                     path.c_str());
        store.CloseHandle();
        store.skippedKeys.clear();
        store.Unlock();
        return false;
    }
    store.path = path;
    return true;
}

bool PlayerPrefs::HeldElsewhere() { return TheStore().heldElsewhere; }

void PlayerPrefs::Close() {
    Store& store = TheStore();
    if (store.db) {
        Flush();
        if (store.Dirty())
            Log::Error("PlayerPrefs: [%s] closed with %zu uncommitted changed keys; they are lost",
                       store.path.c_str(), store.dirtyKeys.size() + (store.clearAll ? 1 : 0));
        store.CloseHandle();
    }
    store.Unlock();
    store.heldElsewhere = false;
    store.path.clear();
    store.values.clear();
    store.dirtyKeys.clear();
    store.skippedKeys.clear();
    store.keptKeys.clear();
    store.clearAll = false;
    store.commitFailing = false;
}

const std::string& PlayerPrefs::Path() { return TheStore().path; }
