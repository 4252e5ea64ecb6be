#include "game/db/DBConnectorProxy.hpp"

#include "game/db/DBConnectorRecords.hpp"
#include "game/db/DBQueryList.hpp"

namespace boxcar {

using namespace DBQueryList;

void writeUntoldDamage(SqlConnection& file, const SaveDamage& damage) {
    file.execute(CREATE_UNTOLD_DAMAGE_TABLE);
    file.execute(CLEAR_UNTOLD_DAMAGE);
    file.execute(INSERT_UNTOLD_DAMAGE, {{"@areas", std::int64_t{damage.areas}}, {"@copy", damage.copy.string()}});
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

} // namespace boxcar
