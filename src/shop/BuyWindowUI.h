#pragma once

#include "shell/screens/PopUp.h"
#include "shop/ShopManagerUI.h"

namespace Core {

/// One item that a pack or a lootbox can give: its icon, count and rarity, with the item's hint while it is held. It
/// fades out or flies to a slot by itself.
class ShopDropObject : public Component {
public:
    /// `item` may be none.
    void Init(const std::string& imageName, int counter, const GameItem* item);
    void AddDescrHint(const GameItem* item);
    /// Fades out after `delay` seconds and destroys itself.
    void FadeOut(float delay);
    void ForceFade();
    /// Moves its centre onto the slot's after `delay` seconds.
    void FlyTo(Ref<SceneObject> target, float delay);
    void ForceFlyTo(Ref<SceneObject> target);
    /// At once.
    void PlaceOn(SceneObject& target);
    bool IsFading() const { return _isFading; }
    /// Its fade has ended, and it is being destroyed.
    bool IsGone() const { return _isGone; }

    std::string ItemId;
    int Counter = 0;
    Ref<Image> _image, _qualityFrame;
    Ref<Label> _counter;
    float _flySpeed = 100;

private:
    Routine Fade(float delay);
    Routine Fly(Ref<SceneObject> target, float delay);

    Ref<CanvasGroup> _canvasGroup;
    float _speed = 0;
    bool _isFading = false;
    bool _isGone = false;
};

/// The tiles of a buy window: the slots where they stand and the layer in which they move.
struct DropTiles {
    Ref<SceneObject> _fakeContentTransform;   ///< the moving layer
    Ref<SceneObject> _chestContentTransform;  ///< child i is the place of tile i
    Template<ShopDropObject> _chestContentObj;
    std::vector<Ref<ShopDropObject>> _allObjects;
    std::vector<DropModule::DropObject> _allDrop;

    void Clear();
    /// Every item of every drop of the entry, lowest rarity first, each on its slot.
    void ShowPossible(const ShopResource& resource);
    SceneObject& Slot(int index) const;
};

/// The top of a buy window: the entry's ribbon, name, description and picture.
struct PackHeader {
    Ref<Image> _ribbon, _chestImage;
    Ref<Label> _ribbonText, _chestName, _chestDescription;

    /// The ribbon shows only when there is one.
    void ShowHeader(const ShopResource& resource, SpritePtr ribbon, const std::string& ribbonText);
};

/// The window of a pack: what it can give, a take or an advert button, and the roll, in which the tiles that it did
/// not yield fade one by one and the others fly into line and go to the mail.
class BuyWindowUI : public PopUp, public BuyWindowUIBase, public DropTiles, public PackHeader {
public:
    void Show(const ShopResource& resource, SpritePtr ribbon, const std::string& ribbonText) override;
    void Reset() override { Clear(); }
    void SetEndAction(std::function<void()> endAction) override { _endAction = std::move(endAction); }
    /// Drops the end action and closes.
    void Hide();
    /// The roll and the mail grant of a taken pack.
    void BuyItem(const ShopResource& resource);
    static void PlayGUISound() { PlayClickSound(); }

    Ref<Button> _buttonClose, _buyButton, _watchAdButton, _okButton;

protected:
    void OnEnable() override;

private:
    void ConfigureButtons(const ShopResource& resource);
    void LoadAD();
    void TakeGrant(const ShopResource& resource);
    void AdGrant(const ShopResource& resource);
    Routine ShowFinalUI(float delay);
    void ShowFinalButton();
    bool IsHiding() const { return _state == PopUpState::Hide; }

    std::function<void()> _endAction;
    /// The roll has hidden the buttons, and the one that ends it is still to come.
    bool _finalPending = false;
};

}  // namespace Core
