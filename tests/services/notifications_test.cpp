/*
 * Checks which calls the notifications module sends to its plug-in as the application starts,
 * pauses, returns and ends. Providers registered by the test supply the messages, and the recorded
 * calls show which were scheduled, in what form and with what delay. The order of calls is part of
 * each expectation, because old notifications have to be cleared before new ones are set.
 */
#include "services/notifications/notifications.h"

#include "services/clock/app_date_time.h"
#include "services/core/player_profile.h"
#include "tests/services/modules_test.h"

namespace Testing {
namespace {

using namespace Orlo::Modules;
using testing::ElementsAre;
using List = std::vector<GameNotification>;

/// The clock is not validated here, so it stands still and every delay is exact.
class NotificationsTest : public ModulesTest {
protected:
    NotificationsData& data = NotificationsData::Data();
    // The list lives in the base class, outside the world, so it can still be read after the world
    // has ended.
    Lines& sent = Record(Platform::PluginClass::Notifications);
};

TEST_F(NotificationsTest, LeavingSchedulesEverythingAndReturningOnlyRetention) {
    data.Config.RetentionDays = {1, 3};
    // The delay is cut to whole seconds, so 5900 ms is sent as 5. A message due at this very
    // moment is left out.
    const DateTime now = Orlo::AppDateTime::UtcNow(), soon = now + std::chrono::milliseconds(5900);
    const auto scheduler = std::make_shared<const Notifications::Provider>([&] {
        return List{{.Title = "due", .FireUtcDate = now},
                    {.Title = "url", .PictureUrl = "u", .PictureName = "n", .FireUtcDate = soon},
                    {.Title = "local", .PictureName = "n", .FireUtcDate = soon},
                    {.Title = "own", .TitleColor = "red", .FireUtcDate = soon}};
    });
    Notifications::RegisterLocalScheduler(scheduler);
    // The same provider registered twice counts once, or each of its messages would be sent
    // double.
    Notifications::RegisterLocalScheduler(scheduler);
    Notifications::RegisterCustomRetentationMessages([] { return List{{.Message = "Back?", .Title = "Jet"}}; });
    Step();
    // The delays are whole days in seconds: 1 × 86400 and 3 × 86400.
    const char *day1 = "DisplayLater(retention1, Jet, Back?, 86400)",
               *day3 = "DisplayLater(retention3, Jet, Back?, 259200)";

    sent.clear();
    Application::Get().NotifyPause(true);
    // The content picks the kind of call: a picture address goes before a picture name, and a
    // title colour leads to the custom form. Picture names get the prefix "notification_".
    EXPECT_THAT(sent,
                ElementsAre("Clear()", "DisplayLaterWithUrlPicture(, url, , 5, u, , )",
                            "DisplayLaterWithLocalPicture(, local, , 5, notification_n, , )",
                            R"(DisplayLaterWithCustomNotification({"backgroundImage":"notification_",)"
                            R"("backgroundIcon":"notification_","notificationIcon":"notification_","title":"own",)"
                            R"("titleColor":"red","description":"","descriptionColor":"","tag":"",)"
                            R"("delayInSeconds":5}))",
                            day1, day3));
    sent.clear();
    Application::Get().NotifyPause(false);
    EXPECT_THAT(sent, ElementsAre("Clear()", day1, day3));

    sent.clear();
    // Ending the application schedules the same as a pause: one `Clear` and five notifications.
    world.reset();
    EXPECT_EQ(sent.size(), 6u);
}

TEST_F(NotificationsTest, ADisabledModuleRemovesItself) {
    // No device reaches this version, so the module is disabled. It takes its component away, and
    // even a manual start sends nothing.
    data.Config.MinSdkVersion = 1000;
    Notifications::Initialize();
    Notifications::StartManually();
    Step();
    EXPECT_EQ(Scenes::Get().FindComponent<Notifications>(), nullptr);
    EXPECT_THAT(sent, ElementsAre());
}

TEST_F(NotificationsTest, RegistersForPushButWaitsForAManualStart) {
    data.disableAutomaticStartup = true;
    data.ProjectId = "project";
    Notifications::Initialize();
    Step();
    // Before the manual start a pause sends nothing, not even a `Clear`, though `Init` has already
    // gone out.
    Application::Get().NotifyPause(true);
    // There is no player yet, so this isn't sent, and the list isn't kept for the player who comes
    // later.
    Notifications::SetPushOptOuts({"unknown player"});
    Orlo::PlayerProfile::SetPlayerId("p1");
    // Setting the player and then an empty list gives one `EnablePush(p1)` between them. A list
    // with an entry makes a new call.
    Notifications::SetPushOptOuts({});
    Notifications::SetPushOptOuts({"news"});
    Notifications::StartManually();
    EXPECT_THAT(sent,
                ElementsAre("Init(activity, project, , false)", "EnablePush(p1)", "EnablePush(p1, [news])", "Clear()"));
}

}  // namespace
}  // namespace Testing
