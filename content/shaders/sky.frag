#version 300 es
#include "frame.glsl"

uniform sampler2D _Clouds;

in vec4 airAndCover;
in vec3 direction;
in vec2 uv;

out vec4 pixel;

void main() {
    vec3 fromSun = normalize(direction) - toSun;
    vec3 air = airAndCover.rgb + sunLight * (0.0016 / (dot(fromSun, fromSun) + 0.0006));
#ifdef HAS_Clouds
    air = mix(air, max(air, vec3(0.98)), texture(_Clouds, uv).r * airAndCover.a);
#endif
    pixel = vec4(air, 1.0);
}
