/*
 * Carries a damage notice across runs until the player has seen it. A row in the save file holds
 * it; opening the file merges the believable rows into _damage, which is handed out once a run.
 * The table outlives that and goes only when the notice is marked as told, so a run that ends
 * earlier owes it again.
 */
#include "game/db/DBConnectorProxy.hpp"

#include "game/db/DBConnectorRecords.hpp"
#include "game/db/DBQueryList.hpp"

#include <algorithm>

namespace boxcar {

using namespace DBQueryList;

void writeUntoldDamage(SqlConnection& file, const SaveDamage& damage) {
    file.execute(CREATE_UNTOLD_DAMAGE_TABLE);
    file.execute(CLEAR_UNTOLD_DAMAGE);
    file.execute(INSERT_UNTOLD_DAMAGE, {{"@areas", std::int64_t{damage.areas}}, {"@copy", damage.copy.string()}});
}

namespace {

/// Whether `copy` is one that the game made of `file`: beside it, and named as the game names them.
bool isCopyOf(const std::filesystem::path& file, const std::filesystem::path& copy) {
    const std::string prefix = file.filename().string() + ".damaged-";
    const std::string name = copy.filename().string();
    // substr throws when it starts past the end, so the start is capped: a 4-letter name against a
    // 16-letter prefix gives an empty number, which is refused below.
    const std::string_view number = std::string_view(name).substr(std::min(name.size(), prefix.size()));
    std::error_code ignored;
    return copy.parent_path() == file.parent_path() && name.starts_with(prefix) && !number.empty() &&
           std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; }) &&
           std::filesystem::is_regular_file(copy, ignored);
}

} // namespace

void DBConnectorProxy::readUntoldDamage() {
    if (!connection().hasColumn("untoldDamage", "areas"))
        return;
    // Only what a start of the game could have written is told: any other row would say what is not so.
    bool isOwed = false;
    for (const SqlRow& row : connection().execute(GET_UNTOLD_DAMAGE).rows) {
        const auto* const areas = std::get_if<std::int64_t>(&row.at("areas"));
        const auto* const copy = std::get_if<std::string>(&row.at("copy"));
        if (!areas || !copy || *areas <= 0 || (*areas & ~std::int64_t{SaveDamage::ALL_AREAS}) != 0)
            continue;
        const bool isEmpty = (*areas & SaveDamage::EMPTY) != 0;
        // An emptied file has no copy to name, so EMPTY needs FILE beside it and an empty path.
        // FILE alone with an empty path is skipped, as isCopyOf refuses it.
        if (isEmpty ? !copy->empty() || !(*areas & SaveDamage::FILE) : !isCopyOf(_data.dbFile, *copy))
            continue;
        isOwed = true;
        _damage.areas |= static_cast<unsigned>(*areas);
        // Areas of several rows add up, but the first accepted copy stays.
        if (_damage.copy.empty())
            _damage.copy = *copy;
    }
    if (!isOwed)
        connection().execute(DROP_UNTOLD_DAMAGE_TABLE);
}

std::optional<SaveDamage> DBConnectorProxy::takeUntoldDamage() {
    if (!_damage.isFound())
        return std::nullopt;
    SaveDamage told = _damage;
    // Clearing the areas makes a second call return nothing; the table is left for the next start.
    _damage.areas = 0;
    return told;
}

void DBConnectorProxy::markDamageTold() {
    if (!_dbClosed)
        connection().execute(DROP_UNTOLD_DAMAGE_TABLE);
}

} // namespace boxcar
