/*
 * Shows a list of tutorial messages one page at a time. The view holds back clicks until its Next
 * button has faded in, then raises OnNextClicked, and the controller answers with the next page or
 * dismisses itself. The first page is filled in by the constructor, but clicks are heard only
 * after Present.
 */
#include "app/widgets/onboarding_info_view_controller.h"

namespace Aerovant::Views::Onboarding {

void OnboardingInfoView::Enabled() {
    for (const Ref<Ui::Button>& button : {nextButton, backdrop})
        button->OnClick.Add(WhileEnabled(), [this] { HandleNextClick(); });
}

void OnboardingInfoView::ShowOnboardingMessage(const std::string& title, const std::string& message, float nextDelay) {
    titleText->SetValue(title);
    messageText->SetValue(message);
    // A fade left from the page before would otherwise go on changing the alpha of this one.
    _sequence.Kill();
    nextButtonCanvas->alpha = nextDelay > 0 ? 0 : 1;
    // With a delay of 2 the button is hidden for 2 seconds and fades for 0.5, so clicks count
    // after 2.5 seconds. With 0 no sequence runs and clicks count at once.
    if (nextDelay > 0)
        _sequence = Tween::Sequence(this).AppendInterval(nextDelay).Append(nextButtonCanvas->FadeTo(1, 0.5f));
}

void OnboardingInfoView::HandleNextClick() const {
    if (!_sequence.IsPlaying()) OnNextClicked();
}

OnboardingInfoViewController::OnboardingInfoViewController(const Template& viewTemplate, std::string onboardingTitle,
                                                           std::vector<std::string> onboardingMessages, float delay)
    : ViewControllerImplementation(viewTemplate),
      _onboardingTitle(std::move(onboardingTitle)),
      _onboardingMessages(std::move(onboardingMessages)),
      _delay(delay) {
    SetupView();
}

void OnboardingInfoViewController::Present() {
    Listen(view->OnNextClicked, &OnboardingInfoViewController::HandleNextClicked);
}

void OnboardingInfoViewController::SetupView() const {
    view->ShowOnboardingMessage(_onboardingTitle, _onboardingMessages.at(_currentIndex), _delay);
}

void OnboardingInfoViewController::HandleNextClicked() {
    // With three messages, a click at index 2 finds 3 >= 3 and closes.
    if (_currentIndex + 1 >= _onboardingMessages.size()) return SelfDismiss();
    ++_currentIndex;
    SetupView();
}

}  // namespace Aerovant::Views::Onboarding
