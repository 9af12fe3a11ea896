/*
 * Runs the game in fixed steps over four root nodes, two of which outlive scene loads. A step
 * wakes new components, dispatches input, starts and updates components, then runs scheduled work,
 * tweens and animators. Doomed nodes are destroyed after that, and a requested scene is built
 * last, so neither happens in the middle of the updates. Components waiting for their turn are
 * kept as handles and tested first, because an earlier hook may have destroyed them.
 */
#include "engine/world.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/input.h"
#include "engine/scheduler.h"
#include "engine/ui/interruption.h"
#include "engine/ui/text.h"
#include "platform/log.h"

namespace zorvas {
namespace {

float CanvasScale(Vec2 screen) {
  return std::min(screen.x / World::kCanvasSize.x, screen.y / World::kCanvasSize.y);
}

}  // namespace

World::World(const std::string& contentFolder, std::uint64_t seed)
    : content_(std::make_unique<Content>(FolderSource(contentFolder))),
      input_(std::make_unique<Input>()),
      scheduler_(std::make_unique<Scheduler>()),
      tweens_(std::make_unique<Tweens>()),
      random_(seed) {
  current_ = this;
  Time::scale_ = 1;
  Time::interrupted_ = false;
  Time::now_ = 0;
  Time::frame_ = 0;
  Text::SetDefaultFont({});
  for (auto& root : roots_) root.reset(new Node({}));
  // Needs the roots made above, because it sizes both canvases.
  SetScreenSize(kCanvasSize);
}

// The scheduler goes before the nodes, so their teardown must not call GetScheduler. `current_` is
// cleared last and still answers until then.
World::~World() {
  for (const auto& root : roots_) root->ExpireAll();
  scheduler_.reset();
  for (auto& root : roots_) root.reset();
  current_ = nullptr;
}

void World::KeepAcrossScenes(Node& node) {
  const bool onCanvas = node.IsWithin(Canvas()) || node.IsWithin(KeptCanvas());
  node.SetParent(onCanvas ? KeptCanvas() : KeptStage());
}

void World::RegisterScene(int index, SceneBuilder builder) {
  RegisterScene(std::to_string(index), std::move(builder));
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

void World::LoadScene(int index) { LoadScene(std::to_string(index)); }

// Only notes the name, so the last request made in a step wins.
void World::LoadScene(const std::string& name) { nextScene_ = name; }

void World::Step() {
  ++Time::frame_;
  Time::interrupted_ = Interruption::Current() != nullptr;
  // An interruption stops the clock but not the frame count.
  if (!Time::interrupted_) Time::now_ += static_cast<double>(Time::scale_) / Time::kStepsPerSecond;

  WakeNewComponents();
  input_->Dispatch();
  StartComponents();
  UpdateComponents();
  WakeNewComponents();
  scheduler_->RunDue();
  tweens_->Advance();
  WakeNewComponents();
  AdvanceAnimators();
  scheduler_->RunEndOfFrame();
  DestroyDoomed();
  if (nextScene_) SwitchScene();
  WakeNewComponents();
}

void World::Quit() {
  sceneClosing();
  for (const Root root : {kStage, kCanvas, kKeptCanvas, kKeptStage}) {
    for (Component* component : roots_[root]->Components(false)) {
      if (component->created_) component->OnApplicationQuit();
    }
  }
}

void World::SetScreenSize(Vec2 size) {
  // A side below 1 is refused, since a scale of 0 would be divided by in the next lines.
  if (size == screenSize_ || size.x < 1 || size.y < 1) return;
  screenSize_ = size;
  // A 1920 by 1200 window has scale min(1.5, 1.67) = 1.5, so the canvas becomes 1280 by 800.
  Canvas().SetSize(size / CanvasScale(size));
  KeptCanvas().SetSize(Canvas().Size());
  screenResized();
}

Affine World::RootToScreen(const Node& root) const {
  const bool onStage = &root == &Stage() || &root == &KeptStage();
  // At 1280 by 720 with the default camera this is min(97.3, 102.4) pixels a world unit, so the
  // height decides; at 900 by 720 it is 72, from the width.
  const float unit =
      std::min(screenSize_.y / (2 * camera.orthographicSize), screenSize_.x / Camera::kLeastWidth);
  const float scale = onStage ? unit / kWorldUnit : CanvasScale(screenSize_);
  return {{scale, 0}, {0, -scale}, screenSize_ / 2};
}

void World::WakeNewComponents() {
  while (!sleeping_.empty()) {
    // Taking the list out lets hooks queue more components, which form the next round. A whole
    // batch is created before any of it is enabled.
    const auto batch = std::exchange(sleeping_, {});
    for (const auto& component : batch) {
      if (component) component->CreateIfDue();
    }
    for (const auto& component : batch) {
      if (component) component->EnableIfDue();
    }
  }
}

void World::StartComponents() {
  for (WakeNewComponents(); !starting_.empty(); WakeNewComponents()) {
    for (const auto& component : std::exchange(starting_, {})) {
      if (!component || !component->running_ || component->started_) continue;
      // Set before the hook runs, so a component queued twice starts once.
      component->started_ = true;
      updating_.push_back(component);
      component->OnStart();
    }
  }
}

void World::UpdateComponents() {
  for (const auto& component : updating_) {
    if (component && component->running_) component->OnUpdate();
  }
  std::erase_if(updating_, [](const auto& component) { return !component || !component->updates_; });
}

void World::AdvanceAnimators() {
  std::erase_if(animators_, [](const auto& animator) { return !animator; });
  // A hook may show more animators, which join the list.
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    if (animators_[i]->Running()) animators_[i]->Advance();
  }
}

void World::DestroyDoomed() {
  while (!doomed_.empty()) {
    for (const auto& doomed : std::exchange(doomed_, {})) {
      if (!doomed) continue;
      doomed->Retire();
      doomed->Detach()->ExpireAll();
    }
  }
}

void World::ClearScene() {
  Stage().DestroyChildren();
  Canvas().DestroyChildren();
  DestroyDoomed();
  camera = {};
}

void World::SwitchScene() {
  sceneClosing();
  ClearScene();
  // The request is cleared before the builder runs, so a LoadScene call made inside it is kept for
  // the next step.
  scene_ = *std::exchange(nextScene_, std::nullopt);
  // Failed loads count too.
  ++sceneLoads_;
  try {
    builders_.at(scene_)(*this);
    // Inside the try, so that a ContentError from a waking component is handled like one from the
    // builder.
    WakeNewComponents();
  } catch (const ContentError& error) {
    Log("Scene {} cannot be loaded: {}", scene_, error.what());
    if (!sceneFailed.Connected()) throw;
    ClearScene();
    sceneFailed(scene_);
  }
}

}  // namespace zorvas
