/*
 * Checks the two steps that bring the backend up: initialising the services and then signing the
 * player in. Both wait for the sandbox under a time limit, and the tests script its replies to be
 * prompt, late, failing or absent. The steps differ in how they report trouble: initialisation
 * passes a backend error on but only logs a timeout, while sign-in turns each of them into false.
 * Sign-in needs initialised services, so most tests call Initialize first.
 */
#include "BackendFixture.h"
#include "core/backend/ServicesAuthenticationSystem.h"
#include "core/backend/ServicesInitializeService.h"

namespace {

using namespace std::chrono_literals;

class BackendStartTest : public core::testing::BackendFixture {
protected:
    // The base class has to run first, because it creates the sandbox that both services are built
    // on.
    void SetUp() override {
        BackendFixture::SetUp();
        _init = std::make_shared<core::ServicesInitializeService>(_sandbox);
        _auth = std::make_shared<core::ServicesAuthenticationSystem>(_init, _sandbox);
    }

    void TearDown() override {
        // Released in reverse order of creation and before the base class lets go of the sandbox,
        // so that nothing here still holds it while the folder is cleared.
        _auth.reset();
        _init.reset();
        BackendFixture::TearDown();
    }

    std::shared_ptr<core::ServicesInitializeService> _init;
    std::shared_ptr<core::ServicesAuthenticationSystem> _auth;

    // Leaves the services initialised. Result() is called for its side effect: it throws if the
    // task failed. A failed ASSERT returns from this helper only, not from the calling test.
    void Initialize() {
        auto init = _init->InitializeAsync({});
        ASSERT_TRUE(Run(init));
        init.Result();
        ASSERT_TRUE(_init->IsInitialized());
    }
};

TEST_F(BackendStartTest, InitialisationSucceedsTimesOutOrPassesItsError) {
    Initialize();

    _sandbox->SetReply(Operation::Initialize, Reply{Reply::Mode::Answer, 700}); // 11 s at 16 ms a frame
    base::testing::LogCapture log;
    auto slow = _init->InitializeAsync({});
    EXPECT_FALSE(_init->IsInitialized()) << "every call starts uninitialised";
    // Large steps reach the time limit long before the reply: 10500 / 100 is 105 frames, far short
    // of the 700 the sandbox waits.
    ASSERT_TRUE(Run(slow, 10500ms, 100ms));
    // Must not throw: running out of time is reported in the log alone, so a caller has to ask
    // IsInitialized().
    slow.Result();
    EXPECT_NE(log.Text().find("timed out"), std::string::npos);
    // At most 105 of the 700 frames have passed, so another 700 are sure to bring the late reply
    // in.
    for (int i = 0; i < 700; ++i) {
        Step();
    }
    EXPECT_FALSE(_init->IsInitialized()) << "a late completion must not count";

    _sandbox->SetReply(Operation::Initialize, Reply{Reply::Mode::Fail, 1, "bad environment"});
    auto failing = _init->InitializeAsync({});
    ASSERT_TRUE(Run(failing));
    EXPECT_THROW(failing.Result(), backend::BackendError);
    EXPECT_FALSE(_init->IsInitialized());
}

TEST_F(BackendStartTest, SignInAnswersFalseWithoutServicesAndNeverThrows) {
    base::testing::LogCapture log;
    // Called before Initialize on purpose. The task is done without a single step, which shows
    // that nothing was sent.
    auto early = _auth->SignIn({});
    ASSERT_TRUE(early.IsDone()) << "no backend call without initialised services";
    EXPECT_FALSE(early.Result());

    Initialize();
    _sandbox->SetReply(Operation::SignIn, Reply{Reply::Mode::Fail, 1, "request failed"});
    auto failing = _auth->SignIn({});
    ASSERT_TRUE(Run(failing));
    EXPECT_FALSE(failing.Result());
    // The caller sees only false, so the log is the one place where the reason survives.
    EXPECT_NE(log.Text().find("request failed"), std::string::npos);
}

TEST_F(BackendStartTest, ASuccessfulSignInLogsThePlayerTwiceAndALateOneStillLogs) {
    Initialize();
    {
        // The block ends this capture before the next begins; otherwise the lines logged here
        // would count in the later search.
        base::testing::LogCapture log;
        auto signIn = _auth->SignIn({});
        ASSERT_TRUE(Run(signIn));
        EXPECT_TRUE(signIn.Result());
        const auto text = log.Text();
        const auto first = text.find("PlayerID: " + _sandbox->PlayerId());
        ASSERT_NE(first, std::string::npos);
        // Searching from just past the first hit finds a second report of the player.
        EXPECT_NE(text.find("PlayerID: ", first + 1), std::string::npos) << text;
    }
    // Signs out so that the second half starts from a player who is not signed in.
    _sandbox->SignOut();
    _sandbox->SetReply(Operation::SignIn, Reply{Reply::Mode::Answer, 700});
    base::testing::LogCapture log;
    auto late = _auth->SignIn({});
    // As with initialisation, the limit passes after at most 105 frames, while the reply is set
    // for frame 700.
    ASSERT_TRUE(Run(late, 10500ms, 100ms));
    EXPECT_FALSE(late.Result());
    EXPECT_EQ(log.Text().find("PlayerID: "), std::string::npos);
    for (int i = 0; i < 700; ++i) {
        Step();
    }
    // The caller was told false, yet the sign-in went through afterwards. The report comes from a
    // handler that does not depend on the wait.
    EXPECT_NE(log.Text().find("PlayerID: "), std::string::npos) << "the signed-in handler still reports it";
}

TEST_F(BackendStartTest, CancellingTheCallersTokenEndsTheWaitLikeTheLimit) {
    Initialize();
    // No reply will come at all, so an answer cannot be what ends the wait.
    _sandbox->SetReply(Operation::SignIn, Reply{Reply::Mode::Silent});
    base::CancellationSource caller;
    auto signIn = _auth->SignIn(caller.Token());
    // Lets a frame pass so that the cancellation meets a request already under way.
    Step();
    caller.Cancel();
    ASSERT_TRUE(Run(signIn));
    // Cancelling is not an error for the caller: the result is false and Result() does not throw.
    EXPECT_FALSE(signIn.Result());
}

} // namespace
