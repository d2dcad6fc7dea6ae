// A player's figure, head and badges. Every builder draws at its parent's origin.
//
// createBody and createFullBody fill a canvas of 750 x 1334; the hat's top is at y -330, the eyes at -216, the feet
// at 305. The other sizes:
//
//     createHead            150 x 150, round
//     createOfficeStamp     220 x 56
//     createOfficeNameImg   144 x 44, in two lines
//     createHonorImg        180 x 42
//     createOfficeOrTitel   250 x 60, or the stamp
//     createVipImg          96 x 36
#pragma once

#include "engine/display/image.hpp"

namespace figures {

struct PlayerLook {
    int figureID = 1;
    int officeLV = 1;
    /// The title or robe worn.
    int honorID = 0;
};

/// Robes that `createFullBody` takes in place of an office level.
constexpr int highestOfficeRobe = 18, armourCostume = 1002;

PlayerLook ownLook();

/// In the robe of the worn title, or else of the office. An unknown face or office is drawn as the first.
Handle<Group> createBody(Handle<Group> parent, const PlayerLook& look = ownLook());
Handle<Group> createFullBody(Handle<Group> parent, int figureID, int robe = highestOfficeRobe);
Handle<Group> createHead(Handle<Group> parent, const PlayerLook& look = ownLook());

Handle<Image> createOfficeNameImg(Handle<Group> parent, int officeLV);
Handle<Group> createOfficeStamp(Handle<Group> parent, int officeLV);
Handle<Group> createOfficeOrTitel(Handle<Group> parent, int officeLV, int honorID);
/// Empty when `honorID` is no title.
Handle<Group> createHonorImg(Handle<Group> parent, int honorID);
/// The file that `createHonorImg` shows; none for an id that is no title.
std::vector<std::string> honorImgPictures(int honorID);
Handle<Group> createVipImg(Handle<Group> parent, int vipLV);
/// The picture of that level's badge, which `createVipImg` shows under its sparkles.
std::string vipBadgePath(int vipLV);
/// The title, else the VIP badge; empty with neither.
Handle<Group> createVipOrHonrImg(Handle<Group> parent, int vipLV, int honorID);
/// The file that `createVipOrHonrImg` shows, if any.
std::vector<std::string> vipOrHonorPictures(int vipLV, int honorID);

} // namespace figures
