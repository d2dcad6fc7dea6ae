// "test.sheets": one frame of every sprite sheet, and every particle file running.
#include "gamelib/figures/sheets.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/effects/emitter.hpp"
#include "engine/platform/resources.hpp"
#include "gamelib/navigation/features.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/screenFrame.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace {

constexpr int columns = 4;
constexpr int cellsOnPage = 24;
constexpr Size cellSize{170, 176};
constexpr float gap = 8;
constexpr Size windowSize{160, 140};
constexpr float particleScale = 0.5f;
/// Small figures are enlarged so that their details can be judged.
constexpr float zoomMost = 2;

/// The paths of the descriptors or parameter files in these folders.
std::vector<Path> describedIn(std::initializer_list<std::string_view> folders)
{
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
    for (const std::string_view prefix : {"", "f_walk/"})
        if (const auto run = sheet.run(1, prefix); !run.empty())
            return run[run.size() / 3];
    return sheet.frames().empty() ? Frame{} : sheet.frames().begin()->second;
}

void showSheet(Handle<Group> window, Path file)
{
    const Frame frame = typicalFrame(sheets().get(file.replace_extension().string()));
    if (frame.source.width() <= 1)
        throw std::runtime_error(file.string() + " shows nothing");
    const Size size = frame.source.size();
    window->add<Image>(Frame{frame.picture, frame.source, size})
        ->setScale(std::min({zoomMost, windowSize.width / size.width, windowSize.height / size.height}));
}

void showParticles(Handle<Group> window, Path file)
{
    const auto emitter = particleDesigner::newEmitter(window, file.string());
    emitter->setScale(particleScale);
    emitter->after(300, [emitter, file] {
        if (emitter->particleCount() == 0)
            throw std::runtime_error(file.string() + " emits nothing");
    });
}

class SheetsView : public ViewOf<> {
    struct Page {
        std::string title;
        std::vector<Path> files;
        void (*show)(Handle<Group>, Path);
    };

    void create() override
    {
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
        turnPage();
    }

    void addPages(std::string_view kind, void (*show)(Handle<Group>, Path), const std::vector<Path>& files)
    {
        const int count = static_cast<int>(files.size());
        for (int first = 0; first < count; first += cellsOnPage) {
            const int end = std::min(first + cellsOnPage, count);
            pages.push_back({.title = fmt::format("{} {}-{} из {}", kind, first + 1, end, count),
                             .files = {files.begin() + first, files.begin() + end},
                             .show = show});
        }
    }

    void turnPage()
    {
        const Page& page = pages[turns++ % pages.size()];
        frame->setTitle(page.title);
        cells->removeChildren();
        for (const Path& file : page.files) {
            const auto cell = newGroup(cells);
            newRect(cell, Rect::around({}, cellSize), gColor::blue4);
            const auto window = newContainer(cell, windowSize);
            window->setY(-12);
            page.show(window, file);
            ui::newText({.parent = cell, .text = file.stem().string(), .size = 18, .y = cellSize.height / 2 - 14});
        }
        layout::grid(cells->childHandles(), {.columns = columns, .cell = cellSize, .gap = gap});
    }

    std::vector<Page> pages;
    std::size_t turns = 0;
    Handle<gUI::ScreenFrame> frame;
    Handle<Group> cells;
};

} // namespace

void registerSheetsGallery(Features& features)
{
    features.screen<SheetsView>("test.sheets");
}
