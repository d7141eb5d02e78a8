// Cuts an image to a rounded rectangle with a radius of its own at each corner.
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_size;
in vec4 v_radii;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    vec2 halfSize = v_size.xy;
    vec2 p = (v_uv - 0.5) * 2.0 * halfSize;
    // The radius of the corner this pixel's quarter belongs to.
    float radius = p.y > 0.0 ? (p.x < 0.0 ? v_radii.x : v_radii.y) : (p.x > 0.0 ? v_radii.z : v_radii.w);
    radius = clamp(radius, 0.0, min(halfSize.x, halfSize.y));
    vec2 q = abs(p) - (halfSize - vec2(radius));
    float distance = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - radius;
    float edge = max(fwidth(distance), 0.0001);
    float coverage = clamp(0.5 - distance / edge, 0.0, 1.0);
    vec4 texel = texture(_MainTex, v_uv) * v_color;
    fragColor = vec4(texel.rgb, texel.a * coverage);
}
