// The verbs by which a journey says what it expects. Those about the screen wait a while for it to come true.
#include "drive/contrastCheck.hpp"
#include "drive/emptyCheck.hpp"
#include "drive/faceCheck.hpp"
#include "drive/failure.hpp"
#include "drive/figureCheck.hpp"
#include "drive/monkey.hpp"
#include "drive/motionCheck.hpp"
#include "drive/script.hpp"
#include "drive/signsCheck.hpp"
#include "drive/wordingCheck.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/render/imageFile.hpp"
#include "engine/text/text.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "ui/maskLayer.hpp"

#include <fstream>

namespace drive {
namespace {

void see(Script& script, Words& words)
{
    const Target target = words.target();
    if (words.isEmpty())
        return expect(script.game.waitFor([&] { return script.game.sees(target); }), "{} is not there",
                      target.describe());

    const std::string wanted = words.text();
    const auto holdsText = [&](Handle<DisplayObject> object) {
        return fmt::format("{}", fmt::join(textsIn(object), "")).find(wanted) != std::string::npos;
    };
    expect(script.game.waitFor([&] { return std::ranges::any_of(findAll(target), holdsText); }), "\"{}\" is not in {}",
           wanted, target.describe());
}

void unseen(Script& script, Words& words)
{
    const Target target = words.target();
    expect(script.game.waitFor([&] { return findAll(target).empty(); }, 3000), "{} is there", target.describe());
}

void scene(Script& script, Words& words)
{
    const std::string name = words.text();
    const auto topmost = [] {
        return scenes().overlayName().empty() ? scenes().currentName() : scenes().overlayName();
    };
    expect(script.game.waitFor([&] { return topmost() == name; }), "the scene is not {}", name);
}

void level(Script&, Words& words)
{
    expect(gUI::curSceneIndex() == words.number(), "the back level is {}", gUI::curSceneIndex());
}

/// The latest command of that code that no earlier `sent` has seen; a code with a slash is an analytics event's path,
/// "client/item_consume".
const server::Command* latest(Script& script, const std::string& code)
{
    const auto& commands =
        code.find('/') == std::string::npos ? script.game.server().commandsSeen() : script.game.server().analytics();
    for (auto position = commands.size(); position > script.commandsAccounted[code]; --position)
        if (commands[position - 1].cmd == code)
            return &commands[position - 1];
    return nullptr;
}

void sent(Script& script, Words& words)
{
    const std::string code = words.text();
    expect(script.game.waitFor([&] { return latest(script, code) != nullptr; }), "{} was not sent", code);
    const Value& data = latest(script, code)->data;
    while (!words.isEmpty()) {
        const std::string field = words.text();
        expect(data[field] == words.value(), "{} is {}", field, data[field].dump());
    }
    script.commandsAccounted[code] = code.find('/') == std::string::npos ? script.game.server().commandsSeen().size()
                                                                         : script.game.server().analytics().size();
    script.game.settle();
}

void unsent(Script& script, Words& words)
{
    const std::string code = words.text();
    expect(!latest(script, code), "{} was sent", code);
}

void holds(Script& script, Words& words)
{
    const std::string field = words.text();
    expect(isHoldingName(field), "the holdings carry no {}", field);
    expect(script.game.isTold(field), "the client has not been told {} yet", field);
    const double held = holdingsOf(userModel())[field].numberOr(0);
    expect(held == words.number(), "{} is {}", field, held);
}

template <class Texts>
void expectAmong(Script& script, const Texts& texts, const std::string& part)
{
    const auto holdsPart = [&](const std::string& text) { return text.find(part) != std::string::npos; };
    if (!script.game.waitFor([&] { return std::ranges::any_of(texts, holdsPart); }))
        expect(false, "{} is not among: {}", part, fmt::join(texts, ", "));
}

void heard(Script& script, Words& words)
{
    expectAmong(script, script.game.host().audio.played, '/' + words.text() + '.');
}

void opened(Script& script, Words& words)
{
    expectAmong(script, script.game.host().device.openedUrls, words.text());
}

void exited(Script& script, Words&)
{
    expect(script.game.waitFor([&] { return script.game.host().device.hasExited; }), "the client goes on");
}

/// What the players wrote: what this one typed and the names that every player chose, which the server hands round and
/// the game shows as they stand; to the wording check also the names of servers, alliances, states and squads that
/// the answers gave. Their figures stay the figure check's, which reads a label such as «Группа ВКонтакте» before one.
PlayersWriting playersWritingOf(Script& script, bool withNamesGiven = false)
{
    PlayersWriting writing = script.playersWriting;
    // A server of another process cannot be looked into: against it only what this player typed is known.
    if (script.game.hasOwnServer())
        for (const std::string& name : script.game.server().playersNames())
            writing.add(name);
    if (withNamesGiven)
        for (const std::string& name : script.game.namesGiven)
            writing.add(name);
    return writing;
}

/// Beside a shot, the texts that it shows, one to a line in the order they are drawn, its line feeds written «\\n»: an
/// editor reads them without the picture, and the wording of every screen can be searched.
void writeShownTexts(const Path& file)
{
    std::ofstream out(file);
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        if (const auto* text = dynamic_cast<const Text*>(&object); text && !text->text().empty()) {
            std::string line = text->text();
            for (std::size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at + 2))
                line.replace(at, 1, "\\n");
            out << line << '\n';
        }
    });
    expect(out.good(), "cannot write {}", file.string());
}

void shot(Script& script, Words& words)
{
    constexpr Millis longestWait = 3000;
    const std::string name = words.text();
    if (words.isEmpty())
        script.game.waitFor([&] { return script.game.isQuiet(); }, longestWait);
    else
        expect(words.text() == "now", "usage: shot NAME [now]");

    const Path file = script.shotFolder / (name + ".png");
    const Bitmap picture = renderer().capture(*stage().root(), stageRect, Color::rgb(0x000000));
    expect(imageFile::save(picture, file), "cannot write {}", file.string());
    writeShownTexts(script.shotFolder / (name + ".txt"));
    // Measured on the stage as the picture shows it, before the layout check moves the clock.
    for (const std::string& fault : findFaintTexts())
        script.layoutFaults.push_back(fmt::format("shot {}: {}", name, fault));
    for (const std::string& fault : findMovingFaults())
        script.layoutFaults.push_back(fmt::format("shot {}: {}", name, fault));
    for (const std::string& fault : script.layout.faults([&] { script.game.advance(frameMillis); }))
        script.layoutFaults.push_back(fmt::format("shot {}: {}", name, fault));
    const PlayersWriting writing = playersWritingOf(script);
    for (const std::string& fault : findWordingFaults(playersWritingOf(script, true), player::sex()))
        script.layoutFaults.push_back(fmt::format("shot {}: {}", name, fault));
    for (const std::string& fault : findEmptyLists(&script.listsSeen))
        script.layoutFaults.push_back(fmt::format("shot {}: {}", name, fault));
    for (const std::string& fault : findUngroupedFigures(writing))
        script.layoutFaults.push_back(fmt::format("shot {}: {}", name, fault));
    for (const std::string& fault : findHiddenFaces())
        script.layoutFaults.push_back(fmt::format("shot {}: {}", name, fault));
    for (const std::string& fault : findStraySigns())
        script.layoutFaults.push_back(fmt::format("shot {}: {}", name, fault));
}

/// Shots of what moves, a frame apart as the player's clock has it: the same every run.
void film(Script& script, Words& words)
{
    const std::string name = words.text();
    const double every = words.number();
    const auto count = static_cast<int>(words.number());
    expect(every > 0 && count > 0, "usage: film NAME MS COUNT");
    for (int frame = 1; frame <= count; ++frame) {
        if (frame > 1)
            script.game.advance(every);
        script.perform(Words(fmt::format("shot {}{} now", name, frame)));
    }
}

/// The texts that `cover` lies over, of those drawn below it and above the shade of any popup below it. A mask that
/// only takes touches hides nothing. `throughShade` counts as well what a shade dims but still shows, unless a picture
/// drawn between them, or one of `cover`'s own below its texts, hides it where `cover` lies.
std::vector<std::string> textsUnder(DisplayObject& cover, bool throughShade = false)
{
    struct Met {
        std::string text;
        Rect where;
    };
    const Rect area = cover.contentBounds();
    std::vector<Met> hidden;
    bool isPast = false;
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        isPast = isPast || &object == &cover;
        if (isPast)
            return;
        if (dynamic_cast<const ui::MaskLayer*>(&object) && object.alpha() > DisplayObject::touchOnlyAlpha &&
            !throughShade)
            hidden.clear();
        if (throughShade && object.paintedPicture())
            std::erase_if(hidden, [bounds = object.contentBounds()](const Met& met) {
                return met.where.united(bounds) == bounds;
            });
        const auto* text = dynamic_cast<const Text*>(&object);
        if (!text || text->text().empty())
            return;
        const Rect ink = object.clippedToContainers(object.stageMatrix().apply(text->inkBounds()));
        if (ink.overlaps(area))
            hidden.push_back({text->text(), ink.intersected(area)});
    });
    if (throughShade)
        forEachShown(cover, [&](DisplayObject& object) {
            if (object.paintedPicture())
                std::erase_if(hidden, [bounds = object.contentBounds()](const Met& met) {
                    return met.where.united(bounds) == bounds;
                });
        });
    std::vector<std::string> texts;
    for (const Met& met : hidden)
        texts.push_back(met.text);
    return texts;
}

void clear(Script& script, Words& words)
{
    const Target target = words.target();
    const bool throughShade = !words.isEmpty() && words.text() == "through";
    expect(script.game.waitFor([&] { return script.game.sees(target); }), "{} is not there", target.describe());
    const auto cover = findAll(target).front();
    const std::vector<std::string> hidden = textsUnder(*cover, throughShade);
    expect(hidden.empty(), "{} lies over \"{}\"", target.describe(), fmt::join(hidden, "\", \""));
}

void within(Script& script, Words& words)
{
    const Target target = words.target();
    expect(script.game.waitFor([&] { return script.game.sees(target); }), "{} is not there", target.describe());
    const Rect area = findAll(target).front()->contentBounds();
    expect(area.united(stageRect) == stageRect, "{} reaches {:.0f}, {:.0f} to {:.0f}, {:.0f}, beyond the stage",
           target.describe(), area.left, area.top, area.right, area.bottom);
}

void signs(Script&, Words&)
{
    const std::vector<std::string> faults = findStraySigns();
    expect(faults.empty(), "{}", fmt::join(faults, "\n"));
}

void grouped(Script& script, Words&)
{
    const std::vector<std::string> faults = findUngroupedFigures(playersWritingOf(script));
    expect(faults.empty(), "{}", fmt::join(faults, "\n"));
}

void atLarge(Script& script, Words&)
{
    expect(isAtLarge(script.game), "a dead end: {} at back level {}", scenes().currentName(), gUI::curSceneIndex());
}

void dump(Script&, Words&)
{
    fmt::print("{}", dumpTree());
}

constexpr Verb verbs[] = {
    {"see", "TARGET [\"text in it\"]: shown, or in a toast since the last action", see},
    {"unseen", "TARGET", unseen},
    {"scene", "SCENE: the overlay, or else the screen", scene},
    {"level", "N: the current back level", level},
    {"sent", "CODE [FIELD VALUE]...: since the last `sent` of that code; an analytics event by its path", sent},
    {"unsent", "CODE: likewise", unsent},
    {"holds", "FIELD N: of the client's holdings, such as gold or props.72", holds},
    {"heard", "SOUND: a file's name without its ending", heard},
    {"opened", "\"part of an address\"", opened},
    {"exited", "", exited},
    {"shot", "NAME [now]: once all is quiet, or at once", shot},
    {"film", "NAME MS COUNT: that many shots at once, MS apart, named NAME1, NAME2…", film},
    {"clear", "TARGET [through]: lies over no text drawn below it, or `through` a popup's shade", clear},
    {"within", "TARGET: wholly on the stage", within},
    {"signs", "the hubs' plates and bubbles stand with their figures, in sight, and each in view with news speaks",
     signs},
    {"grouped", "every figure on the stage of five digits or more is grouped by threes", grouped},
    {"free", "in the mansion or on the city map with nothing open, or out of the game", atLarge},
    {"dump", "", dump},
};

} // namespace

std::span<const Verb> expectationVerbs()
{
    return verbs;
}

} // namespace drive
