#pragma once
// DisableMapNodeType: the picture of a blocked ship-mode cell or frame cell. Values 0..15 are a
// bit set of blocked neighbours (left 1, up 2, right 4, down 8); the rest are special forms.
// The name is the last part of the shape's prefab path ("Prefab/DisableNode/Corner1Big").
#include <array>
#include <string>

enum class DisableMapNodeType : int {
    Point = 0,
    Head1 = 1,
    Head2 = 2,
    Head3 = 4,
    Head4 = 8,
    Corner1 = 3,
    Corner2 = 6,
    Corner3 = 12,
    Corner4 = 9,
    Two1 = 10,
    Two2 = 5,
    Side1 = 14,
    Side2 = 13,
    Side3 = 11,
    Side4 = 7,
    BigFull = 15,
    SmallFull = 16,
    Cross = 17,
    Corner1Big = 18,
    Corner2Big = 19,
    Corner3Big = 20,
    Corner4Big = 21,
    BigBottomSide = 22,
};

constexpr int kDisableMapNodeTypeCount = 23;

// The shape's name; a value outside the set gives its decimal digits.
std::string EnumName(DisableMapNodeType type);
// Every shape, in value order (for loading their prefabs).
const std::array<DisableMapNodeType, kDisableMapNodeTypeCount>& AllDisableMapNodeTypes();
bool IsCornerKind(DisableMapNodeType type);
// Neighbour bits of a blocked cell.
namespace DisableBits {
constexpr int Left = 1, Up = 2, Right = 4, Down = 8;
}
