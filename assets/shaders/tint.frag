uniform vec4 settings; // Red, green, blue, strength.

void main() {
    vec4 plain = texture(source, spot) * colour;
    result = vec4(mix(plain.rgb, settings.rgb * plain.a, settings.a), plain.a);
}
