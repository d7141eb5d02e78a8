// Cuts an image to a rounded rectangle with one radius, with a one-pixel soft edge.
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_size;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    vec2 halfSize = v_size.xy * 0.5;
    float radius = clamp(v_size.z, 0.0, min(halfSize.x, halfSize.y));
    vec2 p = (v_uv - 0.5) * v_size.xy;
    vec2 q = abs(p) - (halfSize - vec2(radius));
    float distance = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - radius;
    float edge = max(fwidth(distance), 0.0001);
    float coverage = clamp(0.5 - distance / edge, 0.0, 1.0);
    vec4 texel = texture(_MainTex, v_uv) * v_color;
    fragColor = vec4(texel.rgb, texel.a * coverage);
}
