#version 300 es

uniform vec4 projection; // From the target's pixels to clip space: scale, then offset.
uniform vec2 origin;     // The drawing coordinates of the target's top left.
uniform vec2 texel;      // The size of one texel of the source.

layout(location = 0) in vec2 corner_pixel;
layout(location = 1) in vec2 corner_texel;
layout(location = 2) in vec4 corner_colour;

out vec2 place;
out vec2 spot;
out vec4 colour;

void main() {
    gl_Position = vec4(corner_pixel * projection.xy + projection.zw, 0.0, 1.0);
    place = corner_pixel + origin;
    spot = corner_texel * texel;
    colour = vec4(corner_colour.rgb * corner_colour.a, corner_colour.a);
}
