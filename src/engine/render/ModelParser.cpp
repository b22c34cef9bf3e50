/*
 * Turns the bytes of a binary glTF file into a `Model`. `Parse` lets tinygltf read the bytes, then
 * `ModelParser` walks the result and copies it over, mirroring x in points, rotations and matrices
 * alike. File node numbers are translated to the model's own through `_nodeOf`, which is filled
 * while the node tree is walked and read by skins and clips afterwards. A failed check throws, and
 * `Parse` adds the model's path to the message.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <numeric>

#include "engine/render/Model.h"

namespace Engine {
namespace {

void Require(bool condition, const char* complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

// glTF is right-handed; mirroring x makes it ours.
Vec3 MirrorPoint(const Vec4& point) {
    return {-point.x, point.y, point.z};
}

// Mirroring x keeps turns about x and reverses those about y and z. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Vec4 MirrorRotation(const Vec4& rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

// Mirrors on both sides, since the matrix must take mirrored input to mirrored output. A
// translation by (1, 2, 3) becomes one by (-1, 2, 3).
Mat4 MirrorMatrix(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

// Converts linear colour to sRGB; 0.5 becomes about 0.735. Alpha is not a colour and stays as it
// is.
Vec4 ToScreenColor(Vec4 color) {
    for (int i = 0; i < 3; ++i)
        color[i] = color[i] <= 0.0031308f ? color[i] * 12.92f : 1.055f * std::pow(color[i], 1 / 2.4f) - 0.055f;
    return color;
}

// Numbers that are absent keep the fallback's value, so three numbers leave w alone and an empty
// list gives the whole fallback.
Vec4 VectorOf(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < 4 && i < std::ssize(numbers); ++i)
        fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

template <typename T>
float ReadNumber(const uint8_t* bytes, bool normalised) {
    // Copied bytewise because the data may not be aligned for T. A normalised byte of 51 reads as
    // 51 / 255 = 0.2.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) / (normalised ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

/// Turns the library's picture of a file into a `Model`, checking every index and length on the way.
class ModelParser {
public:
    // -1 marks a node of the file that the scene walk has not reached.
    ModelParser(const tinygltf::Model& file, Model& model)
        : _file(file), _model(model), _nodeOf(file.nodes.size(), -1) {}

    // The order matters: nodes look up materials, and skins and clips look up nodes through
    // `NodeOf`.
    void Run() {
        for (const tinygltf::Material& material : _file.materials)
            _materials.push_back(ReadMaterial(material));
        // A file that names no default scene has -1 here and gets its first one. Nodes outside the
        // chosen scene are left out of the model.
        for (const int root : _file.scenes.at(std::max(_file.defaultScene, 0)).nodes)
            AddNode(root, -1);
        for (const tinygltf::Skin& skin : _file.skins)
            _model.skins.push_back(ReadSkin(skin));
        for (const tinygltf::Animation& animation : _file.animations)
            _model.clips.push_back(ReadClip(animation));
    }

private:
    // Reads an accessor as one flat list: ten 3-part vectors give 30 floats. A reference the file
    // omits is -1, which `at` sees as a huge index and throws on.
    std::vector<float> Numbers(int index) const {
        const tinygltf::Accessor& accessor = _file.accessors.at(index);
        const tinygltf::BufferView& view = _file.bufferViews.at(accessor.bufferView);
        const std::vector<uint8_t>& buffer = _file.buffers.at(view.buffer).data;
        Require(accessor.ByteStride(view) > 0 && !accessor.sparse.isSparse, "unsupported accessor");
        const size_t stride = accessor.ByteStride(view);
        const size_t width = tinygltf::GetNumComponentsInType(accessor.type);
        const size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const size_t start = view.byteOffset + accessor.byteOffset;
        // Each part is compared with the buffer on its own first, so that huge values do not wrap
        // round in the sum. The last element needs its own bytes but not a full stride: three
        // elements of 12 bytes at stride 16 need 2 * 16 + 12 = 44.
        Require(accessor.count > 0 &&
                    std::max({accessor.count, view.byteOffset, accessor.byteOffset}) <= buffer.size() &&
                    start + (accessor.count - 1) * stride + width * size <= buffer.size(),
                "an accessor leaves its buffer");

        auto* read = ReadNumber<float>;
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: read = ReadNumber<int8_t>; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: read = ReadNumber<uint8_t>; break;
        case TINYGLTF_COMPONENT_TYPE_SHORT: read = ReadNumber<int16_t>; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: read = ReadNumber<uint16_t>; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: read = ReadNumber<uint32_t>; break;
        // Floats keep the reader chosen above; other types end here.
        default: Require(accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT, "unsupported number type");
        }
        std::vector<float> numbers;
        numbers.reserve(accessor.count * width);
        // Stepping by the stride lets several attributes lie interleaved in one view.
        for (size_t i = 0; i < accessor.count; ++i)
            for (size_t part = 0; part < width; ++part)
                numbers.push_back(read(&buffer[start + i * stride + part * size], accessor.normalized));
        return numbers;
    }

    /// Missing parts of a shorter vector read as 1.
    std::vector<Vec4> Vectors(int index) const {
        const std::vector<float> numbers = Numbers(index);
        std::vector<Vec4> vectors(_file.accessors[index].count, Vec4(1));
        // `Numbers` has refused empty accessors, so this does not divide by zero. 30 numbers for
        // 10 elements give a width of 3; a 4x4 matrix gives 16 and is refused.
        const size_t width = numbers.size() / vectors.size();
        Require(width <= 4, "a matrix where a vector belongs");
        for (size_t i = 0; i < vectors.size(); ++i)
            std::copy_n(&numbers[i * width], width, glm::value_ptr(vectors[i]));
        return vectors;
    }

    // An absent attribute is filled with the fallback, and a present one must have `count`
    // entries, so that the mesh's vertex lists stay parallel.
    std::vector<Vec4> Attribute(const tinygltf::Primitive& primitive, const char* name, size_t count,
                                Vec4 fallback) const {
        const auto found = primitive.attributes.find(name);
        auto values = found == primitive.attributes.end() ? std::vector(count, fallback) : Vectors(found->second);
        Require(values.size() == count, "vertex lists of different lengths");
        return values;
    }

    // The start of the material's name picks the shader, so "Foliage_palm" gets `Foliage`; a name
    // that matches nothing stays `Lit`.
    static MaterialPtr ReadMaterial(const tinygltf::Material& material) {
        Shader shader = Shader::Lit;
        for (const char* name : {"Foliage", "Glow", "Ground", "RegionFog", "Transparent", "Additive"})
            if (material.name.starts_with(name))
                shader = FindShader(name);
        const Vec4 tint = VectorOf(material.pbrMetallicRoughness.baseColorFactor, Vec4(1));
        auto made = std::make_shared<Material>(shader, material.name);
        // White skips the conversion and so stays exactly 1, whatever the rounding.
        made->SetVector("_Color", tint == Vec4(1) ? tint : ToScreenColor(tint));
        return made;
    }

    // Appends one primitive to the mesh as a new submesh. Its indices count from its own first
    // vertex, so `base` moves them past the vertices already there: with 100 earlier ones, index 5
    // becomes 105.
    void AddPrimitive(const tinygltf::Primitive& primitive, size_t jointCount, Mesh& mesh) const {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangles are supported");
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vec4& position : Vectors(primitive.attributes.at("POSITION")))
            mesh.vertices.push_back(MirrorPoint(position));
        const size_t count = mesh.vertices.size() - base;
        for (const Vec4& normal : Attribute(primitive, "NORMAL", count, {0, 1, 0, 0}))
            mesh.normals.push_back(MirrorPoint(normal));
        for (const Vec4& color : Attribute(primitive, "COLOR_0", count, Vec4(1)))
            mesh.colors.push_back(ToPixel(ToScreenColor(color)));
        for (const Vec4& uv : Attribute(primitive, "TEXCOORD_0", count, Vec4(0)))
            mesh.uvs.emplace_back(uv);
        if (jointCount > 0) {
            // These number the skin's joints, not nodes. A vertex without joints or weights
            // follows the skin's first joint entirely.
            for (const Vec4& joints : Attribute(primitive, "JOINTS_0", count, Vec4(0))) {
                for (int i = 0; i < 4; ++i)
                    Require(joints[i] >= 0 && joints[i] < static_cast<float>(jointCount), "no such joint");
                mesh.joints.emplace_back(joints);
            }
            for (const Vec4& weights : Attribute(primitive, "WEIGHTS_0", count, {1, 0, 0, 0}))
                mesh.weights.push_back(weights);
        }

        // Without an index list, each three vertices in a row form a triangle.
        std::vector<float> indices(count);
        std::iota(indices.begin(), indices.end(), 0.0f);
        if (primitive.indices >= 0)
            indices = Numbers(primitive.indices);
        // The loop below reads three corners at a time and relies on this.
        Require(indices.size() % 3 == 0, "an unfinished triangle");
        // Must come before the triangles are added, while the list's size is still this submesh's
        // first index.
        mesh.submeshes.push_back({static_cast<uint32_t>(mesh.triangles.size()), static_cast<uint32_t>(indices.size())});
        // Mirroring turns triangles inside out, so the last two corners swap places to restore the
        // winding.
        for (size_t i = 0; i < indices.size(); i += 3)
            for (const size_t corner : {0, 2, 1}) {
                const float index = indices[i + corner];
                Require(index >= 0 && index < static_cast<float>(count), "no such vertex");
                mesh.triangles.push_back(base + static_cast<uint32_t>(index));
            }
    }

    static NodePose ReadPose(const tinygltf::Node& source) {
        NodePose pose;
        // A node has either a matrix or separate parts. A pose has no room for skew and
        // perspective, so those are dropped.
        if (source.matrix.size() == 16) {
            Vec3 skew;
            Vec4 perspective;
            glm::decompose(MirrorMatrix(Mat4(glm::make_mat4(source.matrix.data()))), pose.scale, pose.rotation,
                           pose.position, skew, perspective);
            return pose;
        }
        const Vec4 rotation = MirrorRotation(VectorOf(source.rotation, {0, 0, 0, 1}));
        pose.position = MirrorPoint(VectorOf(source.translation, Vec4(0)));
        // The file stores w last, but the constructor takes it first.
        pose.rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z);
        // Scale is not mirrored, because flipping x before and after it cancels out.
        pose.scale = VectorOf(source.scale, Vec4(1));
        return pose;
    }

    // Adds a node and then its children, depth first, which is why a parent always has the lower
    // index. If root 3 has child 0, node 3 of the file becomes 0 and node 0 becomes 1.
    void AddNode(int index, int parent) {
        const tinygltf::Node& source = _file.nodes.at(index);
        // Also stops a node that is its own descendant, which would recurse without end.
        Require(_nodeOf[index] < 0, "a node has two parents");
        _nodeOf[index] = static_cast<int>(_model.nodes.size());

        Model::Node node{source.name, parent, ReadPose(source)};
        if (source.mesh >= 0) {
            // Skins are read later in the file's order, so the file's number is valid for the
            // model too.
            node.skin = source.skin;
            node.mesh = std::make_shared<Mesh>();
            node.mesh->name = _model.path + "/" + source.name;
            const size_t jointCount = source.skin < 0 ? 0 : _file.skins.at(source.skin).joints.size();
            for (const tinygltf::Primitive& primitive : _file.meshes.at(source.mesh).primitives) {
                AddPrimitive(primitive, jointCount, *node.mesh);
                // One material for each primitive keeps this list in step with the submeshes.
                node.materials.push_back(primitive.material < 0 ? Material::Create(Shader::Lit)
                                                                : _materials.at(primitive.material));
            }
        }
        // Has to happen before the children are added, so that the node lands at the index noted
        // in `_nodeOf`.
        _model.nodes.push_back(std::move(node));
        for (const int child : source.children)
            AddNode(child, _nodeOf[index]);
    }

    // Gives the model's index for a node of the file; valid once `Run` has added all nodes.
    int NodeOf(int index) const {
        Require(_nodeOf.at(index) >= 0, "a node lies outside the scene");
        return _nodeOf[index];
    }

    Model::Skin ReadSkin(const tinygltf::Skin& source) const {
        Require(!source.joints.empty() && source.joints.size() <= Model::MaxJoints, "a skin has 1 to 64 joints");
        const std::vector<float> numbers = Numbers(source.inverseBindMatrices);
        // Two joints need 32 numbers; extra ones are ignored.
        Require(numbers.size() >= source.joints.size() * 16, "too few bind matrices");
        Model::Skin skin;
        for (size_t i = 0; i < source.joints.size(); ++i) {
            skin.joints.push_back(NodeOf(source.joints[i]));
            // Mirrored in the same way as the nodes' matrices, so it remains the inverse of the
            // mirrored bind matrix.
            skin.inverseBinds.push_back(MirrorMatrix(glm::make_mat4(&numbers[i * 16])));
        }
        return skin;
    }

    AnimationClip::Track ReadTrack(const tinygltf::AnimationChannel& channel,
                                   const tinygltf::AnimationSampler& sampler) const {
        using Target = AnimationClip::Track::Target;
        // Whatever is neither translation nor rotation counts as scale; `ReadClip` has already
        // skipped "weights".
        const Target target = channel.target_path == "translation" ? Target::Position
                              : channel.target_path == "rotation"  ? Target::Rotation
                                                                   : Target::Scale;
        AnimationClip::Track track{NodeOf(channel.target_node), target, sampler.interpolation == "STEP",
                                   Numbers(sampler.input)};
        // A spline key is a value between its two tangents; we join the values with straight lines.
        const size_t step = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::vector<Vec4> values = Vectors(sampler.output);
        Require(values.size() == track.times.size() * step, "a track's times and values do not pair");
        // Starts at 1 and steps by 3 for splines, so four keys with twelve values take 1, 4, 7 and
        // 10. Otherwise it takes each value.
        for (size_t i = step / 2; i < values.size(); i += step)
            track.values.push_back(target == Target::Rotation   ? MirrorRotation(values[i])
                                   : target == Target::Position ? Vec4(MirrorPoint(values[i]), 0)
                                                                : values[i]);
        return track;
    }

    AnimationClip ReadClip(const tinygltf::Animation& animation) const {
        AnimationClip clip{animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            if (channel.target_path == "weights")
                continue;
            clip.tracks.push_back(ReadTrack(channel, animation.samplers.at(channel.sampler)));
            // The clip lasts until the latest final key of its tracks. `back` is valid because
            // `Numbers` never returns an empty list.
            clip.length = std::max(clip.length, clip.tracks.back().times.back());
        }
        if (!animation.extras.Has("events"))
            return clip;
        const tinygltf::Value& events = animation.extras.Get("events");
        for (size_t i = 0; i < events.ArrayLen(); ++i) {
            const tinygltf::Value& event = events.Get(static_cast<int>(i));
            Require(event.Has("name") && event.Has("time") && event.Get("time").IsNumber(), "a malformed clip event");
            const auto time = static_cast<float>(event.Get("time").GetNumberAsDouble());
            // Needs the final length, so events come after the tracks. In a clip of 2 seconds, an
            // event at 2.5 moves to 2.
            clip.events.push_back({event.Get("name").Get<std::string>(), std::clamp(time, 0.0f, clip.length)});
        }
        // Stable, so events at the same time keep the file's order.
        std::ranges::stable_sort(clip.events, {}, &AnimationClip::Event::time);
        return clip;
    }

    const tinygltf::Model& _file;
    Model& _model;
    std::vector<int> _nodeOf;  ///< our index of each of the file's nodes
    std::vector<MaterialPtr> _materials;
};

}  // namespace

ModelPtr Model::Parse(std::span<const uint8_t> glb, std::string path) {
    auto model = std::make_shared<Model>();
    // Set before parsing, because mesh names and the error message use it.
    model->path = std::move(path);
    try {
        tinygltf::Model file;
        std::string error;
        std::string warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning, glb.data(),
                                                       static_cast<unsigned>(glb.size())))
            throw std::runtime_error(error);
        ModelParser(file, *model).Run();
    } catch (const std::exception& problem) {
        throw std::runtime_error("Malformed model " + model->path + ": " + problem.what());
    }
    return model;
}

}  // namespace Engine
