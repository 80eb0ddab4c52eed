#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

// Move-only owners of OpenGL ES 3 objects. An owner starts empty, makes its object on first use on the main thread,
// and may be destroyed on any thread, also after the context.
namespace soma::gl {

/// Marks the time during which a context is current. Objects of an earlier context read as empty.
class ContextScope {
public:
    ContextScope();
    ContextScope(const ContextScope&) = delete;
    ~ContextScope();

    static bool IsOpen();
    /// Whether the processor does the drawing.
    static bool IsSoftware();
};

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

class Name {
public:
    explicit Name(Kind kind) : mKind(kind) {}
    Name(Name&& other) noexcept;
    Name& operator=(Name&& other) noexcept;
    ~Name();

    /// Whether the object has been made, in the present context.
    explicit operator bool() const;
    /// Makes the object if need be.
    unsigned Id() const;

private:
    Kind mKind;
    mutable unsigned mId = 0;
    mutable unsigned mContext = 0;
};

enum class Component { Float, NormalizedByte, PackedDirection };

struct Attribute {
    int location;
    int count; ///< 4 for a packed direction.
    Component type;
    std::size_t offset;
};

/// Interleaved vertices and their triangles.
class Geometry {
public:
    void SetVertices(ByteView vertices, std::size_t stride, std::span<const Attribute> attributes);
    void SetIndices(std::span<const std::uint16_t> indices);
    void SetIndices(std::span<const std::uint32_t> indices);
    explicit operator bool() const { return bool(mArray); }

    /// Draws triangles with the program in use. Without indices the numbers count vertices.
    void Draw(std::size_t first, std::size_t count) const;

private:
    void SetIndexBytes(std::span<const std::byte> indices, std::size_t indexSize);

    Name mArray{Kind::VertexArray};
    Name mVertices{Kind::Buffer};
    Name mIndices{Kind::Buffer};
    std::size_t mVertexCount = 0;
    std::size_t mIndexSize = 0;
};

enum class Format { R8, Rgb8, Rgba8 };
enum class Filter { Nearest, Bilinear, Mipmaps };
enum class Wrap { Clamp, Repeat };

class Texture {
public:
    /// Rows are tightly packed, and the first is at v = 0. Without pixels the content is undefined.
    void Allocate(Size size, Format format, const std::uint8_t* pixels = nullptr);
    void Update(Size origin, Size size, const std::uint8_t* pixels);
    /// A smaller picture for mipmaps, in the format of the whole, of half the size of the level before or 1. Once all
    /// are there down to 1 x 1, `SetSampling` makes none, until the next `Allocate`.
    void SetLevel(int level, Size size, const std::uint8_t* pixels);
    /// A texture starts bilinear and clamped. Mipmaps are made from the pixels as they are now, unless they were given.
    void SetSampling(Filter filter, Wrap wrap);
    void Bind(int unit = 0) const;
    /// The unit to which allocating, updating and setting the sampling bind the texture.
    static void SelectUnit(int unit);

    explicit operator bool() const { return bool(mName); }
    unsigned Id() const { return mName.Id(); }
    Size GetSize() const { return mSize; }

private:
    Name mName{Kind::Texture};
    Size mSize{};
    Format mFormat = Format::Rgba8;
    bool mHasLevels = false;
};

/// RGBA and depth to draw into.
class Framebuffer {
public:
    /// With more than one sample there is no texture: resolve it into another framebuffer.
    explicit Framebuffer(int samples = 1) : mSamples(samples) {}

    /// Makes it the target, and the viewport its whole area. Another size than last time loses the content.
    void Bind(Size size);
    /// Leaves `target` bound.
    void ResolveInto(Framebuffer& target) const;
    /// Into the bound draw framebuffer, with its bottom left corner at `origin`. It is left bound for reading.
    void CopyInto(Size origin) const;
    /// RGBA, the bottom row first.
    Bytes ReadPixels() const;

    explicit operator bool() const { return bool(mName); }
    Size GetSize() const { return mSize; }
    const Texture& Colors() const { return mTexture; }

private:
    void Allocate();

    int mSamples;
    Size mSize{};
    Name mName{Kind::Framebuffer};
    Texture mTexture;
    Name mSampledColors{Kind::Renderbuffer};
    Name mDepth{Kind::Renderbuffer};
};

/// The shaders assets/shaders/NAME.vert and NAME.frag, which the build puts into the program. They get the version
/// line, high precision and a #define for each word of `defines`. A fault in them is logged, and nothing is drawn.
class Program {
public:
    explicit Program(std::string_view name, std::string defines = {}) : Program(name, name, std::move(defines)) {}
    Program(std::string_view vertexName, std::string_view fragmentName, std::string defines);

    /// Compiles on first use.
    void Use();
    /// -1, which `Set` ignores, if there is no such uniform.
    int Location(std::string_view uniform);

    // The program is in use.
    template <class T>
    void Set(std::string_view uniform, const T& value) {
        Set(Location(uniform), value);
    }
    void Set(int location, int value);
    void Set(int location, float value);
    void Set(int location, Vec2 value);
    void Set(int location, Vec3 value);
    void Set(int location, Vec4 value);
    void Set(int location, Color value);
    void Set(int location, const Mat4& value);
    void Set(int location, std::span<const Vec4> values);

private:
    void Link();

    std::string mVertexName, mFragmentName, mDefines;
    Name mName{Kind::Program};
    std::map<std::string, int, std::less<>> mLocations;
};

} // namespace soma::gl
