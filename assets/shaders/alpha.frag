uniform vec4 settings; // The origin, then the end point.

void main() {
    vec2 band = settings.zw - settings.xy;
    float along = dot(place - settings.xy, band) / max(dot(band, band), 0.0001);
    result = texture(source, spot) * colour * clamp(along, 0.0, 1.0);
}
