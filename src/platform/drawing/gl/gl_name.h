/*
 * Ties an OpenGL object's name to the function that deletes it, so that the object goes when its
 * owner does. The factories ask OpenGL for a name and pair it with its deleter, and moves hand the
 * pair on; zero stands for no object. A context must be current both when an object is made and
 * when it is freed.
 */
#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace platform {

/// Owns one OpenGL object.
class gl_name {
public:
    using release = void (*)(GLuint);

    gl_name() = default;
    gl_name(GLuint name, release free) : name_(name), free_(free) {}
    gl_name(gl_name&& other) noexcept : name_(std::exchange(other.name_, 0)), free_(other.free_) {}
    gl_name& operator=(gl_name&& other) noexcept {
        // The old object passes to `other`, whose destructor frees it.
        std::swap(name_, other.name_);
        std::swap(free_, other.free_);
        return *this;
    }
    ~gl_name() {
        if (name_ != 0) free_(name_);
    }

    GLuint get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }

    static gl_name texture() {
        return {generated(glGenTextures), [](GLuint name) { glDeleteTextures(1, &name); }};
    }
    static gl_name framebuffer() {
        return {generated(glGenFramebuffers), [](GLuint name) { glDeleteFramebuffers(1, &name); }};
    }
    static gl_name buffer() {
        return {generated(glGenBuffers), [](GLuint name) { glDeleteBuffers(1, &name); }};
    }
    static gl_name program() {
        return {glCreateProgram(), [](GLuint name) { glDeleteProgram(name); }};
    }
    static gl_name shader(GLenum stage) {
        return {glCreateShader(stage), [](GLuint name) { glDeleteShader(name); }};
    }

private:
    // The glGen functions share one signature, so this pointer type takes each of them.
    static GLuint generated(PFNGLGENTEXTURESPROC generate) {
        GLuint name = 0;
        generate(1, &name);
        return name;
    }

    GLuint name_ = 0;
    release free_ = nullptr;
};

} // namespace platform
