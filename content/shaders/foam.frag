#version 300 es
#include "noise.glsl"

in vec2 uv;

out vec4 pixel;

void main() {
    float veins = 1.0 - abs(Fractal(uv, vec2(5.0, 4.0), 4)) * 2.6;
    pixel = vec4(0.25 + 0.75 * smoothstep(0.2, 0.95, veins));
}
