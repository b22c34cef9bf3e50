#pragma once

#include <set>

#include "core/SharedLogicCore.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// The save before the last, as the last is measured against it: the keys that it holds once migrated, and the state
/// of a part decoded only when asked for. Returning players always have one, and it may be as large as the last.
class PreviousSave {
public:
    /// Raises `FormatError` for bytes that are no document, `DeprecatedClientExcepton` for one from a newer version,
    /// and what its migration raises for what the keys depend on.
    explicit PreviousSave(ByteView bytes);

    bool Holds(int32_t hash) const { return _keys.contains(hash); }

    /// How its state of a part read; none when it holds none. Migrates the document first, once. Raises what migrating
    /// or decoding raises.
    std::optional<StateReading> Read(const ModuleType& type);

private:
    SaveDocument _document;
    std::set<int32_t> _keys;
    bool _migrated = false;
};

}  // namespace ConcreteSharedLogic
