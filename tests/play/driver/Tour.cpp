/*
 * Checks the enabled labels for untranslated keys and overflowing text, and describes each faulty
 * label with its text, its parent's name and its own.
 */
#include "play/driver/Tour.h"

#include "engine/ui/Label.h"

namespace Testing {

namespace {

// An underscore without a space marks a key: "menu_title" matches, while "menu_title 2" and
// "Settings" do not.
bool LooksLikeAKey(const std::string& text) {
    return text.find('_') != text.npos && text.find(' ') == text.npos;
}

/// Under an object tagged so, texts are data shown as they stand, such as the ids on the cheat panel.
bool ShowsRawText(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (above->Tag() == RawTextTag)
            return true;
    return false;
}

}  // namespace

std::vector<std::string> FindLabelFaults() {
    std::vector<std::string> faults;
    for (Label* label : SceneObject::FindAll<Label>()) {
        if (!label->IsEnabled())
            continue;
        // A label gets one fault at most, the missing text first. Raw text is excused from the key
        // test but must still fit its box.
        const char* fault = LooksLikeAKey(label->Text()) && !ShowsRawText(label->Object()) ? "has no text"
                            : label->Overflows()                                           ? "overflows its box"
                                                                                           : nullptr;
        if (fault)
            faults.push_back(Format("\"{0}\" in {1}/{2} {3}", label->Text(), label->Object().Parent()->Name(),
                                    label->Object().Name(), fault));
    }
    return faults;
}

}  // namespace Testing
