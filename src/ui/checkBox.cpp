/*
 * Builds a box from two backgrounds and a tick, with the caption and a common touch area beside
 * them. The state has no field of its own: `setChecked` shows or hides the pictures, and
 * `isChecked` reads it back from the tick. A release therefore flips the pictures first and then
 * reports the result.
 */
#include "ui/checkBox.hpp"

#include "engine/display/shapes.hpp"
#include "ui/building.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

namespace ui {

CheckBox::CheckBox(const CheckBoxOptions& options)
    : face(newImage(this, options.path)),
      overFace(newImage(this, options.pathOver)),
      mark(newImage(this, options.check))
{
    mark->setName("check");
    // A face 40 wide puts the caption's left edge at 20 + 10 = 30.
    if (!options.text.empty())
        newStrokeText({.parent = this,
                       .text = options.text,
                       .size = options.size,
                       .color = options.color,
                       .x = face->width() / 2 + 10,
                       .anchor = anchor::left});
    // Comes after the caption, so that the bounds measured here include it.
    newTouchArea(this, localBounds());
    // Needed here because `place` leaves a centre anchor unset, and a caption makes the content
    // lopsided about the box.
    setAnchor(anchor::center);
    setChecked(options.isChecked);
    isEnabled = options.isEnabled;
    // The state changes before the callback, so a listener that asks `isChecked` gets the value it
    // was passed.
    trackPress(this, {.slop = 5, .onRelease = [this, onRelease = options.onRelease] {
                          gMusic().playEffect("button");
                          setChecked(!isChecked());
                          tryCall(onRelease, isChecked());
                      }});
    onTap([](Point) { return true; });
}

void CheckBox::setChecked(bool isChecked)
{
    face->setVisible(!isChecked);
    overFace->setVisible(isChecked);
    mark->setVisible(isChecked);
}

Handle<CheckBox> newCheckBox(const CheckBoxOptions& options)
{
    return place<CheckBox>(options, options);
}

} // namespace ui
