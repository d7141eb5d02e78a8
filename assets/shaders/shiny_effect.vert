// Sprite vertex with the shine band's values, carried in the vertices so that several shining sprites
// share one draw call.
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_prop0; // band direction row of the placement matrix; band location
in vec4 a_prop1; // width, softness, brightness, gloss
in vec4 a_prop2; // the sprite's rectangle in its texture, as fractions
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_band;
out vec4 v_look;
out vec2 v_local;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_band = a_prop0;
    v_look = a_prop1;
    vec2 atlasSize = max(a_prop2.zw, vec2(0.00001));
    v_local = (a_uv - a_prop2.xy) / atlasSize;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
