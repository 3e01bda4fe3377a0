// The class calendar change's questions and refusals on the kit's message boxes: a refusal is an
// OK box of its kind with its title, a question a Yes/No box answering true only for Yes; the
// week selection comes from the application's hook.
#include <gtest/gtest.h>

#include "ui/kit/windows/Messages.h"
#include "ui/resources/CalendrierClasses.h"

namespace brevanor::test {
namespace {

TEST(CalendrierClassesKit, BoitesDesQuestionsEtRefus) {
  TEnregistreurMessages enregistreur;
  enregistreur.Reponses = {mrOk, mrYes, mrNo};
  TServicesCalendrierClassesKit services;
  const auto identite = [](std::string_view cle) { return std::string(cle); };
  TypeAnalyseCalendrier impossible;
  impossible.Possible = false;
  TypeAnalyseCalendrier suivie;
  suivie.Entrainees = {2};
  const auto nom = [](std::uint32_t c) { return "C" + std::to_string(c); };
  EXPECT_FALSE(services.Poser(QuestionChangementCalendrierClasse(impossible, nom, identite)));
  EXPECT_TRUE(services.Poser(QuestionChangementCalendrierClasse(suivie, nom, identite)));
  EXPECT_FALSE(services.Poser(QuestionChangementCalendrierClasse(suivie, nom, identite)));
  ASSERT_EQ(enregistreur.Messages.size(), 3u);
  EXPECT_EQ(enregistreur.Messages[0].Genre, 3);
  EXPECT_EQ(enregistreur.Messages[0].Boutons, MDBOk);
  EXPECT_EQ(enregistreur.Messages[0].Titre, "WinRessoModificationCalendrierImpossible");
  EXPECT_EQ(enregistreur.Messages[0].Texte, "WinRessoModificationCalendrierCoursClasseIncompatibles");
  EXPECT_EQ(enregistreur.Messages[1].Genre, 1);
  EXPECT_EQ(enregistreur.Messages[1].Boutons, MDBYes | MDBNo);

  EXPECT_FALSE(services.SelectionSemainesActive());
  services.SemainesSelectionnees = [] { return true; };
  EXPECT_TRUE(services.SelectionSemainesActive());
}

}  // namespace
}  // namespace brevanor::test
