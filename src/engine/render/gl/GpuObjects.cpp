/*
 * Builds GL programs and framebuffers, and keeps the device's copies of meshes and textures in
 * step with their originals. The cache finds a copy by the address of its original and holds a
 * weak pointer to it, which tells a live copy from one whose original has gone. Binding a mesh or
 * texture is also what uploads it: changes since the last bind are sent then, so a copy is current
 * only as of its last bind. A texture's framebuffer is made on request and lives in the same entry
 * as the texture. Objects are freed when their owners are destroyed or replaced, so all of this
 * needs the GL context to be current.
 */
#include "engine/render/gl/GpuObjects.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Engine {
namespace {

// Compiles one stage and attaches it to the program. The complaint is read before the shader is
// deleted, because the name may not be used freely afterwards.
void Attach(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char complaint[1024] = {};
    glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
    // GL only marks an attached shader for deletion and frees it along with the program. Doing
    // this ahead of the check covers both outcomes.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(std::string("A shader does not compile: ") + complaint);
}

// Works on the framebuffer that is bound at the time, so BindEmpty must come first. With 0 samples
// the storage is an ordinary, single-sampled one. The caller has to keep the answer, since
// dropping it deletes the buffer.
GlName AttachBuffer(GLenum attachment, GLenum format, int width, int height, int samples) {
    GlName buffer(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

// The new framebuffer stays bound on return, and the attaching calls that follow depend on that.
Framebuffer BindEmpty(int width, int height) {
    Framebuffer framebuffer{width, height, GlName(glGenFramebuffers, glDeleteFramebuffers)};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name);
    return framebuffer;
}

void SetSampling(GLint shrink, GLint enlarge, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrink);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

// Links both stages, then sorts the active uniforms by the first letter of their names. Those
// starting with 'u' are set by the device through Location; the others are filled from materials
// and globals.
Program::Program(const ShaderSource& source) : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, source.vertex);
    Attach(_name, GL_FRAGMENT_SHADER, source.fragment);
    glLinkProgram(_name);
    char text[1024] = {};
    GLint result = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &result);
    if (!result) {
        glGetProgramInfoLog(_name, sizeof text, nullptr, text);
        throw std::runtime_error(std::string("A shader does not link: ") + text);
    }
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &result);
    // GL reports an array under the name of its first element, so the joints are listed as
    // "uJoints[0]" and must be asked for by that name.
    for (GLint i = 0; i < result; ++i) {
        GLint count = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, sizeof text, nullptr, &count, &type, text);
        (text[0] == 'u' ? _others : _properties).push_back({text, glGetUniformLocation(_name, text), type});
    }
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::Use() const {
    glUseProgram(_name);
}

// Searches only the names that start with 'u'. A material property answers -1 here even when the
// program uses it.
GLint Program::Location(std::string_view name) const {
    const auto found = std::ranges::find(_others, name, &Uniform::name);
    return found == _others.end() ? -1 : found->location;
}

// The texture stays the property of the caller: `color` is left empty, so destroying the
// framebuffer does not delete the texture.
Framebuffer Framebuffer::OnTexture(GLuint texture, int width, int height, GLenum depthFormat) {
    Framebuffer framebuffer = BindEmpty(width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (depthFormat)
        framebuffer.depth = AttachBuffer(GL_DEPTH_ATTACHMENT, depthFormat, width, height, 0);
    return framebuffer;
}

// Colour and depth get the same sample count, without which GL calls the framebuffer incomplete.
Framebuffer Framebuffer::Multisampled(int width, int height, int samples, GLenum colorFormat) {
    Framebuffer framebuffer = BindEmpty(width, height);
    framebuffer.color = AttachBuffer(GL_COLOR_ATTACHMENT0, colorFormat, width, height, samples);
    framebuffer.depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
    return framebuffer;
}

Framebuffer Framebuffer::ForShadows(int size) {
    Framebuffer framebuffer = BindEmpty(size, size);
    framebuffer.depth = GlName(glGenTextures, glDeleteTextures);
    glBindTexture(GL_TEXTURE_2D, framebuffer.depth);
    // This storage is immutable, so another size needs a new texture and not a second call.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Sampling now answers how a reference depth compares with the stored one, not the depth
    // itself. Linear filtering of a depth texture is only allowed in this mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, framebuffer.depth, 0);
    return framebuffer;
}

// The shader is mapped by ProgramOf before the lookup, so shaders that map to the same one share a
// program. References handed out stay valid, because a std::map does not move its entries when
// others are added. If building throws, nothing is stored and the next request tries again.
const Program& GpuCache::ProgramFor(ProgramKey key) {
    key.shader = ProgramOf(key.shader);
    auto found = _programs.find(key);
    if (found == _programs.end())
        found = _programs.emplace(key, ShaderSource::For(key)).first;
    return found->second;
}

GLuint GpuCache::Bind(const MeshPtr& mesh) {
    MeshCopy& copy = _meshes[mesh.get()];
    // True for an entry just created and also for one whose mesh has died and whose address a new
    // mesh now has. Either way the entry is replaced, and the old GL objects are deleted with it.
    const bool isNew = copy.original.expired();
    if (isNew)
        copy = {mesh, 0, GlName(glGenVertexArrays, glDeleteVertexArrays), GlName(glGenBuffers, glDeleteBuffers),
                GlName(glGenBuffers, glDeleteBuffers)};
    // Must precede Upload, which records attribute pointers and the index buffer in whichever
    // vertex array is bound.
    glBindVertexArray(copy.layout);
    if (isNew || copy.revision != mesh->Revision())
        Upload(*mesh, copy);
    copy.revision = mesh->Revision();
    return copy.indices;
}

// Packs the mesh's lists into one interleaved buffer. A mesh with positions, normals and uvs has a
// stride of 12 + 12 + 8 = 32 bytes, with the normal at 12 and the uv at 24.
void GpuCache::Upload(const Mesh& mesh, const MeshCopy& copy) {
    const struct {
        VertexInput input;
        std::span<const std::byte> bytes;
        GLint width;
        GLenum type;
        size_t size;  ///< of one vertex's value
    } lists[] = {
        {InPosition, std::as_bytes(std::span(mesh.vertices)), 3, GL_FLOAT, sizeof(Vec3)},
        {InNormal, std::as_bytes(std::span(mesh.normals)), 3, GL_FLOAT, sizeof(Vec3)},
        {InColor, std::as_bytes(std::span(mesh.colors)), 4, GL_UNSIGNED_BYTE, sizeof(Pixel)},
        {InUv, std::as_bytes(std::span(mesh.uvs)), 2, GL_FLOAT, sizeof(Vec2)},
        {InJoints, std::as_bytes(std::span(mesh.joints)), 4, GL_UNSIGNED_BYTE, sizeof(glm::u8vec4)},
        {InWeights, std::as_bytes(std::span(mesh.weights)), 4, GL_FLOAT, sizeof(Vec4)},
    };
    // The values of a vertex lie together. The layout then depends only on which lists a mesh has, and not on how
    // many vertices it has, so that meshes of one kind share the driver's machine code for fetching them.
    size_t stride = 0;
    for (const auto& list : lists)
        stride += list.bytes.empty() ? 0 : list.size;
    // Starts as zeros, which is what vertices get where a list is shorter than the positions.
    std::vector<std::byte> all(stride * mesh.vertices.size());
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    size_t offset = 0;
    for (const auto& list : lists) {
        (list.bytes.empty() ? glDisableVertexAttribArray : glEnableVertexAttribArray)(list.input);
        // A disabled attribute takes no room. The shader then reads the constant that Submit sets
        // for colours and normals.
        if (list.bytes.empty())
            continue;
        // Only colours are normalized, so a byte of 255 arrives as 1.0, while a joint number of 3
        // arrives as 3.0.
        glVertexAttribPointer(list.input, list.width, list.type, list.input == InColor, static_cast<GLsizei>(stride),
                              BufferOffset(offset));
        // With 10 vertices and 8 uvs, 8 are copied; with 12 uvs the last two are left out.
        const size_t count = std::min(mesh.vertices.size(), list.bytes.size() / list.size);
        for (size_t vertex = 0; vertex < count; ++vertex)
            std::memcpy(&all[vertex * stride + offset], &list.bytes[vertex * list.size], list.size);
        offset += list.size;
    }
    glBufferData(GL_ARRAY_BUFFER, std::ssize(all), all.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(mesh.triangles) * 4, mesh.triangles.data(), GL_STATIC_DRAW);
    // The instance matrix takes three attributes that advance once per instance. Their pointers
    // are set in Submit, since the matrices lie in another buffer that is refilled for each batch.
    for (GLuint row = 0; row < 3; ++row) {
        glEnableVertexAttribArray(InMatrix + row);
        glVertexAttribDivisor(InMatrix + row, 1);
    }
}

// Leaves `unit` active and the texture bound to it. Replacing an entry also drops its framebuffer,
// which belonged to the old texture.
GLuint GpuCache::Bind(const TexturePtr& texture, int unit) {
    TextureCopy& copy = _textures[texture.get()];
    const bool isNew = copy.original.expired();
    if (isNew)
        copy = {texture, GlName(glGenTextures, glDeleteTextures)};
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);

    // A new copy takes every row ever written, since another device may have taken the changes before.
    PixelRect rows = texture->TakeChangedRows();
    if (isNew) {
        const GLint filter = texture->smooth ? GL_LINEAR : GL_NEAREST;
        SetSampling(texture->mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter, filter,
                    texture->wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // Storage for a texture that grows by rows comes in bands, so that a large page of the atlas that is mostly
    // empty costs little. The driver clears new storage, and a new picture is clear until written, so only the rows
    // written are copied; storage made larger starts again empty and takes all of them.
    constexpr int Band = 256;
    // With 300 rows written this gives 512, or the texture's full height if that is less. With
    // nothing written it is still one band of 256.
    const int needed =
        texture->growsByRows
            ? std::min(texture->Height(), std::max(Band, (texture->WrittenRows().height + Band - 1) / Band * Band))
            : texture->Height();
    if (isNew || needed > copy.rows) {
        // Replaces the changed rows taken above, because the call below discards what the old
        // storage held.
        rows = texture->WrittenRows();
        copy.rows = needed;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), copy.rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // The pixel index uses rows.width as the length of a row, so the rectangle has to span the
    // whole width: row 10 of a 512 wide texture starts at pixel 5120.
    if (rows.height > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.y, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        &texture->Pixels()[static_cast<size_t>(rows.y) * rows.width]);
    }
    // A new texture needs its smaller levels even when nothing has been written, as its filter
    // reads them and GL treats a texture without them as incomplete.
    if (texture->mipmaps && (isNew || rows.height > 0))
        glGenerateMipmap(GL_TEXTURE_2D);
    return copy.name;
}

// A texture that was never bound answers its full height.
int GpuCache::RowsHeld(const Texture& texture) const {
    const auto found = _textures.find(&texture);
    return found == _textures.end() ? texture.Height() : found->second.rows;
}

// Binding first makes sure that the entry and its storage exist before they are attached. This
// uses unit 0. An existing framebuffer is not bound here, so callers bind the answer themselves.
const Framebuffer& GpuCache::FramebufferOf(const TexturePtr& texture) {
    const GLuint name = Bind(texture, 0);
    Framebuffer& framebuffer = _textures[texture.get()].framebuffer;
    if (!framebuffer.name)
        framebuffer = Framebuffer::OnTexture(name, texture->Width(), texture->Height(),
                                             texture->depthBits > 16 ? GL_DEPTH_COMPONENT24
                                             : texture->depthBits    ? GL_DEPTH_COMPONENT16
                                                                     : 0);
    return framebuffer;
}

// Erasing an entry deletes its GL objects and ends references from FramebufferOf to it. Programs
// are kept.
void GpuCache::FreeOrphans() {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_textures, isOrphan);
}

}  // namespace Engine
