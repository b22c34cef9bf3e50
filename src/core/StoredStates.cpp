#include "core/StoredStates.h"

#include "base/Text.h"

namespace SharedLogic {

std::map<int32_t, std::shared_ptr<void>> StoredStates::Run(SharedLogicCore& core, SaveDocument& document, Check check,
                                                           std::map<int32_t, StateReading>& readings) {
    StoredStates states(core, document);
    check(states);
    // By index: a renewal may leave another for later.
    for (size_t i = 0; i < states._renewals.size(); ++i)
        states._renewals[i]();
    std::map<int32_t, std::shared_ptr<void>> decoded;
    for (auto& [key, entry] : states._decoded) {
        if (entry.changeable) {
            Bytes after = entry.encode(entry.state.get(), entry.saved ? entry.saved->size() : 0);
            // The saved bytes are nearly always those that their state encodes to, and then only a change gives
            // others.
            const auto reading = states._readings.find(key);
            const bool readBack =
                reading != states._readings.end() && reading->second.readsBack && reading->second.layout.Current();
            if ((!entry.saved || after != *entry.saved) && (readBack || after != entry.encodeUnchecked(entry.saved)))
                document[key] = std::move(after);
        }
        // A new record that no check changed stays out of the document, and its module makes its own new game.
        if (document.contains(key))
            decoded.emplace(key, std::move(entry.state));
    }
    readings.merge(states._readings);
    return decoded;
}

FormatError StoredStates::UndecodableState(std::string_view fullName, const std::exception& error) {
    return FormatError(Format("the state of {0}: {1}", fullName.substr(fullName.rfind('.') + 1), error.what()));
}

}  // namespace SharedLogic
