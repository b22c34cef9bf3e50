#pragma once

#include <map>
#include <typeinfo>

#include "core/ModuleType.h"

namespace SharedLogic {

/// Writes C++ wrappers that run a module's commands by their codes, for a developer who wants to send commands over a
/// wire. The generated source expects "core/commands/Command.h" and a core named `SL`.
class CodeGenerator {
public:
    static std::string GenerateClassForSharedLogicModule(std::string_view moduleName,
                                                         const std::map<int32_t, const ModuleCommand*>& commands);
    static std::string CreateCommandCode(int32_t commandKey, const ModuleCommand& commandValue);
    /// The head of the wrapper function.
    static std::string ToPrettySharedLogicMethodDeclare(const ModuleCommand& method);

    /// A type as source code writes it.
    template <typename T>
    static std::string ToPrettyName() {
        return PrettyNameOf(std::type_identity<T>());
    }

    /// The usual short name of a built-in type; any other name as it is.
    static std::string ToProperName(std::string_view fullName);

private:
    template <typename T>
    static std::string PrettyNameOf(std::type_identity<T> /*type*/) {
        return ToProperName(FullNameOf(typeid(T)));
    }

    template <typename T>
    static std::string PrettyNameOf(std::type_identity<std::vector<T>> /*type*/) {
        return "std::vector<" + ToPrettyName<T>() + ">";
    }

    template <typename T>
    static std::string PrettyNameOf(std::type_identity<std::shared_ptr<T>> /*type*/) {
        return "std::shared_ptr<" + ToPrettyName<T>() + ">";
    }

    template <typename T>
    static std::string PrettyNameOf(std::type_identity<std::optional<T>> /*type*/) {
        return "std::optional<" + ToPrettyName<T>() + ">";
    }

    static std::string FullNameOf(const std::type_info& type);
};

}  // namespace SharedLogic
