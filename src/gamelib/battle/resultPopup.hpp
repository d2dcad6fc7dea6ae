// What a fight has brought, on a panel under a banner. A tap anywhere but on an award closes it.
//
//     const auto popup = add<battle::ResultPopup>();
//     popup->addAwards({.awards = awards});
//     popup->frame("victory", true, battle::victoryParticles);
#pragma once

#include "engine/text/text.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/navigation/popup.hpp"

namespace battle {

constexpr std::string_view victoryParticles = "assets/particle/3.json";

/// 620 by 150. The names are listed in art/battle/battle.art.json.
std::string bannerPath(std::string_view name);

/// Named "result", and as high as what is put on it.
class ResultPopup : public Popup {
public:
    static constexpr float bodyWidth = 650;

    explicit ResultPopup(int level = backLevel::popup, float dim = 0.7f);

    void addLine(std::vector<TextRun> runs, float size = 26);
    /// More than four rows scroll.
    void addAwards(gUI::AwardGridOptions options);
    /// After the last line. The banner takes its name; `particles` is the emitter that plays about it, if any.
    void frame(std::string_view banner, bool isWin, std::string_view particles = {});
    /// After `frame`: under the panel, the line that says how the popup closes, "goOn".
    void addGoOnLine();

    /// `frame` stacks its children.
    const Handle<Group> body;

private:
    float plateBottom = 0;
};

} // namespace battle
