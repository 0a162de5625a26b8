/*
 * Ties a regular view to its parent: its object moves under the parent's, and its depth is the
 * parent's, asked for on each call.
 */
#include "app/framework/view.h"

#include <stdexcept>

namespace Aerovant::Framework {

void RegularView::AddAsSubview(View* parent) {
    _parentView = parent;
    Owner().SetParent(parent ? &parent->Owner() : nullptr);
}

float RegularView::GetDepth() const {
    if (!_parentView) throw std::logic_error("RegularView cannot be a root view in the hierarchy.");
    return _parentView->GetDepth();
}

}  // namespace Aerovant::Framework
