/*
 * Wraps one SQLite handle: the constructor opens it, `execute` prepares, binds, steps and reads
 * rows, and `check` turns failing codes into `SqlError`. Transactions begin and commit through
 * `execute`, but roll back with `sqlite3_exec`, whose result is ignored. To learn why a file could
 * not be created, SQLite's call for opening files is replaced throughout the process by one that
 * notes the errno for its thread. `noteCreateErrors` installs it and clears the note, so it runs
 * before the SQLite calls whose errors may need it.
 */
#include "platform/storage/SqlConnection.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace boxcar {
namespace {

/// Long enough for a second copy of the game to finish a save.
constexpr int BUSY_TIMEOUT_MS = 1000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Codes not listed, such as SQLITE_BUSY and SQLITE_FULL, count as ACCESS.
SqlError::Cause causeOf(int code) {
    switch (code) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return SqlError::Cause::CORRUPT;
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH: return SqlError::Cause::STATEMENT;
    default: return SqlError::Cause::ACCESS;
    }
}

/// What the system answered when SQLite last failed to create a file. SQLite then tries to open it for reading, and
/// tells only of that: that there is no such file, where the system had said that the disk was full.
thread_local int lastCreateError = 0;

using OpenCall = int (*)(const char*, int, int);
OpenCall systemOpen = nullptr;

int openNotingCreateErrors(const char* path, int flags, int mode) {
    const int descriptor = systemOpen(path, flags, mode);
    // Calls without O_CREAT leave the note alone, so SQLite's second attempt, for reading, does
    // not replace the first error.
    if (descriptor < 0 && (flags & O_CREAT))
        lastCreateError = errno;
    return descriptor;
}

void noteCreateErrors() {
    // A static is initialised once, even among threads. Installing twice would make `systemOpen`
    // point at `openNotingCreateErrors`, which would then call itself without end.
    [[maybe_unused]] static const bool isNoting = [] {
        sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
        systemOpen = reinterpret_cast<OpenCall>(files->xGetSystemCall(files, "open"));
        return files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(openNotingCreateErrors)) ==
               SQLITE_OK;
    }();
    // Done on each call, so that an old failure on this thread is not blamed for a new one.
    lastCreateError = 0;
}

void check(sqlite3* database, int code) {
    if (code == SQLITE_OK || code == SQLITE_DONE)
        return;
    const SqlError::Cause cause = causeOf(code);
    int systemError = cause == SqlError::Cause::ACCESS && database ? sqlite3_system_errno(database) : 0;
    // The low byte is the primary code, so extended forms of SQLITE_CANTOPEN match as well.
    if ((code & 0xFF) == SQLITE_CANTOPEN && lastCreateError != 0)
        systemError = lastCreateError;
    // The file was taken from its folder, or the folder with it, while it was open.
    if (database && sqlite3_extended_errcode(database) == SQLITE_READONLY_DBMOVED)
        systemError = ENOENT;
    // SQLite can report a full disk without an errno; callers that look at `systemError` still get
    // one.
    if (code == SQLITE_FULL && systemError == 0)
        systemError = ENOSPC;
    // The handle is null when SQLite had no memory for it, and `sqlite3_errmsg` then answers just
    // that.
    throw SqlError(cause, sqlite3_errmsg(database), systemError);
}

/// SQLite would open a write-protected file for reading, and fail only at the first write.
void prepareForWriting(const std::filesystem::path& file) {
    // A bare file name has no parent path; made absolute, it gets the current directory.
    const auto directory = std::filesystem::absolute(file).parent_path();
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error)
        throw SqlError(SqlError::Cause::ACCESS, error.message(), error.value());
    // The directory must be writable too, because SQLite creates the journal beside the file. A
    // missing file passes, as opening will create it.
    if (access(directory.c_str(), W_OK) != 0 || (access(file.c_str(), W_OK) != 0 && errno != ENOENT))
        throw SqlError(SqlError::Cause::ACCESS, std::strerror(errno), errno);
}

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    // The null destructor means that SQLite keeps a pointer and makes no copy, so the parameters
    // must live until the statement has run. In `execute` the caller's reference sees to that.
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), nullptr, SQLITE_UTF8);
    }
    int operator()(const Bytes& bytes) const {
        // An empty vector may have a null `data()`, which SQLite would bind as NULL; a blob of
        // length zero keeps the two apart.
        return bytes.empty() ? sqlite3_bind_zeroblob(statement, index, 0)
                             : sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), nullptr);
    }
};

// Parameters are numbered from 1. The loop follows those of the statement, so surplus values are
// ignored, and of two values with one name the first is used. A nameless parameter is looked up as
// "?".
void bindAll(sqlite3_stmt* statement, const SqlParameters& parameters) {
    for (int index = 1; index <= sqlite3_bind_parameter_count(statement); ++index) {
        const char* const declared = sqlite3_bind_parameter_name(statement, index);
        const std::string name = declared ? declared : "?";
        const auto given = std::ranges::find(parameters, name, &SqlParameters::value_type::first);
        if (given == parameters.end())
            throw SqlError(SqlError::Cause::STATEMENT, "no value for parameter " + name);
        check(sqlite3_db_handle(statement), std::visit(Binder{statement, index}, given->second));
    }
}

template <class Sequence>
Sequence readSequence(sqlite3_stmt* statement, int column) {
    // The pointer is fetched before the size, the order SQLite asks for. A blob of length zero
    // yields null and becomes an empty sequence. The explicit length preserves zero bytes within
    // text.
    const auto* const first = static_cast<const typename Sequence::value_type*>(sqlite3_column_blob(statement, column));
    return first ? Sequence(first, first + sqlite3_column_bytes(statement, column)) : Sequence();
}

SqlValue readValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: return readSequence<std::string>(statement, column);
    case SQLITE_BLOB: return readSequence<Bytes>(statement, column);
    default: return {};
    }
}

// Of two columns with the same name the first is kept, so a join needs aliases to return both.
SqlRow readRow(sqlite3_stmt* statement) {
    SqlRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        row.emplace(sqlite3_column_name(statement, column), readValue(statement, column));
    return row;
}

} // namespace

std::size_t SqlConnection::longestPath() {
    const sqlite3_vfs* const system = sqlite3_vfs_find(nullptr);
    return system ? static_cast<std::size_t>(system->mxPathname) : 0;
}

void SqlConnection::Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

SqlConnection::SqlConnection(const std::filesystem::path& file, Mode mode) {
    if (mode == Mode::CREATE)
        prepareForWriting(file);
    noteCreateErrors();
    sqlite3* database = nullptr;
    const int flags = mode == Mode::READ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int code = sqlite3_open_v2(file.c_str(), &database, flags, nullptr);
    // Taken over before the check, because SQLite usually hands out a handle even when opening
    // fails: `check` reads its message, and it still has to be closed.
    _database.reset(database);
    check(database, code);
    sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
}

SqlConnection::~SqlConnection() = default;

SqlResult SqlConnection::execute(std::string_view text, const SqlParameters& parameters) {
    sqlite3* const database = _database.get();
    if (!database)
        throw SqlError(SqlError::Cause::ACCESS, "the connection is closed");

    noteCreateErrors();
    sqlite3_stmt* prepared = nullptr;
    // The length is passed, so the text needs no terminating zero. Only the first statement in it
    // is compiled.
    check(database, sqlite3_prepare_v2(database, text.data(), static_cast<int>(text.size()), &prepared, nullptr));
    const Statement statement(prepared, sqlite3_finalize);
    bindAll(prepared, parameters);

    SqlResult result;
    // The difference of totals is 0 for a SELECT, where `sqlite3_changes64` would repeat the count
    // of an earlier statement. It also includes rows changed by triggers.
    const auto changesBefore = sqlite3_total_changes64(database);
    int code = SQLITE_OK;
    while ((code = sqlite3_step(prepared)) == SQLITE_ROW)
        result.rows.push_back(readRow(prepared));
    check(database, code);
    result.rowsAffected = sqlite3_total_changes64(database) - changesBefore;
    // Belongs to the connection, not to this statement: without an insert it is still the id from
    // an earlier one.
    result.lastInsertRowId = sqlite3_last_insert_rowid(database);
    return result;
}

void SqlConnection::transaction(const std::function<void()>& work) {
    // Autocommit is off while a transaction is open. Savepoints may share the name `nested`, since
    // SQLite resolves it to the innermost one.
    const bool isNested = _database && !sqlite3_get_autocommit(_database.get());
    // Taking the write lock at once makes a busy file wait here, rather than fail half-way.
    execute(isNested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
    try {
        work();
        execute(isNested ? "RELEASE nested" : "COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back by itself; the first error is the one to pass on.
        if (_database)
            sqlite3_exec(_database.get(), isNested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK", nullptr,
                         nullptr, nullptr);
        throw;
    }
}

void SqlConnection::begin() {
    execute("BEGIN IMMEDIATE");
}

void SqlConnection::commit() {
    if (_database && !sqlite3_get_autocommit(_database.get()))
        execute("COMMIT");
}

void SqlConnection::rollBack() {
    if (_database && !sqlite3_get_autocommit(_database.get()))
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqlConnection::hasColumn(std::string_view table, std::string_view column) {
    return !execute("SELECT 1 FROM pragma_table_info(@table) WHERE name = @column",
                    {{"@table", std::string(table)}, {"@column", std::string(column)}})
                .rows.empty();
}

// The argument 1 stops at the first problem; a sound file gives a single row, "ok". Damage may
// also surface as an error from `execute` itself.
void SqlConnection::checkIntegrity() {
    const auto finding = std::get<std::string>(execute("PRAGMA integrity_check(1)").rows.at(0).at("integrity_check"));
    if (finding != "ok")
        throw SqlError(SqlError::Cause::CORRUPT, finding);
}

void SqlConnection::close() {
    if (!_database)
        return;
    // Reset before the listener runs, so that it finds the connection closed and a further
    // `close()` from within it returns at once.
    _database.reset();
    if (_closeListener)
        _closeListener();
}

} // namespace boxcar
