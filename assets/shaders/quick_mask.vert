// Sprite vertex with the mask's placement (and, for the colour-shifting variant, the shift), carried in
// the vertices so that masked sprites with their own masks still share one draw call.
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_prop0; // mask rectangle in the world: left, bottom, width, height
in vec4 a_prop1; // the mask sprite's rectangle in its texture, as fractions
in vec4 a_prop2; // inverse rotation (z, w of the quaternion); pivot
in vec4 a_prop3; // scale signs x, y; flip (1 = show outside the mask)
in vec4 a_prop4; // target hue, saturation, value; range
in vec4 a_prop5; // hue, saturation and value shifts
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_world;
out vec4 v_maskRect;
out vec4 v_maskAtlas;
out vec4 v_maskPose;
out vec4 v_maskFlags;
out vec4 v_target;
out vec3 v_shift;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_world = a_position.xy;
    v_maskRect = a_prop0;
    v_maskAtlas = a_prop1;
    v_maskPose = a_prop2;
    v_maskFlags = a_prop3;
    v_target = a_prop4;
    v_shift = a_prop5.xyz;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
