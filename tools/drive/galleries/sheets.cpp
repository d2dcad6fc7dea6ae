// "test.sheets": one frame of every sprite sheet, and every particle file running. A tap on an effect plays it
// slowly and says whether its frames came in the order of their numbers.
#include "gamelib/figures/sheets.hpp"

#include "gamelib/figures/effects.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/effects/emitter.hpp"
#include "engine/platform/resources.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/navigation/features.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>

namespace {

constexpr int columns = 4;
// With four columns this makes six rows: 4 × 170 + 3 × 8 = 704 across and 6 × 176 + 5 × 8 = 1096
// down.
constexpr int cellsOnPage = 24;
constexpr Size cellSize{170, 176};
constexpr float gap = 8;
constexpr Size windowSize{160, 140};
constexpr float particleScale = 0.5f;
/// Small figures are enlarged so that their details can be judged.
constexpr float zoomMost = 2;
/// Slow enough that every frame of a played effect is seen.
constexpr Millis framePace = 100;
// A tenth of framePace, so a frame is looked at about ten times while it shows. Were it as long as
// framePace or longer, frames would slip by between two looks and be reported as skipped.
constexpr Millis lookInterval = 10;
// Ends with a slash because playEffect appends a bare name to it; turnPage strips the slash to
// compare it with a parent path.
constexpr std::string_view effectFolder = "assets/sheet/effect/";
constexpr russian::Noun frameNoun{"кадр", "кадра", "кадров"};

/// The paths of the descriptors or parameter files in these folders.
std::vector<Path> describedIn(std::initializer_list<std::string_view> folders)
{
    // Files keep the order of the folders given, and that order decides which page each one lands
    // on.
    std::vector<Path> files;
    for (const std::string_view folder : folders)
        for (const std::string& file : resources().list(folder))
            if (file.ends_with(".json"))
                files.emplace_back(file);
    return files;
}

/// An effect as it is under way, a soldier in his stride, or else the sheet's first picture.
Frame typicalFrame(const Sheet& sheet)
{
    // The first prefix with a run wins. A third of the way in, a run of 9 gives index 3, and a run
    // of 1 or 2 gives index 0, so the index stays within a run that is not empty.
    for (const std::string_view prefix : {"", "f_walk/"})
        if (const auto run = sheet.run(1, prefix); !run.empty())
            return run[run.size() / 3];
    // A sheet without frames gives an empty frame, which showSheet turns into an error.
    return sheet.frames().empty() ? Frame{} : sheet.frames().begin()->second;
}

void showSheet(Handle<Group> window, Path file)
{
    // Sheets are looked up by their path without the extension. replace_extension() changes `file`
    // itself, which is why it is taken by value and why the error below names the path without
    // ".json".
    const Frame frame = typicalFrame(sheets().get(file.replace_extension().string()));
    if (frame.source.width() <= 1)
        throw std::runtime_error(file.string() + " shows nothing");
    // The picture is fitted into the window by its tighter side and enlarged no more than
    // zoomMost: 400 × 100 gives min(2, 0.4, 1.4) = 0.4, while 40 × 40 gives min(2, 4, 3.5) = 2.
    const Size size = frame.source.size();
    window->add<Image>(Frame{frame.picture, frame.source, size})
        ->setScale(std::min({zoomMost, windowSize.width / size.width, windowSize.height / size.height}));
}

/// The frames that an effect should play, by the numbers of their names: "0" and "00" never play.
std::vector<Frame> numberedFrames(const Sheet& sheet)
{
    // Keyed by number, so that "10" follows "9" and not "1". Of two names with the same number, as
    // "1" and "01", the first one met stays. std::stoi throws on a name that does not begin with a
    // number, so this takes only sheets whose frames are numbered.
    std::map<int, Frame> byNumber;
    for (const auto& [name, frame] : sheet.frames())
        if (const int number = std::stoi(name); number > 0)
            byNumber.emplace(number, frame);
    std::vector<Frame> frames;
    for (const auto& [number, frame] : byNumber) {
        // The run ends at the first gap: frames 1, 2 and 4 give two frames.
        if (number != static_cast<int>(frames.size()) + 1)
            break;
        frames.push_back(frame);
    }
    return frames;
}

// Two frames are the same when they cut the same rectangle from the same picture; nothing else in
// them is compared.
bool isSame(const Frame& one, const Frame& other)
{
    return one.picture == other.picture && one.source == other.source;
}

/// Plays the effect once, slowly, and writes what it showed into the text named "verdict".
void playEffect(Handle<Group> parent, const std::string& name)
{
    // The sprite, the verdict and the mask all hang on this one group, so a tap on the mask clears
    // the whole player away.
    const auto stage = newGroup(parent);
    stage->setName("player");
    ui::newMaskLayer(stage, 0.85f)->onRelease = [stage] { stage.remove(); };
    const std::vector<Frame> expected = numberedFrames(sheets().get(std::string(effectFolder) + name));
    const auto verdict = ui::newText({.parent = stage,
                                      .name = "verdict",
                                      .text = name,
                                      .size = 28,
                                      .x = stageCenter.x,
                                      .y = stageSize.height - 120});
    verdict->markFileNameShown(name);
    // Both lists are shared, because the timer that fills them and the onComplete that reads them
    // run after this function has returned.
    const auto shown = std::make_shared<std::vector<int>>();
    const auto faults = std::make_shared<std::vector<std::string>>();
    // The whole run is given framePace for each expected frame: 12 frames take 1200 ms.
    const auto sprite = gUI::createEffectSprite(
        {.parent = stage,
         .name = name,
         .x = stageCenter.x,
         .y = stageCenter.y,
         .time = framePace * static_cast<Millis>(expected.size()),
         .noRemove = true,
         .onComplete = [=] {
             std::string text =
                 fmt::format("{}: {}", name, russian::counted(static_cast<std::int64_t>(shown->size()), frameNoun));
             // The timer judges order and content. Frames that never showed at the end leave no
             // trace there, and only this count reveals them.
             if (shown->size() != expected.size())
                 faults->push_back(fmt::format("из {}", expected.size()));
             verdict->setText(faults->empty() ? text + " по порядку"
                                              : text + ", " + fmt::format("{}", fmt::join(*faults, ", ")));
         }});
    stage->every(lookInterval, [=] {
        // A look counts only when the number has changed since the last one. Before anything is
        // noted the comparison is with 0, so a sprite still at 0 is passed over.
        if (!sprite || sprite->frameNumber() == (shown->empty() ? 0 : shown->back()))
            return;
        const int number = sprite->frameNumber();
        // The number is held against how many frames were noted, not against the last one. For 1,
        // 2, 4, 5 the timer reports 4 after 2 and then 5 after 3, so one skipped frame marks those
        // that follow it too.
        if (number != static_cast<int>(shown->size()) + 1)
            faults->push_back(fmt::format("кадр {} после {}", number, shown->size()));
        else if (number > static_cast<int>(expected.size()) || !isSame(sprite->frame(), expected[number - 1]))
            faults->push_back(fmt::format("кадр {} не тот", number));
        shown->push_back(number);
    });
}

void showParticles(Handle<Group> window, Path file)
{
    const auto emitter = particleDesigner::newEmitter(window, file.string());
    emitter->setScale(particleScale);
    // An emitter has no particles at the moment it is made, so it is given 300 ms before an empty
    // one is taken for a broken file.
    emitter->after(300, [emitter, file] {
        if (emitter->particleCount() == 0)
            throw std::runtime_error(file.string() + " emits nothing");
    });
}

class SheetsView : public ViewOf<> {
    // One screenful: its title, its files and the function that draws a file into a cell's window.
    // `show` is a plain function pointer, so a lambda with captures does not fit.
    struct Page {
        std::string title;
        std::vector<Path> files;
        void (*show)(Handle<Group>, Path);
    };

    void create() override
    {
        // The pages are gathered before the first turnPage(), which divides by their number and
        // therefore needs at least one.
        addPages("Листы", showSheet,
                 describedIn({"assets/sheet/effect", "assets/sheet/effect/battlefield", "assets/sheet/role",
                              "assets/sheet/user_figure"}));
        addPages("Частицы", showParticles, describedIn({"assets/particle"}));

        frame = gUI::createScreenFrame({.parent = this});
        cells = newGroup(frame->content, stageCenter.x, frame->area.top);
        gUI::createCommonButton({.parent = frame->content,
                                 .name = "next",
                                 .text = "Далее",
                                 .x = stageCenter.x,
                                 .y = frame->area.bottom,
                                 .anchor = anchor::bottom,
                                 .onRelease = [this] { turnPage(); }});
        // Comes last, since it uses the pages, `frame` and `cells`; it also gives the frame its
        // first title.
        turnPage();
    }

    void addPages(std::string_view kind, void (*show)(Handle<Group>, Path), const std::vector<Path>& files)
    {
        const int count = static_cast<int>(files.size());
        // Cuts the files into runs of cellsOnPage: 53 files give 1–24, 25–48 and 49–53. An empty
        // list adds no page.
        for (int first = 0; first < count; first += cellsOnPage) {
            const int end = std::min(first + cellsOnPage, count);
            pages.push_back({.title = fmt::format("{} {}–{} из {}", kind, first + 1, end, count),
                             .files = {files.begin() + first, files.begin() + end},
                             .show = show});
        }
    }

    void turnPage()
    {
        // The counter is raised after it is read, so the first call shows page 0, and the
        // remainder leads from the last page back to the first.
        const Page& page = pages[turns++ % pages.size()];
        frame->setTitle(page.title);
        cells->removeChildren();
        for (const Path& file : page.files) {
            const auto cell = newGroup(cells);
            cell->setName(file.stem().string());
            newRect(cell, Rect::around({}, cellSize), gColor::blue4);
            // Only files lying directly in effectFolder can be played, since playEffect builds the
            // sheet's path from that folder and the bare name. Those in its "battlefield"
            // subfolder have another parent and get no tap.
            if (file.parent_path() == effectFolder.substr(0, effectFolder.size() - 1))
                gFunc::setTap(cell, [this, name = file.stem().string()] { playEffect(this, name); },
                              {.pressedScale = 1});
            const auto window = newContainer(cell, windowSize);
            // Raised a little to leave room for the caption, whose y is 176 / 2 - 14 = 74.
            window->setY(-12);
            page.show(window, file);
            ui::newText({.parent = cell, .text = file.stem().string(), .size = 18, .y = cellSize.height / 2 - 14})
                ->markFileNameShown(file.stem().string());
        }
        // Laid out once all cells exist; the grid takes them in the order of the page's files.
        layout::grid(cells->childHandles(), {.columns = columns, .cell = cellSize, .gap = gap});
    }

    std::vector<Page> pages;
    // Counts every turn and is never reset; turnPage takes the remainder by the number of pages.
    std::size_t turns = 0;
    Handle<gUI::ScreenFrame> frame;
    Handle<Group> cells;
};

} // namespace

void registerSheetsGallery(Features& features)
{
    features.screen<SheetsView>("test.sheets");
}
