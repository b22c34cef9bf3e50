#pragma once

#include <deque>

#include "shell/Shell.h"

namespace ConcreteSharedLogic {
struct Quest;
}

namespace Core {

enum class NotifType { Default, Small, Big, QuestCompleted };

/// One waiting message.
struct NotifSettings {
    NotifSettings(std::string text, SpritePtr sprite, Core::NotifType notifType)
        : Text(std::move(text)), Sprite(std::move(sprite)), NotifType(notifType) {}
    virtual ~NotifSettings() = default;

    std::string Text;  ///< already localised
    SpritePtr Sprite;  ///< may be none
    Core::NotifType NotifType;
};

/// The banner of a quest whose reward was taken.
struct NotifSettingsHIDQuest : NotifSettings {
    NotifSettingsHIDQuest(std::shared_ptr<const ConcreteSharedLogic::Quest> quest, std::string titleLocalizationKey)
        : NotifSettings({}, nullptr, NotifType::QuestCompleted),
          Quest(std::move(quest)),
          TitleLocalizationKey(std::move(titleLocalizationKey)) {}

    std::shared_ptr<const ConcreteSharedLogic::Quest> Quest;
    std::string TitleLocalizationKey;
};

/// The messages that wait for the feed, oldest first.
struct Notifications {
    static inline Global<std::deque<std::unique_ptr<NotifSettings>>> Queue;

    template <std::derived_from<NotifSettings> Settings>
    static void Add(Settings settings) {
        Queue->push_back(std::make_unique<Settings>(std::move(settings)));
    }

    /// Takes the oldest out; none when nothing waits.
    static std::unique_ptr<NotifSettings> Get() {
        if (Queue->empty())
            return nullptr;
        auto oldest = std::move(Queue->front());
        Queue->pop_front();
        return oldest;
    }

    /// The HUD's small note.
    static void Notify(std::string text, SpritePtr icon = nullptr) {
        Add(NotifSettings(std::move(text), std::move(icon), NotifType::Small));
    }
};

}  // namespace Core
