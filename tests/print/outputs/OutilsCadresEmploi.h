#pragma once
// The fixture of the grid print frames' forms: a school of two classes and three teachers built
// through the orders, and the teachers' timetable report on an A4 sheet.
#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/timetables/ImprimableEmploi.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "print/timetables/RessourcesGrille.h"
#include "ui/kit/Commun.h"

namespace brevanor::essai {

class EcoleCadresEmploi : public KitTest {
 protected:
  explicit EcoleCadresEmploi(const char* fichier) : fichier_(fichier) {}
  void SetUp() override {
    KitTest::SetUp();
    base = OuvrirBaseProduitEssai(contexte, reglages.Dossier() / fichier_);
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(0, 2, 3, 2, 2), ecole)) << ecole.Erreur;
    rapport = CreerPossede<TRapportGrilleEmploi>(impression);
    imprimable = Creer<TImprimableEmploi>(*rapport, CreerPossede<TRessourcesGrilles>(base, GenreImpProfesseur),
                                          ReglagesGrilleEcole(contexte));
    rapport->TaillePapierX = 2100, rapport->TaillePapierY = 2970;
  }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  TContexteImpression impression;
  TPossede<TRapport> rapport;
  TImprimableEmploi* imprimable = nullptr;

 private:
  const char* fichier_;
};

}  // namespace brevanor::essai
