/*
 * Reads and writes the columns of the install row. Reads give nothing when the connection is
 * closed or the row is missing, while updateRow throws when it changes no row. Except for the PPA
 * event, a write shares one transaction with updateSaveID, so data and counter are stored together
 * or not at all.
 */
#include "game/db/DBConnectorProxy.hpp"

#include "game/ads/PPAEventDataVO.hpp"
#include "game/db/DBConnectorRecords.hpp"
#include "game/db/DBQueryList.hpp"
#include "game/system/ApplicationDataVO.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

using namespace DBQueryList;

// Tells of the row, not of its record: it is true for an unreadable blob too, where
// getApplicationData returns null.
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
        // The counter sits in the install row, so it is raised after the insert: before it, there
        // would be no row to store it in.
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
        // Added inside the transaction, so that when updateRow throws for want of a row, the new
        // column is taken back too.
        addMissingInstallColumn("firstOpenDate", ALTER_APPLICATION_TABLE_FIRST_OPEN_DATE);
        updateRow(UPDATE_FIRST_OPEN_DATE_VERSION, {{"@firstOpenDate", date}});
        updateSaveID("updateApplicationFirstOpenDate");
    });
}

std::optional<std::string> DBConnectorProxy::getApplicationVersion() {
    // Without this check a closed connection would pass for a missing row and give "1.0.0".
    if (_dbClosed)
        return std::nullopt;
    return toText(readInstallValue(GET_APPLICATION_VERSION).value_or("1.0.0"));
}

void DBConnectorProxy::updateApplicationVersion(const std::optional<std::string>& version) {
    transaction([&] {
        // Without a row updateRow would throw; this way only the counter is raised.
        if (hasApplicationData())
            updateRow(UPDATE_APPLICATION_VERSION,
                      {{"@version", version.value_or(Runtime::instance().descriptor().versionNumber)}});
        updateSaveID("updateApplicationVersion");
    });
}

Ptr<PPAEventDataVO> DBConnectorProxy::getPPAEventData() {
    const auto blob = hasInstallColumn("ppaEvent") ? readInstallValue(GET_PPA_EVENT) : std::nullopt;
    // An empty value in the column counts as no event.
    return blob && *blob != SqlValue() ? readRecord<PPAEventDataVO>(*blob) : nullptr;
}

void DBConnectorProxy::updatePPAEventData(const PPAEventDataVO& ppaEvent) {
    addMissingInstallColumn("ppaEvent", ALTER_APPLICATION_TABLE_PPA_EVENT);
    updateRow(UPDATE_PPA_EVENT, {{"@ppaEvent", toBlob(ppaEvent)}});
}

} // namespace boxcar
