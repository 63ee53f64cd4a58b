#pragma once
// Scene loading by name or build index, at once (end of this frame) or in the background.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Thrown by the Load calls when the scene cannot be loaded; what() says why.
class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A background load. The scene replaces the current one at the end of the first frame in which
/// `allowSceneActivation` is true (it is by default).
struct AsyncLoad {
    bool allowSceneActivation = true;
    bool isDone = false;
    float progress = 0;  // 0.9 when ready and waiting for activation, 1 when done
};

class SceneManager {
public:
    /// Replaces the loaded scene at the end of this frame. Throws SceneLoadError when the name is
    /// not in the build list or its content is broken.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    /// The same, in the background: the returned handle stays valid until the engine ends.
    static std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
    static std::string ActiveSceneName();
    static int ActiveSceneIndex();
    static int SceneCountInBuild();
};

}  // namespace engine
