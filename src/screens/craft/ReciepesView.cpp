/*
 * Groups the recipes by workshop on the first showing, then rebuilds the rows and the window's
 * size at every call of ShowWithFabriques before the screen is shown.
 */
#include "screens/craft/ReciepesView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "rules/definitions/Configs.h"
#include "rules/definitions/Definitions.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/SimpleUI.h"

namespace Core {

// Shows only the first requirement. A recipe without any leaves the input picture and count
// untouched.
void OneReciepeView::Fill(const FabriqueReciepes& recipe) {
    if (!recipe.Requirements.empty()) {
        const auto& [input, count] = *recipe.Requirements.begin();
        _fromImage->SetSprite(SpriteOf(Definitions::Get(input)->LoadIcon()));
        _fromCount->SetText(std::to_string(count));
    }
    const GameItem& product = *Definitions::Get(recipe.ProductId);
    _toImage->SetSprite(SpriteOf(product.LoadIcon()));
    _toCount->SetText(std::to_string(recipe.Count));
    _resultName->SetText(Localize(product.GetNameKey()));
}

void ReciepesView::Initialise() {
    for (const Ref<Button>& button : {_modalBlocker, _closeButton})
        button->OnClick.Add(*this, [this] { Object().SetActive(false); });
    for (const FabriqueReciepes* recipe : Definitions::GetAll<FabriqueReciepes>())
        _reciepesByFabrique[recipe->FactoryID].push_back(recipe);
    // Taken before any growth, so that each showing can start again from the window's original
    // size and place.
    _startSize = _backgroundRectTransform->SizeDelta();
    _startPos = _backgroundRectTransform->AnchoredPosition();
    _inited = true;
}

void ReciepesView::ShowWithFabriques(const std::string& fabriqueId) {
    if (!_inited)
        Initialise();
    // Goes from the last child to the first, so removing one does not shift the indices still to
    // visit.
    for (int i = _contentParent->ChildCount() - 1; i >= 0; --i)
        _contentParent->Child(i).Destroy();

    const auto recipes = _reciepesByFabrique.find(fabriqueId);
    const float scale = Canvas::ScaleFactor();
    const float rowHeight = _contentParent->Require<GridLayout>().CellSize().y;
    const float worldScale = _contentParent->WorldScale().y;
    _backgroundRectTransform->SetSizeDelta(_startSize);
    _backgroundRectTransform->SetAnchoredPosition(_startPos);
    // A workshop without recipes still opens, with an empty list at the original size.
    if (recipes != _reciepesByFabrique.end()) {
        int shown = 0;
        for (const FabriqueReciepes* recipe : recipes->second) {
            OneReciepeView& row = _reciepeView.Instantiate(_contentParent.Get());
            if (shown++ < ExpandBackgroundCounter) {
                // A cell height of 100 with world scale 2 and canvas scale 2 grows the window by
                // 100 and moves it down by 25 for each row; with four rows or more that makes 400
                // and 100.
                const float grow = rowHeight * worldScale / scale;
                _backgroundRectTransform->SetSizeDelta(_backgroundRectTransform->SizeDelta() + Vec2(0, grow));
                _backgroundRectTransform->SetAnchoredPosition(_backgroundRectTransform->AnchoredPosition() -
                                                              Vec2(0, grow * 0.25f));
            }
            row.Fill(*recipe);
        }
    }
    SimpleUI::Instance()->Show<ReciepesView>();
}

}  // namespace Core
