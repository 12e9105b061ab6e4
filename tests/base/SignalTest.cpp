/*
 * Checks the order in which a signal calls its slots, and what happens to slots that are removed
 * or added between and during emissions.
 */
#include "base/Signal.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace base {
namespace {

struct Named : Listener {
    explicit Named(std::string name) : name(std::move(name)) {}
    std::string name;
};

TEST(SignalTest, SlotsRunInConnectionOrderUntilTheirListenerDisconnectsOrDies) {
    Signal<int> changed;
    std::vector<std::string> calls;
    Named first("first");
    auto dying = std::make_unique<Named>("dying");
    Named last("last");
    for (Named* listener : {&first, dying.get(), &last}) {
        // The slot copies the name, so calling it needs nothing from the listener.
        changed.Connect(*listener,
                        [&calls, name = listener->name](int value) { calls.push_back(name + std::to_string(value)); });
    }
    changed.Emit(1);
    // Nobody disconnects this listener; its destruction alone must remove the slot.
    dying.reset();
    changed.Emit(2);
    changed.Disconnect(first);
    changed.Emit(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "dying1", "last1", "first2", "last2", "last3"}));
    EXPECT_EQ(changed.Count(), 1u);
}

TEST(SignalTest, ConnectingOrDisconnectingDuringAnEmissionIsSafe) {
    Signal<> ping;
    std::vector<std::string> calls;
    Named a("a"), b("b"), added("added");
    ping.Connect(a, [&] {
        calls.push_back("a");
        // b loses its slot before its turn, so this emission skips it. The slot connected next has
        // to wait for the following emission.
        ping.Disconnect(b);
        ping.Connect(added, [&] { calls.push_back("added"); });
    });
    ping.Connect(b, [&] { calls.push_back("b"); });
    ping.Emit();
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    calls.clear();
    ping.Disconnect(a);
    ping.Emit();
    EXPECT_EQ(calls, std::vector<std::string>{"added"});
}

} // namespace
} // namespace base
