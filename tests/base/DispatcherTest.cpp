/*
 * Checks an event bus from subscription to the return of the event object. An event is taken from
 * its type's pool with Get, filled in and passed to Invoke, which runs the handlers newest first
 * and gives a task for the whole dispatch. Once the dispatch succeeds the object is reset and
 * pooled again, so a sender must not count on its contents afterwards. The fixture gives each test
 * its own bus and its own list of calls, whose order is what many cases compare.
 */
#include "base/Dispatcher.h"

#include "TestSupport.h"
#include "base/CompletionSource.h"
#include "base/PrewarmAttribute.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace base {
namespace {

using testing::LogCapture;

struct ITestEvent : IDispatchableEvent {};

struct Clicked : ITestEvent {
    std::string item;
    // Returns the event itself, so it can be filled in and passed to Invoke in one expression.
    Clicked& SetConfig(std::string value) {
        item = std::move(value);
        return *this;
    }
    void Reset() override { item.clear(); }
};

struct Closed : ITestEvent {
    void Reset() override {}
};

// The count is static and keeps growing from test to test, as the fixture's own bus prewarms this
// type too. Tests must therefore compare differences and not totals.
struct Warmed : ITestEvent, PrewarmAttribute<3> {
    static inline int made = 0;
    Warmed() { ++made; }
    void Reset() override {}
};

// Derives from the general event type and not from ITestEvent, and is missing from the bus's list
// of types.
struct Outside : IDispatchableEvent {
    void Reset() override {}
};

struct Named : Listener {
    explicit Named(std::string name) : name(std::move(name)) {}
    std::string name;
};

class DispatcherTest : public testing::ClockTest {
protected:
    Dispatcher<ITestEvent> bus{"TestBus", EventTypes<Clicked, Closed, Warmed>{}};
    std::vector<std::string> calls;

    // The handler holds the listener by reference, so it may run only while that listener lives.
    void Record(const Named& listener) {
        bus.Subscribe<Clicked>(listener, [this, &listener](Clicked&) { calls.push_back(listener.name); });
    }
    // For synchronous handlers only: the dispatch has to be done when Invoke returns. Result then
    // rethrows a failure that would otherwise go unnoticed.
    void Send(const std::string& item = "tile") {
        Task<> dispatch = bus.Invoke(&bus.Get<Clicked>()->SetConfig(item));
        ASSERT_TRUE(dispatch.IsDone());
        dispatch.Result();
    }
};

TEST_F(DispatcherTest, ConstructionNeedsANameAndKeepsTheFirstOfADuplicateType) {
    // The inner catch checks the message and throws again, so that the outer macro can still check
    // the type.
    EXPECT_THROW(
        {
            try {
                Dispatcher<ITestEvent> unnamed("", EventTypes<Clicked>{});
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Name cannot be empty");
                throw;
            }
        },
        std::invalid_argument);

    LogCapture log;
    Dispatcher<ITestEvent> twice("Twice", EventTypes<Clicked, Clicked>{});
    EXPECT_NE(log.Text().find("warning Duplicate key registration for base::(anonymous namespace)::Clicked"),
              std::string::npos)
        << log.Text();
    EXPECT_NE(twice.Get<Clicked>(), nullptr);
}

TEST_F(DispatcherTest, PoolHandsOutDistinctObjectsAndReusesTheResetOneAfterADispatch) {
    Clicked* first = bus.Get<Clicked>();
    // The first object is still out, so the pool has to give another one.
    Clicked* second = bus.Get<Clicked>();
    EXPECT_NE(first, second);

    Task<> dispatch = bus.Invoke(&first->SetConfig("sent"));
    EXPECT_TRUE(dispatch.IsDone()) << "a type without subscriptions completes at once";
    Clicked* reused = bus.Get<Clicked>();
    EXPECT_EQ(reused, first) << "the freed object is on top of its stack";
    EXPECT_TRUE(reused->item.empty()) << "not reset";
}

TEST_F(DispatcherTest, PrewarmedTypesStartWithTheirCountAndGrowOnDemand) {
    const int before = Warmed::made;
    Dispatcher<ITestEvent> warm("Warm", EventTypes<Warmed>{});
    EXPECT_EQ(Warmed::made - before, 3);
    // Three requests use up the prewarmed objects without giving them back, so the fourth has to
    // make a new one.
    for (int i = 0; i < 3; ++i) {
        (void)warm.Get<Warmed>();
    }
    EXPECT_EQ(Warmed::made - before, 3);
    (void)warm.Get<Warmed>();
    EXPECT_EQ(Warmed::made - before, 4);
}

TEST_F(DispatcherTest, HandlersRunNewestFirstAndOneAddedDuringADispatchWaitsForTheNext) {
    Named a("A"), b("B"), c("C"), late("late");
    Record(a);
    Record(b);
    // In the first dispatch C runs first, finds one entry and adds the late listener, which is
    // newer than the handler now running and so has to wait. In the second dispatch the late one
    // runs first; C then finds two entries and adds nothing more.
    bus.Subscribe<Clicked>(c, [&](Clicked&) {
        calls.push_back("C");
        if (calls.size() == 1) {
            Record(late);
        }
    });
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
    calls.clear();
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"late", "C", "B", "A"}));
}

TEST_F(DispatcherTest, SubscribingTwiceRunsTwiceAndUnsubscribingRemovesByTypeOrAll) {
    Named a("A");
    DispatchableAction<Clicked> handler = [&](Clicked& clicked) { calls.push_back(clicked.item); };
    bus.Subscribe<Clicked>(a, handler);
    bus.Subscribe<Clicked>(a, handler);
    bus.Subscribe<Closed>(a, [&](Closed&) { calls.push_back("closed"); });
    Send("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"x", "x"}));

    // Removes both Clicked subscriptions of this listener at once and leaves its Closed one alone.
    bus.UnsubscribeListener<Clicked>(a);
    calls.clear();
    Send("y");
    Task<> closed = bus.Invoke(bus.Get<Closed>());
    EXPECT_EQ(calls, std::vector<std::string>{"closed"}) << "the other type's subscription was removed";

    bus.UnsubscribeListener(a);
    calls.clear();
    Task<> again = bus.Invoke(bus.Get<Closed>());
    EXPECT_TRUE(calls.empty());
}

TEST(DispatchableTest, RemoveTakesTheListenerTheHandlerOrBoth) {
    Named a("A");
    Named b("B");
    struct Case {
        const char* name;
        const Listener* listener;
        int handler; // which of the first two handlers; -1: none given
        std::vector<std::string> left;
    };
    // The subscriptions are A1, A2, B1, A1' from oldest to newest. A listener with a handler takes
    // out just that one entry, a listener alone takes out its three, a handler alone is found
    // whoever the listener is, and giving neither clears everything.
    const Case cases[] = {
        {"listener and handler", &a, 0, {"A2", "B1", "A1'"}},
        {"listener only", &a, -1, {"B1"}},
        {"handler only", nullptr, 1, {"A1", "B1", "A1'"}},
        {"neither", nullptr, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dispatchable subscriptions("Clicked");
        std::vector<std::string> calls;
        const auto record = [&calls](std::string name) {
            return Dispatchable::SyncHandler([&calls, name](IDispatchableEvent&) { calls.push_back(name); });
        };
        // Each Add gives a key for that one subscription, by which Remove finds it again.
        const Dispatchable::HandlerKey keys[] = {subscriptions.Add(a, record("A1")),
                                                 subscriptions.Add(a, record("A2"))};
        subscriptions.Add(b, record("B1"));
        subscriptions.Add(a, record("A1'")); // the same listener again, with a handler of its own
        subscriptions.Remove(c.listener, c.handler < 0 ? std::nullopt : std::optional(keys[c.handler]));
        Clicked event;
        // Synchronous handlers leave nothing to wait for.
        EXPECT_TRUE(subscriptions.Call(event).empty());
        // Handlers run newest first; reversed, the calls stand in the order of subscription, as
        // the expected lists do.
        std::ranges::reverse(calls);
        EXPECT_EQ(calls, c.left);
        EXPECT_EQ(subscriptions.Count(), c.left.size());
    }
}

TEST_F(DispatcherTest, ADeadListenersSubscriptionIsDroppedUncalledAtTheNextDispatchOfItsType) {
    Named alive("alive");
    auto dead = std::make_unique<Named>("dead");
    Record(*dead);
    Record(alive);
    // The handler would read the name of a destroyed object if it were still called.
    dead.reset();
    Send();
    EXPECT_EQ(calls, std::vector<std::string>{"alive"});
}

TEST_F(DispatcherTest, AThrowingHandlerIsLoggedAndTheOlderOnesStillRun) {
    LogCapture log;
    Named a("A"), thrower("thrower");
    Record(a);
    // Subscribed last, so it runs first: the "A" in the list proves that the walk went on after
    // the exception.
    bus.Subscribe<Clicked>(thrower, [](Clicked&) { throw std::runtime_error("handler broke"); });
    Clicked* event = bus.Get<Clicked>();
    Task<> dispatch = bus.Invoke(event);
    // A synchronous handler's exception ends in the log and does not fail the dispatch, unlike the
    // failure of an async handler.
    EXPECT_NO_THROW(dispatch.Result());
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
    EXPECT_NE(log.Text().find("error A handler of base::(anonymous namespace)::Clicked failed: handler broke"),
              std::string::npos)
        << log.Text();
    EXPECT_EQ(bus.Get<Clicked>(), event) << "the object went back to the pool";
}

struct Shop : Listener, LifetimeBound {
    CompletionSource<> purchase;
    std::vector<std::string> seen;

    // Reads the event again after the wait, so the object must be neither reset nor handed out
    // until this task ends.
    Task<> OnPayClicked(Clicked& clicked) {
        seen.push_back("before " + clicked.item);
        co_await purchase.Task();
        seen.push_back("after " + clicked.item);
    }
};

TEST_F(DispatcherTest, AsyncHandlersKeepTheEventUntilTheirTaskEndsAndTheDispatchWaitsForThem) {
    Shop shop;
    Named a("A");
    Record(a);
    bus.Subscribe<Clicked>(shop, [&shop](Clicked& clicked) { return shop.OnPayClicked(clicked); });
    // The shop is newer than A and runs up to its wait; A then runs within the same Invoke.
    // Setting the purchase result resumes the shop, which still finds "pack" in the event, and
    // only then is the object free again.
    Clicked* event = &bus.Get<Clicked>()->SetConfig("pack");
    Task<> dispatch = bus.Invoke(event);
    EXPECT_EQ(shop.seen, std::vector<std::string>{"before pack"});
    EXPECT_EQ(calls, std::vector<std::string>{"A"}) << "older handlers ran before Invoke returned";
    EXPECT_FALSE(dispatch.IsDone());
    EXPECT_NE(bus.Get<Clicked>(), event) << "the event was back in the pool while a handler still used it";

    shop.purchase.SetResult();
    EXPECT_EQ(shop.seen, (std::vector<std::string>{"before pack", "after pack"}));
    ASSERT_TRUE(dispatch.IsDone());
    EXPECT_EQ(bus.Get<Clicked>(), event);
}

TEST_F(DispatcherTest, AFailedAsyncHandlerFailsTheDispatchAndKeepsTheEventOutOfThePool) {
    Named failing("failing");
    auto fail = [](Clicked&) -> Task<> {
        // The wait makes the failure come a frame later, when Invoke has long returned, so it can
        // reach the sender only through the dispatch's task.
        co_await NextFrame();
        throw std::runtime_error("purchase failed");
    };
    bus.Subscribe<Clicked>(failing, fail);
    Clicked* event = bus.Get<Clicked>();
    Task<> dispatch = bus.Invoke(event);
    Step();
    ASSERT_TRUE(dispatch.IsFailed());
    EXPECT_THROW(dispatch.Result(), std::runtime_error);
    EXPECT_NE(bus.Get<Clicked>(), event);
}

TEST_F(DispatcherTest, ATypeTheBusDoesNotCarryIsRefused) {
    Named a("A");
    // The refusal takes three forms: Get gives null, subscribing and unsubscribing throw at once,
    // and Invoke returns a task that throws when its result is taken.
    EXPECT_EQ(bus.Get<Outside>(), nullptr);
    EXPECT_THROW(bus.Subscribe<Outside>(a, [](Outside&) {}), std::out_of_range);
    EXPECT_THROW(bus.UnsubscribeListener<Outside>(a), std::out_of_range);
    Outside outside;
    Task<> dispatch = bus.Invoke(&outside);
    EXPECT_THROW(dispatch.Result(), std::out_of_range);
}

struct RemovalCase {
    const char* name;
    // Subscribed oldest first; the handler of `remover` removes `removed` when first called.
    std::vector<std::string> listeners;
    std::string remover;
    std::string removed;
    std::vector<std::string> expected;
};

class DispatcherRemovalDuringWalk : public DispatcherTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(DispatcherRemovalDuringWalk, NoRemainingHandlerIsSkippedOrRepeated) {
    const RemovalCase& removal = GetParam();
    std::vector<std::unique_ptr<Named>> owners;
    // Finds a listener by name or makes it. The listeners are held by pointer so that their
    // addresses stay the same while the vector grows, because the handlers keep references to
    // them.
    auto find = [&](const std::string& name) -> Named& {
        for (auto& owner : owners) {
            if (owner->name == name) {
                return *owner;
            }
        }
        owners.push_back(std::make_unique<Named>(name));
        return *owners.back();
    };
    // Makes the listeners before any is subscribed. A repeated name gives one listener with
    // several subscriptions: X, A, X, B makes three listeners and four subscriptions.
    for (const std::string& name : removal.listeners) {
        find(name);
    }
    for (const std::string& name : removal.listeners) {
        Named& listener = find(name);
        bus.Subscribe<Clicked>(listener, [&, this](Clicked&) {
            calls.push_back(listener.name);
            if (listener.name == removal.remover) {
                // Changes the list of subscriptions while Invoke is still walking through it.
                bus.UnsubscribeListener<Clicked>(find(removal.removed));
            }
        });
    }
    Send();
    EXPECT_EQ(calls, removal.expected);
}

// With A to D subscribed, the walk goes D, C, B, A. Removing B from D's handler leaves D, C, A,
// while removing D from B's handler changes nothing, as D has already run. In the last case the
// newer X takes out both of its subscriptions, so the walk B, X, A ends without the older X.
INSTANTIATE_TEST_SUITE_P(
    Cases, DispatcherRemovalDuringWalk,
    ::testing::Values(RemovalCase{"Itself", {"A", "B", "C", "D"}, "C", "C", {"D", "C", "B", "A"}},
                      RemovalCase{"AnOlderOne", {"A", "B", "C", "D"}, "D", "B", {"D", "C", "A"}},
                      RemovalCase{"ANewerOne", {"A", "B", "C", "D"}, "B", "D", {"D", "C", "B", "A"}},
                      RemovalCase{"ItsOwnOlderTwin", {"X", "A", "X", "B"}, "X", "X", {"B", "X", "A"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace base
