#version 300 es
#include "mesh.glsl"

uniform vec4 _TintColor;
uniform vec4 _MainTex_ST;
uniform float _Scroll;  // how far the texture slides along v in a second

out vec4 tint;
out vec2 uv;

void main() {
    vec3 world = WorldPosition();
    vec4 paint = color * _TintColor;
    tint = vec4(paint.rgb, 1.0) * paint.a * Clearness(world);
    uv = texturePoint * _MainTex_ST.xy + _MainTex_ST.zw - vec2(0.0, fract(time * _Scroll));
    gl_Position = viewProjection * vec4(world, 1.0);
}
