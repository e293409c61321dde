#pragma once
// Sub-commands of the host program. Each takes the arguments after its name and answers an
// exit code (kExitOk, kExitModuleFailed, kExitUsage).
#include <string>
#include <vector>

#include "hostSession.h"

int RunInfo(HostSession& session, const std::vector<std::string>& args);
int RunEyeball(HostSession& session, const std::vector<std::string>& args);
int RunPress(HostSession& session, const std::vector<std::string>& args);
int RunHead(HostSession& session, const std::vector<std::string>& args);
int RunExport(HostSession& session, const std::vector<std::string>& args);
int RunRig(HostSession& session, const std::vector<std::string>& args);
int RunParams(HostSession& session, const std::vector<std::string>& args);
