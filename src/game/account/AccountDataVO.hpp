#pragma once

#include "records/PlayerDataVO.hpp"

#include <string>
#include <string_view>

namespace boxcar {

/// One player profile on this device. Changes reach the database with the next save.
struct AccountDataVO {
    static constexpr std::string_view ALIAS = "AccountDataVO";

    /// The id of the account's row; -1 until there is one.
    int id = -1;
    std::string name;
    PlayerGenderType gender = PlayerGenderType::MALE;
    /// Set on the current account, so that the next start finds it again.
    bool isActive = false;
    /// True is the hard setting.
    bool difficulty = true;
    std::string nativeSave;
    bool nativeLoadComplete = true;
    bool firstTime = true;
    bool emailSent = false;
    bool googleSignedInEarlier = false;
    bool googleAttemptedToSignInEarlier = false;

    /// The text key of the name that stands in when the player gives none.
    std::string_view defaultNameKey() const { return gender == PlayerGenderType::MALE ? "cowboy" : "cowgirl"; }

    void fields(auto& field) {
        field("id", id);
        field("name", name);
        field("gender", gender);
        field("isActive", isActive);
        field("difficulty", difficulty);
        field("nativeSave", nativeSave);
        field("nativeLoadComplete", nativeLoadComplete);
        field("firstTime", firstTime);
        field("emailSent", emailSent);
        field("googleSignedInEarlier", googleSignedInEarlier);
        field("googleAttemptedToSignInEarlier", googleAttemptedToSignInEarlier);
    }
};

/// The body of `CREATE_ACCOUNT`.
struct CreateAccountParamVO {
    std::string name;
    bool proDifficulty = false;
    PlayerGenderType gender = PlayerGenderType::MALE;
    bool facebookLogin = false;
};

/// The body of `CHANGE_CURRENT_ACCOUNT`.
struct ChangeCurrentAccountParamVO {
    int accountId = 0;
};

} // namespace boxcar
