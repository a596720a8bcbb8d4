// The preference store's reading of rows: each input describes rows, one a line,
// "key<TAB>type tag<TAB>kind<TAB>value" (kind i, f, t, b or n: the value stored as an
// integer, a real, text, a blob or NULL), written into a fresh store with SQLite
// directly. The store then opens the file, reads every key as each type, changes a
// few and commits, as a game would.

#include "platform/prefs/PlayerPrefs.h"
#include "platform/testing/TempContent.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Row {
    std::string key;
    std::string tag;
    char kind = 'n';
    std::string value;
};

std::vector<Row> Rows(std::string_view text) {
    std::vector<Row> rows;
    while (!text.empty() && rows.size() < 64) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::string_view fields[4];
        for (int i = 0; i < 3; ++i) {
            const size_t tab = line.find('\t');
            fields[i] = line.substr(0, tab);
            line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        }
        fields[3] = line;
        rows.push_back({std::string(fields[0]), std::string(fields[1]), fields[2].empty() ? 'n' : fields[2][0],
                        std::string(fields[3])});
    }
    return rows;
}

// A store as the game makes it: opened and closed once, so the file has our mark and table.
void WriteStore(const std::string& path, const std::vector<Row>& rows) {
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm", ".bad"}) std::filesystem::remove(path + suffix, error);
    PlayerPrefs::Open(path);
    PlayerPrefs::Close();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return;
    }
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
    for (const Row& row : rows) {
        sqlite3_reset(insert);
        sqlite3_bind_text64(insert, 1, row.key.data(), row.key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        sqlite3_bind_text64(insert, 2, row.tag.data(), row.tag.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        switch (row.kind) {
            case 'i': sqlite3_bind_int64(insert, 3, std::strtoll(row.value.c_str(), nullptr, 10)); break;
            case 'f': sqlite3_bind_double(insert, 3, std::strtod(row.value.c_str(), nullptr)); break;
            case 't': sqlite3_bind_text64(insert, 3, row.value.data(), row.value.size(), SQLITE_TRANSIENT, SQLITE_UTF8); break;
            case 'b': sqlite3_bind_blob64(insert, 3, row.value.data(), row.value.size(), SQLITE_TRANSIENT); break;
            default: sqlite3_bind_null(insert, 3); break;
        }
        sqlite3_step(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close_v2(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::Quiet();
    static const TempContent folder;
    const std::string path = folder.Folder() + "/prefs.sqlite";
    const std::vector<Row> rows = Rows(std::string_view(reinterpret_cast<const char*>(data), size));
    WriteStore(path, rows);
    PlayerPrefs::Open(path);
    for (const Row& row : rows) {
        (void)PlayerPrefs::GetInt(row.key);
        (void)PlayerPrefs::GetFloat(row.key);
        (void)PlayerPrefs::GetString(row.key);
        if (row.kind == 'i') PlayerPrefs::SetInt(row.key, 1);
        else if (row.kind == 't') PlayerPrefs::KeepStoredRow(row.key);
        else PlayerPrefs::DeleteKey(row.key);
    }
    PlayerPrefs::SetString("fuzz", "done");
    PlayerPrefs::Flush();
    PlayerPrefs::Close();
    return 0;
}
