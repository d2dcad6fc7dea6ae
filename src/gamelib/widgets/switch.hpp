// The on/off switch of the settings pages.
#pragma once

#include "engine/display/image.hpp"

namespace gUI {

struct SwitchOptions {
    Handle<Group> parent;
    std::string name;
    bool isON = true;
    float x = 0, y = 0;
    Point anchor = anchor::center;
    /// After every tap and every drag, also one that changed nothing.
    Callback<bool> listener;
};

class Switch : public Group {
public:
    explicit Switch(const SwitchOptions& options);

    bool isON() const { return state; }
    /// At once, and without calling the listener.
    void setIsON(bool isOn);

private:
    void settle(bool wasDragged);
    void followKnob();

    Handle<Image> lit;
    Handle<Image> knob;
    Callback<bool> listener;
    float reach = 0;
    bool state = true;
};
Handle<Switch> createSwitch(const SwitchOptions& options);

} // namespace gUI
