/*
 * Records the order in which a world calls its components' hooks, and which objects survive a
 * change of scene. Witness writes every hook into the fixture's trace under its own name. Several
 * effects, such as destruction and scene loads, only show after a step.
 */
#include "engine/engine_fixture.h"
#include "engine/singleton.h"

namespace zorvas {

// Kept out of the unnamed namespace because the name of the singleton's node, which a test
// compares, contains the qualified type name.
class Pantry : public Singleton<Pantry> {};
class Menu : public SceneSingleton<Menu> {};

namespace {

class Witness : public Component {
 public:
  Witness(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationQuit() override { Note("quit"); }

 private:
  void Note(const char* hook) { trace_.push_back(name_ + hook); }

  // Refers to the fixture's trace, which is declared before the world and so outlives the
  // components in it.
  Trace& trace_;
  std::string name_;
};

TEST_F(EngineTest, HooksRunInOrderAndOnlyOnceANodeIsActive) {
  Node& parent = world.Stage().AddChild().SetActive(false);
  parent.Add<Witness>(trace, "a ");
  const Handle<Witness> child = parent.AddChild().Add<Witness>(trace, "b ");
  Step();
  EXPECT_EQ(TakeTrace(), Trace{});

  parent.SetActive(true);
  // Both nodes are created before either is enabled, at once and without a step; start waits for
  // the next one.
  EXPECT_EQ(TakeTrace(), (Trace{"a create", "b create", "a enable", "b enable"}));
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"a start", "b start", "a update", "b update"}));

  child->GetNode().SetActive(false).SetActive(true);
  // Takes effect at the end of the next step: until then the handle stays valid, and both
  // components get one more update.
  parent.Destroy();
  EXPECT_TRUE(child);
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"b disable", "b enable", "a update", "b update", "a disable", "b disable",
                                "a destroy", "b destroy"}));
  EXPECT_FALSE(child);
}

TEST_F(EngineTest, ASceneLoadKeepsOnlyWhatWasAskedTo) {
  world.RegisterScene(1, [](World& scene) { scene.Canvas().AddChild().Add<Menu>(); });
  world.RegisterScene("empty", [](World&) {});
  world.LoadScene(1);
  Step();
  const Handle<Pantry> pantry = Pantry::Instance();
  EXPECT_EQ(pantry->GetNode().Name(), "(singleton) zorvas::Pantry");
  ASSERT_TRUE(Menu::Instance());

  world.LoadScene("empty");
  Step();
  EXPECT_EQ(&Pantry::Instance(), pantry.Get());
  EXPECT_FALSE(Menu::Instance());
  world.LoadScene(1);
  Step();
  EXPECT_TRUE(Menu::Instance());
}

TEST_F(EngineTest, QuittingTellsTheSceneBeforeTheManagersThatSave) {
  world.KeptStage().AddChild().Add<Witness>(trace, "manager ");
  world.Canvas().AddChild().Add<Witness>(trace, "screen ");
  world.sceneClosing.Connect([this] { trace.push_back("closing"); });
  Step();
  // Drops the hooks of starting up, so that only those of quitting are compared.
  TakeTrace();
  world.Quit();
  EXPECT_EQ(trace, (Trace{"closing", "screen quit", "manager quit"}));
}

}  // namespace
}  // namespace zorvas
