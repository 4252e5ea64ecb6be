#pragma once

#include "platform/storage/AmfRecord.hpp"
#include "poker/conf/PokerModelConf.hpp"

namespace boxcar {

/// The utility that the shared registry offers beside the engine.
struct MainModel {
    static constexpr std::string_view REGISTRY_KEY = "model";

    using MainModelConf = poker::PokerModelConf;

    /// A copy of a record that shares nothing with it, not even what it holds by pointer. It goes through the
    /// serialiser, so only stored fields are copied.
    template <Record T>
    static T throwObj(const T& record) {
        return amf::decode<T>(amf::encode(record)).record;
    }
};

} // namespace boxcar
