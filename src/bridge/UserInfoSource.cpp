/*
 * Provides the shared fallback source, whose base-class defaults describe an empty account.
 */
#include "bridge/UserInfoSource.h"

template <>
Zintra::IUserInfoSource& Zintra::UserInfoSource::Fallback() {
    static Zintra::IUserInfoSource empty;
    return empty;
}
