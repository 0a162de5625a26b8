// What every shader of a 3-D scene knows about the frame.
precision highp float;

layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 toShadow;
    vec3 eye;
    float time;
    vec3 toSun;
    float shadowStrength;
    vec3 sunLight;
    float fogDensity;
    vec4 ambientAbove;
    vec4 ambientBelow;
    vec4 fogColor;
};

// The share of its own colour that a point keeps in the fog.
float Clearness(vec3 point) {
    return exp(-distance(point, eye) * fogDensity);
}
