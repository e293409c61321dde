// `info`: the module declarations and the registered plug-ins.
#include <cstdio>

#include "commands.h"
#include "host/modules.h"
#include "host/plugins.h"

// Any argument is refused with kExitUsage before anything is printed; otherwise modules come
// first, then plug-ins, and the result is always kExitOk.
int RunInfo(HostSession&, const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fprintf(stderr, "quorventa-host: info takes no arguments\n");
    return kExitUsage;
  }
  for (const ModuleDeclaration* m : hostmodules::Declared()) {
    // A null unit name prints as "-", and the header is appended only when it is set, so the line
    // ends at the newline printed below.
    std::printf("module %s flags 0x%x unit %s flags 0x%x", m->identifier, m->flags, m->unit.name ? m->unit.name : "-",
                m->unit.flags);
    if (m->unit.header) std::printf(" header %s", m->unit.header);
    std::printf("\n");
    // Each dependency's key prints zero-padded to 16 hex digits.
    for (Int32 i = 0; i < m->dependencyCount; ++i)
      std::printf("  depends %s key 0x%016llx\n", m->dependencies[i].identifier,
                  static_cast<unsigned long long>(m->dependencies[i].key));
  }
  for (const PluginInfo& p : hostplugins::Registered()) {
    std::printf("plugin %d name \"%s\" info 0x%x description %s icon %s %dx%d\n", p.id, p.name.c_str(), p.info,
                p.description.c_str(), p.iconFile.IsEmpty() ? "-" : p.iconFile.c_str(), p.iconWidth, p.iconHeight);
  }
  return kExitOk;
}
