// The strip that counts down to the tribunal's next moment: the start, an elimination, the end of its settling, the
// end of the fights or of the claims, with the line that names it.
#pragma once

#include "engine/display/group.hpp"
#include "scene/active/eliminationTribunal/jueDiYaMenViewModel.hpp"

class Text;

namespace elimination {

/// Its texts are "countdown" and "phaseLine", about its origin.
class WeedCountdown : public Group {
public:
    /// `onZero` runs when a phase that counts towards a change has reached it; the strip has shown the new one by then.
    WeedCountdown(const JueDiYaMenViewModel& model, Callback<> onZero);

private:
    void refreshDownFun();

    const JueDiYaMenViewModel& model;
    Callback<> onZero;
    Handle<Text> countdown, phaseText;
    std::optional<std::pair<Phase, Seconds>> shown;
};

} // namespace elimination
