/*
 * Registers the universal event's screen and fills the event registry's queries, listing the
 * events that are on show now and have a config row, while getIsOpen answers true for any id.
 */
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/multiActive/multiActiveView.hpp"

void registerMultiActive(Features& features)
{
    using namespace multiActive;
    features.screen<MultiActiveView>("active.multiActiveView");
    eventRegistry().universalEvents = UniversalEventQueries{
        .getAllOpenActive =
            [] {
                std::vector<UniversalEvent> events;
                const MultiActiveViewModel model;
                for (const ActiveTimeDetail& schedule : getAllOpenActive())
                    if (const AllpowerfulRow* config = model.getMultiActiveConfig(schedule.smallType))
                        events.push_back(
                            {schedule.name, {schedule.smallType, config->activityVer, config->activityUrl}});
                return events;
            },
        .getIsOpen = [](int) { return true; },
        .reqPowerfulEnter =
            [](int activeID, Callback<const Value&> onAnswer) {
                auto model = std::make_shared<MultiActiveViewModel>();
                // Set before the request is sent, since the model reads the id from its data when
                // it builds one.
                model->data.activeID = activeID;
                model->reqPowerfulEnter(onAnswer);
            }};
}
