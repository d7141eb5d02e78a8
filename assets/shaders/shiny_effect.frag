// Brightens a soft band across the sprite; the band's position runs from -0.5 to 1.5 across it.
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_band;
in vec4 v_look;
in vec2 v_local;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    vec4 texel = texture(_MainTex, v_uv) * v_color;
    float along = dot(v_band.xyz, vec3(v_local, 1.0));
    float halfWidth = max(v_look.x * 0.5, 0.0001);
    float closeness = 1.0 - clamp(abs(along - v_band.w) / halfWidth, 0.0, 1.0);
    float band = smoothstep(0.0, max(v_look.y, 0.01), closeness) * v_look.z;
    // Gloss turns the band from a brighter copy of the colour towards white light.
    vec3 light = mix(texel.rgb, vec3(1.0), v_look.w) * band;
    fragColor = vec4(texel.rgb + light * texel.a, texel.a);
}
