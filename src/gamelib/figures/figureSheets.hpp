// Single frames of the four sheets that players' figures are made of. Every frame is a canvas of the stage's size, so
// a robe and a head drawn at one point make one figure.
#pragma once

#include "engine/display/image.hpp"

#include <optional>

enum class FigureSheet {
    /// By figure id.
    userHead,
    /// By office level; 1000 to 1002 are the costumes of the stories.
    userOffice,
    /// By the id of a title or an outfit: below 799, and from 799 on.
    userHonor,
    userHonor1
};

namespace gUI {

/// A frame that shows nothing when the sheet lacks the id.
Frame figureFrame(FigureSheet sheet, int id);
Handle<Image> newImage(Handle<Group> parent, FigureSheet sheet, int id, float x = 0, float y = 0);
Handle<Image> newImageRect(Handle<Group> parent, FigureSheet sheet, int id, Size size, float x = 0, float y = 0);
/// The head that a frame of the heads' sheet shows, face, hair and hat, in the image's own coordinates; nothing for any
/// other picture. A sheet carries no boxes of the faces painted into it, but each of these frames is one.
std::optional<Rect> headShownBy(const Image& image);

// Code inside this namespace still finds the builders that take a path.
using ::newImage;
using ::newImageRect;

} // namespace gUI
