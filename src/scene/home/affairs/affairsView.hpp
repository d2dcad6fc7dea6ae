// The screen of government affairs: the case to be decided, or the wait for the next.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/home/affairs/affairsViewModel.hpp"
#include "scene/home/affairs/playerSummary.hpp"

namespace affairs {

class AffairsView : public ViewOf<AffairsViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/bg/affairs/study.jpg";

private:
    void create() override;
    void leave() override;

    void showDocket();
    void showCase(const AffairQuestion& question);
    void addAnswer(const AffairAnswer& answer, int number);
    void showWait();

    void decide(int answerID, Point at);
    void useTokens();

    Handle<PlayerSummary> summary;
    /// Holds the case, or the waiting panel.
    Handle<Group> desk;
};

} // namespace affairs
