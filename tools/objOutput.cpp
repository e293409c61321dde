#include "objOutput.h"

#include "commandErrors.h"
#include "hostSession.h"

bool WriteObjFile(const char* command, const std::vector<WavefrontObjEntry>& entries, const std::string& file) {
  String reason;
  if (WriteWavefrontObj(entries, Filename(String(file)), &reason)) return true;
  CommandFailed(command, "cannot write " + file + ": " + reason.Str(), kExitModuleFailed);
  return false;
}
