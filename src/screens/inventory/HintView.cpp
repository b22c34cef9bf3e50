/*
 * Builds, measures and places the item hint, and holds the two touch handlers that raise it.
 * ShowFor makes or reuses the one instance and calls Lay, which takes its text from Describe,
 * sizes the bubble to it and lets Place choose the centre. The handlers only start and end this
 * path: a press, held or immediate, leads to ShowFor, and a lift leads to Hide. The instance and
 * its margin are static, so both handlers drive the same bubble.
 */
#include "screens/inventory/HintView.h"

#include "base/Utf8.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/definitions/GameItem.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/SimpleUI.h"

namespace Core {

namespace {

void AddLine(std::vector<std::string>& lines, std::string_view key, const FormatArgument& value) {
    lines.push_back(FormatList(HintView::ParamFormat, {Localize(key), value}));
}

}  // namespace

// Only non-zero values get a line, so a food with Thirst 20 and nothing else adds one line. Items
// of other kinds return the description alone.
std::string HintView::Describe(const GameItem& item) {
    std::vector<std::string> lines;
    if (const auto* food = item.As<Consumables>()) {
        if (food->Thirst != 0)
            AddLine(lines, "thirst_key", food->Thirst);
        if (food->Hunger != 0)
            AddLine(lines, "hunger_key", food->Hunger);
        if (food->Health != 0)
            AddLine(lines, "health_key", food->Health);
    } else if (const auto* armor = item.As<ArmorDef>()) {
        if (armor->MoveSpeed != 0)
            AddLine(lines, "move_speed_key", armor->MoveSpeed);
        if (armor->Armor != 0)
            AddLine(lines, "armor_key", armor->Armor);
    } else if (const auto* tool = item.As<ToolsGameItem>()) {
        if (tool->Damage != 0)
            AddLine(lines, "damage_key", tool->Damage);
        // The test for zero also guards this division. An Ats of 0.5 is shown as 2.0.
        if (tool->Ats != 0)
            AddLine(lines, "ats_key", Format("{0:0.0}", 1 / tool->Ats));
    }
    std::string text = Localize(item.GetDescriptionKey());
    if (item.Is<Consumables>() || item.Is<ArmorDef>() || item.Is<ToolsGameItem>())
        text += "\n\n" + Join(lines, "\n");
    return text;
}

Vec2 HintView::Place(Vec2 point, Vec2 size, Vec2 screen, Vec2 margin) {
    const auto [w, h] = std::pair(size.x, size.y);
    // On a screen 1000 high, with h 200 and a margin of 100, a press at y 750 would reach 1050.
    // The bubble is then held to the screen's edge and moved sideways into the wider half, which
    // leaves the pressed point uncovered.
    if (point.y + h + margin.y > screen.y) {
        const float x = point.x > screen.x / 2 ? point.x - (w / 2 + margin.x) : point.x + w / 2 + margin.x;
        return {x, screen.y - h / 2};
    }
    float x = point.x;
    // Keeps the whole width on the screen: a bubble 300 wide pressed at x 100 is centred at 150.
    if (x - w / 2 < 0)
        x = w / 2;
    else if (x + w / 2 > screen.x)
        x = screen.x - w / 2;
    return {x, point.y + h / 2 + margin.y};
}

void HintView::ShowFor(const GameItem& item, Vec2 position, float backgroundAlpha) {
    SimpleUI& screens = *SimpleUI::Instance();
    const bool created = !*_instance;
    if (created)
        _instance = screens.GetOrCreate<HintView>();
    screens.Show<HintView>();
    // A new bubble measures itself once it is in place, so it is laid out twice.
    for (int pass = created ? 2 : 1; pass > 0; --pass)
        (*_instance)->Lay(item, position, backgroundAlpha);
}

void HintView::Lay(const GameItem& item, Vec2 position, float backgroundAlpha) {
    _backgroundImage->SetAlpha(backgroundAlpha);
    _titleText->SetText(Utf8::ToUpper(Localize(item.GetNameKey())));
    const float width = std::max(2 * _sideMargin + std::ceil(_titleText->ContentWidth()), _minSizeX);
    _descriptionText->SetText(Describe(item));
    const float titleHeight = _titleText->Rectangle().Size().y;
    const float height =
        _topMargin + titleHeight + _gap + _descriptionText->ContentHeight(width - 2 * _sideMargin) + _bottomMargin;

    RectTransform& bubble = *RectTransform::Of(*_bubble);
    bubble.SetSizeDelta({width, height});
    if (!*_margin)
        _margin = Application::ScreenSize().y / 10;
    const float scale = Canvas::ScaleFactor();
    // The bubble is sized in canvas units but placed in pixels, hence the scale.
    const Vec2 centre = Place(position, Vec2(width, height) * scale, Application::ScreenSize(), Vec2(**_margin));
    _bubble->SetPosition(Vec3(centre, 0));
}

void HintView::Hide() {
    if (!*_instance)
        return;
    // Cleared before the destruction, so Current() gives null at once and OnDestroy finds nothing
    // to reset.
    _instance = nullptr;
    if (SimpleUI::HasInstance())
        SimpleUI::Instance()->Destroy<HintView>();
}

void HintView::OnDestroy() {
    // Covers a bubble destroyed by other means than Hide; a newer instance is left alone.
    if (_instance->Get() == this)
        _instance = nullptr;
}

void HintTouchHandler::OnPointerDown(const PointerEvent& event) {
    _isDown = true;
    _positionDown = event.position;
    _timeDown = 0;
}

void HintTouchHandler::OnUpdate() {
    if (!_item || !_isDown)
        return;
    // Unscaled time lets the hold complete even when game time is slowed or stopped.
    _timeDown += Time::UnscaledDeltaTime();
    if (_timeDown >= HoldSeconds) {
        HintView::ShowFor(*_item, _positionDown, 0.6f);
        _timeDown = 0;
        _isDown = false;
    }
}

void HintTouchHandler::OnPointerUp(const PointerEvent&) {
    _isDown = false;
    _timeDown = 0;
    HintView::Hide();
}

void HintTouchHandler::OnPointerExit(const PointerEvent& event) {
    OnPointerUp(event);
}

void ImmediateHintTouch::OnPointerDown(const PointerEvent&) {
    if (_item)
        HintView::ShowFor(*_item, Vec2(Object().Position()), _backgroundAlpha);
}

void ImmediateHintTouch::OnPointerUp(const PointerEvent&) {
    HintView::Hide();
}

}  // namespace Core
