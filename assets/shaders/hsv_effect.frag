// Shifts hue, saturation and value of the pixels whose colour lies within range of the target colour.
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_target;
in vec3 v_shift;
uniform sampler2D _MainTex;
out vec4 fragColor;

vec3 RgbToHsv(vec3 c) {
    float maxC = max(c.r, max(c.g, c.b));
    float minC = min(c.r, min(c.g, c.b));
    float delta = maxC - minC;
    float h = 0.0;
    if (delta > 0.00001) {
        if (maxC == c.r) {
            h = mod((c.g - c.b) / delta, 6.0);
        } else if (maxC == c.g) {
            h = (c.b - c.r) / delta + 2.0;
        } else {
            h = (c.r - c.g) / delta + 4.0;
        }
        h /= 6.0;
    }
    float s = maxC > 0.00001 ? delta / maxC : 0.0;
    return vec3(h, s, maxC);
}

vec3 HsvToRgb(vec3 c) {
    vec3 k = clamp(abs(mod(c.x * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return c.z * mix(vec3(1.0), k, c.y);
}

void main() {
    vec4 texel = texture(_MainTex, v_uv);
    vec3 hsv = RgbToHsv(texel.rgb);
    // Hue wraps around; saturation and value count half, so a pale or dark pixel of the target's hue
    // is not taken for the target.
    float hueDistance = abs(hsv.x - v_target.x);
    hueDistance = min(hueDistance, 1.0 - hueDistance);
    float distance = length(vec3(hueDistance, (hsv.y - v_target.y) * 0.5, (hsv.z - v_target.z) * 0.5));
    float range = v_target.w;
    float weight = 1.0 - smoothstep(range * 0.9, range + 0.0001, distance);
    vec3 shifted = vec3(fract(hsv.x + v_shift.x + 1.0), clamp(hsv.y + v_shift.y, 0.0, 1.0),
                        clamp(hsv.z + v_shift.z, 0.0, 1.0));
    vec3 rgb = mix(texel.rgb, HsvToRgb(shifted), weight);
    fragColor = vec4(rgb, texel.a) * v_color;
}
