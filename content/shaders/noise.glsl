// Noise for the shaders that paint textures. It repeats every `period` cells.
precision highp float;
precision highp int;

vec2 Hash(vec2 cell) {
    uvec2 bits = uvec2(ivec2(cell) + 1024) * uvec2(1597334673u, 3812015801u);
    uint mixed = bits.x ^ bits.y;
    mixed = (mixed ^ (mixed >> 15)) * 2246822519u;
    mixed ^= mixed >> 13;
    return vec2(uvec2(mixed * 1597334673u, mixed * 3812015801u) >> 8) / 16777216.0;
}

float Slope(vec2 cell, vec2 point, vec2 period) {
    return dot(Hash(mod(cell, period)) * 2.0 - 1.0, point - cell);
}

// About -1 to 1.
float Noise(vec2 uv, vec2 period) {
    vec2 point = uv * period, cell = floor(point), f = point - cell;
    f = f * f * f * (f * (f * 6.0 - 15.0) + 10.0);
    float lower = mix(Slope(cell, point, period), Slope(cell + vec2(1, 0), point, period), f.x);
    float upper = mix(Slope(cell + vec2(0, 1), point, period), Slope(cell + 1.0, point, period), f.x);
    return mix(lower, upper, f.y) * 1.6;
}

float Fractal(vec2 uv, vec2 period, int octaves) {
    float sum = 0.0, weight = 0.6;
    for (int i = 0; i < octaves; ++i, period *= 2.0, weight *= 0.5) sum += Noise(uv + 0.37 * float(i), period) * weight;
    return sum;
}
