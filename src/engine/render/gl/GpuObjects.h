#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <unordered_map>
#include <utility>

#include "engine/render/gl/ShaderSource.h"

namespace Engine {

/// Owns one GL object.
class GlName {
public:
    GlName() = default;
    GlName(void (*generate)(GLsizei, GLuint*), void (*remove)(GLsizei, const GLuint*)) : _remove(remove) {
        generate(1, &_name);
    }
    GlName(GlName&& other) noexcept { *this = std::move(other); }
    GlName& operator=(GlName&& other) noexcept {
        std::swap(_name, other._name);
        std::swap(_remove, other._remove);
        return *this;
    }
    ~GlName() {
        if (_name)
            _remove(1, &_name);
    }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
    void (*_remove)(GLsizei, const GLuint*) = nullptr;
};

/// A linked pair of shaders. Throws with the compiler's complaint when they do not build.
class Program {
public:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    explicit Program(const ShaderSource& source);
    Program(const Program&) = delete;
    ~Program();

    void Use() const;
    /// -1, which GL ignores, when the program has no use for it.
    GLint Location(std::string_view name) const;
    /// The uniforms that materials and shader globals fill.
    const std::vector<Uniform>& Properties() const { return _properties; }

private:
    GLuint _name;
    std::vector<Uniform> _properties;
    std::vector<Uniform> _others;
};

/// Somewhere to draw that is not the screen.
struct Framebuffer {
    /// Draws into `texture`, with a depth buffer of `depthFormat` unless that is 0.
    static Framebuffer OnTexture(GLuint texture, int width, int height, GLenum depthFormat);
    static Framebuffer Multisampled(int width, int height, int samples, GLenum colorFormat);
    /// Only a depth texture, set up for comparing.
    static Framebuffer ForShadows(int size);

    int width = 0;
    int height = 0;
    GlName name;
    GlName color;
    GlName depth;
};

/// The graphics device's copies of meshes and textures, and its programs. Each is made when first asked for, kept up
/// to date, and freed after its original has gone.
class GpuCache {
public:
    const Program& ProgramFor(ProgramKey key);
    /// Binds the mesh's vertex array. Answers its index buffer.
    GLuint Bind(const MeshPtr& mesh);
    GLuint Bind(const TexturePtr& texture, int unit);
    /// How many of the texture's rows its bound copy holds: all of them but for one that grows by rows.
    int RowsHeld(const Texture& texture) const;
    const Framebuffer& FramebufferOf(const TexturePtr& texture);
    void FreeOrphans();

private:
    struct MeshCopy {
        std::weak_ptr<Mesh> original;
        uint64_t revision = 0;
        GlName layout;
        GlName vertices;
        GlName indices;
    };

    struct TextureCopy {
        std::weak_ptr<Texture> original;
        GlName name;
        Framebuffer framebuffer;
        int rows = 0;  ///< that the storage holds
    };

    static void Upload(const Mesh& mesh, const MeshCopy& copy);

    std::map<ProgramKey, Program> _programs;
    std::unordered_map<const Mesh*, MeshCopy> _meshes;
    std::unordered_map<const Texture*, TextureCopy> _textures;
};

/// GL takes offsets into buffers as pointers.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace Engine
