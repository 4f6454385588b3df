// Stamps discs on a render texture. As a brush its material is transparent; as an eraser, with ERASER defined, it is not.
const int MOST_PAIRS = 32;
// The loops count in floats: with a counter that indexes the array, the compiler copies their bodies once for every
// element that the array could hold, which takes a software renderer a fifth of a second to compile.

// Two points each; they and the radius are fractions of the texture.
uniform vec4 _uvs[MOST_PAIRS];
uniform int _uvsCount;
uniform float _radius;

#ifdef VERTEX
layout(location = 0) in vec2 a_corner;
out vec2 v_uv;

// Only the box around the points is drawn.
void main() {
    vec2 low = vec2(1.0);
    vec2 high = vec2(0.0);
    for (float at = 0.0; at < float(min(_uvsCount, MOST_PAIRS)); at += 1.0) {
        int pair = int(at);
        low = min(low, min(_uvs[pair].xy, _uvs[pair].zw));
        high = max(high, max(_uvs[pair].xy, _uvs[pair].zw));
    }
    v_uv = mix(low - _radius, high + _radius, a_corner);
    gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
#ifdef ERASER
uniform sampler2D _DrawnImageCopy;
#else
uniform vec4 _brushColor;
#endif
in vec2 v_uv;
out vec4 o_colour;

// Neighbours in a stroke are joined, so that a quick one does not look like a string of beads.
const float WIDEST_JOIN = 0.04;

float SquaredDistance(vec2 from, vec2 to) {
    vec2 along = to - from;
    vec2 away = v_uv - from;
    float span = dot(along, along);
    if (span > 0.0 && span < WIDEST_JOIN * WIDEST_JOIN) away -= along * clamp(dot(away, along) / span, 0.0, 1.0);
    return dot(away, away);
}

void main() {
    float nearest = 1.0;
    vec2 previous = _uvs[0].xy;
    for (float at = 0.0; at < float(min(_uvsCount, MOST_PAIRS)); at += 1.0) {
        int pair = int(at);
        vec4 points = _uvs[pair];
        nearest = min(nearest, min(SquaredDistance(points.xy, previous), SquaredDistance(points.zw, points.xy)));
        previous = points.zw;
    }
    float cover = clamp((_radius - sqrt(nearest)) / (1.5 * fwidth(v_uv.x)), 0.0, 1.0);
#ifdef ERASER
    o_colour = texture(_DrawnImageCopy, v_uv) * (1.0 - cover);
#else
    o_colour = vec4(_brushColor.rgb, 1.0) * _brushColor.a * cover;
#endif
}
#endif
