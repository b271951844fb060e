/*
 * Runs a program as a child with pipes on its standard input and output and talks to it a line at
 * a time. Ask writes a command, then ReadLine gathers output in a buffer until it holds a whole
 * line or the time is up. Once ExitStatus has collected the child's end, the process id becomes
 * -1, which keeps Signal and the destructor from touching a process that is no longer ours.
 */
#include "tools/monkey/DriverProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace {

// A pipe may take only part of the text, so writing goes on from `done`; a call interrupted by a
// signal is simply tried again.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

DriverProcess::DriverProcess(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& errorLog) {
    // A child that died must show as a failed write, not end the monkey.
    ::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    _pid = ::fork();
    if (_pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    // The child puts its pipe ends on standard input and output, then closes the four originals. A
    // copy of in[1] left open here would keep its own input from ever ending when the parent
    // closes its side.
    if (_pid == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        // If the log cannot be opened, the child keeps the parent's standard error.
        const int log = ::open(errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) ::dup2(log, STDERR_FILENO);
        ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        // execv needs the null at the end and returns only when it fails. _exit then leaves
        // without running the parent's copied exit handlers, and the parent sees "exit 127".
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    // The parent has closed the child's ends by now: with out[1] still open here, reading would
    // never meet the end of the output after the child dies.
    _toChild = in[1];
    _fromChild = out[0];
}

DriverProcess::~DriverProcess() {
    if (_toChild >= 0) ::close(_toChild);
    if (_fromChild >= 0) ::close(_fromChild);
    // Still positive only while the child has not been collected. SIGKILL cannot be ignored, so
    // the wait ends and no zombie stays behind.
    if (_pid > 0) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
}

std::optional<nlohmann::json> DriverProcess::Ask(const std::string& command, int timeoutSeconds) {
    _failure.clear();
    if (!WriteAll(_toChild, command + "\n")) {
        _failure = "crash (" + ExitStatus(true) + ") before '" + command + "'";
        return std::nullopt;
    }
    const std::optional<std::string> line = ReadLine(timeoutSeconds);
    if (!line) return std::nullopt;
    // With false as third argument, bad JSON gives a discarded value instead of an exception. An
    // answer whose "ok" is false still goes back to the caller; only a missing "ok" makes it
    // unreadable.
    nlohmann::json answer = nlohmann::json::parse(*line, nullptr, false);
    if (answer.is_discarded() || !answer.is_object() || !answer.contains("ok")) {
        _failure = "unreadable answer '" + *line + "'";
        return std::nullopt;
    }
    return answer;
}

void DriverProcess::Send(const std::string& command) { WriteAll(_toChild, command + "\n"); }

std::optional<std::string> DriverProcess::ReadLine(int timeoutSeconds) {
    // Fixed once for the whole line, so output that trickles in without a line end cannot stretch
    // the time-out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (true) {
        // The buffer comes before the pipe: one read may bring more than a line, and the rest
        // waits here for the next call.
        if (const auto end = _pending.find('\n'); end != std::string::npos) {
            std::string line = _pending.substr(0, end);
            _pending.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            _failure = "hang (no answer in " + std::to_string(timeoutSeconds) + " s)";
            return std::nullopt;
        }
        pollfd p{_fromChild, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char buffer[65536];
        const ssize_t n = ::read(_fromChild, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Reading 0 bytes is the end of the output.
        if (n <= 0) {
            _failure = "crash (" + ExitStatus(true) + ")";
            return std::nullopt;
        }
        _pending.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string DriverProcess::Finish(int timeoutSeconds) {
    ::close(_toChild);
    // Keeps the destructor from closing the same number again, which may belong to another file by
    // then.
    _toChild = -1;
    // Ten looks a second: a time-out of 5 makes 50 looks, 100 ms apart.
    for (int waited = 0; waited < timeoutSeconds * 10; ++waited) {
        const std::string status = ExitStatus(false);
        if (!status.empty()) return status;
        ::usleep(100000);
    }
    return "hang (still running " + std::to_string(timeoutSeconds) + " s after its input ended)";
}

void DriverProcess::Signal(int signal) {
    // kill with 0 or -1 would reach a whole group of processes rather than one.
    if (_pid > 0) ::kill(_pid, signal);
}

// "exit 0", "exit N" or "signal N"; empty while it runs (when not waiting).
std::string DriverProcess::ExitStatus(bool wait) {
    if (_pid <= 0) return "gone";
    int status = 0;
    const pid_t done = ::waitpid(_pid, &status, wait ? 0 : WNOHANG);
    // Only a look without waiting gives 0: the child still runs.
    if (done == 0) return "";
    // The system may hand a collected id to another process, so it is forgotten here and later
    // calls answer "gone".
    _pid = -1;
    if (done < 0) return "gone";
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "exit " + std::to_string(WEXITSTATUS(status));
}
