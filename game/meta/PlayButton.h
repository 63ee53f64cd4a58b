#pragma once
// The start of a flight from the main scene. The play button opens the checkpoint menu: the list
// of stage buttons up to the best stage reached, under a star counter. Stage 1 is free and loads
// the first stage scene; a later stage costs stars, which the counter counts down before a stage
// scene is drawn from the program-wide bag and loaded behind the curtain.
//
/// Scene objects it reads: the list "Checkpoints" (children 0 to 24 the buttons of stages 1 to
/// 25, each with the stage label, the price label and the lock marker as children 0, 1 and 2;
/// the buttons from stage 26 on are spawned from "CheckpointX"), the menu
/// "CheckpointHolder/AnimationHolder", its counter frame "StarsCheckpoint/AnimationHolder" (an
/// animator with the state "HangarNoStars") and the curtain "LoadingHolder/AnimationHolder".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/meta/FlightReset.h"
#include "game/meta/StarCounter.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace mokiri {

class PlayButton : public engine::Component {
public:
    static constexpr double kCurtainSeconds = 2;  // the curtain closes before the scene loads
    static constexpr int kFirstStagePosition = 1;
    static constexpr int kListedStages = 25;  // the buttons the list holds; later ones are spawned
    static constexpr int kFirstSpawnedStage = kListedStages + 1;
    // A spawned button's place in the list: one cell of 100 under the one before, so stage 26
    // sits directly under stage 25 (whose centre is at -2450), where the grid would put it.
    static constexpr float kSpawnedX = 284, kFirstSpawnedY = -2550, kRowStep = 100;
    static constexpr float kScrollSeconds = 0.2f;

    /// Scene build positions still to be drawn for stage starts, program-wide and shared with the
    /// spawned stage buttons. Absent (`levelsMade` false) until the first draw of the run.
    static inline std::vector<int> levels;
    static inline bool levelsMade = false;
    static inline int minimalLevel = 2;

    int numberOfPlays = 0;                             // mirror of "NumOfPlays"
    int currentMaxStage = 1;                           // the best stage a flight may start from
    engine::Ref<engine::GridLayoutGroup> gridLayout;   // configured: the list's cells
    engine::Ref<engine::RectTransform> scrollContent;  // configured: the scrolled content
    engine::Ref<engine::ScrollRect> scrollRect;        // configured: the list's scroll view
    int checkpointStartPrice = 200;                    // stars per stage after the first
    engine::Ref<engine::Text> moneyText;               // configured: "StarsNumberCheckpointText"

    void PlayButtonPressed();
    void CloseCheckpointMenu();
    /// Starts a flight from stage 1; a second press while the curtain closes changes nothing.
    void StartLoadingScreenAnimation();
    /// Pays for and starts a flight from `startingStage`, or shows that the stars do not reach.
    void ContinueFromStage(int startingStage);
    void DisableCheckpointButtons();
    void SetContentHeight();
    engine::Routine LoadScene();
    engine::Routine StarFromStage();
    engine::Routine moneyCounter(int kolicina);
    engine::Routine MoveTowardsTarget(float time, float from, float target);

    // ---- shared with the spawned stage buttons (StartSceneFromCheckpoint)
    /// The stars a start from `stage` costs: nothing for stage 1, 200 for each stage after it.
    static int StartPrice(int stage);
    /// The bosses' levels of a flight that starts at `stage`.
    static BossLevels BossLevelsFor(int stage);
    /// What a paid start does at the press: refuses (the counter frame's "HangarNoStars", false)
    /// when the stars do not reach the price; otherwise counts the flight in "NumOfPlays" and
    /// takes the price from the stars, saved at once so that no end of the program during the
    /// count can leave the start unpaid. Returns the stored number of flights through `plays`.
    static bool PayForStart(int stage, int& plays);
    /// The end of a paid count: the counter shows the stars, they are saved, the curtain closes.
    static void CountEnded(engine::Text* counter);
    /// Records the time, closes the doors and draws a stage scene from the bag (to be loaded 2 s
    /// later); returns its build position.
    static int DrawStageScene(int& bagMinimalLevel);
    /// Every button of the list stops taking presses.
    static void DisableButtonsOf(engine::GameObject* list);

protected:
    void Start() override;

private:
    StarCounter counter_;

    engine::GameObject* List() const;
    void Unlock(engine::GameObject* button, int price);
    void SpawnStageButton(int stage);
    /// The list's height for its buttons: cells, spacing and a margin below the last.
    float ContentHeight() const;
    /// The vertical scroll position that shows the newest reached stage at the list's bottom
    /// (the design's target of 1000 on a 0-1 position only ever showed the top).
    float NewestStagePosition() const;
    engine::Routine ShowNewestStage();
};

}  // namespace mokiri
