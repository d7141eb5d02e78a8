// Shows a sprite only where the mask sprite's alpha covers it (or only outside it), with the mask's
// rectangle, pivot, rotation and mirroring; optionally shifts the colours like the colour modifier.
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_world;
in vec4 v_maskRect;
in vec4 v_maskAtlas;
in vec4 v_maskPose;
in vec4 v_maskFlags;
in vec4 v_target;
in vec3 v_shift;
uniform sampler2D _MainTex;
uniform sampler2D _AlphaMask;
out vec4 fragColor;

#ifdef SUPPORT_HSV_EFFECT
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

vec3 ShiftColour(vec3 rgb) {
    vec3 hsv = RgbToHsv(rgb);
    float hueDistance = abs(hsv.x - v_target.x);
    hueDistance = min(hueDistance, 1.0 - hueDistance);
    float distance = length(vec3(hueDistance, (hsv.y - v_target.y) * 0.5, (hsv.z - v_target.z) * 0.5));
    float weight = 1.0 - smoothstep(v_target.w * 0.9, v_target.w + 0.0001, distance);
    vec3 shifted = vec3(fract(hsv.x + v_shift.x + 1.0), clamp(hsv.y + v_shift.y, 0.0, 1.0),
                        clamp(hsv.z + v_shift.z, 0.0, 1.0));
    return mix(rgb, HsvToRgb(shifted), weight);
}
#endif

float MaskCoverage() {
    vec2 size = max(v_maskRect.zw, vec2(0.00001));
    vec2 pivot = v_maskRect.xy + v_maskPose.zw * size;
    // Into the mask's own frame: undo its rotation about its pivot (the quaternion's z and w).
    float angle = 2.0 * atan(v_maskPose.x, v_maskPose.y);
    float c = cos(angle);
    float s = sin(angle);
    vec2 d = v_world - pivot;
    vec2 local = (pivot + vec2(c * d.x - s * d.y, s * d.x + c * d.y) - v_maskRect.xy) / size;
    local = mix(vec2(1.0) - local, local, v_maskFlags.xy);
    if (local.x < 0.0 || local.y < 0.0 || local.x > 1.0 || local.y > 1.0) {
        return 0.0;
    }
    return texture(_AlphaMask, v_maskAtlas.xy + local * v_maskAtlas.zw).a;
}

void main() {
    vec4 texel = texture(_MainTex, v_uv);
#ifdef SUPPORT_HSV_EFFECT
    texel.rgb = ShiftColour(texel.rgb);
#endif
    float coverage = MaskCoverage();
    coverage = mix(coverage, 1.0 - coverage, v_maskFlags.z);
    fragColor = vec4(texel.rgb, texel.a * coverage) * v_color;
}
