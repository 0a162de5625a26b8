#version 300 es
precision highp float;

uniform sampler2D _MainTex;

in vec4 tint;
in vec2 uv;

out vec4 pixel;

// Both colours have premultiplied alpha.
void main() {
    pixel = tint;
#ifdef HAS_MainTex
    pixel *= texture(_MainTex, uv);
#endif
}
