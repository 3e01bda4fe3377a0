// The teacher displays' rules: the widths by list size (none for a hidden sheet), the controls
// the access allows, the remembered page and its fallback when the identity page is hidden.
#include <gtest/gtest.h>

#include "ui/sheets/teachers/models/AffichageInfosProfesseur.h"

namespace brevanor::test {
namespace {

TEST(AffichageInfosProfesseur, LargeursParTailleDeListe) {
  const int infos[] = {400, 430, 590, 660, 660, 660, 660};
  const int identite[] = {400, 470, 500, 580, 640, 660, 660};
  for (int taille = 1; taille <= 7; ++taille) {
    EXPECT_EQ(LargeurAffichageInfosProfesseur(taille, false), infos[taille - 1]) << taille;
    EXPECT_EQ(LargeurAffichageInfosProfesseur(taille, true), 0) << taille;
    EXPECT_EQ(LargeurAffichageIdentiteProfesseur(taille), identite[taille - 1]) << taille;
  }
  // A size outside 1 to 7 is taken as the nearest.
  EXPECT_EQ(LargeurAffichageInfosProfesseur(0, false), 400);
  EXPECT_EQ(LargeurAffichageIdentiteProfesseur(9), 660);
}

TEST(AffichageInfosProfesseur, AccesEtPageMemorisee) {
  struct Cas {
    TAccesAffichageProfesseur Acces;
    bool Bouton, Identite;
  };
  const Cas cas[] = {
      {{false, false, true, true}, false, true},  // no school-life data: no button
      {{true, false, false, false}, true, true},  // outside consultation: everything
      {{true, true, false, false}, false, false},
      {{true, true, true, false}, true, false},
      {{true, true, false, true}, false, true},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(BoutonMasquerFicheVisible(c.Acces), c.Bouton);
    EXPECT_EQ(OngletIdentiteVisible(c.Acces), c.Identite);
  }
  EXPECT_EQ(PageAffichageInfosProfesseur(PageIdentiteProfesseur, true), PageIdentiteProfesseur);
  EXPECT_EQ(PageAffichageInfosProfesseur(PageIdentiteProfesseur, false), PageEnseignementProfesseur);
  EXPECT_EQ(PageAffichageInfosProfesseur(PageEnseignementProfesseur, true), PageEnseignementProfesseur);
  // An index that names no page: the first page shown.
  EXPECT_EQ(PageAffichageInfosProfesseur(5, true), PageIdentiteProfesseur);
  EXPECT_EQ(PageAffichageInfosProfesseur(-1, false), PageEnseignementProfesseur);
}

}  // namespace
}  // namespace brevanor::test
