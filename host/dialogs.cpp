/*
 * Shows nothing: messages and questions are appended, under one mutex, to a log kept for later
 * reading. A question takes the front of a queue of scripted answers, and the default answer once
 * the queue is empty. Log returns a copy, so callers read it outside the lock.
 */
#include "host/dialogs.h"

#include <deque>
#include <mutex>

namespace {
struct State {
  std::mutex lock;
  std::vector<hostdialogs::Shown> log;
  std::deque<bool> script;
  bool defaultAnswer = false;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void MessageDialog(const String& text) {
  State& s = state();
  std::lock_guard guard(s.lock);
  s.log.push_back({false, text, false});
}

Bool QuestionDialog(const String& text) {
  State& s = state();
  std::lock_guard guard(s.lock);
  bool answer = s.defaultAnswer;
  // Each question uses up one scripted answer, in the order ScriptAnswers gave them.
  if (!s.script.empty()) {
    answer = s.script.front();
    s.script.pop_front();
  }
  s.log.push_back({true, text, answer});
  return answer;
}

namespace hostdialogs {
std::vector<Shown> Log() {
  State& s = state();
  std::lock_guard guard(s.lock);
  return s.log;
}
void ClearLog() {
  State& s = state();
  std::lock_guard guard(s.lock);
  s.log.clear();
}
void ScriptAnswers(const std::vector<bool>& answers) {
  State& s = state();
  std::lock_guard guard(s.lock);
  // New answers replace any not yet used rather than joining them.
  s.script.assign(answers.begin(), answers.end());
}
void SetDefaultAnswer(bool yes) {
  State& s = state();
  std::lock_guard guard(s.lock);
  s.defaultAnswer = yes;
}
}  // namespace hostdialogs
