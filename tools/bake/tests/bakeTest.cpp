/*
 * Checks the baker from the outside: most tests write manifests and templates into a temporary art
 * folder, call `bakeAll`, and compare the files, counts or errors that come out. The template
 * language is tested along the same path, by baking one text file for each case. The last two
 * tests do without that folder: one compares the real art manifests with the game's sound tables,
 * the other calls the synthesiser directly.
 */
#include "bake/manifest.hpp"
#include "bake/oven.hpp"
#include "bake/sound.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sstream>
#include <unistd.h>

#include <array>
#include <latch>
#include <thread>

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives each test an empty art folder and removes everything under `root` afterwards. Only the art
// folder is created here, so the tests also rely on the baker to make the resource and cache
// folders.
class Baker : public testing::Test {
protected:
    Baker() { create_directories(folders.art); }
    ~Baker() override { remove_all(root); }

    void write(const std::string& name, const std::string& text) const { writeFile(folders.art / name, text); }
    std::string baked(const std::string& path) const { return readFile(folders.resources / path); }

    /// The text that a template gives, or the message that it fails with.
    std::string expand(const std::string& source) const
    {
        // Each call overwrites the same template, so one test can try many sources in turn. The
        // manifest passes `given` as 7, which the cases count on.
        write("main.svg", source);
        write("a.art.json", R"({"path": "out.txt", "template": "main", "given": 7})");
        const auto outcome = bakeAll(folders);
        return outcome.errors.empty() ? baked("out.txt") : outcome.errors[0];
    }

    // The process id keeps test programs that run at the same time out of each other's folders.
    // `folders` is built from `root`, so `root` has to be declared first.
    const Path root = std::filesystem::temp_directory_path() / ("vermilion-bake-" + std::to_string(getpid()));
    const Folders folders{root / "art", root / "resources", root / "cache"};
};

TEST_F(Baker, ExpandsTemplates)
{
    // Shows what a part can see. A plain `use` hides the caller's `given`: 1*2 and a dash give
    // `2-`. An `include` with `r=3` sees it: 6 and 7 give `67`. With `r=4` and a body the result
    // is `8-!`.
    write("kit.svg", "{% const k=2 %}{% def dot r=1 %}{{r*k}}{{given ?? '-'}}{{body ?? ''}}{% end %}");
    // The first case pins the arithmetic: a power binds tighter than the minus before it, a
    // remainder takes the sign of the divisor, angles are in degrees and numbers are written with
    // four decimals at most. In the second, index -1 counts from the end of the list.
    const std::pair<const char*, const char*> cases[] = {
        {"{{1+2*3}} {{-2**2}} {{7//2}} {{-1%5}} {{1/3}} {{cos(90)}}", "7 -4 3 4 0.3333 0"},
        {"{{given > 5 and not given in [1, 2] ? 'a' + 1 : 'b'}}", "a1"},
        {"{{pick(4, 'a', 'b', 'c')}}{{[1, 2][-1]}}{{ {a: {b: 5} }.a.b }}{{ {a: 1}.b ?? 9 }}", "a259"},
        {"{{mix('#000', #ffffff)}} {{alpha('#f00', .5)}}", "#808080 #ff000080"},
        {"{% for i in 1..3 %}{% if i == 1 %}a{% elif i == 2 %}b{% else %}c{% end %}{% end %}", "abc"},
        {"{% param given=1 other=given+1 %}{{given}}{{other}}{# unsaid #}", "78"},
        {"{% use kit:dot %} {% include kit:dot r=3 %} {% use kit:('d' + 'ot') ...{r: 4} with %}!{% end %}",
         "2- 67 8-!"},
        {"{% use own x=1 flip=true %}{% def own %}o{% end %}", "<g transform='translate(1 0)scale(-1 1)'>o</g>"},
    };
    for (const auto& [source, text] : cases)
        EXPECT_EQ(expand(source), text);
}

TEST_F(Baker, NamesTheFileAndLineOfAMistake)
{
    write("kit.svg", "\n\n{{nobody}}");
    const std::pair<const char*, const char*> cases[] = {
        {"\n{{1 +}}", "main.svg:2: expected a value"},
        {"{% for i in 1..2 %}\n", "main.svg:1: its {% end %} is missing"},
        {"{% use kit %}", "kit.svg:3: unknown name 'nobody'"},
        {"{% use absent %}", "main.svg:1: no template or part named 'absent'"},
        {"{% use main %}", "without end"},
        {"{{1/0}}", "not finite"},
    };
    for (const auto& [source, message] : cases)
        EXPECT_THAT(expand(source), HasSubstr(message));
}

TEST_F(Baker, BakesAgainOnlyWhatChangedAndRemovesWhatIsGone)
{
    write("inner.svg", "old");
    write("rows.json", R"([{"id": 1}, {"id": 2}])");
    write("a.art.json", R"j([{"path": "{{id}}.txt", "rows": "table('rows.json')", "svg": "{{id}}{% use inner %}"},
                             {"path": "alone.json", "json": {"sum": "{{1 + 1}}"}}])j");
    // Two rows and the single JSON file make three.
    EXPECT_EQ(bakeAll(folders).baked, 3);
    EXPECT_EQ(baked("alone.json"), R"({"sum":2})");
    EXPECT_EQ(bakeAll(folders).unchanged, 3);

    // The template text changes and the second row goes away together. Only `1.txt` needs baking,
    // because `alone.json` uses neither file.
    write("inner.svg", "new");
    write("rows.json", R"([{"id": 1}])");
    // A file that the baker did not make must survive the clearing away of `2.txt`.
    writeFile(folders.resources / "foreign.txt", "kept");
    EXPECT_EQ(bakeAll(folders).baked, 1);
    EXPECT_EQ(baked("1.txt"), "1new");
    EXPECT_FALSE(exists(folders.resources / "2.txt"));
    EXPECT_EQ(baked("foreign.txt"), "kept");

    // The cache is left in place, so both remaining files must come back without being baked.
    remove_all(folders.resources);
    EXPECT_EQ(bakeAll(folders).fromCache, 2);
}

TEST_F(Baker, TwoBuildsThatBakeAtOnceIntoOneCacheBakeEachFileOnce)
{
    std::string rows = "[";
    for (int id = 1; id <= 40; ++id)
        rows += fmt::format("{}{{\"id\": {}}}", id > 1 ? ", " : "", id);
    write("rows.json", rows + "]");
    write("a.art.json", R"j({"path": "{{id}}.png", "rows": "table('rows.json')", "size": [300, 300],
                             "svg": "<circle cx='150' cy='150' r='{{id}}' fill='#c33'/>"})j");
    // Same art and same cache but separate resources, so the two builds can meet only in the
    // cache.
    const Folders other{folders.art, root / "otherResources", folders.cache};
    // Neither build starts until both have arrived, which makes them overlap as far as possible.
    std::latch start(2);
    Outcome first;
    Outcome second;
    {
        // The thread is joined at the end of this block, so `second` is complete before it is read
        // below.
        const std::jthread beside([&] {
            start.arrive_and_wait();
            second = bakeAll(other);
        });
        start.arrive_and_wait();
        first = bakeAll(folders);
    }
    EXPECT_THAT(first.errors, IsEmpty());
    EXPECT_THAT(second.errors, IsEmpty());
    // Which build bakes which picture is left to chance, so only the sums are fixed: 40 baked
    // once, and the same 40 taken from the cache by the build that did not bake them.
    EXPECT_EQ(first.baked + second.baked, 40);
    EXPECT_EQ(first.fromCache + second.fromCache, 40);
    EXPECT_EQ(readFile(other.resources / "7.png"), baked("7.png"));
}

TEST_F(Baker, RejectsAPathFilledTwiceOrOutsideTheFolder)
{
    // A job with frames also fills a JSON file beside its PNG, so this one claims `x.json` as well
    // and clashes with the next manifest.
    write("a.art.json", R"({"path": "x.png", "size": [2, 2], "svg": "", "frames": 1})");
    write("b.art.json", R"({"path": "x.json", "json": 1})");
    write("c.art.json", R"({"path": "../y.json", "json": 1})");
    // The order is part of the check: the path outside the folder is reported before the clash,
    // although its manifest has the last name.
    EXPECT_THAT(bakeAll(folders).errors, ElementsAre(HasSubstr("needs a path"), HasSubstr("x.json is already filled")));
}

TEST_F(Baker, TrimsSharesAndNumbersTheFramesOfASheet)
{
    // `frame` counts from 1, so the first two frames are named 9 and 10 and their rectangles start
    // at 1 and 2.
    write("a.art.json", R"({"path": "s.png", "size": [8, 6], "frames": [
        {"count": 2, "frameName": "{{frame + 8}}", "svg": "<rect x='{{frame}}' y='2' width='3' height='4'/>"},
        {"frameName": "blank", "svg": ""}]})");
    ASSERT_THAT(bakeAll(folders).errors, IsEmpty());
    // Frames are ordered by name as text, so `10` comes before `9`, and the index counts from 1.
    // Trimmed, both rectangles are the same 3 by 4 picture and share one place. The blank frame
    // keeps a single pixel at x 5, which makes the content 6 wide.
    EXPECT_EQ(parseJson(baked("s.json")), parseJson(R"({"sheet": {"frames": [
        {"x": 0, "y": 0, "width": 3, "height": 4, "sourceX": 2, "sourceY": 2, "sourceWidth": 8, "sourceHeight": 6},
        {"x": 0, "y": 0, "width": 3, "height": 4, "sourceX": 1, "sourceY": 2, "sourceWidth": 8, "sourceHeight": 6},
        {"x": 5, "y": 0, "width": 1, "height": 1, "sourceX": 0, "sourceY": 0, "sourceWidth": 8, "sourceHeight": 6}],
        "sheetContentWidth": 6, "sheetContentHeight": 4}, "frameIndex": {"10": 1, "9": 2, "blank": 3}})"));
}

// A caption or a face tells the screens where it lies, through the transforms around it: the PNG's text chunk "labels"
// or "faces" holds its box in pixels, and a picture without one has none.
TEST_F(Baker, APictureTellsWhereItsPaintedLabelsAndFacesLie)
{
    write("a.art.json", R"([
        {"path": "sign.png", "size": [200, 100], "view": [400, 200],
         "svg": ["<g transform='translate(300 100)'>{{caption('Почта', 0, 0, 160, 40)}}</g>",
                 "<g transform='translate(60 40) scale(2)'><g id='{{faceId()}}'><circle r='20'/></g></g>"]},
        {"path": "plain.png", "size": [20, 10], "svg": "<rect width='20' height='10'/>"}])");
    ASSERT_THAT(bakeAll(folders).errors, IsEmpty());
    const std::string sign = baked("sign.png");
    const auto boxIn = [&](const std::string& keyword) {
        // In a PNG text chunk a zero byte separates the keyword from its text, so the search
        // includes it and the numbers start one character after the keyword.
        const auto at = sign.find(keyword + '\0');
        // Stays all zero when the keyword is missing, so the expectations below fail instead of
        // reading from a wrong place.
        std::array<int, 4> box{};
        if (at != std::string::npos)
            std::istringstream(sign.substr(at + keyword.size() + 1, 40)) >> box[0] >> box[1] >> box[2] >> box[3];
        return box;
    };
    // Centred on (300, 100) of the view, halved into pixels; the word is some 120 units wide.
    const auto [x, y, width, height] = boxIn("labels");
    EXPECT_NEAR(x + width / 2.0, 150, 3);
    // The height gets a wider margin than the middle of the width, since the letters need not fill
    // their box evenly above and below.
    EXPECT_NEAR(y + height / 2.0, 50, 6);
    EXPECT_GT(width, 40);
    EXPECT_LT(width, 80);
    // A circle of 40 units across, doubled, on (60, 40) of the view: 40 pixels across on (30, 20).
    EXPECT_THAT(boxIn("faces"), ElementsAre(10, 0, 40, 40));
    EXPECT_EQ(baked("plain.png").find("labels"), std::string::npos);
    EXPECT_EQ(baked("plain.png").find("faces"), std::string::npos);
}

TEST(Art, FillsThePathOfEveryNamedSound)
{
    // The paths are relative, so the test has to run from the folder that holds `art` and
    // `content`. It reads the manifests without baking, so it shows that a job exists for each
    // sound, not that the job succeeds.
    Library library("art");
    std::vector<std::string> errors;
    std::set<std::string> paths;
    for (const auto& job : readManifests(library, errors))
        paths.insert(job.path);
    const auto tables = readJson("content/sounds.json");
    for (const auto& [table, sounds] : tables.map())
        for (const auto& [name, path] : sounds.map())
            EXPECT_TRUE(paths.contains(path.text())) << table << ' ' << name;
}

TEST(Score, PlaysInTuneAndLoopsAtItsLength)
{
    // A loop of one second must give exactly `sampleRate` samples, and note 69 is the A of 440 Hz.
    const auto samples = playScore("loop 1 hum 0 1 69 1");
    ASSERT_EQ(samples.size(), std::size_t(sampleRate));
    int rises = 0;
    // Each cycle crosses zero upwards once, so the crossings in one second are the frequency. The
    // margin of 2 allows for a cycle cut at either end.
    for (std::size_t i = 1; i < samples.size(); ++i)
        rises += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(rises, 440, 2);
    // An instrument that the synthesiser does not know is an error, not silence.
    EXPECT_THROW(playScore("kazoo 0 1 60 1"), Error);
}

} // namespace
} // namespace bake
