#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_time.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/signal.h"

namespace zorvas {

class Animator;
class Content;
class Input;
class Scheduler;
class Tweens;

// Looks at the stage's origin.
struct Camera {
  // The view is never narrower than this, whatever the window's shape.
  static constexpr float kLeastWidth = 12.5f;

  // Half the view's height in world units.
  float orthographicSize = 3.7f;
};

// Everything that exists in the running game: the loaded scene, the objects kept across loads, and the fixed
// step that moves them. There is one at a time.
//
// A scene has two roots. The stage is seen through the camera. The canvas lies over it; it is 1280 by 720 and
// grows along one axis to fill the window.
class World {
 public:
  using SceneBuilder = std::function<void(World&)>;

  static constexpr Vec2 kCanvasSize{1280, 720};

  // `contentFolder` holds the baked content.
  explicit World(const std::string& contentFolder, std::uint64_t seed = 1);
  ~World();

  static World& Current() { return *current_; }

  Node& Stage() const { return *roots_[kStage]; }
  Node& Canvas() const { return *roots_[kCanvas]; }
  // Their twins that survive scene loads; each lies over its twin.
  Node& KeptStage() const { return *roots_[kKeptStage]; }
  Node& KeptCanvas() const { return *roots_[kKeptCanvas]; }
  void KeepAcrossScenes(Node& node);
  const auto& Roots() const { return roots_; }

  // A scene goes by its index, or by name when its content comes from a package.
  void RegisterScene(int index, SceneBuilder builder);
  void RegisterScene(const std::string& name, SceneBuilder builder);
  // Replaces the scene at the end of the step.
  void LoadScene(int index);
  void LoadScene(const std::string& name);
  // The name, or the index in decimal.
  const std::string& SceneName() const { return scene_; }
  // How many scenes have been loaded so far.
  int SceneLoads() const { return sceneLoads_; }

  void Step();

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Closes the scene as far as `sceneClosing`, then tells every component, the kept ones last.
  void Quit();

  Vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 size);
  Affine RootToScreen(const Node& root) const;

  Content& GetContent() const { return *content_; }
  Input& GetInput() const { return *input_; }
  Scheduler& GetScheduler() const { return *scheduler_; }
  Tweens& GetTweens() const { return *tweens_; }
  Random& Chance() { return random_; }

  Camera camera;
  // The scene is about to be replaced or the game to quit; all its objects still exist.
  Signal<> sceneClosing;
  // The builder of the named scene met a ContentError and the scene is empty. Unanswered, the error is thrown
  // on.
  Signal<const std::string&> sceneFailed;
  Signal<> screenResized;

 private:
  friend class Animator;
  friend class Component;
  friend class Node;

  enum Root { kStage, kKeptStage, kCanvas, kKeptCanvas, kRootCount };

  void WakeNewComponents();
  void StartComponents();
  void UpdateComponents();
  void AdvanceAnimators();
  void DestroyDoomed();
  void ClearScene();
  void SwitchScene();

  static inline World* current_ = nullptr;

  std::unique_ptr<Content> content_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Tweens> tweens_;
  Random random_;
  std::unique_ptr<Node> roots_[kRootCount];
  Vec2 screenSize_;

  std::vector<Handle<Component>> sleeping_;
  std::vector<Handle<Component>> starting_;
  std::vector<Handle<Component>> updating_;
  std::vector<Handle<Animator>> animators_;
  std::vector<Handle<Node>> doomed_;

  std::map<std::string, SceneBuilder> builders_;
  std::string scene_;
  std::optional<std::string> nextScene_;
  int sceneLoads_ = 0;
  bool quitRequested_ = false;
};

}  // namespace zorvas
