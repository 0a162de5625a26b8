#version 300 es
#include "mesh.glsl"

uniform vec4 _Deep;
uniform vec4 _Reflected;

out vec4 uv;       // swell, and ripples
out vec3 water;    // where it is level
out vec3 contrast;  // what a wave adds that leans away from the eye
out vec3 glitter;   // the slope that mirrors the sun into the eye, and how brightly

void main() {
    // The disc's fine middle stays under the eye, wherever that is.
    vec3 world = vec3(eye.x + position.x, toWorld[3].y, eye.z + position.z), view = normalize(eye - world);
    float clearness = Clearness(world) * color.a, glancing = pow(1.0 - abs(view.y), 4.0);
    water = mix(fogColor.rgb, mix(_Deep.rgb, _Reflected.rgb, 0.08 + 0.6 * glancing), clearness);
    contrast = (_Reflected.rgb - _Deep.rgb) * (0.42 + 0.4 * glancing) * clearness;

    vec3 halfway = view + toSun;
    glitter = vec3(halfway.xz / max(halfway.y, 0.05) * 0.9, sqrt(clearness));
    uv.xy = world.xz / 1100.0 + time * vec2(0.0025, 0.0050);
    uv.zw = mat2(0.8, 0.6, -0.6, 0.8) * world.xz / 210.0 + time * vec2(-0.0150, 0.0125);
    gl_Position = viewProjection * vec4(world, 1.0);
}
