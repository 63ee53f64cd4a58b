/*
 * Lays out the mine chains once, at start: each child's mines supply both the lines drawn between
 * neighbours and the points of that child's edge collider. The three registered fields are working
 * state overwritten for each chain, so afterwards they describe the last one. Positions are read
 * only then and do not follow mines that move later.
 */
#include "game/combat/AirLavirint.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/reflect/Register.h"
#include "engine/render/LineRenderer.h"

namespace mokiri {
namespace {
const engine::Register<AirLavirint> kRegister = engine::Register<AirLavirint>("AirLavirint")
                                                    .Field("newVerticies", &AirLavirint::newVerticies)
                                                    .Field("col", &AirLavirint::col)
                                                    .Field("currentAirHolder", &AirLavirint::currentAirHolder);
}  // namespace

void AirLavirint::Start() {
    engine::GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) LayChain(*self.Child(i));
}

void AirLavirint::LayChain(engine::GameObject& chain) {
    currentAirHolder.Reset(&chain);
    col.Reset(chain.GetComponent<engine::EdgeCollider>());
    newVerticies.clear();
    const std::size_t n = chain.ChildCount();
    for (std::size_t i = 0; i < n; ++i) {
        engine::GameObject& mine = *chain.Child(i);
        // The last mine has no successor to be joined to, so four mines give three lines.
        if (i + 1 < n)
            if (auto* line = mine.GetComponent<engine::LineRenderer>()) {
                line->SetPositionCount(2);
                line->SetPosition(0, mine.Position());
                line->SetPosition(1, chain.Child(i + 1)->Position());
            }
        // The collider sits on the chain object and takes points relative to it, whereas the lines
        // above are given world positions.
        newVerticies.push_back(mine.LocalPosition().xy());
    }
    engine::EdgeCollider* edge = col.Get();
    // A chain without a collider still keeps its lines.
    if (!edge) return;
    if (newVerticies.size() < 2) {
        // One mine makes no segment: the chain would keep the collider's default shape.
        engine::Log("AirLavirint: chain ", chain.Name(), " has fewer than two mines; its collider is off");
        edge->SetEnabled(false);
        return;
    }
    edge->points = newVerticies;
}

}  // namespace mokiri
