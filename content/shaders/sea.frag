#version 300 es
precision highp float;

uniform sampler2D _Waves;

in vec4 uv;
in vec3 water;
in vec3 contrast;
in vec3 glitter;

out vec4 pixel;

void main() {
    vec4 swell = texture(_Waves, uv.xy), ripples = texture(_Waves, uv.zw);
    vec3 waves = swell.rgb + ripples.rgb - 1.0;
    vec2 miss = waves.xy * 1.3 - glitter.xy;
    float spark = 0.007 / (dot(miss, miss) + 0.007);
    float foam = max(swell.a * ripples.a * (0.5 + ripples.g) - 0.7, 0.0) * (contrast.b * 6.0);
    pixel = vec4(water + contrast * (waves.z + waves.y) + vec3(1.0, 0.85, 0.6) * (spark * glitter.z) + foam, 1.0);
}
