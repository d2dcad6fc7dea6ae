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

int main(int argc, char** argv)
{
    std::string file;
    std::string shotFolder = "shots";
    std::string serverUrl;
    bool listsScreens = false;
    drive::MonkeyOptions monkey;

    CLI::App commandLine("Plays a journey against the whole client.");
    commandLine.add_option("file", file, "The journey, or - for standard input")
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    commandLine.add_option("--out", shotFolder, "Where shots go")->capture_default_str();
    commandLine.add_option("--server", serverUrl, "A running server, in place of the one in this process");
    commandLine.add_flag("--screens", listsScreens, "List the registered screens");
    commandLine.add_option("--monkey", monkey.steps, "Make that many random moves as the veteran");
    commandLine.add_option("--seed", monkey.seed, "Of the monkey");
    commandLine.add_flag("--faults", monkey.hasFaults, "Give the monkey an unreliable line")->excludes("--server");
    commandLine.require_option(1, 0)->footer(describeVerbs());
    CLI11_PARSE(commandLine, argc, argv);

    // A journey must show the same dates wherever it is played.
    ::setenv("TZ", "UTC", 1);
    drive::Playthrough game(serverUrl);
    if (listsScreens) {
        game.launch();
        fmt::print("{}\n", fmt::join(scenes().names(), "\n"));
        return 0;
    }
    drive::Script script(game, shotFolder);
    if (monkey.steps > 0)
        return drive::runMonkey(script, monkey) ? 0 : 1;
    std::ifstream stream(file);
    return script.play(file == "-" ? std::cin : stream, file) ? 0 : 1;
}
