/*
 * Keeps all values in memory and mirrors them into one SQLite table. open() checks the file and
 * reads every row; after that, set() changes the memory and notes the key, and commit() writes the
 * noted keys in one transaction. Keys stay noted until a transaction succeeds, so a failed one
 * loses nothing that is still in memory. With no database open, set() notes no keys and commit()
 * has nothing to do.
 */
#include "Engine/storage/Store.h"

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "Engine/core/Log.h"

namespace engine::store {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Written into the save: never renumber.
enum StoredKind { kBool = 0, kInt = 1, kFloat = 2, kText = 3 };

/// A full disk is tried again about once a second, not on every frame.
constexpr int kCommitsBetweenRetries = 60;

Database database{nullptr, &sqlite3_close};
std::map<std::string, Value, std::less<>> values;
// Holds keys without values: writeKey() looks up the newest value, so several changes to one key
// cost one write.
std::set<std::string> changedKeys;
// Counts failed and skipped commits since the last success; zero means that the next commit
// writes.
int failedCommits = 0;

int execute(const char* sql) {
    return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr);
}

Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

// The length comes from SQLite, so a text may contain zero bytes. The pointer is null for an empty
// value, which gives an empty text.
std::string textColumn(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

void bindText(sqlite3_stmt* statement, int parameter, const std::string& text) {
    // SQLITE_TRANSIENT has SQLite take its own copy, so the text need not live until the statement
    // runs.
    sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

StoredKind kindOf(const Value& value) {
    if (value.isBool()) return kBool;
    if (value.isInt()) return kInt;
    return value.isString() ? kText : kFloat;
}

// Every value is stored as text, and the kind brings back its type. An unknown kind stays a text.
Value valueOf(int kind, const Value& text) {
    switch (kind) {
        case kBool: return text.asBool();
        case kInt: return text.asInt();
        case kFloat: return text.asFloat();
        default: return text;
    }
}

// Opening does not yet read the file, so a file that is no database is first noticed here. A sound
// one answers with a single row, "ok".
int checkIntegrity() {
    const Statement verdict = prepare("PRAGMA integrity_check");
    if (!verdict || sqlite3_step(verdict.get()) != SQLITE_ROW) return sqlite3_errcode(database.get());
    return textColumn(verdict.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int readAll() {
    const Statement row = prepare("SELECT key, kind, value FROM store");
    if (!row) return sqlite3_errcode(database.get());
    int status = SQLITE_OK;
    while ((status = sqlite3_step(row.get())) == SQLITE_ROW) {
        values[textColumn(row.get(), 0)] = valueOf(sqlite3_column_int(row.get(), 1), textColumn(row.get(), 2));
    }
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

/// The rollback journal, unlike a write-ahead log, needs no new file just to read: a save opens on a full disk too.
int load(const std::string& path) {
    // Opening starts from the file alone: values that were set before it are dropped.
    values.clear();
    changedKeys.clear();
    sqlite3* opened = nullptr;
    int status = sqlite3_open(path.c_str(), &opened);
    // SQLite usually returns a handle even when opening fails, and that one has to be closed as
    // well.
    database.reset(opened);
    if (status == SQLITE_OK) status = checkIntegrity();
    if (status == SQLITE_OK) {
        status = execute(
            "PRAGMA journal_mode = PERSIST; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value TEXT NOT NULL)");
    }
    if (status == SQLITE_OK) status = readAll();
    // Closes the file, which lets open() move a damaged one away, and leaves set() working in
    // memory only.
    if (status != SQLITE_OK) database.reset();
    return status;
}

// SQLITE_ERROR counts too: it is what readAll() gets when a table of that name lacks the expected
// columns. Other failures, such as a locked file, leave the save where it is.
bool isDamage(int status) {
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

/// Returns the file's new name, or an empty text when it could not be moved.
std::string setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    std::error_code error;
    // Earlier damaged copies are kept: "save.damaged" is followed by "save.damaged-2", then
    // "save.damaged-3".
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) aside = fmt::format("{}.damaged-{}", path, copy);
    // The journal moves along, so that it is not applied to the new save. Often there is none; the
    // next rename overwrites this error, so only the save itself decides the result.
    std::filesystem::rename(path + "-journal", aside + "-journal", error);
    std::filesystem::rename(path, aside, error);
    return error ? std::string() : aside;
}

// A key whose value is none is deleted from the table; any other replaces its row.
bool writeKey(const std::string& key) {
    const Value& value = get(key);
    const Statement change =
        prepare(value.isNull() ? "DELETE FROM store WHERE key = ?" : "INSERT OR REPLACE INTO store VALUES (?, ?, ?)");
    if (!change) return false;
    bindText(change.get(), 1, key);
    if (!value.isNull()) {
        sqlite3_bind_int(change.get(), 2, kindOf(value));
        bindText(change.get(), 3, value.asString());
    }
    return sqlite3_step(change.get()) == SQLITE_DONE;
}

bool writeChanges() {
    // Stops at the first step that fails, and the keys are forgotten only after COMMIT has
    // succeeded.
    if (execute("BEGIN IMMEDIATE") == SQLITE_OK && std::ranges::all_of(changedKeys, writeKey) &&
        execute("COMMIT") == SQLITE_OK) {
        changedKeys.clear();
        failedCommits = 0;
        return true;
    }
    // Warns once in a run of failures, and before ROLLBACK, which would replace the error message.
    if (failedCommits++ == 0) warn("Cannot save ({}); the last good save is kept.", sqlite3_errmsg(database.get()));
    execute("ROLLBACK");
    return false;
}

}  // namespace

// The reference is good until the key is set again or the store is opened or closed.
const Value& get(std::string_view key) {
    static const Value kNone;
    const auto found = values.find(key);
    return found == values.end() ? kNone : found->second;
}

void set(std::string_view key, Value value) {
    // Setting an equal value costs no write, nor does removing a key that was never there.
    if (get(key) == value) return;
    if (database) changedKeys.emplace(key);
    values[std::string(key)] = std::move(value);
}

// The fallback stands in only for a missing key; a stored false is returned as false. The other
// typed getters do likewise.
bool getBool(std::string_view key, bool fallback) {
    const Value& value = get(key);
    return value.isNull() ? fallback : value.asBool();
}

int getInt(std::string_view key, int fallback) {
    const Value& value = get(key);
    return value.isNull() ? fallback : value.asInt();
}

float getFloat(std::string_view key, float fallback) {
    const Value& value = get(key);
    return value.isNull() ? fallback : value.asFloat();
}

std::string getString(std::string_view key, std::string_view fallback) {
    const Value& value = get(key);
    return value.isNull() ? std::string(fallback) : value.asString();
}

OpenResult open(const std::string& path) {
    std::string message;
    int status = load(path);
    if (isDamage(status)) {
        const std::string aside = setAside(path);
        if (aside.empty()) return {false, fmt::format("The save {} is damaged and cannot be set aside.", path)};
        message = fmt::format("The save was damaged. It is kept as {} and a new one was started.", aside);
        // The damaged file is out of the way, so this second load creates a new, empty save.
        status = load(path);
    }
    if (status != SQLITE_OK) return {false, fmt::format("Cannot open the save {}: {}.", path, sqlite3_errstr(status))};
    return {true, message};
}

bool commit() {
    if (changedKeys.empty()) return true;
    // After a failure the count is 1; the next 59 calls only raise it to 60, and the one after
    // them tries again.
    if (failedCommits % kCommitsBetweenRetries == 0) return writeChanges();
    ++failedCommits;
    return false;
}

bool hasUnsavedChanges() {
    return !changedKeys.empty();
}

bool close() {
    // Tries once more whatever the count says, since the values are gone afterwards.
    const bool saved = changedKeys.empty() || writeChanges();
    database.reset();
    values.clear();
    changedKeys.clear();
    failedCommits = 0;
    return saved;
}

}  // namespace engine::store
