/*
 * Checks in what order notifications reach mediators and commands, by having the mediators append
 * their names to one shared string. sendOuter() sends that string as the body of "outer", and
 * NestingCommand passes the same body on in "inner". The finished string thus records the whole
 * delivery, nested part included.
 */
#include "base/AppScope.hpp"
#include "platform/mvc/Command.hpp"
#include "platform/mvc/Mediator.hpp"

#include <gtest/gtest.h>

namespace boxcar::test {
namespace {

/// Signs the text in the body of "outer" and "inner", then does what it was given to do.
class Signer final : public Mediator {
public:
    explicit Signer(
        std::string_view name, const std::function<void()>& afterOuter = [] {})
        : Mediator(name) {
        handle("inner", [this](const Notification& note) { note.body.as<std::string>() += getMediatorName() + "i "; });
        handle("outer", [this, afterOuter](const Notification& note) {
            // Runs before the name is added, so a mediator that removes itself here still reads
            // its own name afterwards and must outlive the call.
            afterOuter();
            note.body.as<std::string>() += getMediatorName() + " ";
        });
    }
};

struct NestingCommand final : Command {
    void execute(const Notification& note) override { sendNotification("inner", note.body); }
};

class FacadeTest : public testing::Test {
protected:
    static std::string sendOuter() {
        const auto signatures = std::make_shared<std::string>();
        sendNotification("outer", signatures);
        return *signatures;
    }

    // Declared before facade, so it is constructed before Facade::instance() is called.
    AppScope scope;
    Facade& facade = Facade::instance();
};

TEST_F(FacadeTest, DeliversDepthFirstInTheOrderOfRegistration) {
    facade.registerMediator(create<Signer>("a"));
    facade.registerCommand("outer", makeCommand<NestingCommand>);
    facade.registerMediator(create<Signer>("b"));
    facade.registerMediator(create<Signer>("a"));
    facade.removeMediator("absent");
    // The nested "inner" finishes with "ai bi " before b hears "outer"; the second "a" adds no
    // signature.
    EXPECT_EQ(sendOuter(), "a ai bi b ");

    facade.removeCommand("outer");
    EXPECT_EQ(sendOuter(), "a b ");
}

TEST_F(FacadeTest, AMediatorMayRemoveItselfAndOthersDuringDelivery) {
    facade.registerMediator(create<Signer>("a", [&] {
        facade.removeMediator("a");
        facade.removeMediator("b");
        facade.registerMediator(create<Signer>("d"));
        releaseRemovedObjects();
    }));
    facade.registerMediator(create<Signer>("b"));
    facade.registerMediator(create<Signer>("c"));
    // b is removed before its turn, and d, registered during this delivery, first hears the next
    // one.
    EXPECT_EQ(sendOuter(), "a c ");
    EXPECT_EQ(sendOuter(), "c d ");
}

TEST_F(FacadeTest, AWrongBodyOrAMissingMediatorThrows) {
    facade.registerMediator(create<Signer>("a"));
    // The handler asks for a std::string, so an int body throws out through sendNotification.
    EXPECT_THROW(sendNotification("outer", 7), std::runtime_error);
    EXPECT_THROW(sendNotification("outer"), std::runtime_error);
    EXPECT_THROW(mediator<Signer>("absent"), std::runtime_error);
}

} // namespace
} // namespace boxcar::test
