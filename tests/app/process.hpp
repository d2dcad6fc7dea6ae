// A program that a test has started, and that ends with it.
#pragma once

#include "util/files.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

class Process {
public:
    explicit Process(std::vector<std::string> words)
    {
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, 0600);
        const int error = posix_spawnp(&id, arguments.front(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw std::system_error(error, std::generic_category(), words.front());
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { stop(); }

    /// Of one of our own programs.
    static std::string program(std::string_view name) { return filelib::installFolder() / "bin" / name; }

    /// Empty until a whole line has been printed.
    std::string firstLine() const
    {
        const std::string text = filelib::read(outputFile).value_or("");
        return text.substr(0, text.find('\n') == std::string::npos ? 0 : text.find('\n'));
    }

    /// Waits for the end.
    bool succeeds()
    {
        int status = 0;
        return id != 0 && waitpid(std::exchange(id, 0), &status, 0) > 0 && status == 0;
    }

    /// Asks it to end, and tells whether it did so in order.
    bool stop() { return id != 0 && kill(id, SIGTERM) == 0 && succeeds(); }

    /// Looks without waiting: nothing while it runs, then its exit code, or -1 when a signal ended it.
    std::optional<int> exitCode()
    {
        int status = 0;
        if (id != 0 && waitpid(id, &status, WNOHANG) == id) {
            id = 0;
            ended = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return ended;
    }

private:
    filelib::TemporaryFolder folder;
    Path outputFile = folder.path() / "output";
    pid_t id = 0;
    std::optional<int> ended;
};
