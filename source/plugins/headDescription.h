#pragma once
// The description of Ohead, made from the same tables as the parameter mapping: every region field
// and curve by its id and kind (angles shown in degrees, fields stored half shown at full size, the
// head size one Vector), with its English label and unit, in groups that follow the record (one
// per region, inside it the sections, sub-sections and headings of the region's header file);
// then the build (the seven stage lists with their none items, items and sentinels, the
// spline-editor size), the rig link and the buttons. The build writes it as
// res/description/Ohead.res into the plug-in folder.
#include <string>

// The text of the description file (UTF-8, the host's description format).
std::string HeadDescriptionText();
