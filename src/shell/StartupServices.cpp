/*
 * Gives the seam one shared instance with the default offline behaviour.
 */
#include "shell/StartupServices.h"

template <>
IStartupServices& StartupServices::Fallback() {
    static IStartupServices offline;
    return offline;
}
