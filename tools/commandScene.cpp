/*
 * Creates the scene's plug-in object, then applies the command line's assignments to it; a failed
 * creation or a refused assignment becomes the command's error and exit code.
 */
#include "commandScene.h"

#include "commandErrors.h"
#include "commandObjects.h"
#include "hostSession.h"
#include "parameterText.h"
#include "userActions.h"

int SetUpCommandScene(PluginScene& scene, const char* command, const char* description,
                      const std::vector<std::string>& assignments, SetBy setBy) {
  std::string error;
  if (!scene.Create(description, &error)) return CommandFailed(command, error, kExitModuleFailed);
  BaseObject* op = scene.Object();
  // kValue writes straight into the object's data container, named for its type; kUser goes
  // through SetAsUser.
  const bool set = setBy == SetBy::kUser ? SetAsUser(op, scene.Parameters(), assignments, &error)
                                         : ApplyAssignments(scene.Parameters(), CommandObjectName(op->GetType()),
                                                            *op->GetDataInstance(), assignments, &error);
  return set ? kExitOk : CommandFailed(command, error, kExitUsage);
}
