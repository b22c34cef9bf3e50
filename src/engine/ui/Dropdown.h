#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Control.h"

namespace Engine {

class Label;
class ScrollView;
class Toggle;

/// A choice among texts. A tap opens the list over everything else; a tap on an option or beside the list closes it.
/// A change from code is reported as a choice is.
class Dropdown : public Control, public IPointerClickHandler {
public:
    const std::vector<std::string>& Options() const { return _options; }
    /// Keeps the index where it can, and reports nothing.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// Clamped to the options.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return _popup && !_popup->IsDoomed(); }
    void Open();
    void Close();
    void OnPointerClick(const PointerEvent& event) override;

    Signal<int> OnValueChanged;
    Ref<Label> caption;
    Template<ScrollView> listTemplate;  ///< its height is the most that the list takes
    Template<Toggle> optionTemplate;    ///< with a label in it

private:
    void OnDisable() override;
    void Hang(ScrollView& list);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<SceneObject> _popup;
};

}  // namespace Engine
