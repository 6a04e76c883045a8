// Lays the glyph over a copy of itself that has grown by one texel all round.

const vec3 ink = vec3(0.0, 0.0, 50.0 / 255.0);

float cover(float across, float down) {
    return texture(source, spot + vec2(across, down) * texel).a;
}

void main() {
    float sides = max(max(cover(-1.0, 0.0), cover(1.0, 0.0)), max(cover(0.0, -1.0), cover(0.0, 1.0)));
    float corners = max(max(cover(-1.0, -1.0), cover(1.0, -1.0)), max(cover(-1.0, 1.0), cover(1.0, 1.0)));
    // Thin strokes are never quite opaque, yet they deserve a solid rim.
    float rim = min(1.0, 1.6 * max(sides, corners));
    vec4 glyph = texture(source, spot);
    result = glyph * colour + vec4(ink, 1.0) * (rim * (1.0 - glyph.a) * colour.a);
}
