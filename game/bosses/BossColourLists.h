/*
 * Supplies constant tables of object paths that other code joins and looks up.
 * BossDesign::ColourPaths appends each suffix to each prefix of a group with nothing in between,
 * and a design row in BossDesign.h names the list its kind uses. BossControllerOf::Tint then
 * searches for each joined path below the boss root and logs a path without a sprite, so a name
 * that matches no object leaves that sprite in its own colour and stops nothing.
 */
#pragma once
// The sprites each kind of boss tints from stage 10 on, as paths below the boss root, in the
// order they are tinted. Written as groups (each suffix below each prefix) because the hulls
// repeat their hatches, engines and wings on both sides.
#include <array>
#include <span>
#include <string_view>

namespace mokiri {

// Owns no text: both members only view arrays, which must outlive the group. The arrays below are
// namespace constants and so last for the whole program. A group stands for prefixes times
// suffixes paths, so an empty span on either side yields none.
struct ColourPathGroup {
    // Each prefix ends in a slash, because the join adds none.
    std::span<const std::string_view> prefixes;
    std::span<const std::string_view> suffixes;
};

namespace colours {
using P = std::string_view;

// Shared by the ship and the tank, so a change here reaches both. Each hatch holder gets all
// eight: 16 paths on the ship's two holders and 48 on the tank's six.
inline constexpr std::array<P, 8> kHatch{
    "ColorBossShipSmallPart1", "ColorBossShipSmallPart2", "ColorBossShipSmallPart3", "ColorBossShipSmallPart4",
    "ColorBossShipSmallPart5", "ColorBossShipSmallPart6", "ColorBossShipSmallPart7", "ColorBossShipSmallPart8"};
// For suffixes that already start with their own holder's name, as the tank's wings do.
inline constexpr std::array<P, 1> kRoot{"AnimationHolder/"};

// ---- plane (18)
inline constexpr std::array<P, 1> kPlaneBodyHolder{"AnimationHolder/PlaneBodyHolder/"};
// Tint runs once, from Start, so the damaged sprite is listed beside the intact one; left out, it
// would keep its own colour.
inline constexpr std::array<P, 2> kPlaneBody{"PlaneBody", "PlaneBodyDamaged"};
inline constexpr std::array<P, 1> kPlaneWingLeftHolder{"AnimationHolder/PlaneWingLeftHolder/"};
// The engine holders carry the side in their names, so the two wings can't share one suffix list.
inline constexpr std::array<P, 6> kPlaneWingLeft{
    "PlaneWing",
    "PlaneWingDamaged",
    "PlaneEngineLaserGunBigLeft/AnimationHolder/Normal/PlaneEngine",
    "PlaneEngineLaserGunBigLeft/AnimationHolder/Damaged/PlaneEngineDamaged",
    "PlaneEngineLaserGunSmallLeft/AnimationHolder/Normal/PlaneEngine",
    "PlaneEngineLaserGunSmallLeft/AnimationHolder/Damaged/PlaneEngineDamaged"};
inline constexpr std::array<P, 1> kPlaneWingRightHolder{"AnimationHolder/PlaneWingRightHolder/"};
inline constexpr std::array<P, 6> kPlaneWingRight{
    "PlaneWing",
    "PlaneWingDamaged",
    "PlaneEngineLaserGunBigRight/AnimationHolder/Normal/PlaneEngine",
    "PlaneEngineLaserGunBigRight/AnimationHolder/Damaged/PlaneEngineDamaged",
    "PlaneEngineLaserGunSmallRight/AnimationHolder/Normal/PlaneEngine",
    "PlaneEngineLaserGunSmallRight/AnimationHolder/Damaged/PlaneEngineDamaged"};
// Both small wings use the same names below their holders, so two prefixes and two suffixes give
// four paths.
inline constexpr std::array<P, 2> kPlaneSmallWingHolders{"AnimationHolder/PlaneWingSmallLeftHolder/",
                                                         "AnimationHolder/PlaneWingSmallRightHolder/"};
inline constexpr std::array<P, 2> kPlaneSmallWing{"Normal/PlaneWingSmall", "Damaged/PlaneWingDamaged"};
// 2 + 6 + 6 + 4 = 18 paths. The array size is written out: a row too many doesn't compile, while a
// missing one leaves an empty group that adds no paths.
inline constexpr std::array<ColourPathGroup, 4> kPlane{{
    {kPlaneBodyHolder, kPlaneBody},
    {kPlaneWingLeftHolder, kPlaneWingLeft},
    {kPlaneWingRightHolder, kPlaneWingRight},
    {kPlaneSmallWingHolders, kPlaneSmallWing},
}};

// ---- ship (36)
inline constexpr std::array<P, 1> kShipBodyHolder{"AnimationHolder/ShipBodyHolder/BossShipBodyHolder/"};
// Seven intact sprites and one damaged one.
inline constexpr std::array<P, 8> kShipBody{"Normal/ColorBossShipPart1",  "Normal/ColorBossShipPart4",
                                            "Normal/ColorBossShipPart44", "Normal/ColorBossShipPart5",
                                            "Normal/ColorBossShipPart6",  "Normal/ColorBossShipPart7",
                                            "Normal/ColorBossShipPart8",  "Damaged/ColorBossShipPart1Damaged"};
inline constexpr std::array<P, 2> kShipHatches{
    "AnimationHolder/ShipBodyHolder/TurretUpperHolderRight/AnimationHolder/Hatch/",
    "AnimationHolder/ShipBodyHolder/TurretUpperHolderLeft/AnimationHolder/Hatch/"};
// The main laser has one more holder level than the side lasers, so the whole way down is in the
// prefix and all three share the two engine suffixes.
inline constexpr std::array<P, 3> kShipEngineHolders{
    "AnimationHolder/ShipBodyHolder/MainLaser/AnimationHolder/LaserHolder/AnimationHolder/",
    "AnimationHolder/ShipBodyHolder/LaserRightHolder/AnimationHolder/",
    "AnimationHolder/ShipBodyHolder/LaserLeftHolder/AnimationHolder/"};
inline constexpr std::array<P, 2> kShipEngine{"Normal/ColorBossShipEngine", "Damaged/ColorBossShipEngineDamaged"};
inline constexpr std::array<P, 2> kShipWingHolders{"AnimationHolder/RightWingHolder/",
                                                   "AnimationHolder/LeftWingHolder/"};
// Two intact sprites and one damaged one for each wing, so six paths with the two holders.
inline constexpr std::array<P, 3> kShipWing{"Normal/ColorBossShipPart3", "Normal/ColorBossShipPart9",
                                            "Damaged/ColorBossShipPart3Damaged"};
// 8 + 2 * 8 + 3 * 2 + 2 * 3 = 36 paths.
inline constexpr std::array<ColourPathGroup, 4> kShip{{
    {kShipBodyHolder, kShipBody},
    {kShipHatches, kHatch},
    {kShipEngineHolders, kShipEngine},
    {kShipWingHolders, kShipWing},
}};

// ---- tank (84)
inline constexpr std::array<P, 1> kTankBodyHolder{"AnimationHolder/TankBodyHolder/"};
inline constexpr std::array<P, 5> kTankBody{"Normal/ColorBossTankBody", "Normal/ColorBossTankCockpit",
                                            "Normal/ColorMainGun", "Damaged/ColorBossTank_56",
                                            "Damaged/ColorBossTank_63"};
inline constexpr std::array<P, 2> kTankLaserHolders{
    "AnimationHolder/MainLaserRight/AnimationHolder/LaserHolder/AnimationHolder/",
    "AnimationHolder/MainLaserLeft/AnimationHolder/LaserHolder/AnimationHolder/"};
inline constexpr std::array<P, 2> kTankEngine{"Normal/ColorBossTankEngine", "Damaged/ColorBossShipEngineDamaged"};
inline constexpr std::array<P, 2> kTankUpperHatches{"AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch/",
                                                    "AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch/"};
// The holder is part of each suffix here, so both wings fit in one group below kRoot: the first
// path becomes "AnimationHolder/WingRightHolder/Normal/ColorWingRight".
inline constexpr std::array<P, 4> kTankWings{
    "WingRightHolder/Normal/ColorWingRight", "WingRightHolder/Damaged/ColorWingRightDamaged",
    "WingLefttHolder/Normal/ColorWingLeft", "WingLefttHolder/Damaged/ColorWingRightDamaged"};
inline constexpr std::array<P, 1> kTankCanonHolder{
    "AnimationHolder/TankMainCanonHolder/AnimationHolder/TankCanonHolder/"};
// The second sprite is a child of the first. Tint sets only the sprite found at the path itself,
// so the child needs its own entry.
inline constexpr std::array<P, 3> kTankCanon{"Normal/ColorCanonBody1", "Normal/ColorCanonBody1/ColorCanonBody2",
                                             "Damaged/ColorCanonBodyDamaged"};
inline constexpr std::array<P, 2> kTankLowerHatches{"AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch/",
                                                    "AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch/"};
inline constexpr std::array<P, 1> kTankWheelDownLeftHolder{"AnimationHolder/TankWheelDownLeftHolder/AnimationHolder/"};
// The intact metal pieces sit two levels down and the damaged ones a single level, so the levels
// are spelled out in each suffix.
inline constexpr std::array<P, 7> kTankWheelDownLeft{
    "MetalThingLowerLeftDown/MetalThingUpperLeftDown/ColorOnMetalThing1",
    "MetalThingLowerLeftDown/MetalThingUpperLeftDown/ColorOnMetalThing2",
    "MetalThingLowerLeftDownDamaged/ColorOnMetalThing1",
    "MetalThingLowerLeftDownDamaged/ColorOnMetalThing2",
    "ColorWheelBumperLeftDown",
    "ColorWheelBumperLeftDownDamaged",
    "ColorWheelBumperShadow"};
inline constexpr std::array<P, 1> kTankWheelDownRightHolder{
    "AnimationHolder/TankWheelDownRightHolder/AnimationHolder/"};
// Mirrors the left list, but the shadow is named ColorWheelBumperShadow2 on this side.
inline constexpr std::array<P, 7> kTankWheelDownRight{
    "MetalThingLowerRightDown/MetalThingUpperRightDown/ColorOnMetalThing1",
    "MetalThingLowerRightDown/MetalThingUpperRightDown/ColorOnMetalThing2",
    "MetalThingLowerRightDownDamaged/ColorOnMetalThing1",
    "MetalThingLowerRightDownDamaged/ColorOnMetalThing2",
    "ColorWheelBumperRightDown",
    "ColorWheelBumperRightDownDamaged",
    "ColorWheelBumperShadow2"};
// The upper wheels sit below AnimationHolder1 on the right and AnimationHolder2 on the left,
// unlike the lower wheels' plain AnimationHolder.
inline constexpr std::array<P, 1> kTankWheelUpRightHolder{"AnimationHolder/TankWheelUpRightHolder/AnimationHolder1/"};
inline constexpr std::array<P, 3> kTankWheelUpRight{"ColorWheelBumperRightUp", "ColorWheelBumperShadow",
                                                    "ColorWheelBumperRightUpDamaged"};
// This hatch hangs inside the wheel holder, apart from the other hatches, and so forms a group of
// its own with kHatch.
inline constexpr std::array<P, 1> kTankWheelUpRightHatch{
    "AnimationHolder/TankWheelUpRightHolder/AnimationHolder1/TurretUpper2HolderRight/AnimationHolder/Hatch/"};
inline constexpr std::array<P, 1> kTankWheelUpLeftHolder{"AnimationHolder/TankWheelUpLeftHolder/AnimationHolder2/"};
inline constexpr std::array<P, 3> kTankWheelUpLeft{"ColorWheelBumperLeftUp", "ColorWheelBumperShadow",
                                                   "ColorWheelBumperLeftUpDamaged"};
inline constexpr std::array<P, 1> kTankWheelUpLeftHatch{
    "AnimationHolder/TankWheelUpLeftHolder/AnimationHolder2/TurretUpper2HolderLeft/AnimationHolder/Hatch/"};
// In row order 5 + 4 + 16 + 4 + 3 + 16 + 7 + 7 + 3 + 8 + 3 + 8 = 84 paths. The rows' order is the
// order of tinting.
inline constexpr std::array<ColourPathGroup, 12> kTank{{
    {kTankBodyHolder, kTankBody},
    {kTankLaserHolders, kTankEngine},
    {kTankUpperHatches, kHatch},
    {kRoot, kTankWings},
    {kTankCanonHolder, kTankCanon},
    {kTankLowerHatches, kHatch},
    {kTankWheelDownLeftHolder, kTankWheelDownLeft},
    {kTankWheelDownRightHolder, kTankWheelDownRight},
    {kTankWheelUpRightHolder, kTankWheelUpRight},
    {kTankWheelUpRightHatch, kHatch},
    {kTankWheelUpLeftHolder, kTankWheelUpLeft},
    {kTankWheelUpLeftHatch, kHatch},
}};
}  // namespace colours

}  // namespace mokiri
