// What the hall's screens share: their art, their rules, their back levels and the popup that fills the stage.
#pragma once

#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/navigation/popup.hpp"

struct Wife;

namespace wives {

namespace levels {
enum : int { page = 5, gifts, skills, meeting, birth, outfits, quickDates, titleDetail = 14, titleList, titleResult };
} // namespace levels

std::string artPath(std::string_view file);

/// A screen frame with the rules of courting. Without `onClose` it leaves the hall.
Handle<gUI::ScreenFrame> createHallFrame(Handle<Group> parent, std::string title, std::string_view backdrop,
                                         Callback<> onClose = {});

constexpr Rect listArea{20, 190, 730, 1200};
/// The strip along the foot of the hall, under a tab's list.
void addFooter(Handle<Group> parent);

/// Her favour beside a heart and her charm beside a flower, named "favor" and "charm": side by side, or one above
/// the other where a row would be too narrow for figures in the hundreds of millions.
Handle<Group> createAffection(Handle<Group> parent, const Wife& wife, float plateWidth, Point at,
                              bool isStacked = false);

/// Its `panel` stands at the stage's origin, and it neither pops in nor out.
class StagePopup : public Popup {
public:
    StagePopup(std::string name, int level, float dim, bool closesOnBack = true);

protected:
    /// From now on a tap that nothing else takes runs `action`.
    void onMaskTap(Callback<> action);
    /// From now on such a tap dismisses it, and a line at its foot says so.
    void closeOnTap();
};

} // namespace wives
