#version 300 es

uniform mat4 toClip;

layout(location = 0) in vec3 position;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
}
