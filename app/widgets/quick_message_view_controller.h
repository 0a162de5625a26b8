#pragma once

#include "app/framework/basic_view_controllers.h"

namespace Aerovant::Views::QuickMessage {

class QuickMessageView : public Framework::RegularView {};

/// This game has no passing messages: one that is asked for shows nothing, and its callback is never called.
class QuickMessageViewController final : public Framework::ViewControllerImplementation<QuickMessageView>,
                                         public Framework::IQuickMessageViewController {
public:
    explicit QuickMessageViewController(const Template& viewTemplate) : ViewControllerImplementation(viewTemplate) {}

    void Present() override {}
    void Setup(const std::string&, Action) override {}
};

}  // namespace Aerovant::Views::QuickMessage
