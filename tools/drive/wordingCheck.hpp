// Whether the texts on the stage read as Russian: no Chinese, no words run together, none written twice.
#pragma once

#include "util/russian.hpp"
#include "util/value.hpp"

#include <string>
#include <string_view>
#include <vector>

class Text;

namespace drive {

/// What is wrong with the wording of one text, a line for each fault; none when it reads well. A text shown to a lady
/// does not call her a lord.
std::vector<std::string> wordingFaults(std::string_view text, russian::Sex player = russian::Sex::man);

/// The faults of spelling alone, which a text shows wherever it is written, even as a template in the sources: a word
/// written with е where it has ё ("еще"), a word cut short ("характ-ки"), a unit without its full stop ("3 ч"), a range
/// of hours in words ("с 8:00 до 23:00").
std::vector<std::string> spellingFaults(std::string_view text);

/// What the players wrote: the texts typed into the game's fields. Their wording is the players' own, so the check
/// reads the game's texts around them.
class PlayersWriting {
public:
    /// A text with no letter in it is a figure, which stays the game's to write.
    void add(std::string_view typed);
    /// `text` with each whole occurrence of a player's text put as a plain name.
    std::string aroundIn(std::string_view text) const;
    /// The same, with the figures typed put as names too: to the figure check the digits that a player typed, such as
    /// a name of digits alone, are his wherever the game shows them back.
    std::string withFiguresAroundIn(std::string_view text) const;

private:
    static void putAsNames(std::string& text, const std::vector<std::string>& written);

    std::vector<std::string> texts;
    std::vector<std::string> figures;
};

/// The names that an answer of the server to `cmd` gives, which are the server's or other players' to word: the short
/// texts that begin with a capital, a digit or a Latin letter and end no sentence, such as a server's «S1-Запретный» in
/// the server list, an alliance's, a state's or a squad's name, or another player's «Б4» in a ranking or a battle's
/// commentary. A refusal's message and the tables are the game's own words, which the check reads.
std::vector<std::string> namesGivenIn(std::string_view cmd, const Value& answer);

/// The names of several words that a line never breaks: "Золотой сундук", "Сыма Цянь".
struct Names {
    std::vector<std::u32string> whole;
    /// A family name and the given name after it make one name, whoever bears it.
    std::vector<std::u32string> familyNames;
};

/// Those of the present tables (the columns that hold names: of items, chests, enemies, places and people) and the
/// family names that the game gives its people and players.
const Names& namesOfTheGame();

/// Where one of `names` stands in `text` where its case would change, a line for each: after a verb that governs it
/// ("Потратить Пилюля бодрости") or beside a noun in an oblique case ("советника Юань Фан"). After a colon, as a
/// subject or in quotes it holds: "Потратить: Пилюля бодрости ×1?", "советник Юань Фан".
std::vector<std::string> namesOutOfCase(std::string_view text, const Names& names);

/// Where a sentence after a lead that always begins one ("Совет:", "Подсказка:", "Внимание:") goes on with a capital,
/// a line for each: "Совет: Интеллект советников…". A name of `names` keeps its capital there ("Совет: Сыма Цянь…").
std::vector<std::string> capitalsAfterALead(std::string_view text, const Names& names);

/// Where `text` breaks a line inside one of `names`, a line for each.
std::vector<std::string> brokenNames(const Text& text, const Names& names);

/// Whether `text` holds a web address or a host and its port ("http://…", "127.0.0.1:8750"), which a player never
/// reads: a link is a button or a label with a caption.
bool showsAnAddress(std::string_view text);

/// The same over every text shown on the stage, in any layer, but the players' own, for the player's sex; a name
/// of the game's or of a player's broken between lines, words that keep together parted by a line's end, and a text
/// cut short without its «…»; each line names the text and the control that shows it.
std::vector<std::string> findWordingFaults(const PlayersWriting& writing = {}, russian::Sex player = russian::Sex::man);

} // namespace drive
