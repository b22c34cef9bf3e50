#include "screens/hud/NumberText.h"

#include <cmath>

namespace Core {

const std::string& IntToStringCacher::GetString(int64_t value) {
    if (_cache->empty())
        for (int64_t number = 0; number <= 100; ++number)
            _cache->emplace(number, std::to_string(number));
    auto found = _cache->find(value);
    if (found == _cache->end())
        found = _cache->emplace(value, std::to_string(value)).first;
    return found->second;
}

const std::string& IntToStringCacher::GetString(float value) {
    // A NaN or a number beyond the range of the integer has no whole part to show.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18f)
        return GetString(int64_t{0});
    return GetString(static_cast<int64_t>(std::trunc(value)));
}

const std::string& FloaToStringCacher::GetString(float value) {
    // NaN never equals itself, so it would be added at every call.
    if (std::isnan(value))
        value = 0;
    auto found = _cache->find(value);
    if (found == _cache->end())
        found = _cache->emplace(value, Format("{0:F1}", value)).first;
    return found->second;
}

}  // namespace Core
