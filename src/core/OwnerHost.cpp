/*
 * Builds a one-button dialog by localising three keys through Host(), so a host must be set before
 * the call or it throws.
 */
#include "core/OwnerHost.h"

#include "core/Host.h"

namespace SharedLogic {

OwnerDialog LocalizedDialog(std::string_view title, std::string_view description, std::string_view button,
                            std::function<void()> action) {
    return {.title = Host().Localize(title),
            .description = Host().Localize(description),
            .yesButtonName = Host().Localize(button),
            .yesAction = std::move(action)};
}

}  // namespace SharedLogic
