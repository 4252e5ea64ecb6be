#pragma once

#include "base/Shared.hpp"
#include "game/db/SaveDamage.hpp"
#include "game/db/SaveFailure.hpp"
#include "game/db/SaveFolderError.hpp"
#include "platform/mvc/Proxy.hpp"
#include "platform/runtime/Files.hpp"
#include "platform/storage/SqlConnection.hpp"

#include <optional>

namespace boxcar {

struct AccountDataVO;
struct ApplicationDataVO;
struct GameStateDataVO;
struct PPAEventDataVO;

struct DBConnectorProxyDataVO {
    /// Read only through a read-only record: what writes to the file goes through the proxy.
    Shared<SqlConnection> connection;
    std::filesystem::path dbFile;
};

/// The one gateway to the save file. Every operation is synchronous; an error of the database, or a write that finds
/// no row, is thrown. Once the connection has closed, operations do nothing and return nothing.
///
/// Damage never stops the game and is never written over unseen: the file is first copied aside, and whatever
/// cannot be read gets its default.
class DBConnectorProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "DBConnectorProxy";

    DBConnectorProxy() : Proxy(NAME) {}

    /// Opens the file, creating it when missing; one that is no sound database is set aside for a new one.
    /// Throws a `SaveFolderError`, naming the path and the cause, when the file cannot be written.
    void init();
    void disconnect();
    const DBConnectorProxyDataVO& proxyData() const { return _data; }
    /// The open file, to run statements on; throws once it has closed.
    SqlConnection& connection() { return require(_data.connection); }
    /// Whether `db` is a sound database. It is left as it is.
    static bool validateDb(const std::filesystem::path& db);
    /// What a failure of the save file's surroundings, met at any step of the start, is to the player: a full disk, a
    /// folder that may not be written and so on. Nothing for a failure of another kind.
    static std::optional<SaveFolderError> asFolderError(const std::filesystem::path& file, const std::exception& error);
    /// The longest path of a file that a save at `file` may need beside it, SQLite's journals included.
    static std::filesystem::path longestPathBeside(const std::filesystem::path& file);
    void dropDatabase();

    /// Stores all that `writes` does, the raises of the save counter included, or none of it.
    void transaction(const std::function<void()>& writes);
    /// A transaction of the `SaveFailure` parts that play must outlive: when the file will not take it, the player is
    /// told why (`SAVE_FAILED`), and the parts are owed until a save of them holds (`SAVE_HELD`, with the parts).
    /// `stake` is what the player would miss. Tells whether it held. During the start, a failure is thrown.
    bool saveDuringPlay(unsigned parts, std::string stake, const std::function<void()>& writes);
    /// Tells the player of a failed save of `parts` that has ended elsewhere.
    void tellFailure(unsigned parts, std::string stake, const std::exception& error);
    /// Whether the last save of that `SaveFailure` part failed.
    bool isUnsaved(SaveFailure::Part part) const { return (_unsaved & part) != 0; }

    std::optional<std::vector<Ptr<AccountDataVO>>> getAllAccounts();
    /// Stores the account with a new game state, sets its id and returns it.
    int createNewAccount(AccountDataVO& account);
    void updateAccount(const AccountDataVO& account);
    void removeAccount(int accountId);

    /// Null when there is none that can be read. Every part but the poker game is there.
    Ptr<GameStateDataVO> getGameState(int accountId);
    void updateGameState(int accountId, const GameStateDataVO& gameState);

    bool hasApplicationData();
    /// Null when there is none that can be read; `insertApplicationData` then supplies one.
    Ptr<ApplicationDataVO> getApplicationData();
    void insertApplicationData(const ApplicationDataVO& data);
    void updateApplicationData(const ApplicationDataVO& data);

    /// Milliseconds since the epoch; 0 until it is set.
    double getApplicationFirstOpenDate();
    void updateApplicationFirstOpenDate(double date);

    /// "1.0.0" while there is no install row. Throws when the file predates the column.
    std::optional<std::string> getApplicationVersion();
    /// By default the version of this build. Nothing is stored while there is no install row.
    void updateApplicationVersion(const std::optional<std::string>& version = std::nullopt);

    Ptr<PPAEventDataVO> getPPAEventData();
    void updatePPAEventData(const PPAEventDataVO& ppaEvent);

    /// The stored count of writes.
    std::int64_t getSaveID();
    /// Counts one write; in memory only while there is no install row.
    void updateSaveID(std::string_view caller);

    /// The damage that the player has yet to be told of, once a run; nothing when there is none. It is owed again at
    /// the next start until `markDamageTold`.
    std::optional<SaveDamage> takeUntoldDamage();
    /// The player has seen the notice.
    void markDamageTold();

private:
    /// Makes the save folder and keeps other copies of the game out of it for the rest of the run.
    /// Throws a `SaveFolderError` when a file of the save would have a path longer than SQLite takes.
    void refuseLongPath(const std::filesystem::path& file) const;
    void holdFolder(const std::filesystem::path& folder);
    void open();
    void connect();
    /// Throws unless the file is a save of this game, of this version or an earlier one.
    void checkIsOurs();
    /// Makes a new file in the place of the save file, which may owe a notice from the start.
    void createFile(const std::optional<SaveDamage>& untold);
    /// Nothing for a file that holds nothing.
    void replaceDamagedFile(const std::optional<std::string>& what);
    void readUntoldDamage();
    void onConnectionReady();
    void onConnectionClosed();
    void restoreRecordColumns();
    void renumberInstallRow();
    /// Gives an account whose row id the game cannot hold one that it can, and keeps the next one in range.
    void renumberAccounts();
    /// Reads every record before the run's first write, so that a copy of a damaged file is the file as it was found,
    /// and writes back what could be saved, so that the next start finds it sound.
    void repairRecords();
    /// Copies the file aside, unless that has been done, and warns. Throws, naming the cause, when no whole copy can
    /// be made: nothing may be written over the only one.
    void reportDamage(unsigned areas, const std::string& what);

    /// Holds the start's writes back until its window stands, should it run beside the opening window.
    void holdStart(const std::filesystem::path& folder);
    void keepStart();
    void sendBackupNotices();
    /// Leaves the save folder as the start found it.
    void undoStart();
    /// A whole copy of the save file beside it, under a name that no earlier copy has. Throws when none can be made.
    std::filesystem::path copyAside(const std::string& what);

    void updateRow(std::string_view statement, const SqlParameters& parameters);
    /// The value in a column of the install row; none without the row.
    std::optional<SqlValue> readInstallValue(std::string_view statement);
    /// The counter was first a double: every count up to this one reads back as it was written.
    static constexpr std::int64_t LARGEST_COUNT = (std::int64_t{1} << 53) - 1;
    /// 0 for an empty value, and for one that is no count.
    std::int64_t readCount(const SqlValue& value);
    bool hasInstallColumn(std::string_view column);
    void addMissingInstallColumn(std::string_view column, std::string_view statement);

    /// Null when the blob holds no `T`. `areas` is given what was lost of it.
    template <class T>
    Ptr<T> readRecord(const SqlValue& blob, unsigned* areas = nullptr);

    /// What a start beside the opening window has changed in the save folder besides the file's transaction.
    struct StartChanges {
        /// Deepest first.
        std::vector<std::filesystem::path> madeFolders;
        bool madeSave = false;
        std::vector<std::filesystem::path> copies;
        /// The copy that holds a damaged file that a new one has replaced; empty for an empty file.
        std::optional<std::filesystem::path> replaced;
    };

    DBConnectorProxyDataVO _data;
    std::optional<StartChanges> _startChanges;
    std::unique_ptr<FolderLock> _folderLock;
    std::int64_t _saveId = 0;
    int _uncommittedRaises = 0;
    /// The `SaveFailure` parts whose last save failed.
    unsigned _unsaved = 0;
    bool _isInTransaction = false;
    bool _initedCustomClass = false;
    bool _dbClosed = false;
    std::optional<std::filesystem::path> _damagedCopy;
    SaveDamage _damage;
    /// The accounts whose names were lost, still to be named.
    std::vector<int> _unnamedAccounts;
};

} // namespace boxcar
