/*
 * Maps screen names to their objects under one canvas and answers which shown screen lies above
 * another. `Show` loads a screen that is missing, while `Hide` and `Destroy` pass over it.
 * Stacking is sibling order: `Show` moves a screen to the end, and the queries compare sibling
 * indexes.
 */
#include "shell/screens/SimpleUI.h"

#include "engine/ui/Canvas.h"
#include "shell/screens/IScreenCover.h"

namespace Core {

SceneObject& SimpleUI::Preload(std::string_view screen) {
    if (SceneObject* view = Find(screen))
        return *view;
    const std::string path = "UI/" + std::string(screen);
    const Template<> source = Templates::Find(path);
    if (!source)
        throw std::runtime_error("try to load null " + path);
    // Registered before its first callback, which may already ask for it.
    SceneObject& view =
        source.Instantiate(&_canvas->Object(), [&](SceneObject& root) { _views[std::string(screen)] = root; });
    view.SetActive(false);
    return view;
}

SceneObject* SimpleUI::Find(std::string_view screen) const {
    const auto found = _views.find(std::string(screen));
    SceneObject* view = found == _views.end() ? nullptr : found->second.Get();
    // While the manager lives, a screen being destroyed counts as not loaded, so `Preload` makes a
    // new one. Once the manager is doomed too, its doomed screens can still be found.
    return view && view->IsDoomed() == IsDoomed() ? view : nullptr;
}

void SimpleUI::Show(std::string_view screen) {
    SceneObject& view = Preload(screen);
    view.SetAsLastSibling();
    view.SetActive(true);
    // Raised last, so that listeners find the screen already active and on top.
    OnSetAsLastSibling(screen);
}

void SimpleUI::Hide(std::string_view screen) {
    if (SceneObject* view = Find(screen))
        view->SetActive(false);
}

void SimpleUI::Destroy(std::string_view screen) {
    if (SceneObject* view = Find(screen))
        view->Destroy();
}

bool SimpleUI::IsLastActiveSibling(std::string_view screen) const {
    return !IsBeneath(screen, [](const SceneObject&) { return true; });
}

bool SimpleUI::IsUncovered(std::string_view screen) const {
    return !IsBeneath(screen, [](const SceneObject& above) { return CoversBeneath(above); });
}

// A screen that is not loaded counts as covering.
bool SimpleUI::Covers(std::string_view screen) const {
    const SceneObject* view = Find(screen);
    return !view || CoversBeneath(*view);
}

bool SimpleUI::CoversBeneath(const SceneObject& view) {
    const auto* cover = view.Get<IScreenCover>();
    // A screen without an `IScreenCover` covers what is beneath it; only one that has it can say
    // otherwise.
    return !cover || cover->CoversScreensBeneath();
}

bool SimpleUI::IsBeneath(std::string_view screen, const std::function<bool(const SceneObject&)>& counts) const {
    const SceneObject* view = Find(screen);
    // A hidden or missing screen counts as beneath, which makes both callers answer false for it.
    // For a screen at index 2, one at 1 is passed over and one at 4 is put to `counts`.
    return !view || !view->IsActive() || std::ranges::any_of(_views, [&](const auto& entry) {
        const Ref<SceneObject>& other = entry.second;
        return other && other->IsActive() && !other->IsDoomed() && other->SiblingIndex() > view->SiblingIndex() &&
               counts(*other);
    });
}

void SimpleUI::CloseAll() {
    // A copy: a screen that closes may load another.
    for (const auto& entry : tsl::ordered_map(_views))
        Hide(entry.first);
}

bool SimpleUI::IsActiveAny() const {
    // Entries outlive their screens, so empty references and doomed objects are skipped here.
    return std::ranges::any_of(_views, [](const auto& entry) {
        return entry.second && entry.second->IsActive() && !entry.second->IsDoomed();
    });
}

}  // namespace Core
