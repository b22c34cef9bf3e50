#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include <tsl/ordered_map.h>

namespace ConcreteSharedLogic {

/// Item id to count, in the order the designer wrote them: costs are shown and rewards granted in that order.
using ItemCountMap = tsl::ordered_map<std::string, int>;

/// An enumeration field, whatever its type.
struct EnumField {
    std::function<int()> get;
    std::function<void(int)> set;
    /// The value of the member with exactly this name, if there is one.
    std::optional<int> (*parse)(std::string_view name) = nullptr;
};

/// One named field of one row. It points into the row and is good for as long as the row is.
struct Field {
    using Value = std::variant<std::string*, int*, int64_t*, float*, bool*, std::vector<std::string>*,
                               std::vector<int>*, ItemCountMap*, EnumField>;
    struct Bounds {
        float Min = 0;
        float Max = 0;
    };

    std::string_view name;
    Value value;

    // How a spreadsheet cell becomes this field. The game's reader ignores these.
    std::optional<Bounds> range = {};
    std::optional<float> defaultIfEmpty = {};  ///< a bool takes 0 or 1
    bool newIfEmpty = false;
    std::vector<std::string_view> columnNames = {};  ///< empty: the column bears the field's name

    /// A text that holds an item id, which the game data must define. The keys of every item count map do too.
    bool namesItem = false;
};

/// A row of the game data. Its one field list serves both the reader of the document and the exporter that writes it.
/// A text that the document leaves out is empty.
class Definition {
public:
    virtual ~Definition() = default;

    /// The fields in declared order, those of the base first.
    virtual std::vector<Field> Fields() = 0;

    /// A member-wise copy of the same kind.
    std::unique_ptr<Definition> Clone() const;

    /// This row as a kind or interface `T`, null when it is not one.
    template <typename T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

    template <typename T>
    bool Is() const {
        return As<T>() != nullptr;
    }

protected:
    Definition() = default;
    Definition(const Definition&) = default;
    Definition& operator=(const Definition&) = default;
};

/// A kind of row that the game data may hold.
struct DefinitionType {
    std::string_view typeName;  ///< the "TypeName" of its collections
    std::string_view page;      ///< its spreadsheet page; empty when it has none
    std::type_index type;
    std::unique_ptr<Definition> (*create)();
    std::unique_ptr<Definition> (*copy)(const Definition&);
};

std::span<const DefinitionType> DefinitionTypes();

/// Null when no kind has that name.
const DefinitionType* FindDefinitionType(std::string_view typeName);
const DefinitionType& DefinitionTypeOf(std::type_index type);

}  // namespace ConcreteSharedLogic
