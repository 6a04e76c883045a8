#pragma once

#include "platform/drawing/gl/gl_name.h"
#include "runtime/drawing/shaders.h"

#include <array>
#include <string>

namespace platform {

/// A linked program and the places of its uniforms; -1, which OpenGL ignores, for those it lacks.
struct shader_program {
    gl_name name;
    GLint projection = -1;
    GLint origin = -1;
    GLint texel = -1;
    GLint settings = -1;
    GLint centre = -1;
    GLint area = -1;
};

/// One program for each kind of `rt::shader`.
class shader_set {
public:
    /// The texture unit of the texture shader's pattern; everything else is read from unit 0.
    static constexpr int pattern_unit = 1;

    /// Throws `device_error` when a source in `folder` is missing or doesn't compile.
    explicit shader_set(const std::string& folder);

    /// Makes the effect's program current and passes it the effect's parameters.
    const shader_program& use(const rt::shader& effect) const;

private:
    std::array<shader_program, std::variant_size_v<rt::shader>> programs_;
};

/// Sets a uniform of two or four components.
void set_uniform(GLint place, double x, double y);
void set_uniform(GLint place, double x, double y, double z, double w);

} // namespace platform
