// The window frames: a background, a title plate on its top edge and a close button. Popups use WindowPopup.
#pragma once

#include "ui/button.hpp"

namespace gUI {

enum class BoxSkin {
    lacquer,
    /// Of the cross-server contests.
    contest,
    /// Of the marriage pages.
    red,
    /// Shows the screen through.
    translucent,
};

struct BoxOptions {
    Handle<Group> parent;
    std::string name;
    /// The title.
    std::string text;
    /// A title picture in its place.
    std::string titlePath;
    BoxSkin skin = BoxSkin::lacquer;
    /// The background is 15 wider and 70 higher.
    float width = 650, height = 500;
    float x = 0, y = 0;
    /// Without it there is no close button.
    Callback<> onClose;
};

/// Its origin is the middle of its background, which keeps touches from what lies beneath.
class CommonBox : public Group {
public:
    explicit CommonBox(const BoxOptions& options);

    /// The room for content, in the coordinates of `content`: `width` - 45 by `height` - 20.
    Rect area() const;
    void setTitle(std::string text);
    void setHeight(float height) { setSize({size.width, height}); }
    void setSize(Size newSize) override;
    /// Makes the window as high as its content reaches.
    void fitToContent();

    /// Its origin is the middle of the top edge of the room for content.
    Handle<Group> content;
    Handle<ui::Button> btnClose;

private:
    Handle<ui::Sprite9Image> imgBg;
    Handle<Group> titleGroup;
    Handle<ui::Sprite9Image> imgTitlebg;
    Handle<DisplayObject> title;
    Size size;
};

Handle<CommonBox> createCommonBox(const BoxOptions& options);
Handle<CommonBox> createCommonBox1901(BoxOptions options);
Handle<CommonBox> createAlphaBox(BoxOptions options);

} // namespace gUI
