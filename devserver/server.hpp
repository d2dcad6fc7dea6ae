// The whole development server, without sockets: requests go in by path and answers come out.
#pragma once

#include "rules/holdings.hpp"
#include "util/files.hpp"
#include "util/settings.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

class Registry;
struct Core;

struct Options {
    Settings settings;
    /// What the route list's addresses begin with. By default, the scheme, host and port of `lineUrl`.
    std::string baseUrl;
    /// Without one, everything stays in memory.
    std::optional<Path> dataFolder;
    std::uint64_t seed = 1;
    /// Seconds since 1970. By default, the system's clock.
    std::function<Seconds()> clock;
    /// Told of unknown commands, of handlers that threw and of failed saves.
    std::function<void(std::string_view line)> log;
    /// Registers handlers beside those of the feature files.
    std::function<void(Registry&)> extend;
};

using Headers = std::map<std::string, std::string>;

struct Response {
    /// 0 when an interceptor dropped the request or its answer: the client is to see a lost connection.
    int status = 200;
    std::string body;
    /// More than the body holds when an interceptor cut the answer short in transit, as a line that breaks does.
    std::optional<std::int64_t> contentLength;

    bool isDropped() const { return status == 0; }
};

/// A decoded request. That of the route list goes by the `cmd` "route", the store's payment notice by "payment".
struct Command {
    std::string cmd;
    Value data;
    /// The game time at which it arrived.
    Seconds at = 0;
};

/// What an interceptor decides about a command. By default it runs untouched.
struct Interception {
    /// It does not run, and gets no answer.
    bool isDropped = false;
    /// It does not run, and is refused with this message and `stat`.
    std::optional<std::string> refusal;
    int stat = 0;
    /// It runs, and this changes its answer.
    std::function<void(Value& answer)> editAnswer;
    /// It runs, but its answer is lost.
    bool isAnswerDropped = false;
    /// It runs, but only the first half of its answer arrives.
    bool isAnswerCut = false;
};

class Server {
public:
    /// Throws when the tables or the saved world cannot be read.
    explicit Server(Options options);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    /// `path` may be a whole address. A GET has an empty body. Not for two threads at once.
    Response handle(std::string_view path, std::string_view body = {}, const Headers& headers = {});

    /// As a command comes, before the world has followed the time for it.
    std::function<void(const Command&)> beforeArrival;
    std::function<Interception(const Command&)> interceptor;

    // What has arrived, oldest first, until `forgetLog`.
    const std::vector<Command>& commandsSeen() const;
    const std::vector<std::string>& unknownCommands() const;
    /// Requests refused for lacking a field of their command's definition, as the fault names them.
    const std::vector<std::string>& faultyRequests() const;
    /// Handlers that threw something other than a refusal, as "cmd: what".
    const std::vector<std::string>& failures() const;
    /// Analytics events; `cmd` is the path, such as "client/scene_event".
    const std::vector<Command>& analytics() const;
    /// The names that the players of the world chose for their roles, which clients show as they stand.
    std::vector<std::string> playersNames() const;
    /// Debug files by their `info` header.
    const std::map<std::string, std::string>& uploads() const;
    void forgetLog();

    /// Game time: seconds since the start of 2016, UTC.
    Seconds now() const;
    void moveClock(Seconds by);

    /// Makes the ready role "newcomer" or "veteran" the role of the next account that enters the default server without
    /// having one there. Throws for any other name.
    void prepare(std::string_view role);

    /// Of the role that sent the last request; nothing before the first. `holdingsOf` names what must agree.
    std::optional<Holdings> holdings() const;
    /// A figure that a feature keeps for that role, by the name that it gives, such as the points of the event that
    /// `args` name; nothing before the first request, or where the role keeps none. An unknown name throws. Reading
    /// changes nothing. It is read at the game time `at`, by default now, so that a figure that grows by the clock
    /// reads as it did when it was answered.
    std::optional<Amount> figure(std::string_view name, const std::vector<std::string>& args = {},
                                 std::optional<Seconds> at = {}) const;

    /// Throws a development switch, for the role that sent the last request. An unknown name or a bad argument throws.
    void control(std::string_view name, const std::vector<std::string>& args = {});

private:
    std::unique_ptr<Core> core;
};

} // namespace server
