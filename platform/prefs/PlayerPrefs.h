#pragma once
// The game's key-value preference store: typed int, float and string values read from
// memory and committed to one SQLite file by the engine once per frame and at quit.

#include <string>

// All calls belong to the main thread. Writes and deletes change memory at once and are
// marked pending; Flush (end of every frame), Save and Close commit whatever is pending
// in one transaction, so a crash loses at most the changes of the last frame.
//
// Values are typed: reading a key stored as another type answers the caller's default,
// and setting a key with another type replaces it. Without an open store (before Open,
// after Close, or when the file could not be used) everything works in memory only.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits pending writes now.
    static void Save();
    // Leaves the key's row in the file as it is for the rest of the session: later
    // writes and deletes of the key change memory only. For a stored value the game
    // refuses to read (of another type, or beyond what it can count), so that playing
    // on does not overwrite it. DeleteAll still deletes it.
    static void KeepStoredRow(const std::string& key);

    // Engine side.

    // Closes any open store (committing it), then opens or creates the file at path,
    // creating missing parent folders, and loads every value into memory; values held
    // in memory only are discarded. A file that is not one of our stores is moved aside
    // to "<path>.bad" (or "<path>.bad.N") with a warning and a fresh store is started.
    // Answers false, and stays memory-only, when no file could be used at all.
    //
    // One store has one game: while it is open the store holds an exclusive lock on
    // "<path>.lock". When another process holds it, Open says so, touches nothing and
    // stays memory-only, and HeldElsewhere answers true (the engine then refuses to
    // start). A read-only file is read and said to be read-only; the session's changes
    // stay in memory (Open answers false). A file that fails SQLite's quick check is
    // damaged and is moved aside like a foreign one.
    static bool Open(const std::string& path);
    // Whether the last Open found the store in use by another process.
    [[nodiscard]] static bool HeldElsewhere();
    // Commits pending changes in one transaction; does nothing when nothing changed
    // since the last commit. A failed commit keeps the changes pending for the next try.
    static void Flush();
    // Flushes, then closes the file; afterwards the store is empty and memory-only.
    static void Close();
    // The open store's file, or empty when memory-only.
    static const std::string& Path();
};
