/*
 * Makes, fills and deletes OpenGL ES objects, each tagged with the number of the context it was
 * made in. Geometry, textures, framebuffers and programs hold their objects through `Name`, which
 * generates one when its id is first asked for and gives it up on destruction. A tag that no
 * longer matches the current context reads as empty, so the object is made anew and the old id is
 * never deleted. Most calls bind their object and leave it bound, so the order of binds matters
 * throughout.
 */
#include "engine/render/Gl.h"

#include <atomic>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Threads.h"

namespace soma::gl {
namespace {

/// Numbers the contexts of this process; 0 while there is none.
std::atomic<unsigned> currentContext = 0;
// Set when a context opens, and left as it is when that context closes.
bool isSoftware = false;

GLuint Generate(Kind kind) {
    GLuint id = 0;
    switch (kind) {
    case Kind::Buffer:
        glGenBuffers(1, &id);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &id);
        break;
    case Kind::Texture:
        glGenTextures(1, &id);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &id);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &id);
        break;
    case Kind::Program:
        id = glCreateProgram();
        break;
    }
    return id;
}

// The id and context are captured by value because the owner is gone by the time a posted call
// runs. That call checks the context again: it may have closed meanwhile, and in a newer one the
// same id could name another object.
void Delete(Kind kind, GLuint id, unsigned context) {
    if (id == 0 || context != currentContext)
        return;
    if (!MainThread::IsCurrent())
        return MainThread::Post([=] { Delete(kind, id, context); });
    switch (kind) {
    case Kind::Buffer:
        return glDeleteBuffers(1, &id);
    case Kind::VertexArray:
        return glDeleteVertexArrays(1, &id);
    case Kind::Texture:
        return glDeleteTextures(1, &id);
    case Kind::Renderbuffer:
        return glDeleteRenderbuffers(1, &id);
    case Kind::Framebuffer:
        return glDeleteFramebuffers(1, &id);
    case Kind::Program:
        return glDeleteProgram(id);
    }
}

// The three tables below are indexed by the enum's value, so their order must follow the order in
// which the enum is declared.
GLenum TypeOf(Component component) {
    constexpr std::array<GLenum, 3> Types{GL_FLOAT, GL_UNSIGNED_BYTE, GL_INT_2_10_10_10_REV};
    return Types[std::to_underlying(component)];
}

GLenum LayoutOf(Format format) {
    constexpr std::array<GLenum, 3> Layouts{GL_RED, GL_RGB, GL_RGBA};
    return Layouts[std::to_underlying(format)];
}

GLint StorageOf(Format format) {
    constexpr std::array<GLint, 3> Storages{GL_R8, GL_RGB8, GL_RGBA8};
    return Storages[std::to_underlying(format)];
}

// The framebuffer to attach to must already be bound. A sample count of 0 asks GL for ordinary
// storage without multisampling.
void AttachRenderbuffer(const Name& buffer, GLenum attachment, GLenum storage, int samples, Size size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, storage, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

std::string_view ShaderSource(std::string_view file) {
    static constexpr std::pair<std::string_view, std::string_view> Sources[] = {
#include <ShaderSources.inc>
    };
    for (const auto& [name, text] : Sources)
        if (name == file)
            return text;
    // An unknown name yields a source that cannot compile, so the mistake turns up in the log with
    // the file's name.
    return "#error there is no such file";
}

// Works for shaders and programs alike, as their log functions take the same arguments. The text
// starts as zeros, so it is empty if GL writes nothing; a log longer than 2047 characters is cut.
template <class GetLog>
std::string InfoLog(GetLog getLog, GLuint id) {
    std::array<char, 2048> text{};
    getLog(id, text.size(), nullptr, text.data());
    return text.data();
}

void AttachShader(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    // GLSL demands that the version line comes before anything else, so the defines follow it.
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (const std::string& word : strings::Words(defines))
        source += fmt::format("#define {}\n", word);
    // Restarts the line count, so that errors give the line in the shader file. With two defines,
    // five lines precede this one, yet the file's first line is still reported as 1.
    source += fmt::format("#line 1\n{}", ShaderSource(file));

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        Log::Error("{} ({}): {}", file, defines, InfoLog(glGetShaderInfoLog, shader));
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion; it goes when the program does.
    glDeleteShader(shader);
}

} // namespace

ContextScope::ContextScope() {
    // Counts up from 1 and is never reset, so an object from a closed context cannot match a later
    // one, and 0 stays free for no context.
    static unsigned opened = 0;
    currentContext = ++opened;
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    isSoftware = renderer.contains("llvmpipe") || renderer.contains("softpipe");
    // Rows are tightly packed. An RGB row of 5 pixels has 15 bytes, but with GL's default
    // alignment of 4 it would be read as 16 and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

ContextScope::~ContextScope() {
    // From here on `Delete` returns at once for what is left, since those objects go with the
    // context.
    currentContext = 0;
}

bool ContextScope::IsOpen() {
    return currentContext != 0;
}

bool ContextScope::IsSoftware() {
    return isSoftware;
}

// The source keeps its kind but loses its id, so it deletes nothing and can still make a new
// object.
Name::Name(Name&& other) noexcept : mKind(other.mKind), mId(std::exchange(other.mId, 0)), mContext(other.mContext) {}

// Swapping hands the old object to `other`, whose destructor deletes it later.
Name& Name::operator=(Name&& other) noexcept {
    std::swap(mKind, other.mKind);
    std::swap(mId, other.mId);
    std::swap(mContext, other.mContext);
    return *this;
}

Name::~Name() {
    Delete(mKind, mId, mContext);
}

Name::operator bool() const {
    return mId != 0 && mContext == currentContext;
}

// Const because making the object late is invisible to the caller. An id from an earlier context
// is overwritten, not deleted.
unsigned Name::Id() const {
    if (!*this) {
        mId = Generate(mKind);
        mContext = currentContext;
    }
    return mId;
}

void Geometry::SetVertices(ByteView vertices, std::size_t stride, std::span<const Attribute> attributes) {
    mVertexCount = vertices.size() / stride;
    glBindVertexArray(mArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, mVertices.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STATIC_DRAW);
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        // Records the buffer bound just above in the vertex array, so the order of binds matters.
        // Types other than floats are normalized: a byte of 255 arrives in the shader as 1.0. The
        // offset is in bytes within the buffer, passed as a pointer because GL's signature wants
        // one.
        glVertexAttribPointer(attribute.location, attribute.count, TypeOf(attribute.type),
                              attribute.type != Component::Float, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::SetIndices(std::span<const std::uint16_t> indices) {
    SetIndexBytes(std::as_bytes(indices), sizeof indices[0]);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
    SetIndexBytes(std::as_bytes(indices), sizeof indices[0]);
}

void Geometry::SetIndexBytes(std::span<const std::byte> indices, std::size_t indexSize) {
    mIndexSize = indexSize;
    // The index buffer's binding belongs to the vertex array, so the right array must be bound
    // first, or another mesh would get these indices.
    glBindVertexArray(mArray.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices), indices.data(), GL_STATIC_DRAW);
}

void Geometry::Draw(std::size_t first, std::size_t count) const {
    glBindVertexArray(mArray.Id());
    if (mIndexSize == 0)
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    else if (mVertexCount > 0)
        glDrawRangeElements(GL_TRIANGLES, 0, mVertexCount - 1, static_cast<GLsizei>(count),
                            mIndexSize == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * mIndexSize));
}

void Texture::Allocate(Size size, Format format, const std::uint8_t* pixels) {
    // Has to be read before `Id()` below makes the object.
    const bool isNew = !mName;
    mHasLevels = false;
    // The same size and format reuse the storage and keep the sampling. The flag cleared above
    // makes the next `SetSampling` with mipmaps generate them from the new pixels.
    if (!isNew && pixels && size == mSize && format == mFormat)
        return Update({0, 0}, size, pixels);
    mSize = size;
    mFormat = format;
    glBindTexture(GL_TEXTURE_2D, Id());
    glTexImage2D(GL_TEXTURE_2D, 0, StorageOf(format), size.x, size.y, 0, LayoutOf(format), GL_UNSIGNED_BYTE, pixels);
    // GL's default minifying filter needs mipmaps, and without them a texture samples as
    // incomplete.
    if (isNew)
        SetSampling(Filter::Bilinear, Wrap::Clamp);
}

void Texture::Update(Size origin, Size size, const std::uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, Id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, LayoutOf(mFormat), GL_UNSIGNED_BYTE, pixels);
}

void Texture::SetLevel(int level, Size size, const std::uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, Id());
    glTexImage2D(GL_TEXTURE_2D, level, StorageOf(mFormat), size.x, size.y, 0, LayoutOf(mFormat), GL_UNSIGNED_BYTE,
                 pixels);
    // Levels are expected from large to small, so the 1 x 1 one marks the set as complete.
    mHasLevels = size == Size(1);
}

void Texture::SetSampling(Filter filter, Wrap wrap) {
    glBindTexture(GL_TEXTURE_2D, Id());
    // Generating would overwrite levels that were given by hand.
    if (filter == Filter::Mipmaps && !mHasLevels)
        glGenerateMipmap(GL_TEXTURE_2D);
    // Mipmaps apply only to shrinking, so enlarging falls back to linear.
    const GLint enlarged = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint edge = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarged);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == Filter::Mipmaps ? GL_LINEAR_MIPMAP_LINEAR : enlarged);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

void Texture::SelectUnit(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
}

void Texture::Bind(int unit) const {
    SelectUnit(unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

void Framebuffer::Bind(Size size) {
    // Tested before `Id()` makes the framebuffer, after which it would no longer look new. A new
    // context also counts as new, even at the same size.
    const bool fits = mName && size == mSize;
    mSize = size;
    glBindFramebuffer(GL_FRAMEBUFFER, mName.Id());
    if (!fits)
        Allocate();
    glViewport(0, 0, size.x, size.y);
}

// Works on the framebuffer that `Bind` has just bound, at the size it has just stored. Colour goes
// to a renderbuffer when multisampled and to a texture otherwise; depth has the same sample count,
// as GL requires.
void Framebuffer::Allocate() {
    if (mSamples > 1) {
        AttachRenderbuffer(mSampledColors, GL_COLOR_ATTACHMENT0, GL_RGBA8, mSamples, mSize);
    } else {
        mTexture.Allocate(mSize, Format::Rgba8);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTexture.Id(), 0);
    }
    AttachRenderbuffer(mDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, mSamples, mSize);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Cannot draw a picture of {} x {} pixels", mSize.x, mSize.y);
}

void Framebuffer::ResolveInto(Framebuffer& target) const {
    target.Bind(mSize);
    // `target.Bind` has set both the reading and the drawing side, so the reading side is pointed
    // back here afterwards. Resolving samples needs equal rectangles, hence the target takes this
    // size.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mName.Id());
    glBlitFramebuffer(0, 0, mSize.x, mSize.y, 0, 0, mSize.x, mSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::CopyInto(Size origin) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mName.Id());
    glBlitFramebuffer(0, 0, mSize.x, mSize.y, origin.x, origin.y, origin.x + mSize.x, origin.y + mSize.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Only for a single sample: GL refuses to read pixels from a multisampled framebuffer, which must
// be resolved first.
Bytes Framebuffer::ReadPixels() const {
    Bytes pixels(std::size_t{4} * mSize.x * mSize.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mName.Id());
    glReadPixels(0, 0, mSize.x, mSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

Program::Program(std::string_view vertexName, std::string_view fragmentName, std::string defines)
    : mVertexName(vertexName), mFragmentName(fragmentName), mDefines(std::move(defines)) {}

void Program::Use() {
    if (!mName)
        Link();
    glUseProgram(mName.Id());
}

void Program::Link() {
    // Locations belong to one linked program, and this may be a new one after a change of context.
    mLocations.clear();
    // Makes the program, so `mName` is set even if linking then fails. The failure is therefore
    // logged once and not on each use.
    const GLuint id = mName.Id();
    AttachShader(id, GL_VERTEX_SHADER, mVertexName + ".vert", mDefines);
    AttachShader(id, GL_FRAGMENT_SHADER, mFragmentName + ".frag", mDefines);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked)
        Log::Error("Shader {} ({}): {}", mFragmentName, mDefines, InfoLog(glGetProgramInfoLog, id));
}

int Program::Location(std::string_view uniform) {
    if (!mName)
        Link();
    if (const auto known = mLocations.find(uniform); known != mLocations.end())
        return known->second;
    const std::string name(uniform);
    // A missing uniform is remembered too, as -1, so GL is asked just once for each name.
    return mLocations[name] = glGetUniformLocation(mName.Id(), name.c_str());
}

// The overloads write to whichever program is in use, so `Use` must come first. An integer also
// serves for a sampler, as its texture unit.
void Program::Set(int location, int value) {
    glUniform1i(location, value);
}

void Program::Set(int location, float value) {
    glUniform1f(location, value);
}

void Program::Set(int location, Vec2 value) {
    glUniform2f(location, value.x, value.y);
}

void Program::Set(int location, Vec3 value) {
    glUniform3f(location, value.x, value.y, value.z);
}

void Program::Set(int location, Vec4 value) {
    glUniform4f(location, value.x, value.y, value.z, value.w);
}

void Program::Set(int location, Color value) {
    glUniform4f(location, value.r, value.g, value.b, value.a);
}

void Program::Set(int location, const Mat4& value) {
    // GLM stores columns first, as GL expects, so nothing is transposed; the pointer to the first
    // column reaches all 16 floats.
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

// The span must not be empty, as its first element is read. The count is in vectors: 3 values send
// 12 floats.
void Program::Set(int location, std::span<const Vec4> values) {
    glUniform4fv(location, static_cast<GLsizei>(values.size()), &values[0].x);
}

} // namespace soma::gl
