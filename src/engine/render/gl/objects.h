#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/math.h"

namespace engine {
struct Bitmap;
}

// Thin owners of OpenGL objects, for the code inside engine/render. Each is empty until it is first filled, and asks
// for the context only then. All colour on the device has premultiplied alpha.
namespace engine::gl {

/// Makes sure that the window's context exists and is current, and that the driver's functions are loaded (see
/// device.h). Throws when it cannot be had. On the main thread, a lent context is first taken back.
void RequireContext();

/// Whether a name of that generation belongs to the context that is current, and not to one thrown away.
bool IsFromThisContext(std::uint32_t generation);
/// Once the context is made anew: the names of the old one read as empty, and nothing is bound or met.
void ForgetContext();

enum class Blend { REPLACE, OVER };
void SetBlend(Blend blend);
/// The state for flat drawing: no depth, culling or scissor.
void ResetState(Blend blend);
void SetViewport(const Rect& area);
/// Also switches the scissor test on.
void SetScissor(const Rect& area);

/// Draws the texture on unit 0 over the whole viewport.
void Stretch();

struct Statistics {
    int draws = 0;
    int triangles = 0;
};

/// What was drawn since the last call.
Statistics TakeStatistics();

inline Vec4 Premultiplied(const Colour& colour) {
    return {colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a};
}

/// For counting the draws in states that a driver has not met: a texture bound other than by Texture::Bind, with a
/// kind of its own.
enum class BoundKind : std::uint8_t { ONE_CHANNEL = 8 };
void NoteBinding(int unit, BoundKind kind);

/// Owns the name of one object.
class Name {
public:
    enum class Kind { TEXTURE, BUFFER, VERTEX_ARRAY, FRAMEBUFFER, RENDERBUFFER, PROGRAM };

    Name() = default;
    explicit Name(Kind kind);
    Name(Name&& other) noexcept
        : m_kind(other.m_kind), m_value(std::exchange(other.m_value, 0)), m_generation(other.m_generation) {}
    Name& operator=(Name&& other) noexcept;
    ~Name();

    /// 0 once the context that it was made in is thrown away.
    unsigned Get() const { return IsFromThisContext(m_generation) ? m_value : 0; }
    explicit operator bool() const { return Get() != 0; }

private:
    Kind m_kind = Kind::TEXTURE;
    unsigned m_value = 0;
    std::uint32_t m_generation = 0;
};

class Texture {
public:
    enum class Mipmaps { NO, YES };

    /// Flips the bitmap and premultiplies its alpha, as the device wants it. Safe on any thread.
    static Bitmap Prepare(Bitmap bitmap);

    void Upload(const Bitmap& bitmap, Mipmaps mipmaps);
    void UploadPrepared(const Bitmap& prepared, Mipmaps mipmaps);
    void Allocate(int width, int height);
    void Bind(int unit) const;

    unsigned Id() const { return m_name.Get(); }
    explicit operator bool() const { return static_cast<bool>(m_name); }

private:
    void Store(int width, int height, const void* pixels, Mipmaps mipmaps);

    Name m_name;
    /// What a software driver compiles its sampling for: whether it has mipmaps, and which sides are powers of two.
    std::uint8_t m_shape = 0;
};

/// Something to draw into: a texture, or for SCENE an anti-aliased buffer with depth.
class Target {
public:
    enum class Kind { FLAT, SCENE };

    /// Does nothing when the target already has that size; otherwise its content is lost.
    void Resize(int width, int height, Kind kind = Kind::FLAT);
    /// Directs drawing to the whole of it.
    void Bind() const;
    /// Both leave the target bound.
    void Clear(const Colour& colour) const;
    void Clear(const Colour& colour, const Rect& area) const;
    /// Copies an area to the same place of `other`, which also resolves a SCENE.
    void CopyTo(const Target& other, const Rect& area) const;
    Bitmap ReadPixels() const;

    Rect Area() const { return {0, 0, static_cast<float>(m_width), static_cast<float>(m_height)}; }
    const Texture& GetTexture() const { return m_texture; }
    unsigned Id() const { return m_framebuffer.Get(); }

private:
    int m_width = 0;
    int m_height = 0;
    Name m_framebuffer;
    Name m_samples;
    Name m_depth;
    Texture m_texture;
};

/// A linked shader. Its file holds both stages, told apart by `#ifdef VERTEX` and `#ifdef FRAGMENT`, without a
/// `#version` line; float precision is already high.
class Program {
public:
    /// Compiled on first use and kept, at the same place for as long as the process runs, so that it may be held.
    /// `defines` is a list of macro names with spaces between. Throws AssetError.
    static const Program& Get(std::string_view resource, std::string_view defines = {});

    /// Compiles it again first in a context made anew.
    void Use() const;
    /// These set a uniform of the program in use; one that it does not have is passed over.
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, const Vec2& value) const;
    void Set(std::string_view uniform, const Vec3& value) const;
    void Set(std::string_view uniform, const Vec4& value) const;
    void Set(std::string_view uniform, const Mat4& value) const;
    void Set(std::string_view uniform, std::span<const Vec4> values) const;

private:
    Program(std::string_view resource, std::string_view defines);
    void Build() const;
    int Locate(std::string_view uniform) const;

    std::string m_resource;
    std::string m_defines;
    mutable Name m_name;
    /// Of the program that `m_name` holds now.
    mutable std::map<std::string, int, std::less<>> m_uniforms;
};

/// One input of a vertex shader. Its location is its place in the list of attributes.
struct Attribute {
    /// A BYTE is read as 0 to 1.
    enum class Type { FLOAT, BYTE };

    int components = 0;
    std::size_t offset = 0;
    Type type = Type::FLOAT;
};

/// Triangles on the device.
class Geometry {
public:
    /// Replaces the content. Without indices, every three vertices are a triangle.
    template <class Vertex>
    void Upload(std::span<const Vertex> vertices, std::initializer_list<Attribute> attributes,
                std::span<const std::uint32_t> indices = {}) {
        UploadBytes(std::as_bytes(vertices), sizeof(Vertex), attributes, indices);
    }

    /// Draws with the program in use: all of it, or `count` corners from `first`. Counted in the frame's statistics.
    void Draw() const { Draw(0, m_corners); }
    void Draw(int first, int count) const;

    explicit operator bool() const { return static_cast<bool>(m_array); }

    /// The square from (0, 0) to (1, 1), as one vec2 attribute.
    static const Geometry& UnitSquare();

private:
    void UploadBytes(std::span<const std::byte> vertices, std::size_t stride,
                     std::initializer_list<Attribute> attributes, std::span<const std::uint32_t> indices);

    Name m_array;
    Name m_vertices;
    Name m_indices;
    int m_corners = 0;
    bool m_indexed = false;
};

}  // namespace engine::gl
