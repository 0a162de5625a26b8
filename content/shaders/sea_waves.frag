#version 300 es
#include "noise.glsl"

in vec2 uv;

out vec4 pixel;

// Ridges with sharp crests, longer than they are wide.
float Height(vec2 at) {
    float sum = 0.0, weight = 0.5;
    vec2 period = vec2(5.0, 9.0);
    for (int i = 0; i < 4; ++i, period *= 2.0, weight *= 0.5) {
        float noise = Noise(at + 0.31 * float(i), period);
        sum += (0.45 - sqrt(noise * noise + 0.02)) * weight;
    }
    return sum;
}

// The slope along x and z, the height, and where crests break.
void main() {
    const vec2 Step = vec2(1.0 / 512.0, 0.0);
    float height = Height(uv);
    vec2 slope = vec2(Height(uv + Step.xy), Height(uv + Step.yx)) - height;
    float patches = Fractal(uv, vec2(2.0, 3.0), 2);
    pixel = vec4(0.5 + slope * 9.0, 0.45 + height * 0.6 + patches * 0.22, smoothstep(0.12, 0.28, height + patches * 0.06));
}
