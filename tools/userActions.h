#pragma once
// What a user does to an object in the host, done the way the host does it: set parameters in the
// attribute manager, press its buttons.
#include <string>
#include <vector>

#include "host/host.h"

// Whether op shows the parameter enabled, so that the user can change or press it.
bool IsEnabled(BaseObject* op, Int32 id);

// The host's message to op that the user set the parameter id (MSG_DESCRIPTION_VALIDATE, flagged as the user's).
void AnnounceUserChange(BaseObject* op, Int32 id);

// Sets each "ID=VALUE" on op as ApplyAssignment does, each followed by the host's message that the
// user set it. Stops at the first refused one; false with a reason.
bool SetAsUser(BaseObject* op, const Description& description, const std::vector<std::string>& assignments,
               std::string* error);

// Presses the button id of op (MSG_DESCRIPTION_COMMAND); answers the dialogs it showed.
std::vector<hostdialogs::Shown> PressButton(BaseObject* op, Int32 id);
