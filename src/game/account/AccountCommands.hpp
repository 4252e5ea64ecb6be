#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Registers the stored accounts and makes the active one, or else the first, current.
class LoadAllAccountsCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Stores a new account and makes it current. Body: a `CreateAccountParamVO`.
class CreateAccountCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Makes an account current and loads its game state. Body: a `ChangeCurrentAccountParamVO`.
class ChangeCurrentAccountCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Deletes an account with its game state. Body: the `AccountDataVO`.
class RemoveAccountCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
