// What the screens about heirs share: the stage on which one stands with its sheet, its head and its degree.
#pragma once

#include "gamelib/widgets/labels.hpp"
#include "rules/heir.hpp"

namespace family {

/// On the stage: where a lone figure stands in the scene at the top of such a screen.
constexpr Point feetAt{215, 648};

Color colorOf(Sex sex);
/// The word for a son or for a daughter: "наследник" or "наследница".
std::string_view bySex(Sex sex, std::string_view son, std::string_view daughter);
/// What stands in place of the name of an heir who has none yet.
std::string_view unnamedText(Sex sex);

/// The whole figure, standing on `feet`.
Handle<DisplayObject> addFigure(Handle<Group> parent, const Child& child, Point feet, float scale);
/// The head in a square frame.
Handle<Group> addHead(Handle<Group> parent, const Child& child, float x, float side = 68);
/// The files that `addHead` may show.
std::vector<std::string> headPictures(const Child& child);
/// The plaque of a degree, 200 by 52; nothing for an unknown one.
Handle<DisplayObject> addDegree(Handle<Group> parent, int identityID, Point at, float scale = 1);

/// The card that fills a row of a list and selects it when tapped.
Handle<Group> addRowCard(Handle<Group> row, std::string name, bool isSelected, Callback<> onTap);

struct Fact {
    std::string caption;
    std::string value;
    Color color = gColor::lightWhite;
};
/// "Хар-ки: " with the total.
Fact totalOf(const Child& child);
/// The wife who bore the heir: "Мать: " to a lord; a lady is the heirs' mother herself, and to her the wife is
/// "Красавица: ".
Fact bearerOf(const Child& child);
/// The four attributes, in their order.
std::vector<Fact> attributeFacts(const Child& child);

struct FactsOptions {
    Handle<Group> parent;
    std::vector<Fact> facts;
    float size = 22;
    float step = 36;
    float width = 260;
    /// Of the first line.
    float x = 0, y = 0;
    Point anchor = anchor::left;
};
void addFacts(const FactsOptions& options);

struct SheetOptions {
    Handle<Group> parent;
    /// The first line, above the total and the attributes.
    Fact standing;
    /// A tap on the name, which is called "name".
    Callback<> onRename;
};
/// The heir's name, numbers and mother, at the right of the scene.
void addSheet(const Heir& heir, const SheetOptions& options);

/// A bubble that springs up again when tapped.
void addSpeech(Handle<Group> parent, std::vector<TextRun> words, Point tip, float width = 300);

/// "Вперёд", the underlined name of a screen, called "link", and what to do there.
Handle<Group> addWayTo(Handle<Group> parent, std::string place, std::string purpose, std::string_view sceneName);

} // namespace family
