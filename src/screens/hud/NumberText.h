#pragma once

#include <map>
#include <string>

#include "shell/Shell.h"

namespace Core {

/// The decimal texts of whole numbers, for labels that are set every frame: a steady number makes no new string. 0 to
/// 100 are made on first use; the rest as they come, and kept.
class IntToStringCacher {
public:
    static const std::string& GetString(int64_t value);
    /// Truncated toward zero, so -0.5 reads "0".
    static const std::string& GetString(float value);

private:
    static inline Global<std::map<int64_t, std::string>> _cache;
};

/// The texts of numbers with one digit after a point, whatever the language writes.
class FloaToStringCacher {
public:
    static const std::string& GetString(float value);

private:
    static inline Global<std::map<float, std::string>> _cache;
};

}  // namespace Core
