#include "play/driver/Tour.h"

#include "engine/ui/Label.h"

namespace Testing {

namespace {

bool LooksLikeAKey(const std::string& text) {
    return text.find('_') != text.npos && text.find(' ') == text.npos;
}

}  // namespace

std::vector<std::string> FindLabelFaults() {
    std::vector<std::string> faults;
    for (Label* label : SceneObject::FindAll<Label>()) {
        if (!label->IsEnabled())
            continue;
        const char* fault = LooksLikeAKey(label->Text()) ? "has no text"
                            : label->Overflows()         ? "overflows its box"
                                                         : nullptr;
        if (fault)
            faults.push_back(Format("\"{0}\" in {1}/{2} {3}", label->Text(), label->Object().Parent()->Name(),
                                    label->Object().Name(), fault));
    }
    return faults;
}

}  // namespace Testing
