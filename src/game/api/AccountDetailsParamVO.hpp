#pragma once

namespace boxcar {

/// The parameter of the service action `ACCOUNT_CREATED`.
struct AccountDetailsParamVO {
    bool accountDifficulty = false;
};

} // namespace boxcar
