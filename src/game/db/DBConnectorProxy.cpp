#include "game/db/DBConnectorProxy.hpp"

#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountDataVO.hpp"
#include "game/ads/PPAEventDataVO.hpp"
#include "game/db/AccountValidator.hpp"
#include "game/db/CustomClassRegisterer.hpp"
#include "game/db/DBQueryList.hpp"
#include "game/db/GameStateDataVO.hpp"
#include "game/db/StoredRecord.hpp"
#include "game/hatshop/HatProxy.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/system/ApplicationDataVO.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/Files.hpp"
#include "platform/runtime/Runtime.hpp"

#include <cerrno>
#include <charconv>
#include <set>
#include <system_error>

namespace boxcar {
namespace {

using namespace DBQueryList;

template <class T>
Bytes toBlob(const T& record) {
    return StoredRecord<T>::toBlob(record);
}

std::string toText(const SqlValue& value) {
    if (const auto* const text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* const whole = std::get_if<std::int64_t>(&value))
        return std::to_string(*whole);
    if (const auto* const real = std::get_if<double>(&value))
        return numberToText(*real);
    return {};
}

/// Which part of the player's game a record holds; whole tells whether all of it was lost.
template <class T>
SaveDamage::Area areaOf(bool whole) {
    if constexpr (std::is_same_v<T, AccountDataVO>)
        return whole ? SaveDamage::PROFILE : SaveDamage::DETAIL;
    else if constexpr (std::is_same_v<T, ApplicationDataVO>)
        return SaveDamage::SETTINGS;
    else if constexpr (std::is_same_v<T, GameStateDataVO>)
        return SaveDamage::PROGRESS;
    else
        return SaveDamage::DETAIL;
}

/// A new player's account, as the main menu creates it; its name waits for the language.
Ptr<AccountDataVO> rebuiltAccount() {
    return std::make_shared<AccountDataVO>(AccountDataVO{.difficulty = CreateAccountParamVO().proDifficulty});
}

std::filesystem::path copyAside(const std::filesystem::path& file, const std::string& what) {
    const auto copy = unusedDamagedPath(file);
    if (const std::error_code error = copyWhole(file, copy))
        throw std::system_error(error, "the damaged file cannot be copied aside (" + what + ")");
    return copy;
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

/// The tables that this game's saves have held, with their columns.
const std::map<std::string, std::set<std::string>, std::less<>>& ourTables() {
    static const std::map<std::string, std::set<std::string>, std::less<>> tables{
        {"application", {"id", "applicationData", "version", "firstOpenDate", "cloud", "ppaEvent", "saveid"}},
        {"accounts", {"id", "account", "gamestate"}},
        {"diamond", {"diamondStatus", "value"}},
        {"untoldDamage", {"areas", "copy"}},
    };
    return tables;
}

void writeUntoldDamage(SqlConnection& file, const SaveDamage& damage) {
    file.execute(CREATE_UNTOLD_DAMAGE_TABLE);
    file.execute(CLEAR_UNTOLD_DAMAGE);
    file.execute(INSERT_UNTOLD_DAMAGE, {{"@areas", std::int64_t{damage.areas}}, {"@copy", damage.copy.string()}});
}

} // namespace

void DBConnectorProxy::init() {
    if (!std::exchange(_initedCustomClass, true))
        CustomClassRegisterer::init();
    const std::filesystem::path folder = Runtime::instance().storageDirectory();
    _data.dbFile = folder / GameConfig::DATABASE_NAME;
    try {
        holdFolder(folder);
        _data.dbFile = resolvedSaveFile(_data.dbFile);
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
    _rebuiltAccounts.clear();
    _data.connection = std::make_shared<SqlConnection>(_data.dbFile, SqlConnection::Mode::CREATE);
    connection().setCloseListener([this] { onConnectionClosed(); });
    connection().checkIntegrity();
    checkIsOurs();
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
    // Another program's database, however sound, is no save of ours: it is set aside whole, as a damaged one is.
    const auto& ours = ourTables();
    for (const SqlRow& table : connection().execute(GET_TABLES).rows) {
        const std::string name = toText(table.at("name"));
        const auto known = ours.find(name);
        if (name.starts_with("sqlite_"))
            continue;
        if (known == ours.end())
            throw SqlError(SqlError::Cause::CORRUPT, "it is no save of this game: it holds a table " + name);
        for (const SqlRow& column : connection().execute(GET_COLUMNS, {{"@table", name}}).rows)
            if (!known->second.contains(toText(column.at("name"))))
                throw SqlError(SqlError::Cause::CORRUPT, "it is no save of this game: its table " + name +
                                                             " holds a column " + toText(column.at("name")));
    }
}

void DBConnectorProxy::createFile(const std::optional<SaveDamage>& untold) {
    // Made aside and moved in whole, so that the save file is never one that is only partly written, nor an empty one
    // of the game's own making.
    const std::filesystem::path fresh = _data.dbFile.string() + ".fresh";
    for (const auto& stale : {fresh, std::filesystem::path(fresh.string() + "-journal")})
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

void DBConnectorProxy::replaceDamagedFile(const std::optional<std::string>& what) {
    _data.connection = nullptr;
    SaveDamage untold{.areas = SaveDamage::FILE};
    if (what)
        untold.copy = copyAside(_data.dbFile, *what);
    else
        untold.areas |= SaveDamage::EMPTY;
    createFile(untold);
    Logger::log(Logger::WARNING_LOG, this,
                "The save file is damaged (" + what.value_or("it is empty") + "). Starting afresh; " +
                    (what ? "it is kept as " + untold.copy.string() : "there is nothing to keep"),
                "onConnectionError");
    connect();
}

void DBConnectorProxy::onConnectionReady() {
    _dbClosed = false;
    // Whatever is mended is stored together with the notice still owed, or not at all.
    transaction([this] {
        for (const Statement statement : {CREATE_APPLICATION_TABLE, CREATE_ACCOUNTS_TABLE, CREATE_DIAMOND_TABLE})
            connection().execute(statement);
        readUntoldDamage();
        restoreRecordColumns();
        _saveId = getSaveID();
        repairRecords();
    });
    if (_damagedCopy)
        Logger::log(Logger::CHECKPOINT_LOG, this, "The save file is mended; the player is yet to be told",
                    "repairRecords");
}

void DBConnectorProxy::readUntoldDamage() {
    if (!connection().hasColumn("untoldDamage", "areas"))
        return;
    for (const SqlRow& row : connection().execute(GET_UNTOLD_DAMAGE).rows) {
        const auto* const areas = std::get_if<std::int64_t>(&row.at("areas"));
        _damage.areas |= areas && *areas > 0 ? static_cast<unsigned>(*areas) : SaveDamage::DETAIL;
        if (_damage.copy.empty())
            _damage.copy = toText(row.at("copy"));
    }
}

void DBConnectorProxy::restoreRecordColumns() {
    struct Column {
        std::string table;
        std::string name;
        Statement addition;
        SaveDamage::Area lost;
    };
    for (const char* const table : {"application", "accounts"})
        if (!connection().hasColumn(table, "id"))
            throw SqlError(SqlError::Cause::CORRUPT, "the rows have no ids");
    for (const auto& [table, name, addition, lost] :
         {Column{"application", "applicationData", ALTER_APPLICATION_TABLE_DATA, SaveDamage::SETTINGS},
          Column{"accounts", "account", ALTER_ACCOUNTS_TABLE_ACCOUNT, SaveDamage::PROFILE},
          Column{"accounts", "gamestate", ALTER_ACCOUNTS_TABLE_GAME_STATE, SaveDamage::PROGRESS}}) {
        if (connection().hasColumn(table, name))
            continue;
        reportDamage(lost, "no column " + name);
        connection().execute(addition);
    }
}

void DBConnectorProxy::repairRecords() {
    const bool hasInstallRow = hasApplicationData();
    auto installRecord = getApplicationData();
    const double firstOpenDate = getApplicationFirstOpenDate();
    std::vector<std::pair<Ptr<AccountDataVO>, GameStateDataVO>> accounts;
    for (const auto stored = getAllAccounts(); const auto& account : *stored) {
        const auto state = getGameState(account->id);
        HatProxyDataVO& hats = *accounts.emplace_back(account, state ? *state : GameStateDataVO()).second.hatProxyData;
        if (hats.isInited && !HatProxy::isHatOf(account->gender, hats.currentHatId)) {
            reportDamage(SaveDamage::PROGRESS, "no such hat");
            hats.isInited = false;
        }
    }
    if (!_damagedCopy)
        return;

    // What the start-up would make of a lost install record, so that it need not be written again on its own.
    if (hasInstallRow && !installRecord)
        installRecord =
            std::make_shared<ApplicationDataVO>(ApplicationDataVO{.userId = ApplicationDataProxy::generateUserId()});
    if (installRecord)
        ApplicationDataProxy::completeRecord(*installRecord);
    // Named as the main menu names a new player, in the language that the start-up is going to choose.
    const BaseLanguage texts = LanguageProxy::textsOf(
        LanguageProxy::languageToUse(installRecord ? installRecord->languageData.get() : nullptr));
    for (const int id : std::exchange(_rebuiltAccounts, {}))
        for (const auto& [account, state] : accounts)
            if (account->id == id)
                account->name = texts.text(account->defaultNameKey());

    transaction([&] {
        for (const auto& [account, state] : accounts) {
            updateAccount(*account);
            updateGameState(account->id, state);
        }
        if (installRecord) {
            updateApplicationData(*installRecord);
            updateApplicationFirstOpenDate(firstOpenDate);
        }
        writeUntoldDamage(connection(), _damage);
    });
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
    const bool isNested = std::exchange(_isInTransaction, true);
    try {
        connection().transaction(writes);
    } catch (...) {
        _saveId = countBefore;
        _isInTransaction = isNested;
        throw;
    }
    _isInTransaction = isNested;
    // A backup can only take what has been committed.
    for (std::int64_t raises = isNested ? 0 : _saveId - countBefore; raises > 0; --raises)
        sendNotification(NotificationList::CLOUD_AUTO_BACKUP);
}

std::optional<SaveDamage> DBConnectorProxy::takeUntoldDamage() {
    if (!_damage.isFound())
        return std::nullopt;
    SaveDamage told = _damage;
    _damage.areas = 0;
    return told;
}

void DBConnectorProxy::markDamageTold() {
    if (!_dbClosed)
        connection().execute(DROP_UNTOLD_DAMAGE_TABLE);
}

void DBConnectorProxy::reportDamage(SaveDamage::Area area, const std::string& what) {
    if (!_damagedCopy)
        _damagedCopy = copyAside(_data.dbFile, what);
    _damage.areas |= area;
    // A notice still owed from an earlier start names the file as it was first found.
    if (_damage.copy.empty())
        _damage.copy = *_damagedCopy;
    Logger::log(Logger::WARNING_LOG, this,
                "The save file is damaged (" + what + "). Using defaults for that; a copy is kept as " +
                    _damagedCopy->string(),
                "reportDamage");
}

template <class T>
Ptr<T> DBConnectorProxy::readRecord(const SqlValue& blob) {
    const auto* const bytes = std::get_if<Bytes>(&blob);
    const auto [record, damage] = StoredRecord<T>::fromBlob(bytes ? *bytes : Bytes());
    if (!damage.empty())
        reportDamage(areaOf<T>(!record), std::string(T::ALIAS).append(": ").append(damage));
    return record;
}

std::int64_t DBConnectorProxy::readCount(const SqlValue& value) {
    constexpr double LARGEST_EXACT = 0x1p53;
    const std::string text = toText(value);
    if (text.empty())
        return 0;
    double count = -1;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), count);
    if (parsed.ptr == text.data() + text.size() && count >= 0 && count < LARGEST_EXACT)
        return static_cast<std::int64_t>(count);
    reportDamage(SaveDamage::DETAIL, "a number cannot be read");
    return 0;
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

bool DBConnectorProxy::hasInstallColumn(std::string_view column) const {
    return !_dbClosed && connection().hasColumn("application", column);
}

void DBConnectorProxy::addMissingInstallColumn(std::string_view column, std::string_view statement) {
    if (!_dbClosed && !hasInstallColumn(column))
        connection().execute(statement);
}

std::optional<std::vector<Ptr<AccountDataVO>>> DBConnectorProxy::getAllAccounts() {
    if (_dbClosed)
        return std::nullopt;
    std::vector<Ptr<AccountDataVO>> accounts;
    for (const SqlRow& row : connection().execute(GET_ALL_ACCOUNTS).rows) {
        const auto* const rowId = std::get_if<std::int64_t>(&row.at("id"));
        if (!rowId || !std::in_range<int>(*rowId))
            throw SqlError(SqlError::Cause::CORRUPT, "an account has no usable id");
        auto account = readRecord<AccountDataVO>(row.at("account"));
        if (!account) {
            account = rebuiltAccount();
            _rebuiltAccounts.push_back(static_cast<int>(*rowId));
        } else if (account->id != *rowId) {
            reportDamage(SaveDamage::DETAIL, "an account does not carry the id of its row");
        }
        account->id = static_cast<int>(*rowId);
        accounts.push_back(account);
    }
    return accounts;
}

int DBConnectorProxy::createNewAccount(AccountDataVO& account) {
    if (_dbClosed)
        return 0;
    AccountDataVO stored = account;
    transaction([&] {
        const auto inserted = connection().execute(
            INSERT_ACCOUNT, {{"@account", toBlob(stored)}, {"@gamestate", toBlob(GameStateDataVO())}});
        stored.id = static_cast<int>(inserted.lastInsertRowId);
        updateAccount(stored);
    });
    return account.id = stored.id;
}

void DBConnectorProxy::updateAccount(const AccountDataVO& account) {
    updateRow(UPDATE_ACCOUNT, {{"@id", account.id}, {"@account", toBlob(account)}});
}

void DBConnectorProxy::removeAccount(int accountId) {
    transaction([&] {
        updateRow(DELETE_ACCOUNT, {{"@id", accountId}});
        updateSaveID("removeAccount");
    });
}

Ptr<GameStateDataVO> DBConnectorProxy::getGameState(int accountId) {
    if (_dbClosed)
        return nullptr;
    const auto rows = connection().execute(GET_GAME_STATE, {{"@id", accountId}}).rows;
    return rows.empty() ? nullptr : readRecord<GameStateDataVO>(rows.front().at("gamestate"));
}

void DBConnectorProxy::updateGameState(int accountId, const GameStateDataVO& gameState) {
    updateRow(UPDATE_GAME_STATE, {{"@id", accountId}, {"@gamestate", toBlob(gameState)}});
}

bool DBConnectorProxy::hasApplicationData() {
    return readInstallValue(GET_APPLICATION_DATA).has_value();
}

Ptr<ApplicationDataVO> DBConnectorProxy::getApplicationData() {
    const auto blob = readInstallValue(GET_APPLICATION_DATA);
    return blob ? readRecord<ApplicationDataVO>(*blob) : nullptr;
}

void DBConnectorProxy::insertApplicationData(const ApplicationDataVO& data) {
    // A row whose record was unreadable keeps its other columns.
    if (hasApplicationData())
        return updateApplicationData(data);
    transaction([&] {
        updateRow(INSERT_APPLICATION_DATA,
                  {{"@applicationData", toBlob(data)}, {"@version", Runtime::instance().descriptor().versionNumber}});
        updateSaveID("insertApplicationData");
    });
}

void DBConnectorProxy::updateApplicationData(const ApplicationDataVO& data) {
    transaction([&] {
        updateRow(UPDATE_APPLICATION_DATA, {{"@applicationData", toBlob(data)}});
        updateSaveID("updateApplicationData");
    });
}

double DBConnectorProxy::getApplicationFirstOpenDate() {
    const auto date =
        hasInstallColumn("firstOpenDate") ? readInstallValue(GET_APPLICATION_FIRST_OPEN_DATE) : std::nullopt;
    return date ? static_cast<double>(readCount(*date)) : 0;
}

void DBConnectorProxy::updateApplicationFirstOpenDate(double date) {
    transaction([&] {
        addMissingInstallColumn("firstOpenDate", ALTER_APPLICATION_TABLE_FIRST_OPEN_DATE);
        updateRow(UPDATE_FIRST_OPEN_DATE_VERSION, {{"@firstOpenDate", date}});
        updateSaveID("updateApplicationFirstOpenDate");
    });
}

std::optional<std::string> DBConnectorProxy::getApplicationVersion() {
    if (_dbClosed)
        return std::nullopt;
    return toText(readInstallValue(GET_APPLICATION_VERSION).value_or("1.0.0"));
}

void DBConnectorProxy::updateApplicationVersion(const std::optional<std::string>& version) {
    transaction([&] {
        if (hasApplicationData())
            updateRow(UPDATE_APPLICATION_VERSION,
                      {{"@version", version.value_or(Runtime::instance().descriptor().versionNumber)}});
        updateSaveID("updateApplicationVersion");
    });
}

Ptr<PPAEventDataVO> DBConnectorProxy::getPPAEventData() {
    const auto blob = hasInstallColumn("ppaEvent") ? readInstallValue(GET_PPA_EVENT) : std::nullopt;
    return blob && *blob != SqlValue() ? readRecord<PPAEventDataVO>(*blob) : nullptr;
}

void DBConnectorProxy::updatePPAEventData(const PPAEventDataVO& ppaEvent) {
    addMissingInstallColumn("ppaEvent", ALTER_APPLICATION_TABLE_PPA_EVENT);
    updateRow(UPDATE_PPA_EVENT, {{"@ppaEvent", toBlob(ppaEvent)}});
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
        connection().execute(UPDATE_SAVEID, {{"@saveid", std::to_string(++_saveId)}});
    });
}

} // namespace boxcar
