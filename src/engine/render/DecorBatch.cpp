/*
 * Sorts still models into square cells on the ground and hands the visible ones to a collector
 * each frame. `Add` measures each model once as a `Kind` and files the piece as cover or as
 * standing. `Collect` skips whole cells by their sphere, then adds standing pieces directly and
 * cover only within the decor distance, thinned and shrunk piece by piece.
 */
#include "engine/render/DecorBatch.h"

#include "engine/render/ModelInstance.h"
#include "engine/render/frame/Collector.h"

namespace Engine {
namespace {

constexpr float CellSize = 16;         ///< metres
constexpr float LargestCover = 0.75f;  ///< a model's radius, in metres

}  // namespace

void DecorBatch::Add(std::string_view modelPath, Vec3 position, Quat rotation, Vec3 scale) {
    Add(Model::Load(modelPath), Compose(position, rotation, scale));
}

void DecorBatch::Add(const ModelPtr& model, const Mat4& matrix) {
    const Kind& kind = KindOf(model);
    // The pointer to the kind stays valid because a `std::map` never moves its entries.
    const Piece piece{&kind, matrix, kind.sphere.Transformed(matrix), _ranks.Value()};
    // Cells are centred on multiples of 16: x 20 gives 1.25 and lands in cell 1, which spans 8 to
    // 24.
    Cell& cell = _cells[{RoundToInt(matrix[3].x / CellSize), RoundToInt(matrix[3].z / CellSize)}];
    cell.sphere.Enclose(piece.sphere);
    // Both the model and the scaled piece must be small: a radius of 0.5 scaled by 4 makes 2,
    // above the limit of 1.5, so it stands.
    const bool isCover = kind.sphere.radius <= LargestCover && piece.sphere.radius <= 2 * LargestCover;
    (isCover ? cell.cover : cell.standing).push_back(piece);
}

void DecorBatch::ClearCover(const Bounds& box) {
    // The cell's sphere keeps its size, which still encloses what remains.
    for (auto& [place, cell] : _cells)
        std::erase_if(cell.cover, [&box](const Piece& piece) { return box.Contains(Vec3(piece.matrix[3])); });
}

size_t DecorBatch::Count() const {
    size_t count = 0;
    for (const auto& [place, cell] : _cells)
        count += cell.cover.size() + cell.standing.size();
    return count;
}

Bounds DecorBatch::WorldBounds() const {
    Bounds bounds;
    for (const auto& [place, cell] : _cells)
        bounds.Include(Bounds{cell.sphere.center - cell.sphere.radius, cell.sphere.center + cell.sphere.radius});
    return bounds;
}

void DecorBatch::Collect(Collector& collector) {
    for (const auto& [place, cell] : _cells) {
        if (!collector.MightShow(cell.sphere))
            continue;
        for (const Piece& piece : cell.standing)
            CollectParts(piece, piece.matrix, false, collector);
        // Measured to the nearest point of the cell's sphere, so a cell is not dropped while part
        // of it is within reach.
        if (collector.ApparentDistance(cell.sphere.center) - cell.sphere.radius < collector.Level().decorDistance)
            for (const Piece& piece : cell.cover)
                CollectCover(piece, collector);
    }
}

const DecorBatch::Kind& DecorBatch::KindOf(const ModelPtr& model) {
    Kind& kind = _kinds[model.get()];
    // A new entry has no model yet, which marks it as still to be filled. Holding the model
    // afterwards keeps its address, the key, from being reused.
    if (kind.model)
        return kind;
    const int far = model->FindNode("Far");
    kind = {model, {}, model->NearMesh()->Measure().sphere, far >= 0};
    // Parts point into `model->nodes`, so that list must not change once a model is added.
    for (int i = 0; i < std::ssize(model->nodes); ++i)
        if (model->nodes[i].mesh)
            kind.parts.push_back({&model->nodes[i], model->RestMatrix(i), model->IsUnder(i, far)});
    return kind;
}

void DecorBatch::CollectCover(const Piece& piece, Collector& collector) {
    const QualityLevel& level = collector.Level();
    // Passing this means the density is above the rank and so above zero, which the division below
    // needs.
    if (piece.rank >= level.decorDensity || !collector.IsInView(piece.sphere))
        return;
    // Each piece has a limit of its own, so the cover thins out instead of ending in a line.
    const float limit = level.decorDistance * (1 - 0.55f * piece.rank / level.decorDensity);
    // With a distance of 60, a density of 0.5 and a rank of 0.25 the limit is 43.5. The piece
    // shrinks over the last 3 metres before it: at 42 it has half its size.
    const float growth = Clamp01((limit - collector.ApparentDistance(piece.sphere.center)) / 3);
    if (growth <= 0)
        return;
    Mat4 matrix = piece.matrix;
    // Only the three axes shrink; the fourth column holds the position and stays.
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= growth;
    CollectParts(piece, matrix, true, collector);
}

void DecorBatch::CollectParts(const Piece& piece, const Mat4& matrix, bool isCover, Collector& collector) {
    const Kind& kind = *piece.kind;
    // One choice for the whole piece, so near and far parts are never drawn together; a model
    // without a "Far" node always shows its near parts.
    const bool isFar = kind.hasFar && collector.LodHeight(piece.sphere) < FarTransitionHeight(kind.sphere.radius);
    for (const Part& part : kind.parts)
        if (part.isFar == isFar)
            collector.Add(part.node->mesh, part.node->materials, matrix * part.matrix,
                          isCover ? Collector::Role::Cover : Collector::Role::Scenery);
}

}  // namespace Engine
