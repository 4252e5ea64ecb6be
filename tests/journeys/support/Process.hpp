#pragma once

#include "support/TemporaryDirectory.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace boxcar::test {

/// Polls until the condition holds. It gives up, and throws, only after far longer than a busy machine needs.
void await(const std::function<bool()>& condition, const std::function<std::string()>& describeWhat);

/// Another program. It ends with this object at the latest, or with the test's process.
class Process {
public:
    explicit Process(std::vector<std::string> commandLine);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// What it has written so far, errors included.
    std::string output() const;
    void send(int signal) const;
    bool hasEnded();
    /// Waits for the exit code; death by a signal gives -1.
    int exitCode();
    /// The system's number for it.
    int id() const { return _id; }

private:
    TemporaryDirectory _directory;
    int _id = 0;
    std::optional<int> _exitCode;
};

} // namespace boxcar::test
