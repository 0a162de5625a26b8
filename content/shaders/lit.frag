#version 300 es
#include "frame.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _Paintjob;
uniform float _PaintjobStr;
uniform highp sampler2DShadow shadowMap;

in vec4 shaded;
in vec3 sunlit;
in vec3 haze;
in vec2 uv;
in vec3 shadowPoint;
in vec4 facingAndGloss;
in vec3 toEye;

out vec4 pixel;

float Sunshine() {
#ifdef SHADOW
    vec3 fromMiddle = abs(shadowPoint - 0.5);
    float isInside = step(max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z)), 0.499);
    return 1.0 - (1.0 - texture(shadowMap, shadowPoint)) * shadowStrength * isInside;
#else
    return 1.0;
#endif
}

// The sun's highlight, and the surroundings mirrored at a glancing angle.
vec3 Reflection(float sunshine) {
    float gloss = facingAndGloss.w;
    vec3 facing = normalize(facingAndGloss.xyz), view = normalize(toEye);
    float steepness = max(dot(facing, view), 0.0), glancing = 1.0 - steepness;
    vec3 mirrored = facing * (2.0 * steepness) - view;
    float toward = max(dot(mirrored, toSun), 0.0), sharpness = 6.0 + 90.0 * gloss * gloss;
    float highlight = toward / (sharpness - sharpness * toward + toward);
    vec3 around = mix(ambientBelow.rgb, ambientAbove.rgb * 1.5, smoothstep(-0.1, 0.2, mirrored.y));
    return gloss * (sunLight * (highlight * highlight * sunshine * 1.3) +
                    around * (0.16 * gloss + 0.55 * glancing * glancing * glancing));
}

void main() {
    float sunshine = Sunshine();
    pixel = shaded;
#if defined(SHADOW) || defined(HAS_MainTex) || defined(HAS_Paintjob)
    pixel.rgb += sunlit * sunshine;
#ifdef HAS_MainTex
    pixel *= texture(_MainTex, uv);
#endif
#ifdef HAS_Paintjob
    vec4 paintjob = texture(_Paintjob, uv);
    pixel.rgb *= 1.0 + (paintjob.rgb - paintjob.a) * _PaintjobStr;
#endif
    pixel.rgb += haze;
#endif
#ifdef GLOSS
    pixel.rgb += Reflection(sunshine);
#endif
}
