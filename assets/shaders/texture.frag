uniform sampler2D pattern;
uniform vec4 settings; // The scroll offset.
uniform vec4 area;     // The repeating square's edges on the pattern's page, in texels.

void main() {
    vec2 within = mod(place - settings.xy, area.zw - area.xy);
    vec3 filling = texelFetch(pattern, ivec2(area.xy + within), 0).rgb;
    result = vec4(filling, 1.0) * texture(source, spot).a * colour;
}
