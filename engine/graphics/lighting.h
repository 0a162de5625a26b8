#pragma once

#include "engine/core/live_list.h"
#include "engine/graphics/material.h"

namespace Engine {

/// Parallel light along its object's forward axis. Of several, the youngest shines.
class Sun : public LiveListed<Sun> {
public:
    static Sun* Current() { return AllLive().empty() ? nullptr : AllLive().back(); }

    Color color = Color::Hex(0xFFF3DE);
    float intensity = 0.75f;
    /// Shadows fall within this distance of the sun's object, if the render pipeline has them.
    float shadowRadius = 0;
    float shadowStrength = 1;
};

/// The scene's ambient light, fog and sky. Of several, the youngest counts.
class Atmosphere : public LiveListed<Atmosphere> {
public:
    static Atmosphere* Current() { return AllLive().empty() ? nullptr : AllLive().back(); }

    Color ambientAbove = Color::Hex(0x7C8BA3);
    Color ambientBelow = Color::Hex(0x3E4756);
    Color fogColor = Color::Hex(0xC4DAEA);
    float fogDensity = 0;  ///< what lies at distance d keeps exp(-d x density) of its own colour
    /// Drawn on a sphere round the camera, behind everything.
    SharedMaterial sky;
};

}  // namespace Engine
