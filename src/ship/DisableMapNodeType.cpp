/*
 * Turns the shapes of blocked cells into names, lists them all and tells which are corners. The
 * names matter beyond display: they complete prefab paths, and IsCornerKind searches them, so
 * renaming one can change both.
 */
#include "ship/DisableMapNodeType.h"

// Values up to 15 are sums of neighbour bits: left 1 + up 2 = 3 gives "Corner1", and up 2 + right
// 4 + down 8 = 14 gives "Side1".
std::string EnumName(DisableMapNodeType type) {
    switch (type) {
        case DisableMapNodeType::Point:
            return "Point";
        case DisableMapNodeType::Head1:
            return "Head1";
        case DisableMapNodeType::Head2:
            return "Head2";
        case DisableMapNodeType::Head3:
            return "Head3";
        case DisableMapNodeType::Head4:
            return "Head4";
        case DisableMapNodeType::Corner1:
            return "Corner1";
        case DisableMapNodeType::Corner2:
            return "Corner2";
        case DisableMapNodeType::Corner3:
            return "Corner3";
        case DisableMapNodeType::Corner4:
            return "Corner4";
        case DisableMapNodeType::Two1:
            return "Two1";
        case DisableMapNodeType::Two2:
            return "Two2";
        case DisableMapNodeType::Side1:
            return "Side1";
        case DisableMapNodeType::Side2:
            return "Side2";
        case DisableMapNodeType::Side3:
            return "Side3";
        case DisableMapNodeType::Side4:
            return "Side4";
        case DisableMapNodeType::BigFull:
            return "BigFull";
        case DisableMapNodeType::SmallFull:
            return "SmallFull";
        case DisableMapNodeType::Cross:
            return "Cross";
        case DisableMapNodeType::Corner1Big:
            return "Corner1Big";
        case DisableMapNodeType::Corner2Big:
            return "Corner2Big";
        case DisableMapNodeType::Corner3Big:
            return "Corner3Big";
        case DisableMapNodeType::Corner4Big:
            return "Corner4Big";
        case DisableMapNodeType::BigBottomSide:
            return "BigBottomSide";
    }
    // Reached only by a value that matches no case, for example 23, which gives "23".
    return std::to_string(static_cast<int>(type));
}

const std::array<DisableMapNodeType, kDisableMapNodeTypeCount>& AllDisableMapNodeTypes() {
    static const std::array<DisableMapNodeType, kDisableMapNodeTypeCount> all = [] {
        std::array<DisableMapNodeType, kDisableMapNodeTypeCount> a{};
        // Casting the index works because the enum's values run from 0 to 22 without a gap. A new
        // shape must take the next value and raise kDisableMapNodeTypeCount, or it is left out
        // here.
        for (int i = 0; i < kDisableMapNodeTypeCount; ++i)
            a[i] = static_cast<DisableMapNodeType>(i);
        return a;
    }();
    return all;
}

// True for Corner1 to Corner4 and their Big forms. A new shape with "Corner" in its name would
// count as well.
bool IsCornerKind(DisableMapNodeType type) {
    return EnumName(type).find("Corner") != std::string::npos;
}
