/*
 * Checks how the server time is read, fetched, kept running and reported when it cannot be had.
 * The parsers get fixed strings, and the cloud service runs against the fixture's sandbox.
 * TimeProvider draws on a queue of prepared results, so its retries, pauses and fallback can be
 * counted on clocks that the tests move themselves. The public time service makes real HTTP
 * requests to a small loopback server, which answers only while the Qt event loop is being run.
 */
#include "BackendFixture.h"
#include "core/backend/CloudCodeTimeService.h"
#include "core/backend/PublicTimeApiService.h"
#include "core/backend/ServerTimeText.h"
#include "core/backend/TimeProvider.h"
#include "platform/backend/QtHttpClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstdlib>
#include <deque>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;
using core::TimeResult;

Clock::time_point At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return std::chrono::sys_days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                                 std::chrono::day{static_cast<unsigned>(day)}} +
           std::chrono::hours{hour} + std::chrono::minutes{minute} + std::chrono::seconds{second};
}

TEST(ServerTimeText, ReadsOnlyTheExactPatternAsUtc) {
    EXPECT_EQ(core::ServerTimeText::Parse("2024-03-01 00:00:00Z"), At(2024, 3, 1));
    EXPECT_EQ(core::ServerTimeText::Parse("2026-12-29 23:59:59Z"), At(2026, 12, 29, 23, 59, 59));
    for (const char* bad :
         {"2024-03-01T00:00:00Z", "2024-03-01 00:00:00", "", "2024-02-30 00:00:00Z", "2024-03-01 24:00:00Z",
          "2024-3-01 00:00:00Z", "2024-03-01 00:00:00Z ", "x024-03-01 00:00:00Z"}) {
        EXPECT_EQ(core::ServerTimeText::Parse(bad), std::nullopt) << bad;
    }
    // Fractions of a second are dropped and single digits padded, so 7:05:03.4 becomes 07:05:03.
    EXPECT_EQ(core::ServerTimeText::Format(At(2024, 3, 1, 7, 5, 3) + 400ms), "2024-03-01 07:05:03Z");
}

class ServerTimeTest : public core::testing::BackendFixture {};

TEST_F(ServerTimeTest, CloudTimeTurnsEveryProblemIntoAFailedResult) {
    core::CloudCodeTimeService service(_sandbox);
    auto unsigned_ = service.GetServerTimeAsync({});
    ASSERT_TRUE(Run(unsigned_));
    const TimeResult notSignedIn = unsigned_.Result();
    EXPECT_FALSE(notSignedIn.IsSuccess());
    // rfind with position 0 can match only at the start, so a result of 0 means that the message
    // begins with this prefix.
    EXPECT_EQ(notSignedIn.ErrorMessage()->rfind("Authentication Error: ", 0), 0u);

    auto init = _sandbox->Initialize("production");
    ASSERT_TRUE(Run(init));
    auto signIn = _sandbox->SignInAnonymously();
    ASSERT_TRUE(Run(signIn));
    auto fetched = service.GetServerTimeAsync({});
    ASSERT_TRUE(Run(fetched));
    const TimeResult ok = fetched.Result();
    ASSERT_TRUE(ok.IsSuccess());
    EXPECT_EQ(ok.ServerTime(), _clock->UtcNow());

    // The token is cancelled after the call was made but before the task is run to its end. The
    // cancellation must come back as an ordinary failed result, so Result() can still be read.
    base::CancellationSource cancel;
    auto cancelled = service.GetServerTimeAsync(cancel.Token());
    cancel.Cancel();
    ASSERT_TRUE(Run(cancelled));
    EXPECT_EQ(cancelled.Result().ErrorMessage(), "Operation was canceled.");

    _sandbox->SetReply(Operation::CallFunction, Reply{Reply::Mode::Fail, 1, "boom"});
    auto failed = service.GetServerTimeAsync({});
    ASSERT_TRUE(Run(failed));
    EXPECT_EQ(failed.Result().ErrorMessage(), "Unexpected Error: boom");
}

/// Answers the queued results in order, counting the calls.
class QueuedTimeService final : public core::ITimeService {
public:
    // Must hold at least as many results as there will be calls, because front() and pop_front()
    // need a non-empty queue.
    std::deque<TimeResult> answers;
    int calls = 0;
    base::Task<TimeResult> GetServerTimeAsync(base::CancellationToken) override {
        ++calls;
        // Copied out before pop_front() destroys the element that front() refers to.
        TimeResult answer = answers.front();
        answers.pop_front();
        co_return answer;
    }
};

TEST_F(ServerTimeTest, ProviderStopsAtTheFirstSuccessAndRunsOnAMonotonicClock) {
    auto source = std::make_shared<QueuedTimeService>();
    source->answers = {TimeResult::Failure("a"), TimeResult::Failure("b"), TimeResult::Success(At(2030, 1, 1))};
    core::TimeProvider provider(source, _clock);
    base::testing::LogCapture log;
    auto init = provider.InitializeAsync({});
    ASSERT_TRUE(Run(init, 10s, 100ms));
    init.Result();
    EXPECT_EQ(source->calls, 3);
    EXPECT_TRUE(provider.IsRunning());
    EXPECT_NE(log.Text().find("Attempt 2 failed: b"), std::string::npos);
    EXPECT_NE(log.Text().find("Successfully fetched server time: 2030-01-01 00:00:00Z"), std::string::npos);

    // Ten minutes pass first, and only then is the UTC reading set back to 1999. The expected
    // 00:10 on 1 January 2030 holds only if the provider adds elapsed time to the fetched time;
    // the difference of two UTC readings would land decades earlier.
    _clock->Advance(10min);
    _clock->SetUtc(At(1999, 1, 1)); // the player moves the device clock
    EXPECT_EQ(provider.GetCurrentServerTime(), At(2030, 1, 1) + 10min);
}

TEST_F(ServerTimeTest, ProviderGivesUpAfterFiveAttemptsAndFallsBackToTheDevice) {
    auto source = std::make_shared<QueuedTimeService>();
    for (int i = 0; i < 5; ++i) {
        source->answers.push_back(TimeResult::Failure("down"));
    }
    core::TimeProvider provider(source, _clock);
    base::testing::LogCapture log;
    const auto start = base::FrameClock::Main().Now();
    auto init = provider.InitializeAsync({});
    ASSERT_TRUE(Run(init, 20s, 100ms));
    init.Result();
    // Five attempts have four gaps between them, so 8 s in all averages 2 s a gap.
    EXPECT_EQ(base::FrameClock::Main().Now() - start, std::chrono::duration_cast<base::FrameClock::Duration>(8s));
    EXPECT_EQ(source->calls, 5);
    EXPECT_FALSE(provider.IsRunning());
    EXPECT_NE(log.Text().find("Attempt 5 failed: down"), std::string::npos);
    EXPECT_NE(log.Text().find("Failed to fetch server time after maximum retries."), std::string::npos);
    EXPECT_EQ(provider.GetCurrentServerTime(), _clock->UtcNow());
    EXPECT_NE(log.Text().find("Using device's UTC time."), std::string::npos);
}

TEST_F(ServerTimeTest, ACancelledPauseEndsTheInitialisation) {
    auto source = std::make_shared<QueuedTimeService>();
    // One more answer than the expected single call, so a retry after the cancellation would show
    // in the count instead of meeting an empty queue.
    source->answers = {TimeResult::Failure("down"), TimeResult::Failure("down")};
    core::TimeProvider provider(source, _clock);
    base::CancellationSource cancel;
    auto init = provider.InitializeAsync(cancel.Token());
    // One step lets the first attempt fail and the pause after it begin, which is where the
    // cancellation lands. Unlike the cloud service's call, the task itself then ends as cancelled.
    Step();
    cancel.Cancel();
    ASSERT_TRUE(Run(init));
    EXPECT_TRUE(init.IsCancelled());
    EXPECT_EQ(source->calls, 1);
}

TEST(PublicTimeApiService, ParsesTheReplysDateTimeIntoUtc) {
    using core::PublicTimeApiService;
    EXPECT_EQ(PublicTimeApiService::ParseTime(R"({"datetime":"2024-03-01T12:34:56.250000+00:00"})"),
              At(2024, 3, 1, 12, 34, 56) + 250ms);
    // The offset is taken off to reach UTC: 14:00 at +02:00 is 12:00.
    EXPECT_EQ(PublicTimeApiService::ParseTime(R"({"datetime":"2024-03-01T14:00:00+02:00"})"), At(2024, 3, 1, 12));
    EXPECT_EQ(PublicTimeApiService::ParseTime(R"({"DateTime":"2024-03-01T12:00:00+00:00"})"), At(2024, 3, 1, 12))
        << "the field is read without regard to case";
    // A time without an offset is refused, not assumed to be UTC; a wrong key, a non-string value
    // and JSON that is not an object give nullopt as well.
    for (const char* bad : {R"({"datetime":"yesterday"})", R"({"date":"2024-03-01T12:00:00Z"})", "not json", "[]",
                            R"({"datetime":"2024-03-01T12:00:00"})", R"({"datetime":5})"}) {
        EXPECT_EQ(PublicTimeApiService::ParseTime(bad), std::nullopt) << bad;
    }
}

TEST(PublicTimeApiService, TakesItsAddressFromTheSettingsFile) {
    using core::PublicTimeApiService;
    QFile file(QString::fromStdString(std::string(std::getenv("MATINEE_SOURCE_DIR")) + "/content/settings.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string address = PublicTimeApiService::TimeApiUrlFromSettings(file.readAll().toStdString());
    EXPECT_TRUE(address.starts_with("https://")) << address;
    EXPECT_TRUE(address.ends_with("/api/timezone/Etc/UTC")) << address;
    // Unlike ParseTime, a bad setting throws. A plain http address counts as bad, just as a
    // missing or non-text one does.
    for (const char* bad : {"{}", R"({"serverTime":{}})", R"({"serverTime":{"timeApiUrl":"http://time.test/api"}})",
                            R"({"serverTime":{"timeApiUrl":7}})", "not json"}) {
        EXPECT_THROW(PublicTimeApiService::TimeApiUrlFromSettings(bad), std::invalid_argument) << bad;
    }
}

TEST(TimeResult, AFailureHoldsTheFirstTickAndASuccessItsTime) {
    const auto failed = TimeResult::Failure("down");
    EXPECT_FALSE(failed.IsSuccess());
    // ServerTime() counts from 1970, so adding the ticks between year 1 and 1970 must give zero: a
    // failure holds tick 0, the start of 1 January of year 1.
    EXPECT_EQ((failed.ServerTime().time_since_epoch() + base::Ticks::Duration{base::Ticks::UnixEpoch}).count(), 0);
    EXPECT_EQ(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(failed.ServerTime())},
              std::chrono::year{1} / 1 / 1);
    EXPECT_EQ(TimeResult::Success(At(2024, 3, 1)).ServerTime(), At(2024, 3, 1));
}

/// A one-reply HTTP server on the loopback address.
class LoopbackServer {
public:
    // No port is given to listen(), so the system picks a free one, which Url() reads back. The
    // reply goes out once the blank line ending the request headers has come in, and
    // disconnectFromHost() closes only after the written bytes are sent.
    explicit LoopbackServer(std::string reply) : _reply(std::move(reply)) {
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = _server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (socket->readAll().contains("\r\n\r\n")) {
                    socket->write(_reply.data(), qint64(_reply.size()));
                    socket->disconnectFromHost();
                }
            });
        });
    }
    std::string Url() const {
        return "http://127.0.0.1:" + std::to_string(_server.serverPort()) + "/api/timezone/Etc/UTC";
    }

private:
    QTcpServer _server;
    std::string _reply;
};

std::string HttpReply(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Qt networking needs an application object for its event loop. One that exists already is used,
// otherwise one is made once and kept for the process. argc and argv are static because
// QCoreApplication keeps referring to them.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "core_backend_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* application = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)application;
}

// Turns the event loop until the task is done or 5 seconds have gone by. The loopback server
// answers on this same thread, so simply blocking here would hold back the reply. On a timeout the
// test is marked as failed and a failure result is returned, so the result of an unfinished task
// is not read.
TimeResult FetchFrom(const std::string& url) {
    core::PublicTimeApiService service(std::make_shared<backend::QtHttpClient>(), url);
    auto task = service.GetServerTimeAsync({});
    QElapsedTimer waited;
    waited.start();
    while (!task.IsDone() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    EXPECT_TRUE(task.IsDone());
    return task.IsDone() ? task.Result() : TimeResult::Failure("never answered");
}

TEST(PublicTimeApiService, FetchesOverHttpAndNamesEachFailure) {
    EnsureApplication();
    {
        LoopbackServer server(HttpReply("200 OK", R"({"datetime":"2024-03-01T00:00:01.000000+00:00"})"));
        const TimeResult ok = FetchFrom(server.Url());
        ASSERT_TRUE(ok.IsSuccess()) << ok.ErrorMessage().value_or("");
        EXPECT_EQ(ok.ServerTime(), At(2024, 3, 1, 0, 0, 1));
    }
    {
        LoopbackServer server(HttpReply("404 Not Found", "{}"));
        EXPECT_EQ(FetchFrom(server.Url()).ErrorMessage()->rfind("Error fetching time: ", 0), 0u);
    }
    {
        LoopbackServer server(HttpReply("200 OK", R"({"datetime":"soon"})"));
        EXPECT_EQ(FetchFrom(server.Url()).ErrorMessage(), "Failed to parse server time.");
    }
    // The address is taken while the server listens and used after its destructor has closed the
    // port, so the connection itself fails.
    std::string closedPort;
    {
        LoopbackServer gone(HttpReply("200 OK", "{}"));
        closedPort = gone.Url();
    }
    EXPECT_EQ(FetchFrom(closedPort).ErrorMessage()->rfind("Error fetching time: ", 0), 0u);
}

} // namespace
