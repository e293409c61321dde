#pragma once
// A plug-in's parameters as text: values given as ID=VALUE, parsed by the type the plug-in's
// description gives the id, and values shown as text.
#include <string>
#include <vector>

#include "host/host.h"

// The description entry of an id given as its number or its symbol; null when there is none.
const DescriptionEntry* FindParameter(const Description& description, const std::string& id);

// Sets "ID=VALUE" in bc: LONG and CYCLE take an Int32, REAL a Float, BOOL 0 or 1, VECTOR x,y,z,
// STRING any text. Links, buttons and layout items cannot be set. False with a reason.
bool ApplyAssignment(const Description& description, BaseContainer& bc, const std::string& assignment,
                     std::string* error);
// ApplyAssignment for each in order; stops at the first refused one.
bool ApplyAssignments(const Description& description, BaseContainer& bc, const std::vector<std::string>& assignments,
                      std::string* error);

// A container value as text: numbers in the shortest form that reads back exactly, vectors as x,y,z, links by the
// linked node's name ("-" when unset).
std::string FormatParameter(const BaseContainer& bc, Int32 id);

// The entries whose value in bc lies outside their description's MIN or MAX, as "SYMBOL (id) = v
// outside MIN..MAX" texts.
std::vector<std::string> ParametersOutsideLimits(const Description& description, const BaseContainer& bc);
