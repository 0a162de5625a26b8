#version 300 es
#include "mesh.glsl"

uniform vec4 _Color;
uniform vec4 _MainTex_ST;

out vec4 shaded;  // the surface where the sun does not reach
out vec3 sunlit;  // what the sun adds
out vec3 haze;
out vec2 uv;
out vec3 shadowPoint;
out vec4 facingAndGloss;
out vec3 toEye;

void main() {
    vec3 world = WorldPosition(), facing = WorldNormal();
    vec4 paint = color * _Color;
    float clearness = Clearness(world), glow = glossAndGlow.y;
    vec3 ambient = mix(ambientBelow.rgb, ambientAbove.rgb, facing.y * 0.5 + 0.5);

    shaded = vec4(paint.rgb * mix(ambient, vec3(1.0), glow) * clearness, 1.0) * paint.a;
    sunlit = paint.rgb * sunLight * (max(dot(facing, toSun), 0.0) * (1.0 - glow) * clearness * paint.a);
    haze = fogColor.rgb * (1.0 - clearness) * paint.a;
    uv = texturePoint * _MainTex_ST.xy + _MainTex_ST.zw;
    shadowPoint = (toShadow * vec4(world, 1.0)).xyz * 0.5 + 0.5 + mat3(toShadow) * facing * 0.02;
    facingAndGloss = vec4(facing, glossAndGlow.x * clearness);
    toEye = eye - world;
#if !defined(SHADOW) && !defined(HAS_MainTex) && !defined(HAS_Paintjob)
    shaded.rgb += sunlit + haze;
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
}
