#pragma once

// What the parts of the save file's gateway share: how records become blobs and back, and the notice still owed.

#include "base/Numbers.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/db/StoredRecord.hpp"

#include <string>

namespace boxcar {

struct AccountDataVO;
struct ApplicationDataVO;
struct GameStateDataVO;

template <class T>
Bytes toBlob(const T& record) {
    return StoredRecord<T>::toBlob(record);
}

inline std::string toText(const SqlValue& value) {
    if (const auto* const text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* const whole = std::get_if<std::int64_t>(&value))
        return std::to_string(*whole);
    if (const auto* const real = std::get_if<double>(&value))
        return numberToText(*real);
    return {};
}

/// Which part of the player's game a whole record holds.
template <class T>
SaveDamage::Area areaOf() {
    if constexpr (std::is_same_v<T, AccountDataVO>)
        return SaveDamage::PROFILE;
    else if constexpr (std::is_same_v<T, ApplicationDataVO>)
        return SaveDamage::SETTINGS;
    else if constexpr (std::is_same_v<T, GameStateDataVO>)
        return SaveDamage::PROGRESS;
    else
        return SaveDamage::DETAIL;
}

/// Stores the notice that the player is owed, in place of any earlier one.
void writeUntoldDamage(SqlConnection& file, const SaveDamage& damage);

template <class T>
Ptr<T> DBConnectorProxy::readRecord(const SqlValue& blob, unsigned* areas) {
    const auto* const bytes = std::get_if<Bytes>(&blob);
    const auto [record, damage, lost] = StoredRecord<T>::fromBlob(bytes ? *bytes : Bytes());
    const unsigned told = record ? lost : areaOf<T>();
    if (!damage.empty())
        reportDamage(told, std::string(T::ALIAS).append(": ").append(damage));
    if (areas)
        *areas = told;
    return record;
}

} // namespace boxcar
