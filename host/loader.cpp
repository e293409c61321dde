#include "host/loader.h"

#include <dlfcn.h>

#include "host/basefile.h"
#include "host/modulefile.h"
#include "host/plugins.h"
#include "host/resource.h"

ModuleLoader::~ModuleLoader() {
  End();
  Close();
}

Bool ModuleLoader::Open(const std::string& path, std::string* error) {
  Close();
  // A damaged file must be refused here: the system loader would fault on it, not fail.
  std::string damage;
  if (!CheckModuleFile(path, &damage)) {
    if (error) *error = "cannot load module: " + damage;
    return false;
  }
  handle_ = ::dlopen(ModuleOpenPath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    if (error) *error = std::string("cannot load module: ") + ::dlerror();
    return false;
  }
  entry_ = reinterpret_cast<ModuleEntry>(::dlsym(handle_, "module_main"));
  if (!entry_) {
    if (error) *error = "module " + path + " has no entry point module_main";
    Close();
    return false;
  }
  // The folder as the host names it: a backslash in a folder's name stays part of that name.
  const auto slash = path.find_last_of('/');
  folder_ = Filename::FromSystemPath(slash == std::string::npos ? "." : path.substr(0, slash));
  folderText_ = folder_.GetString().Str();
  return true;
}

Int32 ModuleLoader::Call(Int32 type, void* p1, void* p2, void* p3) { return entry_ ? entry_(type, p1, p2, p3) : 0; }

Bool ModuleLoader::Start(std::string* error) {
  if (!entry_) {
    if (error) *error = "no module loaded";
    return false;
  }
  // why: what the host saw go wrong meanwhile (a missing resource folder or file), when it knows.
  auto fail = [&](const char* call, Int32 answer, const std::string& why = std::string()) {
    if (error) *error = std::string(call) + " answered " + std::to_string(answer) + (why.empty() ? "" : ": " + why);
    return false;
  };
  hostfiles::SetPluginPath(folder_);
  Int32 r = Call(ENTRY_INIT, &table_, const_cast<char*>(folderText_.c_str()));
  if (r != 1) return fail("module_main(1, init)", r);
  started_ = true;
  r = Call(ENTRY_MESSAGE, MessageIdArgument(ENTRY_INIT_RESOURCES), nullptr);
  if (r != 1) return fail("module_main(6, message 1: load resources)", r, hostresources::LastError());
  r = Call(ENTRY_START);
  // A registration that failed says why, else a resource it could not read (an icon) does.
  if (r != 1) {
    const std::string why = hostplugins::LastError();
    return fail("module_main(2, start)", r, why.empty() ? hostresources::LastError() : why);
  }
  r = Call(ENTRY_INIT_VERSION);
  if (r != 5) return fail("module_main(4, version)", r);
  return true;
}

void ModuleLoader::End() {
  if (!started_) return;
  Call(ENTRY_END);
  started_ = false;
}

void ModuleLoader::Close() {
  End();
  if (handle_) ::dlclose(handle_);
  handle_ = nullptr;
  entry_ = nullptr;
}

void* ModuleLoader::FindSymbol(const char* name) const { return handle_ ? ::dlsym(handle_, name) : nullptr; }
