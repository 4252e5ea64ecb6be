/*
 * Holds the install record in memory and writes it back whole through the database proxy. `init`
 * must run first, since most methods go through `data()`, which requires a record. Beside the
 * record stands a copy of the options as last read or stored, which tells whether they have
 * changed since. Setters change the record and then call `save`; some of them do so only when the
 * value is new.
 */
#include "game/system/ApplicationDataProxy.hpp"

#include "game/NotificationList.hpp"
#include "game/StatusInfo.hpp"
#include "game/analytics/AnalyticsProxy.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/db/StoredRecord.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/options/OptionsProxy.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/storage/Md5.hpp"

namespace boxcar {

namespace {

template <class T>
void fillIfMissing(Ptr<T>& record) {
    if (!record)
        record = std::make_shared<T>();
}

/// For a write that the user did not ask for, and whose failure must not interrupt what they did ask for.
void tryToSave(const ApplicationDataProxy* caller, const std::function<void()>& save) {
    // Logs the exception and returns normally, so the caller keeps the value it has already set in
    // memory.
    try {
        save();
    } catch (const std::exception& error) {
        Logger::log(Logger::WARNING_LOG, caller, error.what(), "save");
    }
}

} // namespace

std::string ApplicationDataProxy::generateUserId() {
    auto& runtime = Runtime::instance();
    // Adding one after the draw cannot overflow: the highest draw, 2147483646, becomes 2147483647.
    const int draw = runtime.random().below(std::numeric_limits<std::int32_t>::max()) + 1;
    return md5Hex(std::to_string(std::llround(runtime.now())) + std::to_string(draw));
}

void ApplicationDataProxy::completeRecord(ApplicationDataVO& data) {
    fillIfMissing(data.optionsData);
    fillIfMissing(data.languageData);
    fillIfMissing(data.analyticsData);
}

void ApplicationDataProxy::init() {
    if (!read()) {
        _data = std::make_shared<ApplicationDataVO>(ApplicationDataVO{.userId = generateUserId()});
        completeRecord(*_data);
        proxy<DBConnectorProxy>().insertApplicationData(*_data);
        // With the copy equal to the new record's options, `saveChangedOptions` finds nothing to
        // write until one of them changes.
        _storedOptions = *_data->optionsData;
    }
    // An empty name leaves the group in `StatusInfo` as it was.
    if (!_data->testGroupName.empty())
        StatusInfo::instance().TEST_GROUP_NAME = _data->testGroupName;

    proxy<OptionsProxy>().init(_data->optionsData);
    proxy<LanguageProxy>().init(_data->languageData);
    proxy<AnalyticsProxy>().init(_data->analyticsData);
}

// When the database has no record, the one in memory stays. The other proxies are not initialised
// again.
void ApplicationDataProxy::refresh() {
    read();
}

bool ApplicationDataProxy::read() {
    auto stored = proxy<DBConnectorProxy>().getApplicationData();
    if (!stored)
        return false;
    // Must come before the next line, which dereferences the options and would meet null in a
    // record stored without them. The copy in turn must be taken before the move, which empties
    // `stored`.
    completeRecord(*stored);
    _storedOptions = *stored->optionsData;
    _data = std::move(stored);
    return true;
}

void ApplicationDataProxy::save() {
    auto& database = proxy<DBConnectorProxy>();
    // Asked before the write and used after it: once the settings could be stored, progress that
    // is still unsaved gets another try.
    const bool isProgressOwed = database.isUnsaved(SaveFailure::PROGRESS);
    // What the player would miss: the whole record, as it would be stored.
    const Bytes stake = StoredRecord<ApplicationDataVO>::toBlob(data());
    // On failure the copy of the stored options is left alone, so changed options still count as
    // changed.
    if (!database.saveDuringPlay(SaveFailure::SETTINGS, std::string(stake.begin(), stake.end()),
                                 [&] { database.updateApplicationData(data()); }))
        return;
    _storedOptions = *data().optionsData;
    if (isProgressOwed)
        sendNotification(NotificationList::SAVE_GAME, {}, "ApplicationDataProxy save");
}

void ApplicationDataProxy::requestOptionsSave() {
    // Assigns pointers, so from here on the record shares these objects with the two proxies.
    data().optionsData = proxy<OptionsProxy>()._data;
    data().languageData = proxy<LanguageProxy>()._data;
    save();
}

void ApplicationDataProxy::saveChangedOptions() {
    const auto& options = proxy<OptionsProxy>()._data;
    // Compares values, not pointers: the record may share its options object with the proxy, and
    // would then look unchanged after an edit in place. Without a record there is nothing to
    // write.
    if (!_data || (*options == _storedOptions && !proxy<DBConnectorProxy>().isUnsaved(SaveFailure::SETTINGS)))
        return;
    _data->optionsData = options;
    save();
}

void ApplicationDataProxy::addState(std::uint32_t bits) {
    if (hasState(bits))
        return;
    data().state |= bits;
    save();
}

// One set bit is enough to go on, and all the given bits are then cleared: state 1 with bits 3
// becomes 0. If none is set, nothing is written.
void ApplicationDataProxy::removeState(std::uint32_t bits) {
    if (!hasState(bits))
        return;
    data().state &= ~bits;
    save();
}

void ApplicationDataProxy::setShouldAutoLoginToGooglePlayServices(bool shouldLogin) {
    // `std::exchange` stores the new value and returns the old one, so a repeated value causes no
    // write.
    if (_data && std::exchange(_data->shouldAutoLoginToGooglePlayServices, shouldLogin) != shouldLogin)
        tryToSave(this, [this] { save(); });
}

void ApplicationDataProxy::setTestGroupName(std::string_view name) {
    if (!_data)
        return;
    // Copied first, so the text stays valid even if `name` views the stored string that is
    // replaced below.
    const std::string newName(name);
    StatusInfo::instance().TEST_GROUP_NAME = newName;
    if (std::exchange(_data->testGroupName, newName) != newName)
        tryToSave(this, [this] { save(); });
}

// This setter and those after it need the record, and write it even if the value is the same.
void ApplicationDataProxy::setAgeLock(bool hasAgeLock) {
    data().hasAgeLock = hasAgeLock;
    save();
}

void ApplicationDataProxy::setUserAge(int age) {
    data().userAge = age;
    save();
}

void ApplicationDataProxy::increaseAgeLockAttempts() {
    ++data().ageLockAttempts;
    save();
}

void ApplicationDataProxy::setAgeLockTimeout(double secondsSinceEpoch) {
    data().ageLockTimeout = secondsSinceEpoch;
    save();
}

} // namespace boxcar
