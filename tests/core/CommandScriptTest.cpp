/*
 * Checks command scripts from text to the last frame: CmdFactory parses a script into a tree of
 * sequences and parallel groups, CmdSystem starts it, and each frame then advances what is running
 * until it finishes. Probe commands write their steps to one shared log, so the tests compare the
 * order of calls as plain text. The later tests skip, finish or remove scripts, some of them from
 * inside a command while the system is walking its list.
 */
#include <gtest/gtest.h>

#include "core/CmdDelay.h"
#include "core/CmdFactory.h"
#include "core/CmdSequence.h"
#include "core/CmdSpawn.h"
#include "core/CmdSystem.h"
#include "engine/text/Strings.h"
#include "support/EngineTest.h"

namespace yelvo::test {

// A command that records what happens to it in a shared log; with data "now" it finishes inside
// Execute, otherwise after its data's number of updates (default 1).
class ProbeCmd : public Orv::Command {
 public:
  // Static because the factory builds the commands from text alone and cannot hand them a log.
  // While it is null nothing is recorded.
  static inline std::vector<std::string>* log = nullptr;
  void Init(const std::string& data) override {
    data_ = data;
    // A name such as a is no number, so it falls back to 1 and the command ends at its first
    // update.
    updatesLeft_ = data == "now" ? 0 : engine::Strings::ToInt(data, 1);
  }
  void Execute() override {
    Note("exec");
    Command::Execute();
    // Finishing here lets a sequence go on to its next command within the same call, without
    // waiting for a frame.
    if (updatesLeft_ == 0) Finish();
  }
  void Upate() override {
    Note("upd");
    if (--updatesLeft_ <= 0) Finish();
  }
  void OnDestroy() override { Note("destroy"); }
  const std::string& data() const { return data_; }

 private:
  void Note(const char* what) {
    // The entry carries the data as given, not the updates left, so a command with data 3 writes
    // upd 3 at each update.
    if (log) log->push_back(std::string(what) + " " + data_);
  }
  std::string data_;
  int updatesLeft_ = 1;
};
// A type of its own for SkipToCmd to look for. It logs like ProbeCmd, but a plain ProbeCmd does
// not match it.
class OtherCmd : public ProbeCmd {};

namespace {

// The tree as text: [ ] for sequences, { } for parallel groups, commands by their data.
std::string Shape(const Orv::ICommand& c) {
  if (auto* seq = dynamic_cast<const Orv::CmdSequence*>(&c)) {
    std::string s = "[";
    for (const auto& k : seq->GetCmdList()) s += Shape(*k) + " ";
    // Cuts the space after the last child. An empty group ends in its bracket here and is left
    // alone.
    if (s.back() == ' ') s.pop_back();
    return s + "]";
  }
  if (auto* spawn = dynamic_cast<const Orv::CmdSpawn*>(&c)) {
    std::string s = "{";
    for (const auto& k : spawn->GetCmdList()) s += Shape(*k) + " ";
    if (s.back() == ' ') s.pop_back();
    return s + "}";
  }
  if (auto* p = dynamic_cast<const ProbeCmd*>(&c)) return p->data().empty() ? "P" : p->data();
  // Prints the delay in tenths of a second, so 0.5 becomes D5.
  if (auto* d = dynamic_cast<const Orv::CmdDelay*>(&c)) return "D" + std::to_string(static_cast<int>(d->endTime() * 10));
  return "?";
}

class CommandScriptTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ProbeCmd::log = &log;
    // The factory is a singleton and finds commands by name, so these names must be registered
    // before a script using them is parsed.
    auto& f = Orv::CmdFactory::GetInstance();
    f.Register<ProbeCmd>("ProbeCmd");
    f.Register<OtherCmd>("OtherCmd");
  }
  void TearDown() override {
    // The pointer refers to a member of this fixture and would dangle in the static once the
    // fixture is gone.
    ProbeCmd::log = nullptr;
    EngineTest::TearDown();
  }
  static std::shared_ptr<Orv::CmdSequence> Parse(const std::string& script) {
    return Orv::CmdFactory::GetInstance().CreateCommands(script);
  }
  std::vector<std::string> log;
};

TEST_F(CommandScriptTest, Grammar) {
  struct Case {
    const char* script;
    const char* shape;
    int errors;
  } cases[] = {
      {"", "[]", 0},
      {"\n \r\n  \n", "[]", 0},
      {"ProbeCmd:a\n{\nProbeCmd:b\nProbeCmd:c\n}\nProbeCmd:d", "[a {b c} d]", 0},
      {"[ ignored\nProbeCmd:a\n} closes either kind\nProbeCmd:b", "[[a] b]", 0},
      {"{\n[\nProbeCmd:a\nOrv.CmdDelay:0.5\n]\nProbeCmd:b", "[{[a D5] b}]", 0},
      {"ProbeCmd : {\"ButtonName\": \"Ok, Close\"}", "[{\"ButtonName\":\"Ok,Close\"}]", 0},
      {"ProbeCmd", "[P]", 0},
      {"ProbeCmd:\nProbeCmd::x", "[P :x]", 0},
      {"NoSuchWindowCmd:{}\nProbeCmd:a\nTransform:{}", "[a]", 2},
      {"]\nProbeCmd:a", "[a]", 0},
      {":data", "[]", 1},
  };
  // Blanks are dropped even inside the data, and only the first colon splits, so ProbeCmd::x has
  // the data :x. The rest of a line that opens or closes a group is ignored. A group left open
  // ends with the text, and a closing bracket at the top level has no effect. An unknown name
  // costs one error and its own line, while the other lines still load.
  for (const auto& c : cases) {
    ExpectErrors errors;
    auto root = Parse(c.script);
    EXPECT_EQ(Shape(*root), c.shape) << c.script;
    EXPECT_EQ(errors.Count(), c.errors) << c.script;
  }
  ExpectErrors errors;
  Parse("NoSuchCmd:1\nTransform:1");
  // LastError holds the latest message only, so this is the one for the second line. The two names
  // fail with different texts, Command for Transform and Class for NoSuchCmd.
  EXPECT_EQ(engine::Debug::LastError(), "CmdFactory Not Find Command:Transform");
  Parse("NoSuchCmd:1");
  EXPECT_EQ(engine::Debug::LastError(), "CmdFactory Not Find Class:NoSuchCmd");
}

TEST_F(CommandScriptTest, ScriptsRunOverFrames) {
  // Frame by frame at dt = 0.25: a finishes at once, b after two updates; then the delay of 1 s and
  // the delay of 0.5 s run together; e follows in the frame after the group ends.
  auto root = Parse("ProbeCmd:now\nProbeCmd:2\n{\nOrv.CmdDelay:1\nOrv.CmdDelay:0.5\n}\nProbeCmd:e");
  int finished = 0;
  root->RegisteListener(Orv::CommandListener::Forever([&](Orv::ICommand&) { ++finished; }, "root"));
  auto& system = Orv::CmdSystem::GetInstance();
  system.PlayCmd(root);
  // PlayCmd starts the script itself: the first probe finishes at once and the second starts, all
  // before any frame has passed.
  EXPECT_EQ(log, (std::vector<std::string>{"exec now", "exec 2"}));
  EXPECT_EQ(root->currentIndex(), 1);
  Step(2, 0.25f);  // b's two updates; the group starts
  EXPECT_EQ(root->currentIndex(), 2);
  Step(3, 0.25f);  // 0.75 s gathered: the short delay has ended, the long one not
  EXPECT_EQ(root->currentIndex(), 2);
  EXPECT_EQ(log.back(), "upd 2") << "e waits for the group";
  Step(1, 0.25f);  // 1 s: the group ends, e starts
  EXPECT_EQ(log.back(), "exec e");
  // The root is not done yet, because e has started but still needs its one update.
  EXPECT_EQ(finished, 0);
  Step(1, 0.25f);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(system.running().empty());
  EXPECT_EQ(std::count(log.begin(), log.end(), "destroy e"), 1);
}

TEST_F(CommandScriptTest, ImmediateScriptsAreNotKept) {
  auto& system = Orv::CmdSystem::GetInstance();
  auto empty = Parse(" \n\n");
  system.PlayCmd(empty);
  // A script of blanks parses to a sequence without children, which finishes inside PlayCmd.
  EXPECT_EQ(empty->State(), Orv::CommandState::Finish);
  auto quick = Parse("ProbeCmd:now\nProbeCmd:now\nProbeCmd:now");
  system.PlayCmd(quick);
  EXPECT_EQ(std::count(log.begin(), log.end(), "exec now"), 3);
  // Commands are destroyed once each even though the system never kept their script.
  EXPECT_EQ(std::count(log.begin(), log.end(), "destroy now"), 3);
  EXPECT_TRUE(system.running().empty());

  auto zero = Parse("Orv.CmdDelay:0");
  system.PlayCmd(zero);
  EXPECT_EQ(system.running().size(), 1u) << "a delay of 0 ends at its first update";
  Step(2);
  EXPECT_TRUE(system.running().empty());
}

TEST_F(CommandScriptTest, DelayGathersFrameTime) {
  Orv::CmdDelay d;
  d.Init("0.5");
  d.Execute();
  int frames = 0;
  // The command is not played through CmdSystem, so the test calls its update by hand after each
  // step. 0.5 / 0.125 gives 4 frames, and both values are exact in binary, so rounding cannot add
  // a fifth. The limit of 10 stops the loop if the delay never ends.
  while (d.State() != Orv::CommandState::Finish && frames < 10) {
    Step(1, 0.125f);
    d.Upate();
    ++frames;
  }
  EXPECT_EQ(frames, 4);
}

TEST_F(CommandScriptTest, Listeners) {
  int calls = 0;
  auto counter = Orv::CommandListener::Forever([&](Orv::ICommand&) { ++calls; }, "count");
  ProbeCmd c;
  c.RegisteListener(counter);
  c.RegisteListener(counter);
  // An empty listener is accepted and adds nothing to the count.
  c.RegisteListener({});
  c.Finish();
  EXPECT_EQ(calls, 2) << "registered twice, called twice";
  c.Finish();
  EXPECT_EQ(calls, 4) << "every entry into Finish";
  c.RegisteListener(counter);
  EXPECT_EQ(calls, 5) << "a finished command calls at once";

  ProbeCmd d;
  d.RegisteListener(counter);
  d.RegisteListener(counter);
  d.UnRegisteListener(counter);
  d.Finish();
  EXPECT_EQ(calls, 6) << "one registration removed";

  // Finishing a sequence whose current child has finished calls that child's listeners again.
  auto seq = Parse("ProbeCmd:1\nProbeCmd:1");
  int first = 0;
  seq->GetCmdList()[0]->RegisteListener(Orv::CommandListener::Forever([&](Orv::ICommand&) { ++first; }, "first"));
  seq->Execute();
  seq->GetCmdList()[0]->Finish();
  EXPECT_EQ(first, 1);
  // Nothing has updated the sequence since its first child finished, so that child is still the
  // current one.
  seq->Finish();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(seq->State(), Orv::CommandState::Finish);
}

TEST_F(CommandScriptTest, SkippingAhead) {
  auto seq = Parse("ProbeCmd:a\nProbeCmd:b\nOtherCmd:c\nProbeCmd:d");
  seq->Execute();
  // The skip finishes the command it passes over, starts the target in the same call and makes it
  // the current one.
  EXPECT_TRUE(seq->SkipToCmd<OtherCmd>());
  EXPECT_EQ(seq->currentIndex(), 2);
  EXPECT_EQ(seq->GetCmdList()[1]->State(), Orv::CommandState::Finish);
  EXPECT_EQ(log.back(), "exec c");
  // No such command lies ahead, so the skip reports false.
  EXPECT_FALSE(seq->SkipToCmd<Orv::CmdDelay>());

  auto spawn = Parse("{\nProbeCmd:x\nOtherCmd:y\n}");
  spawn->Execute();
  auto group = spawn->GetCmdList()[0];
  EXPECT_TRUE(group->SkipToCmd<OtherCmd>());
  // In a parallel group y is already running beside x, and skipping to it ends the whole group.
  EXPECT_EQ(group->State(), Orv::CommandState::Finish);

  auto& system = Orv::CmdSystem::GetInstance();
  auto plain = Parse("ProbeCmd:5");
  auto target = Parse("ProbeCmd:5\nOtherCmd:z");
  system.PlayCmd(target);
  system.PlayCmd(plain);
  // The script played last is tried first. It holds no OtherCmd and drops out of the running list,
  // and the skip then succeeds in target.
  EXPECT_TRUE(system.SkipToCmd<OtherCmd>());
  EXPECT_EQ(system.running(), std::vector<Orv::CommandPtr>{target}) << "the newer script could not skip";
}

// A command that removes the two scripts started before it when it runs.
class RemoverCmd : public Orv::Command {
 public:
  static inline std::vector<Orv::CommandPtr> victims;
  void Upate() override {
    for (auto& v : victims) Orv::CmdSystem::GetInstance().RemoveCmd(v);
    // Emptied so that later updates remove nothing. The command never calls Finish, so its script
    // runs on until the test removes it.
    victims.clear();
  }
};

TEST_F(CommandScriptTest, RemovalsDuringTheWalk) {
  Orv::CmdFactory::GetInstance().Register<RemoverCmd>("RemoverCmd");
  auto& system = Orv::CmdSystem::GetInstance();
  auto a = Parse("ProbeCmd:3"), b = Parse("ProbeCmd:3"), c = Parse("ProbeCmd:3"), remover = Parse("RemoverCmd");
  for (auto& s : {a, b, c, remover}) system.PlayCmd(s);
  RemoverCmd::victims = {a, b};
  // Drops the start entries, leaving only what the two frames write.
  log.clear();
  Step(2);
  EXPECT_EQ(system.running(), (std::vector<Orv::CommandPtr>{c, remover}));
  // The three probes share the data 3, so an update of a or b would raise the count above 2.
  // Removing entries during the walk must neither skip c nor advance it twice.
  EXPECT_EQ(std::count(log.begin(), log.end(), "upd 3"), 2) << "c advanced once a frame, a and b never";
  system.RemoveCmd(remover);
  system.RemoveCmd(nullptr);
}

// A command that, at its first update, ends its own script the way its data names, then finishes.
class EnderCmd : public Orv::Command {
 public:
  static inline std::vector<std::string>* log = nullptr;
  // The script's text cannot refer to the script itself, so the test stores it here before the
  // play.
  static inline Orv::CommandPtr script;
  void Init(const std::string& data) override { action_ = data; }
  void Upate() override {
    if (log) log->push_back("act " + action_);
    if (action_ == "abort") Orv::CmdSystem::GetInstance().RemoveCmd(script);
    if (action_ == "finish") script->Finish();
    if (action_ == "skip") Orv::CmdSystem::GetInstance().SkipToCmd<OtherCmd>();
    // This comes after the script was removed, finished or moved on, and it must not push that
    // script forward another step.
    Finish();
  }

 private:
  std::string action_;
};

TEST_F(CommandScriptTest, AScriptEndedFromInsideIsNeverAdvancedAgain) {
  Orv::CmdFactory::GetInstance().Register<EnderCmd>("EnderCmd");
  EnderCmd::log = &log;
  struct Case {
    const char* name;
    const char* script;
    std::vector<std::string> log;  // what the frame after the start does
    bool running;
  } cases[] = {
      {"removed", "EnderCmd:abort\nProbeCmd:after", {"act abort", "destroy after"}, false},
      {"finished", "EnderCmd:finish\nProbeCmd:after", {"act finish", "destroy after"}, false},
      {"skipped past the ender", "EnderCmd:skip\nProbeCmd:after\nOtherCmd:target\nProbeCmd:last",
       {"act skip", "exec target"}, true},
      {"removed from a parallel group", "{\nEnderCmd:abort\nProbeCmd:sib\n}\nProbeCmd:after",
       {"act abort", "destroy sib", "destroy after"}, false},
  };
  auto& system = Orv::CmdSystem::GetInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto root = Parse(c.script);
    EnderCmd::script = root;
    system.PlayCmd(root);
    log.clear();
    Step(1);
    // A probe that never started is still destroyed with its script. The ender writes only its act
    // line, so its own destruction does not show up in the log.
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(!system.running().empty(), c.running);
    if (c.running) {
      // The ender's late Finish must not move the script from target on to last, which has index
      // 3.
      EXPECT_EQ(root->currentIndex(), 2) << "the skip target is the current command";
    }
    Step(1);
    if (!c.running) {
      EXPECT_EQ(log, c.log) << "nothing runs in later frames";
    }
    // The script that was skipped is still running here and would leak into the next row; for the
    // others the script is already gone.
    system.RemoveCmd(root);
    log.clear();
  }
  // The static pointer would otherwise keep the last script alive after the test.
  EnderCmd::script.reset();
  EnderCmd::log = nullptr;
}

}  // namespace
}  // namespace yelvo::test
