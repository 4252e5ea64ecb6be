/*
 * Holds the SQL text for creating, mending, reading and writing the save file's tables. Callers
 * bind the @ parameters under exactly the names used here, sign included. CREATE leaves an
 * existing table as it is, so columns that an older table lacks come from the ALTER statements.
 * Table and column names are the file's format: changing one here cuts off the data in existing
 * files.
 */
#pragma once

#include <string_view>

/// The statements of the save file. The cloud column and the diamond table are part of its format, but unused.
namespace boxcar::DBQueryList {

using Statement = std::string_view;

// An insert must supply the version, which has no default here. The insert below leaves out
// firstOpenDate and saveid, and those fall back to "0".
inline constexpr Statement CREATE_APPLICATION_TABLE =
    "CREATE TABLE IF NOT EXISTS application (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, applicationData BLOB, "
    "version TEXT NOT NULL, firstOpenDate TEXT NOT NULL DEFAULT \"0\", cloud BLOB, ppaEvent BLOB, "
    "saveid TEXT NOT NULL DEFAULT \"0\")";
// With AUTOINCREMENT, SQLite does not give a deleted account's id to a new one. It keeps the last
// id used in sqlite_sequence, which the sequence statements below read and reset.
inline constexpr Statement CREATE_ACCOUNTS_TABLE =
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, account BLOB, gamestate BLOB)";
inline constexpr Statement CREATE_DIAMOND_TABLE =
    "CREATE TABLE IF NOT EXISTS diamond (diamondStatus CHAR, value INTEGER)";
inline constexpr Statement DROP_APPLICATION_TABLE = "DROP TABLE IF EXISTS application";
// SQLite also forgets the table's id sequence on a drop, so accounts made afterwards count from 1
// again.
inline constexpr Statement DROP_ACCOUNTS_TABLE = "DROP TABLE IF EXISTS accounts";

// Columns that the file of an earlier build, or a damaged one, may lack
inline constexpr Statement INSERT_SAVEID = "ALTER TABLE application ADD saveid TEXT NOT NULL DEFAULT \"0\"";
// SQLite adds a NOT NULL column only with a default that is not null, which is why version has one
// here and not in the CREATE statement.
inline constexpr Statement ALTER_APPLICATION_TABLE =
    "ALTER TABLE application ADD version TEXT NOT NULL DEFAULT \"1.0.0\"";
inline constexpr Statement ALTER_APPLICATION_TABLE_ADD_CLOUD = "ALTER TABLE application ADD cloud BLOB";
inline constexpr Statement ALTER_APPLICATION_TABLE_FIRST_OPEN_DATE =
    "ALTER TABLE application ADD firstOpenDate TEXT NOT NULL DEFAULT \"0\"";
inline constexpr Statement ALTER_APPLICATION_TABLE_PPA_EVENT = "ALTER TABLE application ADD ppaEvent BLOB";
// With no default, existing rows get null, and their record then reads as lost.
inline constexpr Statement ALTER_APPLICATION_TABLE_DATA = "ALTER TABLE application ADD applicationData BLOB";
inline constexpr Statement ALTER_ACCOUNTS_TABLE_ACCOUNT = "ALTER TABLE accounts ADD account BLOB";
inline constexpr Statement ALTER_ACCOUNTS_TABLE_GAME_STATE = "ALTER TABLE accounts ADD gamestate BLOB";

// Accounts
inline constexpr Statement GET_ALL_ACCOUNTS = "SELECT id, account FROM accounts";
// The id is left out, so SQLite picks the next one of the sequence.
inline constexpr Statement INSERT_ACCOUNT = "INSERT INTO accounts (account,gamestate) VALUES (@account,@gamestate)";
inline constexpr Statement DELETE_ACCOUNT = "DELETE FROM accounts where id=@id";
inline constexpr Statement GET_GAME_STATE = "SELECT gamestate FROM accounts where id=@id";
// Account and game state are written by separate statements, so a save that must be whole has to
// run both in one transaction. An id without a row changes nothing and raises no error.
inline constexpr Statement UPDATE_ACCOUNT = "UPDATE accounts SET account = @account WHERE id=@id";
inline constexpr Statement UPDATE_GAME_STATE = "UPDATE accounts SET gamestate = @gamestate WHERE id=@id";

// The install row. It is always row 1, also when it replaces one that was lost.
inline constexpr Statement INSERT_APPLICATION_DATA =
    "INSERT INTO application (id, applicationData, version) VALUES (1, @applicationData, @version)";
inline constexpr Statement GET_APPLICATION_DATA = "SELECT applicationData FROM application WHERE id = 1";
// Changes nothing when row 1 is missing, like the other updates of this row; the row has to be
// inserted first.
inline constexpr Statement UPDATE_APPLICATION_DATA =
    "UPDATE application SET applicationData = @applicationData WHERE id = 1";
inline constexpr Statement GET_APPLICATION_VERSION = "SELECT version FROM application WHERE id = 1";
inline constexpr Statement UPDATE_APPLICATION_VERSION = "UPDATE application SET version = @version WHERE id = 1";
inline constexpr Statement GET_APPLICATION_FIRST_OPEN_DATE = "SELECT firstOpenDate FROM application WHERE id = 1";
inline constexpr Statement UPDATE_FIRST_OPEN_DATE_VERSION =
    "UPDATE application SET firstOpenDate = @firstOpenDate WHERE id = 1";
inline constexpr Statement GET_PPA_EVENT = "SELECT ppaEvent FROM application WHERE id = 1";
inline constexpr Statement UPDATE_PPA_EVENT = "UPDATE application SET ppaEvent = @ppaEvent WHERE id = 1";
// Selects every column so that the query also runs on a table without saveid, where naming the
// column would be an error.
inline constexpr Statement GET_SAVEID = "SELECT * FROM application WHERE id = 1";
inline constexpr Statement UPDATE_SAVEID = "UPDATE application SET saveid = @saveid WHERE id = 1";
inline constexpr Statement GET_CLOUD_DATA = "SELECT cloud FROM application WHERE id = 1";
inline constexpr Statement UPDATE_CLOUD_DATA = "UPDATE application SET cloud = @cloud WHERE id = 1";

// Row ids that the game can hold.
inline constexpr Statement GET_INSTALL_ROW_IDS = "SELECT id FROM application ORDER BY id";
// Fails if there is a row 1 already, because the id is the primary key; renumberInstallRow checks
// for that first.
inline constexpr Statement RENUMBER_INSTALL_ROW = "UPDATE application SET id = 1 WHERE id = @id";
inline constexpr Statement GET_ACCOUNT_IDS = "SELECT id FROM accounts";
// @newId must be unused for the same reason. renumberAccounts looks for the lowest free one.
inline constexpr Statement RENUMBER_ACCOUNT = "UPDATE accounts SET id = @newId WHERE id = @id";
// Gives no row until SQLite has recorded an id for accounts, and fails where sqlite_sequence does
// not exist.
inline constexpr Statement GET_ACCOUNTS_SEQUENCE = "SELECT seq FROM sqlite_sequence WHERE name = 'accounts'";
// With ids 1, 2 and 7 the sequence becomes 7 and the next account gets 8. In an empty table
// max(id) is null, which ifnull turns into 0, so the next is 1.
inline constexpr Statement RESET_ACCOUNTS_SEQUENCE =
    "UPDATE sqlite_sequence SET seq = (SELECT ifnull(max(id), 0) FROM accounts) WHERE name = 'accounts'";

// A damaged file's notice that the player has yet to see. The table exists only while one is owed.
inline constexpr Statement GET_TABLES = "SELECT name FROM sqlite_master WHERE type = 'table'";
// The columns match SaveDamage: its area bits as one number, and the path of the copy, which is
// empty text and not null when nothing was kept.
inline constexpr Statement CREATE_UNTOLD_DAMAGE_TABLE =
    "CREATE TABLE IF NOT EXISTS untoldDamage (areas INTEGER NOT NULL, copy TEXT NOT NULL)";
// The table has no key, so an insert without this before it would leave an older notice beside the
// new one.
inline constexpr Statement CLEAR_UNTOLD_DAMAGE = "DELETE FROM untoldDamage";
inline constexpr Statement INSERT_UNTOLD_DAMAGE = "INSERT INTO untoldDamage (areas, copy) VALUES (@areas, @copy)";
inline constexpr Statement GET_UNTOLD_DAMAGE = "SELECT areas, copy FROM untoldDamage";
inline constexpr Statement DROP_UNTOLD_DAMAGE_TABLE = "DROP TABLE IF EXISTS untoldDamage";

// Diamonds
inline constexpr Statement CHECK_DIAMOND_STATUS = "SELECT * FROM diamond WHERE diamondStatus=@check";
inline constexpr Statement INSERT_DIAMOND_STATUS =
    "INSERT INTO diamond (diamondStatus,value) VALUES (@diamondStatus,@value)";
// Changes nothing for a status that has no row yet; such a one needs the insert above.
inline constexpr Statement UPDATE_DIAMOND_STATUS =
    "UPDATE diamond SET value = @value WHERE diamondStatus=@diamondStatus";

} // namespace boxcar::DBQueryList
