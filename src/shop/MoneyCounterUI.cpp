/*
 * Rereads both balances from their modules at each update, so nothing has to notify the counter of
 * a change.
 */
#include "shop/MoneyCounterUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/screens/SimpleUI.h"
#include "shop/ShopManagerUI.h"

namespace Core {

void MoneyCounterUI::OnStart() {
    _button->OnClick.Add(*this, [] {
        SimpleUI::Instance()->Show<ShopManagerUI>();
        // The window is looked up after Show, and the switch to the gold tab is skipped when the
        // lookup yields nothing.
        if (const Ref<ShopManagerUI> shop = SimpleUI::Instance()->Get<ShopManagerUI>())
            shop->ShowContent(ShopType::Gold);
        PlayClickSound();
    });
}

void MoneyCounterUI::OnUpdate() {
    _coins->SetText(Format("{0}", GetModule<MoneyModule>().GetMoneyAmount()));
    _marks->SetText(Format("{0}", GetModule<BlackMarkModule>().GetMarksAmount()));
}

}  // namespace Core
