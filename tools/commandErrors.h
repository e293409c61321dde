#pragma once
// How a sub-command reports that it failed: one line on standard error, and the exit code.
#include <string>

// value in single quotes, as a refusal echoes what the user typed, escaped as EscapedText escapes
// it (\n, \t, \x1b, \\, \xe2\x80\xae...), so the refusal stays one line and shows what was typed.
std::string Quoted(const std::string& value);

// Prints "quorventa-host: COMMAND: reason"; answers exitCode.
int CommandFailed(const char* command, const std::string& reason, int exitCode);
// Prints the reason (when there is one) as "quorventa-host: reason", then the command's usage text
// as it stands; answers kExitUsage.
int UsageError(const char* usage, const std::string& reason = std::string());
