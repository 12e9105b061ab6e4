/*
 * Checks that a coroutine belonging to a component does not resume into it once the component is
 * destroyed, whatever it was waiting for. A Waiter starts one kind of wait and notes in an Outcome
 * whether it resumed or was cancelled; the tests destroy it in the middle, then let the awaited
 * thing finish. The Outcome is shared because it has to be read after the component is gone. Waits
 * that end while the component is still alive must resume as usual.
 */
#include "SceneFixture.h"
#include "base/Awaitables.h"
#include "base/CompletionSource.h"
#include "base/FrameClock.h"
#include "base/MainLoop.h"
#include "base/Task.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetSystem.h"
#include "platform/scene/QmlTypes.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <memory>
#include <vector>

namespace scene::testing {

/// A component that waits in one of the ways a component can, and touches its own memory once the wait is over.
class Waiter : public Component {
    Q_OBJECT

public:
    using Component::Component;

    enum class Wait { Delay, NextFrame, EndOfFrame, Until, Timeout, Completion, AllOf };
    struct Outcome {
        bool resumed = false;
        bool cancelled = false;
    };

    // The outcome and the source are taken by value, so they live in the coroutine itself;
    // references to locals of the caller could dangle once it is suspended.
    base::Task<> Run(Wait wait, std::shared_ptr<Outcome> outcome, base::CompletionSource<int> source) {
        using namespace std::chrono_literals;
        try {
            switch (wait) {
            case Wait::Delay:
                co_await base::Delay(10s);
                break;
            case Wait::NextFrame:
                // The payload has 64 entries and nothing adds to it here, so the loop waits frame
                // after frame until it is cancelled. The condition reads the component's memory on
                // each resumption, which would be freed memory if the component were gone.
                while (_payload.size() < 1000) {
                    co_await base::NextFrame();
                }
                break;
            case Wait::EndOfFrame:
                while (_payload.size() < 1000) {
                    co_await base::EndOfFrame();
                }
                break;
            case Wait::Until:
                // With 64 entries this never becomes true, so the wait can end only by
                // cancellation. The condition itself reads the component and must not be evaluated
                // after its destruction.
                co_await base::WaitUntil([this] { return _payload.size() > 1000; });
                break;
            case Wait::Timeout:
                (void)co_await base::WithTimeout(source.Task(), std::chrono::seconds(10));
                break;
            case Wait::Completion:
                (void)co_await source.Task();
                break;
            case Wait::AllOf: {
                std::vector<base::Task<int>> both;
                // Both tasks come from the same source, so a single result completes the pair.
                both.push_back(source.Task());
                both.push_back(source.Task());
                (void)co_await base::WhenAll(std::move(both));
                break;
            }
            }
            // Touches the component on purpose: a wrong resumption then shows as an access to
            // freed memory under a memory checker, and not only in the flag below.
            _payload.push_back(1);
            outcome->resumed = true;
        } catch (const base::OperationCancelled&) {
            // The component may already be destroyed here, so only the shared outcome is used and
            // no member is touched.
            outcome->cancelled = true;
        }
    }

    /// Waits for an asset that the asset system reads off the main loop.
    base::Task<> Load(assets::AssetSystem& system, std::string address, std::shared_ptr<Outcome> outcome) {
        try {
            auto loaded = co_await system.LoadAsync(address);
            _payload.push_back(1);
            outcome->resumed = true;
            // Whoever receives the asset gives its reference back. A cancelled wait never gets
            // here, so in that case the asset system has to drop the reference itself.
            assets::Release(*loaded);
        } catch (const base::OperationCancelled&) {
            outcome->cancelled = true;
        }
    }

private:
    std::vector<int> _payload = std::vector<int>(64);
};

namespace {

class LifetimeTest : public SceneFixture {
protected:
    LifetimeTest() {
        static const bool registered = [] {
            QmlTypes::RegisterComponent<Waiter>("Waiter");
            return true;
        }();
        (void)registered;
    }
};

TEST_F(LifetimeTest, DestroyingAComponentInTheMiddleOfAnyWaitEndsItsCoroutineCancelled) {
    using Wait = Waiter::Wait;
    const std::pair<Wait, const char*> waits[] = {
        {Wait::Delay, "delay"},      {Wait::NextFrame, "next frame"}, {Wait::EndOfFrame, "end of frame"},
        {Wait::Until, "wait until"}, {Wait::Timeout, "time-out"},     {Wait::Completion, "completion source"},
        {Wait::AllOf, "when all"},
    };
    auto compiled = Template("Waiting", "import QtQuick\nimport Matinee\nItem { Waiter { } }");
    for (const auto& [wait, name] : waits) {
        // The scene puts the destruction off until the end of the frame, while a plain delete runs
        // the destructor at once; the wait must be cancelled either way.
        for (const bool throughTheScene : {true, false}) {
            SCOPED_TRACE(std::string(name) + (throughTheScene ? ", destroyed by the scene" : ", deleted at once"));
            QPointer<QQuickItem> object = GetScene().Instantiate(*compiled);
            auto* waiter = object->findChild<Waiter*>();
            auto outcome = std::make_shared<Waiter::Outcome>();
            base::CompletionSource<int> source;
            base::Forget(waiter->Run(wait, outcome, source));
            // Lets a frame pass first, so that the frame-based loops have gone round and are
            // waiting again when the component is destroyed.
            Step();

            if (throughTheScene) {
                waiter->Destroy();
                Step();
            } else {
                delete object.data();
            }
            ASSERT_EQ(object, nullptr);
            // The result comes only after the object is gone. The waits that depend on the source
            // would resume now if they were still connected to the component.
            source.SetResult(7);
            // Four steps of 5 s make 20 s, well past the 10 s of the delay and of the time-out, so
            // a timer left behind would have fired.
            for (int frame = 0; frame < 4; ++frame) {
                Step(5.0);
            }
            EXPECT_TRUE(outcome->cancelled);
            EXPECT_FALSE(outcome->resumed);
        }
    }
    // The cancelled waits must also have left the clock's own list, or they would pile up there.
    EXPECT_EQ(base::FrameClock::Main().PendingWaits(), 0U);
}

TEST_F(LifetimeTest, AComponentDestroyedWhileItsAssetLoadsDoesNotResumeAndTheLoadStillGivesItsReferenceBack) {
    assets::AssetSystem system(assets::ContentManifest::Load(ContentRoot()), &GetScene().Engine());
    auto compiled = Template("Waiting", "import QtQuick\nimport Matinee\nItem { Waiter { } }");
    QPointer<QQuickItem> object = GetScene().Instantiate(*compiled);
    auto outcome = std::make_shared<Waiter::Outcome>();
    base::Forget(object->findChild<Waiter*>()->Load(system, "LoadingScreen", outcome));
    delete object.data();

    QDeadlineTimer deadline(5000);
    // The asset is read off the main loop, so real time has to pass. Qt events, the main loop's
    // queue and the frames are served in turn until the count is zero; the deadline of 5 s turns a
    // lost reference into a failure instead of an endless loop.
    while (system.ReferenceCount("LoadingScreen") > 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(5));
        Step();
    }
    EXPECT_TRUE(outcome->cancelled);
    EXPECT_FALSE(outcome->resumed);
    EXPECT_EQ(system.ReferenceCount("LoadingScreen"), 0) << "the finished load let go of what nobody took";
}

TEST_F(LifetimeTest, AWaitThatEndsBeforeTheFrameEndsStillResumesIntoTheLiveComponent) {
    auto compiled = Template("Waiting", "import QtQuick\nimport Matinee\nItem { Waiter { } }");
    QPointer<QQuickItem> object = GetScene().Instantiate(*compiled);
    auto* waiter = object->findChild<Waiter*>();
    auto outcome = std::make_shared<Waiter::Outcome>();
    // Run asks for a source, but the delay does not use it, so it is never completed.
    base::CompletionSource<int> source;
    base::Forget(waiter->Run(Waiter::Wait::Delay, outcome, source));
    // Only books the destruction for the end of the coming frame, so the component is still whole
    // when its delay ends within that frame.
    waiter->Destroy();
    Step(10.0); // the delay is due before the end of the frame that destroys the object
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(outcome->resumed);
    EXPECT_FALSE(outcome->cancelled);
}

// Qt's own items let go of what they made later (a repeater's old delegates); a stepped frame deletes it as the
// program's event loop would, or every test that steps frames would hold it for the rest of its run.
TEST_F(LifetimeTest, AFrameDeletesWhatQtLetGoOfForLater) {
    QPointer<QObject> letGo = new QObject();
    letGo->deleteLater();
    Step();
    EXPECT_TRUE(letGo.isNull());
}

} // namespace
} // namespace scene::testing

#include "LifetimeTest.moc"
