// Text in the display tree: shaped, wrapped, outlined, and in runs of several colours.
#pragma once

#include "engine/display/group.hpp"

#include <optional>

enum class Align { left, center, right };

/// The colour that a text has until it is given another.
constexpr Color defaultTextColor = Color::rgb(0xfff1df);

struct TextRun {
    std::string text;
    /// The style's colour when absent.
    std::optional<Color> color;
    /// Starts a new line rather than break, when it does not fit on the rest of the present one.
    bool keepTogether = false;

    bool operator==(const TextRun&) const = default;
};

struct TextStyle {
    float size = 22;
    Color color = defaultTextColor;
    bool isBold = false;
    Color strokeColor = Color::rgb(0x000000);
    float strokeWidth = 0;
    /// Wraps at this width, between words where it can, and is the text's own width; 0 is the natural width.
    float width = 0;
    Align align = Align::left;
    /// Extra room between lines.
    float lineGap = 0;
    /// A text that would be wider or higher than this is set smaller until it fits; 0 is no limit.
    float fitWidth = 0;
    float fitHeight = 0;
    /// A fitted text that wraps shrinks to about this share of its size rather than break a word; 0 is the
    /// typesetter's own, three fifths. A name in a narrow room breaks its one word sooner.
    float wholeWordsShare = 0;
    /// What goes beyond this many lines is cut and ends in «…»; 0 is no limit.
    int maxLines = 0;

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout;
class TextRaster;

class Text : public DisplayObject {
public:
    Text(std::vector<TextRun> runs, TextStyle style);
    ~Text() override;

    /// All the runs, joined.
    std::string text() const;
    void setText(std::string text);
    void setRuns(std::vector<TextRun> runs);
    const std::vector<TextRun>& runs() const { return textRuns; }

    const TextStyle& style() const { return textStyle; }
    void setStyle(const TextStyle& style);
    void setColor(Color color);
    void setStrokeColor(Color color);

    /// What a player wrote or chose, such as a chat line or a name: the game answers for its layout, not its wording.
    bool isPlayersWriting() const { return isWrittenByPlayer; }
    void markAsPlayersWriting() { isWrittenByPlayer = true; }
    /// A file's or an icon's name that the text shows as it stands, such as a link that came without a caption: the
    /// name is not a word of the game's.
    const std::string& fileNameShown() const { return shownFileName; }
    void markFileNameShown(std::string name) { shownFileName = std::move(name); }

    int lineCount() const;
    /// The size at which it is set, less than the style's where it was fitted into its room.
    float fittedSize() const;
    /// Whether lines beyond `maxLines` were cut.
    bool isCutShort() const;
    /// What the reader sees: the text without control characters, and of one cut short, what is kept and its «…».
    /// `caretAt` counts its characters.
    std::string shownText() const;
    /// What the glyphs really cover, in the text's own coordinates.
    Rect inkBounds() const;
    /// The upright line before the character of that index, or after the last, in the text's own coordinates.
    Rect caretAt(int index) const;
    /// The index whose caret is nearest to a point in the text's own coordinates.
    int indexNear(Point point) const;

    Rect localBounds() const override;
    void paint(Painter& painter) const override;
    /// Ahead of a frame that draws it, at a window of that scale: rasterises its glyphs where that frame would, and
    /// lists their pictures.
    void prepareGlyphs(const Matrix& toPixels, float windowScale, std::vector<const Picture*>& wanted) const;
    /// Visits the texts made or laid out anew, and those drawn from pictures of another scale, since they were last
    /// visited, for a frame to rasterise their glyphs before it draws even when it looks for no new pictures, as when
    /// a countdown turns to its next second. A text for which `isDone` is false is visited again at the next frame.
    template <class IsDone>
    static void takeRenewed(IsDone isDone)
    {
        std::erase_if(renewed, [&](const Text* text) { return text->isRenewed = !isDone(*text), !text->isRenewed; });
    }

private:
    const TextLayout& layout() const;
    void dropLayout();
    void markRenewed() const;
    Point corner() const;

    std::vector<TextRun> textRuns;
    TextStyle textStyle;
    bool isWrittenByPlayer = false;
    std::string shownFileName;
    mutable std::unique_ptr<TextLayout> cachedLayout;
    mutable std::unique_ptr<TextRaster> raster;
    mutable bool isRenewed = false;
    static std::vector<const Text*> renewed;
};

/// The size that a Text would have.
Size measureText(std::string_view text, const TextStyle& style);
