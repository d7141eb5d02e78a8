// One direction of a small Gaussian blur: five taps that read nine texels through linear filtering.
precision highp float;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _BlurStep; // one texel along the blur direction, in texture coordinates
out vec4 fragColor;
void main() {
    vec2 step = _BlurStep.xy;
    vec4 sum = texture(_MainTex, v_uv) * 0.2270270270;
    sum += texture(_MainTex, v_uv + step * 1.3846153846) * 0.3162162162;
    sum += texture(_MainTex, v_uv - step * 1.3846153846) * 0.3162162162;
    sum += texture(_MainTex, v_uv + step * 3.2307692308) * 0.0702702703;
    sum += texture(_MainTex, v_uv - step * 3.2307692308) * 0.0702702703;
    fragColor = sum;
}
