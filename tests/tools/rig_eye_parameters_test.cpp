// What `rig --eye-set` may set: every eye parameter the rig does not write itself. A value given for
// one it writes would be overwritten at the next layout, so the program refuses exactly those.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/host.h"
#include "tools/hostSession.h"
#include "tools/pluginScene.h"
#include "tools/rigWrittenParameters.h"

TEST(RigEyeParameters, TheProgramRefusesExactlyTheEyeParametersTheRigWrites) {
  HostSession session;
  std::string error;
  ASSERT_TRUE(session.Start(QV_MODULE_PATH, &error)) << error;
  PluginScene scene;
  ASSERT_TRUE(scene.Create("OheadBld", &error)) << error;
  BaseDocument* doc = scene.Document();
  RunExecutionPass(doc);
  const Description& rig = scene.Parameters();
  BaseObject* eye = nullptr;
  for (const DescriptionEntry& e : rig.Entries())
    if (e.symbol.Str() == "OHEADBLD_LINK_EYE_POS") eye = scene.Object()->GetDataInstance()->GetObjectLink(e.id, doc);
  ASSERT_NE(eye, nullptr);
  Description eyeParameters;
  ASSERT_TRUE(eyeParameters.LoadDescription(eye->GetType()));

  // Every number of the eye moved off the value it has, then the scene evaluated: the head builds
  // and tells its rig, which lays its eyes out again.
  BaseContainer& bc = *eye->GetDataInstance();
  for (const DescriptionEntry& e : eyeParameters.Entries()) {
    if (e.type.Str() == "REAL") bc.SetFloat(e.id, bc.GetFloat(e.id) * 1.25 + 0.01);
    if (e.type.Str() == "LONG") bc.SetInt32(e.id, bc.GetInt32(e.id) + 1);
  }
  const BaseContainer given = bc;
  RunExecutionPass(doc);
  RunGeneratePass(doc);
  std::set<std::string> overwritten, refused;
  for (const DescriptionEntry& e : eyeParameters.Entries()) {
    if ((e.type.Str() == "REAL" && bc.GetFloat(e.id) != given.GetFloat(e.id)) ||
        (e.type.Str() == "LONG" && bc.GetInt32(e.id) != given.GetInt32(e.id)))
      overwritten.insert(e.symbol.Str());
    if (RigSetsEyeParameterFrom(e)) refused.insert(e.symbol.Str());
  }
  EXPECT_FALSE(overwritten.empty()) << "the rig sizes its eyes";
  EXPECT_EQ(refused, overwritten);
}
