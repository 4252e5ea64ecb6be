#pragma once

#include "platform/storage/Bytes.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace boxcar {

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string, Bytes>;

/// Values by column name.
using SqlRow = std::map<std::string, SqlValue, std::less<>>;

/// Values by parameter name, the leading "@" included.
using SqlParameters = std::vector<std::pair<std::string, SqlValue>>;

struct SqlResult {
    std::vector<SqlRow> rows;
    std::int64_t rowsAffected = 0;
    std::int64_t lastInsertRowId = 0;
};

class SqlError : public std::runtime_error {
public:
    enum class Cause {
        /// The file is no database, or a damaged one.
        CORRUPT,
        /// The statement does not fit the tables.
        STATEMENT,
        /// The surroundings are at fault: the file is locked, read-only or out of reach, or the disk is full.
        ACCESS,
    };

    /// `systemError` is the errno of the call to the system that failed, or 0.
    SqlError(Cause cause, const std::string& message, int systemError = 0)
        : std::runtime_error(message), _cause(cause), _systemError(systemError) {}

    Cause cause() const { return _cause; }
    int systemError() const { return _systemError; }

private:
    Cause _cause;
    int _systemError;
};

/// An open SQLite file. Every operation is synchronous and throws `SqlError` when it fails.
class SqlConnection {
public:
    /// What SQLite adds to a file's path for its journal.
    static constexpr std::string_view JOURNAL = "-journal";
    /// The longest path of a file, its journal's included, that SQLite opens, in bytes.
    static std::size_t longestPath();

    enum class Mode {
        READ,
        /// For reading and writing; the file and its directory are created when missing.
        CREATE,
    };

    SqlConnection(const std::filesystem::path& file, Mode mode);
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;
    ~SqlConnection();

    /// Runs one statement. Every parameter that it names must be given.
    SqlResult execute(std::string_view statement, const SqlParameters& parameters = {});

    /// Stores all that `work` writes or, when it throws or the process dies, none of it. Transactions nest.
    void transaction(const std::function<void()>& work);
    /// Opens a transaction that stays open, those that follow nested in it, until `commit` or `rollBack`: for writes
    /// that are kept only once something else has gone well. The process dying meanwhile keeps none of them.
    void begin();
    /// Does nothing when no transaction is open, as after an error that made SQLite roll back by itself.
    void commit();
    void rollBack();

    bool hasColumn(std::string_view table, std::string_view column);

    /// Reads the whole file, and throws when its structure is damaged.
    void checkIntegrity();

    void close();
    /// `listener` is told of a `close()`, but not of the connection's destruction.
    void setCloseListener(std::function<void()> listener) { _closeListener = std::move(listener); }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    std::unique_ptr<sqlite3, Closer> _database;
    std::function<void()> _closeListener;
};

} // namespace boxcar
