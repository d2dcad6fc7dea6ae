/*
 * Plays a journey: each line is split into words, the first picks a verb, and the verb takes the
 * rest from the left. The game's checks run after each verb and once more at the end. A failed
 * expectation travels as an exception up to `play`, which knows the line being played and reports
 * it. Faults of layout are only gathered; they let the journey run on but still make it fail.
 */
#include "drive/script.hpp"

#include "drive/failure.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "util/numberText.hpp"

#include <charconv>
#include <istream>
#include <set>

namespace drive {

namespace {

/// `\xHH`, with `at` on the x: one byte of any value, such as one that is no UTF-8. It leaves `at` on the last digit.
char hexByte(std::string_view line, std::size_t& at)
{
    const auto digits = line.substr(at + 1, 2);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // The end is compared too, because `from_chars` stops without an error at the first character
    // that is no digit: "4g" would otherwise pass as 4.
    expect(digits.size() == 2 && error == std::errc() && end == digits.data() + 2, "\\x takes two hexadecimal digits");
    at += 2;
    return static_cast<char>(value);
}

} // namespace

Words::Words(std::string_view line)
{
    // At the end of the line the search gives npos, which is no less than the size and ends the
    // loop.
    for (std::size_t at = line.find_first_not_of(' '); at < line.size(); at = line.find_first_not_of(' ', at)) {
        Word word{.isQuoted = line[at] == '"'};
        for (at += word.isQuoted ? 1 : 0; at < line.size() && line[at] != (word.isQuoted ? '"' : ' '); ++at) {
            // Stepping over the backslash here keeps the loop's condition from seeing an escaped
            // quote as the closing one. A character other than n or x stands for itself, and in an
            // unquoted word a backslash is plain text.
            const bool isEscape = word.isQuoted && line[at] == '\\' && at + 1 < line.size();
            at += isEscape ? 1 : 0;
            if (isEscape && line[at] == 'x')
                word.text += hexByte(line, at);
            else
                word.text += isEscape && line[at] == 'n' ? '\n' : line[at];
        }
        // The test also steps past the closing quote, which would otherwise open another word. For
        // an unquoted word it is cut short and `at` stays.
        expect(!word.isQuoted || at++ < line.size(), "a quote is not closed");
        // Only a lone, unquoted # starts a comment, so #name remains a target and "#" a text.
        if (!word.isQuoted && word.text == "#")
            break;
        words.push_back(std::move(word));
    }
}

const Words::Word& Words::take()
{
    expect(!isEmpty(), "a word is missing");
    return words[next++];
}

bool Words::isNumberNext() const
{
    return !isEmpty() && !words[next].isQuoted && parseNumber(words[next].text);
}

std::string Words::text()
{
    return take().text;
}

double Words::number()
{
    const std::string word = text();
    // A leading plus is dropped before parsing, so +5 reads as 5, while the message below still
    // shows the word as written.
    const auto parsed = parseNumber(word.starts_with('+') ? word.substr(1) : word);
    expect(parsed.has_value(), "{} is not a number", word);
    return *parsed;
}

Value Words::value()
{
    const Word& word = take();
    // An unquoted 12 becomes a number, a quoted "12" a text, and a bare word that does not parse
    // as JSON falls back to a text.
    return word.isQuoted ? Value(word.text) : Value::parse(word.text).value_or(word.text);
}

Point Words::point()
{
    // Braces evaluate from left to right, so the first word is x; as arguments in parentheses the
    // two calls would have no fixed order.
    return {static_cast<float>(number()), static_cast<float>(number())};
}

Target Words::target()
{
    const Word& word = take();
    expect(word.isQuoted || word.text.starts_with('#'), "expected \"a text\" or a #name, got {}", word.text);
    return {!word.isQuoted, word.isQuoted ? word.text : word.text.substr(1)};
}

std::vector<std::string> Words::rest()
{
    std::vector<std::string> texts;
    while (!isEmpty())
        texts.push_back(text());
    return texts;
}

void Script::perform(Words words)
{
    if (words.isEmpty())
        return;
    const std::string name = words.text();
    for (const auto verbs : {actionVerbs(), expectationVerbs()})
        if (const auto verb = std::ranges::find(verbs, name, &Verb::name); verb != verbs.end()) {
            verb->perform(*this, words);
            // Leftover words show only once the verb has taken its own, so by then it has already
            // acted.
            expect(words.isEmpty(), "too many words; usage: {} {}", verb->name, verb->usage);
            return game.check();
        }
    expect(false, "there is no verb {}", name);
}

bool Script::play(std::istream& lines, std::string_view fileName)
{
    std::string place;
    std::string problem;
    try {
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            // Set before the line is split and played, so that the handler below can name it
            // whichever of the two throws.
            place = fmt::format("{}:{}: {}", fileName, ++number, line);
            perform(Words(line));
        }
        place = fmt::format("{}: at the end", fileName);
        game.check(true);
    } catch (const std::exception& error) {
        problem = error.what();
    }

    // Printed whether or not the journey broke off, so faults found before a failure are not lost.
    for (const std::string& fault : layoutFaults)
        fmt::print(stderr, "{}: {}\n", fileName, fault);
    if (problem.empty())
        return layoutFaults.empty();
    reportProblem(place, problem);
    return false;
}

void Script::reportProblem(std::string_view place, std::string_view problem)
{
    fmt::print(stderr, "{}\n{}\n", place, problem);
    for (const std::string& reason : game.malformedAnswers)
        fmt::print(stderr, "{}\n", reason);
    if (game.isRunning()) {
        // The set drops repeated reports, and those already quoted in the problem are skipped.
        for (const std::string& report : std::set(game.host().failures.begin(), game.host().failures.end()))
            if (problem.find(report) == std::string::npos)
                fmt::print(stderr, "reported: {}\n", report);
        fmt::print(stderr, "on screen ({}): {}\n", scenes().currentName(), fmt::join(textsIn(stage().root()), " | "));
        if (renderer().save(*stage().root(), stageRect, shotFolder / "failure.png"))
            fmt::print(stderr, "see {}\n", (shotFolder / "failure.png").string());
    }
}

} // namespace drive
