#pragma once

#include "app/framework/load_progress.h"
#include "app/framework/view_controller.h"

// The few screens that the navigator itself knows of. The widgets implement them, and the factory makes them.
namespace Aerovant::Framework {

class ILoadingViewController : public virtual IViewController {
public:
    virtual void SetupLoadProgress(std::shared_ptr<Loading::ILoadProgress> loadProgress) = 0;
    virtual void SetupProgressMessage(const std::string& message) = 0;
};

class IQuickMessageViewController : public virtual IViewController {
public:
    virtual void Setup(const std::string& message, Action callback) = 0;
};

class IGameplayQuickMessageViewController : public IQuickMessageViewController {
public:
    virtual float AnimationTime() const = 0;
    virtual void DestroyView() = 0;
};

enum class GenericPopupButtonColor { Original, White, Green, Yellow, Red };

struct GenericPopupStyle {
    std::string title;
    std::string text;  ///< may hold tags
};

struct GenericPopupButtonData {
    GenericPopupButtonColor buttonColor = GenericPopupButtonColor::Original;
    std::string text;
    Action action;
};

/// A popup with a close action takes one choice and closes. One without stays, and its buttons act on every tap.
class IGenericPopupViewController : public virtual IViewController {
public:
    virtual void SetupSingleButton(const GenericPopupStyle& popupStyle, const GenericPopupButtonData& mainButton,
                                   Action closeAction) = 0;
    virtual void SetupTwoButtons(const GenericPopupStyle& popupStyle, const GenericPopupButtonData& leftButton,
                                 const GenericPopupButtonData& rightButton, Action closeAction) = 0;
    virtual void UpdateText(const std::string& text) = 0;
};

class IBasicViewControllerFactory {
public:
    virtual ILoadingViewController& CreateLoadingViewController() = 0;
    virtual IGenericPopupViewController& CreateGenericPopupViewController() = 0;
    virtual IQuickMessageViewController& CreateQuickMessage() = 0;

protected:
    ~IBasicViewControllerFactory() = default;
};

}  // namespace Aerovant::Framework
