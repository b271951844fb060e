#pragma once
// The game's headless driver in a child process: commands go to its standard input, one
// line of JSON comes back for each. A missing answer within the time-out is a hang, the end
// of its output is a crash; both are told as what happened, never thrown.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class DriverProcess {
public:
    // Starts `program` with `arguments`; its standard error goes to `errorLog` (appended).
    DriverProcess(const std::string& program, const std::vector<std::string>& arguments, const std::string& errorLog);
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    // The answer to one command; nothing when none came (see Failure()).
    std::optional<nlohmann::json> Ask(const std::string& command, int timeoutSeconds);
    // Sends a command and reads no answer: for a game about to be killed mid-command.
    void Send(const std::string& command);
    // Closes its input and waits for it to end: "exit N", "signal N" or "hang (…)".
    std::string Finish(int timeoutSeconds);
    // Sends it a signal (SIGTERM: the way a system stops a program).
    void Signal(int signal);
    // Why the last Ask had no answer: "hang", "crash (…)" or "unreadable answer …".
    const std::string& Failure() const { return _failure; }

private:
    std::optional<std::string> ReadLine(int timeoutSeconds);
    std::string ExitStatus(bool wait);

    pid_t _pid = -1;
    int _toChild = -1, _fromChild = -1;
    std::string _pending, _failure;
};
