/*
 * Checks how text is broken into lines, aligned, fitted, cut and hyphenated, and when its glyph
 * pictures are made anew. Layout tests mostly take their widths from measured strings instead of
 * fixed numbers, so they depend little on the font's exact metrics. Drawing tests pass the text a
 * painter that records glyphs instead of showing them. The fonts' counters and the stage's redraw
 * flag carry over from one step to the next, so a test reads or clears them before the step it
 * judges.
 */
#include "engine/text/text.hpp"

#include "engine/render/painter.hpp"
#include "support/engineFixture.hpp"
#include "util/utf8.hpp"

using testing::ElementsAre;

namespace {

/// Notes where each glyph lands, in pixels.
struct GlyphRecorder final : Painter {
    struct Glyph {
        Rect pixels;
        Size picture;
        Color color;
    };

    void drawPicture(const Picture& picture, const Rect&, const Rect& target, Color color) override
    {
        // The target is mapped to pixels while the picture keeps its own size, so the two can be
        // compared to tell whether the picture is drawn unscaled.
        glyphs.push_back({toPixels().apply(target), picture.size(), color});
    }
    void drawPicture(const Picture&, const Rect&, const Rect&, const Matrix&, Color) override {}
    void fillQuad(const std::array<Point, 4>&, const std::array<Color, 4>&) override {}
    // The fractional offset keeps the origin off the pixel grid, so glyphs land on whole pixels
    // only if the text itself rounds their places. Zoom and window scale multiply: at zoom 2 a
    // unit covers 1.5 pixels.
    Matrix toPixels() const override { return Matrix::placing({100.3f, 50.6f}, Point{zoom, zoom} * windowScale()); }
    float windowScale() const override { return 0.75f; }

    void draw(Handle<Text> text)
    {
        glyphs.clear();
        text->paint(*this);
    }
    // Each glyph must start on a whole pixel and be as wide as its picture. An empty list passes
    // too, so this says nothing about a text that drew no glyphs.
    bool isPixelExact() const
    {
        const auto near = [](float one, float other) { return std::abs(one - other) < 0.01f; };
        return std::ranges::all_of(glyphs, [&](const Glyph& glyph) {
            return near(glyph.pixels.left, std::round(glyph.pixels.left)) &&
                   near(glyph.pixels.top, std::round(glyph.pixels.top)) &&
                   near(glyph.pixels.width(), glyph.picture.width);
        });
    }

    float zoom = 1;
    std::vector<Glyph> glyphs;
};

class TextTest : public EngineFixture {
protected:
    Handle<Text> make(std::vector<TextRun> runs, TextStyle style = {}) { return root->add<Text>(runs, style); }
    static float widthOf(std::string_view text) { return measureText(text, {}).width; }

    // Rebuilds the lines from caret positions: a character opens a new line when its caret has
    // another top than the one before. Breaks and closing blanks stay with the line they end, so
    // "а\n\nб" gives "а\n", "\n" and "б".
    static std::vector<std::string> linesOf(Handle<Text> text)
    {
        std::vector<std::string> lines;
        int index = 0;
        for (const std::string& character : common::ustring(text->text())) {
            if (index == 0 || text->caretAt(index).top != text->caretAt(index - 1).top)
                lines.emplace_back();
            lines.back() += character;
            ++index;
        }
        return lines;
    }
};

TEST_F(TextTest, BreaksLinesWhereAReaderExpects)
{
    // The widths are measured in the default style, in which the texts are laid out too. A long
    // word without a break is cut where the room ends, and a width too small for one letter still
    // takes one per line. The mark 。 may not open a line, so 帝 moves down with it. A word split
    // between two runs, as in "сло" and "во", moves as one.
    const struct {
        std::vector<TextRun> runs;
        std::string_view widest;
        std::vector<std::string> lines;
    } cases[] = {
        {{{"один два три"}}, "один два три", {"один два три"}},
        {{{"один два три"}}, "один два т", {"один два ", "три"}},
        {{{"а\n\nб"}}, "один", {"а\n", "\n", "б"}},
        {{{"000000000"}}, "0000", {"0000", "0000", "0"}},
        {{{"皇帝皇帝。皇"}}, "皇帝皇帝", {"皇帝皇", "帝。皇"}},
        {{{"ну кто-нибудь"}}, "ну кто-ниб", {"ну кто-", "нибудь"}},
        {{{"да сло"}, {"во"}}, "слово", {"да ", "слово"}},
        {{{"ранг "}, {.text = "1 000", .keepTogether = true}}, "ранг 1 0", {"ранг ", "1 000"}},
        {{{"аб"}}, ".", {"а", "б"}},
        // A person's family and given names stay together within a sentence; alone, they may part.
        {{{"открыт игроком Ли Вэй"}}, "открыт игроком Ли", {"открыт игроком ", "Ли Вэй"}},
        {{{"Ли Вэй"}}, "Ли В", {"Ли ", "Вэй"}},
        {{{"открыт игроком ли Вэй"}}, "открыт игроком ли", {"открыт игроком ли ", "Вэй"}},
        {{{"Победа. Ли Вэй"}}, "Победа. Ли Вэ", {"Победа. ", "Ли Вэй"}},
        // A short preposition or conjunction goes with its word, a figure with its unit; where nothing else parts
        // the line, they part rather than a word.
        {{{"Ваша милость, к вам гости!"}}, "Ваша милость, к", {"Ваша милость, ", "к вам гости!"}},
        {{{"Вы и я в пути"}}, "Вы и я в пут", {"Вы ", "и я в пути"}},
        {{{"Осталось 15 мин."}}, "Осталось 15", {"Осталось ", "15 мин."}},
        {{{"Получено 5 слитков"}}, "Получено 5", {"Получено ", "5 слитков"}},
        {{{"Советник ур. 5"}}, "Советник ур.", {"Советник ", "ур. 5"}},
        {{{"Подарок — и всё"}}, "Подарок", {"Подарок — ", "и всё"}},
        {{{"Цена 1–3 дн."}}, "Цена 1–3 д", {"Цена ", "1–3 дн."}},
        {{{"к вам"}}, "вам", {"к ", "вам"}},
    };
    for (const auto& [runs, widest, lines] : cases)
        EXPECT_EQ(linesOf(make(runs, {.width = widthOf(widest)})), lines);
}

TEST_F(TextTest, AlignsEachLineWithoutItsClosingBlank)
{
    const auto text = make({{"первая вторая"}}, {.width = 100, .align = Align::right, .lineGap = 6});
    // With the anchor at the top left, local x runs from 0 to the width, so the right edge lies at
    // 100.
    text->setAnchor(anchor::topLeft);
    // Index 6 is the blank that closes the first line and 13 the end of the text. Both carets
    // stand at the right edge, so the blank does not push its line to the left.
    EXPECT_NEAR(text->caretAt(6).left, 100, 0.01);
    EXPECT_NEAR(text->caretAt(13).left, 100, 0.01);
    EXPECT_FLOAT_EQ(text->height(), 2 * measureText("", {}).height + 6);
    // Alignment leaves a closing blank out, while measuring still counts it.
    EXPECT_GT(widthOf("Уровень: "), widthOf("Уровень:"));
}

TEST_F(TextTest, FitsOrCutsWhatIsTooLarge)
{
    const std::string speech = "Да продлится правление императора десять тысяч лет";
    // fitWidth is an upper limit: a long text shrinks to it, and a short one is not enlarged.
    EXPECT_NEAR(make({{speech}}, {.fitWidth = 300})->width(), 300, 0.01);
    EXPECT_EQ(make({{"Да"}}, {.fitWidth = 300})->width(), widthOf("Да"));
    // The lower bound of 35 catches a text that shrinks much further than the height of 50
    // demands.
    EXPECT_THAT(make({{speech}}, {.width = 200, .fitHeight = 50})->height(),
                testing::AllOf(testing::Le(50), testing::Gt(35)));
    EXPECT_EQ(make({{"Подтвердить"}}, {.width = 110, .fitHeight = 80})->lineCount(), 1);
    // A little smaller rather than part a preposition from its word.
    EXPECT_EQ(make({{"Не участвующие"}}, {.width = widthOf("Не участвующ"), .fitHeight = 80})->lineCount(), 1);
    // Without room to fit, a little smaller too, rather than part a name from its count, but no smaller than most.
    const std::string token = "Стоимость: Знак\u00a0честолюбцев ×1 (у вас 0)";
    // At full size the room ends just before the 1, so a slight shrink is enough to keep ×1 beside
    // its name.
    const auto kept = make({{token}}, {.width = widthOf("Знак\u00a0честолюбцев ×") + 1});
    EXPECT_THAT(linesOf(kept), ElementsAre("Стоимость: ", "Знак\u00a0честолюбцев ×1 ", "(у вас 0)"));
    EXPECT_GE(kept->fittedSize(), 0.8f * kept->style().size);
    // Only 11 of the 16 characters of the name fit here. Keeping it whole would take a shrink to
    // about 0.7, below the 0.8 accepted above, so the size stays and the name parts.
    const auto parted = make({{token}}, {.width = widthOf("Знак\u00a0честол")});
    EXPECT_EQ(parted->fittedSize(), parted->style().size);

    const auto cut = make({{speech}}, {.width = 200, .maxLines = 2});
    EXPECT_EQ(cut->lineCount(), 2);
    EXPECT_LE(cut->inkBounds().right, cut->localBounds().right);
    // A line dropped after a hard break counts as cut text too, so the ellipsis appears and is
    // part of the width.
    const auto firstLine = make({{"а\nб"}}, {.maxLines = 1});
    EXPECT_EQ(firstLine->width(), widthOf("а…"));
    EXPECT_EQ(firstLine->shownText(), "а…");
    // Nothing was painted in this test, and measuring, fitting and cutting must not make glyph
    // pictures by themselves.
    EXPECT_EQ(fonts().rasterisedCount(), 0);
}

TEST_F(TextTest, FallsBackAndSurvivesBrokenInput)
{
    // Glyph index 0 is what a font gives for a character it lacks, so each of the three must find
    // a face that has it.
    const auto glyphs = fonts().shape(U"я皇→", false);
    ASSERT_EQ(glyphs.size(), 3u);
    for (const ShapedGlyph& glyph : glyphs)
        EXPECT_NE(glyph.id.index, 0);

    // The length is given because the literal holds a zero byte: two letters of two bytes and
    // three control characters make 7. None of the three may add width.
    EXPECT_EQ(widthOf(std::string("а\x01\r\0б", 7)), widthOf("аб"));
    GlyphRecorder painter;
    for (const char* hostile : {"", "\n\n", "\xff\xd0", "\xe7\x9a", "а\u0301\u0301б", "😀\u200d\u202eسلام a"})
        for (const TextStyle& style : {TextStyle{}, {.strokeWidth = 2, .width = 1, .fitHeight = 5, .maxLines = 1}}) {
            const auto text = make({{hostile}}, style);
            painter.draw(text);
            // A NaN or an infinity in any one of the three measures spoils the sum, so one check
            // covers them all.
            EXPECT_TRUE(std::isfinite(text->width() + text->height() + text->inkBounds().width())) << hostile;
        }
}

TEST_F(TextTest, TheNoBreakSpaceOfFiguresIsDrawnAsABlankThatHoldsItsWordsTogether)
{
    const auto glyphs = fonts().shape(U"1\u00a0млн", false);
    ASSERT_EQ(glyphs.size(), 5u);
    // The blank must come from the same face as the digits and not from a fallback, or its width
    // could differ from theirs.
    EXPECT_EQ(glyphs[1].id.face, fonts().shape(U"1", false).front().id.face);
    EXPECT_NE(glyphs[1].id.index, 0);
    EXPECT_EQ(widthOf("1\u00a0млн"), widthOf("1 млн"));
    // The room ends inside млн, so the figure moves down together with its unit.
    const auto text = make({{"Монеты: 1,23\u00a0млн"}}, {.width = widthOf("Монеты: 1,23 м")});
    EXPECT_THAT(linesOf(text), testing::ElementsAre("Монеты: ", "1,23\u00a0млн"));
}

// A long word that must part parts where its writer marked a syllable, and the hyphen is drawn there alone.
TEST_F(TextTest, ASoftHyphenPartsAWordAndIsDrawnOnlyWhereItDoes)
{
    const std::string word = "Достоприме\u00adчательности";
    EXPECT_EQ(widthOf(word), widthOf("Достопримечательности"));
    GlyphRecorder painter;
    painter.draw(make({{word}}));
    // The count for the unbroken word is the baseline: once parted, the word may draw exactly one
    // glyph more, the hyphen.
    const std::size_t letters = painter.glyphs.size();

    // The first part fits together with its hyphen, so the word breaks at full size.
    const auto parted = make({{word}}, {.width = widthOf("Достоприме-")});
    EXPECT_THAT(linesOf(parted), ElementsAre("Достоприме\u00ad", "чательности"));
    EXPECT_EQ(parted->fittedSize(), parted->style().size);
    EXPECT_LE(parted->inkBounds().right, parted->localBounds().right + 1);
    painter.draw(parted);
    EXPECT_EQ(painter.glyphs.size(), letters + 1);

    // Where the hyphen would not fit, the text shrinks a little rather than break the word elsewhere.
    const auto narrow = make({{word}}, {.width = widthOf("Достоприме"), .fitWidth = widthOf("Достоприме")});
    EXPECT_EQ(linesOf(narrow).front(), "Достоприме\u00ad");
    EXPECT_LT(narrow->fittedSize(), narrow->style().size);
    EXPECT_LE(narrow->inkBounds().right, narrow->localBounds().right + 1);
}

TEST_F(TextTest, OutlinesLieUnderAllTheColouredRuns)
{
    constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    // The first run has no colour of its own and takes the green set on the text, while б keeps
    // its red. The blank records no glyph, so two outlines are followed by two fills.
    const auto text = make({{"а "}, {"б", red}}, {.strokeColor = blue, .strokeWidth = 4});
    text->setColor(green);
    GlyphRecorder painter;
    painter.draw(text);

    std::vector<Color> colors;
    for (const auto& glyph : painter.glyphs)
        colors.push_back(glyph.color);
    ASSERT_THAT(colors, ElementsAre(blue, blue, green, red));
    // A stroke of 4 units on either side, at 0.75 pixels a unit, makes the outline 2 * 4 * 0.75 =
    // 6 pixels wider than the fill; the tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR(painter.glyphs[0].pixels.width() - painter.glyphs[2].pixels.width(), 2 * 4 * 0.75, 1);
}

TEST_F(TextTest, IsRasterisedAgainOnlyWhenItsScaleComesToRest)
{
    const auto text = make({{"Награда"}});
    // What the painter's zoom stands for: a pop that comes to rest at the window's scale.
    text->tween({.scale = 1});
    GlyphRecorder painter;
    painter.zoom = 0.1f;
    painter.draw(text);
    // The drawing at zoom 0.1 already makes the pictures for the scale at which the tween will
    // rest. The zooms that follow add none, and at zoom 1 those pictures match the pixels.
    const int rasterised = fonts().rasterisedCount();
    // The overshoot is held for a frame where one tween hands over to the next.
    for (const float zoom : {0.4f, 0.8f, 1.1f, 1.1f, 1.f}) {
        painter.zoom = zoom;
        painter.draw(text);
    }
    EXPECT_EQ(fonts().rasterisedCount(), rasterised);
    EXPECT_TRUE(painter.isPixelExact());

    painter.zoom = 2;
    // Clears requests left from before, so the checks below see only what painting asks for. No
    // tween announced zoom 2: two paints pass while the scale proves steady, each asking for
    // another frame, and the third is exact and asks for none.
    stage().takeRedraw();
    for (int paint = 0; paint < 2; ++paint) {
        painter.draw(text);
        EXPECT_TRUE(stage().takeRedraw());
    }
    painter.draw(text);
    EXPECT_TRUE(painter.isPixelExact());
    EXPECT_FALSE(stage().takeRedraw());
}

TEST_F(TextTest, AtRestSmallerThanItsSizeItIsRasterisedOnceAtTheScaleAtWhichItIsDrawn)
{
    // Fitted and outlined, as a name on a plate is.
    const auto text = make({{"Союз 12"}}, {.strokeWidth = 2, .fitWidth = 60});
    GlyphRecorder painter;
    painter.zoom = 0.75f;
    stage().takeRedraw();
    painter.draw(text);
    // The first drawing must already choose the final size, which combines the fit with zoom and
    // window scale; the last two alone make 0.75 * 0.75 = 0.5625 pixels a unit.
    const int rasterised = fonts().rasterisedCount();
    for (int paint = 0; paint < 4; ++paint) {
        EXPECT_TRUE(painter.isPixelExact()) << paint;
        EXPECT_FALSE(stage().takeRedraw()) << paint;
        painter.draw(text);
    }
    EXPECT_EQ(fonts().rasterisedCount(), rasterised);
}

TEST_F(TextTest, AnOutlinedGlyphIsGrownOnceForAllThePhasesAtWhichItStands)
{
    // One letter at several thirds of a pixel, as in any line of text.
    const auto text = make({{"аааааа"}}, {.strokeWidth = 2});
    GlyphRecorder painter;
    const int rasterised = fonts().rasterisedCount();
    // Stroking is counted apart from rasterising: the letter needs several pictures, but its grown
    // outline is made once and serves them all.
    const int stroked = fonts().strokedCount();
    painter.draw(text);
    EXPECT_GE(fonts().rasterisedCount() - rasterised, 4) << "two phases at least, each with its outline";
    EXPECT_EQ(fonts().strokedCount() - stroked, 1);
}

TEST_F(TextTest, ANumberCountingThroughAZoomKeepsTheScaleOfItsPictures)
{
    const auto text = make({{"12"}}, {.strokeWidth = 2});
    GlyphRecorder painter;
    // Drawing both orders beforehand puts each digit in each place once, so the zoom below finds
    // its pictures ready.
    for (const char* shown : {"12", "21", "12"}) {
        text->setText(shown);
        painter.draw(text);
    }
    const int rasterised = fonts().rasterisedCount();
    for (const float zoom : {1.1f, 1.2f, 1.3f, 1.2f, 1.1f}) {
        painter.zoom = zoom;
        // The text changes on each frame, as a running number does. If a change made it count as
        // newly shown, it would be rasterised at each passing zoom.
        text->setText(text->text() == "12" ? "21" : "12");
        painter.draw(text);
    }
    EXPECT_EQ(fonts().rasterisedCount(), rasterised);
    painter.zoom = 1;
    // Repeated paints at one zoom let the scale come to rest before exactness is checked.
    for (int paint = 0; paint < 3; ++paint)
        painter.draw(text);
    EXPECT_TRUE(painter.isPixelExact());
}

TEST_F(TextTest, TheCacheDropsOnlyGlyphsThatNothingShows)
{
    const GlyphId letter = fonts().shape(U"Ж", false).front().id;
    const auto held = fonts().image({letter, 20}).picture;
    // A weak pointer watches this picture without keeping it, while the one above is held and must
    // stay.
    const std::weak_ptr unused = fonts().image({letter, 21}).picture;
    // A hundred large pictures that nobody holds press the cache to drop what is unused.
    for (float size = 300; size < 400; ++size)
        fonts().image({letter, size});
    EXPECT_TRUE(unused.expired());
    // The same pointer as before shows that the held picture stayed in the cache and was not made
    // again.
    EXPECT_EQ(fonts().image({letter, 20}).picture, held);
}

} // namespace
