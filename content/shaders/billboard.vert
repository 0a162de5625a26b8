#version 300 es
#include "frame.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 sheetPoint;
layout(location = 2) in vec4 color;
layout(location = 3) in float glow;

out vec4 tint;
out vec2 uv;

void main() {
    float strength = color.a * Clearness(position);
    tint = vec4(color.rgb, 1.0 - glow) * strength;
    uv = sheetPoint;
    gl_Position = viewProjection * vec4(position, 1.0);
}
