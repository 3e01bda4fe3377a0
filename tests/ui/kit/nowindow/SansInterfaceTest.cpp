// The message entry point in a program without windows: no application with a GUI, no kit
// context. The question goes to standard error and the set's cancel answer comes back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>

#include "ui/kit/Kit.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {
namespace {

void VerifierReponses(const char* etape) {
  struct TCas {
    std::uint8_t Boutons;
    int Reponse;
  };
  const TCas cas[] = {{MDBOk, mrOk},
                      {MDBYes | MDBNo, mrNo},
                      {MDBYes | MDBNo | MDBCancel, mrCancel},
                      {MDBOk | MDBCancel, mrCancel},
                      {MDBRetry | MDBCancel, mrCancel},
                      {MDBYes | MDBCancel, mrOk},  // no such box: OK alone
                      {0, mrOk}};
  for (const TCas& c : cas) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(AfficherMessage(true, "La base est ouverte.", "Titre du message", 1, c.Boutons), c.Reponse)
        << etape << " " << int(c.Boutons);
    const std::string sortie = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(sortie, "Titre du message\nLa base est ouverte.\n") << etape << " " << int(c.Boutons);
  }
  // Not asked: the answer at once, nothing written.
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(AfficherMessage(false, "Rien", "", 0, MDBOk), mrOk) << etape;
  EXPECT_EQ(AfficherMessage(false, "Rien", "", 0, MDBYes | MDBNo), mrYes) << etape;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << etape;
}

TEST(MessagesSansInterface, QuestionsGoToStandardErrorWithTheCancelAnswer) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  ASSERT_EQ(ContexteKit(), nullptr);
  VerifierReponses("sans application");
  // An application without windows answers the same way.
  int argc = 1;
  char nom[] = "tests_uikit_sansinterface";
  char* argv[] = {nom, nullptr};
  auto application = std::make_unique<QCoreApplication>(argc, argv);
  VerifierReponses("application sans fenetres");
}

}  // namespace
}  // namespace brevanor
