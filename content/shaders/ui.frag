#version 300 es
precision highp float;

uniform sampler2D atlas;

in vec2 uv;
in vec4 tint;

out vec4 pixel;

// Both colours have premultiplied alpha.
void main() {
    pixel = texture(atlas, uv) * tint;
}
