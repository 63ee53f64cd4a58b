// Flights with each special weapon in use, and the damaged plane close up: the second art set
// seen with the first, at the sizes the files declare.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Frames.h"

namespace fs = std::filesystem;

namespace {

constexpr float Ppu = 32.0f;
// The flight frames place the plane and its weapon effects from these values, so effects follow
// when the plane moves. Props, loose shots and HUD have fixed places.
constexpr float PlaneX = 0.0f, PlaneY = -8.0f;
// With the plane at -8 this is -6.55.
constexpr float FireY = PlaneY + 1.45f;  // the FirePosition marker, just ahead of the propeller

// Ground props and clouds of a woods flight, with the plane's shadow and halo.
std::vector<Placement> Woods(bool withCloud) {
    // These layers lie under everything the callers add. The shadow is tied to the plane's
    // position, to the right of it and below.
    std::vector<Placement> layers = {
        {"ground/TreeCluster1", -7, 13},
        {"ground/TreeCluster2", 8, 4},
        {"ground/Bush", -3, 2},
        {"ground/Rock", 5, -4},
        {"ground/Bush", 9, -12},
        {"ground/TreeCluster1", -8, -14},
        {"plane/PlaneShadow", PlaneX + 0.9f, PlaneY - 2.6f},
    };
    // The cloud goes in before the halo and the plane, so both are painted over it.
    if (withCloud) layers.push_back({"ground/Cloud1", -6, 6, 1, 200});
    layers.push_back({"plane/Elipse", PlaneX, PlaneY});
    return layers;
}

// All five parts use the same centre, so the sprites must be drawn around a common middle to fit
// together. The body comes first and the propeller last, on top of the guns.
void AddPlane(std::vector<Placement>& layers, float x, float y, const char* body, const char* propeller) {
    for (const char* part : {body, "plane/WingGunLevel2", "plane/MainGunLevel3", "plane/SideGuns", propeller})
        layers.push_back({part, x, y});
}

void Append(std::vector<Placement>& to, const std::vector<Placement>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The HUD bars and the column of flight icons at the right edge, with their counts.
void AddHud(std::vector<Placement>& layers, std::vector<Label>& labels, const char* bomb = "ui/WeaponBomb") {
    // The flight frames call this after their weapon effects, so that beams and blasts pass under
    // the bars and icons.
    Append(layers, {
                       {"hud/BarFrame", -6.5f, 18.9f},
                       {"hud/HealthBarFill", -6.0f, 18.9f},
                       {"hud/HeartIcon", -10.125f, 18.9f},
                       {"hud/BarFrame", 4.7f, 18.9f},
                       {"hud/ArmorBarFill", 5.2f, 18.9f},
                       {"hud/ArmorIcon", 1.075f, 18.9f},
                       {"hud/PauseButton", 10.0f, 18.9f},
                   });
    const char* icons[] = {"ui/WeaponLaser", "ui/WeaponTesla", "ui/WeaponBlades", bomb};
    const char* counts[] = {"2", "1", "3", "0"};
    for (int i = 0; i < 4; ++i) {
        // The icons stand at y = 6, 3.6, 1.2 and -1.2, each with its count 0.6 units to the right
        // and below. Names and counts are paired by index, so both arrays need the same order.
        const float y = 6.0f - 2.4f * i;
        layers.push_back({icons[i], 9.8f, y});
        labels.push_back({counts[i], 9.8f + 0.6f, y - 0.6f, 0.32f});
    }
}

void WriteFrame(const std::vector<Sprite>& sprites, const Sprite* ground, const std::vector<Placement>& layers,
                const std::vector<Label>& labels, const fs::path& out) {
    // The ground offsets differ from those of the other screens, which puts the seams at x = 100
    // and y = 150.
    SDL_Surface* frame = NewViewFrame(ground, Ppu, 100, 150);
    Compose(sprites, layers, frame, View{Ppu});
    DrawLabels(frame, labels, View{Ppu});
    Save(frame, out.string());
}

void WriteLaser(const std::vector<Sprite>& sprites, const Sprite* ground, const fs::path& out) {
    std::vector<Placement> layers = Woods(true);
    std::vector<Label> labels;
    AddPlane(layers, PlaneX, PlaneY, "plane/PlaneBodyLightArmor", "plane/Propeller2");
    // the base cap's rounded end sits in the flare; segments stack upwards from its top edge
    const float baseY = FireY + 0.1f;
    layers.push_back({"weapons/LaserBeamBase", PlaneX, baseY});
    // The first centre is half a cap (0.75) plus half a segment (1.0) above the cap's centre:
    // -6.45 + 1.75 = -4.7. Steps of one segment length follow up to 19.3, whose upper end at 20.3
    // passes the top of the view at 20. A different segment height needs a new step and a new
    // half.
    for (float y = baseY + 0.75f + 1.0f; y < 21.0f; y += 2.0f) layers.push_back({"weapons/LaserBeam", PlaneX, y});
    // Painted after the beam, so the flare covers the place where the cap begins.
    layers.push_back({"weapons/LaserFlare", PlaneX, FireY});
    AddHud(layers, labels);
    WriteFrame(sprites, ground, layers, labels, out);
}

// Nose close-up of the laser, to check that the base cap and the stacked segments meet cleanly.
void WriteLaserCloseUp(const std::vector<Sprite>& sprites, const Sprite* ground, const fs::path& out) {
    // 6 x 9 units at 96 pixels per unit make a canvas of 576 x 864, three times as large as in the
    // flight frames.
    constexpr float CloseUp = 96.0f;
    SDL_Surface* frame = NewCanvas(static_cast<int>(6 * CloseUp), static_cast<int>(9 * CloseUp));
    FillGround(frame, ground, CloseUp, 0, 0);
    std::vector<Placement> layers = {{"plane/PlaneShadow", 0.4f, -0.4f}, {"plane/Elipse", 0, 0}};
    AddPlane(layers, 0, 0, "plane/PlaneBody", "plane/Propeller1");
    // The same offsets as in WriteLaser, with the plane at the origin. The cap sits at 1.55 and
    // the two segments at 3.3 and 5.3, so changes to the beam there have to be repeated here.
    const float baseY = 1.45f + 0.1f;
    layers.push_back({"weapons/LaserBeamBase", 0, baseY});
    for (float y = baseY + 1.75f; y < 6.0f; y += 2.0f) layers.push_back({"weapons/LaserBeam", 0, y});
    layers.push_back({"weapons/LaserFlare", 0, 1.45f});
    // The view is centred 2 units above the plane and shows y from -2.5 to 6.5, which leaves most
    // of the picture to the nose and the beam.
    Compose(sprites, layers, frame, View{CloseUp, 0, 2.0f});
    Save(frame, out.string());
}

void WriteTesla(const std::vector<Sprite>& sprites, const Sprite* ground, const fs::path& out) {
    std::vector<Placement> layers = Woods(false);
    std::vector<Label> labels;
    AddPlane(layers, PlaneX, PlaneY, "plane/PlaneBody", "plane/Propeller1");
    // The arc's centre is 2.5 units ahead of the fire position, at y = -4.05. The orb follows in
    // the list and covers the arc where they meet.
    layers.push_back({"weapons/TeslaArc2", PlaneX, FireY + 2.5f});
    layers.push_back({"weapons/TeslaOrb", PlaneX, FireY});
    // a second copy, smaller and to the side, shows the other frames at once
    layers.push_back({"weapons/TeslaArc1", -6.0f, 6.0f, 0.6f});
    layers.push_back({"weapons/TeslaArc3", 4.0f, 7.0f, 0.6f});
    AddHud(layers, labels);
    WriteFrame(sprites, ground, layers, labels, out);
}

void WriteBlades(const std::vector<Sprite>& sprites, const Sprite* ground, const fs::path& out) {
    std::vector<Placement> layers = Woods(true);
    std::vector<Label> labels;
    // The shots go in before the plane, so they pass under it and under the blades.
    Append(layers, {{"bullets/MainBullet", -0.32f, -2},
                    {"bullets/MainBullet", 0.32f, -2},
                    {"bullets/WingBullet", -1.1f, -3.5f},
                    {"bullets/WingBullet", 1.1f, -3.5f}});
    AddPlane(layers, PlaneX, PlaneY, "plane/PlaneBodyHeavyArmor", "plane/Propeller3");
    // four blades spread to 2.6 units and turned 25 degrees into their spin
    const float d = 2.6f, turn = 25.0f * 3.14159265f / 180.0f;
    // Unit vectors for left, up, right and down, before the turn is applied.
    const float dirs[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    for (int i = 0; i < 4; ++i) {
        // A plain rotation, counter-clockwise because y points up. The left blade (-1, 0) turns to
        // (-0.906, -0.423), and 2.6 units out from the plane that is x = -2.36, y = -9.10.
        const float x = dirs[i][0] * std::cos(turn) - dirs[i][1] * std::sin(turn);
        const float y = dirs[i][0] * std::sin(turn) + dirs[i][1] * std::cos(turn);
        // The up and down blades take the blurred picture and the other two the sharp one, so one
        // frame shows both.
        layers.push_back({i % 2 ? "weapons/BladeBlur" : "weapons/Blade", PlaneX + d * x, PlaneY + d * y});
    }
    AddHud(layers, labels);
    WriteFrame(sprites, ground, layers, labels, out);
}

void WriteBomb(const std::vector<Sprite>& sprites, const Sprite* ground, const fs::path& out) {
    std::vector<Placement> layers = Woods(false);
    std::vector<Label> labels;
    AddPlane(layers, PlaneX, PlaneY, "plane/PlaneBody", "plane/Propeller2");
    // The blast is centred on the plane and painted over it, slightly transparent at alpha 230.
    // The two bombs beside it differ only in scale, for comparing sizes.
    Append(layers, {
                       {"weapons/BombBlastRing", PlaneX, PlaneY, 0.85f, 230},
                       {"weapons/BombFlash", PlaneX, PlaneY, 0.8f, 230},
                       {"weapons/Bomb", 3.5f, 3.0f},
                       {"weapons/Bomb", 5.0f, 3.0f, 0.7f},
                       // an enemy explosion beside it, which the blast must not be mistaken for
                       {"fx/ExplosionRing", 5, 12, 0.8f, 200},
                       {"fx/ExplosionFlash", 5, 12, 0.6f},
                       {"fx/Debris1", 6.6f, 13.4f},
                       {"fx/Debris2", 3.6f, 13.1f},
                   });
    // The only frame that swaps the icon: the bomb has just been used, so its switched-off picture
    // is shown.
    AddHud(layers, labels, "ui/WeaponBombOff");
    WriteFrame(sprites, ground, layers, labels, out);
}

// Close-up: cracks added one by one with the smoke and flames of the first set, and the halo.
void WriteDamage(const std::vector<Sprite>& sprites, const Sprite* ground, const fs::path& out) {
    // 8 x 8 units at 110 pixels per unit make 880 x 880 pixels.
    constexpr float CloseUp = 110.0f;
    SDL_Surface* frame = NewCanvas(static_cast<int>(8 * CloseUp), static_cast<int>(8 * CloseUp));
    FillGround(frame, ground, CloseUp, 0, 0);
    std::vector<Placement> layers;
    // The view reaches from -4 to 4, so each plane stands in the middle of its own 4 x 4 quarter.
    const float spots[4][2] = {{-2, 2}, {2, 2}, {-2, -2}, {2, -2}};
    const char* bodies[4] = {"plane/PlaneBody", "plane/PlaneBody", "plane/PlaneBodyLightArmor",
                             "plane/PlaneBodyHeavyArmor"};
    for (int i = 0; i < 4; ++i) {
        const float x = spots[i][0], y = spots[i][1];
        Append(layers, {{"plane/PlaneShadow", x + 0.4f, y - 0.4f}, {"plane/Elipse", x, y}, {bodies[i], x, y}});
        // The planes get 1, 2, 3 and 3 cracks; there are only three crack pictures, so the fourth
        // plane differs by its armour. Cracks lie over the body but under the gun and the
        // propeller added next.
        for (int c = 1; c <= std::min(i + 1, 3); ++c)
            layers.push_back({c == 1 ? "plane/PlaneCrack1" : c == 2 ? "plane/PlaneCrack2" : "plane/PlaneCrack3", x, y});
        Append(layers, {{"plane/MainGunLevel1", x, y}, {"plane/Propeller1", x, y}});
    }
    // These positions are absolute and belong to the last three planes, while the first one at
    // (-2, 2) stays without smoke. They must be moved by hand when spots changes. Coming after the
    // loop, they lie over all the planes.
    Append(layers, {{"fx/Smoke1", 2.7f, 1.9f},
                    {"fx/Spark2", 1.2f, 2.1f},
                    {"fx/Smoke2", -1.3f, -2.4f},
                    {"fx/Flame1", -1.1f, -1.9f},
                    {"fx/Smoke3", 2.6f, -2.3f},
                    {"fx/Flame2", 2.9f, -1.9f}});
    Compose(sprites, layers, frame, View{CloseUp});
    Save(frame, out.string());
}

}  // namespace

// Each writer builds and frees its own frame, so the calls are independent and their order does
// not matter.
void WriteWeaponFrames(const std::vector<Sprite>& sprites, const Sprite* ground, const fs::path& outDir) {
    WriteLaser(sprites, ground, outDir / "weapon_laser.png");
    WriteLaserCloseUp(sprites, ground, outDir / "weapon_laser_nose.png");
    WriteTesla(sprites, ground, outDir / "weapon_tesla.png");
    WriteBlades(sprites, ground, outDir / "weapon_blades.png");
    WriteBomb(sprites, ground, outDir / "weapon_bomb.png");
    WriteDamage(sprites, ground, outDir / "plane_damage.png");
}
