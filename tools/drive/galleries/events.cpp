// Stands in for the events' features. Its screen opens every event and returns to the mansion, whose column then has
// all its icons; the universal event's leads to its own screen.
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/tableReload.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/gates/gates.hpp"
#include "gamelib/hud/welfareEntry.hpp"
#include "gamelib/navigation/features.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/timelib.hpp"
#include "ui/layout.hpp"

namespace {

constexpr int lanternFestival = 7;

class BlankView : public ViewOf<> {
    void create() override { gUI::createScreenFrame({.parent = this}); }
};

/// The hubs offer nothing that leads to a screen which is not there.
void standInFor(std::string_view sceneName)
{
    if (!scenes().has(sceneName))
        scenes().add(std::string(sceneName),
                     {[] { return std::make_shared<ViewModel>(); }, [] { return std::make_unique<BlankView>(); }});
}

void openEveryEvent()
{
    standInFor(welfareSceneName);
    const auto isRunning = [closesAt = timelib::getCurTime() + timelib::hour] {
        return timelib::getCurTime() < closesAt;
    };
    EventRegistry& registry = eventRegistry();
    for (int event = 0; event <= static_cast<int>(Event::allianceWar); ++event)
        registry.add(static_cast<Event>(event),
                     {.isOpen = isRunning, .isRed = [](int openType) { return openType == 6; }});
    registry.vipGifts = {.isOpenVipIcon = [] { return 3; }, .getVipAward = [](int) { return true; }};
    registry.universalEvents = {
        .getAllOpenActive =
            [] {
                return std::vector<UniversalEvent>{
                    {"Праздник фонарей", {lanternFestival, 1, "http://127.0.0.1:8750/assets/lanterns.zip"}}};
            },
        .getIsOpen = [=](int) { return isRunning(); },
        .reqPowerfulEnter = [](int, Callback<const Value&> onAnswer) { onAnswer(Value{{"info", Value::list(0)}}); }};
}

class EventsView : public ViewOf<> {
    void create() override
    {
        const auto frame = gUI::createScreenFrame({.parent = this, .text = "События"});
        const auto openAll = [] {
            openEveryEvent();
            gFunc::gotoScene(homeSceneName);
        };
        const auto reload = [] { gUI::checkServerData([] { gUI::toast("Таблицы на месте"); }); };
        layout::column({gUI::createCommonButton(
                            {.parent = frame->content, .name = "openAll", .text = "Открыть все", .onRelease = openAll}),
                        gUI::createCommonButton(
                            {.parent = frame->content, .name = "reload", .text = "Таблицы", .onRelease = reload})},
                       {.x = stageCenter.x, .y = stageCenter.y});
    }
};

} // namespace

void registerEventsGallery(Features& features)
{
    features.screen<EventsView>("test.events");
    // The server keeps the capital switched off until a journey asks for it.
    standInFor(gates::factsOf(Gate::capital).scene);
}
