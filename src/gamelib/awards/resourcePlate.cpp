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
    setText(resource == Resource::gold ? std::to_string(amount) : numlib::Y(amount));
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
