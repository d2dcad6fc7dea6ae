// The pictures of a servant. Every builder draws at its parent's origin; tinting what it gives tints the figure.
//
//     newCardImg, createHead2   212 x 256      createHead       the same at 0.7
//     createHalfBody            204 x 240      createHeadIcon   108 x 108
//     createFullBody            520 x 760      createSetFigure  400 x 580; 520 x 760 for the sets of one
//     createImageName           "name" 176 x 36, "name1" 260 x 52, "name2" 200 x 40
//     createImageInfo           600 x 120
#pragma once

#include "engine/display/image.hpp"
#include "engine/text/text.hpp"

struct Servant;

namespace figures::servant {

/// Made from an id, for the classic look, or from a `Servant` as it is dressed.
struct Look {
    Look(int servantID, int skinID = 0, int honorID = 1, int lv = 1)
        : servantID(servantID), skinID(skinID), honorID(honorID), lv(lv)
    {
    }
    Look(const Servant& servant);
    /// As the player's servant of that id looks now; classic when the player has none.
    static Look own(int servantID);

    int servantID;
    int skinID;
    int honorID;
    int lv;
};

class Card : public Group {
public:
    Handle<Image> imgLvBg;
    Handle<Text> txtLv;
    Handle<Image> namePlate;
    Handle<Group> imgName;
};

Handle<Card> newCardImg(Handle<Group> parent, const Look& look);
/// The files that `newCardImg` shows, for a list to ready them before it builds the card.
std::vector<std::string> cardPictures(const Look& look);
/// The card without its level and name: small, and at full size.
Handle<Group> createHead(Handle<Group> parent, const Look& look);
Handle<Group> createHead2(Handle<Group> parent, const Look& look);
/// The files that `createHead` and `createHead2` may show.
std::vector<std::string> headPictures(const Look& look);
/// In the outfit that the player's servant wears.
Handle<Group> createHeadIcon(Handle<Group> parent, int servantID);
Handle<Image> createHalfBody(Handle<Group> parent, const Look& look);
/// The files that `createHalfBody` may show.
std::vector<std::string> halfBodyPictures(const Look& look);
Handle<Image> createFullBody(Handle<Group> parent, const Look& look);
std::vector<std::string> fullBodyPictures(const Look& look);
/// The badge of a title.
Handle<Image> createHonorBadge(Handle<Group> parent, int honorID);
/// As the celebration of a set shows it, by the set's halo id; the plain figure for a set without pictures.
Handle<Image> createSetFigure(Handle<Group> parent, int servantID, int setTag);
/// These two give an empty group when the picture is missing.
Handle<Group> createImageName(Handle<Group> parent, int servantID, std::string_view folder = "name1");
Handle<Group> createImageInfo(Handle<Group> parent, int servantID);

} // namespace figures::servant
