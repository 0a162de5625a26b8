#version 300 es
precision highp float;

uniform sampler2D picture;
uniform vec2 pixelSize;

in vec2 uv;

out vec4 pixel;

vec3 At(vec2 pixels) {
    return texture(picture, uv + pixels * pixelSize).rgb;
}

float Brightness(vec2 pixels) {
    return dot(At(pixels), vec3(0.3, 0.55, 0.15));
}

// Finds which way an edge runs through the pixel, and blurs along it.
void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(-0.5, 0.5)) - Brightness(vec2(0.5, -0.5));
    vec2 along = vec2(rising + falling, falling - rising), size = abs(along);
    if (max(size.x, size.y) < 0.06) discard;
    along = clamp(along / (min(size.x, size.y) + 0.02) * 0.4, -1.3, 1.3);
    pixel = vec4((At(along) + At(-along)) * 0.5, 1.0);
}
