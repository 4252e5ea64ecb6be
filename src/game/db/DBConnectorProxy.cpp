#include "game/db/DBConnectorProxy.hpp"

#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/db/AccountValidator.hpp"
#include "game/db/CustomClassRegisterer.hpp"
#include "game/db/DBConnectorRecords.hpp"
#include "game/db/DBQueryList.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/Runtime.hpp"

#include <cerrno>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

namespace boxcar {
namespace {

using namespace DBQueryList;

/// Where a new save is made, to be moved in whole.
std::filesystem::path freshPathOf(const std::filesystem::path& file) {
    return file.string() + ".fresh";
}

int systemErrorOf(const std::exception& error) {
    if (const auto* const sql = dynamic_cast<const SqlError*>(&error))
        return sql->systemError();
    if (const auto* const system = dynamic_cast<const std::system_error*>(&error))
        return system->code().value();
    return 0;
}

SaveFolderError::Cause causeOf(int systemError) {
    switch (systemError) {
    case EACCES:
    case EPERM:
    case EROFS: return SaveFolderError::Cause::NO_PERMISSION;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return SaveFolderError::Cause::DISK_FULL;
    case ENOTDIR: return SaveFolderError::Cause::FILE_IN_THE_WAY;
    case ENAMETOOLONG: return SaveFolderError::Cause::PATH_TOO_LONG;
    case ENOENT: return SaveFolderError::Cause::FOLDER_GONE;
    default: return SaveFolderError::Cause::OTHER;
    }
}

/// Why the save file cannot be used, and the path that the player has to see to.
std::pair<SaveFolderError::Cause, std::filesystem::path> causeOf(const std::filesystem::path& file, int systemError) {
    using enum SaveFolderError::Cause;
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored))
        return {FOLDER_IN_THE_WAY, file};
    const SaveFolderError::Cause cause = causeOf(systemError);
    const bool isFileReadOnly = exists(file, ignored) && !isWritable(file) && isWritable(file.parent_path());
    if (cause == NO_PERMISSION && isFileReadOnly)
        return {READ_ONLY_FILE, file};
    return {cause, file.parent_path()};
}

/// Where making the folder stops: at the first part of its path that is no folder, or else in the last one that is.
std::filesystem::path obstacleOnTheWay(const std::filesystem::path& folder) {
    std::filesystem::path reached;
    for (const auto& part : folder) {
        const auto next = reached / part;
        std::error_code ignored;
        const auto status = std::filesystem::status(next, ignored);
        if (!exists(status))
            return reached;
        if (!is_directory(status))
            return next;
        reached = next;
    }
    return reached;
}

/// The file that a link in the save's place leads to. Throws when it leads nowhere: a fresh save there would hide
/// the player's, on a drive that is not there yet, say.
std::filesystem::path resolvedSaveFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)))
        return file;
    const auto target = std::filesystem::canonical(file, error);
    if (!error)
        return target;
    const auto leadsTo = file.parent_path() / std::filesystem::read_symlink(file, error);
    throw SaveFolderError(SaveFolderError::Cause::DANGLING_LINK, file,
                          "cannot use the save file " + file.string() + ": it is a link to " + leadsTo.string() +
                              ", which cannot be found",
                          leadsTo.lexically_normal());
}

/// The tables that this game's saves have held.
const std::set<std::string, std::less<>>& ourTables() {
    static const std::set<std::string, std::less<>> tables{"application", "accounts", "diamond", "untoldDamage"};
    return tables;
}

} // namespace

void DBConnectorProxy::init() {
    if (!std::exchange(_initedCustomClass, true))
        CustomClassRegisterer::init();
    const std::filesystem::path folder = Runtime::instance().storageDirectory();
    _data.dbFile = folder / GameConfig::DATABASE_NAME;
    holdStart(folder);
    try {
        refuseLongPath(_data.dbFile);
        holdFolder(folder);
        _data.dbFile = resolvedSaveFile(_data.dbFile);
        refuseLongPath(_data.dbFile);
        if (std::error_code ignored; _startChanges)
            _startChanges->madeSave = !exists(std::filesystem::symlink_status(_data.dbFile, ignored));
        try {
            open();
        } catch (const SqlError& error) {
            if (error.cause() == SqlError::Cause::ACCESS)
                throw;
            replaceDamagedFile(error.what());
        }
    } catch (const SaveFolderError&) {
        _data.connection = nullptr;
        throw;
    } catch (const std::runtime_error& error) {
        _data.connection = nullptr;
        Logger::log(Logger::WARNING_LOG, this, "error database connection", "onConnectionError");
        const auto [cause, named] = causeOf(_data.dbFile, systemErrorOf(error));
        throw SaveFolderError(cause, _data.dbFile,
                              "cannot use the save file " + _data.dbFile.string() + ": " + error.what(), named);
    }
}

void DBConnectorProxy::holdStart(const std::filesystem::path& folder) {
    if (!Runtime::instance().isStarting() || _startChanges)
        return;
    _startChanges.emplace();
    std::error_code ignored;
    for (auto missing = std::filesystem::absolute(folder); !missing.empty() && missing != missing.root_path() &&
                                                           !exists(std::filesystem::symlink_status(missing, ignored));
         missing = missing.parent_path())
        _startChanges->madeFolders.push_back(missing);
    Runtime::instance().keepOnceStarted(
        this, [this] { keepStart(); }, [this] { undoStart(); });
}

void DBConnectorProxy::keepStart() {
    try {
        if (_data.connection)
            connection().commit();
    } catch (const std::exception& error) {
        if (auto folderError = asFolderError(_data.dbFile, error))
            throw *std::move(folderError);
        throw;
    }
    _startChanges.reset();
    sendBackupNotices();
}

void DBConnectorProxy::undoStart() {
    if (!_startChanges)
        return;
    const StartChanges changes = *std::exchange(_startChanges, std::nullopt);
    // Nothing of the start reaches the file, so there is nothing to back up.
    _uncommittedRaises = 0;
    if (_data.connection)
        connection().rollBack();
    _data.connection = nullptr;
    std::error_code ignored;
    if (changes.madeSave) {
        std::filesystem::remove(_data.dbFile, ignored);
        std::filesystem::remove(_data.dbFile.string() + std::string(SqlConnection::JOURNAL), ignored);
    }
    if (changes.replaced && changes.replaced->empty())
        std::ofstream(_data.dbFile, std::ios::trunc);
    else if (changes.replaced)
        std::filesystem::rename(*changes.replaced, _data.dbFile, ignored);
    for (const auto& copy : changes.copies)
        if (copy != changes.replaced)
            std::filesystem::remove(copy, ignored);
    // Only a folder that is empty again goes.
    for (const auto& folder : changes.madeFolders)
        std::filesystem::remove(folder, ignored);
    syncFolder(_data.dbFile.parent_path());
}

std::filesystem::path DBConnectorProxy::longestPathBeside(const std::filesystem::path& file) {
    return freshPathOf(file).string() + std::string(SqlConnection::JOURNAL);
}

void DBConnectorProxy::refuseLongPath(const std::filesystem::path& file) const {
    // SQLite would say no more than that it cannot open the file; told before anything is written.
    if (longestPathBeside(std::filesystem::absolute(file)).string().size() > SqlConnection::longestPath())
        throw SaveFolderError(SaveFolderError::Cause::PATH_TOO_LONG, file,
                              "cannot use the save file " + file.string() + ": its path is longer than " +
                                  std::to_string(SqlConnection::longestPath()) + " bytes with its journal");
}

std::optional<SaveFolderError> DBConnectorProxy::asFolderError(const std::filesystem::path& file,
                                                               const std::exception& error) {
    const auto* const sql = dynamic_cast<const SqlError*>(&error);
    if (!sql || sql->cause() != SqlError::Cause::ACCESS)
        return std::nullopt;
    const auto [cause, named] = causeOf(file, systemErrorOf(error));
    return SaveFolderError(cause, file, "cannot use the save file " + file.string() + ": " + error.what(), named);
}

void DBConnectorProxy::holdFolder(const std::filesystem::path& folder) {
    if (_folderLock)
        return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        const auto obstacle = obstacleOnTheWay(folder);
        std::error_code ignored;
        throw SaveFolderError(
            is_directory(obstacle, ignored) ? causeOf(error.value()) : SaveFolderError::Cause::FILE_IN_THE_WAY,
            _data.dbFile,
            "cannot use the save file " + _data.dbFile.string() + ": its folder cannot be made: " + error.message(),
            obstacle);
    }
    try {
        _folderLock = std::make_unique<FolderLock>(folder);
        // The folder is ours alone now, so what is half written in it is left by a copy that was killed; a start that
        // may yet fail leaves it to be removed once it stands.
        Runtime::instance().keepOnceStarted(
            this, [folder] { removeUnfinishedWrites(folder); }, [] {});
    } catch (const std::system_error& failure) {
        if (failure.code().value() == EWOULDBLOCK)
            throw SaveFolderError(SaveFolderError::Cause::ALREADY_RUNNING, _data.dbFile,
                                  "cannot use the save file " + _data.dbFile.string() +
                                      ": another copy of the game is playing on it");
        // Some network disks lock nothing; a game that plays alone there is better than none.
        Logger::log(Logger::WARNING_LOG, this, failure.what(), "holdFolder");
    }
}

void DBConnectorProxy::open() {
    std::error_code error;
    const auto status = std::filesystem::status(_data.dbFile, error);
    if (status.type() == std::filesystem::file_type::not_found)
        createFile(std::nullopt);
    else if (is_regular_file(status) && std::filesystem::file_size(_data.dbFile, error) == 0 && !error)
        return replaceDamagedFile(std::nullopt);
    connect();
}

void DBConnectorProxy::connect() {
    _damagedCopy.reset();
    _damage = {};
    _unnamedAccounts.clear();
    _data.connection = std::make_shared<SqlConnection>(_data.dbFile, SqlConnection::Mode::CREATE);
    connection().setCloseListener([this] { onConnectionClosed(); });
    connection().checkIntegrity();
    checkIsOurs();
    if (_startChanges)
        connection().begin();
    onConnectionReady();
}

void DBConnectorProxy::checkIsOurs() {
    // What a newer version stored may be lost by this one at its first save, so its save is left as it is. It may hold
    // tables of its own.
    if (connection().hasColumn("application", "version")) {
        const auto rows = connection().execute(GET_APPLICATION_VERSION).rows;
        const std::string stored = rows.empty() ? "" : toText(rows.front().at("version"));
        const std::string ourNewest =
            AccountValidator::newestKnownVersion(Runtime::instance().descriptor().versionNumber);
        if (AccountValidator::isNewer(stored, ourNewest))
            throw SaveFolderError(SaveFolderError::Cause::NEWER_SAVE, _data.dbFile,
                                  "cannot use the save file " + _data.dbFile.string() + ": version " + stored +
                                      " of the game made it, newer than " + ourNewest,
                                  _data.dbFile);
    }
    // Another program's database, however sound, is no save of ours: it is set aside whole, as a damaged one is. A
    // column that the game does not know costs nothing: it is left as it is.
    for (const SqlRow& table : connection().execute(GET_TABLES).rows) {
        const std::string name = toText(table.at("name"));
        if (!name.starts_with("sqlite_") && !ourTables().contains(name))
            throw SqlError(SqlError::Cause::CORRUPT, "it is no save of this game: it holds a table " + name);
    }
}

void DBConnectorProxy::createFile(const std::optional<SaveDamage>& untold) {
    // Made aside and moved in whole, so that the save file is never one that is only partly written, nor an empty one
    // of the game's own making.
    const std::filesystem::path fresh = freshPathOf(_data.dbFile);
    for (const auto& stale : {fresh, std::filesystem::path(fresh.string() + std::string(SqlConnection::JOURNAL))})
        std::filesystem::remove(stale);
    try {
        {
            SqlConnection file(fresh, SqlConnection::Mode::CREATE);
            file.transaction([&] {
                for (const Statement statement :
                     {CREATE_APPLICATION_TABLE, CREATE_ACCOUNTS_TABLE, CREATE_DIAMOND_TABLE})
                    file.execute(statement);
                if (untold)
                    writeUntoldDamage(file, *untold);
            });
        }
        std::filesystem::rename(fresh, _data.dbFile);
        syncFolder(_data.dbFile.parent_path());
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(fresh, ignored);
        throw;
    }
}

void DBConnectorProxy::onConnectionReady() {
    _dbClosed = false;
    // Whatever is mended is stored together with the notice still owed, or not at all.
    transaction([this] {
        for (const Statement statement : {CREATE_APPLICATION_TABLE, CREATE_ACCOUNTS_TABLE, CREATE_DIAMOND_TABLE})
            connection().execute(statement);
        readUntoldDamage();
        restoreRecordColumns();
        renumberInstallRow();
        renumberAccounts();
        _saveId = getSaveID();
        repairRecords();
    });
    if (_damagedCopy)
        Logger::log(Logger::CHECKPOINT_LOG, this, "The save file is mended; the player is yet to be told",
                    "repairRecords");
}

void DBConnectorProxy::onConnectionClosed() {
    Logger::log(Logger::CHECKPOINT_LOG, this, "onConnectionClosed");
    _dbClosed = true;
}

void DBConnectorProxy::disconnect() {
    connection().setCloseListener(nullptr);
    connection().close();
    _data = {};
}

bool DBConnectorProxy::validateDb(const std::filesystem::path& db) {
    try {
        SqlConnection(db, SqlConnection::Mode::READ).checkIntegrity();
        return true;
    } catch (const SqlError&) {
        return false;
    }
}

void DBConnectorProxy::dropDatabase() {
    transaction([this] {
        if (_dbClosed)
            return;
        connection().execute(DROP_APPLICATION_TABLE);
        connection().execute(DROP_ACCOUNTS_TABLE);
    });
}

void DBConnectorProxy::transaction(const std::function<void()>& writes) {
    if (_dbClosed)
        return writes();
    const std::int64_t countBefore = _saveId;
    const int raisesBefore = _uncommittedRaises;
    const bool isNested = std::exchange(_isInTransaction, true);
    try {
        connection().transaction(writes);
    } catch (...) {
        _saveId = countBefore;
        _uncommittedRaises = raisesBefore;
        _isInTransaction = isNested;
        throw;
    }
    _isInTransaction = isNested;
    // A held start is committed only once its window stands: its raises wait for that.
    if (!isNested && !_startChanges)
        sendBackupNotices();
}

bool DBConnectorProxy::saveDuringPlay(unsigned parts, std::string stake, const std::function<void()>& writes) {
    // A start has its own way to fail: its window, and the folder left as it was.
    if (_startChanges) {
        transaction(writes);
        return true;
    }
    try {
        transaction(writes);
    } catch (const std::exception& error) {
        tellFailure(parts, std::move(stake), error);
        return false;
    }
    if (const unsigned held = std::exchange(_unsaved, _unsaved & ~parts) & parts)
        sendNotification(NotificationList::SAVE_HELD, held);
    return true;
}

void DBConnectorProxy::tellFailure(unsigned parts, std::string stake, const std::exception& error) {
    _unsaved |= parts;
    Logger::logError(this, "saveDuringPlay", std::string("The game could not be saved: ") + error.what());
    const auto folderError = asFolderError(_data.dbFile, error);
    sendNotification(NotificationList::SAVE_FAILED,
                     SaveFailure{.parts = parts,
                                 .cause = folderError ? folderError->cause() : SaveFolderError::Cause::OTHER,
                                 .folder = folderError ? folderError->named() : _data.dbFile.parent_path(),
                                 .stake = std::move(stake)});
}

void DBConnectorProxy::sendBackupNotices() {
    // A backup can only take what has been committed. The raises are counted, not worked out from the counter, which
    // the open reads from the file.
    for (int raises = std::exchange(_uncommittedRaises, 0); raises > 0; --raises)
        sendNotification(NotificationList::CLOUD_AUTO_BACKUP);
}

void DBConnectorProxy::updateRow(std::string_view statement, const SqlParameters& parameters) {
    if (!_dbClosed && connection().execute(statement, parameters).rowsAffected == 0)
        throw SqlError(SqlError::Cause::STATEMENT, "no row was changed by: " + std::string(statement));
}

std::optional<SqlValue> DBConnectorProxy::readInstallValue(std::string_view statement) {
    if (_dbClosed)
        return std::nullopt;
    const auto rows = connection().execute(statement).rows;
    return rows.empty() ? std::nullopt : std::optional(rows.front().begin()->second);
}

bool DBConnectorProxy::hasInstallColumn(std::string_view column) {
    return !_dbClosed && connection().hasColumn("application", column);
}

void DBConnectorProxy::addMissingInstallColumn(std::string_view column, std::string_view statement) {
    if (!_dbClosed && !hasInstallColumn(column))
        connection().execute(statement);
}

std::int64_t DBConnectorProxy::getSaveID() {
    if (_dbClosed)
        return 0;
    auto rows = connection().execute(GET_SAVEID).rows;
    return rows.empty() ? 1 : readCount(rows.front()["saveid"]);
}

void DBConnectorProxy::updateSaveID(std::string_view /*caller*/) {
    if (_dbClosed)
        return;
    transaction([this] {
        addMissingInstallColumn("saveid", INSERT_SAVEID);
        // Past this the count would no longer read back as written; it starts over, as nothing reads it in play.
        _saveId = _saveId < LARGEST_COUNT ? _saveId + 1 : 1;
        ++_uncommittedRaises;
        connection().execute(UPDATE_SAVEID, {{"@saveid", std::to_string(_saveId)}});
    });
}

} // namespace boxcar
