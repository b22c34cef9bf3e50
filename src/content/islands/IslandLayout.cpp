/*
 * Turns an island's JSON resource into an IslandLayout. Load fetches the text, parses it and hands
 * the document to Read, which fills the layout section by section with a small reader for each
 * shape of value. ReadAll applies such a reader to a JSON array, so placements, loops and
 * landmarks share one path. Keys are looked up with at(), which throws when one is missing.
 */
#include "content/islands/IslandLayout.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"

namespace Content {

namespace {

using Json = nlohmann::ordered_json;

template <typename Read>
auto ReadAll(const Json& list, Read read) {
    // Only the type of read(list) is used; the call itself is never made.
    std::vector<decltype(read(list))> all;
    for (const Json& item : list)
        all.push_back(read(item));
    return all;
}

Placement ReadPlacement(const Json& row) {
    // Position, three Euler angles, then scale: [5, 0, 2, 0, 90, 0, 1.5] stands at (5, 0, 2) and
    // is half as large again. A row with fewer than seven numbers throws.
    const auto n = row.get<std::array<float, 7>>();
    return {{n[0], n[1], n[2]}, Euler(n[3], n[4], n[5]), n[6]};
}

Loop ReadLoop(const Json& points) {
    return ReadAll(points, [](const Json& point) { return Vec2(point.at(0).get<float>(), point.at(1).get<float>()); });
}

IslandLayout::Landmark ReadLandmark(const Json& landmark) {
    return {"Models/" + landmark.at("Model").get<std::string>(), ReadPlacement(landmark.at("At")),
            landmark.at("Solid")};
}

Mood ReadMood(const Json& mood) {
    const auto color = [&mood](const char* name) {
        // The first character is dropped before the hex digits are read, so "#FF8000" becomes
        // 0xFF8000.
        return Color::Hex(static_cast<uint32_t>(std::stoul(mood.at(name).get<std::string>().substr(1), nullptr, 16)));
    };
    return {.sunHeight = mood.at("SunHeight"),
            .sunHeading = mood.at("SunHeading"),
            .sun = color("Sun"),
            .ambient = color("Ambient"),
            .zenith = color("Zenith"),
            .horizon = color("Horizon"),
            .cloud = color("Cloud"),
            .shallows = color("Shallows"),
            .deepSea = color("DeepSea"),
            .fogDistance = mood.at("FogDistance"),
            .wind = mood.at("Wind")};
}

IslandLayout Read(const Json& document) {
    IslandLayout layout;
    layout.mood = ReadMood(document.at("Mood"));
    layout.hunterPoints = ReadAll(document.at("HunterPoints"), ReadPlacement);
    layout.barrier = ReadAll(document.at("Barrier"), ReadLoop);
    layout.landmarks = ReadAll(document.at("Landmarks"), ReadLandmark);
    for (const auto& marker : document.at("Markers").items())
        layout.markers[marker.key()] = ReadPlacement(marker.value());
    for (const auto& border : document.at("Borders").items())
        layout.borders[border.key()] = ReadLoop(border.value());
    // The keys get the same "Models/" prefix as the landmarks, so both can go to Model::Load as
    // they are.
    for (const auto& kind : document.at("Decor").items())
        layout.decor["Models/" + kind.key()] = ReadAll(kind.value(), ReadPlacement);
    return layout;
}

}  // namespace

SceneObject& Placement::AddTo(SceneObject& parent, std::string name) const {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetPose(position, rotation);
    object.SetLocalScale(Vec3(scale));
    return object;
}

IslandLayout IslandLayout::Load(const std::string& scene) {
    const std::string path = "Islands/" + scene;
    const std::string text = Resources::LoadText(path);
    // Parsing happens inside the callback, so a syntax error is raised within Reading just as a
    // missing key is.
    return Resources::Reading(path, ".json", [&] { return Read(Json::parse(text)); });
}

}  // namespace Content
