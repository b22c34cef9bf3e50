#pragma once

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/definitions/Definitions.h"
#include "rules/definitions/IslandMap.h"
#include "support/TestHost.h"

namespace Testing {

using namespace ConcreteSharedLogic;
using Ids = std::set<std::string>;

/// The game's own data and island maps, loaded as the game loads them, with the questions that the checks share.
class ShippedData : public testing::Test {
protected:
    ShippedData();

    template <typename T>
    static std::vector<const T*> All() {
        return Definitions::GetAll<T>();
    }

    /// The rows whose field has this value.
    template <typename T, typename Owner>
    static std::vector<const T*> Where(std::string Owner::*field, std::string_view value) {
        std::vector<const T*> rows = All<T>();
        std::erase_if(rows, [&](const T* row) { return row->*field != value; });
        return rows;
    }

    /// The one row whose field has this value. None, or several, end the test.
    template <typename T, typename Owner>
    static const T& One(std::string Owner::*field, std::string_view value) {
        const std::vector<const T*> rows = Where<T>(field, value);
        if (rows.size() != 1)
            throw std::runtime_error(Toolkit::Format("{0} has {1} rows for \"{2}\" where one is needed",
                                                     DefinitionTypeOf(typeid(T)).page, rows.size(), value));
        return *rows.front();
    }

    /// Every row that a roll of the drop can end on, once for each block it is in. A broken link ends the test.
    static std::vector<const BlockDiceDef*> Outcomes(const std::string& dropId);
    static Ids PossibleItems(const std::string& dropId);
    /// The most storage slots that one roll can fill.
    static int MostStacks(const std::string& dropId);

    /// The islands that can be walked on.
    static std::vector<const Island*> Scenes();
    static const IslandMap& MapOf(const Island& island) { return InslandsMapping::GetMap(island.SceneName); }
    static const Island& Home() { return One<Island>(&Island::Id, "region1_home"); }
    /// The drop that a placed object leaves, whatever its kind.
    static std::string DropOf(const IslandObjectConfig& object);

private:
    TestHost _host;
};

}  // namespace Testing
