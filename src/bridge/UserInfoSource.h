#pragma once
// UserInfoSource: where GameSdk's user-info refresh reads the player's account id, level and
// coins. Those live in the profile, above the bridge, so the profile side installs itself here
// (see Seam); the fallback reports an empty account at level 0 with no coins. Main thread.
#include "platform/core/Seam.h"

#include <cstdint>
#include <string>

namespace Zintra {

class IUserInfoSource {
public:
    virtual ~IUserInfoSource() = default;
    // The profile's userId (empty before the online start-up has completed).
    virtual std::string AccountId() { return {}; }
    // The profile's curLevel (0-based).
    virtual std::int32_t RoleLevel() { return 0; }
    // The coin count.
    virtual std::int32_t Currency() { return 0; }
};

using UserInfoSource = Seam<IUserInfoSource>;

}  // namespace Zintra

template <>
Zintra::IUserInfoSource& Zintra::UserInfoSource::Fallback();
