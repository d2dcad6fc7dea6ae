// vermilion-pack: makes a publisher's key, and builds and signs update packs.
#include "util/cipher.hpp"
#include "util/dataModule.hpp"
#include "util/files.hpp"
#include "util/updatePack.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <set>

namespace {

// The parsed command line. Both subcommands fill keyFile: keygen writes that file, build reads it.
struct Order {
    std::string keyFile;
    std::string folder;
    std::string packFile;
    std::vector<std::string> deleted;
    int version = 0;
    bool isPlain = false;
};

std::string read(const Path& file)
{
    auto bytes = filelib::read(file);
    if (!bytes)
        throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

// Making the path absolute gives a bare file name a parent folder too. Failure throws, and main
// turns that into a message and a failing exit status.
void write(const Path& file, std::string_view bytes)
{
    if (!filelib::writeAtomically(std::filesystem::absolute(file), bytes))
        throw std::runtime_error("cannot write " + file.string());
}

void makeKey(const Path& file)
{
    const cipher::KeyPair pair = cipher::generateKeyPair();
    // The private key is saved first, so no public key is printed for a pair that could not be
    // kept.
    write(file, pair.privateKey);
    fmt::print("{}\n", pair.publicKey);
}

// Lists deletions first, then the folder's files in path order, then the version file. A change
// without content stands for a deletion.
std::vector<PackChange> changesOf(const Order& order)
{
    std::vector<PackChange> changes;
    for (const std::string& path : order.deleted)
        changes.push_back({dataModule::overlayPath(path)});

    const auto add = [&](const std::string& path, const std::string& content) {
        const std::string place = dataModule::overlayPath(path);
        // A path that overlayPath alters is a data module: it must parse as JSON, and is scrambled
        // unless the order is plain. Other files go in byte for byte.
        const bool isModule = place != path;
        if (isModule && !Value::parse(content))
            throw std::runtime_error(path + " is not JSON");
        changes.push_back({place, isModule && !order.isPlain ? dataModule::jiami(content) : content});
    };
    const std::filesystem::recursive_directory_iterator walk(order.folder);
    // The set sorts the paths, so the order of changes does not depend on how the file system
    // lists them.
    for (const Path& file : std::set<Path>(begin(walk), end(walk)))
        if (is_regular_file(file))
            add(file.lexically_relative(order.folder), read(file));

    const int ver = order.version;
    // 2331 becomes V2.3.31, and 2305 becomes V2.3.05, since the last part is padded to two digits.
    const Value version{{"ver", ver}, {"sVersion", fmt::format("V{}.{}.{:02}", ver / 1000, ver / 100 % 10, ver % 100)}};
    add("content/version.json", version.dump());
    return changes;
}

void buildPack(const Order& order)
{
    const std::string key = read(order.keyFile);
    // Only the key file's first line is used, or all of it when it has no line break. The whole
    // pack is built before the first write, so an unreadable file or bad JSON leaves no output.
    const auto pack =
        UpdatePack::build(Path(order.packFile).filename(), changesOf(order), key.substr(0, key.find('\n')));
    write(order.packFile, pack.bytes);
    write(order.packFile + std::string(UpdatePack::signatureEnding), pack.signature);
}

} // namespace

int main(int argc, char** argv)
{
    Order order;
    CLI::App program("Builds and signs Vermilion's update packs.");
    program.require_subcommand(1);

    auto* keygen = program.add_subcommand("keygen", "Writes a new private key, and prints its public key");
    // Refusing a path that exists keeps keygen from overwriting an earlier private key.
    keygen->add_option("file", order.keyFile, "The private key")->required()->check(CLI::NonexistentPath);

    auto* build = program.add_subcommand("build", "Writes NAME.zip and its signature NAME.zip.sig");
    build->add_option("--key", order.keyFile, "The private key")->required();
    build->add_option("--version", order.version, "The client's version with this pack, such as 2331")
        ->required()
        ->check(CLI::PositiveNumber);
    // Each --delete takes a single value and may be repeated; otherwise it would also swallow the
    // folder and pack names that follow it.
    build->add_option("--delete", order.deleted, "A path to take out of the overlay")->allow_extra_args(false);
    build->add_flag("--plain", order.isPlain, "Leaves data modules unscrambled");
    build->add_option("folder", order.folder, "The changed files")->required()->check(CLI::ExistingDirectory);
    build->add_option("pack", order.packFile, "NAME.zip")->required();
    // Returns from main on bad arguments or a request for help. Past this point exactly one
    // subcommand was given, so anything but keygen is build.
    CLI11_PARSE(program, argc, argv);

    try {
        if (keygen->parsed())
            makeKey(order.keyFile);
        else
            buildPack(order);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vermilion-pack: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
