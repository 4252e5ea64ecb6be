/*
 * Brings a damaged save file back to something the game can run on, and gathers what the player
 * has to be told about it. The first report of damage copies the file aside before the repair
 * behind it writes anything; later reports reuse that copy and only add their areas. Missing
 * columns and bad row ids are put right straight after their reports. Records are all read first,
 * with defaults for what was lost, and then written back together with the notice. A file that
 * cannot be mended piece by piece is set aside and replaced by a new one.
 */
#include "game/db/DBConnectorProxy.hpp"

#include "game/account/AccountDataVO.hpp"
#include "game/db/DBConnectorRecords.hpp"
#include "game/db/DBQueryList.hpp"
#include "game/db/GameStateDataVO.hpp"
#include "game/hatshop/HatProxy.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/system/ApplicationDataVO.hpp"
#include "log/Logger.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>
#include <system_error>

namespace boxcar {
namespace {

using namespace DBQueryList;

} // namespace

std::filesystem::path DBConnectorProxy::copyAside(const std::string& what) {
    const auto copy = unusedDamagedPath(_data.dbFile);
    // A failed copy throws, so no caller goes on to change the file without one. In reportDamage
    // the throw also leaves _damagedCopy unset, so a later report tries the copy again.
    if (const std::error_code error = copyWhole(_data.dbFile, copy))
        throw std::system_error(error, "the damaged file cannot be copied aside (" + what + ")");
    if (_startChanges)
        _startChanges->copies.push_back(copy);
    return copy;
}

// Without a reason in `what` the file counts as empty: areas become FILE | EMPTY, 1 | 32 = 33, and
// no copy is made. With a reason, areas stay 1 and the notice names the copy.
void DBConnectorProxy::replaceDamagedFile(const std::optional<std::string>& what) {
    // Let go before the file beneath it is copied and created anew; connect() comes last, when the
    // new file is in place.
    _data.connection = nullptr;
    SaveDamage untold{.areas = SaveDamage::FILE};
    if (what)
        untold.copy = copyAside(*what);
    else
        untold.areas |= SaveDamage::EMPTY;
    // Only the first replacement is noted, and none of a save that this start made itself, so a
    // later copy cannot take the place of the one noted first.
    if (_startChanges && !_startChanges->madeSave && !_startChanges->replaced)
        _startChanges->replaced = untold.copy;
    createFile(untold);
    Logger::log(Logger::WARNING_LOG, this,
                "The save file is damaged (" + what.value_or("it is empty") + "). Starting afresh; " +
                    (what ? "it is kept as " + untold.copy.string() : "there is nothing to keep"),
                "onConnectionError");
    connect();
}

// Adds back the record columns that the file lacks. Old rows hold null in an added column, which
// readRecord treats as a blob without bytes.
void DBConnectorProxy::restoreRecordColumns() {
    struct Column {
        std::string table;
        std::string name;
        Statement addition;
        SaveDamage::Area lost;
    };
    // Both tables are checked before any column is added, so a throw here leaves the file
    // unchanged. Without ids no record could be matched to its account.
    for (const char* const table : {"application", "accounts"})
        if (!connection().hasColumn(table, "id"))
            throw SqlError(SqlError::Cause::CORRUPT, "the rows have no ids");
    for (const auto& [table, name, addition, lost] :
         {Column{"application", "applicationData", ALTER_APPLICATION_TABLE_DATA, SaveDamage::SETTINGS},
          Column{"accounts", "account", ALTER_ACCOUNTS_TABLE_ACCOUNT, SaveDamage::PROFILE},
          Column{"accounts", "gamestate", ALTER_ACCOUNTS_TABLE_GAME_STATE, SaveDamage::PROGRESS}}) {
        if (connection().hasColumn(table, name))
            continue;
        // Has to precede the change, since the first report is what takes the copy of the file as
        // it was found.
        reportDamage(lost, "no column " + name);
        connection().execute(addition);
    }
}

// SQLite row ids have 64 bits, but the game holds them as int, so each must lie in 1 to
// 2147483647. With ids -5, 1 and 2, the search for a free id passes 1 and 2 and stops at 3, and
// row -5 becomes row 3.
void DBConnectorProxy::renumberAccounts() {
    constexpr std::int64_t LARGEST = std::numeric_limits<int>::max();
    const auto isUsable = [](std::int64_t id) { return id >= 1 && id <= LARGEST; };
    std::set<std::int64_t> ids;
    // An id that is no number at all is no row of this game's making: the whole file is set aside when it is read.
    for (const SqlRow& row : connection().execute(GET_ACCOUNT_IDS).rows)
        if (const auto* const id = std::get_if<std::int64_t>(&row.at("id")))
            ids.insert(*id);
    // The loop inserts into the set that it walks. That is allowed, as std::set keeps its
    // iterators valid, and a new id met later on is usable and skipped.
    for (const std::int64_t id : ids) {
        if (isUsable(id))
            continue;
        reportDamage(SaveDamage::DETAIL, "an account's row id is out of range");
        std::int64_t free = 1;
        while (ids.contains(free))
            ++free;
        connection().execute(RENUMBER_ACCOUNT, {{"@id", id}, {"@newId", free}});
        ids.insert(free);
    }
    // SQLite makes sqlite_sequence only along with a table that uses AUTOINCREMENT, so the query
    // runs only if the table is there.
    const auto sequence = connection().hasColumn("sqlite_sequence", "seq")
                              ? connection().execute(GET_ACCOUNTS_SEQUENCE).rows
                              : std::vector<SqlRow>();
    if (sequence.empty())
        return;
    const auto* const next = std::get_if<std::int64_t>(&sequence.front().at("seq"));
    // The stored value is the last id given out, and the next is one more. Hence the strict bound:
    // 2147483646 may stay, because it leads to 2147483647.
    if (next && *next >= 0 && *next < LARGEST)
        return;
    reportDamage(SaveDamage::DETAIL, "the next account's row id is out of range");
    // Must follow the renumbering, because it takes the largest id in the table and would
    // otherwise bring an out-of-range one back.
    connection().execute(RESET_ACCOUNTS_SEQUENCE);
}

void DBConnectorProxy::renumberInstallRow() {
    // Every statement reads row 1: the one row under another id is moved there, rather than lost beside a new one.
    const auto rows = connection().execute(GET_INSTALL_ROW_IDS).rows;
    const auto isFirst = [](const SqlRow& row) { return row.at("id") == SqlValue(std::int64_t{1}); };
    // A row 1 must not exist when another is moved there, as ids are unique. The rows come sorted,
    // so of rows 3 and 7 it is row 3 that becomes row 1.
    if (rows.empty() || std::ranges::any_of(rows, isFirst))
        return;
    reportDamage(SaveDamage::DETAIL, "the install row is not row 1");
    connection().execute(RENUMBER_INSTALL_ROW, {{"@id", rows.front().at("id")}});
}

// Reads every record once, so that damage is reported before play starts, and writes only if some
// was. The order matters: names need the language, which comes from the install record.
void DBConnectorProxy::repairRecords() {
    // Tells a lost record from a missing row: only a row whose record cannot be read gets a new
    // record below.
    const bool hasInstallRow = hasApplicationData();
    auto installRecord = getApplicationData();
    const double firstOpenDate = getApplicationFirstOpenDate();
    std::vector<std::pair<Ptr<AccountDataVO>, GameStateDataVO>> accounts;
    for (const auto stored = getAllAccounts(); const auto& account : *stored) {
        const auto state = getGameState(account->id);
        // The hat part is never null here: reading a state restores its missing parts, and a new
        // state makes its own.
        HatProxyDataVO& hats = *accounts.emplace_back(account, state ? *state : GameStateDataVO()).second.hatProxyData;
        // Checked here and not while the state is decoded, because the answer depends on the
        // gender, which is in the account record.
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
    // The exchange empties the list, so each account is given a default name once.
    for (const int id : std::exchange(_unnamedAccounts, {}))
        for (const auto& [account, state] : accounts)
            if (account->id == id)
                account->name = texts.text(account->defaultNameKey());

    // One transaction, so that the mended records and the notice about them belong together.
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

// Must be called before the repair it speaks of. Areas add up as bits: SETTINGS and then PROGRESS
// give 4 | 8 = 12, with a single copy for both.
void DBConnectorProxy::reportDamage(unsigned areas, const std::string& what) {
    if (!_damagedCopy)
        _damagedCopy = copyAside(what);
    _damage.areas |= areas;
    // A notice still owed from an earlier start names the file as it was first found.
    if (_damage.copy.empty())
        _damage.copy = *_damagedCopy;
    Logger::log(Logger::WARNING_LOG, this,
                "The save file is damaged (" + what + "). Using defaults for that; a copy is kept as " +
                    _damagedCopy->string(),
                "reportDamage");
}

// Null and empty text count as 0 without a report. Otherwise the whole text must be a number from
// 0 to LARGEST_COUNT, and a fraction is cut off: "12.7" gives 12, while "12x" and "-3" are
// reported and give 0.
std::int64_t DBConnectorProxy::readCount(const SqlValue& value) {
    if (std::holds_alternative<std::monostate>(value) || value == SqlValue(std::string()))
        return 0;
    // Bytes are no count, whatever text they would spell.
    const std::string text = std::holds_alternative<Bytes>(value) ? std::string("-") : toText(value);
    // Starts out invalid because from_chars leaves it alone when a number overflows: "1e999" is
    // read to its end, but the count stays -1 and fails the range check.
    double count = -1;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), count);
    if (parsed.ptr == text.data() + text.size() && count >= 0 && count <= static_cast<double>(LARGEST_COUNT))
        return static_cast<std::int64_t>(count);
    reportDamage(SaveDamage::DETAIL, "a number cannot be read");
    return 0;
}

} // namespace boxcar
