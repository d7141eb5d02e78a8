// Answers guarded by a receiver's lifetime token run only while the receiver lives.
#include "engine/core/LifetimeToken.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

// Checks that a callback wrapped by LifetimeToken::Guard runs while its token lives and does
// nothing afterwards, and that a Watch reports the same lifetime. The tests end lifetimes by scope
// exit, by End() or by resetting an optional, then call the callback or query the watch, both of
// which may outlive the token.
TEST(LifetimeToken, GuardedAnswerRunsWithItsArgumentsOnlyWhileTheReceiverLives) {
    std::string received;
    std::function<void(const std::string&, int)> answer;
    {
        auto receiver = std::make_unique<LifetimeToken>();
        answer =
            receiver->Guard([&](const std::string& text, int n) { received += text + std::to_string(n); });
        answer("a", 1);
        EXPECT_EQ(received, "a1");
    }
    answer("b", 2);
    EXPECT_EQ(received, "a1") << "the receiver is gone";
}

TEST(LifetimeToken, EndDropsAnswersBeforeTheTokenGoes) {
    LifetimeToken token;
    // One watch is taken before End() and another after it; both must read as dead although the
    // token object still exists.
    const LifetimeToken::Watch watch = token.watch();
    int calls = 0;
    auto answer = token.Guard([&] { ++calls; });
    token.End();
    answer();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(watch.alive());
    EXPECT_FALSE(token.watch().alive());
}

TEST(LifetimeToken, ACopyIsAnotherReceiverWithALifetimeOfItsOwn) {
    // The optionals let each token be destroyed at a chosen point while its watch stays in scope.
    std::optional<LifetimeToken> original(std::in_place);
    std::optional<LifetimeToken> copy(*original);
    const LifetimeToken::Watch ofOriginal = original->watch();
    const LifetimeToken::Watch ofCopy = copy->watch();
    copy.reset();
    EXPECT_TRUE(ofOriginal.alive()) << "the copy's end is not the original's";
    EXPECT_FALSE(ofCopy.alive());

    LifetimeToken assigned;
    const LifetimeToken::Watch ofAssigned = assigned.watch();
    // Only the assigned token's own lifetime counts, so its earlier watch survives both the
    // assignment and the end of the source.
    assigned = *original;
    original.reset();
    EXPECT_TRUE(ofAssigned.alive()) << "assignment keeps the receiver's own lifetime";
    EXPECT_FALSE(ofOriginal.alive());
}

TEST(LifetimeToken, AnEmptyWatchIsNeverAlive) {
    EXPECT_FALSE(LifetimeToken::Watch().alive());
}
