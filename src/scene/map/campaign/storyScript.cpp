/*
 * Turns the passStory document into story lines. Rows name their speaker by a role index, which is
 * looked up in tables shared by all chapters, and a row may hold whole branches of further rows,
 * so the reading is recursive. A staged reading adds figures' places, backdrops and name plates; a
 * plain one leaves them out and keeps speech alone.
 */
#include "scene/map/campaign/storyScript.hpp"

#include "data/clientData.hpp"
#include "model/names.hpp"
#include "scene/map/campaign/campaignArt.hpp"

namespace campaign {
namespace {

// The order is the data's: roleType is cast straight to this enum, from 0 for narration to 6 for
// boss. A new type belongs at the end.
enum class RoleType { narration, player, servant, character, wife, townsman, boss };

const Value& passStory()
{
    return clientData().document("passStory");
}

// Gives a line without its text, which plotFrom fills in. The side is left only in a staged
// reading with isLeft set. Narration and unknown role types give an empty line, with neither name
// nor figure.
story::Line speaker(const Value& role, bool isStaged)
{
    const int roleID = role["roleID"].int32Or(0);
    const std::string name = role["name"].textOr();
    const auto side = isStaged && role["isLeft"].flagOr() ? story::Side::left : story::Side::right;
    switch (static_cast<RoleType>(role["roleType"].int32())) {
    case RoleType::player:
        if (!isStaged)
            return story::playerSays("");
        return {.name = name, .figure = roleID > 0 ? story::self(roleID) : story::Figure{}};
    case RoleType::servant: return {.name = getServantName(roleID), .figure = story::servant(roleID, side)};
    case RoleType::wife: return {.name = name, .figure = story::wife(roleID, side)};
    case RoleType::character:
    case RoleType::townsman: return {.name = name, .figure = story::picture(characterFigure(roleID), side)};
    case RoleType::boss: return {.name = name, .figure = story::picture(bossFigure(roleID), side)};
    case RoleType::narration: break;
    }
    return {};
}

// An absent pair gives no point, and the line then keeps its usual spot. Lists in the document
// count from 1, so 1 is x and 2 is y.
std::optional<Point> placeFrom(const Value& pair)
{
    if (pair.isAbsent())
        return {};
    return Point{static_cast<float>(pair.at(1).number()), static_cast<float>(pair.at(2).number())};
}

/// Moves the figures, and the name plates, that the usual spots do not suit.
void place(story::Line& line, int roleIndex)
{
    const Value& places = passStory()["storyRolePos"][std::to_string(roleIndex)];
    line.figure.pos = placeFrom(places["pos"]);
    line.posName = placeFrom(places["posName"]);
}

/// A line is [role index, content, {imageID, isFirst, question, answer, answers}].
Plot plotFrom(const Value& lines, bool isStaged)
{
    using enum ScriptLine::Kind;
    return lines.map([=](const Value& row) {
        const int roleIndex = row.at(1).int32();
        const Value& extras = row.at(3);
        // Role index 0 means that nobody speaks, and such a row stays a result: [0, "text"] gives
        // only the text.
        ScriptLine entry{.kind = result};
        if (roleIndex != 0) {
            // A row marked as both question and answer counts as a question.
            entry.kind = extras["question"].flagOr() ? question : extras["answer"].flagOr() ? answer : speech;
            entry.line = speaker(passStory()["roleIndex"].at(roleIndex), isStaged);
            if (isStaged)
                place(entry.line, roleIndex);
        }
        // Set after the speaker, whose assignment replaces the whole line.
        entry.line.text = row.at(2).text();
        // Each branch is a list of rows in the same form, read in the same mode.
        entry.answers = extras["answers"].map([=](const Value& branch) { return plotFrom(branch, isStaged); });
        if (isStaged && extras["imageID"].isPresent())
            entry.line.backdrop = storyPicture(extras["imageID"].int32());
        if (isStaged && extras["isFirst"].flagOr())
            entry.line.namePlate = artPath(fmt::format("name/{}", roleIndex));
        return entry;
    });
}

} // namespace

bool hasStory(int mapID)
{
    return passStory()["passText"].at(mapID).isPresent();
}

SceneScript sceneScript(int mapID, int strongholdID)
{
    const Value& scene = passStory()["passText"].at(mapID)["scenes"].at(strongholdID);
    return {scene["imageID"].int32Or(1), scene["sound"].textOr("story_begin"), plotFrom(scene["plot"], true)};
}

std::vector<story::Line> plainScript(int mapID, int strongholdID, bool prefersNewLine)
{
    const Value& chapter = passStory()["passText"].at(mapID);
    const Value& oldLine = chapter["plain"].at(strongholdID);
    const Value& newLine = chapter["scenes"].at(strongholdID)["plot"];
    // The old line wins unless it is absent, or the new one is preferred and exists. A preference
    // for a missing new line therefore falls back to the old.
    const bool takesNewLine = oldLine.isAbsent() || (prefersNewLine && newLine.isPresent());

    std::vector<story::Line> lines;
    // The plot is a temporary that lives as long as the loop, so its lines can be moved out.
    for (ScriptLine& entry : plotFrom(takesNewLine ? newLine : oldLine, false))
        if (entry.kind == ScriptLine::Kind::speech)
            lines.push_back(std::move(entry.line));
    return lines;
}

std::vector<std::string> gameLines(std::string_view part)
{
    return passStory()["games"][part].map(&Value::text);
}

} // namespace campaign
