#pragma once
// Scene set-up from the command line: the plug-in object a command works on, and parameter values
// given as ID=VALUE, parsed by the type the plug-in's description gives the id.
#include <string>
#include <vector>

#include "host/host.h"

// A document holding one object of a registered object plug-in; frees both when it ends (before
// the module is unloaded, since the object's plug-in data lives in the module).
class PluginScene {
 public:
  PluginScene() = default;
  ~PluginScene();
  PluginScene(const PluginScene&) = delete;
  PluginScene& operator=(const PluginScene&) = delete;

  // Creates the document and the object of the plug-in whose description is descriptionName,
  // named after the plug-in and initialised by it. False with a reason.
  bool Create(const std::string& descriptionName, std::string* error);
  BaseDocument* Document() const { return doc_; }
  BaseObject* Object() const { return op_; }
  const Description& Parameters() const { return description_; }

 private:
  BaseDocument* doc_ = nullptr;
  BaseObject* op_ = nullptr;
  Description description_;
};

// The description entry of an id given as its number or its symbol; null when there is none.
const DescriptionEntry* FindParameter(const Description& description, const std::string& id);

// Sets "ID=VALUE" in bc: LONG and CYCLE take an Int32, REAL a Float, BOOL 0 or 1, VECTOR x,y,z,
// STRING any text. Links, buttons and layout items cannot be set. False with a reason.
bool ApplyAssignment(const Description& description, BaseContainer& bc, const std::string& assignment,
                     std::string* error);

// A container value as text: numbers in the shortest form that reads back exactly, vectors as x,y,z, links by the
// linked node's name ("-" when unset).
std::string FormatParameter(const BaseContainer& bc, Int32 id);

// The entries whose value in bc lies outside their description's MIN or MAX, as "SYMBOL (id) = v
// outside MIN..MAX" texts.
std::vector<std::string> ParametersOutsideLimits(const Description& description, const BaseContainer& bc);
