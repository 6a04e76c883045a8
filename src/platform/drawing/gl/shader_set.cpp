/*
 * Builds a program for each kind of effect from one shared vertex shader and a fragment shader of
 * its own, and passes parameters to them. The constructor reads, compiles and links everything at
 * once, so a bad source shows up there and not in the middle of a frame. After that `use` picks
 * the program by the effect's place in the variant, makes it current and fills in its settings;
 * the caller sets the remaining uniforms through the places it gets back.
 */
#include "platform/drawing/gl/shader_set.h"

#include "platform/device_error.h"

#include <fstream>
#include <iterator>

namespace platform {
namespace {

/// In the order of `rt::shader`'s alternatives.
constexpr std::array fragment_files{"plain.frag",   "outline.frag", "tint.frag",   "alpha.frag",
                                    "rainbow.frag", "ripple.frag",  "texture.frag"};
// This checks the number of files but not their order: a new alternative needs its file at the
// same place in the list.
static_assert(fragment_files.size() == std::variant_size_v<rt::shader>);

std::string read_source(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw device_error("The game's data is incomplete: " + path + " is missing.");
    return {std::istreambuf_iterator<char>(file), {}};
}

gl_name compile(GLenum stage, const std::string& source, const std::string& path) {
    gl_name shader = gl_name::shader(stage);
    const char* text = source.c_str();
    glShaderSource(shader.get(), 1, &text, nullptr);
    glCompileShader(shader.get());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        // A longer log is cut to fit. The array starts zeroed, so it reads as an empty string if
        // the driver writes nothing.
        std::array<char, 512> log{};
        glGetShaderInfoLog(shader.get(), log.size(), nullptr, log.data());
        // The shader's owner deletes it as the exception leaves.
        throw device_error("The graphics driver refused " + path + ": " + log.data());
    }
    return shader;
}

shader_program link(const gl_name& vertex, const gl_name& fragment, const std::string& path) {
    shader_program program{gl_name::program()};
    const GLuint name = program.name.get();
    // The caller may drop its shaders after this: OpenGL keeps a deleted shader until the program
    // it is attached to lets it go.
    glAttachShader(name, vertex.get());
    glAttachShader(name, fragment.get());
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) throw device_error("The graphics driver could not link " + path + ".");

    program.projection = glGetUniformLocation(name, "projection");
    program.origin = glGetUniformLocation(name, "origin");
    program.texel = glGetUniformLocation(name, "texel");
    program.settings = glGetUniformLocation(name, "settings");
    program.centre = glGetUniformLocation(name, "centre");
    program.area = glGetUniformLocation(name, "area");
    // glUniform calls write to the current program, so it has to be in use before the sampler's
    // unit is set. The value stays with the program, and no draw needs to set it again.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "pattern"), shader_set::pattern_unit);
    return program;
}

/// Passes each effect's parameters the way its source expects them.
struct parameter_setter {
    const shader_program& program;

    // Effects without parameters still need an overload, since std::visit must compile for every
    // alternative.
    void operator()(rt::no_shader) const {}
    void operator()(rt::outline_shader) const {}
    void operator()(const rt::tint_shader& tint) const {
        set_uniform(program.settings, tint.red, tint.green, tint.blue, tint.strength);
    }
    void operator()(const rt::alpha_shader& band) const {
        set_uniform(program.settings, band.origin.x, band.origin.y, band.endpoint.x, band.endpoint.y);
    }
    void operator()(const rt::rainbow_shader& rainbow) const {
        // `settings` has four components, so a shorter list of parameters is filled up with zeros.
        set_uniform(program.settings, rainbow.direction.x, rainbow.direction.y, rainbow.phase, 0);
    }
    void operator()(const rt::ripple_shader& ripple) const {
        set_uniform(program.settings, ripple.amplitude, ripple.frequency, ripple.phase, 0);
        set_uniform(program.centre, ripple.centre.x, ripple.centre.y);
    }
    void operator()(const rt::texture_shader& scroll) const {
        set_uniform(program.settings, scroll.move.x, scroll.move.y, 0, 0);
    }
};

} // namespace

shader_set::shader_set(const std::string& folder) {
    const std::string vertex_path = folder + "/quad.vert";
    // Compiled once and attached to every program; it is let go when the constructor ends.
    const gl_name vertex = compile(GL_VERTEX_SHADER, read_source(vertex_path), vertex_path);
    const std::string prelude = read_source(folder + "/prelude.glsl");
    for (std::size_t kind = 0; kind < programs_.size(); ++kind) {
        const std::string path = folder + "/" + fragment_files[kind];
        // The fragment shader is a temporary that lives just until `link` returns. If a later file
        // fails, the programs already stored are freed with the array.
        programs_[kind] = link(vertex, compile(GL_FRAGMENT_SHADER, prelude + read_source(path), path), path);
    }
}

const shader_program& shader_set::use(const rt::shader& effect) const {
    const shader_program& program = programs_[effect.index()];
    // Must come before the visit, whose uniforms go to whichever program is current.
    glUseProgram(program.name.get());
    std::visit(parameter_setter{program}, effect);
    return program;
}

void set_uniform(GLint place, double x, double y) {
    glUniform2f(place, static_cast<float>(x), static_cast<float>(y));
}

void set_uniform(GLint place, double x, double y, double z, double w) {
    glUniform4f(place, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                static_cast<float>(w));
}

} // namespace platform
