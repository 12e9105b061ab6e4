/*
 * Checks how components live in a scene: the order of their callbacks, injection, destruction at
 * the end of a frame, fields set by templates, and when the frame clock is asked for frames. The
 * tests instantiate QML templates, run frames with Step and compare the log to which the Probe
 * components add their life-cycle steps. That log is shared by the whole process, so the fixture
 * clears it for each test.
 */
#include "Probe.h"
#include "QtPrinters.h"
#include "SceneFixture.h"
#include "base/FrameClock.h"
#include "platform/scene/QmlTypes.h"

#include <QPointer>
#include <optional>

namespace scene::testing {
namespace {

class ComponentTest : public SceneFixture {
protected:
    ComponentTest() {
        // A new fixture is built for each test, but the initialiser of a static local runs once
        // per process, so the QML types are registered a single time.
        static const bool registered = [] {
            QmlTypes::RegisterComponent<Probe>("Probe");
            QmlTypes::RegisterComponent<NeedsButton>("NeedsButton");
            QmlTypes::RegisterComponent<NeedsGreeter>("NeedsGreeter");
            return true;
        }();
        (void)registered;
        Probe::Log().clear();
    }

    static Probe* ProbeOn(QQuickItem* item, const QString& tag) {
        // The search covers all descendants, so "b" is found from the outer item although it sits
        // on the inner one. The result is null when no probe carries the tag.
        for (auto* probe : item->findChildren<Probe*>()) {
            if (probe->tag == tag) {
                return probe;
            }
        }
        return nullptr;
    }
};

constexpr auto TwoProbes = R"(
import QtQuick
import Matinee
Item {
    objectName: "outer"
    Probe { tag: "a" }
    Item {
        id: inner
        objectName: "inner"
        Probe { tag: "b" }
    }
}
)";

TEST_F(ComponentTest, RunsTheLifeCycleInOrderAndFollowsItsObjectsVisibility) {
    QQuickItem* outer = Make("TwoProbes", TwoProbes);
    EXPECT_EQ(Probe::Log(), QStringList({"a created", "a enabled", "b created", "b enabled"}));

    Step();
    Step();
    Probe* a = ProbeOn(outer, "a");
    Probe* b = ProbeOn(outer, "b");
    // Starting is left to the first frame: mid(4) skips the four entries written during
    // instantiation, and the second Step adds no further start.
    EXPECT_EQ(Probe::Log().mid(4), QStringList({"a started", "b started"}));
    EXPECT_EQ(a->frames, 2);

    auto* inner = GetScene().FindByName("inner");
    ASSERT_NE(inner, nullptr);
    // An item's visibility in Qt Quick includes that of its parents, so hiding the outer item
    // disables the probes of both objects.
    outer->setVisible(false);
    Step();
    EXPECT_EQ(a->frames, 2) << "a hidden object's components get no frames";
    EXPECT_EQ(GetScene().FindByName("inner"), nullptr) << "only active objects are found by name";
    EXPECT_TRUE(Probe::Log().contains("a disabled"));
    EXPECT_TRUE(Probe::Log().contains("b disabled"));
    outer->setVisible(true);
    // Switches off the component alone while its object stays visible. The next frame therefore
    // reaches only a, which goes from 2 frames to 3 while b stays at 2.
    b->SetEnabled(false);
    Step();
    EXPECT_EQ(Probe::Log().count("a enabled"), 2);
    EXPECT_EQ(Probe::Log().last(), "b disabled");
    EXPECT_EQ(a->frames, 3);
    EXPECT_EQ(b->frames, 2);
    // The search finds active components unless it is passed true, which also brings in the
    // disabled b.
    EXPECT_EQ(GetScene().FindObjectsOfType<Probe>().size(), 1U);
    EXPECT_EQ(GetScene().FindObjectsOfType<Probe>(true).size(), 2U);
}

TEST_F(ComponentTest, InstantiatingWithAContainerInjectsEveryComponentBeforeItIsEnabled) {
    auto compiled = Template("Greeting", R"(import QtQuick
import Matinee
Item { NeedsGreeter { tag: "outer" } Item { NeedsGreeter { tag: "inner" } } })");
    base::Container container;
    container.BindInstance(std::make_shared<Greeter>(Greeter{QStringLiteral("hi")}));
    GetScene().Instantiate(*compiled, nullptr, container);
    // Each component goes through creation, injection and enabling before the next one is created,
    // so OnEnabled can already rely on the injected service.
    EXPECT_EQ(Probe::Log(), QStringList({"outer created", "outer injected hi", "outer enabled", "inner created",
                                         "inner injected hi", "inner enabled"}));
    Probe::Log().clear();
    GetScene().Instantiate(*compiled);
    EXPECT_EQ(Probe::Log(), QStringList({"outer created", "outer enabled", "inner created", "inner enabled"}))
        << "without a container nothing is injected";

    base::Container empty;
    // The objects made above are still in the scene, so the check after the failure compares with
    // this count and not with zero.
    const auto before = GetScene().FindObjectsOfType<NeedsGreeter>(true).size();
    EXPECT_THROW(GetScene().Instantiate(*compiled, nullptr, empty), std::out_of_range);
    EXPECT_EQ(GetScene().FindObjectsOfType<NeedsGreeter>(true).size(), before) << "nothing half made stays";
}

TEST_F(ComponentTest, DestroysAtTheEndOfTheFrameNotBefore) {
    QPointer<QQuickItem> outer = Make("TwoProbes", TwoProbes);
    Step();
    Probe* a = ProbeOn(outer, "a");
    Probe::Log().clear();

    // Destroyed from inside its own frame: the rest of the frame still sees it alive.
    bool sawItAfter = false;
    a->onFrame = [&] {
        a->Destroy();
        // Called without true, the search sees active components only, so this also shows that the
        // probe is still enabled after its own Destroy call.
        sawItAfter = outer != nullptr && GetScene().FindObjectOfType<Probe>() != nullptr;
    };
    bool aliveAtFrameEnd = false;
    // Runs in the end-of-frame phase before the destruction that the Destroy call booked.
    base::FrameClock::Main().AtEndOfFrame([&] { aliveAtFrameEnd = outer != nullptr && Probe::Log().isEmpty(); });
    Step();
    EXPECT_TRUE(sawItAfter);
    EXPECT_TRUE(aliveAtFrameEnd);
    EXPECT_EQ(outer, nullptr);
    // Each stage covers the whole tree before the next begins: both probes are disabled, then both
    // are told of their destruction, and only then is either deleted. An OnDestroyed callback can
    // thus still reach the other component.
    EXPECT_EQ(Probe::Log(),
              QStringList({"a disabled", "b disabled", "a destroyed", "b destroyed", "a deleted", "b deleted"}));
    EXPECT_EQ(GetScene().FindObjectOfType<Probe>(true), nullptr);
}

TEST_F(ComponentTest, AnObjectDoomedWhileOthersAreDestroyedGoesAtTheNextFrameEnd) {
    QPointer<QQuickItem> first = Make("First", R"(import QtQuick
import Matinee
Item { Probe { tag: "first" } })");
    QPointer<QQuickItem> second = Make("Second", R"(import QtQuick
import Matinee
Item { Probe { tag: "second" } })");
    // This request arrives while the destructions of the frame are already running. It is kept for
    // the next frame end, so the second object survives the first Step and is gone after the
    // second.
    ProbeOn(first, "first")->onDestroyed = [&] { GetScene().Destroy(second); };
    GetScene().Destroy(first);
    GetScene().Destroy(first); // twice is harmless
    Step();
    EXPECT_EQ(first, nullptr);
    EXPECT_NE(second, nullptr);
    Step();
    EXPECT_EQ(second, nullptr);
}

TEST_F(ComponentTest, ARequiredFieldLeftOutNamesTheTemplateTheComponentAndTheField) {
    auto compiled = Template("AlertWindow", R"(import QtQuick
import Matinee
Item { NeedsButton { } })");
    // The exception is caught by hand because its message is examined, which EXPECT_THROW does not
    // allow.
    try {
        GetScene().Instantiate(*compiled);
        FAIL() << "instantiation should have failed";
    } catch (const TemplateError& error) {
        const QString message = QString::fromStdString(error.what());
        EXPECT_TRUE(message.contains("AlertWindow")) << message.toStdString();
        EXPECT_TRUE(message.contains("confirmButton")) << message.toStdString();
        EXPECT_TRUE(message.contains("NeedsButton")) << message.toStdString();
    }
    EXPECT_EQ(GetScene().FindObjectOfType<NeedsButton>(true), nullptr);
}

TEST_F(ComponentTest, AFieldSetByTheTemplateReachesTheComponent) {
    // The button is declared after the component that refers to it by id; the order does not
    // matter, because QML evaluates such bindings once the objects of the template exist.
    QQuickItem* root = Make("Confirm", R"(import QtQuick
import Matinee
import theme
Item {
    NeedsButton { confirmButton: yes }
    PrimaryButton { id: yes; term: "UI/Yes" }
})");
    auto* component = root->findChild<NeedsButton*>();
    ASSERT_NE(component, nullptr);
    ASSERT_NE(component->confirmButton, nullptr);
    EXPECT_EQ(component->confirmButton->Term(), "UI/Yes");
}

TEST_F(ComponentTest, TheSceneAsksForFramesOnlyWhileAComponentOrAnAnimationHasWorkToDo) {
    base::FrameClock& clock = base::FrameClock::Main();
    QQuickItem* item = Make("Still", R"(
import QtQuick
import Matinee
Item {
    Rectangle { id: box; width: 10; height: 10 }
    NumberAnimation { objectName: "slide"; target: box; property: "x"; to: 100; duration: 200 }
    Item { objectName: "holder"; visible: false; Probe { tag: "busy" } }
}
)");
    Step();
    Step();
    // The animation has not been started and the hidden holder keeps its probe inactive. An empty
    // result means that no work is due at all, while zero below means that a frame is wanted at
    // once.
    EXPECT_EQ(clock.UntilNextWork(), std::nullopt) << "a still screen needs no frame";

    QMetaObject::invokeMethod(item->findChild<QObject*>("slide"), "start");
    // Qt hands a started animation to the driver through its queue, as the program's loop would.
    Step();
    Step();
    EXPECT_EQ(clock.UntilNextWork(), base::FrameClock::Duration::zero()) << "a running animation needs every frame";
    // These steps carry the clock past the 200 ms that the animation lasts.
    for (int i = 0; i < 20; ++i) {
        Step();
    }
    EXPECT_EQ(clock.UntilNextWork(), std::nullopt) << "a finished animation needs none";

    // A component with per-frame work keeps the frames coming only while it runs.
    item->findChild<QQuickItem*>("holder")->setVisible(true);
    // There is deliberately no Step before this check or the last one: the change of visibility
    // alone has to alter what the clock reports.
    EXPECT_EQ(clock.UntilNextWork(), base::FrameClock::Duration::zero());
    Step();
    EXPECT_EQ(clock.UntilNextWork(), base::FrameClock::Duration::zero());
    item->findChild<QQuickItem*>("holder")->setVisible(false);
    EXPECT_EQ(clock.UntilNextWork(), std::nullopt);
}

TEST_F(ComponentTest, AComponentWithNothingToDoLetsTheClockSleepAndWakesItWhenItHasWorkAgain) {
    base::FrameClock& clock = base::FrameClock::Main();
    QQuickItem* item = Make("Resting", "import QtQuick\nimport Matinee\nItem { Probe { tag: \"resting\" } }");
    Probe* probe = ProbeOn(item, "resting");
    // The flag only decides whether the probe asks for frames. Frames that run anyway still reach
    // it, which is why both Steps are counted below.
    probe->hasFrameWork = false;
    Step();
    EXPECT_EQ(clock.UntilNextWork(), std::nullopt) << "started, it keeps no frame coming";
    Step();
    EXPECT_EQ(probe->frames, 2) << "it still runs in the frames that others ask for";

    int wakeUps = 0;
    clock.SetOnWork([&] {
        ++wakeUps;
        clock.Wake();
    });
    clock.Sleep([] { return base::FrameClock::Duration::zero(); });
    probe->hasFrameWork = true;
    // Setting the flag is a plain write to a field that the clock cannot notice; the request is
    // what reaches it.
    probe->RequestFrame();
    EXPECT_EQ(wakeUps, 1) << "its request wakes the sleeping clock";
    EXPECT_EQ(clock.UntilNextWork(), base::FrameClock::Duration::zero());
    // The callback refers to local variables, while the clock outlives the test, so it has to be
    // taken off before they go out of scope.
    clock.SetOnWork({});
}

} // namespace
} // namespace scene::testing
