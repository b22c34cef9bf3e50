/*
 * Builds the notification feed: a manager on the root, and under it one controller for each kind
 * of message. Lines and QuestBanner supply what the controllers show, as templates to be
 * instantiated when messages arrive. Each controller uses its own object as the root for its
 * views, so where that node is placed decides where its messages appear.
 */
#include "content/shell/ShellContent.h"
#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "shell/feed/NotificationControllers.h"

namespace Content {

namespace {

/// A line keeps its place in the column while its plate slides in.
Template<NotificationView> Line(float height, float textSize, Color color) {
    // The values are captured by copy because this builder runs after Line has returned. The outer
    // stack holds the height in the column and only the plate inside is bound for moving. The icon
    // is 16 smaller than the line: 36 for a height of 52.
    return CellTemplate<NotificationView>("Notification", [=](NotificationView& ui) {
        return Stack{
            Plate(Row{Icon(ui._icon, height - 16), Label(ui._label).TextSize(textSize).Bold().Tint(color)})
                .Height(height)
                .At(Anchor::Center)
                .Bind(ui._transformToMove)
                .Bind(ui._bgImage),
        }
            .Height(height)
            .Hidden();
    });
}

Node RewardCell(QuestRewardItem& ui) {
    return Cell({CellIcon(ui._rewardItemImage), CellCount(ui._rewardItemCounter)}, Metrics::Touch).Touchable(false);
}

Node QuestBanner(QuestNotification& ui) {
    // Runs on the finished row, since the cells need a parent to be created under. It makes five:
    // four for rewards, kept in _items in order, and a fifth held apart in _andAnotherSlot.
    const auto addCells = [&ui](SceneObject& row) {
        const auto cell = CellTemplate<QuestRewardItem>("Reward", RewardCell);
        for (int i = 0; i < 4; ++i)
            ui._items.emplace_back(cell.Instantiate(&row));
        ui._andAnotherSlot = cell.Instantiate(&row);
    };
    return Panel(Column{
                     Label(ui._title).Small().Bold().Tint(Palette::Green),
                     Title(ui._questName).OneLine(),
                     Row{}.Gap(Metrics::SmallGap).With(addCells),
                 }
                     .Gap(Metrics::SmallGap))
        .Width(480)
        .At(Anchor::Center)
        .Pressable(ui._btnClose)
        .Add<CanvasGroup>()
        .Hidden();
}

template <typename Controller>
Node Lines(NotifType type, int count, float seconds, Template<NotificationView> line) {
    // Everything is captured by copy, so the setup does not depend on this function's arguments
    // still being alive.
    return Column{}.Gap(Metrics::SmallGap).Width(640).Add<Controller>([=](Controller& controller) {
        controller._notifType = type;
        controller._root = controller.Object();
        controller._notificationsCacheCount = count;
        controller._viewTemplate = line;
        // Only the delay and the start offset are given, and the other settings keep their
        // defaults. With seconds at 2.5, a big line gets a delay of 2.5 and starts 24 away from
        // its place.
        controller._notificationSettings = {.DelayTime = seconds, .MovementStartPos = {0, -24, 0}};
    });
}

void BuildFeed(SceneObject& root) {
    root.Add<NotificationsManager>()._controllersRoot = root;
    // The default and big lines share one spot at the top. In the small feed three lines of 52
    // take 156 of the 168, which leaves 12 for the two gaps between them.
    CanvasScreen(
        root, CanvasOrder::Feed,
        {
            Lines<LogNotificationsController>(NotifType::Default, 3, 3, Line(52, Metrics::BodyText, Palette::Gold))
                .At(Anchor::Top, {0, 150}),
            Lines<LogNotificationsController>(NotifType::Big, 3, 2.5f, Line(68, Metrics::TitleText, Palette::Gold))
                .At(Anchor::Top, {0, 150}),
            Lines<SmallLogNotificationsController>(NotifType::Small, 3, 1.8f,
                                                   Line(52, Metrics::BodyText, Palette::Cream))
                .Height(168)
                .At(Anchor::Bottom, {0, 104}),
            Stack{}
                .Size(480, 200)
                .At(Anchor::Top, {0, 100})
                .Add<QuestNotificationsController>([](QuestNotificationsController& controller) {
                    // Set up here and not through Lines, because the banner sits in a stack of
                    // fixed size and needs its own show time, delay and longer slide.
                    controller._notifType = NotifType::QuestCompleted;
                    controller._root = controller.Object();
                    controller._viewTemplate = CellTemplate<QuestNotification>("QuestBanner", QuestBanner);
                    controller._notificationSettings = {
                        .ShowTime = 0.35f, .DelayTime = 4, .MovementStartPos = {0, 120, 0}};
                }),
        });
}

}  // namespace

void RegisterFeed() {
    // The path is worked out by the manager from its type name, so it must not be replaced by a
    // literal that could drift from it.
    Templates::Register(NotificationsManager::TemplatePath(NotificationsManager::TypeName), BuildFeed);
}

}  // namespace Content
