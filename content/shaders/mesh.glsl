// The inputs of a vertex shader that draws meshes.
#include "frame.glsl"

uniform mat4 toWorld;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texturePoint;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 glossAndGlow;

vec3 WorldPosition() {
    return (toWorld * vec4(position, 1.0)).xyz;
}

vec3 WorldNormal() {
    mat3 axes = mat3(toWorld);
    return normalize(axes * (normal / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]))));
}
