#pragma once

#include "api/APIActionList.hpp"
#include "api/analytics/AnalyticsEventDataVO.hpp"
#include "api/main/APIManager.hpp"
#include "api/ui/IAPIProxy.hpp"
#include "game/NotificationList.hpp"
#include "support/GameDriver.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {

using Texts = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

/// The whole game, with an ear on the service bus.
class MenuDriver : public testing::Test, public GameDriver {
protected:
    /// Beside every popup, and on no button.
    static constexpr Point OUTSIDE{20, 100};

    /// From now on `takeActions` tells of these service actions, and of analytics events by their ids.
    void listenFor(std::vector<std::string_view> actions) {
        _ear->wanted = std::move(actions);
        _ear->wanted.push_back(APIActionList::TRACK_EVENT);
        APIManager::instance().addAPIProxy(_ear);
    }
    Texts takeActions() { return std::exchange(_ear->heard, {}); }

    /// Which of these notifications were sent since the last call, in order.
    Texts takeSent(std::initializer_list<std::string_view> names) {
        Texts sent = notifications();
        clearNotifications();
        std::erase_if(sent, [&](const std::string& name) { return std::ranges::count(names, name) == 0; });
        return sent;
    }

private:
    struct Ear final : IAPIProxy {
        void reportAction(std::string_view action, const Payload& param) override {
            const auto* const event = param.find<AnalyticsEventDataVO>();
            heard.emplace_back(event ? event->eventId : action);
        }
        std::vector<std::string_view> interestedActionList() const override { return wanted; }
        void start() override {}
        std::string_view qualifiedClassName() const override { return "test::Ear"; }

        std::vector<std::string_view> wanted;
        Texts heard;
    };

    Ptr<Ear> _ear = std::make_shared<Ear>();
};

} // namespace boxcar::test
