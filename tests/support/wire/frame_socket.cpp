#include "tests/support/wire/frame_socket.h"

#include <system_error>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {
namespace {

int Checked(int result, const char* action) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), action);
    return result;
}

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int NewSocket() {
    return Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket");
}

void Mutate(std::string& bytes, std::mt19937& random) {
    for (unsigned edits = 1 + random() % 3; edits > 0; --edits) {
        const size_t at = random() % (bytes.size() + 1);
        switch (random() % 4) {
            case 0: bytes.replace(at, 1, 1, static_cast<char>(random())); break;
            case 1: bytes.insert(at, 1 + random() % 200, "[{\"9-\\\xFF\x80"[random() % 9]); break;
            case 2: bytes.erase(at, 1 + random() % 8); break;
            default: bytes.resize(at);
        }
    }
}

}  // namespace

FrameSocket FrameSocket::Connect(int port) {
    FrameSocket socket(NewSocket());
    const sockaddr_in address = Loopback(port);
    Checked(connect(socket._descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), "connect");
    return socket;
}

FrameSocket FrameSocket::Listen() {
    FrameSocket socket(NewSocket());
    const sockaddr_in address = Loopback(0);
    Checked(bind(socket._descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), "bind");
    Checked(listen(socket._descriptor, SOMAXCONN), "listen");
    return socket;
}

FrameSocket::FrameSocket(int descriptor) : _descriptor(descriptor) {
    const timeval patience{.tv_sec = 60};
    const int on = 1;
    setsockopt(_descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

FrameSocket::FrameSocket(FrameSocket&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)), _reader(std::move(other._reader)) {}

FrameSocket::~FrameSocket() {
    if (_descriptor >= 0) close(_descriptor);
}

FrameSocket FrameSocket::Accept() const {
    return FrameSocket(Checked(TEMP_FAILURE_RETRY(accept4(_descriptor, nullptr, nullptr, SOCK_CLOEXEC)), "accept"));
}

int FrameSocket::Port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    Checked(getsockname(_descriptor, reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    return ntohs(address.sin_port);
}

void FrameSocket::SendBytes(std::string_view bytes) const {
    send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<Frame> FrameSocket::Receive() {
    while (true) {
        if (auto frame = _reader.Next()) return frame;
        char block[16384];
        const ssize_t count = TEMP_FAILURE_RETRY(recv(_descriptor, block, sizeof block, 0));
        if (count < 0 && errno == EAGAIN) throw std::runtime_error("No frame came");
        if (count <= 0) return std::nullopt;
        _reader.Append({block, static_cast<size_t>(count)});
    }
}

std::vector<Frame> FrameSocket::Finish() {
    shutdown(_descriptor, SHUT_WR);
    std::vector<Frame> frames;
    while (auto frame = Receive()) frames.push_back(std::move(*frame));
    return frames;
}

std::string Mutated(Frame frame, std::mt19937& random) {
    const bool keepsFraming = random() % 4 != 0;
    if (keepsFraming) Mutate(frame.body, random);
    std::string bytes = Pack(frame);
    if (!keepsFraming) Mutate(bytes, random);
    return bytes;
}

}  // namespace Testing
