#pragma once

#include "game/system/ApplicationDataVO.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

/// Owns the install record. Every setter but `setAgeLockAttempts` writes it to the database at once.
class ApplicationDataProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "ApplicationDataProxy";

    ApplicationDataProxy() : Proxy(NAME) {}

    /// Reads the record, or makes and stores one, and hands its parts to the options, language and analytics proxies.
    void init();
    /// Replaces the record with what the database holds.
    void refresh();

    /// Stores the current options and language.
    void requestOptionsSave();
    /// Writes the record if the options differ from the stored ones, or if its last save failed.
    void saveChangedOptions();
    /// Writes the record. Play goes on if it cannot be stored: the player is told, and the next save tries again.
    void save();

    /// A new id for an install: 32 hexadecimal digits.
    static std::string generateUserId();
    /// Gives each missing part of a stored record the defaults that the game then uses.
    static void completeRecord(ApplicationDataVO& data);
    const std::string& getUserId() const { return data().userId; }

    /// Whether any of the `ApplicationState` bits is set.
    bool hasState(std::uint32_t bits) const { return (data().state & bits) != 0; }
    /// Does nothing when any of the bits is set already.
    void addState(std::uint32_t bits);
    void removeState(std::uint32_t bits);

    // These four are harmless before `init`.
    bool shouldAutoLoginToGooglePlayServices() const { return _data && _data->shouldAutoLoginToGooglePlayServices; }
    void setShouldAutoLoginToGooglePlayServices(bool shouldLogin);
    std::string testGroupName() const { return _data ? _data->testGroupName : ""; }
    void setTestGroupName(std::string_view name);

    bool getAgeLock() const { return data().hasAgeLock; }
    void setAgeLock(bool hasAgeLock);
    double getUserAge() const { return data().userAge; }
    void setUserAge(int age);
    int getAgeLockAttempts() const { return data().ageLockAttempts; }
    void setAgeLockAttempts(int attempts) { data().ageLockAttempts = attempts; }
    void increaseAgeLockAttempts();
    double getAgeLockTimeout() const { return data().ageLockTimeout; }
    void setAgeLockTimeout(double secondsSinceEpoch);

    /// Null before `init`.
    Ptr<const ApplicationDataVO> proxyData() const { return _data; }

private:
    const ApplicationDataVO& data() const { return require(_data); }
    ApplicationDataVO& data() { return require(_data); }
    /// Takes the record from the database, and tells whether there is one.
    bool read();

    Ptr<ApplicationDataVO> _data;
    OptionsProxyDataVO _storedOptions;
};

} // namespace boxcar
