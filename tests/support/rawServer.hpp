// A port on loopback that answers one connection with the very bytes it is given, at once or a few at a time.
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

class RawServer {
public:
    RawServer()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/game", ntohs(address.sin_port));
    }
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;
    ~RawServer()
    {
        ::shutdown(listener, SHUT_RDWR);
        request();
        ::close(listener);
    }

    /// Answers once the request has ended with `ending`.
    void answer(std::string bytes, std::string ending = "\r\n\r\n") { serve(std::move(bytes), std::move(ending), {}); }

    /// Answers one byte at a time, with `pause` before each, until the bytes run out or the client hangs up.
    void trickle(std::string bytes, std::chrono::milliseconds pause) { serve(std::move(bytes), "\r\n\r\n", pause); }

    const std::string& request()
    {
        if (thread.joinable())
            thread.join();
        return received;
    }

    /// Whether the client hung up before the last byte went out; read after `request`.
    bool wasCutOff() { return request(), sent < bytes.size(); }

    std::string url;

private:
    void serve(std::string answer, std::string ending, std::chrono::milliseconds pause)
    {
        bytes = std::move(answer);
        ::listen(listener, 1);
        thread = std::thread([=, this] {
            const int peer = ::accept(listener, nullptr, nullptr);
            for (char byte = 0; !received.ends_with(ending) && ::read(peer, &byte, 1) == 1;)
                received += byte;
            // Closing on a body left unread would reset the line, and a slow client would lose the answer's end.
            for (std::size_t left = bodyLeft(), got = 0; left > 0; left -= got) {
                char chunk[256];
                const auto count = ::read(peer, chunk, std::min(left, sizeof chunk));
                if (count <= 0)
                    break;
                got = static_cast<std::size_t>(count);
                received.append(chunk, got);
            }
            if (pause.count() == 0)
                sent = static_cast<std::size_t>(
                    std::max<ssize_t>(::send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL), 0));
            for (; pause.count() > 0 && sent < bytes.size(); ++sent) {
                std::this_thread::sleep_for(pause);
                if (::send(peer, bytes.data() + sent, 1, MSG_NOSIGNAL) != 1)
                    break;
            }
            ::close(peer);
        });
    }

    /// What the request's length announces beyond its head, where only the head has been read.
    std::size_t bodyLeft() const
    {
        constexpr std::string_view lengthHeader = "\r\nContent-Length: ";
        const auto head = received.find("\r\n\r\n");
        const auto at = received.find(lengthHeader);
        if (head == std::string::npos || head + 4 != received.size() || at == std::string::npos || at > head)
            return 0;
        return std::stoul(received.substr(at + lengthHeader.size()));
    }

    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    std::string received;
    std::string bytes;
    std::size_t sent = 0;
    std::thread thread;
};
