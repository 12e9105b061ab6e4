/*
 * Checks how AndroidPushNotificationsService uses the device's notification slots, on a simulated
 * device with a clock moved by hand. A slot's id comes from a hash of the title, so sending the
 * same title again moves the reminder instead of adding one. The come-back reminder has a fixed id
 * of its own. What the service did is read from the device's entries and their status.
 */
#include "base/DurableFile.h"
#include "base/ManualWallClock.h"
#include "base/TestSupport.h"
#include "core/notifications/AndroidPushNotificationsService.h"
#include "platform/notifications/SandboxNotifications.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using core::AndroidPushNotificationsService;
using notifications::ScheduledStatus;

// Answers each term with a text that contains it, so a test can see which term was looked up and
// that the translation was used.
class EchoTerms final : public rules::ITermTranslator {
public:
    std::optional<std::string> Translate(std::string_view term) const override {
        return "text of " + std::string(term);
    }
};

class PushNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::remove(_file); }
    // Waits for pending writes first, since one that finished later could bring the file back.
    void TearDown() override {
        base::DurableFile::WaitForWrites(5s);
        std::filesystem::remove(_file);
    }

    // A file of each test's own: the tests of this class run side by side.
    std::filesystem::path _file = std::filesystem::temp_directory_path() /
                                  (std::string("push-notifications-") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    // Midnight at the start of 29 December 2026. The service and the device share this clock, so
    // they agree on when a reminder is due.
    std::shared_ptr<base::ManualWallClock> _clock =
        std::make_shared<base::ManualWallClock>(std::chrono::sys_days{std::chrono::year{2026} / 12 / 29});
    std::shared_ptr<notifications::SandboxNotifications> _device =
        std::make_shared<notifications::SandboxNotifications>(_file, *_clock);
    AndroidPushNotificationsService _service{_device, std::make_shared<EchoTerms>(), _clock};
};

TEST_F(PushNotificationsTest, OneSlotPerTitleThatMovesAndIsWithdrawnOnceShown) {
    // A delay of zero or less schedules nothing.
    _service.SendNotification("Ticket", "ready", 0);
    _service.SendNotification("Ticket", "ready", -5);
    EXPECT_TRUE(_device->Entries().empty());

    _service.SendNotification("Ticket", "ready", 60);
    _service.SendNotification("Ticket", "ready later", 120);
    _service.SendNotification("Other", "other", 30);
    const auto ticket = AndroidPushNotificationsService::TitleHash("Ticket");
    // Three sends, two titles, two entries: the second "Ticket" took the place of the first, with
    // a new text and a new time.
    ASSERT_EQ(_device->Entries().size(), 2u) << "the first send registered its channel before sending";
    EXPECT_EQ(_device->Entries().at(ticket).notification.body, "ready later");
    EXPECT_EQ(_device->Entries().at(ticket).notification.fireTime, _clock->UtcNow() + 120s);

    // One second past the 120 s of the moved reminder, so the device counts it as delivered.
    _clock->Advance(121s);
    ASSERT_EQ(_device->Status(ticket), ScheduledStatus::Delivered);
    // This send finds its slot already shown. It only clears the slot, and it takes the next send
    // to schedule a reminder again.
    _service.SendNotification("Ticket", "again", 60);
    EXPECT_EQ(_device->Status(ticket), ScheduledStatus::Unknown) << "a shown reminder is withdrawn, nothing new";
    _service.SendNotification("Ticket", "again", 60);
    EXPECT_EQ(_device->Status(ticket), ScheduledStatus::Scheduled);
}

TEST_F(PushNotificationsTest, TitleHashIsStableAndWrapsAround) {
    // With no characters both halves keep their start value 5381. The sum is far beyond 32 bits
    // and wraps, which is well defined for unsigned numbers; the cast to a signed id comes last.
    EXPECT_EQ(AndroidPushNotificationsService::TitleHash(""), static_cast<std::int32_t>(5381u + 5381u * 1566083941u));
    EXPECT_EQ(AndroidPushNotificationsService::TitleHash("Ticket"),
              AndroidPushNotificationsService::TitleHash("Ticket"));
    EXPECT_NE(AndroidPushNotificationsService::TitleHash("Ticket"),
              AndroidPushNotificationsService::TitleHash("Tickets"));
    // "ab": h1 = 5381*33 ^ 'a', h2 = 5381*33 ^ 'b'
    const std::uint32_t h1 = (5381u * 33u) ^ 'a';
    // Characters go to the two halves in turn, each step being half * 33 ^ character. From 5381 *
    // 33 = 177573 this gives h1 = 177604 for 'a' and h2 = 177607 for 'b'.
    const std::uint32_t h2 = (5381u * 33u) ^ 'b';
    EXPECT_EQ(AndroidPushNotificationsService::TitleHash("ab"), static_cast<std::int32_t>(h1 + h2 * 1566083941u));
}

TEST_F(PushNotificationsTest, ComeBackReplacesItsSlotAndPermissionIsAskedOnce) {
    // Called twice to show that the fixed id makes the second call replace the first.
    _service.ScheduleComeBackNotification();
    _service.ScheduleComeBackNotification();
    ASSERT_EQ(_device->Entries().size(), 1u);
    const auto& comeBack = _device->Entries().at(AndroidPushNotificationsService::ComeBackNotificationId);
    EXPECT_EQ(comeBack.channelId, "ComeBackNotification");
    EXPECT_EQ(comeBack.notification.title, "text of Notifications/ComeBack_Title");
    // 48 hours after the start, so midnight at the start of 31 December 2026.
    EXPECT_EQ(comeBack.notification.fireTime, _clock->UtcNow() + 48h);

    base::testing::LogCapture log;
    _service.RequestPermission();
    _service.RequestPermission();
    EXPECT_TRUE(_device->HasPermission("android.permission.POST_NOTIFICATIONS"));
    const auto text = log.Text();
    // The first and last hits are at the same position, so the word does not occur twice: the
    // second request did not ask the device again.
    EXPECT_EQ(text.find("grants"), text.rfind("grants")) << "asked only while not granted";
}

} // namespace
