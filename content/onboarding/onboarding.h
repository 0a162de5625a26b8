#pragma once

namespace Aerovant::Content {

/// The resource "Onboarding": the steps of the first visit, in order.
void RegisterOnboarding();

}  // namespace Aerovant::Content
