#pragma once
#include <memory>
#include <string>

#include "ui/StyleEnums.h"
#include "uikit/UIFactory.h"

namespace ui {
class Button;
class Element;
class Label;
class ScrollView;
}  // namespace ui

namespace portal {

// The shapes the shop pages share: a tile list beside a details panel, the details' title, price rows, BUY
// and stat bars.
class PortalLayout {
public:
    struct ListAndDetails {
        std::shared_ptr<ui::Element> container;
        std::shared_ptr<ui::ScrollView> list;
    };

    // A row: at 60 % the kit panel holding the list (a scroll view 550 high with its scroller always shown,
    // spanning the panel, as the grid's cells are shares of its width), at 40 % the details.
    static ListAndDetails BuildListAndDetails(std::shared_ptr<ui::Element> details);
    // The kit panel of a page's details: a column, centred, padding 32.
    static std::shared_ptr<ui::Element> CreateDetailsPanel();
    static std::shared_ptr<ui::Label> CreateDetailsTitle(bool noTranslate);
    // A dark panel holding a column.
    static std::shared_ptr<ui::Element> CreateDarkColumn(ui::Align items);
    // An icons-atlas icon and an empty amount.
    static uikit::UIFactory::IconLabelParts CreatePriceRow(const char* icon, float marginBottom);
    static std::shared_ptr<ui::Button> CreateBuyButton();
    // A kit progress bar with its left text and the shop's fill tint, added to the panel.
    static uikit::UIFactory::ProgressBarParts AddStatBar(ui::Element& panel, const std::string& label);
    static void SetShown(ui::Element* element, bool shown);
};

}  // namespace portal
