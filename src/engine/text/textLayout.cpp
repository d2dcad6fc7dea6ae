#include "engine/text/textLayout.hpp"

#include "util/typesetting.hpp"
#include "util/utf8.hpp"

#include <algorithm>
#include <limits>

namespace {

// In ems. They are the same for every typeface, so that a fallback never moves a line.
constexpr float lineHeight = 1.25f;
constexpr float baseline = 0.95f;
/// Lets a text that was measured fit into exactly that width.
constexpr float rounding = 0.002f;

constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float smallestFittedSize = 6;
constexpr float fittingStep = 0.96f;
/// A fitted text shrinks to this share of its size rather than break a word.
constexpr float wholeWordsShare = 0.6f;
/// And to this share rather than part a preposition from its word.
constexpr float keptTogetherShare = 0.75f;
/// A wrapped text with no room to fit shrinks to this share, and no further, rather than part a name from its count or
/// a figure from its unit.
constexpr float unfittedKeptTogetherShare = 0.8f;
constexpr std::u32string_view ellipsis = U"…";
/// Marks where a long word may part; the shaper draws nothing for it, and a line that ends there ends in a hyphen.
constexpr char32_t softHyphen = U'\u00ad';

bool isIdeograph(char32_t c)
{
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef) ||
           (c >= 0x20000 && c <= 0x3ffff);
}

bool isDash(char32_t c)
{
    return c == U'—' || c == U'–';
}

bool mayBreakBetween(char32_t before, char32_t after)
{
    constexpr std::u32string_view closing = U",.!?:;)]»%—–，。！？：；、）》」』】…";
    constexpr std::u32string_view opening = U"([«（《「『【";
    if (after == ' ' || closing.find(after) != closing.npos)
        return false;
    if (before == ' ')
        return true;
    return (isIdeograph(before) || isIdeograph(after)) && opening.find(before) == opening.npos;
}

/// The characters from `start` to `end`; a line's include the blanks and the line feed that close it.
struct Line {
    int start = 0;
    int end = 0;
};

class Typesetter {
public:
    Typesetter(std::span<const TextRun> runs, const TextStyle& style)
        : runs(runs), style(style), size(style.size), hyphen(fonts().shape(U"-", style.isBold).front())
    {
        for (int run = 0; run < std::ssize(runs); ++run)
            read(runs[run].text, run);
        shape();
    }

    TextLayout layOut()
    {
        breakLines();
        fit();
        const bool isCut = lineCount() < std::ssize(lines);
        if (isCut)
            cutShort();
        TextLayout layout = place();
        layout.isCut = isCut;
        return layout;
    }

private:
    void read(std::string_view bytes, int run)
    {
        for (std::size_t position = 0; position < bytes.size();) {
            const char32_t character = utf8::decode(bytes, position);
            if (utf8::isControl(character) && character != '\n' && character != '\t')
                continue;
            text += character == '\t' ? U' ' : character;
            runOf.push_back(run);
        }
    }

    void shape()
    {
        glyphs = fonts().shape(text, style.isBold);
        pens.assign(text.size() + 1, 0);
        for (const ShapedGlyph& glyph : glyphs)
            pens[glyph.character + 1] += glyph.advance;
        std::partial_sum(pens.begin(), pens.end(), pens.begin());
    }

    int length() const { return static_cast<int>(text.size()); }
    float span(int start, int end) const { return static_cast<float>(pens[end] - pens[start]); }
    /// In ems.
    float room() const { return style.width > 0 ? style.width / size + rounding : unlimited; }

    int withoutClosingBlanks(Line line) const
    {
        while (line.end > line.start && (text[line.end - 1] == ' ' || text[line.end - 1] == '\n'))
            --line.end;
        return line.end;
    }

    /// Blanks at the very end count: a label such as "Level: " is followed by its value.
    float widthOf(Line line) const
    {
        const bool keepsBlanks = line.end == length() && span(line.start, line.end) <= room();
        const float hyphenWidth = endsInHyphen(line) ? hyphen.advance : 0;
        return (span(line.start, keepsBlanks ? line.end : withoutClosingBlanks(line)) + hyphenWidth) * size;
    }

    bool endsInHyphen(Line line) const
    {
        return line.end > line.start && line.end < length() && text[line.end - 1] == softHyphen;
    }

    bool mayBreakBefore(int index) const
    {
        const bool afterHyphen = index >= 2 && text[index - 1] == '-' && text[index - 2] != ' ' && text[index] != ' ';
        const bool atSyllable = text[index - 1] == softHyphen && text[index] != ' ';
        return afterHyphen || atSyllable || (mayBreakBetween(text[index - 1], text[index]) && !isWithinName(index));
    }

    /// Whether the blank before `index` joins what a typesetter keeps on one line: a short preposition and its word
    /// ("к вам"), a figure and its unit ("15 мин."). A line that has no other place to break breaks there rather than
    /// inside a word.
    bool keepsTogether(int index) const
    {
        if (text[index - 1] != ' ')
            return false;
        const auto isEdge = [](char32_t c) { return c == ' ' || c == '\n'; };
        int before = index - 1;
        while (before > 0 && !isEdge(text[before - 1]))
            --before;
        int after = index;
        while (after < length() && !isEdge(text[after]))
            ++after;
        const std::u32string_view characters = text;
        return typesetting::keepsTogether(characters.substr(before, index - 1 - before),
                                          characters.substr(index, after - index));
    }

    /// Whether the blank before `index` joins two words that both begin with a capital, as a person's family and given
    /// names do ("Сыма Цянь"), within a longer text: a line does not part them. A name standing alone may be set a word
    /// to a line.
    bool isWithinName(int index) const
    {
        if (std::ranges::count(text, U' ') < 2)
            return false;
        const auto isCapital = [](char32_t c) { return (c >= U'А' && c <= U'Я') || c == U'Ё'; };
        const auto isLetter = [&](char32_t c) { return isCapital(c) || (c >= U'а' && c <= U'я') || c == U'ё'; };
        if (index < 2 || text[index - 1] != ' ' || !isCapital(text[index]) || !isLetter(text[index - 2]))
            return false;
        int word = index - 2;
        while (word > 0 && isLetter(text[word - 1]))
            --word;
        return isCapital(text[word]) && (word == 0 || text[word - 1] == ' ' || text[word - 1] == '\n');
    }

    /// Whether a run that keeps together begins at `index` and would not fit on the line begun at `start`.
    bool needsOwnLine(int start, int index) const
    {
        if (runOf[index] == runOf[index - 1] || !runs[runOf[index]].keepTogether)
            return false;
        int end = index;
        while (end < length() && runOf[end] == runOf[index] && text[end] != '\n')
            ++end;
        return end > index && span(start, end) > room();
    }

    int endOfLine(int start)
    {
        int lastBreak = start;
        int lastForcedBreak = start;
        for (int index = start; index < length(); ++index) {
            if (text[index] == '\n')
                return index + 1;
            if (index == start || style.width <= 0)
                continue;
            if (needsOwnLine(start, index))
                return index;
            const bool hyphenFits = text[index - 1] != softHyphen || span(start, index) + hyphen.advance <= room();
            if (mayBreakBefore(index) && hyphenFits)
                (keepsTogether(index) ? lastForcedBreak : lastBreak) = index;
            // Blanks hang over the edge, and a mark without width stays with its letter.
            if (text[index] == ' ' || span(index, index + 1) <= 0 || span(start, index + 1) <= room())
                continue;
            if (lastBreak > start)
                return lastBreak;
            if (lastForcedBreak > start) {
                hasPartedWords = true;
                return lastForcedBreak;
            }
            // A dash that no line can take ends this one over its edge rather than begin the next.
            if (isDash(text[index]) && text[index - 1] == ' ')
                continue;
            hasBrokenWord = true;
            return index;
        }
        return length();
    }

    void breakLines()
    {
        lines.clear();
        hasBrokenWord = false;
        hasPartedWords = false;
        for (int start = 0; start < length(); start = lines.back().end)
            lines.push_back({start, endOfLine(start)});
        if (text.empty() || text.back() == '\n')
            lines.push_back({length(), length()});
    }

    int lineCount() const
    {
        const int count = static_cast<int>(lines.size());
        return style.maxLines > 0 ? std::min(count, style.maxLines) : count;
    }

    float gap() const { return size < style.size ? style.lineGap * size / style.size : style.lineGap; }

    Size extent() const
    {
        Size whole{0, static_cast<float>(lineCount()) * (lineHeight * size + gap()) - gap()};
        for (const Line line : std::span(lines).first(lineCount()))
            whole.width = std::max(whole.width, widthOf(line));
        return whole;
    }

    /// By how much the text must shrink as it is broken now; 1 when it fits.
    float shareThatFits() const
    {
        const auto share = [](float limit, float taken) { return limit > 0 && taken > limit ? limit / taken : 1; };
        const Size whole = extent();
        return std::min(share(style.fitWidth, whole.width), share(style.fitHeight, whole.height));
    }

    void keepPairsTogether()
    {
        if (style.width <= 0 || !hasPartedWords)
            return;
        while (hasPartedWords && size * fittingStep >= style.size * unfittedKeptTogetherShare) {
            size *= fittingStep;
            breakLines();
        }
        if (hasPartedWords) {
            size = style.size;
            breakLines();
        }
    }

    void fit()
    {
        if (style.fitWidth <= 0 && style.fitHeight <= 0)
            return keepPairsTogether();
        if (style.width <= 0) {
            size *= shareThatFits();
            return;
        }
        const float wordsShare = style.wholeWordsShare > 0 ? style.wholeWordsShare : wholeWordsShare;
        while (size > smallestFittedSize && (shareThatFits() < 1 || (hasBrokenWord && size > style.size * wordsShare) ||
                                             (hasPartedWords && size > style.size * keptTogetherShare))) {
            size *= fittingStep;
            breakLines();
        }
    }

    void cutShort()
    {
        lines.resize(style.maxLines);
        Line& last = lines.back();
        float roomLeft = room();
        for (const ShapedGlyph& dot : fonts().shape(ellipsis, style.isBold))
            roomLeft -= dot.advance;
        // The word that was sent to the next line comes back, as far as it fits.
        const int paragraphEnd = static_cast<int>(std::min(text.find('\n', last.start), text.size()));
        last.end = last.start;
        while (last.end < paragraphEnd && span(last.start, last.end + 1) <= roomLeft)
            ++last.end;
        // The sign stands for what was cut, the stop or the comma before it too.
        while (last.end > last.start &&
               std::u32string_view(U" \n.,;:…").find(text[last.end - 1]) != std::u32string_view::npos)
            --last.end;

        const int run = runOf[std::max(last.end - 1, 0)];
        text.resize(last.end);
        text += ellipsis;
        runOf.resize(last.end);
        runOf.resize(text.size(), run);
        last.end = length();
        shape();
    }

    TextLayout place() const
    {
        TextLayout layout{.size = extent(),
                          .fontSize = size,
                          .lineHeight = lineHeight * size,
                          .lineCount = lineCount(),
                          .characters = text};
        if (style.width > 0)
            layout.size.width = style.width;
        const float alignment = style.align == Align::left ? 0 : style.align == Align::center ? 0.5f : 1;

        layout.carets.resize(text.size() + 1);
        float top = 0;
        for (const Line line : lines) {
            const float left = (layout.size.width - widthOf(line)) * alignment;
            for (int index = line.start; index <= line.end; ++index)
                layout.carets[index] = {left + span(line.start, index) * size, top};
            top += layout.lineHeight + gap();
        }

        layout.glyphs.reserve(glyphs.size());
        int character = -1;
        Point pen;
        for (const ShapedGlyph& glyph : glyphs) {
            if (std::exchange(character, glyph.character) != glyph.character)
                pen = layout.carets[character] + Point{0, baseline * size};
            layout.glyphs.push_back({glyph.id, runOf[character], pen + glyph.offset * size});
            pen.x += glyph.advance * size;
        }
        for (const Line line : std::span(lines).first(lineCount()))
            if (endsInHyphen(line))
                layout.glyphs.push_back(
                    {hyphen.id, runOf[line.end - 1],
                     layout.carets[line.end - 1] + Point{0, baseline * size} + hyphen.offset * size});
        return layout;
    }

    std::span<const TextRun> runs;
    const TextStyle& style;
    float size;
    std::u32string text;
    std::vector<int> runOf;
    std::vector<ShapedGlyph> glyphs;
    ShapedGlyph hyphen;
    /// Where each character would begin, in ems, were all on one line.
    std::vector<double> pens;
    std::vector<Line> lines;
    bool hasBrokenWord = false;
    /// A line's end falls where a typesetter would keep the words together.
    bool hasPartedWords = false;
};

} // namespace

TextLayout TextLayout::of(std::span<const TextRun> runs, const TextStyle& style)
{
    return Typesetter(runs, style).layOut();
}
