/*
 * Drives an object the way the host's interface does. IsEnabled asks the object's node data.
 * SetAsUser writes each assignment into the data instance and then sends the validate message
 * flagged as a user change. PressButton sends the command message and returns the dialogs logged
 * during it.
 */
#include "userActions.h"

#include "commandObjects.h"
#include "parameterText.h"

bool IsEnabled(BaseObject* op, Int32 id) {
  return op->GetNodeData()->GetDEnabling(op, DescID(id), GeData(), DESCFLAGS_ENABLE::NONE, nullptr);
}

void AnnounceUserChange(BaseObject* op, Int32 id) {
  const DescID descId(id);
  DescriptionPostSetValue set;
  set.flags = DESCFLAGS_USERCHANGE;
  set.descid = &descId;
  op->Message(MSG_DESCRIPTION_VALIDATE, &set);
}

bool SetAsUser(BaseObject* op, const Description& description, const std::vector<std::string>& assignments,
               std::string* error) {
  const char* object = CommandObjectName(op->GetType());
  for (const std::string& s : assignments) {
    if (!ApplyAssignment(description, object, *op->GetDataInstance(), s, error)) return false;
    // The parameter is found by the text before the first '='.
    AnnounceUserChange(op, FindParameter(description, s.substr(0, s.find('=')))->id);
  }
  return true;
}

std::vector<hostdialogs::Shown> PressButton(BaseObject* op, Int32 id) {
  // The log is cleared first so the returned list holds only the dialogs shown by this press.
  hostdialogs::ClearLog();
  DescriptionCommand command;
  command.id = DescID(id);
  op->Message(MSG_DESCRIPTION_COMMAND, &command);
  return hostdialogs::Log();
}
