#include "drive/monkey.hpp"

#include "drive/failure.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "net/netDialogs.hpp"

#include <fstream>

namespace drive {
namespace {

constexpr int stepsBetweenEscapes = 60;
constexpr int escapeRounds = 30;
/// Rounds in which the screen changed by itself do not count, up to this many in all.
constexpr int patientRounds = 100;
/// Windows stacked on one another that a round of escaping closes by their own buttons, at the most.
constexpr int exitLayers = 4;

constexpr std::string_view typedTexts[] = {"Мэй",
                                           "",
                                           "   ",
                                           "1",
                                           "100001",
                                           "-7",
                                           "a#b,c|d\\\"e",
                                           "天下太平",
                                           "Очень длинная строка без конца и края, которая никуда не поместится"};

bool isInBareHub()
{
    return gUI::curSceneIndex() == backLevel::mansion || gUI::curSceneIndex() == backLevel::cityMap;
}

std::string tapLine(Point at)
{
    return fmt::format("tap {:.0f} {:.0f}", at.x, at.y);
}

class Monkey {
public:
    Monkey(Script& script, const MonkeyOptions& options)
        : script(script), game(script.game), random(options.seed), options(options), journey(journeyFile())
    {
    }

    Path journeyFile() const
    {
        std::filesystem::create_directories(script.shotFolder);
        return script.shotFolder / fmt::format("monkey{}{}.journey", options.seed, options.hasFaults ? "Faults" : "");
    }

    void run()
    {
        // Against a server of its own making the monkey makes the veteran; another must have one ready for a newcomer.
        play(game.hasOwnServer() ? "start veteran" : "restart");
        if (options.hasFaults)
            play(fmt::format("faults {}", options.seed));
        for (int step = 1, stepsAway = 0; step <= options.steps; ++step) {
            lastTap.clear();
            play(isOutOfGame() ? "restart" : nextMove());
            play("grouped");
            if (options.notesLists)
                findEmptyLists(&script.listsSeen);
            const std::string& shown = shownScene();
            ++stepsByScene[shown];
            if (!lastTap.empty())
                leadsTo[lastTap] = shown;
            stepsAway = isInBareHub() ? 0 : stepsAway + 1;
            if (stepsAway >= stepsBetweenEscapes || step == options.steps)
                escape();
        }
        game.check(true);
    }

    std::map<std::string, int> stepsByScene;

private:
    /// Each line is on the disk before it is played, in case it takes the process down.
    void play(const std::string& line)
    {
        journey << line << std::endl;
        script.perform(Words(line));
    }

    bool isOutOfGame() const { return drive::isOutOfGame(game); }

    static const std::string& shownScene()
    {
        return scenes().overlayName().empty() ? scenes().currentName() : scenes().overlayName();
    }

    static std::string tapKey(const DisplayObject& control) { return whereabouts() + control.name(); }

    /// Wandering, it looks for screens it has seldom seen; on its way out, a way that leads back to the hub it has
    /// seen most must not count against a control.
    enum class Aim { explore, leave };

    /// How well the monkey knows where a control leads: by the moves it has spent on the screen that the control
    /// last showed, then by its taps on it. A control never tapped comes first, and one that leads to a screen
    /// seldom seen comes before one that leaves it where it always is.
    std::pair<int, int> familiarity(const DisplayObject& control, Aim aim) const
    {
        const std::string key = tapKey(control);
        const auto taps = tapCounts.find(key);
        if (taps == tapCounts.end())
            return {-1, 0};
        if (aim == Aim::leave)
            return {0, taps->second};
        const auto led = leadsTo.find(key);
        const auto steps = led == leadsTo.end() ? stepsByScene.end() : stepsByScene.find(led->second);
        return {steps == stepsByScene.end() ? 0 : steps->second, taps->second};
    }

    /// A tap on some control of the topmost layer; a wait when there is none.
    std::string tapAnything(Aim aim = Aim::explore)
    {
        if (const auto& alert = game.host().device.alert)
            return fmt::format("tap \"{}\"", random.pick(alert->buttons));
        auto controls = topmostControls();
        for (auto last = std::ssize(controls) - 1; last > 0; --last)
            std::swap(controls[last], controls[random.between(0, last)]);
        // Half the time it is curious, and tries first what leads where it has been least.
        const bool isCurious = random.chance(0.5);
        std::multimap<std::pair<int, int>, Handle<DisplayObject>> inOrder;
        for (const auto& control : controls)
            inOrder.emplace(isCurious ? familiarity(*control, aim) : std::pair{0, 0}, control);
        for (const auto& [known, control] : inOrder)
            if (const auto at = uncoveredPoint(*control)) {
                lastTap = tapKey(*control);
                ++tapCounts[lastTap];
                return tapLine(*at);
            }
        return "wait 300";
    }

    std::string dragAnywhere()
    {
        const auto x = random.between(40, 710);
        const auto y = random.between(250, 1150);
        return random.chance(0.5) ? fmt::format("drag {0} {1} {2} {1}", x, y, random.between(10, 740))
                                  : fmt::format("drag {0} {1} {0} {2}", x, y, random.between(100, 1300));
    }

    std::string nextMove()
    {
        if (stage().keyboardFocus() && random.chance(0.8))
            return fmt::format("type \"{}\"", random.pick(typedTexts));
        const double roll = random.fraction();
        // Back in the mansion only offers to leave, and most of a hub is out of sight.
        if (roll < 0.04 && gUI::curSceneIndex() != backLevel::mansion)
            return "back";
        if (roll < 0.12)
            return dragAnywhere();
        // A hub is swept a whole screen at a time, as a player looks along it for what lies out of sight.
        if (roll < 0.45 && isInBareHub()) {
            const bool isLeftward = random.chance(0.5);
            return fmt::format("drag {1} {0} {2} {0}", random.between(350, 1000), isLeftward ? 740 : 10,
                               isLeftward ? 10 : 740);
        }
        if (roll > 0.995)
            return fmt::format("clock +{}", random.pick(std::array{60, 1800, 4 * 3600, 25 * 3600}));
        if (roll > 0.94)
            return fmt::format("wait {}", random.between(100, 2500));
        return tapAnything();
    }

    /// Wherever the monkey has got to, there must be a way back.
    void escape()
    {
        const auto isFree = [this] { return isAtLarge(game); };
        for (int round = 0, stillRounds = 0; stillRounds < escapeRounds && round < patientRounds && !isFree();
             ++round) {
            // A screen that goes on by itself, as a timed run does, hands the player back his controls when it ends.
            const auto shown = textsIn(stage().root());
            play("wait 2000");
            if (textsIn(stage().root()) == shown)
                ++stillRounds;
            // Back comes first for as long as it leads somewhere; a tap could as well lead further in.
            const std::string before = whereabouts();
            play("back");
            // A few windows ignore Back, and are left by their own close, cancel or return button, or by a tap beside
            // them; closing one can uncover the close button of the window under it.
            for (int layer = 0; layer < exitLayers && whereabouts() == before; ++layer) {
                const auto exit = firstExit();
                if (!exit)
                    break;
                play(tapLine(*exit));
            }
            for (int taps = 0; taps < 3 && !isFree() && whereabouts() == before; ++taps)
                play(tapAnything(Aim::leave));
        }
        // The check is a line of the journey, so that the journey printed for a dead end ends in the same failure.
        play("free");
    }

    /// The way out that the player would try first: a close, cancel or return button, or the mask beside a window.
    static std::optional<Point> firstExit()
    {
        for (const char* name : {"close", "cancel", "back", "mask"})
            if (const auto at = topmostUncovered(name))
                return at;
        return std::nullopt;
    }

    /// Where the player would touch the first control of that name that he can see, from the top down.
    static std::optional<Point> topmostUncovered(std::string_view name)
    {
        for (const auto& control : findAll({true, std::string(name)}))
            if (const auto at = uncoveredPoint(*control))
                return at;
        return std::nullopt;
    }

    static std::string whereabouts() { return fmt::format("{} {}", scenes().currentName(), gUI::curSceneIndex()); }

    Script& script;
    Playthrough& game;
    Random random;
    MonkeyOptions options;
    std::ofstream journey;
    std::map<std::string, int> tapCounts;
    /// The screen that each control showed when it was last tapped.
    std::map<std::string, std::string> leadsTo;
    std::string lastTap;
};

} // namespace

bool isOutOfGame(Playthrough& game)
{
    const std::string& scene = scenes().currentName();
    return game.host().device.hasExited || scene == loginSceneName || scene == routeSceneName;
}

bool isAtLarge(Playthrough& game)
{
    return isInBareHub() || isOutOfGame(game);
}

bool runMonkey(Script& script, const MonkeyOptions& options)
{
    Monkey monkey(script, options);
    fmt::print("The moves go to {}\n", monkey.journeyFile().string());
    std::fflush(stdout);
    try {
        monkey.run();
    } catch (const std::exception& error) {
        fmt::print("{}", filelib::read(monkey.journeyFile()).value_or(""));
        script.reportProblem(fmt::format("seed {}", options.seed), error.what());
        return false;
    }
    for (const auto& [scene, steps] : monkey.stepsByScene)
        fmt::print("{:6} {}\n", steps, scene);
    return true;
}

} // namespace drive
