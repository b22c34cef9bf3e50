/*
 * Draws view plans and overlays through OpenGL ES, taking programs, meshes and textures from the
 * cache. BeginFrame sets the size and switches that the frame's draws use. A view plan then goes
 * through shadows, sky, world and foreground into a texture, a multisampled buffer or the screen,
 * and is finished by resolving and by its effect; overlays go straight onto the screen. GL state
 * outlives each draw, so the batch and overlay paths each set the depth, culling and blending they
 * rely on. Texture units are shared out so that the shadow picture stays bound while materials
 * change.
 */
#include "engine/render/gl/GraphicsDevice.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/ShaderGlobals.h"
#include "engine/render/frame/SkyShapes.h"

namespace Engine {
namespace {

/// Unit 0 is for uploads and the overlay's picture.
constexpr int ShadowUnit = 1;
// Materials' textures take units from here upwards: a program with three of them uses 2, 3 and 4,
// and leaves the shadows on unit 1 alone.
constexpr int FirstPropertyUnit = 2;

/// The nearest share of the depth buffer, which the world never reaches, is kept for the foreground.
constexpr float ForegroundDepth = 0.1f;

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

// At a source alpha of 0.25, GL_ONE_MINUS_SRC_ALPHA gives a quarter of the new colour and three
// quarters of the old, while GL_ONE adds the quarter to the whole of the old.
void BlendOnto(GLenum destination) {
    glEnable(GL_BLEND);
    // The target's alpha stays as it is, so that a window never turns see-through.
    glBlendFuncSeparate(GL_SRC_ALPHA, destination, GL_ZERO, GL_ONE);
}

// Derives the fixed state from the shader and the pass, and sets all of it each time, since the
// batch before may have left anything.
void SetDrawingState(const Batch& batch) {
    const Shader shader = batch.material->GetShader();
    const bool flat = batch.pass == Pass::Blob || batch.pass == Pass::SkyDome || batch.pass == Pass::Sun;
    const bool oneSided = shader == Shader::Lit || shader == Shader::Glow || shader == Shader::Ground ||
                          shader == Shader::Terrain || shader == Shader::PreBuild || shader == Shader::Ghost;
    // Blending by shader applies to the surface pass alone. The same material is solid when it is
    // drawn as an outline or a shadow caster.
    const bool seeThrough = IsSeeThrough(shader) && batch.pass == Pass::Surface;
    // These three blend and yet write depth, so what is drawn later behind them is hidden. The
    // other see-through shaders leave the depth buffer as it was.
    const bool hides =
        !seeThrough || shader == Shader::Sea || shader == Shader::PreBuild || shader == Shader::RegionFog;

    // Without the depth test GL writes no depth either, so flat batches simply cover each other in
    // list order.
    Switch(GL_DEPTH_TEST, !flat);
    glDepthMask(batch.pass != Pass::Outline && hides);
    Switch(GL_CULL_FACE, oneSided && !flat);
    // Mirroring turns the winding of a triangle round. Without this switch, culling would remove
    // the front of a mirrored mesh and show its back.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    // Where blobs overlap, GL_MIN keeps the darker value, so two shadows do not add up. It ignores
    // the blend factors, but blending still has to be enabled below for it to apply.
    glBlendEquation(batch.pass == Pass::Blob ? GL_MIN : GL_FUNC_ADD);
    if (seeThrough || batch.pass == Pass::Sun || batch.pass == Pass::Blob)
        BlendOnto(shader == Shader::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    else
        glDisable(GL_BLEND);
}

// A clear obeys the depth mask, which an outline or a see-through batch may have left off. The
// default white stands for no shadow in the blob picture.
void Clear(GLbitfield buffers, const Vec4& color = Vec4(1)) {
    glDepthMask(GL_TRUE);
    glClearColor(color.x, color.y, color.z, color.w);
    glClear(buffers);
}

void DrawInto(GLuint framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void DrawInto(const Framebuffer& framebuffer) {
    DrawInto(framebuffer.name, framebuffer.width, framebuffer.height);
}

/// The upper three rows of each matrix, which is all that the shaders take.
std::vector<glm::mat3x4> RowsOf(const std::vector<Mat4>& matrices) {
    std::vector<glm::mat3x4> rows;
    rows.reserve(matrices.size());
    // Transposing puts the rows where the first three columns are, and the smaller type drops the
    // fourth. A move by (5, 6, 7) becomes (1, 0, 0, 5), (0, 1, 0, 6) and (0, 0, 1, 7), so 48 bytes
    // hold what would take 64.
    for (const Mat4& matrix : matrices)
        rows.emplace_back(glm::transpose(matrix));
    return rows;
}

// Gives the buffer new storage on each call, so that the driver need not wait for draws that still
// read the old. The buffer stays bound, which the attribute pointers in Submit depend on; an index
// buffer is recorded in the bound vertex array.
template <typename T>
void Stream(GLenum target, GLuint buffer, const std::vector<T>& values) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STREAM_DRAW);
}

// A change of size makes a new Texture, for which the cache makes a new copy; the old one is freed
// as an orphan. Depth bits are not compared, as each caller passes the same number every time.
void Resize(TexturePtr& texture, int width, int height, int depthBits) {
    if (texture && texture->Width() == width && texture->Height() == height)
        return;
    texture = std::make_shared<Texture>(width, height);
    texture->depthBits = depthBits;
}

/// Left, bottom, width and height of what the run covers.
Vec4 BoundsOf(const OverlayBatch& overlay, const OverlayBatch::Run& run) {
    const auto indices = std::span(overlay.Indices()).subspan(run.firstIndex, run.indexCount);
    Vec2 low = overlay.Vertices()[indices.front()].position;
    // Starting one unit up keeps width and height at 1 or more, even if all the points coincide.
    // The run must have at least one index.
    Vec2 high = low + 1.0f;
    for (const uint32_t index : indices) {
        low = glm::min(low, overlay.Vertices()[index].position);
        high = glm::max(high, overlay.Vertices()[index].position);
    }
    return {low, high - low};
}

}  // namespace

GraphicsDevice::GraphicsDevice() {
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    // Multisampled pictures are resolved onto the screen, which demands a matching format, so it
    // is worked out from whether the screen has alpha. The query concerns the bound framebuffer,
    // hence the bind to 0 before it.
    _screenFormat = alphaBits ? GL_RGBA8 : GL_RGB8;
    glGetIntegerv(GL_MAX_SAMPLES, &_mostSamples);
    // Lets through a surface at exactly the depth already stored, including the farthest depth, 1,
    // that a clear leaves.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);

    // The layout remembers the buffer's name and not its storage, so describing it once is enough
    // although DrawFlat refills the buffer each time.
    glBindVertexArray(_flatLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _flatVertices);
    const auto describe = [](VertexInput input, GLint width, GLenum type, size_t offset) {
        glEnableVertexAttribArray(input);
        glVertexAttribPointer(input, width, type, type != GL_FLOAT, sizeof(OverlayVertex), BufferOffset(offset));
    };
    describe(InPosition, 2, GL_FLOAT, offsetof(OverlayVertex, position));
    describe(InUv, 2, GL_FLOAT, offsetof(OverlayVertex, uv));
    describe(InColor, 4, GL_UNSIGNED_BYTE, offsetof(OverlayVertex, color));
}

// Draws small samples so that programs are built before the first frame; the cache keeps them for
// frames with the same switches. Meanwhile `_preparing` makes FillProperties use fixed values in
// place of the shader globals.
void GraphicsDevice::Prepare(const std::function<bool()>& enough, unsigned switches) {
    _preparing = true;
    _switches = switches;
    _width = _height = 1;
    // One pixel in the corner, which the first frame clears.
    const auto corner = [](Vec2 position) { return OverlayVertex{position, position, Pixel(0)}; };
    OverlayBatch dot;
    dot.AddQuad({_white}, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    Draw(dot);

    // The world's programs, most costly first, each in a view of its own. The driver makes a program's machine code
    // for each state that it meets, and much of that code is shared with the state that the first frame brings.
    auto box = Mesh::Box(Vec3(1));
    // Vertex layout follows from the lists that a mesh has, so the colours give the box the layout
    // of a coloured mesh.
    box->colors.assign(box->vertices.size(), Pixel(255));
    const auto view = [](std::vector<Batch> ViewPlan::*list, const MeshPtr& mesh, Shader shader, Pass pass) {
        // Map mode makes Foliage and Ground build the variants that receive shadows. The map size
        // must not be zero, because Prepare divides by it.
        ViewPlan plan{.shadows = ShadowMode::Map, .shadowMapSize = 1024};
        (plan.*list)
            .push_back(
                {.mesh = mesh, .material = std::make_shared<Material>(shader), .matrices = {Mat4(1)}, .pass = pass});
        return plan;
    };
    const ViewPlan views[] = {
        view(&ViewPlan::casters, box, Shader::Foliage, Pass::ShadowCaster),
        view(&ViewPlan::world, box, Shader::Foliage, Pass::Surface),
        view(&ViewPlan::world, SeaDisc(), Shader::Sea, Pass::Surface),
        view(&ViewPlan::sky, SkyShapes::Get().dome, Shader::Sky, Pass::SkyDome),
        view(&ViewPlan::world, box, Shader::Ground, Pass::Surface),
        view(&ViewPlan::sky, SkyShapes::Get().clouds, Shader::Sky, Pass::Clouds),
    };
    for (const ViewPlan& plan : views) {
        // Asked before each view, so the caller can stop between programs but not in the middle of
        // one. The overlay dot above is drawn in any case.
        if (enough())
            break;
        Draw(plan);
    }
    _width = _height = 0;
    _preparing = false;
}

void GraphicsDevice::BeginFrame(int width, int height) {
    _width = width;
    _height = height;
    // Read once here, so that every program of the frame is chosen with the same switches.
    _switches = ProgramKey::GlobalSwitches();
    _screenDrawn = false;
    _statistics = {};
    // Done before any drawing, when no framebuffer reference from the cache is in use.
    _cache.FreeOrphans();
}

// Shadows come first because they bind framebuffers of their own; BindTarget then sets the one for
// the picture.
void GraphicsDevice::Draw(const ViewPlan& plan) {
    DrawShadows(plan);
    BindTarget(plan);
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, plan.clearColor);
    if (!plan.sky.empty()) {
        DrawBatches(plan, plan.sky, plan.skyViewProjection);
        // The sky is drawn with its own projection, at most ten units away. Its depths would hide
        // a world that lies farther off, so only its colours are kept.
        Clear(GL_DEPTH_BUFFER_BIT);
    }
    // World depths are squeezed into 0.1 to 1 and foreground depths into 0 to 0.1. A depth of 0.5
    // becomes 0.55 in the world and 0.05 in the foreground, so the foreground stays in front while
    // its own parts still hide each other.
    glDepthRangef(ForegroundDepth, 1);
    DrawBatches(plan, plan.world, plan.viewProjection);
    glDepthRangef(0, ForegroundDepth);
    DrawBatches(plan, plan.foreground, plan.viewProjection);
    // Shadows and sky in later plans expect the full range.
    glDepthRangef(0, 1);
    Finish(plan);
}

void GraphicsDevice::Draw(const OverlayBatch& overlay) {
    DrawInto(0, _width, _height);
    // A view on the screen is kept and drawn over. A plan with a target does not count as one,
    // since Finish returns before noting it.
    if (!_screenDrawn)
        Clear(GL_COLOR_BUFFER_BIT, {0, 0, 0, 1});
    DrawFlat(overlay);
}

TexturePtr GraphicsDevice::ReadScreen() const {
    std::vector<Pixel> pixels(static_cast<size_t>(_width) * _height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The screen's alpha may hold anything, so the picture is made opaque.
    for (Pixel& pixel : pixels)
        pixel.w = 255;
    auto picture = std::make_shared<Texture>(_width, _height);
    // GL hands over the bottom row first, and the picture starts at the top: with a height of 4,
    // row 0 goes to row 3.
    for (int row = 0; row < _height; ++row)
        picture->SetPixels({0, _height - 1 - row, _width, 1},
                           std::span(pixels).subspan(static_cast<size_t>(row) * _width));
    return picture;
}

// Draws the casters as seen from the light, either as darkening on a white colour texture or as
// plain depth, and leaves the result on the shadow unit for the surfaces that follow.
void GraphicsDevice::DrawShadows(const ViewPlan& plan) {
    if (plan.shadows == ShadowMode::None)
        return;
    if (plan.shadows == ShadowMode::Blobs) {
        Resize(_blobs, plan.shadowMapSize, plan.shadowMapSize, 0);
        DrawInto(_cache.FramebufferOf(_blobs));
    } else {
        // The width is 0 until the first map is made, so this also covers first use.
        if (_shadowMap.width != plan.shadowMapSize)
            _shadowMap = Framebuffer::ForShadows(plan.shadowMapSize);
        DrawInto(_shadowMap);
    }
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawBatches(plan, plan.casters, plan.shadowViewProjection);

    if (plan.shadows == ShadowMode::Blobs) {
        _cache.Bind(_blobs, ShadowUnit);
    } else {
        glActiveTexture(GL_TEXTURE0 + ShadowUnit);
        glBindTexture(GL_TEXTURE_2D, _shadowMap.depth);
    }
}

// Chooses where the plan is drawn; Finish makes the same choices to bring the picture to the
// screen, so the two must change together. A target comes first, and then neither samples nor an
// effect apply.
void GraphicsDevice::BindTarget(const ViewPlan& plan) {
    glActiveTexture(GL_TEXTURE0);
    if (plan.target)
        return DrawInto(_cache.FramebufferOf(plan.target));
    // The depth bits are for plans without multisampling, which draw the scene directly into this
    // texture.
    if (plan.effect)
        Resize(_finished, _width, _height, 24);
    if (plan.samples > 0) {
        // Resolving is only allowed between buffers of one format.
        const GLenum format = plan.effect ? GL_RGBA8 : _screenFormat;
        // The buffer is kept from frame to frame and rebuilt when its size or format differs. A
        // request for 8 samples on a device that allows 4 gets 4.
        if (_multisampled.width != _width || _multisampled.height != _height || _multisampledFormat != format)
            _multisampled = Framebuffer::Multisampled(_width, _height, std::min(plan.samples, _mostSamples), format);
        _multisampledFormat = format;
        return DrawInto(_multisampled);
    }
    DrawInto(plan.effect ? _cache.FramebufferOf(_finished).name : GLuint{0}, _width, _height);
}

void GraphicsDevice::Finish(const ViewPlan& plan) {
    if (plan.target)
        return;
    _screenDrawn = true;
    if (plan.samples > 0) {
        DrawInto(plan.effect ? _cache.FramebufferOf(_finished).name : GLuint{0}, _width, _height);
        // DrawInto binds a framebuffer for reading as well as drawing, so the source has to be set
        // after it.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled.name);
        // The copy also merges the samples of each pixel. For that GL ES requires both rectangles
        // to be the same.
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (plan.effect) {
        // The effect is drawn as an overlay quad over the whole screen. At 800 by 600, uv (1, 1)
        // lands on pixel (800, 600).
        const auto corner = [this](Vec2 uv) { return OverlayVertex{uv * Vec2(_width, _height), uv, Pixel(255)}; };
        OverlayBatch picture;
        picture.AddQuad({_finished, plan.effect}, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
        DrawInto(0, _width, _height);
        DrawFlat(picture);
    }
}

// Keeps the order of the list, on which blended batches depend. Uniforms go to the program in use,
// so the matrix is set after Prepare.
void GraphicsDevice::DrawBatches(const ViewPlan& plan, const std::vector<Batch>& batches, const Mat4& viewProjection) {
    for (const Batch& batch : batches) {
        const Program& program = Prepare(plan, batch);
        glUniformMatrix4fv(program.Location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        SetDrawingState(batch);
        Submit(batch);
    }
}

const Program& GraphicsDevice::Prepare(const ViewPlan& plan, const Batch& batch) {
    const Shader shader = batch.material->GetShader();
    // A shadow map falls on everything sunlit, blobs on land alone. A Lit mesh under blobs
    // therefore uses the program without shadows.
    const bool shadowed = batch.pass == Pass::Surface && batch.receivesShadows &&
                          (plan.shadows == ShadowMode::Map ? IsSunlit(shader) : IsLand(shader));
    const Program& program = _cache.ProgramFor(
        {shader, batch.pass, shadowed ? plan.shadows : ShadowMode::None, !batch.joints.empty(), _switches});
    program.Use();
    FillProperties(program, *batch.material);

    glUniform1f(program.Location("uTime"), plan.time);
    glUniform3fv(program.Location("uEye"), 1, glm::value_ptr(plan.eye));
    glUniform2f(program.Location("uScreen"), static_cast<float>(_width), static_cast<float>(_height));
    glUniform4fv(program.Location("uOutline"), 1, glm::value_ptr(batch.material->Outline()));
    if (shader == Shader::PreBuild)
        glUniform2f(program.Location("uMeshHeights"), batch.mesh->Measure().box.min.y, batch.mesh->Measure().box.max.y);
    if (shadowed) {
        glUniform1i(program.Location("uShadows"), ShadowUnit);
        glUniform1f(program.Location("uShadowTexel"), plan.shadows == ShadowMode::Map ? plan.shadowTexel : 0);
        // One texel in texture coordinates, about 0.00098 for a map of 1024.
        glUniform1f(program.Location("uShadowStep"), 1 / static_cast<float>(plan.shadowMapSize));
        glUniformMatrix4fv(program.Location("uShadowViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(plan.shadowViewProjection));
    }
    // An unskinned batch has no first joint to point at. The temporary rows last until the call
    // ends, by which time GL has copied them.
    if (!batch.joints.empty())
        glUniformMatrix3x4fv(program.Location("uJoints[0]"), static_cast<GLsizei>(batch.joints.size()), GL_FALSE,
                             glm::value_ptr(RowsOf(batch.joints).front()));
    return program;
}

void GraphicsDevice::Submit(const Batch& batch) {
    const GLuint indices = _cache.Bind(batch.mesh);
    // Constants for attributes the mesh lacks: white, and a normal pointing up. They belong to the
    // context and not to the vertex array, so they are set for each batch.
    if (batch.mesh->colors.empty())
        glVertexAttrib4f(InColor, 1, 1, 1, 1);
    if (batch.mesh->normals.empty())
        glVertexAttrib3f(InNormal, 0, 1, 0);

    Stream(GL_ARRAY_BUFFER, _instances, RowsOf(batch.matrices));
    // Refers to the instance buffer that Stream has just left bound. The rows start at bytes 0, 16
    // and 32 of each 48.
    for (GLuint row = 0; row < 3; ++row)
        glVertexAttribPointer(InMatrix + row, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat3x4),
                              BufferOffset(row * sizeof(Vec4)));

    Mesh::Range range = batch.mesh->Submesh(batch.submesh);
    if (batch.someTriangles) {
        Stream(GL_ELEMENT_ARRAY_BUFFER, _someIndices, *batch.someTriangles);
        range = {0, static_cast<uint32_t>(batch.someTriangles->size())};
    } else {
        // The vertex array remembers its last index buffer, which may be `_someIndices` from an
        // earlier batch of the same mesh.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    }
    // The range counts indices and GL wants bytes, so a first index of 300 becomes 1200.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                            BufferOffset(range.first * sizeof(uint32_t)), static_cast<GLsizei>(batch.matrices.size()));
    Count(batch.TriangleCount());
}

void GraphicsDevice::DrawFlat(const OverlayBatch& overlay) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendEquation(GL_FUNC_ADD);
    BlendOnto(GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_flatLayout);
    // All runs share one upload, and each draws its own stretch of the indices.
    Stream(GL_ARRAY_BUFFER, _flatVertices, overlay.Vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, _flatIndices, overlay.Indices());

    for (const OverlayBatch::Run& run : overlay.Runs()) {
        const Material& material = run.style.material ? *run.style.material : _plainOverlay;
        const Program& program = _cache.ProgramFor({material.GetShader()});
        program.Use();
        FillProperties(program, material);
        const TexturePtr& picture = run.style.texture ? run.style.texture : _white;
        _cache.Bind(picture, 0);
        // Texture coordinates refer to the full height, but the copy may hold fewer rows. With 512
        // of 2048 rows held the scale is 4, which takes 0.1 to 0.4, and both mean row 204.8. This
        // must follow Bind, which may enlarge the copy.
        glUniform1f(program.Location("uRowScale"),
                    static_cast<float>(picture->Height()) / static_cast<float>(std::max(_cache.RowsHeld(*picture), 1)));
        glUniform2f(program.Location("uScreen"), static_cast<float>(_width), static_cast<float>(_height));
        glUniform1f(program.Location("uCanvasScale"), overlay.canvasScale);
        if (material.GetShader() == Shader::Shine)
            glUniform4fv(program.Location("uRunBounds"), 1, glm::value_ptr(BoundsOf(overlay, run)));

        Switch(GL_SCISSOR_TEST, run.style.scissor.has_value());
        // GL rejects a negative size and would keep the previous rectangle; zero draws nothing.
        if (const auto& scissor = run.style.scissor)
            glScissor(scissor->x, scissor->y, std::max(scissor->width, 0), std::max(scissor->height, 0));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(run.firstIndex * sizeof(uint32_t)));
        Count(run.indexCount / 3);
    }
    // A scissor left on would also cut later clears and the resolving copy.
    glDisable(GL_SCISSOR_TEST);
}

// A material's own value comes before the shader global. The program must already be in use.
void GraphicsDevice::FillProperties(const Program& program, const Material& material) {
    int unit = FirstPropertyUnit;
    for (const auto& [name, location, type] : program.Properties()) {
        const Material::Property* own = material.Find(name);
        if (type == GL_SAMPLER_2D) {
            // An own property with an empty texture does not fall back to the global, but goes on
            // to the default below.
            TexturePtr texture = own ? own->texture : _preparing ? nullptr : ShaderGlobals::GetTexture(name);
            if (!texture)
                texture = name == "_noiseTxr" ? WaveNoise() : _white;
            _cache.Bind(texture, unit);
            glUniform1i(location, unit++);
        } else if (type == GL_FLOAT_MAT4) {
            // Matrices come from the globals alone; a material's property of that name is not
            // consulted.
            const Mat4 value = _preparing ? Mat4(1) : ShaderGlobals::GetMatrix(name);
            glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
        } else {
            // A float takes the first component. Any other type reaching this line is sent as four
            // floats, so it has to be a vec4.
            const Vec4 value = own ? own->value : _preparing ? Vec4(0) : ShaderGlobals::GetVector(name);
            (type == GL_FLOAT ? glUniform1fv : glUniform4fv)(location, 1, glm::value_ptr(value));
        }
    }
}

// Adds up since BeginFrame, with shadow casters and overlay runs included.
void GraphicsDevice::Count(size_t triangles) {
    ++_statistics.drawCalls;
    _statistics.triangles += static_cast<int>(triangles);
}

}  // namespace Engine
