/*
 * Carries actions from the game to the wrappers that list them, and their answers back as events.
 * reportAction adds the number of receivers to the action's count; completeAPIAction and
 * failAPIAction both end in answer, which lowers it and announces the finish when none is left.
 * Separately, init starts the wrappers and apiReady gathers one report from each.
 */
#include "api/main/APIManager.hpp"

#include "base/AppScope.hpp"

#include <iostream>

namespace boxcar {

namespace {

bool isInterested(const IAPIProxy& wrapper, std::string_view actionName) {
    std::string joined;
    for (const auto interest : wrapper.interestedActionList())
        joined.append(joined.empty() ? "" : ",").append(interest);
    // A wrapper that lists only submitAchievementGP is also found for submitAchievement, so
    // wrappers must let pass names they have no branch for.
    return joined.find(actionName) != std::string::npos;
}

} // namespace

APIManager& APIManager::instance() {
    return appScoped<APIManager>();
}

void APIManager::init() {
    // Walks a copy, so a wrapper's start may change the list without upsetting the loop.
    for (const auto wrappers = _wrappers; const auto& wrapper : wrappers)
        wrapper->start();
}

void APIManager::reportAction(std::string_view actionName, const Payload& param) {
    auto receivers = _wrappers;
    std::erase_if(receivers, [&](const auto& wrapper) { return !isInterested(*wrapper, actionName); });

    // Counted before any delivery, so that a wrapper which answers at once does not finish the action early.
    if (auto& count = _outstandingCounts.try_emplace(std::string(actionName), 0).first->second)
        *count += static_cast<int>(receivers.size());
    for (const auto& wrapper : receivers)
        wrapper->reportAction(actionName, param);
}

void APIManager::completeAPIAction(std::string_view actionName, Payload param, const IAPIProxy* senderAPI,
                                   std::string_view message) {
    answer(APIEvent::EVENT_API_ACTION_COMPLETE,
           {std::string(actionName), std::move(param), std::string(message), senderAPI});
}

void APIManager::failAPIAction(std::string_view actionName, Payload param, const IAPIProxy* senderAPI,
                               std::string_view message) {
    answer(APIEvent::EVENT_API_ACTION_FAIL,
           {std::string(actionName), std::move(param), std::string(message), senderAPI});
}

void APIManager::answer(std::string_view eventType, const APIEvent& event) {
    dispatchEventWith(eventType, event);
    // Read after the dispatch, so a listener that reports the same action again to one receiver is
    // counted first: 1 outstanding becomes 2, then 1, and the finish waits. An answer to an action
    // not yet reported leaves an entry without a number, and that action is not counted from then
    // on.
    if (auto& count = _outstandingCounts[event.actionName]; count && --*count <= 0)
        dispatchEventWith(APIEvent::EVENT_ACTION_FINISHED, APIEvent{.actionName = event.actionName});
}

void APIManager::apiReady(const IAPIProxy* api, bool isComplete, Payload param, std::string_view message) {
    if (!_readyWrappers.insert(api).second) {
        // Not through the logger, whose warnings come back to this bus.
        std::cerr << "WARNING: " << require(api).qualifiedClassName()
                  << " has called apiReady function more than one time!\n";
        return;
    }
    const APIEvent event{.param = std::move(param), .message = std::string(message), .senderAPI = api};
    dispatchEventWith(isComplete ? APIEvent::EVENT_API_READY : APIEvent::EVENT_API_FAILED, event);
    // With three wrappers, the third distinct one to report sets this off, whether ready or
    // failed, and its own message and param travel with the event.
    if (_readyWrappers.size() == _wrappers.size())
        dispatchEventWith(APIEvent::EVENT_API_MANAGER_READY, event);
}

} // namespace boxcar
