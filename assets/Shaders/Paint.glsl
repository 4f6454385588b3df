// The interface's flat triangles. Colours and textures have premultiplied alpha.

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform mat4 worldToClip;
out vec2 pictureUv;
out vec4 tint;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    pictureUv = uv;
    tint = colour;
}
#endif

#ifdef FRAGMENT
in vec2 pictureUv;
in vec4 tint;
uniform sampler2D picture;
out vec4 result;

void main() {
#ifdef TEXTURED
    result = texture(picture, pictureUv) * tint;
#else
    result = tint;
#endif
}
#endif
