/*
 * Turns the saved lists of building pieces and furniture into scene objects on the first frame,
 * and gathers such lists from the scene again on request. Building pieces form a tree, so their
 * load runs in stages: index the records by id, find circles of parents, create the usable pieces
 * flat under the site, hang and place them, and last set the fixed world rotations. Furniture has
 * no tree and is placed record by record. A record that cannot be used is skipped rather than
 * ending the load.
 */
#include "building/Savers.h"

#include <unordered_map>

#include "building/Furniture.h"
#include "engine/navigation/Navigation.h"
#include "player/PlayerHooks.h"
#include "rules/building/BuildModule.h"
#include "rules/building/FurnitureModule.h"
#include "rules/definitions/Definitions.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/items/StoragesModule.h"
#include "shell/boot/EngineSharedLogic.h"

namespace Core {

namespace {

// Reads a saved number as a position in the enum's list of names, which need not equal the
// enumerator's own value. With four names, 3 gives the last one, while 4 and -1 give none, so a
// bad number cannot index past the list.
template <typename E>
std::optional<E> Member(int value) {
    const auto names = EnumNames(E{});
    if (value < 0 || value >= static_cast<int>(names.size()))
        return std::nullopt;
    return names[static_cast<size_t>(value)].value;
}

/// The first restorable record of each building id, by index.
std::unordered_map<int32_t, size_t> IndexById(const BuildContainerList& containers) {
    // Null records and those of level 0 are left out, as in the rest of the load. Of two records
    // with one id, emplace keeps the earlier.
    std::unordered_map<int32_t, size_t> byId;
    for (size_t i = 0; i < containers.size(); ++i)
        if (containers[i] && containers[i]->Level != 0)
            byId.emplace(containers[i]->BuildID, i);
    return byId;
}

/// The records whose chain of parents runs round in a circle, by index. Each record is walked once: a save may hold
/// pieces by the hundred thousand, in chains as long.
std::vector<bool> FindCycles(const BuildContainerList& containers, const std::unordered_map<int32_t, size_t>& byId) {
    enum class Walk : uint8_t { NotYet, OnThisWalk, Done };
    std::vector<Walk> walked(containers.size(), Walk::NotYet);
    std::vector<bool> inCycle(containers.size(), false);
    std::vector<size_t> path;
    for (size_t start = 0; start < containers.size(); ++start) {
        path.clear();
        // Follows the parents until the chain leaves the list or meets a record already walked. If
        // record 0 rests on 1, 1 on 2 and 2 on 1, the path is 0, 1, 2 and the next step comes back
        // to 1: records 1 and 2 are marked, while 0, which only leads into the circle, is not.
        for (std::optional<size_t> at = start; at && walked[*at] == Walk::NotYet;) {
            if (!containers[*at] || containers[*at]->Level == 0)
                break;
            walked[*at] = Walk::OnThisWalk;
            path.push_back(*at);
            const auto parent = byId.find(containers[*at]->BuildParentID);
            at = parent == byId.end() ? std::nullopt : std::optional(parent->second);
            // Back on this walk: the records from there on run round. A chain that runs into an earlier walk ends.
            if (at && walked[*at] == Walk::OnThisWalk)
                for (auto member = std::ranges::find(path, *at); member != path.end(); ++member)
                    inCycle[*member] = true;
        }
        for (const size_t member : path)
            walked[member] = Walk::Done;
    }
    return inCycle;
}

/// The piece of a record, at its level; null, logged, for a record that is out of range.
BuildUnit* Restore(const BuildContainer& record, bool isInCycle, SceneObject& site) {
    const auto kind = Member<BuildPathBad>(record.BuildPath);
    if (!kind) {
        Log::Error("Building piece {0} is of no kind ({1}); passed over", record.BuildID, record.BuildPath);
        return nullptr;
    }
    if (isInCycle) {
        Log::Warning("Building piece {0} rests on itself through its parents; passed over", record.BuildID);
        return nullptr;
    }
    // A level out of range has no template of its own, and is told of below.
    Template<> piece = Templates::Find(RestoredPieceTemplate(NameOf(*kind), record.Level));
    if (!piece)
        piece = Templates::Find(PieceTemplate(NameOf(*kind)));
    if (!piece) {
        Log::Error("There is no template for building piece {0} ({1}); passed over", record.BuildID, NameOf(*kind));
        return nullptr;
    }
    SceneObject& object = piece.Instantiate(&site);
    auto& unit = object.Require<BuildUnit>();
    // The top level is asked of the piece itself, so this check has to wait until one is
    // instantiated. A refused piece is destroyed at once, before Load starts hanging the others.
    if (record.Level < 0 || record.Level > unit.GetTopLevel()) {
        Log::Warning("Building piece {0} has no level {1}; passed over", record.BuildID, record.Level);
        object.DestroyNow();
        return nullptr;
    }
    unit.SetStability(record.Stability);
    unit.SetBuildID(record.BuildID);
    unit.InitVoid(record.Level);
    SetEnabledOn<PreBuildColor>(object, false);
    unit.SetNavCut(true);
    return &unit;
}

}  // namespace

void BuildSaver::OnStart() {
    _buildModule = &GetModule<BuildModule>();
    Load(_buildModule->GetContainers());
}

BuildUnit* BuildSaver::GetStabByID(int id, std::span<const Ref<BuildUnit>> stabs) {
    for (const Ref<BuildUnit>& stab : stabs)
        if (stab && stab->GetBuildID() == id)
            return stab.Get();
    return nullptr;
}

void BuildSaver::Load(const BuildContainerList& containers) {
    const std::unordered_map<int32_t, size_t> byId = IndexById(containers);
    const std::vector<bool> inCycle = FindCycles(containers, byId);
    // Kept in step with the records: piece i belongs to record i, and a record that was passed
    // over leaves a null. Creating them all before hanging any lets a record name a parent that
    // comes later in the list.
    std::vector<Ref<BuildUnit>> pieces(containers.size());
    for (size_t i = 0; i < containers.size(); ++i)
        if (containers[i] && containers[i]->Level != 0)
            pieces[i] = Restore(*containers[i], inCycle[i], Object());
    // The first piece of each id, as `GetStabByID` finds it, without a search for each piece; and each piece's own
    // fixed turns, taken before pieces hang under it.
    std::unordered_map<int32_t, BuildUnit*> restored;
    std::vector<PermanentRotation*> turns;
    for (const Ref<BuildUnit>& piece : pieces)
        if (piece) {
            restored.emplace(piece->GetBuildID(), piece.Get());
            std::ranges::copy(piece->Object().GetAllInChildren<PermanentRotation>(Search::IncludeInactive),
                              std::back_inserter(turns));
        }

    for (size_t i = 0; i < containers.size(); ++i) {
        if (!pieces[i])
            continue;
        const BuildContainer& record = *containers[i];
        SceneObject& object = pieces[i]->Object();
        const auto found = restored.find(record.BuildParentID);
        // Circles were sought among the records, but carriers are found among the restored pieces,
        // and the two can differ. Say two records share id 5, the first is of no kind and the
        // second names parent 5: no circle is found for the second, yet it is now the first piece
        // with id 5 and would carry itself. The next line catches that case, and HangUnder refuses
        // longer circles that arise the same way.
        BuildUnit* carrier = found == restored.end() ? nullptr : found->second;
        SceneObject& parent = carrier && carrier != pieces[i].Get() ? carrier->Object() : Object();
        if (!HangUnder(object, &parent)) {
            Log::Error("Building piece {0} cannot hang under {1}; it stays on the site", record.BuildID,
                       record.BuildParentID);
            HangUnder(object, &Object());
        }
        // Set after hanging, because the stored numbers are in the parent's axes, and HangUnder
        // keeps the world pose and so would change local values set earlier.
        object.SetLocalPosition({record.LocalPositionX, record.LocalPositionY, record.LocalPositionZ});
        object.SetLocalEulerAngles({record.LocalRotationX, record.LocalRotationY, record.LocalRotationZ});
    }
    // Has to come last: each call sets a world rotation, and turning a parent afterwards would
    // turn the part with it.
    for (PermanentRotation* turn : turns)
        turn->SetAngle();
}

void BuildSaver::Save() {
    if (!_buildModule)
        _buildModule = &GetModule<BuildModule>();
    const std::vector<BuildUnit*> pieces = Object().GetAllInChildren<BuildUnit>();
    // Numbers run from 1 in the order found, which leaves 0 to mean no carrier. All are given out
    // before the first record is written, because a record copies its carrier's number.
    for (size_t i = 0; i < pieces.size(); ++i)
        pieces[i]->SetBuildID(static_cast<int>(i) + 1);

    BuildContainerList records;
    for (const BuildUnit* piece : pieces) {
        const SceneObject& object = piece->Object();
        const Vec3 position = object.LocalPosition();
        const Vec3 angles = object.LocalEulerAngles();
        // Only the direct parent counts. A piece whose parent is no building piece, such as the
        // site itself, is stored with parent 0, for which Load finds no saved piece and so uses
        // the site.
        const auto* carrier = object.Parent() ? object.Parent()->Get<BuildUnit>() : nullptr;
        records.push_back(std::make_shared<BuildContainer>(BuildContainer{
            .LocalPositionX = position.x,
            .LocalPositionY = position.y,
            .LocalPositionZ = position.z,
            .Stability = piece->GetStability(),
            .BuildPath = piece->GetEnumPath(),
            .BuildID = piece->GetBuildID(),
            .BuildParentID = carrier ? carrier->GetBuildID() : 0,
            .LocalRotationX = angles.x,
            .LocalRotationY = angles.y,
            .LocalRotationZ = angles.z,
            .Level = piece->GetLevel(),
        }));
    }
    _buildModule->SetContainers(std::move(records));
}

void FurnSaver::OnStart() {
    _furnModule = &GetModule<FurnitureModule>();
    Load(_furnModule->GetContainers());
}

void FurnSaver::Load(const FurnitureContainerList& containers) {
    for (const auto& record : containers) {
        if (!record)
            continue;
        const auto kind = Member<FurnIDEnum>(record->ID);
        const Template<> furniture = kind ? Templates::Find(RestoredFurnitureTemplate(NameOf(*kind))) : Template<>();
        if (!furniture) {
            Log::Error("Furniture of kind {0} cannot be placed; passed over", record->ID);
            continue;
        }
        const std::string id = NameOf(*kind);
        const auto& item = *Definitions::Get<FurnituresItems>(id);
        // An oven or factory must be known to FabriquesModule, and a box to StoragesModule, under
        // the record's IntID. Other types pass without a lookup.
        const bool isWorkshop = item.Type == FurnitureType::oven || item.Type == FurnitureType::factory;
        const bool owns = isWorkshop
                              ? GetModule<FabriquesModule>().Exist(record->IntID)
                              : item.Type != FurnitureType::box || GetModule<StoragesModule>().Contains(record->IntID);
        if (!owns) {
            Log::Error("{0} names {1}, which is not registered; passed over", id, record->IntID);
            continue;
        }
        SceneObject& object = furniture.Instantiate();
        // A world position despite the field's name, matching what Save writes; the object was
        // instantiated without a parent.
        object.SetPosition(record->LocalPosition.ToVector3());
        object.SetEulerAngles(record->LocalRotation.ToVector3());
        auto& unit = *Ref<FurnUnit>(object.GetInChildren<FurnUnit>(Search::IncludeInactive));
        unit.SetID(id);
        unit.SetupFromSave(record->IntID, id);
    }
}

void FurnSaver::Save() {
    if (!_furnModule)
        _furnModule = &GetModule<FurnitureModule>();
    FurnitureContainerList records;
    // Searched by tag through the scene, since Load does not put furniture under this object.
    for (SceneObject* object : SceneObject::FindAllWithTag("Furniture")) {
        const auto* unit = object->GetInChildren<FurnUnit>(Search::IncludeInactive);
        // A preview is not furniture yet.
        if (!unit || unit->IsEnabled())
            continue;
        records.push_back(std::make_shared<FurnitureContainer>(
            FurnitureContainer{SharedVector3::FromVector(object->Position()), unit->GetFurnIDByte(),
                               SharedVector3::FromVector(object->EulerAngles()), unit->FurnitureId}));
    }
    _furnModule->SetContainers(std::move(records));
}

}  // namespace Core
