// The composed frames of the preview, one writer per file, all drawn from the sprites found.
#pragma once

#include <filesystem>
#include <vector>

#include "PreviewCanvas.h"

// Flights with the laser, the tesla, the blades and the bomb blast, and the damaged plane close up.
void WriteWeaponFrames(const std::vector<Sprite>& sprites, const Sprite* ground, const std::filesystem::path& outDir);
// The slow-time screen over a flight, the popups, the pause menu's control buttons and the cloud bank.
void WriteScreenFrames(const std::vector<Sprite>& sprites, const Sprite* ground, const std::filesystem::path& outDir);
