/*
 * Shows an on/off state by a knob that slides over two pictures, the lit one fading with the
 * knob's position. Taps and drags both end in settle, which fixes the state, slides the knob home
 * and tells the listener.
 */
#include "gamelib/widgets/switch.hpp"

#include "gamelib/widgets/knob.hpp"
#include "ui/building.hpp"

namespace gUI {

Switch::Switch(const SwitchOptions& options) : listener(options.listener)
{
    fixBounds(newImage(this, "assets/image/other/off.png")->localBounds());
    lit = newImage(this, "assets/image/other/on.png");
    lit->setName("lit");
    knob = newImage(this, "assets/image/other/flag.png");
    reach = (width() - knob->width()) / 2;
    dragKnob(this, knob,
             {.reach = reach,
              .onMoved = [this] { followKnob(); },
              .onEnded = [this](bool wasDragged) { settle(wasDragged); }});
    setIsON(options.isON);
}

void Switch::setIsON(bool isOn)
{
    state = isOn;
    // A slide still running would move the knob away again.
    knob->cancelTweens();
    knob->setX(isOn ? reach : -reach);
    followKnob();
}

void Switch::settle(bool wasDragged)
{
    // A drag is decided by the half where the knob was let go, a tap flips.
    state = wasDragged ? knob->x() >= 0 : !state;
    knob->tween({.x = state ? reach : -reach, .time = 50, .onUpdate = [this](float) { followKnob(); }});
    tryCall(listener, state);
}

void Switch::followKnob()
{
    lit->setAlpha((knob->x() + reach) / std::max(2 * reach, 1.f));
}

Handle<Switch> createSwitch(const SwitchOptions& options)
{
    return ui::place<Switch>(options, options);
}

} // namespace gUI
