/*
 * Builds the shop window with its tabs, cards and mail rows, the two buy windows inside it, and
 * the separate coin, black mark and advert screens. BuildShop makes one toggle and one list for
 * each entry of Tabs and hands the card builders to ShopManagerUI as templates to be filled later.
 * The buy windows are children of the shop and start switched off, sharing their body through
 * ChestBody. Throughout, a component is added first and its fields are bound to nodes, which fill
 * them when the tree is built; storage that holds such fields must not move in between.
 */
#include "content/shell/ShellContent.h"
#include "content/shop/ShopContent.h"
#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "shop/AdsManager.h"
#include "shop/BuyWindowUI.h"
#include "shop/CurrencyPacks.h"
#include "shop/LootboxWindows.h"
#include "shop/MailList.h"
#include "shop/ShopCards.h"
#include "shop/ShopManagerUI.h"
#include "worldmap/panels/ResourceUIElement.h"

namespace Content {

namespace {

// The grid gives cards on the tabs this size, so the fixed heights inside a card have to fit into
// 452. A pack card uses 346 for its fixed rows and 24 for six gaps of 4, which leaves 82 for the
// button row and the card's own padding.
constexpr Vec2 CardSize{282, 452};
// With six columns this makes two rows. Two rows of 96 take 192 of the 240 high inset in
// ChestBody, so a third row would not fit without changing that height.
constexpr int WindowSlots = 12;

// What BuildShop needs to draw one tab: the type it stands for, the text key of its caption and
// the sprite of its icon.
struct TabLook {
    ShopType type;
    const char* key;
    const char* icon;
};

// The order here is the order of the toggles on screen and of the entries in _allToggles. The
// type's name also goes into the object names, such as ShopTab_Mail and ShopList_Mail.
constexpr TabLook Tabs[] = {
    {ShopType::Best, "shop_tab_best", "icon_star"},
    {ShopType::Resource, "shop_tab_resource", "chest"},
    {ShopType::Equipment, "shop_tab_equipment", "shield"},
    {ShopType::Experience, "shop_tab_experience", "icon_exp"},
    {ShopType::Gold, "shop_tab_gold", "icon_coin"},
    {ShopType::Mail, "shop_tab_mail", "mail"},
    {ShopType::BlackMark, "shop_tab_marks", "icon_black_mark"},
};

/// A ribbon across a card's upper left corner.
Node Ribbon(Ref<Engine::Image>& image, Ref<Engine::Label>& text) {
    // The negative offsets let the ribbon stick out, 14 to the left and 12 above the card. A
    // caller may call At again to move it, as the buy windows do, because the last call wins.
    return Image("Atlasses/ShopIcons/Profit_ribbon", image)
        .Size(184, 44)
        .At(Anchor::TopLeft, {-14, -12})
        .Named("Ribbon")
        .Holding({Label(text).Small().Outlined().OneLine().Tint(Palette::Cream).Fill({22, 4, 22, 6})});
}

// The fixed height keeps a short name and a long one from shifting the rows below, so neighbouring
// cards line up.
Node CardTitle(Ref<Engine::Label>& name) {
    return Title(Label(name)).TextSize(26).Height(64);
}

// The cell's own object is bound to _backGround, while the picture, the rarity frame and the count
// are children within it.
Node ItemCell(ResourceUIElement& cell, float size) {
    return Cell({CellIcon(cell._itemImage), CellFrame(cell._rarityImage), CellCount(Label(cell._counterText))}, size)
        .Bind(cell._backGround);
}

void BuildPackCard(SceneObject& root) {
    auto& card = root.Add<ShopContentObject>();
    // Two small templates fill the row bound to _contentTransform: one for an item and one, with
    // text alone, for the rest that is not shown. Both are 40 in size to fit the row's height of
    // 48.
    card._contentTemplate =
        CellTemplate<ResourceUIElement>("Item", [](ResourceUIElement& cell) { return ItemCell(cell, 40); });
    card._andMoreTemplate = CellTemplate<ResourceUIElement>("More", [](ResourceUIElement& cell) {
        return Cell({Label(cell._counterText).Small().Bold().OneLine().Tint(Palette::Gold)}, 40).Bind(cell._backGround);
    });
    // The empty stack of 22 moves the title down, since the ribbon reaches 32 into the card: 44
    // high, less the 12 above the edge. The take button, the advert button and the waiting plate
    // all fill one stack, so the card keeps its height whichever of them is shown.
    Card(Column{
             Stack{}.Height(22),
             CardTitle(card._contentObjName),
             Stack{Icon(card._contentObjImage, 132).At(Anchor::Center),
                   Plate(Label(card._timer).Bold().OneLine().Tint(Palette::Gold))
                       .Width(150)
                       .At(Anchor::Bottom)
                       .Named("OfferTime")}
                 .Height(136),
             Label(card._contentObjDescription).Small().Height(52),
             Row{}.Gap(2).Height(48).Bind(card._contentTransform),
             Label(card._timesToBuyleft).Small().Tint(Palette::Muted).Height(24).Named("TimesLeft"),
             Stack{
                 Button("take_key", card._buyButton, Tone::Green).Fill().Named("PackBuyButton"),
                 Button(Row{Icon("video", 34), Label("Watch_ad").OneLine()}.Gap(Metrics::SmallGap), card._watchAdButton,
                        Tone::Blue)
                     .Fill()
                     .Named("PackAdButton"),
                 Plate(Amount("clock", Label(card._adsTimerText))).Fill().Bind(card._adsTimerObject).Named("AdWait"),
             }
                 .Height(Metrics::Touch),
         }
             .Gap(4))
        .Holding({Ribbon(card._ribbon, card._ribbonText), Badge().Bind(card._notifObject)})
        .Named("PackCard")
        .BuildOn(root);
}

Node SingleHalf(Ref<SceneObject>& half, Ref<ShopResourceItem>& item) {
    // half receives the object and item the component on it, so the card can switch a half off as
    // a whole and still fill its entry. The capture of item by reference needs the card's field to
    // outlive the build, which it does as part of a component on the root.
    return Stack{}.Height(208).Bind(half).Owning<ShopResourceItem>([&item](ShopResourceItem& entry) {
        item = entry;
        return std::vector{Card(Column{
                                    Row{Cell({Icon(entry._resImage).Fill(8), CellCount(Label(entry._counter))}, 96),
                                        Column{Label(entry._nameKey).Bold().Left().Height(60),
                                               Label(entry._descriptionKey).Small().Left().Tint(Palette::Muted)}
                                            .Gap(0)
                                            .Grow()}
                                        .Height(108),
                                    Button(Label(entry._buttonTitle).OneLine(), entry._button, Tone::Green)
                                        .Height(Metrics::Touch)
                                        .Named("SingleTakeButton"),
                                })
                               .Fill()
                               .Holding({Badge().Bind(entry._notifObject)})};
    });
}

void BuildSingleCard(SceneObject& root) {
    auto& card = root.Add<ResourceContentObject>();
    // Two halves of 208 make 416, which leaves 36 of the card's 452 for the gap between them.
    Column{SingleHalf(card._resObj1, card._resItem1), SingleHalf(card._resObj2, card._resItem2)}
        .Gap(Metrics::Gap)
        .Named("SingleCard")
        .BuildOn(root);
}

/// The coin, experience and black-mark cards look alike.
template <typename T>
void BuildCurrencyCard(SceneObject& root, const char* name, Tone tone) {
    // T has to offer the fields used below under these names, including _ribbonObject, through
    // which the whole ribbon can be switched. The button's name is a parameter because it differs
    // between the currencies although the layout does not.
    auto& card = root.Add<T>();
    // The fixed rows take 332 and the five gaps of 4 another 20, leaving 100 of the 452 for the
    // button and the padding.
    Card(Column{
             Stack{}.Height(22),
             CardTitle(card._name),
             Stack{Icon("rays", 170).At(Anchor::Center).Tint(Palette::Gold.WithAlpha(0.35f)),
                   Icon(card._itemImage, 140).At(Anchor::Center)}
                 .Height(150),
             Title(Label(card._counter)).TextSize(28).OneLine().Height(40),
             Label(card._description).Small().Tint(Palette::Muted).Height(56),
             Button(Label(card._buttonTitle).OneLine(), card._button, tone).Height(Metrics::Touch).Named(name),
         }
             .Gap(4))
        .Holding({Ribbon(card._ribbonImage, card._ribbonText).Bind(card._ribbonObject)})
        .Named("CurrencyCard")
        .BuildOn(root);
}

void BuildMailRow(SceneObject& root) {
    auto& row = root.Add<MailShopObject>();
    // The name is the one part that grows, so it takes up the width left by the fixed columns. The
    // take and open buttons fill the same stack and are meant to be shown one at a time.
    Card(Row{
             Cell({Icon(row._itemImage).Fill(8)}, 80),
             Label(row._itemName).Bold().Left().OneLine().Grow(),
             Amount("chest", Label(row._itemCounter)).Width(120).Left().Named("MailCount"),
             // The timer and the buttons keep their room when hidden, so that the counts of all rows line up.
             Stack{Plate(Amount("hourglass", Label(row._timeLeft).Small())).Fill().Bind(row._timer)}.Width(200),
             Stack{Button("take_key", row._getButton, Tone::Green).Fill().Named("MailTakeButton"),
                   Button("open_key", row._openButton, Tone::Gold).Fill().Named("MailOpenButton")}
                 .Width(200),
         }
             .Gap(Metrics::Gap))
        .Height(104)
        .Named("MailRow")
        .BuildOn(root);
}

/// What a tab shows where it has nothing to show.
Node Emptiness(const char* icon, const char* key) {
    return Column{Stack{}.Height(60), Icon(icon, 120).Tint(Palette::Muted), Label(key).Small()}.Gap(Metrics::Gap);
}

void BuildEmptyTab(SceneObject& root) {
    // The card frame makes the notice match the cards of the grid it stands in; the mail's notice
    // below goes without one.
    Card(Emptiness("icon_offer", "shop_empty_key")).Named("EmptyTab").BuildOn(root);
}

void BuildEmptyMail(SceneObject& root) {
    Emptiness("mail", "shop_mail_empty_key").Named("EmptyMail").BuildOn(root);
}

Node TileTemplateNode(ShopDropObject& tile) {
    // The anchor takes the tile out of its parent's layout, as Node::Place sets for every anchored
    // node. A tile is thus put where its position says and is not lined up by the parent.
    return Cell({CellIcon(tile._image), CellFrame(tile._qualityFrame), CellCount(Label(tile._counter))}, 96)
        .At(Anchor::Center);
}

Node Slots() {
    // Placeholders named Slot0 to Slot11, drawn faintly at 0.35 opacity to show where the tiles
    // belong.
    std::vector<Node> slots;
    for (int i = 0; i < WindowSlots; ++i)
        slots.push_back(Image("cell_locked").Tint(Color::White().WithAlpha(0.35f)).Named(Format("Slot{0}", i)));
    return Grid(6, Vec2(96), std::move(slots)).Gap(Metrics::Gap).Align(Anchor::Center);
}

/// The picture, name, description and tiles that both buy windows share.
Node ChestBody(DropTiles& tiles, Ref<Engine::Image>& image, Ref<Engine::Label>& description, Node counters,
               Node buttons) {
    // The tile template is set for whichever window is passed as DropTiles, so both windows make
    // the same tiles. The slots and the empty layer Tiles fill the same inset: the grid gives the
    // places, and the layer has no layout that would force tiles into a row. The counters and
    // buttons are taken by value and moved, as they differ between the two windows.
    tiles._chestContentObj = CellTemplate<ShopDropObject>("Tile", TileTemplateNode);
    return Column{
        Row{Stack{Icon("rays", 190).At(Anchor::Center).Tint(Palette::Gold.WithAlpha(0.35f)),
                  Icon(image, 150).At(Anchor::Center)}
                .Size(170, 160),
            Column{Label(description).Left().Grow(), std::move(counters)}.Grow()}
            .Height(160),
        Inset(Stack{Slots().Fill().Bind(tiles._chestContentTransform),
                    Stack{}.Fill().Named("Tiles").Bind(tiles._fakeContentTransform)})
            .Height(240),
        std::move(buttons),
    };
}

void BuildBuyWindow(SceneObject& object) {
    auto& ui = object.Add<BuyWindowUI>();
    // Three buttons of 300 take 900 of the window's 980, so the gaps and padding have to fit into
    // the last 80.
    Node buttons = Row{
        Button("take_key", ui._buyButton, Tone::Green).Width(300).Named("BuyWindowTake"),
        Button(Row{Icon("video", 34), Label("Watch_ad").OneLine()}.Gap(Metrics::SmallGap), ui._watchAdButton,
               Tone::Blue)
            .Width(300)
            .Named("BuyWindowAd"),
        Button("ok_key", ui._okButton, Tone::Green).Width(300).Named("BuyWindowOk"),
    };
    // This window has no counters, so an empty stack is passed in their place. The second At
    // replaces the position that Ribbon chose, since a window's corner needs a different offset
    // than a card's.
    PopUpScreen(
        ui, Window(ui._chestName, {980, 0},
                   ChestBody(ui, ui._chestImage, ui._chestDescription, Stack{}, std::move(buttons)), ui._buttonClose)
                .Holding({Ribbon(ui._ribbon, ui._ribbonText).At(Anchor::TopLeft, {-10, 8})}));
    object.SetActive(false);
}

void BuildLootboxShop(SceneObject& object) {
    auto& ui = object.Add<LootboxShopUI>();
    // Each option is a card of fixed size, 240 by 230, with the count in a badge at the corner and
    // its own take button, all bound to the copy's fields.
    ui._lootboxObject = CellTemplate<LootBoxObject>("Option", [](LootBoxObject& option) {
        return Card(Column{Stack{Icon(option._itemIcon, 110).At(Anchor::Center),
                                 Badge(Label(option._counter)).At(Anchor::TopRight, {8, 8})}
                               .Height(120),
                           Button("take_key", option._buyButton, Tone::Green).Named("LootboxOptionTake")})
            .Size(240, 230)
            .Named("LootboxOption");
    });
    // The height of 440 is fixed here, which gives the row of options something to grow into below
    // the description.
    PopUpScreen(ui,
                Window(ui._windowTitle, {760, 440},
                       Column{Label(ui._windowDescription), Row{}.Gap(Metrics::Gap).Bind(ui._lootboxContent).Grow()},
                       ui._closeButton),
                ui._backdropButton);
    object.SetActive(false);
}

void BuildLootboxWindow(SceneObject& object, SceneObject& shop) {
    auto& ui = object.Add<LootboxBuyWindowUI>();
    Node counters = Row{Plate(Amount("chest", Label(ui._counterOfChests).Small())),
                        Plate(Amount("dice", Label(ui._rerollTimes).Small()))}
                        .Left();
    // The widths add up to 1280, more than the window's 1000, so the row has room for only some of
    // these buttons at a time. A new button has to be weighed against those shown along with it.
    Node buttons = Row{
        Button("lootbox_get_more_key", ui._buyButton, Tone::Green).Width(280).Named("LootboxBuyButton"),
        Button("open_key", ui._openButoon, Tone::Gold).Width(240).Named("LootboxOpenButton"),
        Button(Row{Label("reroll_key").OneLine(), Amount("icon_coin", Label(ui._rerollCostText))}.Gap(8),
               ui._rerollButton, Tone::Gold)
            .Width(280)
            .Named("LootboxRerollButton"),
        Button("ok_key", ui._okButton, Tone::Green).Width(240).Named("LootboxOkButton"),
        Button("skip", ui._skipButton).Width(240).Named("LootboxSkipButton"),
    };
    PopUpScreen(ui, Window(ui._chestName, {1000, 0},
                           ChestBody(ui, ui._chestImage, ui._chestDescription, std::move(counters), std::move(buttons)),
                           ui._buttonClose)
                        .Holding({Ribbon(ui._ribbon, ui._ribbonText).At(Anchor::TopLeft, {-10, 8})}));
    // The options window is added to the shop beside the lootbox window and not beneath it.
    // Switching the lootbox window off therefore does not take the options along. Its reference
    // can be set only once BuildLootboxShop has added the component.
    SceneObject& options = shop.AddChild("LootboxShopUI");
    BuildLootboxShop(options);
    ui._lootboxShopUI = options.Get<LootboxShopUI>();
    object.SetActive(false);
}

void BuildShop(SceneObject& root) {
    auto& ui = root.Add<ShopManagerUI>();
    auto& tabs = root.Add<ShopContents>();
    ui._shopContents = tabs;
    // The vector gets its full size before the loop because the nodes below hold on to fields
    // inside its elements. Growing it later, before Screen has built the tree, could move the
    // elements and leave those bindings pointing at freed memory.
    tabs._allToggles.resize(std::size(Tabs));

    std::vector<Node> toggles, lists;
    for (size_t i = 0; i < std::size(Tabs); ++i) {
        ShopContents::ToggleObject& tab = tabs._allToggles[i];
        tab.ShopType = Tabs[i].type;
        // Mail counts its notices through fields of ShopManagerUI. For that tab the first badge is
        // replaced before it is built, so the tab's own NotifyBadge and CountOfNotif stay
        // unfilled. Both kinds start hidden.
        Node badge = Badge(Label(tab.CountOfNotif)).Bind(tab.NotifyBadge).Hidden();
        if (Tabs[i].type == ShopType::Mail)
            badge = Badge(Label(ui._mailNotificationCounter)).Bind(ui._mailNotificationObject).Hidden();
        // Seven tabs of 162 with six gaps of 4 take 1158 of the window's 1240. An eighth would
        // need 1324, so adding one means narrowing them all.
        toggles.push_back(
            Tab(Row{Icon(Tabs[i].icon, 30), Label(Tabs[i].key).Small().OneLine()}.Gap(4), tab.CurrentToggle)
                .Width(162)
                .Named(Format("ShopTab_{0}", NameOf(Tabs[i].type)))
                .Holding({std::move(badge)}));
        const bool isMail = Tabs[i].type == ShopType::Mail;
        // Mail is a plain column of rows with MailList on it, while the other tabs get a grid of
        // cards. The node chosen here becomes the scrolled content, and tab.ScrollContent is bound
        // through List.
        Node content = isMail ? Column{}.Gap(Metrics::SmallGap).Add<MailList>() : Grid(0, CardSize).Gap(Metrics::Gap);
        lists.push_back(List(content.Named(Format("ShopContent_{0}", NameOf(Tabs[i].type))), tab.ScrollContent)
                            .Fill()
                            .Named(Format("ShopList_{0}", NameOf(Tabs[i].type))));
    }

    // The lists lie over one another in a stack, one for each tab. Exclusive puts the toggles
    // under the row into one group so that a single tab is chosen at a time. The clear sheet comes
    // last and covers the whole screen, so it catches touches before the window does while it is
    // switched on.
    Screen(root, {
                     Backdrop(),
                     Window("shop_title_key", {1240, 700},
                            Column{Row(toggles).Gap(4).Exclusive(tabs._toggleGroup), Stack(lists).Grow()}.Gap(8),
                            ui._btnClose),
                     Solid(Color::Clear()).Fill().Touchable().Named("TutorBlocker").Bind(ui._tutorModalBlocker),
                 });

    // Each template is a name and a builder, and no card is made at this point. The three
    // currencies need lambdas because BuildCurrencyCard takes a button name and a tone beyond the
    // root.
    ui._resourcePackObject = {"PackCard", BuildPackCard};
    ui._resourceObject = {"SingleCard", BuildSingleCard};
    ui._coinsObject = {"CoinCard", [](SceneObject& card) {
                           BuildCurrencyCard<GoldContentObject>(card, "CoinTakeButton", Tone::Gold);
                       }};
    ui._expObject = {"ExperienceCard", [](SceneObject& card) {
                         BuildCurrencyCard<ExpContentObject>(card, "ExperienceTakeButton", Tone::Green);
                     }};
    ui._blackMarksObject = {"BlackMarkCard", [](SceneObject& card) {
                                BuildCurrencyCard<BlackMarkContentObject>(card, "MarkTakeButton", Tone::Red);
                            }};
    ui._mailObject = {"MailRow", BuildMailRow};
    ui._noOfferObject = {"EmptyTab", BuildEmptyTab};
    ui._emptyMailObject = {"EmptyMail", BuildEmptyMail};

    // Both windows are added after the shop's own screen, so they come later among the root's
    // children and lie over it. Each builder switches its window off at the end, yet the component
    // can still be fetched from it.
    SceneObject& pack = root.AddChild("BuyWindowUI");
    BuildBuyWindow(pack);
    ui._buyWindowUI = pack.Get<BuyWindowUI>();
    SceneObject& lootbox = root.AddChild("LootboxBuyWindowUI");
    BuildLootboxWindow(lootbox, root);
    ui._lootboxBuyWindowUI = lootbox.Get<LootboxBuyWindowUI>();
}

void BuildCoinsShop(SceneObject& root) {
    auto& ui = root.Add<CoinsShopUI>();
    // Closing is bound twice, to the close button and to the backdrop behind the window, each with
    // a field of its own.
    PopUpScreen(
        ui,
        Window(
            "coins_window_title_key", {700, 0},
            Column{
                Row{Icon("Atlasses/ShopIcons/shop_coins_large", 140), Label(ui._windowDescription).Grow()}.Height(160),
                Button(Label(ui._buyButtonText).OneLine(), ui._buyButton, Tone::Gold)
                    .Width(320)
                    .Named("CoinsWindowTake"),
            },
            ui._closeButton),
        ui._backdropButton);
}

void BuildBlackMarkPanel(SceneObject& root) {
    auto& ui = root.Add<BlackMarkPanel>();
    // A pack is 300 high, exactly the height of the row bound to _marksParent below; change the
    // two together.
    ui._blackMarkObject = CellTemplate<BlackMarkObject>("MarkPack", [](BlackMarkObject& card) {
        return Card(Column{Stack{Icon(card._itemIcon, 120).At(Anchor::Center)}.Height(130),
                           Amount("icon_black_mark", Label(card._counter)).Align(Anchor::Center),
                           Button("take_key", card._buyButton, Tone::Red).Named("MarkPackTake")})
            .Size(260, 300)
            .Named("MarkPack");
    });
    PopUpScreen(ui,
                Window("black_marks_window_title_key", {900, 0},
                       Column{Label("black_marks_window_description_key"), Label(ui._amountText).Bold(),
                              Row{}.Gap(Metrics::Gap).Height(300).Bind(ui._marksParent)},
                       ui._closeButton),
                ui._backdropButton);
}

void BuildAdPlaceholder(SceneObject& root) {
    auto& ui = root.Add<AdPlaceholder>();
    // The canvas order of 60 puts the advert above the shop's screens, and the opaque sheet fills
    // it and takes touches, so nothing beneath can be seen or pressed. The skip button follows the
    // sheet in the list so that it stays on top of it.
    CanvasScreen(root, CanvasOrder::Dialogs,
                 {
                     Solid(Color::Hex(0x101418)).Fill().Touchable(),
                     Column{
                         Icon("video", 140).Tint(Palette::Blue),
                         Title(Label("ad_placeholder_title_key")),
                         Label("ad_placeholder_description_key").Width(760),
                         Title(Label(ui._countdown)).TextSize(64).Named("AdCountdown"),
                     }
                         .Gap(Metrics::Gap)
                         .At(Anchor::Center),
                     Button("skip", ui._skipButton).Width(240).At(Anchor::TopRight, {24, 24}).Named("AdSkipButton"),
                 });
}

}  // namespace

// The two buy windows are not registered here because BuildShop makes them as its own children.
// The names have to match those by which the screens are asked for.
void RegisterShopWindows() {
    Templates::Register("UI/ShopManagerUI", BuildShop);
    Templates::Register("UI/CoinsShopUI", BuildCoinsShop);
    Templates::Register("UI/BlackMarkPanel", BuildBlackMarkPanel);
    Templates::Register("UI/AdPlaceholder", BuildAdPlaceholder);
}

}  // namespace Content
