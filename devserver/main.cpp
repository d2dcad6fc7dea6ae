// The development server on a loopback port.
#include "devserver/server.hpp"

#include <CLI/CLI.hpp>
#include <httplib.h>

#include <mutex>

namespace {

constexpr const char* loopback = "127.0.0.1";
// 16 << 20 is 16,777,216 bytes, or 16 MiB. The listener's own limit and the hand-written body
// reader in `serve` both use it, so they change together.
constexpr std::size_t maxBodySize = 16 << 20;

void printLine(std::string_view line)
{
    fmt::print("{}\n", line);
    // Output that goes to a pipe or a file is buffered in blocks, so without the flush a program
    // that waits for "Listening on" might not see it while the server runs.
    std::fflush(stdout);
}

/// "NAME ARG ARG", as in a journey.
void applyControl(server::Server& game, const std::string& line)
{
    std::istringstream words(line);
    std::string name;
    words >> name;
    // The iterators go on where `>>` stopped: "route tiaoguo 1" gives the name "route" and the
    // arguments "tiaoguo" and "1". Words are split at white space alone, so an argument cannot
    // contain a space.
    game.control(name, {std::istream_iterator<std::string>(words), {}});
}

int serve(int port, server::Options options, const std::vector<std::string>& controls)
{
    httplib::Server listener;
    // Unlike the library's default, this lets no second server share the port.
    listener.set_socket_options([](socket_t socket) {
        const int isOn = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &isOn, sizeof isOn);
    });
    listener.set_tcp_nodelay(true);
    listener.set_payload_max_length(maxBodySize);
    // For port 0 the library returns the port that it was given, and -1 when it gets none. The
    // other branch brings a failed bind to the same -1.
    const int bound = port == 0                               ? listener.bind_to_any_port(loopback)
                      : listener.bind_to_port(loopback, port) ? port
                                                              : -1;
    if (bound < 0)
        throw std::runtime_error(fmt::format("cannot listen on port {}", port));

    const std::string address = fmt::format("http://{}:{}", loopback, bound);
    // The port is known only after binding, since 0 may have become any number, so this must
    // follow the bind and come before `options` is moved into the server.
    options.baseUrl = address;
    server::Server game(std::move(options));
    // These run before the first request is accepted, and one that throws stops the start with its
    // message.
    for (const std::string& line : controls)
        applyControl(game, line);

    std::mutex turn;
    const auto answer = [&](const httplib::Request& request, std::string_view body, httplib::Response& response) {
        // The listener calls this from several threads, while `Server::handle` takes one at a
        // time. The lock also covers `forgetLog`, which would otherwise clear lists that another
        // request is filling.
        const std::scoped_lock lock(turn);
        const auto result = game.handle(request.path, body, {{"info", request.get_header_value("info")}});
        // Nobody reads the lists here, and they would grow with each request for as long as the
        // process lives.
        game.forgetLog();
        response.status = result.status;
        response.set_content(result.body, request.path.starts_with("/assets/") ? "application/octet-stream"
                                                                               : "text/plain; charset=utf-8");
    };
    listener.Get(".*", [&](const auto& request, auto& response) { answer(request, {}, response); });
    // Read by hand, because the library would parse a body that calls itself a form, and cap its size.
    listener.Post(
        ".*", [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            const auto append = [&](const char* bytes, std::size_t size) {
                // Returning false makes `read` stop and fail, so a body above the limit ends in
                // the 400 below and never reaches the game.
                return body.append(bytes, size).size() <= maxBodySize;
            };
            if (!request.is_multipart_form_data() && read(append))
                answer(request, body, response);
            else
                response.status = 400;
        });

    printLine("Listening on " + address);
    return listener.listen_after_bind() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    int port = 8750;
    std::string settingsFile;
    std::string dataFolder;
    std::string role;
    std::vector<std::string> controls;
    server::Options options{.log = printLine};

    CLI::App program("Vermilion's development server");
    program.add_option("--port", port, "The loopback port; 0 takes any free one")->check(CLI::Range(0, 65535));
    program.add_option("--settings", settingsFile, "The client's settings file")->required();
    program.add_option("--data-dir", dataFolder, "Where the world is saved; without it nothing is kept");
    program.add_option("--seed", options.seed, "The seed of the random generator");
    program.add_option("--role", role, "A ready role for each new player")
        ->check(CLI::IsMember({"newcomer", "veteran"}));
    program.add_option("--control", controls, "A development switch, such as \"route tiaoguo 1\"");
    // The macro returns from `main` by itself for a bad option and for `--help`.
    CLI11_PARSE(program, argc, argv);

    try {
        options.settings = Settings::load(settingsFile);
        if (!dataFolder.empty())
            options.dataFolder = dataFolder;
        // This goes last, so it overrides a "prepare" given by `--control`. The role "veteran"
        // becomes "prepare veteran every".
        if (!role.empty())
            controls.push_back("prepare " + role + " every");
        return serve(port, std::move(options), controls);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vermilion-devserver: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
