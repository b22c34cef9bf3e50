#pragma once

#include "base/EnumNames.h"
#include "shell/Shell.h"

namespace Core {

/// The texts of the current language, by key.
class GameLocalization {
public:
    enum class LanguageType { en, es, pt, ru };

    friend constexpr auto EnumNames(LanguageType) {
        using enum LanguageType;
        return std::to_array<EnumEntry<LanguageType>>({{en, "en"}, {es, "es"}, {pt, "pt"}, {ru, "ru"}});
    }

    static constexpr std::string_view RESOURCE_PATH = "Localization";
    static constexpr LanguageType DEFAULT_LANGUAGE = LanguageType::ru;

    /// The key itself when it has no text. A call before any table is loaded loads one and answers the empty text.
    static std::string Localize(std::string_view key);

    /// Raises a `DamagedFile` when the table is missing or cannot be read, and keeps the old one.
    static void Initialize(LanguageType language);
    static void ChangeLanguage(LanguageType language) { Initialize(language); }
    static bool IsInitialized();

    /// The one for the machine's language.
    static LanguageType GetDefaultLanguage();
    /// The one in the settings.
    static LanguageType AppliedLanguage();

    static inline Global<Signal<>> OnLocalizationChanged;
};

inline std::string Localize(std::string_view key) {
    return GameLocalization::Localize(key);
}

}  // namespace Core
