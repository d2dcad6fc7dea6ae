// A picture, or a frame of a sheet, in the display tree.
#pragma once

#include "engine/display/group.hpp"
#include "engine/render/picture.hpp"

class Image : public DisplayObject {
public:
    explicit Image(Frame frame) : shown(std::move(frame)), size(shown.size) {}

    const Frame& frame() const { return shown; }
    /// Also takes the frame's own size.
    void setFrame(const Frame& frame);
    /// Shows another file at the present size.
    void setPath(std::string_view path);

    void setSize(Size newSize) override { change(size, newSize); }
    Rect localBounds() const override { return anchored(size); }
    void paint(Painter& painter) const override;
    std::shared_ptr<const Picture> paintedPicture() const override { return shown.picture; }
    /// Where the words painted into the picture lie, in its own coordinates, as far as its frame shows them.
    std::vector<Rect> paintedLabels() const;
    /// Where the faces painted into the picture lie, with their hair and hats, as `paintedLabels` reads the words.
    std::vector<Rect> paintedFaces() const;

private:
    std::vector<Rect> onStage(const std::vector<Rect>& boxes) const;

    Frame shown;
    Size size;
};

/// `path` is in the resource folder, or absolute. A missing file is reported and shows nothing.
Handle<Image> newImage(Handle<Group> parent, std::string_view path, float x = 0, float y = 0);
/// The same, stretched to `size`.
Handle<Image> newImageRect(Handle<Group> parent, std::string_view path, Size size, float x = 0, float y = 0);
/// For where absence chooses a fallback: a missing file gives an empty handle and no report.
Handle<Image> tryImage(Handle<Group> parent, std::string_view path, float x = 0, float y = 0);
