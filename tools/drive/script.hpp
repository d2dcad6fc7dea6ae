// A journey: lines of a verb and its words, played one after another.
#pragma once

#include "drive/emptyCheck.hpp"
#include "drive/layoutCheck.hpp"
#include "drive/playthrough.hpp"
#include "drive/wordingCheck.hpp"

#include <iosfwd>

namespace drive {

/// The words of a line after its verb, taken from the left.
class Words {
public:
    /// Splits at blanks. Double quotes keep a text together, with \" \\ and \n inside; "# " starts a comment.
    explicit Words(std::string_view line);

    bool isEmpty() const { return next == words.size(); }
    bool isNumberNext() const;
    std::string text();
    double number();
    /// A quoted word as a text; any other as JSON, or as a text when it is not JSON.
    Value value();
    Point point();
    /// "text" or #name.
    Target target();
    std::vector<std::string> rest();

private:
    struct Word {
        std::string text;
        bool isQuoted = false;
    };
    const Word& take();

    std::vector<Word> words;
    std::size_t next = 0;
};

class Script {
public:
    Script(Playthrough& game, Path shotFolder) : game(game), shotFolder(std::move(shotFolder)) {}

    /// Plays every line and the closing checks. At the first failure it says where and why, and gives false.
    bool play(std::istream& lines, std::string_view fileName);
    void perform(Words words);
    /// Says what went wrong and what is on the screen, and leaves a shot of it.
    void reportProblem(std::string_view place, std::string_view problem);

    Playthrough& game;
    const Path shotFolder;
    /// How many of the server's commands `sent` has already accounted for, by code.
    std::map<std::string, std::size_t> commandsAccounted;
    /// Faults of layout and wording do not stop the journey, so that one run shows them all.
    std::vector<std::string> layoutFaults;
    LayoutCheck layout;
    /// What the player typed in this journey, whose wording the wording check leaves alone.
    PlayersWriting playersWriting;
    /// The lists that the shots have shown.
    ListsSeen listsSeen;
};

struct Verb {
    std::string_view name;
    std::string_view usage;
    void (*perform)(Script& script, Words& words);
};

/// What the player and the world do, and what a journey expects to find.
std::span<const Verb> actionVerbs();
std::span<const Verb> expectationVerbs();

} // namespace drive
