#pragma once
// Message and question boxes. The stand-in shows nothing: it records every text, and questions
// take their answers from a script (then from the default answer, "no" unless set).
#include <vector>

#include "host/hoststring.h"
#include "host/types.h"

HOST_API void MessageDialog(const String& text);
// True for yes.
HOST_API Bool QuestionDialog(const String& text);

namespace hostdialogs {
struct Shown {
  bool question;
  String text;
  bool answer;  // questions only
};
HOST_API std::vector<Shown> Log();
HOST_API void ClearLog();
// Answers for the next questions, in order.
HOST_API void ScriptAnswers(const std::vector<bool>& answers);
HOST_API void SetDefaultAnswer(bool yes);
}  // namespace hostdialogs
