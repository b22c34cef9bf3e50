/*
 * Shows the recipe list for several workshops in a row and checks its lines and its height after
 * each one. The same window is reused, so leftovers from the previous showing would be noticed.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "play/driver/PlayDriver.h"
#include "screens/craft/ReciepesView.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {
namespace {

std::vector<std::string> Names(const SceneObject& lines) {
    std::vector<std::string> names;
    // Lines of an earlier showing can still be children while they wait for removal, so doomed
    // ones are skipped.
    for (int i = 0; i < lines.ChildCount(); ++i)
        if (!lines.Child(i).IsDoomed())
            names.push_back(lines.Child(i).Require<OneReciepeView>()._resultName->Text());
    return names;
}

TEST(RecipeList, ShowsOnlyTheWorkshopsRecipesAndGrowsFromItsFirstSizeEachTime) {
    PlayDriver game;
    game.Start();
    auto& list = SimpleUI::Instance()->GetOrCreate<ReciepesView>();
    list.ShowWithFabriques("furniture_tanning_rack");
    const float lineHeight = list._contentParent->Require<GridLayout>().CellSize().y;
    // The tanning rack fills three lines, so taking them off gives the height of an empty list.
    const float startHeight = list._backgroundRectTransform->SizeDelta().y - 3 * lineHeight;

    const struct {
        const char* workshop;
        std::vector<std::string> lines;
    } cases[] = {
        {"furniture_campfire", {"Roast Meat", "Grilled Fish", "Roast Corn", "Herbal Tea"}},
        {"furniture_sawmill", {"Plank", "Plank"}},
        {"furniture_campfire", {"Roast Meat", "Grilled Fish", "Roast Corn", "Herbal Tea"}},
        {"furniture_box_wood", {}},
    };
    for (const auto& [workshop, lines] : cases) {
        list.ShowWithFabriques(workshop);
        EXPECT_EQ(Names(*list._contentParent), lines) << workshop;
        EXPECT_FLOAT_EQ(list._backgroundRectTransform->SizeDelta().y,
                        startHeight + static_cast<float>(std::min<size_t>(lines.size(), 4)) * lineHeight)
            << workshop;
        EXPECT_TRUE(list.Object().IsActive());
    }

    game.Tap(list._closeButton->Object());
    EXPECT_FALSE(list.Object().IsActive());
}

}  // namespace
}  // namespace Testing
