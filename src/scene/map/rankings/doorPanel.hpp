// One of the rankings screen's two door panels: two halves that meet over a hall, with a button between them.
#pragma once

#include "engine/display/image.hpp"
#include "ui/button.hpp"

namespace rankings {

struct DoorOptions {
    Handle<Group> parent;
    std::string name;
    /// Of its pictures: "local" or "cross".
    std::string_view art;
    std::string text;
    float y = 0;
    /// The button's press, while the doors are shut.
    Callback<> onPress;
};

class DoorPanel : public Group {
public:
    static constexpr Size size{710, 560};

    explicit DoorPanel(const DoorOptions& options);

    /// Slides the halves apart, and then runs `onOpen`.
    void open(Callback<> onOpen);
    /// Slides them together again, and stamps the button back.
    void shut();
    /// Greys the panel; the button still answers.
    void setGray(bool isGray);

private:
    Handle<Image> backing;
    std::array<Handle<Image>, 2> halves;
    Handle<ui::Button> button;
};

} // namespace rankings
