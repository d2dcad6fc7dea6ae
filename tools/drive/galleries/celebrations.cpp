// "test.celebrations": a button for every celebration, the share picture, the blow and the record strip.
#include "gamelib/celebrations/celebrations.hpp"

#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/fightAnimation.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/navigation/features.hpp"
#include "gamelib/share/shareView.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/recordStrip.hpp"
#include "model/userModel.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"

#include <fmt/format.h>

namespace {

using namespace gUI;

// Builds a log of blows from `newest` down to 1, the highest number first; 0 gives an empty log.
Records sampleLog(int newest)
{
    Records log;
    for (int blow = newest; blow > 0; --blow) {
        log.push_back({.texts = {{"Лю Мэйлин", gColor::golden}, {fmt::format(" наносит удар № {}", blow)}},
                       .time = "05.03.2024 12:00:00"});
        // Odd blows stay short and have no button. Even ones get a longer text and a button, so
        // `sampleLog(2)` already holds one of each.
        if (blow % 2 == 1)
            continue;
        log.back().texts.push_back({" и обращает в бегство весь передовой отряд мятежников у Западных ворот"});
        // The button is made only when the strip calls this with a place to put it in.
        log.back().createButton = [](Handle<Group> place) {
            createCommonButton({.parent = place, .name = "revenge", .text = "Месть", .width = 150, .height = 56});
        };
    }
    return log;
}

// Plays one blow over the whole screen. The mask and both fighters are children of one group, so
// removing that group clears them all.
void strike(Handle<Group> screen)
{
    const auto ring = newGroup(screen);
    ui::newMaskLayer(ring, 0.9f);
    const auto fighter = [&](int servantID, float y) {
        const auto figure = figures::servant::createFullBody(ring, servantID);
        figure->setPosition(stageCenter.x, y);
        figure->setScale(0.7f);
        return figure;
    };
    const auto enemy = fighter(39, 480);
    const auto attacker = fighter(3, 1000);
    // Leaves the two figures standing for a moment before the blow. The handles are copied,
    // because `strike` has returned by the time this runs.
    ring->after(1000, [=] {
        createFightAnimation(
            {.parent = ring, .myObj = attacker, .enemyObj = enemy, .hurtValue = -1234, .iViewID = 1, .onEnded = [ring] {
                 // Without this the mask and the fighters would stay over the gallery after the
                 // blow.
                 ring.remove();
             }});
    });
}

void tellStory()
{
    // The list must be in the user's record before the show starts, for the call below is given no
    // servants. Assigning it anew makes each press begin with the same two.
    userModel().edit([](PlayerRecord& record) { record.unLockServantList = {31, 3}; });
    showUnLockServant({.onDone = [] { toast("Все представлены"); }});
}

class CelebrationsView : public ViewOf<> {
    void create() override
    {
        const auto frame = createScreenFrame({.parent = this, .text = "Торжества"});
        layout::Objects buttons;
        // Holds `buttons` and `frame` by reference, so it may be used only while `create()` runs;
        // the actions are moved into the buttons and live on.
        const auto add = [&](std::string name, std::string text, Callback<> action) {
            buttons.push_back(createCommonButton({.parent = frame->content,
                                                  .name = std::move(name),
                                                  .text = std::move(text),
                                                  .onRelease = std::move(action)}));
        };
        add("recruit", "Слуга", [] { showRecruitingEffect({.servantID = 39, .showTitle = true}); });
        add("unlock", "Знакомство", tellStory);
        add("marry", "Свадьба", [] { marryAnimations(4); });
        add("firstVip", "Первый VIP", [] { VIPUp(0, 1); });
        add("vip", "VIP", [] { VIPUp(3, 5); });
        add("recharge", "Пополнение", gotoRecharge);
        add("strike", "Удар", [this] { strike(this); });
        add("shareMap", "Поделиться", [] { createShareView({.shareID = ShareID::cityMap}); });
        // Pairs of a halo's tag and the servant it is shown on. The tag also goes into the
        // button's name, such as "halo25".
        for (const auto [tag, servantID] :
             {std::pair{1, 31}, {3, 35}, {10, 55}, {25, 67}, {28, 75}, {6, 39}, {23, 71}, {26, 77}})
            add(fmt::format("halo{}", tag), fmt::format("Аура {}", tag), [=] { upgradeHalo(tag, 4, servantID); });
        // Placed once all are added: eight celebrations and eight halos in three columns make six
        // rows, the last with a single button.
        layout::grid(buttons, {.columns = 3, .x = stageCenter.x, .y = frame->area.top + 20});

        createShareView({.parent = frame->content, .x = stageCenter.x, .y = 800});
        // Starts with two records; asking for more hands over forty at once, through the callback
        // and without a request to the server.
        createRecord({.parent = this, .initData = sampleLog(2), .checkMoreFunc = [](const Callback<Records>& done) {
                          done(sampleLog(40));
                      }});
    }
};

} // namespace

// Makes the gallery reachable by name; the view's class is not visible outside this source.
void registerCelebrationsGallery(Features& features)
{
    features.screen<CelebrationsView>("test.celebrations");
}
