// The daily study-hall grids over a faked display model on a school built through the orders:
// the bands cut into grids with the total last, the blocks of the runs of one certainty within
// the printed hours, the days joined, the bands without study hall left out, the labels, the
// texts and colours of the blocks, and the title.
#include "print/timetables/GrillesPermanenceJournaliere.h"

#include <gtest/gtest.h>

#include <tuple>

#include "FauxPermanenceJournaliere.h"
#include "OutilsBlocsEssai.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {
namespace {

using essai::TAffichagePermanenceJournaliereEssai;
using TBlocPermanence = std::tuple<std::int32_t, std::uint32_t, std::uint32_t, std::string>;  // band, first slot, length, text

class GrillesPermanenceJournaliere : public essai::TEcoleBlocsEssai {
 protected:
  GrillesPermanenceJournaliere() { Description = essai::DescriptionEcoleSimple(0, 1, 1, 13, 1); }
  void SetUp() override {
    essai::TEcoleBlocsEssai::SetUp();
    ppj = GrilleDeBase(base).PasParJour;
    o = CreerPossede<TOptionsImprimablePlanning>(PlanningClasses, ReglagesGrilleEcole(contexte));
    o->Semaines = TypeDomaineHebdomadaire::Intervalle(3, 3);
    o->JoursPlanning = {0};
    o->RenduGrille->HeureDebut = 0;
    o->RenduGrille->HeureFin = ppj - 1;
    couleurs.Legere = 0x111111, couleurs.Moyen2 = 0x444444, couleurs.Foncee = 0x555555;
  }
  TPossede<TPermanencesGrilles> Grilles() {
    auto g = CreerPossede<TPermanencesGrilles>(base, &affichage, couleurs);
    g->Debuter(*o);
    return g;
  }
  // A class row of study hall on slots 2 and 3.
  TLignePermanenceJournaliere Classe(std::size_t i, std::int32_t effectif = 20) {
    return TAffichagePermanenceJournaliereEssai::Ligne(
        ecole.Classes.at(i), ClasseImp, "C" + std::to_string(i + 1), "", "C" + std::to_string(i + 1), effectif,
        {{2, TAffichagePermanenceJournaliereEssai::Exact(4)}, {3, TAffichagePermanenceJournaliereEssai::Exact(4)}});
  }
  static std::vector<std::pair<std::uint32_t, std::uint8_t>> Bandes(const TPermanencesGrilles& g, std::size_t n) {
    std::vector<std::pair<std::uint32_t, std::uint8_t>> b;
    const TTableAssociationRessourcesImp& t = *g.Grilles.at(n).Lignes;
    for (std::int32_t i = 0; i < t.Nombre(); ++i) b.emplace_back(t.GetNumero(i), t.GetGenre(i));
    return b;
  }
  // The blocks of the current grid with their texts.
  std::vector<TBlocPermanence> Blocs(TPermanencesGrilles& g, std::int32_t* bandes = nullptr) {
    TPossede<TCoursDansGrille> c = g.CreerCours(*o);
    c->Remplir(*o, false);
    if (bandes != nullptr) *bandes = static_cast<TPermanencesDansGrille&>(*c).NombreTranches();
    std::vector<TBlocPermanence> b;
    c->Rembobiner();
    while (c->Suivant()) {
      TypeInfosCours t;
      c->Contenu(*o, t);
      b.emplace_back(c->Courant().Tranche, c->Courant().Debut, c->Courant().Duree, t.empty() ? "" : t.front().Texte);
    }
    std::ranges::sort(b);
    return b;
  }

  std::uint32_t ppj = 0;
  TAffichagePermanenceJournaliereEssai affichage;
  TJeuxCouleurs couleurs;
  TPossede<TOptionsImprimablePlanning> o;
};

TEST_F(GrillesPermanenceJournaliere, BandsCutIntoGridsWithTheTotalLast) {
  const std::pair<std::uint32_t, std::uint8_t> total{0, TotalPermanenceImp};
  for (std::size_t classes : {13u, 12u}) {
    SCOPED_TRACE(classes);
    affichage.Jours[0].clear();
    for (std::size_t i = 0; i < classes; ++i) affichage.Jours[0].push_back(Classe(i));
    o->NbTranchesParGrille = 12;
    TPossede<TPermanencesGrilles> g = Grilles();
    ASSERT_EQ(g->NombreGrilles(), 2);
    EXPECT_EQ(Bandes(*g, 0).size(), 12u);
    const auto seconde = Bandes(*g, 1);
    if (classes == 13) {
      EXPECT_EQ(seconde, (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{ecole.Classes.at(12), ClasseImp}, total}));
    } else {
      EXPECT_EQ(seconde, (std::vector<std::pair<std::uint32_t, std::uint8_t>>{total}));
    }
  }
  // The display's week, ranges and criteria, the extracted classes only.
  ASSERT_FALSE(affichage.Calculs.empty());
  EXPECT_EQ(affichage.Calculs.back(), (essai::TCalculPermanenceEssai{3, 0, true, 7, 7}));
  // A stored zero counts as one band per grid: the cut moves on.
  affichage.Jours[0] = {Classe(0), Classe(1)};
  o->NbTranchesParGrille = 0;
  EXPECT_EQ(Grilles()->NombreGrilles(), 3);
  // No week, or no row: no grid.
  affichage.Jours[0].clear();
  EXPECT_EQ(Grilles()->NombreGrilles(), 0);
  affichage.Jours[0] = {Classe(0)};
  o->Semaines = {};
  EXPECT_EQ(Grilles()->NombreGrilles(), 0);
}

TEST_F(GrillesPermanenceJournaliere, BlocksAreRunsOfOneCertaintyWithinThePrintedHours) {
  using F = TAffichagePermanenceJournaliereEssai;
  // C1, slots 2-5: 4, 6 exact then 5, 5 uncertain; slot 7 alone. C2: slots 2-5 exact.
  affichage.Jours[0] = {F::Ligne(ecole.Classes.at(0), ClasseImp, "C1", "", "C1", 25,
                                 {{2, F::Exact(4)}, {3, F::Exact(6)}, {4, F::Incertain(5)}, {5, F::Incertain(5)},
                                  {7, {3, true, false}}}),
                        F::Ligne(ecole.Classes.at(1), ClasseImp, "C2", "", "C2", 25,
                                 {{2, F::Exact(1)}, {3, F::Exact(2)}, {4, F::Exact(2)}, {5, F::Exact(2)}})};
  TPossede<TPermanencesGrilles> g = Grilles();
  const auto bandes = [&](std::int32_t maxi) {
    std::vector<TBlocPermanence> b = Blocs(*g);
    std::erase_if(b, [&](const TBlocPermanence& x) { return std::get<0>(x) > maxi; });
    return b;
  };
  EXPECT_EQ(bandes(1), (std::vector<TBlocPermanence>{{1, 2, 2, "4"}, {1, 4, 2, "5 ?"}, {1, 7, 1, "<= 3"}}))
      << "a block per run of one certainty, showing its first slot";
  // From slot 3: the run 2-5 gives one block from slot 3, three slots long, showing slot 3.
  o->RenduGrille->HeureDebut = 3;
  EXPECT_EQ(bandes(2), (std::vector<TBlocPermanence>{{1, 3, 1, "6"}, {1, 4, 2, "5 ?"}, {1, 7, 1, "<= 3"}, {2, 3, 3, "2"}}));
  // The total: one-slot blocks over the printed hours, the sum of the class rows.
  o->RenduGrille->HeureFin = 4;
  const std::vector<TBlocPermanence> b = Blocs(*g);
  EXPECT_EQ(std::vector<TBlocPermanence>(b.end() - 2, b.end()), (std::vector<TBlocPermanence>{{3, 3, 1, "8"}, {3, 4, 1, "7 ?"}}));
}

TEST_F(GrillesPermanenceJournaliere, JoinedDaysShiftTheSecondDayAndEachDayGridShowsItsOwn) {
  affichage.Jours[0] = {Classe(0)};
  affichage.Jours[1] = {Classe(1)};
  o->JoursPlanning = {0, 1};
  TPossede<TPermanencesGrilles> g = Grilles();
  ASSERT_EQ(g->NombreGrilles(), 1);
  std::vector<TBlocPermanence> b = Blocs(*g);
  // Bands: C1, C2, total; the total counts each day.
  EXPECT_TRUE(std::ranges::find(b, TBlocPermanence{1, 2, 2, "4"}) != b.end());
  EXPECT_TRUE(std::ranges::find(b, TBlocPermanence{2, ppj + 2, 2, "4"}) != b.end()) << "a day's slots later";
  EXPECT_EQ(std::ranges::count_if(b, [](const TBlocPermanence& x) { return std::get<0>(x) == 3; }), 2 * ppj);

  o->SansEnchainementDesJours = true;
  g = Grilles();
  ASSERT_EQ(g->NombreGrilles(), 2);
  for (std::uint32_t jour : {0u, 1u}) {
    SCOPED_TRACE(jour);
    g->AllerA(jour + 1);
    b = Blocs(*g);
    EXPECT_EQ(std::get<0>(b.front()), 1);
    EXPECT_EQ(std::get<1>(b.front()), 2u) << "slots of the day alone";
    EXPECT_EQ(Bandes(*g, jour).front().first, ecole.Classes.at(jour));
  }
}

TEST_F(GrillesPermanenceJournaliere, BandsWithoutStudyHallLeftOutTheTotalKept) {
  using F = TAffichagePermanenceJournaliereEssai;
  affichage.Jours[0] = {Classe(0), F::Ligne(ecole.Classes.at(1), ClasseImp, "C2", "", "C2", 20, {{9, F::Exact(1)}})};
  o->RenduGrille->HeureFin = 5;
  TPossede<TPermanencesGrilles> g = Grilles();
  std::int32_t bandes = 0;
  (void)Blocs(*g, &bandes);
  EXPECT_EQ(bandes, 3);
  o->RenduGrille->SeulementTranchesUtiles = true;
  const std::vector<TBlocPermanence> b = Blocs(*g, &bandes);
  EXPECT_EQ(bandes, 2);
  EXPECT_EQ(std::get<0>(b.back()), 2) << "the total keeps its band";
}

TEST_F(GrillesPermanenceJournaliere, LabelsTextsAndColours) {
  using F = TAffichagePermanenceJournaliereEssai;
  const std::uint32_t partie = ecole.Parties.at(0);
  // A class brought by its part, the part, and a class of uncertain headcount.
  affichage.Jours[0] = {F::Ligne(ecole.Classes.at(0), ClasseImp, "C1", "", "C1", 24, {{2, F::Exact(3)}}),
                        F::Ligne(partie, PartieImp, "C1", "Demi 1", "C1a", 12, {{2, F::Exact(3)}}),
                        F::Ligne(ecole.Classes.at(1), ClasseImp, "C2", "", "C2", 20, {{2, F::Incertain(2)}})};
  affichage.Jours[1] = {F::Ligne(ecole.Classes.at(0), ClasseImp, "C1", "", "C1", 24, {{2, F::Exact(1)}})};
  o->JoursPlanning = {0, 1};
  TPossede<TPermanencesGrilles> g = Grilles();
  EXPECT_EQ(g->LibelleTranche(1, true, *o), "C1 (48)") << "the head counts of every day";
  o->RenduGrille->HorairesEnLignes = false;  // the bands are rows
  const std::string p = g->LibelleTranche(2, true, *o);
  EXPECT_EQ(p.rfind("  ", 0), 0u) << p;
  EXPECT_NE(p.find("C1a (12)"), std::string::npos) << p;
  o->RenduGrille->HorairesEnLignes = true;
  EXPECT_NE(g->LibelleTranche(2, true, *o).rfind("  ", 0), 0u);
  EXPECT_EQ(g->LibelleTranche(4, true, *o), "Effectif total");
  EXPECT_EQ(g->StyleTranche(4, *o), StyleGras);

  // Total: the class rows only, bold; a part in italics; colours by certainty.
  TPossede<TCoursDansGrille> c = g->CreerCours(*o);
  c->Remplir(*o, false);
  std::map<std::int32_t, std::tuple<std::string, std::uint8_t, TColor, TColor>> vus;
  const auto lire = [&] {
    vus.clear();
    c->Rembobiner();
    while (c->Suivant()) {
      if (c->Courant().Debut != 2) continue;
      TypeInfosCours t;
      c->Contenu(*o, t);
      TColor fond = 1, texte = 1;
      c->Couleurs(*o, fond, texte);
      vus[c->Courant().Tranche] = {t.at(0).Texte, t.at(0).Style, fond, texte};
    }
  };
  o->CouleurCours = impCouleurFondUni;
  lire();
  EXPECT_EQ(vus[1], std::make_tuple(std::string("3"), std::uint8_t{0}, couleurs.Moyen2, CouleurTexteContrastee(couleurs.Moyen2)));
  EXPECT_EQ(vus[2], std::make_tuple(std::string("3"), StyleItalique, couleurs.Moyen2, CouleurTexteContrastee(couleurs.Moyen2)));
  EXPECT_EQ(vus[3], std::make_tuple(std::string("2 ?"), std::uint8_t{0}, couleurs.Legere, CouleurTexteContrastee(couleurs.Legere)));
  EXPECT_EQ(vus[4], std::make_tuple(std::string("5 ?"), StyleGras, couleurs.Foncee, CouleurTexteContrastee(couleurs.Foncee)));
  o->CouleurCours = impCouleurSans;
  lire();
  for (const auto& [bande, v] : vus) {
    SCOPED_TRACE(bande);
    EXPECT_EQ(std::get<2>(v), 0xFFFFFFu);
    EXPECT_EQ(std::get<3>(v), 0u);
  }
}

TEST_F(GrillesPermanenceJournaliere, TitleWithTheDatesAndTheComment) {
  affichage.Jours[0] = {Classe(0)};
  TPossede<TPermanencesGrilles> g = Grilles();
  o->ContenuTitre = 0;
  EXPECT_EQ(g->TitreGrille(*o, 0), "Permanences");
  o->CommentaireTitre = "  Semaine B ";
  EXPECT_EQ(g->TitreGrille(*o, 0), "Permanences Semaine B");
  o->ContenuTitre = BitImp(impTitreDatesPlanning);
  const std::string t = g->TitreGrille(*o, 0);
  const std::string dates = TSourcesGrillesZOK::LibelleDatesSemaines(base, 0, 0, 0, o->Semaines);
  ASSERT_FALSE(dates.empty());
  EXPECT_EQ(t, "Permanences " + dates + " Semaine B");
}

}  // namespace
}  // namespace brevanor
