#pragma once

#include <tsl/ordered_map.h>

#include <variant>

#include "engine/audio/AudioClip.h"
#include "shell/Shell.h"

namespace Core {

using Property = std::variant<bool, int, float, std::string>;
using PropertyMap = tsl::ordered_map<std::string, Property>;

/// Numbers round to the even neighbour and texts are parsed, whatever the locale. Raises when there is no such value.
template <typename T>
T ConvertProperty(const Property& value);

/// A bag of values by name, each of which can be read as any of `Property`'s types.
class IPropertyContainer {
public:
    virtual ~IPropertyContainer() = default;

    virtual const PropertyMap& Properties() const = 0;
    virtual void SetProperty(const std::string& key, Property value) = 0;
    virtual void RemoveProperty(const std::string& key) = 0;

    bool ContainsProperty(const std::string& key) const { return Properties().contains(key); }

    /// `T`'s default for an absent key.
    template <typename T>
    T GetProperty(const std::string& key) const {
        return ContainsProperty(key) ? ConvertProperty<T>(Properties().at(key)) : T();
    }
};

class PropertyContainer : public IPropertyContainer {
public:
    explicit PropertyContainer(PropertyMap properties = {}) : _properties(std::move(properties)) {}

    const PropertyMap& Properties() const override { return _properties; }
    void SetProperty(const std::string& key, Property value) override { _properties[key] = std::move(value); }
    void RemoveProperty(const std::string& key) override { _properties.erase(key); }

private:
    PropertyMap _properties;
};

/// Reads properties whose texts stand for something else.
struct PropertyExtensions {
    /// By name, whatever its case, from the item atlases.
    static void GetProperty(const IPropertyContainer& obj, const std::string& id, SpritePtr& sprite);
    /// By resource path.
    static void GetProperty(const IPropertyContainer* obj, const std::string& id, AudioClipPtr& clip);

    /// A text with a comma is a JSON list; anything else is one value.
    template <typename T>
    static void GetProperty(const IPropertyContainer& obj, const std::string& id, std::vector<T>& list) {
        list.clear();
        for (const Property& value : ListOf(obj, id))
            list.push_back(ConvertProperty<T>(value));
    }

private:
    static std::vector<Property> ListOf(const IPropertyContainer& obj, const std::string& id);
};

}  // namespace Core
