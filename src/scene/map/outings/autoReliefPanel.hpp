// The settings of the automatic relief: up to what luck, and what may pay for it.
#pragma once

#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/slider.hpp"
#include "scene/map/outings/findViewModel.hpp"
#include "ui/checkBox.hpp"

namespace outings {

class AutoReliefPanel : public Group {
public:
    AutoReliefPanel(FindViewModel& model, float width);

private:
    void addThreshold();
    Handle<ui::CheckBox> addPayer(std::string name, std::string text, Resource resource, float x);
    void refreshAutoLuck();

    FindViewModel& model;
    Handle<gUI::ValueLine> threshold;
    Handle<gUI::Slider> slider;
    Handle<ui::CheckBox> coins;
    Handle<ui::CheckBox> food;
};

} // namespace outings
