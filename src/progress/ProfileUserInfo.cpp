/*
 * Answers each query straight from PlayerInfoCtrl and caches nothing, so successive calls can
 * differ.
 */
#include "progress/ProfileUserInfo.h"

#include "progress/PlayerInfoCtrl.h"

std::string ProfileUserInfo::AccountId() {
    return PlayerInfoCtrl::userId;
}

std::int32_t ProfileUserInfo::RoleLevel() {
    return PlayerInfoCtrl::curLevel();
}

std::int32_t ProfileUserInfo::Currency() {
    return PlayerInfoCtrl::GetCoinCount();
}
