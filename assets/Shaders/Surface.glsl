// Everything in the world. The vertices do most of the work, because a software renderer pays for every pixel.
#ifdef VERTEX
#define BETWEEN out
#else
#define BETWEEN in
#endif

BETWEEN vec4 v_colour;
// How squarely the surface faces the light, and the strength of its rim.
BETWEEN vec2 v_light;
#ifdef TEXTURED
BETWEEN vec2 v_uv;
#endif
#ifdef STRIPED
// The stripes' colour, and the height counted in stripes.
BETWEEN vec4 v_stripes;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_colour;

uniform mat4 u_toClip;
uniform mat4 u_toWorld;
uniform mat4 u_forNormals;
uniform vec3 u_eye;
uniform vec3 u_light;
uniform vec4 u_colour;
uniform vec4 u_stripes;

void main() {
    gl_Position = u_toClip * vec4(a_position, 1.0);

    float brightness = 1.0;
    v_light = vec2(1.0, 0.0);
    vec3 normal = mat3(u_forNormals) * a_normal;
    if (dot(normal, normal) > 0.0) {
        normal = normalize(normal);
        vec3 toEye = normalize(u_eye - (u_toWorld * vec4(a_position, 1.0)).xyz);
        float facing = dot(normal, u_light);
        // Floors and desk tops are seen at a slant all over, and must not glow for it.
        float upright = 1.0 - smoothstep(0.8, 1.0, abs(normal.y));
        v_light = vec2(facing, (1.0 - abs(dot(normal, toEye))) * upright);
        brightness = 0.93 + 0.085 * facing + 0.045 * normal.y;
    }

    v_colour = a_colour * u_colour;
    v_colour.rgb *= brightness * v_colour.a;
#ifdef TEXTURED
    v_uv = a_uv;
#endif
#ifdef STRIPED
    v_stripes = vec4(a_colour.rgb * u_stripes.rgb * brightness * v_colour.a, a_position.y * u_stripes.a);
#endif
}
#endif

#ifdef FRAGMENT
const vec3 SHADE = vec3(0.86, 0.85, 0.94);
const vec3 RIM = vec3(0.20, 0.20, 0.22);

#ifdef TEXTURED
uniform sampler2D u_texture;
#endif
out vec4 o_colour;

void main() {
    vec4 colour = v_colour;
#ifdef STRIPED
    float wave = abs(mod(v_stripes.a, 2.0) - 1.0) - 0.5;
    float band = clamp(wave / max(fwidth(v_stripes.a), 0.001) + 0.5, 0.0, 1.0);
    colour.rgb = mix(colour.rgb, v_stripes.rgb, band);
#endif
#ifdef TEXTURED
    colour *= texture(u_texture, v_uv);
#endif
    float lit = clamp(v_light.x * 3.0 + 0.1, 0.0, 1.0);
    float rim = clamp(v_light.y * 3.0 - 1.8, 0.0, 1.0);
    colour.rgb = colour.rgb * mix(SHADE, vec3(1.0), lit) + RIM * rim * (colour.a - 0.6 * colour.rgb);
    o_colour = colour;
}
#endif
