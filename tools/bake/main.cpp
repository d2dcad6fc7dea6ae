/*
 * Chooses between two commands by the arguments: a contact sheet, or the baking of a whole art
 * folder. Exceptions from either end up in main(), which prints them and exits with 1, as it does
 * after showing the usage.
 */
#include "bake/contact.hpp"
#include "bake/oven.hpp"

#include <iostream>
#include <set>

namespace {

constexpr auto usage = "usage: vermilion-bake ART RESOURCES CACHE\n"
                       "       vermilion-bake --contact OUT.png [--cell PIXELS] [--frames COUNT] FILE|FOLDER...\n";

int contact(const std::vector<std::string>& arguments)
{
    bake::ContactOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // An option in last place has no value and falls through to the inputs.
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--contact" && hasValue)
            options.output = arguments[++i];
        else if (arguments[i] == "--cell" && hasValue)
            options.cell = bake::Data(arguments[++i]).integer();
        else if (arguments[i] == "--frames" && hasValue)
            options.framesPerSheet = bake::Data(arguments[++i]).integer();
        else
            options.inputs.emplace_back(arguments[i]);
    }
    bake::writeContactSheet(options);
    return 0;
}

int bakeFolder(const bake::Folders& folders)
{
    const auto outcome = bake::bakeAll(folders);
    // One mistake in a template fails every picture drawn from it, and is told once.
    std::set<std::string> told;
    for (const auto& error : outcome.errors)
        if (told.insert(error.substr(0, error.find('\n'))).second)
            std::cerr << "error: " << error << '\n';
    std::cout << "art: " << outcome.baked << " baked, " << outcome.fromCache << " from the cache, " << outcome.unchanged
              << " unchanged, " << outcome.removed << " removed, " << outcome.errors.size() << " failed\n";
    return outcome.errors.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        // Tested first, because three arguments that start with --contact would also pass for
        // three folders. The 3 stands for the option, its output and at least one more argument.
        if (arguments.size() >= 3 && arguments[0] == "--contact")
            return contact(arguments);
        if (arguments.size() == 3)
            return bakeFolder({.art = arguments[0], .resources = arguments[1], .cache = arguments[2]});
        std::cerr << usage;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
    }
    return 1;
}
