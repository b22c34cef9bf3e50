#pragma once

#include "core/ModuleType.h"
#include "core/StateLoader.h"
#include "core/commands/CodeGenerator.h"

namespace SharedLogic {

/// The arguments of a command as they travel: an array with one element for each parameter.
template <typename... Types>
struct CommandArguments {
    std::tuple<Types...> Values;

    static auto Members(auto& r) {
        return std::apply([](auto&... values) { return std::tie(values...); }, r.Values);
    }

    /// Unlike a stored record, arguments must be complete, and a record among them must be present.
    static CommandArguments Decode(ByteView data) {
        if (MessagePackReader(data).ReadArrayHeader() != sizeof...(Types))
            throw FormatError("the command has another number of parameters");
        auto arguments = StateLoader::Load<CommandArguments>(data);
        if (std::apply([](const auto&... values) { return (IsNullRecord(values) || ...); }, arguments.Values))
            throw FormatError("the command needs a record where it got nil");
        return arguments;
    }

private:
    template <typename T>
    static bool IsNullRecord(const T& value) {
        if constexpr (requires { typename T::element_type; })
            return !value;
        else
            return false;
    }
};

/// The type in which the argument for a parameter travels: one that owns its contents.
template <typename Parameter, typename T = std::remove_cvref_t<Parameter>>
using CommandArgument = std::conditional_t<
    std::same_as<T, std::string_view>, std::string,
    std::conditional_t<std::same_as<T, std::optional<std::string_view>>, std::optional<std::string>, T>>;

/// Describes the commands of one module for the registration table.
template <typename Module>
class CommandList {
public:
    /// `Base` is the module or the base that declares the method.
    template <typename Result, typename Base, typename... Parameters>
    CommandList& Add(std::string name, Result (Base::*method)(Parameters...)) {
        return Describe<Result, CommandArgument<Parameters>...>(std::move(name), method);
    }

    /// For an operation whose own parameters have no stored form.
    template <typename Result, typename... Parameters>
    CommandList& Add(std::string name, Result (*function)(Module&, Parameters...)) {
        return Describe<Result, CommandArgument<Parameters>...>(std::move(name), function);
    }

    operator ModuleType() const { return ModuleType::Of<Module>(_commands); }

private:
    template <typename Result, typename... Types, typename Operation>
    CommandList& Describe(std::string name, Operation operation) {
        const auto invoke = [operation](IInternalModule& module, ByteView data) -> std::optional<Bytes> {
            const auto call = [&](const Types&... values) {
                return std::invoke(operation, static_cast<Module&>(module), values...);
            };
            const auto arguments = CommandArguments<Types...>::Decode(data);
            if constexpr (std::is_void_v<Result>) {
                std::apply(call, arguments.Values);
                return std::nullopt;
            } else {
                return Serializer::Serialize(std::apply(call, arguments.Values));
            }
        };
        _commands.push_back({std::move(name),
                             CodeGenerator::ToPrettyName<Result>(),
                             {CodeGenerator::ToPrettyName<Types>()...},
                             invoke});
        return *this;
    }

    std::vector<ModuleCommand> _commands;
};

}  // namespace SharedLogic
