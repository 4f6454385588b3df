// Stretches a texture over the viewport.
#ifdef VERTEX
layout(location = 0) in vec2 a_corner;
out vec2 v_uv;

void main() {
    v_uv = a_corner;
    gl_Position = vec4(a_corner * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D u_texture;
in vec2 v_uv;
out vec4 o_colour;

void main() {
    o_colour = texture(u_texture, v_uv);
}
#endif
