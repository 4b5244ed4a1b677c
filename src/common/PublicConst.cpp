/*
 * Defines the game's fixed tables of colours, prices, levels and positions. Entries carry no keys:
 * the index is the key, so inserting or reordering one shifts the meaning of those after it.
 * Several tables are copies of others, which have to be defined earlier in the file.
 */
#include "common/PublicConst.h"

namespace {
// Maps 0..255 to 0..1 with full opacity: (127, 207, 112) becomes about (0.498, 0.812, 0.439, 1).
// The divisor must be a float, as integer division would turn every value below 255 into 0.
constexpr glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
}  // namespace

const std::array<glm::vec4, 10> PublicConst::Colors = {
    Rgb(127, 207, 112), Rgb(221, 246, 189), Rgb(10, 201, 158), Rgb(157, 107, 205), Rgb(194, 37, 64),
    Rgb(15, 191, 255),  Rgb(255, 105, 246), Rgb(240, 201, 48), Rgb(214, 162, 72),  Rgb(236, 108, 14)};
const std::array<glm::vec4, 10> PublicConst::skinEmissionColors = {
    Rgb(10, 28, 7), Rgb(15, 16, 11), Rgb(0, 25, 15),  Rgb(30, 14, 53), Rgb(75, 26, 29),
    Rgb(0, 27, 51), Rgb(25, 25, 25), Rgb(40, 27, 2), Rgb(26, 15, 10), Rgb(25, 25, 25)};
// The entries follow the order of ColorType: entry 1 is orange, entry 4 red and entry 9 nearly
// white. None (-1) and Max (10) lie outside the ten entries.
const std::array<glm::vec4, 10> PublicConst::ShipRoleColors = {
    Rgb(85, 225, 50),  Rgb(255, 150, 36), Rgb(49, 255, 247), Rgb(233, 49, 255), Rgb(255, 50, 73),
    Rgb(49, 142, 255), Rgb(255, 147, 170), Rgb(255, 235, 1), Rgb(40, 160, 160), Rgb(240, 240, 240)};
// Darker partners of ShipRoleColors at the same index: entry 0 goes from (85, 225, 50) to (60,
// 160, 35). A colour changed there needs its partner changed here.
const std::array<glm::vec4, 10> PublicConst::ShipRoleOutLineColors = {
    Rgb(60, 160, 35), Rgb(190, 111, 35), Rgb(30, 160, 155), Rgb(170, 25, 188), Rgb(165, 30, 45),
    Rgb(25, 90, 165), Rgb(180, 105, 120), Rgb(200, 180, 1), Rgb(50, 80, 100),  Rgb(185, 185, 185)};
// A copy by value, so an edit to skinEmissionColors reaches both tables. The source must stay
// above this line, or the copy could be taken before it is filled.
const std::array<glm::vec4, 10> PublicConst::shipRoleSkinEmissionColors = PublicConst::skinEmissionColors;
const std::array<bool, 10> PublicConst::openEmissions = {true, true, true, true, true,
                                                         true, true, true, true, true};
const std::array<bool, 10> PublicConst::shipRoleOpenEmissions = PublicConst::openEmissions;
const std::array<float, 10> PublicConst::skinEmissionSmoothnesses = {0.7f, 0.7f, 0.7f, 0.7f, 0.7f,
                                                                     0.7f, 0.7f, 0.7f, 0.7f, 0.7f};
const std::array<float, 10> PublicConst::shipRoleSkinEmissionSmoothnesses =
    PublicConst::skinEmissionSmoothnesses;
const glm::vec4 PublicConst::GrayColor = Rgb(50, 50, 50);
const std::array<glm::vec4, 2> PublicConst::freeChallengeColor = {Rgb(71, 122, 43), Rgb(12, 103, 0)};
const std::array<glm::vec4, 2> PublicConst::adsChallengeColor = {Rgb(207, 78, 8), Rgb(207, 78, 8)};

// Indexed by BusSeatType through SeatCount, which takes its range from this array's size; a new
// bus type without an entry here would count 0 seats.
const std::array<int, 3> PublicConst::BusTypeCapability = {4, 6, 10};
// In the order of LevelConfigFolderType: Daily is 0, and Normal, at 2, is the folder without a
// prefix.
const std::array<std::string, 5> PublicConst::LevelConfigFolderNames = {
    "DailyLevels", "EasyLevels", "Levels", "MidLevels", "SafeLevels"};
// Three entries, matching the boosters 0..2 of ItemType; Coin (4) has none.
const std::array<int, 3> PublicConst::ItemUnLockLevel = {1, 1, 1};
const std::array<int, 3> PublicConst::ItemPrice = {900, 900, 900};
const std::array<int, 9> PublicConst::CarPrice = {0, 1000, 1500, 2500, 4000, 4000, 4000, 4000, 4000};
// Copied from CarPrice, so a changed car price changes the ship price too.
const std::array<int, 9> PublicConst::ShipPrice = PublicConst::CarPrice;
const std::vector<int> PublicConst::HideSkinIndex = {1, 2, 3};
const std::vector<int> PublicConst::ShipHideSkinIndex = {7};
// Several indices share a value, such as 2 and 3, which both give 1, so an index can't be
// recovered from its value.
const std::array<int, 9> PublicConst::SkinViewShowIndex = {5, 3, 1, 1, 4, 4, 7, 7, 6};
// Equal to the car table but written out, so an edit to one leaves the other as it was.
const std::array<int, 9> PublicConst::ShipSkinViewShowIndex = {5, 3, 1, 1, 4, 4, 7, 7, 6};
// Ascending, with a first gap of 30 and steps of 20 after it.
const std::vector<int> PublicConst::OpenBuySkinTipLevel = {23, 53, 73, 93, 113, 133, 153};
const std::vector<int> PublicConst::ShipOpenBuySkinTipLevel = {23, 53, 73, 93, 113, 133, 153};

// The first element names its type because a bare brace there would be read as opening the array's
// inner storage, and the list wouldn't compile.
const std::array<glm::vec2, 9> PublicConst::MainCarShadowPos = {
    glm::vec2(128, 37), {128, 35}, {128, 34}, {120, 48}, {119, 34.7f},
    {125, 44.7f},       {120.5f, 58.6f}, {122, 49}, {119, 59}};
const std::array<glm::vec2, 9> PublicConst::MainCarShadowSize = {
    glm::vec2(504, 155), {628, 221}, {627, 155}, {0, 155}, {289, 66},
    {289, 66},           {289, 66},  {289, 66},  {289, 66}};
const std::array<glm::vec2, 9> PublicConst::MainCarWeiQiPos = {
    glm::vec2(242.7f, 24.9f), {-310, -93}, {-284, -99}, {-305, -88}, {235.1f, 31.3f},
    {216, 27},                {-300, -80}, {-294, -80}, {-315, 48}};
// Only entries 0, 4 and 5 differ from MainCarWeiQiPos; the other six repeat its numbers.
const std::array<glm::vec2, 9> PublicConst::MainShipWeiQiPos = {
    glm::vec2(-250, -99), {-310, -93}, {-284, -99}, {-305, -88}, {-302, -88},
    {-300, -80},          {-300, -80}, {-294, -80}, {-315, 48}};
const std::array<glm::vec2, 9> PublicConst::ShipMainSkinPos = {
    glm::vec2(-45, -65), {-45, -65}, {-45, -65}, {-45, -65}, {-45, -65},
    {-45, -65},          {-45, -65}, {-45, -65}, {-45, -65}};
const std::array<glm::vec2, 9> PublicConst::MainShipOffsetPos = {
    glm::vec2(89, -240), {20, -259}, {31, -229}, {88, -235}, {73, -262},
    {34, -248},          {92, -248}, {135, -209}, {90, -254}};
// Eleven entries, unlike the nine of the tables around it; x and y vary while z stays at -2.47.
const std::array<glm::vec3, 11> PublicConst::SceneBgBuildingPos = {
    glm::vec3(1.75f, -0.27f, -2.47f), {1.67f, -0.04f, -2.47f}, {1.78f, -0.16f, -2.47f},
    {1.85f, -0.03f, -2.47f},          {1.12f, -0.36f, -2.47f}, {2.13f, 0.06f, -2.47f},
    {1.9f, 0.01f, -2.47f},            {1.94f, -0.09f, -2.47f}, {1.68f, -0.25f, -2.47f},
    {2.05f, -0.13f, -2.47f},          {1.68f, -0.23f, -2.47f}};
// Only entries 1 and 2 shift sideways, by 1.6 and 1.4.
const std::array<glm::vec3, 9> PublicConst::ShipBoardPos = {
    glm::vec3(0, 0, 1), {1.6f, 0, 1}, {1.4f, 0, 1}, {0, 0, 1}, {0, 0, 1},
    {0, 0, 1},          {0, 0, 1},    {0, 0, 1},    {0, 0, 1}};
const std::array<float, 4> PublicConst::TunnelNumPosZ = {0.157f, 0, 0.28f, 0};
// Read together with IcePosY at the same index: entry 0 pairs z -0.534 with y 1.85.
const std::array<float, 5> PublicConst::IcePosZ = {-0.534f, -0.507f, -0.6f, -0.615f, -0.43f};
const std::array<float, 5> PublicConst::IcePosY = {1.85f, 1.694f, 1.722f, 1.535f, 1.92f};
// Never rises with the index: 1.25 for the first three entries, then down to 0.85 at the last.
const std::array<float, 9> PublicConst::mapScaleRate = {1.25f, 1.25f, 1.25f, 1.2f, 1.15f,
                                                        1.1f,  1.0f,  0.95f, 0.85f};
