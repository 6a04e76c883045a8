uniform vec4 settings; // Amplitude, frequency, phase.
uniform vec2 centre;
uniform vec4 area;     // The picture's edges on its page, in texels.

const float texels_per_amplitude = 2048.0;

void main() {
    vec2 outward = place - centre;
    float reach = max(length(outward), 1.0);
    float wave = sin(reach * settings.y * 8.0 - settings.z * 0.06);
    vec2 swayed = spot / texel + outward / reach * wave * settings.x * texels_per_amplitude;
    result = texture(source, clamp(swayed, area.xy + 0.5, area.zw - 0.5) * texel) * colour;
}
