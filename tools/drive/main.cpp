// vermilion-drive: the client without a window, on a virtual clock, played from a script.
#include "drive/monkey.hpp"
#include "gamelib/navigation/scenes.hpp"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

std::string describeVerbs()
{
    std::string text = "Verbs:\n";
    for (const auto verbs : {drive::actionVerbs(), drive::expectationVerbs()})
        for (const drive::Verb& verb : verbs)
            text += fmt::format("  {} {}\n", verb.name, verb.usage);
    return text;
}

} // namespace

// Exits with 0 when the journey or the monkey's run passes and with 1 when it fails; bad arguments
// end it earlier, with the parser's own code.
int main(int argc, char** argv)
{
    std::string file;
    std::string shotFolder = "shots";
    std::string serverUrl;
    std::string listsFile;
    bool listsScreens = false;
    drive::MonkeyOptions monkey;

    CLI::App commandLine("Plays a journey against the whole client.");
    // The dash needs its own validator, as it seldom names an existing file.
    commandLine.add_option("file", file, "The journey, or - for standard input")
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    commandLine.add_option("--out", shotFolder, "Where shots go")->capture_default_str();
    commandLine.add_option("--server", serverUrl, "A running server, in place of the one in this process");
    commandLine.add_option("--lists", listsFile,
                           "Add to this file the lists that the shots showed, with rows or empty");
    commandLine.add_flag("--screens", listsScreens, "List the registered screens");
    commandLine.add_option("--monkey", monkey.steps, "Make that many random moves as the veteran");
    commandLine.add_option("--seed", monkey.seed, "Of the monkey");
    // `excludes` looks the other option up by name, so `--server` has to be added before this
    // line.
    commandLine.add_flag("--faults", monkey.hasFaults, "Give the monkey an unreliable line")->excludes("--server");
    // At least one option is required; the 0 sets no upper limit.
    commandLine.require_option(1, 0)->footer(describeVerbs());
    CLI11_PARSE(commandLine, argc, argv);

    // A journey must show the same dates wherever it is played.
    ::setenv("TZ", "UTC", 1);
    drive::Playthrough game(serverUrl);
    // Returns before a script exists, so a journey or `--monkey` given along with `--screens` is
    // not played.
    if (listsScreens) {
        game.launch();
        fmt::print("{}\n", fmt::join(scenes().names(), "\n"));
        return 0;
    }
    drive::Script script(game, shotFolder);
    // Has to be set before `runMonkey`, which copies the options.
    monkey.notesLists = !listsFile.empty();
    bool isPassed = false;
    // Moves asked of the monkey take precedence over a journey file.
    if (monkey.steps > 0) {
        isPassed = drive::runMonkey(script, monkey);
    } else {
        std::ifstream stream(file);
        isPassed = script.play(file == "-" ? std::cin : stream, file);
    }
    // Written after a failed run too, and appended, so that several runs can gather their lists in
    // one file.
    if (!listsFile.empty())
        std::ofstream(listsFile, std::ios::app) << script.listsSeen.describe();
    return isPassed ? 0 : 1;
}
