/*
 * Supplies the shared default that grants nothing and reports false.
 */
#include "online/ServerRewards.h"

template <>
Kelto::IServerRewards& Kelto::ServerRewards::Fallback() {
    static Kelto::IServerRewards none;
    return none;
}
