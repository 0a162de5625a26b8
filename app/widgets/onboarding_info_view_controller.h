#pragma once

#include "app/framework/view_controller.h"
#include "engine/ui/ui.h"

namespace Aerovant::Views::Onboarding {

/// One page of a tutorial message, which cannot be skipped until its Next button has faded in.
class OnboardingInfoView : public Framework::RegularView {
public:
    void Enabled() override;

    void ShowOnboardingMessage(const std::string& title, const std::string& message, float nextDelay);

    Event<> OnNextClicked;

    Ref<Ui::Text> titleText;
    Ref<Ui::Text> messageText;
    Ref<Ui::Group> nextButtonCanvas;
    Ref<Ui::Button> nextButton;
    Ref<Ui::Button> backdrop;

private:
    void HandleNextClick() const;

    Tween _sequence;
};

/// Pages forward through the messages and closes after the last.
class OnboardingInfoViewController final : public Framework::ViewControllerImplementation<OnboardingInfoView> {
public:
    /// There is at least one message; `delay` is the seconds before each page's Next button begins to show.
    OnboardingInfoViewController(const Template& viewTemplate, std::string onboardingTitle,
                                 std::vector<std::string> onboardingMessages, float delay);

    void Present() override;

private:
    void SetupView() const;
    void HandleNextClicked();

    std::string _onboardingTitle;
    std::vector<std::string> _onboardingMessages;
    float _delay;
    size_t _currentIndex = 0;
};

}  // namespace Aerovant::Views::Onboarding
