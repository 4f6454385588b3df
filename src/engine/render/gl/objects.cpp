#include "engine/render/gl/objects.h"

#include "engine/render/gl/device.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/frame_costs.h"
#include "engine/render/bitmap.h"

namespace engine::gl {
namespace {

constexpr int SAMPLES = 4;
constexpr std::size_t CHANNELS = 4;

Statistics s_drawn;
/// The shape of the texture bound to each of the first units.
std::array<std::uint8_t, 2> s_boundShapes{};

/// One level of a texture's mipmaps: premultiplied RGBA, rows upwards as the device has them.
struct Level {
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

/// The next smaller level: each side halved and rounded down, as the device expects, each pixel the average of the
/// two by two it covers. A side of one stays one; the odd last row or column of a side adds nothing.
Level HalfSize(int width, int height, const std::uint8_t* pixels) {
    Level smaller{std::max(1, width / 2), std::max(1, height / 2), {}};
    smaller.pixels.resize(static_cast<std::size_t>(smaller.width) * smaller.height * CHANNELS);
    const auto at = [&](int x, int y) { return (static_cast<std::size_t>(y) * width + x) * CHANNELS; };
    const int rightStep = width > 1 ? 1 : 0;
    const int upStep = height > 1 ? 1 : 0;
    std::uint8_t* out = smaller.pixels.data();
    for (int y = 0; y < smaller.height; ++y) {
        for (int x = 0; x < smaller.width; ++x) {
            const std::size_t corner = at(x * 2, y * 2);
            const std::size_t right = at(x * 2 + rightStep, y * 2);
            const std::size_t up = at(x * 2, y * 2 + upStep);
            const std::size_t across = at(x * 2 + rightStep, y * 2 + upStep);
            for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
                const int sum = pixels[corner + channel] + pixels[right + channel] + pixels[up + channel] +
                                pixels[across + channel];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return smaller;
}

/// Turns a picture upside down, passing each pixel that is not opaque through `convert(channel, alpha)`.
template <class Convert>
Bitmap Flipped(Bitmap bitmap, Convert convert) {
    std::vector<std::uint8_t>& pixels = bitmap.pixels;
    const auto pitch = static_cast<std::ptrdiff_t>(bitmap.width * CHANNELS);
    for (std::ptrdiff_t row = 0; row < bitmap.height / 2; ++row) {
        const auto upper = pixels.begin() + row * pitch;
        std::swap_ranges(upper, upper + pitch, pixels.end() - (row + 1) * pitch);
    }
    for (std::size_t at = 0; at < pixels.size(); at += CHANNELS) {
        const int alpha = pixels[at + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = at; channel < at + 3; ++channel) {
            pixels[channel] = static_cast<std::uint8_t>(convert(pixels[channel], alpha));
        }
    }
    return bitmap;
}

Name AttachSamples(GLenum attachment, GLenum format, int width, int height) {
    Name buffer(Name::Kind::RENDERBUFFER);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
    return buffer;
}

/// GL takes an offset into the bound buffer in the guise of a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL asks for it so.
}

/// What a software driver compiles a draw anew for when it changes.
struct DrawState {
    GLint program = 0;
    GLint samples = 0;
    GLboolean blend = GL_FALSE;
    GLboolean depth = GL_FALSE;
    GLboolean cull = GL_FALSE;
    GLboolean depthWrites = GL_FALSE;
    std::array<std::uint8_t, 2> textures{};

    static DrawState Now() {
        DrawState state;
        state.textures = s_boundShapes;
        glGetIntegerv(GL_CURRENT_PROGRAM, &state.program);
        glGetIntegerv(GL_SAMPLES, &state.samples);
        state.blend = glIsEnabled(GL_BLEND);
        state.depth = glIsEnabled(GL_DEPTH_TEST);
        state.cull = glIsEnabled(GL_CULL_FACE);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &state.depthWrites);
        return state;
    }

    auto operator<=>(const DrawState&) const = default;
};

/// The states that draws have met, which the driver has compiled for.
std::set<DrawState> s_metStates;

/// Which context the names belong to; each made anew counts one more.
std::uint32_t s_generation = 0;

}  // namespace

void ForgetContext() {
    ++s_generation;
    // The new context has nothing bound, and its driver has compiled nothing yet.
    s_boundShapes = {};
    s_metStates.clear();
}

bool IsFromThisContext(std::uint32_t generation) {
    return generation == s_generation;
}

void SetBlend(Blend blend) {
    if (blend == Blend::REPLACE) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ResetState(Blend blend) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    SetBlend(blend);
}

void SetViewport(const Rect& area) {
    const glm::ivec4 pixels(area.x, area.y, area.width, area.height);
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
}

void SetScissor(const Rect& area) {
    const glm::ivec4 pixels(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
}

Statistics TakeStatistics() {
    return std::exchange(s_drawn, {});
}

Name::Name(Kind kind) : m_kind(kind), m_generation(s_generation) {
    RequireContext();
    // Requiring it may have made the context anew.
    m_generation = s_generation;
    switch (kind) {
        case Kind::TEXTURE:
            glGenTextures(1, &m_value);
            break;
        case Kind::BUFFER:
            glGenBuffers(1, &m_value);
            break;
        case Kind::VERTEX_ARRAY:
            glGenVertexArrays(1, &m_value);
            break;
        case Kind::FRAMEBUFFER:
            glGenFramebuffers(1, &m_value);
            break;
        case Kind::RENDERBUFFER:
            glGenRenderbuffers(1, &m_value);
            break;
        case Kind::PROGRAM:
            m_value = glCreateProgram();
            break;
    }
}

Name& Name::operator=(Name&& other) noexcept {
    std::swap(m_kind, other.m_kind);
    std::swap(m_value, other.m_value);
    std::swap(m_generation, other.m_generation);
    return *this;
}

Name::~Name() {
    // A name may outlive the context; GL calls then do nothing. One of a context that was thrown away names
    // nothing, or another object of the new one.
    if (m_value == 0 || !IsFromThisContext(m_generation)) return;
    Guard();
    // Taking a lent context back may have made it anew.
    if (!IsFromThisContext(m_generation)) return;
    switch (m_kind) {
        case Kind::TEXTURE:
            glDeleteTextures(1, &m_value);
            break;
        case Kind::BUFFER:
            glDeleteBuffers(1, &m_value);
            break;
        case Kind::VERTEX_ARRAY:
            glDeleteVertexArrays(1, &m_value);
            break;
        case Kind::FRAMEBUFFER:
            glDeleteFramebuffers(1, &m_value);
            break;
        case Kind::RENDERBUFFER:
            glDeleteRenderbuffers(1, &m_value);
            break;
        case Kind::PROGRAM:
            glDeleteProgram(m_value);
            break;
    }
}

Bitmap Texture::Prepare(Bitmap bitmap) {
    return Flipped(std::move(bitmap), [](int channel, int alpha) { return (channel * alpha + 127) / 255; });
}

void Texture::Upload(const Bitmap& bitmap, Mipmaps mipmaps) {
    UploadPrepared(Prepare(bitmap), mipmaps);
}

void Texture::UploadPrepared(const Bitmap& prepared, Mipmaps mipmaps) {
    Store(prepared.width, prepared.height, prepared.pixels.data(), mipmaps);
}

void Texture::Allocate(int width, int height) {
    Store(width, height, nullptr, Mipmaps::NO);
}

void Texture::Store(int width, int height, const void* pixels, Mipmaps mipmaps) {
    const FrameCosts::Timer timer(FrameCosts::Kind::UPLOAD);
    if (!m_name) m_name = Name(Name::Kind::TEXTURE);
    // On a unit that no shader reads, so that an upload on first use does not disturb what is already bound.
    constexpr int UPLOAD_UNIT = 7;
    Bind(UPLOAD_UNIT);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps == Mipmaps::YES ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // The levels are made here rather than by the driver: a software driver compiles a shader of its own for each
    // new shape of picture it makes mipmaps for, which costs more than a frame.
    if (mipmaps == Mipmaps::YES && pixels) {
        Level level{width, height, {}};
        const auto* larger = static_cast<const std::uint8_t*>(pixels);
        for (int index = 1; level.width > 1 || level.height > 1; ++index) {
            level = HalfSize(level.width, level.height, larger);
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.pixels.data());
            larger = level.pixels.data();
        }
    }
    const auto isPowerOfTwo = [](int side) { return (side & (side - 1)) == 0; };
    m_shape = static_cast<std::uint8_t>((mipmaps == Mipmaps::YES ? 1 : 0) | (isPowerOfTwo(width) ? 2 : 0) |
                                        (isPowerOfTwo(height) ? 4 : 0));
}

void NoteBinding(int unit, BoundKind kind) {
    if (static_cast<std::size_t>(unit) < s_boundShapes.size()) s_boundShapes[unit] = static_cast<std::uint8_t>(kind);
}

void Texture::Bind(int unit) const {
    Guard();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_name.Get());
    if (static_cast<std::size_t>(unit) < s_boundShapes.size()) s_boundShapes[unit] = m_shape;
}

void Target::Resize(int width, int height, Kind kind) {
    Guard();
    if (m_framebuffer && width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    m_framebuffer = Name(Name::Kind::FRAMEBUFFER);
    Bind();
    if (kind == Kind::SCENE) {
        m_samples = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
        m_depth = AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height);
    } else {
        m_texture.Allocate(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.Id(), 0);
    }
}

void Target::Bind() const {
    Guard();
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    SetViewport(Area());
}

void Target::Clear(const Colour& colour) const {
    Clear(colour, Area());
}

void Target::Clear(const Colour& colour, const Rect& area) const {
    Bind();
    glDisable(GL_SCISSOR_TEST);
    if (area != Area()) SetScissor(area);
    const Vec4 value = Premultiplied(colour);
    glClearColor(value.x, value.y, value.z, value.w);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void Target::CopyTo(const Target& other, const Rect& area) const {
    const glm::ivec2 low(area.Min());
    const glm::ivec2 high(area.Max());
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.Id());
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::ReadPixels() const {
    Bitmap bitmap = Bitmap::Filled(m_width, m_height, BLACK);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return Flipped(std::move(bitmap),
                   [](int channel, int alpha) { return alpha == 0 ? 255 : std::min(channel * 255 / alpha, 255); });
}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::size_t stride,
                           std::initializer_list<Attribute> attributes, std::span<const std::uint32_t> indices) {
    const GLenum usage = m_array ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!m_array) {
        m_array = Name(Name::Kind::VERTEX_ARRAY);
        m_vertices = Name(Name::Kind::BUFFER);
    }
    glBindVertexArray(m_array.Get());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);

    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool bytes = attribute.type == Attribute::Type::BYTE;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(stride), BufferOffset(attribute.offset));
    }

    m_indexed = !indices.empty();
    m_corners = static_cast<int>(m_indexed ? indices.size() : vertices.size() / stride);
    if (!m_indexed) return;
    if (!m_indices) m_indices = Name(Name::Kind::BUFFER);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::Draw(int first, int count) const {
    Guard();
    if (count <= 0) return;
    glBindVertexArray(m_array.Get());
    std::optional<FrameCosts::Timer> timer;
    if (FrameCosts::IsCounting() && s_metStates.insert(DrawState::Now()).second) {
        timer.emplace(FrameCosts::Kind::STATE);
    }
    if (m_indexed) {
        const std::size_t offset = static_cast<std::size_t>(first) * sizeof(std::uint32_t);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(offset));
    } else {
        glDrawArrays(GL_TRIANGLES, first, count);
    }
    ++s_drawn.draws;
    s_drawn.triangles += count / 3;
}

const Geometry& Geometry::UnitSquare() {
    static Geometry square;
    if (!square) {
        static constexpr Vec2 CORNERS[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
        square.Upload<Vec2>(CORNERS, {{2, 0}});
    }
    return square;
}

void Stretch() {
    Program::Get("Shaders/Copy").Use();
    Geometry::UnitSquare().Draw();
}

}  // namespace engine::gl
