// The pictures of wives and heirs. Every builder draws at its parent's origin.
//
//     wife::createFullBody, createFullStripBody   640 x 940      wife::createFullHead   300 x 300
//     wife::createCutHead                         360 x 600      wife::createHeadIcon   108 x 108
//     wife::createCutHeadTwo                      240 x 350      wife::createNameImg    200 x 44
//     createChildBody                             a baby 260 x 340, a child 300 x 440, an adult 360 x 530
#pragma once

#include "engine/display/image.hpp"

struct Child;
struct Wife;

namespace figures::wife {

/// Made from an id, for the classic look, or from a `Wife` as she is dressed.
struct Look {
    Look(int wifeID, int skinID = 0) : wifeID(wifeID), skinID(skinID) {}
    Look(const Wife& wife);
    /// As the player's wife of that id looks now; classic when the player has none.
    static Look own(int wifeID);

    int wifeID;
    int skinID;
};

Handle<Image> createFullBody(Handle<Group> parent, const Look& look);
/// The files that `createFullBody` may show.
std::vector<std::string> fullBodyPictures(const Look& look);
/// In the dress that she wears at home.
Handle<Image> createFullStripBody(Handle<Group> parent, const Look& look);
Handle<Image> createFullHead(Handle<Group> parent, const Look& look);
/// The files that `createFullHead` may show.
std::vector<std::string> fullHeadPictures(const Look& look);
/// In the outfit that the player's wife wears.
Handle<Group> createHeadIcon(Handle<Group> parent, int wifeID);
std::vector<std::string> headIconPictures(int wifeID);
/// The figure cut above the knees and fading out below: large, and small.
Handle<Group> createCutHead(Handle<Group> parent, const Look& look);
Handle<Group> createCutHeadTwo(Handle<Group> parent, const Look& look);
Handle<Image> createNameImg(Handle<Group> parent, int wifeID);
std::string nameImgPath(int wifeID);

} // namespace figures::wife

namespace figures {

/// An heir or a spouse: a baby until it is named and reaches level 5, an adult by its degree.
Handle<Image> createChildBody(Handle<Group> parent, const Child& child);
/// The files that `createChildBody` may show.
std::vector<std::string> childBodyPictures(const Child& child);

} // namespace figures
