/*
 * Sends random input to the menus for four rounds and then demands a way back to the main menu.
 * Each action picks a reachable button, a point, a drag or some typing, and lets a random number
 * of steps pass. Buttons that start a match are avoided throughout. After each round the backend
 * is restarted, in every second round after a spell without any backend, and BackToMainMenu closes
 * whatever is open.
 */
#include <random>

#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/ui/pointer_router.h"
#include "tests/support/game/journey.h"

namespace Testing {
namespace {

using namespace Driver;

/// Taps, drags and types at random through every menu, as a child handed the phone would.
class Wander : public Journey {
protected:
    /// What leads out of the menus into a match.
    static bool IsLeftOut(const Object& node) {
        // Looks at the node and all its parents, since a press may land on a label or picture
        // inside the button.
        static const std::set<std::string, std::less<>> names = {"PracticeButton", "AttackButton", "DefendButton"};
        for (const Object* at = &node; at; at = at->Parent()) {
            if (names.contains(at->Name())) return true;
        }
        return false;
    }

    static bool IsOnScreen(Vec2 point) { return Rect{{0, 0}, Application::Get().screenSize}.Contains(point); }

    /// Whether a finger put down there would be taken by a button that is left out.
    static bool LeadsOut(Vec2 point) {
        // Null means that nothing there takes the press, so it cannot lead out.
        const Object* const reached = Ui::PointerRouter::PressTargetAt(point);
        return reached && IsLeftOut(*reached);
    }

    /// Every button that a finger could reach now.
    static std::vector<Ref<Ui::Button>> Reachable() {
        // The rectangles below are read right away and have to match the current layout.
        Ui::Canvas::UpdateLayouts();
        std::vector<Ref<Ui::Button>> buttons;
        for (Object* const root : Scenes::Get().Roots()) {
            root->ForEachInChildren<Ui::Button>([&](Ui::Button& button) {
                // Skips buttons that are not live and those that start a match.
                if (!button.IsLive() || IsLeftOut(button.Owner())) return;
                const Vec2 middle = button.GetRectangle().ScreenRect().Center();
                const Object* const reached = Ui::PointerRouter::PressTargetAt(middle);
                // Asks what a press on the button's middle would really hit, so a button covered
                // by a popup is left out. The hit may be a part of the button or something that
                // the button lies in.
                if (IsOnScreen(middle) && reached &&
                    (reached->IsInside(button.Owner()) || button.Owner().IsInside(*reached))) {
                    buttons.emplace_back(button);
                }
            });
        }
        return buttons;
    }

    Vec2 AnyPoint() {
        const Vec2 size = Application::Get().screenSize;
        // The braces fix the order, x before y, so the same seed gives the same point.
        return {std::uniform_real_distribution<float>(0, size.x)(random),
                std::uniform_real_distribution<float>(0, size.y)(random)};
    }

    void DoSomething() {
        // Out of ten actions, about six tap a button, two tap any point, one drags and one types.
        const int choice = std::uniform_int_distribution(0, 9)(random);
        if (choice < 6) {
            const std::vector<Ref<Ui::Button>> buttons = Reachable();
            if (buttons.empty()) return Step();
            const Ref<Ui::Button>& button =
                buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(random)];
            TapAt(button->GetRectangle().ScreenRect().Center());
        } else if (const Vec2 point = AnyPoint(); choice < 8) {
            if (!LeadsOut(point)) TapAt(point);
        } else if (choice < 9) {
            // The start alone is checked, because that is where the press lands. The end may be
            // anywhere.
            if (!LeadsOut(point)) Drag(point, AnyPoint(), std::uniform_real_distribution(0.05, 0.5)(random));
        } else {
            std::string text;
            for (int letter = std::uniform_int_distribution(1, 16)(random); letter > 0; --letter)
                text += static_cast<char>(std::uniform_int_distribution(32, 126)(random));
            // One to sixteen printable ASCII characters, then two that take several bytes each in
            // UTF-8.
            Type(text + "ü✈");
        }
        Step(std::uniform_int_distribution(1, 20)(random));
    }

    /// Closes, declines and goes back until the main menu is all there is.
    void BackToMainMenu() {
        // The order of the names has no effect: find_first_of takes the first reachable button
        // that has any of them.
        static const char* const ways[] = {"CloseButton", "BackButton", "LeftButton",     "CancelButton",
                                           "MainButton",  "OkButton",   "TryAgainButton", "HomeButton"};
        const auto isHome = [] { return CanTap("HangarView/BattleButton"); };
        std::vector<Ref<Ui::Button>> buttons;
        for (int attempt = 0; attempt < 60; ++attempt) {
            // Gives popups time to fade and replies time to arrive before the next attempt.
            if (WaitUntil(isHome, 1)) return;
            buttons = Reachable();
            const auto way = std::ranges::find_first_of(
                buttons, ways,
                [](const Ref<Ui::Button>& button, const char* name) { return button->Owner().Name() == name; });
            if (way != buttons.end()) {
                TapAt((*way)->GetRectangle().ScreenRect().Center());
            } else {
                TapAt(Vec2(20));  // a backdrop, or the hangar
            }
        }
        std::string within;
        for (const Ref<Ui::Button>& button : buttons) within += " " + button->Owner().Name();
        // FAIL returns from this helper alone, so the test asks HasFatalFailure before it starts
        // another round.
        FAIL() << "The main menu could not be reached; within reach:" << within;
    }

    // A fixed seed, so that each run draws the same numbers. When the backend's replies come can
    // still differ.
    std::mt19937 random{20261229};
};

TEST_F(Wander, RandomTapsDragsAndTypingThroughTheMenusWithTheBackendRestartingAlwaysLeadHome) {
    backendOptions.maxRooms = 0;  // searches time out, so that no match is ever found
    backendOptions.roomWaitMs = 0;
    LaunchToHangar();
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        for (int action = 0; action < 150; ++action) DoSomething();
        // Rounds 1 and 3 go on for 30 actions with no backend. Rounds 0 and 2 have it restarted
        // without that gap.
        if (round % 2 == 1) {
            backend->Kill();
            for (int action = 0; action < 30; ++action) DoSomething();
        }
        backend->Restart();
        BackToMainMenu();
        log.TakeErrors("IAP error");  // a purchase fails while the backend is away
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace Testing
