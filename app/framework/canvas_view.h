#pragma once

#include "app/framework/view.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"

namespace Aerovant::Framework {

/// A view with a camera of its own, which draws one depth above its parent's.
class CanvasView : public View {
public:
    View* Parent() const override { return _parentView.Get(); }
    void AddAsSubview(View* parent) override {
        _parentView = parent;
        if (parent) Camera->depth = parent->GetDepth() + 1;
    }
    float GetDepth() const override { return Camera->depth; }

    Ref<Ui::Canvas> Canvas;
    Ref<Engine::Camera> Camera;

private:
    Ref<View> _parentView;
};

}  // namespace Aerovant::Framework
