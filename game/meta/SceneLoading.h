#pragma once
// A scene load asked for by a button: a refused load is logged and the current scene stays, so
// a broken or missing scene never takes the menus down with it.
#include <string_view>

namespace mokiri {

enum class LoadMode { Now, InBackground };

/// Loads `levelName`; on a refusal writes "Can't load scene: " and the reason, and returns false.
bool LoadSceneCaught(std::string_view levelName, LoadMode mode);
/// The same for the scene at a build position.
bool LoadSceneCaught(int buildIndex, LoadMode mode);

}  // namespace mokiri
