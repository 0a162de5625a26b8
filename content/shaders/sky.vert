#version 300 es
#include "mesh.glsl"

uniform vec4 _Zenith;
uniform vec4 _Horizon;
uniform float _Rotation;  // of the clouds, in degrees

out vec4 airAndCover;
out vec3 direction;
out vec2 uv;

void main() {
    direction = position;
    float height = max(position.y, 0.0), glare = pow(max(dot(position, toSun), 0.0), 5.0);
    vec3 air = mix(_Zenith.rgb, _Horizon.rgb, exp(-height * 3.6)) + sunLight * glare * 0.3 * min(height * 5.0, 1.0);
    airAndCover = vec4(air, smoothstep(0.02, 0.3, height));

    float turn = radians(_Rotation);
    uv = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * position.xz / (height + 0.22) * 0.3;
    gl_Position = (viewProjection * vec4(position, 0.0)).xyww;
    gl_Position.z *= 0.9999999;
}
