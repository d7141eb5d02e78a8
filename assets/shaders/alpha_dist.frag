// Turns a sprite's alpha into a shadow of one colour that fades out towards the sprite's edges.
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _CutDistanceX;
uniform float _CutDistanceY;
uniform float _MaxDistance;
uniform vec4 _atlasRect;
out vec4 fragColor;
void main() {
    float alpha = texture(_MainTex, _atlasRect.xy + v_uv * _atlasRect.zw).a;
    // Distance past the cut line on each axis, 0 inside it and 1 at the edge.
    vec2 fromCentre = abs(v_uv * 2.0 - 1.0);
    vec2 cut = clamp(vec2(_CutDistanceX, _CutDistanceY), 0.0, 0.999);
    vec2 past = max(fromCentre - cut, vec2(0.0)) / (vec2(1.0) - cut);
    float fade = 1.0 - clamp(length(past) / max(_MaxDistance, 0.0001), 0.0, 1.0);
    fragColor = vec4(_Color.rgb, alpha * _Color.a * fade);
}
