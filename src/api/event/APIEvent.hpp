#pragma once

#include "base/Payload.hpp"

namespace boxcar {

class IAPIProxy;

/// The data of the service bus's events.
struct APIEvent {
    static constexpr std::string_view EVENT_API_ACTION_COMPLETE = "apiactioncomplete";
    static constexpr std::string_view EVENT_API_ACTION_FAIL = "apiactionfail";
    /// Every wrapper that took the action has answered. Only `actionName` is filled.
    static constexpr std::string_view EVENT_ACTION_FINISHED = "actionfinished";
    static constexpr std::string_view EVENT_API_READY = "apiready";
    static constexpr std::string_view EVENT_API_FAILED = "apifailed";
    /// Every wrapper has reported its start, successful or not.
    static constexpr std::string_view EVENT_API_MANAGER_READY = "apimanagerready";

    std::string actionName;
    Payload param;
    std::string message;
    const IAPIProxy* senderAPI = nullptr;
};

} // namespace boxcar
