#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ExportLib {

class IValidatior {
public:
    virtual ~IValidatior() = default;
    virtual bool IsValid(std::string_view value) const = 0;
};

/// Accepts what all its validators accept, and asks none after the first refusal.
class CompositeValidator final : public IValidatior {
public:
    explicit CompositeValidator(std::vector<std::shared_ptr<const IValidatior>> validatiors = {})
        : _validatiors(std::move(validatiors)) {}

    bool IsValid(std::string_view value) const override;

private:
    std::vector<std::shared_ptr<const IValidatior>> _validatiors;
};

/// Refuses a text with a symbol that the game's texts may not hold.
class LocalizationValidator final : public IValidatior {
public:
    bool IsValid(std::string_view value) const override;

private:
    std::u32string _notValidSymbols = U"\u00AA";
};

}  // namespace ExportLib
