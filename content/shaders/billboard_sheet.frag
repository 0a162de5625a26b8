#version 300 es
#include "noise.glsl"

in vec2 uv;

out vec4 pixel;

// Each shape takes a point from -1 to 1, and gives a colour with straight alpha.

vec4 Glow(float radius) {
    float fall = max(1.0 - radius, 0.0);
    return vec4(vec3(1.0), smoothstep(0.0, 0.75, fall) * (0.35 + 0.65 * fall));
}

vec4 Puff(float radius, float lumps) {
    return vec4(vec3(0.88 + 0.22 * lumps), smoothstep(0.97, 0.35, radius - 0.3 * lumps) * smoothstep(1.0, 0.85, radius));
}

vec4 Fire(float radius, float lumps) {
    float heat = 1.0 - radius + 0.6 * lumps;
    vec3 shade = mix(vec3(0.8, 0.42, 0.25), vec3(1.0), smoothstep(0.1, 0.8, heat));
    return vec4(shade, smoothstep(0.08, 0.38, heat) * smoothstep(1.0, 0.85, radius));
}

vec4 Star(vec2 point, float radius) {
    float rays = exp(-abs(point.x * point.y) * 70.0) * max(1.0 - radius, 0.0);
    return vec4(vec3(1.0), min(rays + Glow(radius * 1.6).a, 1.0));
}

// Heaped balls over a flat base, lit from above.
vec4 Cloud(vec2 point, float seed, float lumps, float fine) {
    float depth = -1.0, light = 0.0;
    for (float i = 0.0; i < 16.0; ++i) {
        vec2 random = Hash(vec2(i, seed));
        float x = (fract(i * 0.618 + seed * 0.3) - 0.5) * 1.4, room = 1.0 - abs(x) * 1.15;
        float size = mix(0.2, 0.42, room) * (0.75 + 0.25 * random.x);
        vec2 offset = (point - vec2(x, -0.42 + 0.95 * room * random.y)) * vec2(1.35, 0.9) / size;
        float here = (1.0 - length(offset)) * size;
        light = mix(light, offset.y * 0.8 - offset.x * 0.25, smoothstep(-0.12, 0.1, here - depth));
        depth = max(depth, here);
    }
    float cover = smoothstep(-0.02, 0.13, depth + 0.1 * lumps + 0.05 * fine) * smoothstep(-0.75, -0.4, point.y + 0.1 * lumps);
    float bright = smoothstep(-0.9, 0.55, point.y * 1.1 + light * 0.5 + lumps * 0.35 + fine * 0.15);
    return vec4(mix(vec3(0.7, 0.78, 0.89), vec3(1.0, 0.99, 0.97), bright),
                cover * smoothstep(1.0, 0.92, max(abs(point.x), abs(point.y))));
}

void main() {
    vec2 sheet = uv * vec2(4.0, 2.0), point = fract(sheet) * 2.0 - 1.0;
    int cell = int(sheet.x) + 4 * int(sheet.y);
    float radius = length(point), lumps = Fractal(uv, vec2(16.0, 8.0), 4);

    vec4 shape = Glow(radius);
    if (cell == 1) shape = Puff(radius, lumps);
    if (cell == 2) shape = Fire(radius, lumps);
    if (cell == 3) shape = Star(point, radius);
    if (cell == 4) shape = vec4(vec3(1.0), smoothstep(0.55, 0.88, radius) * smoothstep(0.97, 0.88, radius));
    if (cell == 5) shape = vec4(vec3(1.0), smoothstep(0.95, 0.15, abs(point.y)) * step(abs(point.x), 0.6));
    if (cell >= 6) shape = Cloud(point, float(cell), lumps, Fractal(uv, vec2(56.0, 20.0), 3));
    pixel = vec4(shape.rgb, 1.0) * shape.a;
}
