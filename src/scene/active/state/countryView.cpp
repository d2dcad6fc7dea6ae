/*
 * Shows the state screens by the page that the model reports: the ranking, the ruler's court or
 * the subject's edicts. The court and the list are held as handles, and building one of them
 * removes its predecessor, so the two change places as a ruler enters or leaves. Refreshes reach
 * the court only while it stands. The free functions below open the rules, the notice of a lost
 * state and the founding celebration, and need no view.
 */
#include "scene/active/state/countryView.hpp"

#include "engine/display/image.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "scene/active/state/countryList.hpp"
#include "scene/active/state/court.hpp"
#include "ui/gMusic.hpp"

namespace state {
namespace {

constexpr Millis celebrationFade = 200;

} // namespace

gUI::Rules rulesOf(const CountryViewModel& model)
{
    gUI::Rules rules;
    // The vector that ruleExtract returns is a temporary that lives until the loop ends, so its
    // strings can be moved out instead of copied.
    for (std::string& line : model.ruleExtract())
        rules.push_back({.title = {}, .text = std::move(line)});
    return rules;
}

void CountryView::create()
{
    gMusic().rePlayBGM("palace");
    switch (model().page()) {
    case CountryEntry::Page::edicts: return createSubjectEdictPage();
    case CountryEntry::Page::ruler: return createRulerCourt();
    case CountryEntry::Page::overview: return createCountryList();
    }
}

void CountryView::createCountryList()
{
    // The old list goes first, so a repeated call leaves one list and not two on top of each
    // other.
    list.remove();
    list = add<CountryList>(*this);
}

void CountryView::createRulerCourt()
{
    hall.remove();
    hall = add<Court>(*this);
    list.remove();
}

void CountryView::refreshBaseInfo()
{
    if (hall)
        hall->refreshBaseInfo();
}

void CountryView::refreshMinisters()
{
    if (hall)
        hall->refreshMinisters();
}

void CountryView::leaveCourt()
{
    // The court stays up while the request runs and goes once the list has been built from the
    // fresh answer. The model's page is not changed here, so the list still finds the ruler's
    // role.
    model().reqEnter2(whileShown([this] {
        createCountryList();
        hall.remove();
    }));
}

// Kinds other than 3 and 4 open nothing and do not call onComplete. For these two, either button
// calls it, and an empty name selects the wording without one.
void showStateLostNotice(int kind, const std::string& ruler, const std::string& state, Callback<> onComplete)
{
    std::string text;
    if (kind == 3)
        text =
            ruler.empty() ? "Правитель изгнал вас из государства" : "Правитель " + ruler + " изгнал вас из государства";
    else if (kind == 4)
        text = state.empty() ? "Правитель распустил ваше государство"
                             : "Правитель распустил ваше государство «" + state + "»";
    else
        return;
    gUI::showTextOption(
        {.text = text, .showType = gUI::ShowType::okAlone, .okListener = onComplete, .cancelListener = onComplete});
}

void showFoundingCelebration()
{
    using namespace celebration;
    const auto popup =
        openPopup<Celebration>(Options{.name = "founded", .dim = 0.5f, .fadeTime = celebrationFade}, theme::gold);
    // The effect starts as the capture is initialised, not when the popup closes. The lambda keeps
    // the channel, so closing stops this very sound.
    popup->onClosed = [channel = gMusic().playEffect("up_bgm")] { gMusic().stopChannel(channel); };
    const Point middle{stageCenter.x, stageCenter.y - 60};
    addGlory(popup->panel, theme::gold, middle);
    addParticles(popup->panel, theme::gold.sparks, middle);
    newImage(popup->panel, "assets/image/state/steward.png", middle.x, middle.y - 20);
    addBanner(popup->panel, theme::red, "Государство основано", {middle.x, middle.y + 230});
}

} // namespace state
