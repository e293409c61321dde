/*
 * Turns a LINK parameter's ACCEPT attribute into a type id and uses it to screen object links: a
 * target of another type reads as null.
 */
#include "acceptedLink.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace {
// A type id written as a number, else the id of the plug-in registered with that description.
Int32 resolveType(const std::string& word) {
  // strtoll sets errno only on failure, so it is cleared first.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(word.c_str(), &end, 10);
  // "5100" parses whole, but "12a" leaves end on 'a' and "0" fails v > 0, so both go to the name
  // lookup instead.
  if (!word.empty() && *end == '\0' && errno == 0 && v > 0 && v <= INT32_MAX) return static_cast<Int32>(v);
  for (const PluginInfo& p : hostplugins::Registered())
    if (p.description.Str() == word) return p.id;
  return 0;
}
}  // namespace

Int32 AcceptedLinkType(Int32 nodeType, Int32 id) {
  Description description;
  if (!description.LoadDescription(nodeType)) return 0;
  const DescriptionEntry* e = description.Find(id);
  if (!e) return 0;
  const auto accept = e->attributes.find("ACCEPT");
  return accept == e->attributes.end() ? 0 : resolveType(accept->second);
}

BaseObject* GetAcceptedObjectLink(BaseList2D* node, Int32 id) {
  if (!node) return nullptr;
  BaseObject* target = node->GetDataInstance()->GetObjectLink(id, node->GetDocument());
  if (!target) return nullptr;
  const Int32 accepted = AcceptedLinkType(node->GetType(), id);
  // An accepted type of 0 lets any target through.
  return accepted == 0 || target->IsInstanceOf(accepted) ? target : nullptr;
}
