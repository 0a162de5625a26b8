#version 300 es
precision highp float;

uniform sampler2D _Sheet;

in vec4 tint;
in vec2 uv;

out vec4 pixel;

void main() {
    pixel = texture(_Sheet, uv) * tint;
}
