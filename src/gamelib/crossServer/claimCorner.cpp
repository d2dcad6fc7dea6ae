#include "gamelib/crossServer/claimCorner.hpp"

#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/widgets.hpp"
#include "model/timelib.hpp"

namespace multiUI {

using crossServer::RankState;

ClaimCorner::ClaimCorner(ClaimCornerOptions given) : options(std::move(given))
{
    note = ui::newText({.parent = this,
                        .name = "note",
                        .text = "Время получения награды\nеще не наступило",
                        .size = 20,
                        .color = gColor::muted,
                        .width = buttonWidth + 30,
                        .y = -68});
    button = gUI::createCommonButton({.parent = this,
                                      .name = "claim",
                                      .text = "Получить награду",
                                      .btnType = gUI::Btn::gold,
                                      .isAvailable = false,
                                      .width = buttonWidth});
    note->setVisible(!options.isObserver);
    button->setVisible(!options.isObserver);
    update();
    gFunc::everySecond(this, [this] { update(); });
}

void ClaimCorner::update()
{
    const Seconds now = timelib::getCurTime();
    const Seconds wait = crossServer::claimOpensAt(options.schedule) - now;
    if (now >= options.schedule.iEnd) {
        button->setAvailable(false);
        gUI::setRedDot(button, false);
    } else if (wait <= 0) {
        if (!std::exchange(isOpen, true))
            open();
    } else if (now >= options.schedule.aEnd) {
        note->setText("До подведения итогов осталось: " + timelib::format(wait));
    }
}

void ClaimCorner::open()
{
    if (options.state == RankState::unavailable)
        return note->setText("Награда недоступна");
    note->setVisible(false);
    if (options.state == RankState::claimed) {
        button->setVisible(false);
        newImage(this, gUI::mark::claimed)->setName("claimed");
        return;
    }
    button->setAvailable(true);
    gUI::setRedDot(button, true);
    button->onRelease = [this] {
        gUI::claim({.button = button,
                    .stampScale = 1,
                    .fliesUp = false,
                    .request = options.request,
                    .onDone = [this](const Awards&) { options.onClaimed(); }});
    };
}

} // namespace multiUI
