/*
 * Reads island maps from JSON resources and keeps them by name. GetMap asks its cache first and
 * calls LoadMap on a miss, where ReadMap builds each object through ReadObject and ReadVector. The
 * two hashes condense which objects a map places.
 */
#include "rules/definitions/IslandMap.h"

#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/DamagedFile.h"
#include "base/Global.h"
#include "base/HashHelper.h"
#include "core/Host.h"
#include "rules/definitions/DefinitionJson.h"

namespace ConcreteSharedLogic {

namespace {

using Json = nlohmann::ordered_json;

// The nodes of a std::map stay put, so a reference from GetMap holds when further islands are
// added.
Toolkit::Global<std::map<std::string, IslandMap>> maps;

SharedVector3 ReadVector(const Json& object, const char* name) {
    SharedVector3 vector;
    // An absent vector is read as an empty object and keeps its initial components; a null in its
    // place raises.
    ReadFields({{"X", &vector.X}, {"Y", &vector.Y}, {"Z", &vector.Z}}, object.value(name, Json::object()));
    return vector;
}

IslandObjectConfig ReadObject(const Json& object) {
    IslandObjectConfig config;
    // Comes first, because it raises unless the value is an object, which the lookups in
    // ReadVector rely on.
    ReadFields({{"ObjectID", &config.ObjectID},
                {"ConfigID", &config.ConfigID},
                {"DropID", &config.DropID},
                {"IsActive", &config.IsActive},
                {"IsRenewable", &config.IsRenewable},
                {"TimeToRenew", &config.TimeToRenew}},
               object);
    config.SpawnPosition = ReadVector(object, "SpawnPosition");
    config.SpawnRotation = ReadVector(object, "SpawnRotation");
    return config;
}

IslandMap ReadMap(const Json& document) {
    IslandMap map;
    ReadFields({{"Hash", &map.Hash}}, document);
    const Json objects = document.value("Objects", Json::object());
    if (!objects.is_object())
        throw std::invalid_argument("\"Objects\" is not an object");
    for (const auto& [name, object] : objects.items()) {
        try {
            int id = 0;
            // The member's name is the object's number: "17" is parsed as JSON and gets the same
            // 32-bit check as a field, while "tree" fails to parse.
            ReadField({name, &id}, Json::parse(name));
            map.Objects.emplace(id, ReadObject(object));
        } catch (const std::exception& error) {
            throw std::invalid_argument(fmt::format("object {}, {}", name, error.what()));
        }
    }
    return map;
}

}  // namespace

int32_t IslandObjectConfig::ComputeHash() const {
    // Unsigned, because the sum may wrap: number 5 with a hash of -1 gives 4, where signed
    // overflow would be undefined.
    const auto configHash = static_cast<uint32_t>(Toolkit::HashHelper::ComputeHash(ConfigID));
    return static_cast<int32_t>(static_cast<uint32_t>(ObjectID) + configHash);
}

int32_t IslandMap::ComputeHash(const ObjectMap& spheres) {
    // A wrapping sum does not depend on the order of the objects; an empty map gives 0.
    uint32_t sum = 0;
    for (const auto& [id, object] : spheres)
        sum += static_cast<uint32_t>(object.ComputeHash());
    return static_cast<int32_t>(sum);
}

const IslandMap& InslandsMapping::GetMap(const std::string& islandName) {
    auto found = maps->find(islandName);
    if (found == maps->end())
        found = maps->emplace(islandName, LoadMap(islandName)).first;
    return found->second;
}

IslandMap InslandsMapping::LoadMap(const std::string& islandName) {
    const std::string path = "Def/IslandsMaps/" + islandName;
    const std::optional<std::string> text = SharedLogic::Host().LoadText(path);
    if (!text)
        throw std::runtime_error(fmt::format("The island map {} is missing", path));
    try {
        return ReadMap(ParseStrictJson(*text));
    } catch (const std::exception& error) {
        throw Toolkit::DamagedFile(path + ".json", fmt::format("Bad island map {}: {}", path, error.what()), true);
    }
}

}  // namespace ConcreteSharedLogic
