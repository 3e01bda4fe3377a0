/*
 * Checks how a report reaches the interface kit: a caught exception becomes a message box, and
 * progress steps move the wait box. The context or the progress object is set up before the call
 * under test, and the effect is read from the message recorder or from the box itself.
 */
#include <gtest/gtest.h>

#include "print/framework/ImpressionRapport.h"
#include "print/outputs/ServicesImpression.h"
#include "ui/kit/Commun.h"

using namespace brevanor;

namespace {

class ServicesImpression : public KitTest {};

TEST_F(ServicesImpression, RunErrorsInTheKitsOkBox) {
  TContexteImpression contexte;
  InstallerMessagesImpression(contexte);
  TEnregistreurMessages enregistreur;
  auto rapport = CreerPossede<TRapport>(contexte);
  try {
    throw EExceptionImpressionAucuneDonnee("Aucune donnée à imprimer.");
  } catch (...) {
    // TraiterException takes no argument, so it is called inside the handler, while the exception
    // is still the current one.
    EXPECT_TRUE(rapport->TraiterException());
  }
  ASSERT_EQ(enregistreur.Messages.size(), 1u);
  EXPECT_EQ(enregistreur.Messages[0].Texte, "Aucune donnée à imprimer.");
  EXPECT_EQ(enregistreur.Messages[0].Titre, "");
  EXPECT_EQ(enregistreur.Messages[0].Boutons, MDBOk);
}

TEST_F(ServicesImpression, RunProgressOnTheKitsWaitBox) {
  TRef<IProgression> fenetre = CreerPatience(nullptr);
  auto* patience = dynamic_cast<TBVCustomPatience*>(fenetre.Get());
  ASSERT_NE(patience, nullptr);
  TProgressionImpressionKit progression(fenetre);
  TContexteImpression contexte;
  auto rapport = CreerPossede<TRapport>(contexte);
  rapport->Progression = &progression;
  rapport->InitialiserProgression(10);
  rapport->AvancerProgression();
  rapport->AvancerProgression();
  EXPECT_EQ(patience->ValeurMax(), 10u);
  EXPECT_EQ(patience->Valeur(), 2u);
  // Once the box is flagged as interrupted, the next step throws instead of counting.
  patience->Interrompu = true;
  EXPECT_THROW(rapport->AvancerProgression(), EExceptionImpressionInterruption);
  // The report holds a plain pointer to a local of this test, so it is detached before the scope
  // ends.
  rapport->Progression = nullptr;
}

}  // namespace
