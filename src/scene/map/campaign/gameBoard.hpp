// The pieces that the story's games are made of.
#pragma once

#include "engine/display/image.hpp"
#include "gamelib/widgets/labels.hpp"

namespace campaign {

class GameBoard : public Group {
public:
    static constexpr Millis lineTime = 3000;

    GameBoard(const std::string& question, Callback<int> choose);

    void instruct(const std::string& text);
    /// Named "decline". It makes choice 2.
    Handle<Group> addDeclineButton(std::string text);
    Handle<DisplayObject> addGlow(Point at);
    /// The glow of an effect sheet around what may be tapped, pulsing until the board goes.
    Handle<DisplayObject> addGlow(Point at, std::string sheet, Millis pass);
    /// A picture that answers a tap.
    Handle<Image> addObject(std::string name, const std::string& path, Point at, float scale, Callback<> onTap);
    Handle<gUI::Bubble> addBubble(Point at, gUI::Tail tail);
    /// Shows the lines one after the other, and leaves the last.
    void addSpeech(Point at, gUI::Tail tail, std::vector<std::string> lines);
    /// Pops the bubble in with a new line.
    static void say(Handle<gUI::Bubble> bubble, std::string line);

    const Callback<int> choose;

private:
    Handle<Group> instruction;
};

} // namespace campaign
