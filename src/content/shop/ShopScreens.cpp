/*
 * Builds the shop's parts of the world map, the death pop-up and the save choice, and connects
 * them to the hooks that open them. BuildMapShop runs through onMapBuilt and fills the places a
 * map offers: energy widget, money counter, refill window and special offers. The refill window is
 * also kept in a global reference, because its hook is registered apart from any one map. The
 * death pop-up and the save choice are registered as templates instead. The hooks that depend on a
 * map test their target first and do nothing without it.
 */
#include "content/map/MapContent.h"
#include "content/shell/ShellContent.h"
#include "content/shop/ShopContent.h"
#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "player/PlayerHooks.h"
#include "shell/ShellHooks.h"
#include "shell/screens/SimpleUI.h"
#include "shop/DeadPopUp.h"
#include "shop/Energy.h"
#include "shop/MoneyCounterUI.h"
#include "shop/SocialButton.h"
#include "shop/SpecialOffers.h"
#include "worldmap/MapHooks.h"

namespace Content {

namespace {

/// The refill window of the map that is open now.
Global<Ref<EnergyRecovery>> energyWindow;

void BuildEnergyWidget(SceneObject& place) {
    // The manager sits on the place itself, while EnergyUI belongs to the stack added beneath it.
    // BuildMapShop later searches the place's children for that EnergyUI, so the widget has to
    // stay under this object.
    place.Add<EnergyManager>();
    Stack{}
        .Fill()
        .Owning<EnergyUI>([](EnergyUI& ui) {
            return std::vector{
                Plate(Row{
                          Icon("icon_energy", 40),
                          Column{
                              Row{Label(ui._counter).Bold().OneLine().Left().Grow(),
                                  Label(ui._timeLeft).Small().OneLine().Right().Tint(Palette::Muted).Width(76)}
                                  .Height(30),
                              Bar(ui._fillImage, Palette::Blue).Height(16),
                          }
                              .Gap(2)
                              .Grow(),
                          Icon("plus", 34).Tint(Palette::Green),
                      }
                          .Gap(Metrics::SmallGap))
                    .Fill()
                    .Pressable(ui._button)
                    .Named("EnergyWidget"),
            };
        })
        .AddTo(place);
}

void BuildMoneyCounter(SceneObject& place) {
    // The whole plate is the button, so a press on either amount counts as a press on the counter.
    Stack{}
        .Fill()
        .Owning<MoneyCounterUI>([](MoneyCounterUI& ui) {
            return std::vector{
                Plate(Row{Amount("icon_coin", Label(ui._coins)), Amount("icon_black_mark", Label(ui._marks))}.Gap(
                          Metrics::Gap))
                    .Fill()
                    .Pressable(ui._button)
                    .Named("MapMoney")};
        })
        .AddTo(place);
}

void BuildEnergyRecovery(SceneObject& object) {
    auto& ui = object.Add<EnergyRecovery>();
    // The button is described apart from the window because it carries an extra component.
    // StartTripButtonUI gets its two colours here, but its _cover can be set only after the button
    // has been built.
    Node adButton = Button(Row{Icon("video", 34), Label("energy_refill_ad_key").OneLine()}.Gap(Metrics::SmallGap),
                           ui._watchAdButton, Tone::Blue)
                        .Width(330)
                        .Named("EnergyAdButton")
                        .Add<StartTripButtonUI>([](StartTripButtonUI& cover) {
                            cover._activeColor = Color::White();
                            cover._inactiveColor = Color::Hex(0x8A8A8A);
                        });
    // The close button and the blocker behind the window are bound to separate fields. The 25
    // beside the coin icon is literal text with no field bound to it, so it does not follow a
    // price kept elsewhere.
    PopUpScreen(
        ui,
        Window("energy_refill_title_key", {760, 0},
               Column{
                   Row{Icon("icon_energy", 120), Label("energy_refill_description_key").Grow()}.Height(150),
                   Row{Button(Row{Label("energy_refill_coins_key").OneLine(), Amount("icon_coin", Text("25"))}.Gap(
                                  Metrics::SmallGap),
                              ui._buyButton, Tone::Gold)
                           .Width(330)
                           .Named("EnergyBuyButton"),
                       std::move(adButton)}
                       .Gap(Metrics::Margin),
               },
               ui._closeButton),
        ui._modalBlockerButton);
    // PopUpScreen has built the tree by now, so the button can be looked up. The lookup goes by
    // the name given above, and the result is used without a test: renaming the button in one
    // place only would break this line and the next.
    ui._watchAdButtonActiveIndicator = object.FindChild("EnergyAdButton")->Get<StartTripButtonUI>();
    ui._watchAdButtonActiveIndicator->_cover = object.FindChild("EnergyAdButton")->Get<Engine::Image>();
    // The window is built along with the map and waits switched off until the widget's button or
    // the ShowEnergyRecovery hook calls Show.
    object.SetActive(false);
}

void BuildOfferWindow(SceneObject& object) {
    auto& ui = object.Add<SpecialOfferUI>();
    // The references to the icon and count are locals, which is enough because BuildOn fills them
    // before the lambda ends. Nothing keeps them afterwards; the name Count stays on the label's
    // object.
    ui._itemCell = {"OfferItem", [](SceneObject& root) {
                        Ref<Engine::Image> icon;
                        Ref<Engine::Label> count;
                        Cell({CellIcon(icon), CellCount(Label(count).Named("Count"))}, 88).BuildOn(root);
                    }};
    // Offsets are counted inward from the chosen corner: the ribbon's {16, 16} puts it 16 in from
    // the right edge and 16 down from the top, because Node::Place turns the sign at the far
    // edges.
    Node picture = Stack{
        Picture(ui._background).Fill(),
        Icon(ui._picture, 170).At(Anchor::Left, {30, 0}),
        Image("Atlasses/ShopIcons/Sale_ribbon")
            .Size(190, 50)
            .At(Anchor::TopRight, {16, 16})
            .Holding({Label(ui._discount).Bold().Outlined().OneLine().Tint(Palette::Cream).Fill({24, 4, 24, 6})}),
        Plate(Amount("hourglass", Label(ui._timer))).At(Anchor::BottomRight, {16, 12}).Named("OfferWindowTime"),
    };
    // _cellsParent is the row that holds the item cells, and _contentList is the inset frame
    // around the whole list, so the frame can be switched as one piece. The take and OK buttons
    // are separate fields in one row.
    PopUpScreen(
        ui, Window(ui._name, {900, 0},
                   Column{
                       picture.Height(220),
                       Label(ui._description),
                       Inset(List(Row{}.Gap(Metrics::SmallGap).Bind(ui._cellsParent)).Height(96)).Bind(ui._contentList),
                       Row{Button("offer_take_key", ui._buyButton, Tone::Green).Width(320).Named("OfferTake"),
                           Button("ok_key", ui._okButton, Tone::Green).Width(320).Named("OfferOk")},
                   },
                   ui._closeButton));
    object.SetActive(false);
}

void BuildOfferIcons(SceneObject& place, SceneObject& windows) {
    // The window comes first because the manager needs a reference to it. It hangs under the map's
    // windows, not under the place of the icons, so it is not laid out among them.
    SceneObject& window = windows.AddChild("SpecialOfferUI");
    BuildOfferWindow(window);
    auto& manager = place.Add<SpecialOfferManager>();
    manager._specialOfferContent = place;
    manager._offerWindow = window.Get<SpecialOfferUI>();
    // The lambda is given the icon component of the copy being built, so the picture, discount,
    // timer and button of an offer land in that copy's own fields.
    manager._specialOfferObject = CellTemplate<SpecialOfferItemHUD>("OfferIcon", [](SpecialOfferItemHUD& icon) {
        return Stack{
            Image("round_gold").Fill(6),
            Icon(icon._picture).Fill(14),
            Plate(Label(icon._discount).Small().Bold().OneLine().Tint(Palette::Gold)).At(Anchor::TopRight, {-8, -4}),
            Plate(Label(icon._timer).Small().Bold().OneLine().Tint(Palette::Cream))
                .At(Anchor::Bottom, {0, -8})
                .Named("OfferIconTime"),
        }
            .Size(104)
            .Pressable(icon._button)
            .Named("OfferIcon");
    });
}

void BuildMapShop(const MapPlaces& places) {
    BuildEnergyWidget(places.energy);
    BuildMoneyCounter(places.coins);
    SceneObject& recovery = places.windows.AddChild("EnergyRecovery");
    BuildEnergyRecovery(recovery);
    // Each map that is built replaces the reference, so the hook registered once in
    // RegisterShopScreens opens the window of the latest map.
    energyWindow = recovery.Get<EnergyRecovery>();
    BuildOfferIcons(places.offers, places.windows);
    // BuildEnergyWidget returns nothing, so the widget is searched for. Inactive objects are
    // included, as the map may still be switched off while it is being built.
    if (const Ref<EnergyUI> widget = places.energy.GetInChildren<EnergyUI>(Search::IncludeInactive)) {
        const Ref<EnergyRecovery> window = recovery.Get<EnergyRecovery>();
        // The window is captured as a Ref by value and tested at each click, since the local
        // variable is gone by then and the window may be too. The click sound plays in either
        // case.
        widget->_button->OnClickFixed.Add([window] {
            if (window)
                window->Show();
            PlayClickSound();
        });
    }
}

void BuildDeadPopUp(SceneObject& root) {
    // Unlike the refill window, this one passes neither a close button nor a blocker button to
    // PopUpScreen. The two revive buttons are the controls it offers. Hug keeps the timer's plate
    // as wide as its content; without it a node with no size and no anchor would stretch over its
    // parent.
    auto& ui = root.Add<DeadPopUp>();
    PopUpScreen(ui, Window("dead_title_key", {820, 0},
                           Column{
                               Row{Icon("icon_skull", 110).Tint(Palette::Red),
                                   Column{Label("dead_description_key").Left(),
                                          Plate(Row{Icon("hourglass", 30), Label("dead_corpse_key").Small().OneLine(),
                                                    Label(ui._timerText).Bold().OneLine().Named("CorpseTimer")}
                                                    .Gap(Metrics::SmallGap))
                                              .Hug()}
                                       .Grow()}
                                   .Height(170),
                               Row{
                                   Button(Row{Icon("video", 34), Label("dead_revive_ad_key").OneLine()}.Gap(6),
                                          ui._freeButton, Tone::Blue)
                                       .Width(360)
                                       .Named("ReviveAdButton"),
                                   Button(Column{Label("dead_revive_mark_key").OneLine(),
                                                 Label(ui._amountOfMarksText).Small().OneLine()}
                                              .Gap(0),
                                          ui._buyButton, Tone::Red)
                                       .Width(360)
                                       .Named("ReviveMarkButton"),
                               }
                                   .Gap(Metrics::Margin),
                           }));
}

void BuildSaveDifference(SceneObject& root) {
    // The choice has its own canvas at order 60, above the screens at 10 and the loading canvas at
    // 50. There is no close button, so the window offers just the two saves. Both cards grow by
    // the same default share, which gives neither choice more room than the other.
    auto& ui = root.Add<SaveDifferenceGP>();
    CanvasScreen(
        root, CanvasOrder::Dialogs,
        {
            Backdrop(),
            Window(ui._chooseSaveInfoTitle, {960, 0},
                   Row{
                       Card(Column{Icon("phone", 80), Label(ui._onPhoneSaveInfo).MinSize(0, 110),
                                   Button(Label(ui._setPhoneSaveBtnTextMesh).OneLine(), ui._setPhoneSave, Tone::Green)
                                       .Named("KeepDeviceSave")})
                           .Grow(),
                       Card(Column{Icon("cloud", 80), Label(ui._onServerSaveInfo).MinSize(0, 110),
                                   Button(Label(ui._setServerSaveBtnTextMesh).OneLine(), ui._setServerSave, Tone::Gold)
                                       .Named("LoadOtherSave")})
                           .Grow(),
                   }
                       .Gap(Metrics::Margin)),
        });
}

}  // namespace

void RegisterShopScreens() {
    Templates::Register("UI/DeadPopUp", BuildDeadPopUp);
    Templates::Register(std::string(SaveDifferenceGP::TemplatePath), BuildSaveDifference);

    (*onMapBuilt).Add(BuildMapShop);
    // The hook may be called when no map is open. The reference is read at the time of the call,
    // not when the hook is registered, and an empty one makes the call do nothing.
    mapHooks->ShowEnergyRecovery.Add([] {
        if (*energyWindow)
            (*energyWindow)->Show();
    });
    // The manager is added by BuildOfferIcons while a map is built, so without a map there may be
    // no instance and the request is dropped.
    mapHooks->SetSpecialOffers.Add([] {
        if (*SpecialOfferManager::Instance)
            (*SpecialOfferManager::Instance)->SetSpecialOffers();
    });
    // The pop-up is fetched through the screen manager rather than kept in a global. SimpleUI has
    // to exist by the time this hook is called, as its instance is not tested here.
    playerHooks->ShowDeadPopUp.Add([] { SimpleUI::Instance()->GetOrCreate<DeadPopUp>().Show(); });
    shellHooks->ShowSaveDifference.Add(SaveDifferenceGP::ShowInformation);
}

}  // namespace Content
