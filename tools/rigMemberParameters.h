#pragma once
// The rig's own parameters against those of its members: a head's or eye's id given to the rig's
// --set is refused with the option that takes it.
#include <string>
#include <vector>

// The refusal of the first of the rig's assignments that the rig would refuse, when that is an id
// the rig lacks and its head or eyes have: "no parameter 'ID' (see ...); 'ID' is the head's: the
// head's parameters go through --head-set, the eyes' through --eye-set". "" otherwise (nothing
// refused, or refused for another reason, which the rig's own set-up tells).
std::string MisplacedRigParameter(const std::vector<std::string>& assignments);
