// The diagnostic legend without its form: its entries with and without a week-dependent
// source, its columns, its placement beside the card, its closing; and the room-problem
// dialog's choices.
#include <gtest/gtest.h>

#include <vector>

#include "engine/models/ModeleLegendeDiagnostic.h"

using namespace brevanor;

namespace {

class TSourceLegendeEssai : public IDiagnosticLegendable {
 public:
  void LegendeFermee() override { ++Fermetures; }
  bool ConcerneSemaine() override { return Semaine; }
  bool Semaine = false;
  int Fermetures = 0;
};

TRectangleFenetre legendeRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  return {x, y, x + w, y + h};
}

}  // namespace

TEST(ModeleLegendeDiagnostic, EntriesFollowTheSourcesWeek) {
  TSourceLegendeEssai source;
  TModeleLegendeDiagnostic m;
  m.Creer();
  m.DefinirSource(&source);
  m.AjusterLegende(16);
  // Without a week: one subject row, the third comment hidden, row 7 only in its first column.
  EXPECT_EQ(m.LignesMatiere, 1);
  EXPECT_EQ(m.HauteurListeMatiere, 16);
  EXPECT_FALSE(m.Commentaire3Visible);
  EXPECT_TRUE(EntreeLegende(LLD_Matiere, 1, 1, false).Vide());
  EXPECT_EQ(EntreeLegende(LLD_Ressource, 7, 1, false).Cle, "FicLegendeDiagnosticListeJoursEcourtesGarantis");
  EXPECT_TRUE(EntreeLegende(LLD_Ressource, 7, 2, false).Vide());

  source.Semaine = true;
  m.AjusterLegende(16);
  EXPECT_EQ(m.LignesMatiere, 2);
  EXPECT_EQ(m.HauteurListeMatiere, 32);
  EXPECT_TRUE(m.Commentaire3Visible);
  const TEntreeLegende absence = EntreeLegende(LLD_Ressource, 7, 2, true);
  EXPECT_EQ(absence.Image, "DiagFicheCoursAbsence");
  EXPECT_EQ(absence.Cle, "FicLegendeDiagnosticAbsenceRessource");
  // The holiday row reads across both columns.
  const TEntreeLegende ferie = EntreeLegende(LLD_Matiere, 1, 2, true);
  EXPECT_TRUE(ferie.Etendue);
  EXPECT_EQ(ferie.Image, "DiagFicheCoursJourFerie");
  EXPECT_EQ(ferie.Cle, "FicLegendeDiagnosticJourFerie");
  // The first rows are colour squares.
  EXPECT_EQ(EntreeLegende(LLD_Ressource, 0, 1, true).Carres, std::vector<TCouleurLegende>{TCouleurLegende::Vert});
  EXPECT_EQ(EntreeLegende(LLD_Matiere, 0, 2, true).Carres,
            (std::vector<TCouleurLegende>{TCouleurLegende::Rouge, TCouleurLegende::Orange}));
  EXPECT_EQ(EntreeLegende(LLD_Ressource, 2, 2, true).Image, "DiagFicheCoursJaune");
  EXPECT_TRUE(EntreeLegende(LLD_Ressource, 9, 1, true).Vide());
  EXPECT_EQ(LargeursColonnesLegende(503), (std::pair<std::int32_t, std::int32_t>{205, 295}));

  m.Fermer();
  m.Fermer();
  EXPECT_EQ(source.Fermetures, 1);
  EXPECT_EQ(m.SourceCourante(), nullptr);
}

TEST(ModeleLegendeDiagnostic, PlacementBesideTheCard) {
  const std::vector<TRectangleFenetre> ecrans{legendeRect(0, 0, 1000, 800), legendeRect(1000, 0, 1000, 800)};
  const TRectangleFenetre legende = legendeRect(50, 50, 200, 300);
  struct Cas {
    TRectangleFenetre Source;
    bool Premiere;
    TRectangleFenetre Attendu;
  } const cas[] = {
      // Room on the left: to the left, top aligned.
      {legendeRect(500, 100, 100, 50), true, legendeRect(300, 100, 200, 300)},
      // At the monitor's left edge: below, left aligned.
      {legendeRect(0, 100, 100, 50), true, legendeRect(0, 150, 200, 300)},
      // At the left edge and near the bottom: above.
      {legendeRect(0, 600, 100, 50), true, legendeRect(0, 300, 200, 300)},
      // On the second monitor's left edge near its bottom: above, on that monitor.
      {legendeRect(1000, 600, 100, 50), true, legendeRect(1000, 300, 200, 300)},
      // Already shown and not overlapping: it stays.
      {legendeRect(500, 100, 100, 50), false, legende},
      // Already shown and overlapping: placed again.
      {legendeRect(100, 100, 100, 50), false, legendeRect(100, 150, 200, 300)},
  };
  for (const Cas& c : cas) EXPECT_EQ(PlacerLegende(legende, c.Source, c.Premiere, ecrans), c.Attendu);
  // No place fits: left where it is; no monitor: the same.
  const std::vector<TRectangleFenetre> petit{legendeRect(0, 0, 250, 320)};
  EXPECT_EQ(PlacerLegende(legende, legendeRect(10, 10, 230, 300), true, petit), legende);
  EXPECT_EQ(PlacerLegende(legende, legendeRect(500, 100, 100, 50), true, {}), legende);
}

TEST(ModeleLegendeDiagnostic, RoomProblemChoicesNeverBothClearAndCancelKeepsThem) {
  TMemoireProblemeSalle memoire;
  std::uint8_t choix = 0;
  // Not asked: 6 at once, nothing touched.
  EXPECT_EQ(ConfirmerProblemeSalle(memoire, "m", "e", "p", choix, false, nullptr), 6);
  EXPECT_EQ(choix, 0);

  // Clearing one while the other is clear checks the other.
  const auto decocherTout = [](TConfirmationProblemeSalle& d) {
    EXPECT_EQ(d.Choix, CPS_Effectif | CPS_NombreProf);
    EXPECT_EQ(d.Cadre, "m");
    d.Cliquer(CPS_NombreProf, false);
    EXPECT_EQ(d.Choix, CPS_Effectif);
    d.Cliquer(CPS_Effectif, false);
    EXPECT_EQ(d.Choix, CPS_NombreProf);
    d.Cliquer(CPS_NombreProf, false);
    EXPECT_EQ(d.Choix, CPS_Effectif);
    return 6;
  };
  EXPECT_EQ(ConfirmerProblemeSalle(memoire, "m", "e", "p", choix, true, decocherTout), 6);
  EXPECT_EQ(choix, CPS_Effectif);
  EXPECT_EQ(memoire.Choix, CPS_Effectif);

  // Cancel: the remembered choices and the caller's stay.
  const auto annuler = [](TConfirmationProblemeSalle& d) {
    EXPECT_EQ(d.Choix, CPS_Effectif);
    d.Cliquer(CPS_NombreProf, true);
    return 2;
  };
  EXPECT_EQ(ConfirmerProblemeSalle(memoire, "m", "e", "p", choix, true, annuler), 2);
  EXPECT_EQ(choix, CPS_Effectif);
  EXPECT_EQ(memoire.Choix, CPS_Effectif);
}
