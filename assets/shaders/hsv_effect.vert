// Sprite vertex with the colour shift's values, which travel in the vertices so that sprites with
// different shifts still share one draw call.
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_prop0; // target hue, saturation, value; range
in vec4 a_prop1; // hue, saturation and value shifts
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_target;
out vec3 v_shift;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_target = a_prop0;
    v_shift = a_prop1.xyz;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
