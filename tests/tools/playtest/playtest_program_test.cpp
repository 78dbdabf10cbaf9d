/*
 * Runs the built playtest program as a process of its own and judges it by what a caller sees: the
 * exit status, the JSON answers on standard output and the log on standard error. Run passes these
 * through files in a temporary folder that lasts for one test, so a second run in the same test
 * finds the saves of the first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "playtest/temporary_folder.hpp"

namespace playtest {
namespace {

using nlohmann::json;
using testing::HasSubstr;

struct Outcome {
  int status = -1;
  std::vector<json> answers;
  std::string log;
};

// Runs the program in a folder of its own with `arguments`, feeding `input` on standard input.
class PlaytestProgramTest : public testing::Test {
 protected:
  Outcome Run(const std::string& arguments, const std::string& input = "") {
    std::ofstream(_folder.Path() / "input") << input;
    // After the `cd`, relative names in the arguments lie in the test's folder. The null driver
    // lets OpenAL run without a sound device.
    const std::string command = "cd '" + _folder.Path().string() + "' && ALSOFT_DRIVERS=null '" + PLAYTEST_PROGRAM +
                                "' " + arguments + " < input > output 2> log";
    const int raw = std::system(command.c_str());
    Outcome outcome;
    // A program ended by a signal gives -1, so a crash cannot pass for the 1 of a failed run.
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream output(_folder.Path() / "output");
    // A line that is not JSON throws here and fails the test.
    for (std::string line; std::getline(output, line);) outcome.answers.push_back(json::parse(line));
    std::stringstream log;
    log << std::ifstream(_folder.Path() / "log").rdbuf();
    outcome.log = log.str();
    return outcome;
  }
  std::string WriteScript(const std::string& text) {
    std::ofstream(_folder.Path() / "script.playtest") << text;
    return "script.playtest";
  }

  TemporaryFolder _folder;
};

TEST_F(PlaytestProgramTest, AScriptThatHoldsExitsWithZeroAndAnswersEachCommandOnALine) {
  // The comment and the blank line get no answer, so four commands give four. Half a second is 30
  // frames.
  const Outcome outcome = Run(WriteScript("# a comment\nset best 3\n\nwait 0.5\nexpect /save/best 3\nstate\n"));
  EXPECT_EQ(outcome.status, 0) << outcome.log;
  ASSERT_EQ(outcome.answers.size(), 4u);
  EXPECT_EQ(outcome.answers[0], json::parse(R"({"ok": true})"));
  EXPECT_EQ(outcome.answers[3]["frame"], 30);
  EXPECT_THAT(outcome.log, HasSubstr("[info]")) << "the log goes to standard error";
}

TEST_F(PlaytestProgramTest, AScriptStopsAtItsFirstFailure) {
  // 0.1 seconds are 6 frames. The two commands after the failed one must leave no answer.
  const Outcome outcome = Run(WriteScript("wait 0.1\nexpect /frame 99\nset never 1\nstate\n"));
  EXPECT_EQ(outcome.status, 1);
  ASSERT_EQ(outcome.answers.size(), 2u);
  EXPECT_EQ(outcome.answers[1], json::parse(R"({"ok": false, "error": "/frame is 6, not 99"})"));
}

TEST_F(PlaytestProgramTest, StandardInputGoesOnAfterAFailureButTheRunStillFails) {
  const Outcome outcome = Run("", "key NoSuchKey\nwait 0.1\nexpect /frame 6\n");
  EXPECT_EQ(outcome.status, 1);
  ASSERT_EQ(outcome.answers.size(), 3u);
  EXPECT_FALSE(outcome.answers[0]["ok"]);
  EXPECT_TRUE(outcome.answers[1]["ok"]);
  EXPECT_TRUE(outcome.answers[2]["ok"]);
}

TEST_F(PlaytestProgramTest, ACommandTheGameCannotAnswerYetFailsTheRun) {
  const Outcome outcome = Run("", "campaign 3\n");
  EXPECT_EQ(outcome.status, 1);
  ASSERT_EQ(outcome.answers.size(), 1u);
  EXPECT_THAT(outcome.answers[0]["error"].get<std::string>(), HasSubstr("not available yet"));
}

TEST_F(PlaytestProgramTest, OptionsShapeTheRun) {
  const Outcome outcome = Run("--data-dir saves --screen 720x1280 --seed 7 --now 1700000000",
                              "set kept \"yes\"\nshot picture.png\nwait 0.1\n");
  EXPECT_EQ(outcome.status, 0) << outcome.log;
  EXPECT_THAT(outcome.log, HasSubstr("for a screen of 720x1280"));
  EXPECT_TRUE(std::filesystem::exists(_folder.Path() / "picture.png"));
  // This run sets nothing itself, so the value can only come from the folder the first run wrote.
  EXPECT_EQ(Run("--data-dir saves", "expect /save/kept \"yes\"\n").status, 0) << "the saves stay in --data-dir";

  for (const char* bad :
       {"--screen 720", "--screen 0x10", "--now soon", "--override missing-folder", "missing.playtest"}) {
    SCOPED_TRACE(bad);
    EXPECT_NE(Run(bad).status, 0);
  }
}

}  // namespace
}  // namespace playtest
