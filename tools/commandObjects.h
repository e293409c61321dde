#pragma once
// The plug-in objects the commands work on, by the name the user gives them (`params OBJECT`,
// `press OBJECT ...`) and the description of their plug-in.
#include <string>

#include "host/host.h"

struct CommandObject {
  const char* name;         // eyeball, head, rig
  const char* description;  // the plug-in's description name
  bool makesMembers;        // makes its member objects when evaluated (the rig)
};
inline constexpr CommandObject kCommandObjects[] = {
    {"eyeball", "Oeyeball", false}, {"head", "Ohead", false}, {"rig", "OheadBld", true}};

// The object the user names name; null for none of them.
const CommandObject* FindCommandObject(const std::string& name);

// The name the user gives an object of the plug-in type; null for a type none of them is.
const char* CommandObjectName(Int32 type);
