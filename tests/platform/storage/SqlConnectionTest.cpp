/*
 * Runs SqlConnection against a real database file in a temporary directory. The fixture opens a
 * new database with one untyped column for each test; insert() and values() are the way in and
 * out, and failureOf() turns a thrown SqlError into its cause for comparison.
 */
#include "platform/storage/SqlConnection.hpp"

#include "support/TemporaryDirectory.hpp"

#include <fstream>

namespace boxcar::test {
namespace {

using Cause = SqlError::Cause;
using Mode = SqlConnection::Mode;

// Gives nothing when the work succeeds, so a missing failure shows up as a mismatch. Exceptions of
// other types pass through.
std::optional<Cause> failureOf(const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const SqlError& error) {
        return error.cause();
    }
}

class SqlConnectionTest : public ::testing::Test {
protected:
    // The column has no type, so SQLite stores each value as bound and does not convert it.
    SqlConnectionTest() { _sql.execute("CREATE TABLE t (v)"); }

    SqlResult insert(SqlValue value) { return _sql.execute("INSERT INTO t VALUES (@v)", {{"@v", std::move(value)}}); }

    std::vector<SqlValue> values() {
        std::vector<SqlValue> found;
        for (const SqlRow& row : _sql.execute("SELECT v FROM t").rows)
            found.push_back(row.at("v"));
        return found;
    }

    // The order of these three matters: each is built from the one before, and in reverse the
    // connection closes before its directory goes.
    TemporaryDirectory _directory;
    // The folder does not exist, so opening with CREATE must make it.
    std::filesystem::path _file = _directory.path() / "not yet there" / "test.db";
    SqlConnection _sql{_file, Mode::CREATE};
};

TEST_F(SqlConnectionTest, ValuesComeBackAsTheyWereBound) {
    const std::vector<SqlValue> stored{{}, std::int64_t{1} << 40, 0.25,   "'); DROP TABLE t; --",
                                       "", Bytes{0, 255, 0},      Bytes{}};
    for (const SqlValue& value : stored)
        insert(value);

    EXPECT_EQ(values(), stored);
    // Seven values are stored already, so this row is the eighth. A SELECT then reports 0, not the
    // count of the write before it, and the DELETE takes rows 7 and 8.
    EXPECT_EQ(insert(1).lastInsertRowId, 8);
    EXPECT_EQ(_sql.execute("SELECT v FROM t").rowsAffected, 0);
    EXPECT_EQ(_sql.execute("DELETE FROM t WHERE rowid > 6").rowsAffected, 2);
}

TEST_F(SqlConnectionTest, AFailedTransactionUndoesItsOwnWritesOnly) {
    const auto failing = [this] {
        // This inner transaction ends well, yet its row must vanish too when the statement after
        // it fails.
        _sql.transaction([this] { insert(1); });
        _sql.execute("no statement");
    };
    EXPECT_THROW(_sql.transaction(failing), SqlError);
    _sql.transaction([&] {
        insert(2);
        // The failure is caught inside the outer transaction, so 2 survives and both failed
        // attempts at 1 leave nothing.
        EXPECT_THROW(_sql.transaction(failing), SqlError);
    });

    EXPECT_EQ(values(), std::vector<SqlValue>{2});
}

TEST_F(SqlConnectionTest, ErrorsTellDamageFromTroubleAroundTheFile) {
    const auto garbage = _directory.path() / "garbage";
    std::ofstream(garbage) << std::string(5000, 'x');

    EXPECT_EQ(failureOf([&] { SqlConnection(garbage, Mode::CREATE).checkIntegrity(); }), Cause::CORRUPT);
    EXPECT_EQ(failureOf([&] { SqlConnection(garbage / "test.db", Mode::CREATE); }), Cause::ACCESS);
    EXPECT_EQ(failureOf([&] { SqlConnection(_file, Mode::READ).execute("INSERT INTO t VALUES (1)"); }), Cause::ACCESS);
    EXPECT_EQ(failureOf([&] { _sql.execute("SELECT missing FROM t"); }), Cause::STATEMENT);
    EXPECT_EQ(failureOf([&] { _sql.execute("INSERT INTO t VALUES (@v)", {{"@w", 1}}); }), Cause::STATEMENT);

    // The limits come last because they spoil _sql for the earlier checks: at two pages a blob of
    // 100,000 bytes finds no room, and after close() nothing works.
    _sql.execute("PRAGMA max_page_count = 2");
    EXPECT_EQ(failureOf([&] { insert(Bytes(100'000)); }), Cause::ACCESS);
    _sql.close();
    EXPECT_EQ(failureOf([&] { insert(1); }), Cause::ACCESS);
}

} // namespace
} // namespace boxcar::test
