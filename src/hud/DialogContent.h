#pragma once
#include <string>

#include "ui/Types.h"
#include "uikit/UIFactory.h"

namespace engine {
class Component;
}

namespace hud {

// What the alert and the confirm dialog build alike: the kit's dialog layout with a translated title and
// message, behind a shown backdrop, in place of everything their own document held.
class DialogContent {
public:
    struct Look {
        ui::Color titleColor;
        float maxWidth = 0;
    };

    // Empties the document of the owner's object, builds the dialog into it and returns its parts (the buttons
    // still unlabelled); no parts without a document on the object.
    static uikit::UIFactory::DialogLayoutParts Show(const engine::Component& owner, const Look& look,
                                                    const std::string& message, const std::string& title);
    // Empties the document of the owner's object.
    static void Clear(const engine::Component& owner);
};

}  // namespace hud
