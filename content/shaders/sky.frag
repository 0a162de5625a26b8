#version 300 es
#include "frame.glsl"

uniform sampler2D _Clouds;

in vec4 airAndCover;
in vec3 direction;
in vec2 uv;

out vec4 pixel;

void main() {
    vec3 fromSun = normalize(direction) - toSun;
    vec3 air = mix(airAndCover.rgb, vec3(1.0, 0.98, 0.9), min(0.0022 / (dot(fromSun, fromSun) + 0.0012), 1.0));
#ifdef HAS_Clouds
    air = mix(air, max(air, vec3(0.98)), texture(_Clouds, uv).r * airAndCover.a);
#endif
    pixel = vec4(air, 1.0);
}
