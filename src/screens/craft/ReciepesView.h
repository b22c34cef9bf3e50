#pragma once

#include <tsl/ordered_map.h>

#include "shell/Shell.h"
#include "shell/screens/ScreenNames.h"

namespace ConcreteSharedLogic {
struct FabriqueReciepes;
}

namespace Core {

/// One line of the workshop's recipe list: what goes in, what comes out, and its name.
class OneReciepeView : public Component {
public:
    void Fill(const FabriqueReciepes& recipe);

    Ref<Image> _fromImage, _toImage;
    Ref<Label> _fromCount, _toCount, _resultName;
};

/// What one kind of workshop can make, one line for each recipe. It changes nothing. Its window grows with the first
/// few lines and scrolls the rest.
class ReciepesView : public Component {
public:
    static constexpr std::string_view TypeName = ScreenNames.ReciepesView;
    static constexpr int ExpandBackgroundCounter = 4;  ///< lines that make the window taller

    /// By the workshop's furniture id.
    void ShowWithFabriques(const std::string& fabriqueId);

    Ref<Button> _modalBlocker, _closeButton;
    Template<OneReciepeView> _reciepeView;
    Ref<RectTransform> _backgroundRectTransform;
    Ref<SceneObject> _contentParent;  ///< it has a grid layout, whose cell height is a line's

private:
    void Initialise();

    tsl::ordered_map<std::string, std::vector<const FabriqueReciepes*>> _reciepesByFabrique;
    Vec2 _startSize{0}, _startPos{0};
    bool _inited = false;
};

}  // namespace Core
