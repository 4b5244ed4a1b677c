/*
 * Holds compile-time settings and lookup tables for the game, with no behaviour of its own. The
 * scalar settings are constexpr, so their values live here and a change recompiles every file that
 * includes this header. The arrays and vectors are only declared here and need exactly one
 * definition in a source file. Nothing checks a subscript, so each reader must keep its index
 * inside the declared size. ConfigCtrl::CurLevelFolderName shows the pattern by testing its index
 * before it reads a folder name.
 */
#pragma once
// PublicConst: the fixed tables and tuning numbers shared by both puzzles and the screens.
// Colours are RGBA floats (channel / 255). Colour tables are indexed by ColorType value 0..9,
// skin tables by skin index.
#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

// The struct is used as a namespace and is never meant to carry per-object data. Level files store
// a colour as index + 1 (see BusConfig), so a stored 1 reads Colors[0] and a stored 10 reads
// Colors[9]; subtract 1 before indexing.
struct PublicConst {
    // Colours.
    static const std::array<glm::vec4, 10> Colors;
    static const std::array<glm::vec4, 10> skinEmissionColors;
    static const std::array<glm::vec4, 10> ShipRoleColors;
    static const std::array<glm::vec4, 10> ShipRoleOutLineColors;
    static const std::array<glm::vec4, 10> shipRoleSkinEmissionColors;
    // A std::array given fewer initialisers than its size fills the rest with false or zero and
    // still compiles, so a new colour needs the size here and every parallel table changed
    // together.
    static const std::array<bool, 10> openEmissions;
    static const std::array<bool, 10> shipRoleOpenEmissions;
    static const std::array<float, 10> skinEmissionSmoothnesses;
    static const std::array<float, 10> shipRoleSkinEmissionSmoothnesses;
    static const glm::vec4 GrayColor;
    // Ship start button: [0] when the day is free, [1] when it needs a video.
    static const std::array<glm::vec4, 2> freeChallengeColor;
    static const std::array<glm::vec4, 2> adsChallengeColor;

    // Integer and text tables.
    static const std::array<int, 3> BusTypeCapability;
    // Indexed by the numeric value of LevelConfigFolderType, so the order must match that enum.
    // The text becomes a path segment, as in Config/Levels/<name>/<level>.
    static const std::array<std::string, 5> LevelConfigFolderNames;
    static const std::array<int, 3> ItemUnLockLevel;
    static const std::array<int, 3> ItemPrice;
    static const std::array<int, 9> CarPrice;
    static const std::array<int, 9> ShipPrice;
    // Smaller than the nine slots of CarPrice: a loop bounded by SkinMax visits indexes 0..5 and
    // leaves 6..8 alone. ShipSkinMax covers all nine slots of ShipPrice.
    static constexpr int SkinMax = 6;
    static constexpr int ShipSkinMax = 9;
    // A vector, unlike the fixed tables around it, so its length comes from the definition; use
    // size() and allow for an empty list.
    static const std::vector<int> HideSkinIndex;
    static const std::vector<int> ShipHideSkinIndex;
    static const std::array<int, 9> SkinViewShowIndex;
    static const std::array<int, 9> ShipSkinViewShowIndex;
    static const std::vector<int> OpenBuySkinTipLevel;
    static const std::vector<int> ShipOpenBuySkinTipLevel;

    // Positions (interface units, or scene units where noted).
    static const std::array<glm::vec2, 9> MainCarShadowPos;
    static const std::array<glm::vec2, 9> MainCarShadowSize;
    static const std::array<glm::vec2, 9> MainCarWeiQiPos;
    static const std::array<glm::vec2, 9> MainShipWeiQiPos;
    static const std::array<glm::vec2, 9> ShipMainSkinPos;
    static const std::array<glm::vec2, 9> MainShipOffsetPos;
    static const std::array<glm::vec3, 11> SceneBgBuildingPos;  // scene, per background id
    static const std::array<glm::vec3, 9> ShipBoardPos;         // scene
    static const std::array<float, 4> TunnelNumPosZ;            // by TunnelOrientation
    // Valid subscripts are 0..4, and IcePosY has the same length, so keep both tables in step when
    // adding a step.
    static const std::array<float, 5> IcePosZ;                  // by frozen count
    static const std::array<float, 5> IcePosY;
    static const std::array<float, 9> mapScaleRate;

    // Named numbers.
    static constexpr int DesignScreenWidth = 768;
    // Height over width is 1425 / 768, about 1.855. Utility::GetScreenRate uses the same order, so
    // a larger result there means a screen taller in proportion than the design.
    static constexpr int DesignScreenHeight = 1425;
    static constexpr float BusMoveSpeed = 30;
    // At 12 against BusMoveSpeed's 30, the same distance takes 2.5 times as long.
    static constexpr float BusRetreatSpeed = 12;
    static constexpr float BusSliderMoveSpeed = 2.5f;
    static constexpr float BusSliderOffset = 1.4f;
    static constexpr float HelicopterMoveSpeed = 10;
    static constexpr float HelicopterDownSpeed = 5;
    static constexpr float SceneLeftBoundary = -11.5f;
    static constexpr float SceneRightBoundary = 11.5f;
    static constexpr float SceneTopBoundary = 20;
    // The vertical range is not centred on zero: -9 to 20 is 29 units with its middle at 5.5,
    // while the horizontal range is 23 units centred on 0.
    static constexpr float SceneBottomBoundary = -9;
    static constexpr float RoleMoveSpeed = 6.5f;
    static constexpr float RoleInitMoveSpeed = 10;
    static constexpr float ScenePassengerOffset = 1;
    static constexpr int ResetPassengerColorCount = 30;
    static constexpr float FinishEffWait = 1.5f;
    static constexpr float FloatingTime = 1.2f;
    static constexpr float faceShowRangeMin = 3;
    // Minimum and maximum come in pairs here and for the dance range below; keep each minimum at
    // or below its maximum.
    static constexpr float faceShowRangeMax = 5;
    static constexpr float danceShowRangeMin = 1;
    static constexpr float danceShowRangeMax = 2.5f;
    static constexpr float faceShowTime = 1;
    static constexpr float FinishArrowSpeed1 = 30;
    static constexpr float FinishArrowSpeed2 = 45;
    static constexpr float FinishArrowSpeed3 = 55;
    static constexpr float CollectionSliderMoveSpeed = 0.35f;
    static constexpr float CollectActSliderMoveSpeed = 2.5f;
    static constexpr float CrystalFlyOffsetDelayTime = 0.08f;
    static constexpr float perCrystalAddPercent = 0.05f;
    static constexpr float ShipMoveSpeed = 2;
    static constexpr float ShipRoleMoveSpeed = 10;
    static constexpr int InitChainCount = 2;
    static constexpr float PassengerOutLineWidth = 0.8f;
    static constexpr int UseItemTipLevel = 20;
    static constexpr int UseItemTipCount = 2;
    static constexpr int CountingWinOpenScoreView = 5;
    static constexpr int ShopSlotFreeCoin = 100;
    static constexpr int InterstitialOpenLevel = 0;
    static constexpr float InterstitialPlayRate = 1.0f;
};

// Levels (counted from 1) at which features open.
struct FunOpenCondition {
    // Compare these with a level number, not a table index: ConfigCtrl::GetLevelData takes indexes
    // from 0, so level 5 is index 4.
    static constexpr int CollectActOpenLevel = 5;
    static constexpr int ShowBannerAdLevel = 5;
    static constexpr int FinishDouble = 3;
    static constexpr int FinishAdsDouble = 5;
    static constexpr int InAdOpenLevel = 2;
    static constexpr int PyramidActOpenLevel = 7;
};

// Sprite name stems; the using screen appends an index or a state.
struct SpriteNamePre {
    static constexpr const char* LevelDifImgName = "BossDif";
    static constexpr const char* StartBtnImg = "StartBtnDif";
    static constexpr const char* GameSceneTitleBg = "TopBgDif";
    static constexpr const char* ItemIconName = "ItemType";
    static constexpr const char* ItemIconLockName = "ItemTypeLock";
    static constexpr const char* ItemBgName = "ItemBg";
    static constexpr const char* SwitchOff = "switchOff";
    static constexpr const char* SwitchOn = "switchOn";
    // The stem already ends in a zero, so appending 3 gives "dk03" but appending 10 gives "dk010".
    static constexpr const char* SkinItemImgName = "dk0";
    // Convert a stem to std::string before appending. These are plain char pointers, so
    // SkinImgName + 3 compiles as pointer arithmetic and yields "n_icon_" instead of
    // "skin_icon_3".
    static constexpr const char* SkinImgName = "skin_icon_";
    static constexpr const char* ShopCoinIcon = "ShopCoin";
    static constexpr const char* RoleType = "roleType";
    static constexpr const char* CollectViewItemNumBg = "NumBg";
};
