// UI vertex with the element's size and corner radii, carried in the vertices so that rounded images of
// different sizes share one draw call.
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_prop0; // width, height, radius (one radius) or half width, half height (four radii)
in vec4 a_prop1; // the four radii: top-left, top-right, bottom-right, bottom-left
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_size;
out vec4 v_radii;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_size = a_prop0;
    v_radii = a_prop1;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
