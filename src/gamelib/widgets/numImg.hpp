// Numbers drawn with pictures of digits: influence, ranks, prices, damage.
#pragma once

#include "engine/display/group.hpp"

namespace gUI {

/// The folders of assets/image/num.
namespace digits {
constexpr int gold = 1;
constexpr int jade = 2;
constexpr int white = 3;
constexpr int damage = 12;
} // namespace digits

struct NumImgOptions {
    Handle<Group> parent;
    std::string name;
    /// As `numlib::Y` and `YW` give it, too, or a server's label as `gFunc::getPlatString` does, whose words the
    /// label's styles draw. A character that the style lacks is left out.
    std::string text;
    int imgType = digits::gold;
    /// Room between characters beyond what the typeface leaves; a tight style takes less.
    float span = 0;
    bool isVertical = false;
    float x = 0, y = 0;
    Point anchor = anchor::center;
};

class NumImg : public Group {
public:
    explicit NumImg(NumImgOptions options);

    const std::string& text() const { return options.text; }
    /// What the pictures read, a blank where a blank is left between them.
    const std::string& drawn() const { return drawnText; }
    void setText(std::string text);

private:
    NumImgOptions options;
    std::string drawnText;
};
Handle<NumImg> createNumImg(const NumImgOptions& options);
/// The files that a `NumImg` of that text and kind shows.
std::vector<std::string> numImgPictures(std::string_view text, int imgType);

} // namespace gUI
