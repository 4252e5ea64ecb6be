#pragma once

#include "platform/services/AnalyticsClient.hpp"

#include <filesystem>

namespace boxcar {

/// Analytics that never leave the machine: one line of JSON per event, in a file that forgets its older half when
/// it is full. An event that cannot be written is lost, since a warning would only be one more event.
class AnalyticsFile final : public AnalyticsClient {
public:
    static constexpr std::size_t DEFAULT_MAX_BYTES = 256 * 1024;

    explicit AnalyticsFile(std::filesystem::path path, std::size_t maxBytes = DEFAULT_MAX_BYTES)
        : _path(std::move(path)), _maxBytes(maxBytes) {}

    /// Of the session, only the build is written.
    void start(const AnalyticsSession& session) override;
    void designEvent(std::string_view id, int value, std::string_view area) override;
    void businessEvent(std::string_view id, std::uint32_t amount, std::string_view currency,
                       std::string_view area) override;
    void errorEvent(std::string_view message, std::string_view severity, std::string_view area) override;
    void userEvent(const AnalyticsUserEventDataVO& user) override;
    /// Nothing is held once the game has started: every event is written at once. Those of the start wait for it to
    /// be over, since a start that fails leaves the save folder as it was.
    void send() override;
    ~AnalyticsFile() override;

private:
    void append(const std::string& line) const;
    std::string newerHalf() const;

    std::filesystem::path _path;
    std::size_t _maxBytes;
    mutable std::string _held;
};

} // namespace boxcar
