#pragma once

#include "app/framework/basic_view_controllers.h"
#include "engine/ui/ui.h"

namespace Aerovant::Views::Loading {

class LoadingView : public Framework::RegularView {
public:
    void SetLoadingText(const std::string& text) { loadingText->SetValue(text); }

    Ref<Ui::Text> loadingText;
};

/// The overlay that covers everything while the game connects. It shows a message, and no progress.
class LoadingViewController final : public Framework::ViewControllerImplementation<LoadingView>,
                                    public Framework::ILoadingViewController {
public:
    explicit LoadingViewController(const Template& viewTemplate) : ViewControllerImplementation(viewTemplate) {}

    void Present() override {}
    void SetupLoadProgress(std::shared_ptr<Framework::Loading::ILoadProgress>) override {}
    void SetupProgressMessage(const std::string& message) override {
        if (view) view->SetLoadingText(message);
    }
};

}  // namespace Aerovant::Views::Loading
