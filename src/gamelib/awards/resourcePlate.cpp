#include "gamelib/awards/resourcePlate.hpp"

#include "gamelib/awards/awardIcons.hpp"
#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "util/numlib.hpp"

namespace gUI {
namespace {

Amount held(Resource resource)
{
    return heldNumber(AwardEntry::resource(resource, 0));
}

const char* nameOf(Resource resource)
{
    switch (resource) {
    case Resource::money: return "money";
    case Resource::food: return "food";
    case Resource::soldier: return "soldier";
    case Resource::gold: return "gold";
    default: return "resource";
    }
}

} // namespace

ResourcePlate::ResourcePlate(const ResourcePlateOptions& options)
    : AmountPlate({.path = resIconPath(options.resource), .width = options.width, .onPlus = options.onPlus}),
      resource(options.resource)
{
    setName(nameOf(resource));
    setPosition(options.x, options.y);
    show(held(resource));
    if (options.followsRecord)
        userModel().changed.connect(this, [this] { show(held(resource)); });
}

void ResourcePlate::show(Amount amount)
{
    shown = amount;
    if (resource != Resource::gold)
        return setText(numlib::Y(amount));
    // Gold is written in full where the plate has room for it; on a narrow plate a figure that would have to shrink
    // is shortened instead, down, so that it never reads as more than the player holds, and without its hundredths
    // where even they do not fit.
    const Amount unit = amount >= 1'000'000'000 ? 1'000'000'000 : amount >= 1'000'000 ? 1'000'000 : 1;
    for (const std::string& text : {numlib::grouped(amount), numlib::Y(amount, numlib::Rounding::down),
                                    numlib::Y(amount - amount % unit, numlib::Rounding::down)}) {
        setText(text);
        if (label->fittedSize() >= label->style().size)
            return;
    }
}

void ResourcePlate::catchUp(Millis time)
{
    counting.cancel();
    counting =
        animations::changeValue(this, {.fromValue = static_cast<double>(shown),
                                       .toValue = static_cast<double>(held(resource)),
                                       .time = time,
                                       .onChange = [this](double amount) { show(static_cast<Amount>(amount)); }});
}

Handle<ResourcePlate> createResourcePlate(const ResourcePlateOptions& options)
{
    return options.parent->add<ResourcePlate>(options);
}

} // namespace gUI
