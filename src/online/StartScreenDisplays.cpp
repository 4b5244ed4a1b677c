/*
 * Supplies the shared default whose refresh does nothing.
 */
#include "online/StartScreenDisplays.h"

template <>
IStartScreenDisplays& StartScreenDisplays::Fallback() {
    static IStartScreenDisplays none;
    return none;
}
