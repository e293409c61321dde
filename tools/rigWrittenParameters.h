#pragma once
// The eye parameters a head rig writes itself each time it lays out its eyes, each from a parameter
// of its head: a value given to the eyes for one of them would be overwritten without a word.
#include "host/host.h"

// The symbol of the head parameter the rig sets the eye parameter e from; null for one the rig
// leaves to the user.
const char* RigSetsEyeParameterFrom(const DescriptionEntry& e);
