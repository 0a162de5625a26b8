#version 300 es
#include "noise.glsl"

in vec2 uv;

out vec4 pixel;

// How much of the sky thin, wind-drawn cloud covers.
void main() {
    vec2 blown = uv + 0.04 * vec2(Noise(uv, vec2(3.0)), Noise(uv + 0.5, vec2(4.0)));
    float cover = Fractal(blown, vec2(3.0), 2) * 0.8 + Fractal(blown, vec2(5.0, 12.0), 5) * 0.7;
    pixel = vec4(smoothstep(0.0, 0.8, cover) * 0.75);
}
