uniform vec4 settings; // The direction of the bands, then the phase.

const float pixels_per_cycle = 96.0;
const float frames_per_cycle = 8.0;

void main() {
    vec4 plain = texture(source, spot) * colour;
    float hue = dot(place, settings.xy) / pixels_per_cycle + settings.z / frames_per_cycle;
    vec3 band = clamp(abs(fract(hue + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    // Keeping some of the light and shade keeps outlines and faces readable.
    float light = dot(plain.rgb, vec3(0.3, 0.59, 0.11));
    result = vec4(mix(plain.rgb, band * min(plain.a, 0.25 * plain.a + 1.2 * light), 0.7), plain.a);
}
