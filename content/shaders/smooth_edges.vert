#version 300 es

uniform vec2 pixelSize;

layout(location = 0) in vec2 position;

out vec2 uv;

void main() {
    uv = position * pixelSize;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
