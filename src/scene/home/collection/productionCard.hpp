// One production on the collection screen: its stock, what a collection yields, and its button.
#pragma once

#include "gamelib/widgets/labels.hpp"
#include "scene/home/collection/producingViewModel.hpp"
#include "ui/button.hpp"

namespace collection {

class ProductionCard : public Group {
public:
    static constexpr Size size{710, 320};

    ProductionCard(const ProducingViewModel& model, const Production& production, Callback<> onCollect,
                   Callback<> onRestore);

    /// Shows the model's present state.
    void refresh();

private:
    void addFigures();

    const ProducingViewModel& model;
    const Production& production;
    Handle<gUI::ValueLine> stock;
    Handle<Group> figures;
    Handle<ui::Button> collectButton;
    Handle<ui::Button> restoreButton;
};

} // namespace collection
