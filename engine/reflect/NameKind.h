#pragma once
// The kinds of name that code and content use to ask for something that must exist: a template,
// a sprite, a clip, a layer ... Fields registered with a kind are checked when content loads; names
// declared in code with engine::Expected are checked by `mokiri --validate`.
#include <cstdint>

namespace engine {

enum class NameKind : uint8_t {
    None,          // a plain value, not a name
    Template,      // a template's resource path ("Bullets/BulletPool3")
    Scene,         // a scene of the build list
    Sprite,        // a sprite id ("plane/PlaneBody")
    Sound,         // a sound's resource path ("FireBullet", "music/GameplayMusic")
    Clip,          // a clip's resource path ("Plane/MokiriPlaneDeath")
    Controller,    // an animator controller's resource path ("Menus/Panel")
    ClipName,      // a clip as an Animation of the content lists it, by its name ("LaserLaunch")
    State,         // a state of an animator controller of the content
    Parameter,     // a parameter (trigger, bool, int, float) of an animator controller
    SortingLayer,  // a sorting layer of content/layers.json
    Layer,         // an object (physics) layer of content/layers.json
    Tag,           // a tag of content/layers.json
    Operation,     // an operation of a registered component type
};

/// "sprite", "template", "sorting layer" ... for messages.
const char* NameKindLabel(NameKind kind);

}  // namespace engine
