// The slow-time screen, the popups and the cloud bank, each over a flight frame, with mock text
// where the game writes its labels, to judge the sockets, plates and bands with text in them.
#include <string>
#include <vector>

#include "Frames.h"

namespace fs = std::filesystem;

namespace {

// Half of the nominal 64 pixels per unit, so an unscaled sprite appears at half its file size and
// the whole view fits in 720 x 1280 pixels.
constexpr float Ppu = 32.0f;
// The tint multiplies, so the blue of 0 removes all blue from the picture it is applied to.
const SDL_Color UsableTint{237, 238, 0, 255};  // the tint of a use button with units left

void Append(std::vector<Placement>& to, const std::vector<Placement>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// A paused moment of a flight: ground props, the plane with its guns, a few shots and the HUD.
std::vector<Placement> Flight() {
    // The order is the painting order, from back to front: props, shadow, shots, then the body
    // with its crack, guns and propeller on top, and the HUD last. Moving an entry changes what
    // covers it.
    return {
        {"ground/TreeCluster1", -7, 13},
        {"ground/TreeCluster2", 8, 4},
        {"ground/Bush", -3, 2},
        {"ground/Rock", 5, -4},
        {"ground/TreeCluster1", -8, -14},
        {"plane/PlaneShadow", 0.9f, -10.6f},
        {"plane/Elipse", 0, -8},
        {"bullets/MainBullet", -0.32f, -3},
        {"bullets/MainBullet", 0.32f, -3},
        {"plane/PlaneBodyLightArmor", 0, -8},
        {"plane/PlaneCrack1", 0, -8},
        {"plane/WingGunLevel2", 0, -8},
        {"plane/MainGunLevel2", 0, -8},
        {"plane/Propeller1", 0, -8},
        {"fx/Smoke1", -1.2f, -8.3f, 1, 200},
        {"ground/Cloud2", 7, -16, 1, 200},
        {"hud/BarFrame", -6.5f, 18.9f},
        {"hud/HealthBarFill", -6.0f, 18.9f},
        {"hud/HeartIcon", -10.125f, 18.9f},
        {"hud/BarFrame", 4.7f, 18.9f},
        {"hud/ArmorBarFill", 5.2f, 18.9f},
        {"hud/ArmorIcon", 1.075f, 18.9f},
        {"hud/PauseButton", 10.0f, 18.9f},
        {"ui/WeaponLaser", 9.8f, 6.0f},
        {"ui/WeaponTesla", 9.8f, 3.6f},
        {"ui/WeaponBlades", 9.8f, 1.2f},
        {"ui/WeaponBombOff", 9.8f, -1.2f},
    };
}

void WriteFrame(const std::vector<Sprite>& sprites, const Sprite* ground, const std::vector<Placement>& layers,
                const std::vector<Label>& labels, const fs::path& out) {
    // The offsets put ground seams at x = 40 and y = 260, inside the frame where they can be
    // inspected.
    SDL_Surface* frame = NewViewFrame(ground, Ppu, 40, 260);
    Compose(sprites, layers, frame, View{Ppu});
    // Labels come after all sprites, so no layer can hide a text, wherever it stands in the list.
    // Save then frees the frame.
    DrawLabels(frame, labels, View{Ppu});
    Save(frame, out.string());
}

// Lifting the finger: the view darkens, the weapon buttons come up with their prices and counts.
void WriteSlowTime(const std::vector<Sprite>& sprites, const Sprite* ground, const fs::path& out) {
    std::vector<Placement> layers = Flight();
    // Added after the flight and before the panel, so it darkens the plane and the HUD while
    // everything pushed later keeps its full brightness.
    layers.push_back({"ui/SlowTimeVignette", 0, 0});
    // All heights below hang on these two values, so panel, cards, buttons and texts move
    // together.
    constexpr float PanelY = 1.0f, CardY = PanelY;
    layers.push_back({"ui/SlowTimePanel", 0, PanelY});
    layers.push_back({"ui/StarCounter", 0, PanelY + 7.1f});
    struct Card {
        const char* sprite;
        const char* price;
        const char* count;
        bool usable;
    };
    // The last card shows the empty state: its count is 0, it takes the Off picture, and usable is
    // false so its rim stays untinted.
    const Card cards[] = {{"ui/WeaponCardTesla", "400", "1", true},
                          {"ui/WeaponCardLaser", "400", "2", true},
                          {"ui/WeaponCardBlades", "200", "3", true},
                          {"ui/WeaponCardBombOff", "600", "0", false}};
    std::vector<Label> labels = {{"1250", 0.52f, PanelY + 7.1f, 0.42f}};
    for (int i = 0; i < 4; ++i) {
        // Four cards, 5 units apart and centred on the view: x is -7.5, -2.5, 2.5 and 7.5. The
        // button loop below repeats this formula and has to stay in step with it.
        const float x = -7.5f + 5.0f * i;
        // The rim goes in before its card, so the card covers it where they overlap. White is the
        // neutral tint that keeps the rim's own colours.
        layers.push_back(
            {"ui/WeaponCardUseRim", x, CardY, 1, 255, cards[i].usable ? UsableTint : SDL_Color{255, 255, 255, 255}});
        layers.push_back({cards[i].sprite, x, CardY});
        labels.push_back({cards[i].price, x + 0.48f, CardY - 1.95f, 0.42f});
        labels.push_back({cards[i].count, x + 1.68f, CardY + 2.43f, 0.42f});
    }
    layers.push_back({"ui/SlowTimeEmblem", 0, PanelY + 4.45f});
    // the buy buttons take the wide button pictures at half size, under the cards
    for (int i = 0; i < 4; ++i) {
        const float x = -7.5f + 5.0f * i;
        // Only the third button is active, so a single frame shows both button pictures.
        layers.push_back({i == 2 ? "ui/ButtonGo" : "ui/ButtonDisabled", x, CardY - 4.35f, 0.62f});
        labels.push_back({"BUY", x, CardY - 4.35f, 0.36f});
    }
    WriteFrame(sprites, ground, layers, labels, out);
}

// A popup over the darkened flight: the panel, its title, and whatever the popup holds.
void WritePopup(const std::vector<Sprite>& sprites, const Sprite* ground, const char* title,
                const std::vector<Placement>& content, const std::vector<Label>& texts, const fs::path& out) {
    // Callers give positions relative to the centre of the panel, and this height is added to each
    // of them: a button at y = -2.2 lands at -0.7 in the view.
    constexpr float PanelY = 1.5f;
    std::vector<Placement> layers = Flight();
    Append(layers,
           {{"ui/SlowTimeVignette", 0, 0}, {"ui/PopupPanel", 0, PanelY}, {"ui/CloseButton", 7.75f, PanelY + 5.35f}});
    // The loop works on copies, because the caller's list is const and must keep its relative
    // positions.
    for (Placement p : content) {
        p.y += PanelY;
        layers.push_back(p);
    }
    // The title comes first, but labels are drawn after the sprites anyway, so it stays readable
    // over the panel.
    std::vector<Label> labels = {{title, 0, PanelY + 5.55f, 0.62f}};
    for (Label l : texts) {
        l.y += PanelY;
        labels.push_back(l);
    }
    WriteFrame(sprites, ground, layers, labels, out);
}

// Most button texts repeat the position of their button, as NO THANKS and ButtonWarning do at (0,
// -4.4), so a button that moves must take its text along. CONTINUE sits 0.4 units left of its
// button's centre, beside the star placed at the right.
void WritePopups(const std::vector<Sprite>& sprites, const Sprite* ground, const fs::path& outDir) {
    WritePopup(sprites, ground, "KEEP PLAYING?",
               {{"ui/ContinueEmblem", -3.6f, 2.2f},
                {"ui/StarCounter", 3.6f, 2.2f},
                {"ui/ButtonGo", -3.7f, -2.2f},
                {"pickups/Star", -1.6f, -2.2f, 0.7f},
                {"ui/ButtonDisabled", 3.7f, -2.2f},
                {"ui/ButtonWarning", 0, -4.4f}},
               {{"1250", 4.12f, 2.2f, 0.42f},
                {"CONTINUE  50", -4.1f, -2.2f, 0.42f},
                {"WATCH VIDEO", 3.7f, -2.2f, 0.42f},
                {"NO THANKS", 0, -4.4f, 0.46f}},
               outDir / "popup_continue.png");
    WritePopup(sprites, ground, "GAME OVER",
               {{"ui/GameOverEmblem", 0, 2.3f}, {"ui/ButtonGo", -3.7f, -3.9f}, {"ui/ButtonWarning", 3.7f, -3.9f}},
               {{"SCORE 12840", 0, -0.6f, 0.55f},
                {"BEST 20110", 0, -1.6f, 0.4f},
                {"RESTART", -3.7f, -3.9f, 0.46f},
                {"MENU", 3.7f, -3.9f, 0.46f}},
               outDir / "popup_gameover.png");
    // ControlsSelection shares the position of ControlsType1 and follows it in the list, which
    // marks the first of the two choices as selected.
    WritePopup(sprites, ground, "PAUSED",
               {{"ui/ControlsType1", -2.6f, 1.6f},
                {"ui/ControlsType2", 2.6f, 1.6f},
                {"ui/ControlsSelection", -2.6f, 1.6f},
                {"ui/ButtonGo", -3.7f, -3.6f},
                {"ui/ButtonWarning", 3.7f, -3.6f}},
               {{"CONTROLS", 0, 4.1f, 0.42f},
                {"FINGER", -2.6f, -0.7f, 0.3f},
                {"PARALLEL", 2.6f, -0.7f, 0.3f},
                {"RESUME", -3.7f, -3.6f, 0.46f},
                {"QUIT", 3.7f, -3.6f, 0.46f}},
               outDir / "popup_pause.png");
}

// Before the flight: the cloud bank covers the bottom of the view under the waiting plane.
void WriteCloudBank(const std::vector<Sprite>& sprites, const Sprite* ground, const fs::path& out) {
    // The clouds follow the plane in the list, so they would cover it where they overlap, and the
    // start circle and HUD go over both. CloudBank3 comes first and therefore lies behind the
    // other two banks.
    const std::vector<Placement> layers = {
        {"ground/TreeCluster2", -6, 8},     {"ground/Rock", 7, 2},
        {"plane/PlaneShadow", 0.8f, -9.6f}, {"plane/Elipse", 0, -9},
        {"plane/PlaneBody", 0, -9},         {"plane/MainGunLevel1", 0, -9},
        {"plane/Propeller2", 0, -9},        {"ui/CloudBank3", 1.5f, -16.6f},
        {"ui/CloudBank1", -6.5f, -16.3f},   {"ui/CloudBank2", 6.5f, -16.6f},
        {"hud/StartCircleRing", 0, -9},     {"hud/StartCircleHand", 0.0f, -10.3f},
        {"hud/BarFrame", -6.5f, 18.9f},     {"hud/HealthBarFill", -6.0f, 18.9f},
        {"hud/HeartIcon", -10.125f, 18.9f}, {"hud/PauseButton", 10.0f, 18.9f},
    };
    // This screen has no mock text, so the label list is empty.
    WriteFrame(sprites, ground, layers, {}, out);
}

}  // namespace

// The frames do not depend on each other and may be written in any order. Save reports a failed
// write and returns, so one bad file does not stop the others.
void WriteScreenFrames(const std::vector<Sprite>& sprites, const Sprite* ground, const fs::path& outDir) {
    WriteSlowTime(sprites, ground, outDir / "slowtime.png");
    WritePopups(sprites, ground, outDir);
    WriteCloudBank(sprites, ground, outDir / "start_clouds.png");
}
