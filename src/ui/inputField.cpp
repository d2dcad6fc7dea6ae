/*
 * Turns an anchored position into the centred rectangle a text field is built from, then lays the
 * plate behind it. The field itself is returned, so the plate moves and goes with it as its child.
 */
#include "ui/inputField.hpp"

#include "ui/sprite9Image.hpp"

Handle<TextField> ui::newInputField(const InputOptions& options)
{
    const Size size{options.width, options.height};
    // With x = 100, width 400 and anchor.x = 0 the centre is 100 + 0.5 * 400 = 300; an anchor of
    // 0.5 leaves x as it is.
    const Point center{options.x + (0.5f - options.anchor.x) * size.width,
                       options.y + (0.5f - options.anchor.y) * size.height};
    // The padding of 14 keeps the text off the plate's border; without a plate it is 0.
    const auto field = newTextField(options.parent, {.area = Rect::around(center, size),
                                                     .padding = options.platePath.empty() ? 0.f : 14.f,
                                                     .text = options.text,
                                                     .color = options.color,
                                                     .placeholder = options.holder,
                                                     .placeholderColor = options.holderColor,
                                                     .size = options.size,
                                                     .align = options.align,
                                                     .isSecure = options.isSecure,
                                                     .isMultiLine = options.isMultiText,
                                                     .maxLength = options.maxLength,
                                                     .onInput = options.inputListener});
    field->setName(options.name);
    // The plate is added after the field is built, so it has to be sent to the back.
    if (!options.platePath.empty())
        field->add<Sprite9Image>(options.platePath, size)->toBack();
    return field;
}
