#version 300 es
// Goes before every fragment shader. All colours are premultiplied by their alpha.

precision highp float;

uniform sampler2D source;
uniform vec2 texel;

in vec2 place;  // In drawing coordinates.
in vec2 spot;   // On the source.
in vec4 colour;

out vec4 result;
