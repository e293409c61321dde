#include "editScene.h"

#include <unistd.h>

#include <climits>

#include "host/generate.h"
#include "objHeadBld.h"
#include "pluginIds.h"

namespace {
// The module file of this build: <bin>/../plugin/Quorventa/Quorventa.xdl64.
std::string ModulePath() {
  char exe[PATH_MAX] = {};
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof(exe) - 1);
  const std::string path = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string("./x");
  return path.substr(0, path.find_last_of('/')) + "/../plugin/Quorventa/Quorventa.xdl64";
}

// The head parameter each kind of edit moves, by its description symbol, and how far.
struct EditedParameter {
  const char* symbol;
  Float step;  // the share of the start value the slider covers
};
constexpr EditedParameter kEdited[] = {
    {"cmDefTempleRto", 0.2},  // EditKind::kHead
    {"cmR_DefEyeball", 0.1},  // EditKind::kEyes
};

Int32 ParameterId(Int32 type, const char* symbol) {
  Description description;
  if (!description.LoadDescription(type)) return 0;
  for (const DescriptionEntry& e : description.Entries())
    if (e.symbol.Str() == symbol) return e.id;
  return 0;
}

// Sets no more than this many evaluations apart; a scene that still changes then is not settled.
constexpr int kMostPasses = 8;
}  // namespace

EditScene::~EditScene() {
  if (doc_) BaseDocument::Free(doc_);  // before the module goes: the objects' data lives in it
  loader_.Close();
}

bool EditScene::Start(EditKind kind, std::string* error) {
  if (!loader_.Open(ModulePath(), error) || !loader_.Start(error)) return false;
  doc_ = BaseDocument::Alloc();
  BaseObject* rig = doc_ ? BaseObject::Alloc(ID_OHEADBLD) : nullptr;
  if (!rig) {
    *error = "cannot make the rig";
    return false;
  }
  doc_->InsertObject(rig, nullptr, nullptr);
  const BaseContainer* links = rig->GetDataInstance();
  // The first pass makes the members, the next ones build them.
  for (int pass = 0; pass < kMostPasses && !(head_ && head_->GetCache()); ++pass) {
    ExecutePasses(doc_);
    head_ = links->GetObjectLink(OHEADBLD_LINK_HEAD, doc_);
    eyes_[0] = links->GetObjectLink(OHEADBLD_LINK_EYE_POS, doc_);
    eyes_[1] = links->GetObjectLink(OHEADBLD_LINK_EYE_NEG, doc_);
  }
  if (!head_ || !eyes_[0] || !eyes_[1] || !Settle().settled || !head_->GetCache()) {
    *error = "the rig did not build its head and eyes";
    return false;
  }
  const EditedParameter& edited = kEdited[static_cast<int>(kind)];
  id_ = ParameterId(ID_OHEAD, edited.symbol);
  start_ = head_->GetDataInstance()->GetFloat(id_, 0.0);
  step_ = edited.step;
  if (id_ == 0 || start_ == 0.0) {
    *error = std::string("the head has no parameter ") + edited.symbol;
    return false;
  }
  return true;
}

EditOutcome EditScene::Edit() {
  position_ = (position_ + 1) % kSliderSteps;
  head_->GetDataInstance()->SetFloat(id_, start_ * (1.0 + step_ * position_ / (kSliderSteps - 1)));
  const DescID changed(id_);
  DescriptionPostSetValue set;
  set.flags = DESCFLAGS_USERCHANGE;
  set.descid = &changed;
  head_->Message(MSG_DESCRIPTION_VALIDATE, &set);
  return Settle();
}

EditOutcome EditScene::Settle() {
  EditOutcome outcome;
  while (outcome.passes < kMostPasses) {
    const BaseObject* before[3] = {head_->GetCache(), eyes_[0]->GetCache(), eyes_[1]->GetCache()};
    ExecutePasses(doc_);
    ++outcome.passes;
    const int heads = head_->GetCache() != before[0];
    const int eyes = (eyes_[0]->GetCache() != before[1]) + (eyes_[1]->GetCache() != before[2]);
    if (heads + eyes == 0) {
      outcome.settled = true;
      break;
    }
    outcome.heads += heads;
    outcome.eyes += eyes;
  }
  return outcome;
}
