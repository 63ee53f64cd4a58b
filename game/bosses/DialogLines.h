#pragma once
// The words of the exchange before every boss fight, each boss talking about its own machine (stages
// 1, 4, 7 meet a bomber, 2, 5, 8 a ship, 3, 6, 9 a tank). Stages 1 to 5 have three variants each
// (answer k of a stage replies to boss line k, both chosen by the same draw), stages 6 to 9 one
// each; from stage 10 on the boss is drawn from the nine and its line is composed.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace mokiri::dialog {

inline constexpr int kBosses = 9;
inline constexpr int kVariants = 3;
inline constexpr int kVariantStages = 5;  // stages 1 to 5 have three variants
inline constexpr int kWrittenStages = 9;  // stages past this get the composed line

/// By stage (or by the boss drawn from stage 10 on), from 1; index 0 is no boss.
inline constexpr std::array<std::string_view, kBosses + 1> kBossNames{
    "", "Brazut", "Zerunx", "Gezbek", "Spitspaz", "Nazgel", "Mornuk", "Trugon", "Kerugm", "Gixemuek"};

using Variants = std::array<std::string_view, kVariants>;
using VariantLines = std::array<Variants, kVariantStages>;
using SingleLines = std::array<std::string_view, kWrittenStages - kVariantStages>;

/// One side's written line for a stage: the variant's (clamped to the three) on stages 1 to 5, the
/// single line on 6 to 9, and nothing (empty) on any other stage.
constexpr std::string_view WrittenLine(const VariantLines& variants, const SingleLines& singles, int stage,
                                       int version) {
    if (stage >= 1 && stage <= kVariantStages)
        return variants[static_cast<std::size_t>(stage - 1)]
                       [static_cast<std::size_t>(std::clamp(version, 0, kVariants - 1))];
    if (stage > kVariantStages && stage <= kWrittenStages)
        return singles[static_cast<std::size_t>(stage - kVariantStages - 1)];
    return {};
}

inline constexpr VariantLines kBossVariantLines{{
    {"Brazut: Oi, tiny flyer! These woods are mine, and so is every tree you hide behind!",
     "Brazut: I ate three pilots for breakfast. You look like a snack.",
     "Brazut: Turn back now and I will only smash half of your plane!"},
    {"Zerunx: My ship has more cannons than you have teeth! Count them while you can!",
     "Zerunx: Arr... no, wait, that's the other kind of pirate. Anyway, you're sunk!",
     "Zerunx: The sea is wide, but not wide enough to hide your little wings!"},
    {"Gezbek: My tank doesn't fly. It doesn't need to. It just needs you to come closer.",
     "Gezbek: I polished every bolt of this beauty. Don't you dare scratch it!",
     "Gezbek: Treads beat wings! Everybody knows that! Goblin science!"},
    {"Spitspaz: I spit on your plane! Well, I would, but it's too far up. I'll shoot it instead!",
     "Spitspaz: Four bosses before me failed. They were idiots. I am only a bit of an idiot!",
     "Spitspaz: My bomber has a name. It's 'Your Doom'. I wrote it on the side myself!"},
    {"Nazgel: I have been waiting for you for hours. My tea got cold. You will pay for my tea!",
     "Nazgel: My guns are loaded, my crew is angry and my lunch is late. Bad day to meet me!",
     "Nazgel: They say you are fast. Let's see if you're faster than a thousand bullets!"},
}};

inline constexpr SingleLines kBossSingleLines{
    "Mornuk: The big chief gave me the biggest tank. Guess why? To flatten the smallest pest!",
    "Trugon: I built this bomber with my own claws. And a hammer. Mostly the hammer!",
    "Kerugm: My guns shoot anything over my swamp! Ducks! Clouds! Birds! Especially you!",
    "Gixemuek: I am the last and the worst! My name alone makes goblins cry. Say it! You can't!"};

inline constexpr VariantLines kMokiriVariantLines{{
    {"Tolvek: Trees don't belong to anyone, and neither does the sky. Let's go!",
     "Tolvek: Then I hope you like your snacks fast and very angry!",
     "Tolvek: Funny, I was going to make you the same offer!"},
    {"Tolvek: I can count to one: one shot for each of your cannons!",
     "Tolvek: Whatever kind of pirate you are, you're about to be a swimming one!",
     "Tolvek: I don't need to hide. I need you to stand still!"},
    {"Tolvek: Closer? Sure. Right after you run out of shells!",
     "Tolvek: I won't scratch it. I'll turn it into a very shiny pile!",
     "Tolvek: Goblin science says a lot of things. Watch this lesson!"},
    {"Tolvek: Save the spit, you'll need it to cool your guns down!",
     "Tolvek: Don't sell yourself short. You can be a whole idiot today!",
     "Tolvek: Nice handwriting! Shame it won't survive the next minute!"},
    {"Tolvek: I'll buy you a new tea once your guns are scrap!", "Tolvek: Then let me make it worse. Here I come!",
     "Tolvek: A thousand? I've got upgrades for a thousand!"},
}};

inline constexpr SingleLines kMokiriSingleLines{"Tolvek: The bigger the tank, the louder it goes bang!",
                                                "Tolvek: Then I'll aim for the hammer marks!",
                                                "Tolvek: I'm not a bird. I'm the one birds cheer for!",
                                                "Tolvek: Gixe... Gixemu... Never mind, I'll just beat you!"};

inline constexpr std::string_view kMokiriDefaultLine =
    "Tolvek: Less talking, more fighting! I'll show you my strength on the battlefield!";
// The boss's line from stage 10 on: name, the first part, the name again, the second part.
inline constexpr std::string_view kComposedFirst = ": Do you know who is I? ";
inline constexpr std::string_view kComposedSecond = " smash you in pieces!!! Waaargh!";

}  // namespace mokiri::dialog
