/*
 * Checks a dependency injection container: how it builds objects, how long it keeps them and what
 * it refuses. The small types below name what they need in an Inject list, which the container
 * resolves and passes to the constructor in that order. Constructors note themselves in one shared
 * list, so a test can compare the order and the number of objects made.
 */
#include "base/Container.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace base {
namespace {

// Shared by the tests in this file, so the fixture empties it before each one.
std::vector<std::string> made;

struct IClock {
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
struct FixedClock : IClock {
    FixedClock() { made.push_back("clock"); }
    int Now() const override { return 42; }
};

struct IServer {
    virtual ~IServer() = default;
    virtual int Time() const = 0;
};
struct LocalServer : IServer {
    using Inject = Deps<IClock>;
    // The clock is passed in ready-made, so "clock" stands before "server" in the list whenever
    // both are made for one request.
    explicit LocalServer(std::shared_ptr<IClock> clock) : clock(std::move(clock)) { made.push_back("server"); }
    int Time() const override { return clock->Now(); }
    std::shared_ptr<IClock> clock;
};

struct State {
    using Inject = Deps<IServer>;
    explicit State(std::shared_ptr<IServer> server) : server(std::move(server)) {}
    std::shared_ptr<IServer> server;
};

struct GameInit {
    using Inject = Deps<Factory<State>, IServer>;
    // Calls the factory twice to show that it gives separate states, which still share the one
    // server.
    GameInit(Factory<State> states, std::shared_ptr<IServer> server) : first(states.Create()), second(states.Create()) {
        made.push_back("init");
        (void)server;
    }
    std::shared_ptr<State> first;
    std::shared_ptr<State> second;
};

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override { made.clear(); }
};

TEST_F(ContainerTest, SingleInstancesAreSharedAndPerInjectionOnesAreNew) {
    Container container;
    container.Bind<IClock, FixedClock>(Container::Lifetime::PerInjection).Bind<IServer, LocalServer>();
    auto server = container.Resolve<IServer>();
    EXPECT_EQ(server->Time(), 42);
    EXPECT_EQ(container.Resolve<IServer>(), server);
    EXPECT_NE(container.Resolve<IClock>(), container.Resolve<IClock>());
    // The server brings in the first clock, and asking for the server again makes nothing. The two
    // direct requests then make a clock each, since clocks are bound per injection.
    EXPECT_EQ(made, (std::vector<std::string>{"clock", "server", "clock", "clock"}));
}

TEST_F(ContainerTest, StartMakesEagerInstancesInBindingOrderAndFactoriesMakeNewOnes) {
    Container container;
    container.BindFactory<State>();
    // Bound ahead of the server and the clock it depends on, yet it works: nothing is made until
    // Start, and Start makes the dependencies first. The clock's own eager binding then finds its
    // instance already made.
    container.BindEager<GameInit>();
    container.Bind<IServer, LocalServer>();
    container.BindEager<IClock, FixedClock>();
    EXPECT_TRUE(made.empty());
    container.Start();
    EXPECT_EQ(made, (std::vector<std::string>{"clock", "server", "init"}));
    container.Start();
    EXPECT_EQ(made.size(), 3u) << "eager instances are made once";

    auto init = container.Resolve<GameInit>();
    EXPECT_NE(init->first, init->second);
    EXPECT_EQ(init->first->server, init->second->server);
}

TEST_F(ContainerTest, MethodBindingsBuildFromTheContainerWithTheirLifetimeAndEagerOnesStartInOrder) {
    struct ReferenceServer : IServer {
        // Only a reference is kept, so the clock must stay alive in the container. That holds
        // because the clock here is a single instance, not one per injection.
        explicit ReferenceServer(const IClock& clock) : clock(clock) { made.push_back("reference server"); }
        int Time() const override { return clock.Now() + 1; }
        const IClock& clock;
    };
    Container container;
    container.BindEager<IClock, FixedClock>();
    container.BindMethod<IServer>(Container::Lifetime::PerInjection,
                                  [](Container& c) { return std::make_shared<ReferenceServer>(*c.Resolve<IClock>()); });
    container.BindEagerMethod<State>([](Container& c) { return std::make_shared<State>(c.Resolve<IServer>()); });
    container.Start();
    EXPECT_EQ(made, (std::vector<std::string>{"clock", "reference server"}));
    // The clock's 42 plus the 1 that this server adds.
    EXPECT_EQ(container.Resolve<State>()->server->Time(), 43);
    EXPECT_NE(container.Resolve<IServer>(), container.Resolve<IServer>());
    EXPECT_EQ(container.Resolve<State>(), container.Resolve<State>());
}

TEST_F(ContainerTest, AnOptionalDependencyIsNullUntilItIsBound) {
    struct Watcher {
        using Inject = Deps<Optional<IClock>, Optional<IServer>>;
        Watcher(std::shared_ptr<IClock> clock, std::shared_ptr<IServer> server)
            : clock(std::move(clock)), server(std::move(server)) {}
        std::shared_ptr<IClock> clock;
        std::shared_ptr<IServer> server;
    };
    Container parent;
    parent.Bind<IClock, FixedClock>();
    Container child(parent);
    // Watcher has no binding of its own; Instantiate builds it directly and still fills in its
    // dependencies.
    auto watcher = child.Instantiate<Watcher>();
    EXPECT_NE(watcher->clock, nullptr) << "a parent's binding counts";
    EXPECT_EQ(watcher->server, nullptr);
    EXPECT_EQ(child.TryResolve<IServer>(), nullptr);
}

TEST_F(ContainerTest, ExistingInstancesAndTheContainerItselfResolve) {
    // Declared before the container, so it outlives the container that refers to it. The address
    // check below shows that the instance is used in place and not copied.
    FixedClock sceneClock;
    Container container;
    container.BindInstance<IClock>(sceneClock);
    auto shared = std::make_shared<LocalServer>(container.Resolve<IClock>());
    container.BindInstance<IServer>(shared);
    EXPECT_EQ(container.Resolve<IClock>().get(), &sceneClock);
    EXPECT_EQ(container.Resolve<IServer>(), shared);
    EXPECT_EQ(container.Resolve<Container>().get(), &container);
}

TEST_F(ContainerTest, ErrorsNameTheMissingTypeTheCycleAndTheDoubleBinding) {
    Container container;
    container.Bind<IServer, LocalServer>();
    try {
        // The server is bound but its clock is not, so the error names the clock and not the type
        // asked for.
        container.Resolve<IServer>();
        FAIL() << "resolved without a clock";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "no binding for base::(anonymous namespace)::IClock");
    }
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_THROW((container.Bind<IServer, LocalServer>()), std::logic_error);
}

// Declared early because Egg names Chicken in its Inject list before Chicken is defined.
struct Chicken;
struct Egg {
    using Inject = Deps<Chicken>;
    explicit Egg(std::shared_ptr<Chicken>) {}
};
struct Chicken {
    using Inject = Deps<Egg>;
    explicit Chicken(std::shared_ptr<Egg>) {}
};

TEST_F(ContainerTest, ACircularDependencyIsAnErrorNotAnEndlessRecursion) {
    Container container;
    container.Bind<Egg>().Bind<Chicken>();
    try {
        container.Resolve<Egg>();
        FAIL() << "resolved a cycle";
    } catch (const std::logic_error& error) {
        // The text has to be checked too: the error for a missing binding is an out_of_range,
        // which is also a logic_error and would be caught here as well.
        EXPECT_NE(std::string(error.what()).find("circular dependency"), std::string::npos) << error.what();
    }
}

TEST_F(ContainerTest, AChildFallsBackToItsParentAndMayOverrideIt) {
    Container parent;
    parent.Bind<IClock, FixedClock>().Bind<IServer, LocalServer>();
    Container scene(parent);
    // This also makes the parent's server, with the parent's clock, before the child binds a clock
    // of its own.
    EXPECT_EQ(scene.Resolve<IServer>(), parent.Resolve<IServer>());

    struct SceneClock : IClock {
        int Now() const override { return 7; }
    };
    scene.Bind<IClock, SceneClock>();
    scene.Bind<State>();
    EXPECT_EQ(scene.Resolve<IClock>()->Now(), 7);
    EXPECT_EQ(scene.Resolve<State>()->server->Time(), 42) << "the parent's server keeps the parent's clock";
    // The lookup goes from child to parent and not back, so the parent does not see the child's
    // binding.
    EXPECT_THROW(parent.Resolve<State>(), std::out_of_range);
}

} // namespace
} // namespace base
