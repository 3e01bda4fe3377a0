// The list of absences display opened headless over a base with one teacher's absence hitting two
// courses, painted and checked at the cells the view computes.
#include <gtest/gtest.h>

#include <QImage>

#include "daily/windows/ListeAbsencesFiche.h"
#include "model/OutilsGrille.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRelations.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor::test {

class FicheListeAbsencesEssai : public BaseRelationsEssai {
 protected:
  static constexpr std::uint32_t S = 10;
  static constexpr double Debut = 45537;
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    grille.Valeur = GrilleEssai(60, S, {0, 1, 2, 3, 4}, 2, Debut, Debut + 52 * 7);
    ServicesParametres(contexte, 0).Grille = &grille;
    // The hours of the places: "8h00" for the first step's start, and so on.
    if (TypeInfosBase* infos = InfosBases(contexte, 0)) {
      infos->PasParJour = S;
      for (std::uint32_t bord = 0; bord < 2; ++bord) {
        infos->LibellesHoraires[bord].resize(S + 1);
        for (std::uint32_t pas = 0; pas <= S; ++pas)
          SetTexteHeureTable(infos->LibellesHoraires, bord, pas, std::to_string(8 + pas + bord) + "h00");
      }
    }
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, &r)) << Codes(r);
    for (std::uint32_t n : NumerosSelonIndex(TableMotifAbsence(base), 0)) {
      TypeMotifAbsence m;
      if (LireMotifAbsence(base, n, m) && m.GenreDefaut == 1) maladie = n;
    }
    professeur = AjouterRessource(GA_AbsProfesseur);
    for (const std::uint32_t place : {S, S + 4}) {
      const std::uint32_t c = CreerCours(Modele(place, 2));
      AjouterRelation(c, GA_AbsProfesseur, professeur);
    }
    std::uint32_t n = 0;
    ASSERT_TRUE(CreerAbsence(base, GA_AbsProfesseur, professeur, maladie, 2 * 7 * S + S, 2 * 7 * S + S + 9, false, &r,
                             0, &n))
        << Codes(r);
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    Kit.reset();
    BaseRelationsEssai::TearDown();
  }
  TGrilleFixe grille;
  std::unique_ptr<TContexteKit> Kit;
  std::uint32_t maladie = 0, professeur = 0;
};

// The absence row is bold on the absence-row colour with its status picture; the totals row
// white on the totals colour. A click deploys its two course rows on the list's own colour; a
// sort asked on "Remplacant" keeps the previous column.
TEST_F(FicheListeAbsencesEssai, TheAbsenceRowItsStatusPictureTheTotalsAndDeploying) {
  TFicheListeAbsences fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{0}; };
  fiche.SelectionCourante = [this] {
    return std::set<TInfosAffichageListeAbsences::TRessource>{{GA_AbsProfesseur, professeur}};
  };
  fiche.Entrer();
  ASSERT_EQ(fiche.Infos().NombreLignesVisibles(), 1u);
  TVueListeAbsences& vue = *fiche.Vue;
  const TJeuxCouleurs jeu = JeuCouleursPredefini(0);
  const auto colonne = [&](std::uint8_t c) {
    const auto& cs = fiche.Colonnes();
    return static_cast<int>(std::find(cs.begin(), cs.end(), c) - cs.begin());
  };
  const auto fond = [&](const QImage& i, int ligne, std::uint8_t c) {
    const QRect r = vue.RectangleCellule(ligne, colonne(c));
    return i.pixelColor(r.right() - 3, r.top() + 3);
  };
  QImage image = KitTest::Rendu(vue, "quotidien-liste-absences");
  EXPECT_EQ(fond(image, 1, CLA_NomRessource), VersQColor(jeu.Claire));
  EXPECT_EQ(fond(image, 2, CLA_HeuresRemplacees), VersQColor(jeu.Foncee));
  const QRect statut = vue.RectangleCellule(1, colonne(CLA_Statut));
  EXPECT_NE(image.pixelColor(statut.center()), VersQColor(jeu.Claire));
  // The totals' text is white on the totals colour.
  const QRect totaux = vue.RectangleCellule(2, colonne(CLA_HeuresPersonnelles)).united(
      vue.RectangleCellule(2, colonne(CLA_HeuresRemplacees)));
  bool blanc = false;
  for (int x = totaux.left(); x <= totaux.right() && !blanc; ++x)
    for (int y = totaux.top(); y <= totaux.bottom() && !blanc; ++y) blanc = image.pixelColor(x, y) == QColor(Qt::white);
  EXPECT_TRUE(blanc);

  fiche.Cliquer(1, CLA_Remplacant);
  ASSERT_EQ(fiche.Infos().NombreLignesVisibles(), 3u);
  image = KitTest::Rendu(vue, "quotidien-liste-absences-deployee");
  EXPECT_EQ(fond(image, 2, CLA_NomRessource), QColor(Qt::white));
  EXPECT_EQ(fond(image, 3, CLA_NomRessource), QColor(Qt::white));
  EXPECT_EQ(fond(image, 4, CLA_HeuresRemplacees), VersQColor(jeu.Foncee));

  fiche.Trier(CLA_Dates);
  fiche.Trier(CLA_Remplacant);
  EXPECT_EQ(fiche.Infos().ColonneTri, CLA_Dates);
  EXPECT_EQ(fiche.Infos().NombreLignesVisibles(), 3u);
}

}  // namespace brevanor::test
