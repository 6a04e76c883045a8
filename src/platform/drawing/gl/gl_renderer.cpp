/*
 * Plays a draw list through OpenGL. The textures are made ready first, the vertices of their plan
 * are uploaded, and each pass then binds its target, wipes it and draws its batches run by run.
 * The buffers and attributes bound in the constructor are expected to stay bound, for uploads and
 * draw calls name no buffer themselves.
 */
#include "platform/drawing/gl/gl_renderer.h"

#include <cstddef>

namespace platform {
namespace {

// The two triangles share the diagonal from corner 0 to corner 2, so a quad's corners must be
// stored in order round its edge.
constexpr std::array<GLuint, 6> quad_indices{0, 1, 2, 0, 2, 3};

/// OpenGL takes offsets into buffers as pointers.
const void* buffer_offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void set_attribute(GLuint place, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(place);
    // Whatever isn't a float is normalised: a tint byte of 255 reaches the shader as 1.0, while
    // positions and texels keep their values.
    glVertexAttribPointer(place, components, type, type != GL_FLOAT, sizeof(rt::vertex),
                          buffer_offset(offset));
}

// The factor GL_ONE takes source colours as already multiplied by their alpha. Subtracting scales
// what is there by one minus the source, so 0.25 over 0.8 leaves 0.6, and keeps the target's
// alpha.
void set_blend(rt::blend_mode blend) {
    if (blend == rt::blend_mode::replace) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (blend == rt::blend_mode::subtract)
        glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, blend == rt::blend_mode::add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void clear(const rt::pass& pass) {
    const auto level = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    const rt::colour fill = pass.clear_colour;
    glClearColor(level(fill.red), level(fill.green), level(fill.blue), pass.clear_opaque ? 1 : 0);
    // Only surfaces are ever wiped in part.
    if (!pass.clear_opaque) {
        const rt::rect& area = pass.cleared;
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(area.left), static_cast<GLint>(area.top),
                  static_cast<GLsizei>(area.width()), static_cast<GLsizei>(area.height()));
    }
    glClear(GL_COLOR_BUFFER_BIT);
    // Left on, the scissor would also cut the draws that follow and the next full clear.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

gl_renderer::gl_renderer(const rt::catalogue& assets, const std::string& shader_folder, page_loader load,
                         page_streamer stream, int sheet_side)
    : shaders_(shader_folder), textures_(assets, std::move(load), std::move(stream), sheet_side) {
    glDisable(GL_DITHER);
    // An attribute remembers the array buffer that is bound when it is set, so the vertex buffer
    // has to be bound before the calls below.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
    set_attribute(0, 2, GL_FLOAT, offsetof(rt::vertex, x));
    set_attribute(1, 2, GL_FLOAT, offsetof(rt::vertex, u));
    set_attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(rt::vertex, tint));
}

void gl_renderer::render(const rt::draw_list& list, rt::vec2 drawable_size) {
    // Stored before any pass begins, because `bind_target` gives it as the window's size, for a
    // later `capture` too.
    drawable_size_ = drawable_size;
    textures_.begin_frame(list);
    upload(textures_.plan().vertices());
    for (const rt::pass& pass : list.passes) {
        // Such a pass would change no pixel, so its target isn't even bound.
        if (pass.batch_count == 0 && pass.cleared.empty()) continue;
        const frame target = begin_pass(pass, list);
        for (int batch = pass.first_batch; batch < pass.first_batch + pass.batch_count; ++batch) {
            const auto number = static_cast<std::size_t>(batch);
            draw(list.batches[number], number, target);
        }
    }
}

screenshot gl_renderer::capture(rt::layer which) {
    return screenshot::take(bind_target(which), which == rt::layer::window);
}

void gl_renderer::upload(const std::vector<rt::vertex>& vertices) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(rt::vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    const std::size_t quads = vertices.size() / rt::quad_corners;
    if (quads <= indexed_quads_) return;

    // Indices don't depend on what a frame draws, so they are rebuilt only when the quads outgrow
    // them, with room for twice as many: 100 quads index 200, and a later frame of 150 uploads
    // none. Quad 1 gets 4, 5, 6, 4, 6, 7.
    indexed_quads_ = quads * 2;
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexed_quads_; ++quad)
        for (const GLuint corner : quad_indices) indices.push_back(quad * rt::quad_corners + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
}

rt::vec2 gl_renderer::bind_target(rt::layer which) {
    if (which != rt::layer::window) return textures_.bind_target(which);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return drawable_size_;
}

gl_renderer::frame gl_renderer::begin_pass(const rt::pass& pass, const rt::draw_list& list) {
    const bool on_window = pass.target == rt::layer::window;
    const rt::vec2 pixels = bind_target(pass.target);
    glViewport(0, 0, static_cast<GLsizei>(pixels.x), static_cast<GLsizei>(pixels.y));
    if (!pass.cleared.empty()) clear(pass);
    // The viewport is in pixels but the window's size here is in drawing units: 640 units across
    // 1280 pixels draw at double scale. On a surface a unit is a pixel.
    return {.size = on_window ? list.window_size : pixels, .origin = pass.origin, .bottom_up = on_window};
}

void gl_renderer::draw(const rt::batch& batch, std::size_t number, const frame& target) {
    const bool scrolls = std::holds_alternative<rt::texture_shader>(batch.effect);
    const rt::rect pattern = scrolls ? bind_pattern(number) : rt::rect{};
    const shader_program& program = shaders_.use(batch.effect);
    const double flip = target.bottom_up ? -1 : 1;
    // A scale and an offset into OpenGL's range of -1 to 1. On a surface 200 high, y = 0 goes to
    // -1 and y = 200 to 1; the window's flip sends 0 to 1 instead, its top edge, since OpenGL
    // counts window rows from the bottom.
    set_uniform(program.projection, 2 / target.size.x, flip * 2 / target.size.y, -1, -flip);
    set_uniform(program.origin, target.origin.x, target.origin.y);
    set_blend(batch.blend);
    // A batch is drawn in runs of the quads that read one texture, in its order.
    for (const sheet_plan::run& run : textures_.plan().runs(number)) {
        const rt::vec2 source = run.sheet == sheet_plan::own_texture
                                    ? textures_.bind(batch.texture, batch.smooth)
                                    : textures_.bind_sheet(run.sheet, batch.smooth);
        const rt::rect area = scrolls ? pattern : run.limits;
        set_uniform(program.texel, 1 / source.x, 1 / source.y);
        set_uniform(program.area, area.left, area.top, area.right, area.bottom);
        // The offset is in bytes, six four-byte indices a quad: a run that starts at quad 10
        // starts 240 bytes in.
        glDrawElements(GL_TRIANGLES, run.quad_count * static_cast<GLsizei>(quad_indices.size()),
                       GL_UNSIGNED_INT,
                       buffer_offset(static_cast<std::size_t>(run.first_quad) * sizeof(quad_indices)));
    }
}

rt::rect gl_renderer::bind_pattern(std::size_t batch) {
    const sheet_plan::pattern_place& place = textures_.plan().pattern(batch);
    glActiveTexture(GL_TEXTURE0 + shader_set::pattern_unit);
    if (place.sheet == sheet_plan::own_texture)
        textures_.bind(place.pattern.texture, false);
    else
        textures_.bind_sheet(place.sheet, false);
    // The batch's own texture is bound next and must land on unit 0, not replace the pattern.
    glActiveTexture(GL_TEXTURE0);
    return place.pattern.square;
}

} // namespace platform
