// The unavailability and occupation print over a school built through the orders: the parts of
// a cell, what a class, a room and a teacher hold at each place of a year grid with two
// fortnights, the free teachers of a class's teams, the unavailabilities hatched on the year grid
// and filled on a period grid, and the footer's legend lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "OutilsBlocsEssai.h"
#include "model/OutilsCalendriers.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/timetables/models/CadreContenuGrille.h"
#include "print/timetables/ImprimableIndisponibilite.h"

namespace brevanor {
namespace {

using TTextesParties = std::vector<std::string>;

TEST(CelluleOccupation, AWholeCellSplitsIntoItsHalvesWhenAHalfIsAdded) {
  TDisponibilitesOccupationImp c;
  std::int32_t total = 0;
  std::uint8_t genre = 9;
  EXPECT_FALSE(c.LireOccupation(0, total, genre));
  c.Ajouter(0, OccupationSimple, 1);
  EXPECT_TRUE(c.LireOccupation(0, total, genre));
  EXPECT_EQ(total, 1);
  // A half added to an occupied whole: the whole goes into both halves first.
  c.Ajouter(1, OccupationComptee, 2);
  EXPECT_FALSE(c.EstOccupee(0));
  EXPECT_TRUE(c.LireOccupation(1, total, genre));
  EXPECT_EQ(total, 3);
  EXPECT_EQ(genre, OccupationSimple);
  EXPECT_TRUE(c.LireOccupation(2, total, genre));
  EXPECT_EQ(total, 1);
  // The whole now adds to both halves; nothing added to an occupied whole for 0; other parts ignored.
  c.Ajouter(0, OccupationSimple, 1);
  EXPECT_TRUE(c.LireOccupation(2, total, genre));
  EXPECT_EQ(total, 2);
  c.Ajouter(7, OccupationSimple, 5);
  EXPECT_FALSE(c.LireOccupation(7, total, genre));
  TDisponibilitesOccupationImp d;
  d.Ajouter(0, OccupationSimple, 1);
  d.Ajouter(2, OccupationSimple, 0);
  EXPECT_TRUE(d.EstOccupee(0));
  // A free part is never occupied, its total the free teachers.
  TDisponibilitesOccupationImp l;
  l.MarquerLibres(2, 0);
  EXPECT_TRUE(l.LireLibres(2, total));
  EXPECT_EQ(total, 0);
  l.MarquerLibres(2, 1);
  EXPECT_TRUE(l.LireLibres(2, total));
  EXPECT_EQ(total, 1);
  EXPECT_FALSE(l.EstOccupee(2));
  EXPECT_FALSE(l.LireLibres(1, total));
}

class ImprimableIndisponibiliteEcole : public essai::TEcoleBlocsEssai {
 protected:
  ImprimableIndisponibiliteEcole() {
    // One room group hosting three courses at once.
    Description.GroupesDeSalles = 1;
    Description.SallesParGroupe = 3;
    Description.Salles = 4;  // the last one outside the group
    Description.Classes = 3;  // the last one without course
  }
  TImprimableIndisponibilite* Imprimable(std::vector<std::pair<std::uint32_t, std::uint8_t>> ressources,
                                         std::uint8_t genreImp) {
    auto s = CreerPossede<TRessourcesGrillesIndisponibilite>(base, genreImp);
    TTableRessourcesImp t;
    for (const auto& [n, g] : ressources) t.Ajouter(n, g);
    s->SetRessources(t);
    auto* i = Creer<TImprimableIndisponibilite>(*Rap->Rapport, std::move(s), ReglagesGrilleEcole(contexte));
    TOptionsImprimableIndisponibilites& o = i->GetOptionsIndisponibilites();
    o.RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
    o.Semaines = annee;
    o.Periode = 0;
    o.FiltreCours = BitImp(impAvecClassePourClasse) | BitImp(impAvecPartiePourClasse);
    return i;
  }
  // The texts of the parts of the current grid's cells at (day, step).
  struct TGrilleLue {
    TPossede<TMatriceDisponibilites> Matrice;
    std::unique_ptr<TCoordsUtilesEmploi> Coords;
    TDisponibilitesImp* Cellule(std::uint32_t jour, std::uint32_t pas) const {
      return Matrice->Element(Coords->IndexTranche(static_cast<std::int32_t>(jour)), Coords->LigneDePosition(pas));
    }
  };
  TGrilleLue Lire(TImprimableIndisponibilite& i) {
    TOptionsImprimableIndisponibilites& o = i.GetOptionsIndisponibilites();
    TGrilleLue g;
    g.Coords = std::make_unique<TCoordsUtilesEmploi>(base, TypeDomaineHebdomadaire{}, GrilleDeBase(base).PasParJour);
    g.Coords->Calculer(o);
    g.Matrice = i.Sources->CreerDisponibilites(o, *g.Coords);
    return g;
  }
  TTextesParties Textes(TImprimableIndisponibilite& i, const TGrilleLue& g, std::uint32_t pas) {
    TDisponibilitesImp* c = g.Cellule(0, pas);
    return c == nullptr ? TTextesParties{} : i.TextesCellule(*c);
  }
  std::vector<std::string> TextesPage(std::int32_t page) const {
    std::vector<std::string> t;
    for (const auto& o : Rap->Rapport->GetPage(page)->Operations())
      if (o.Genre == TOperationImp::Texte) t.push_back(o.Chaine);
    return t;
  }
  // A new run of the report: the pages of the last one let go first.
  void Preparer() {
    Rap->Rapport->LibererPages(false);
    Rap->Rapport->Preparer();
  }
  std::unique_ptr<essai::RapportGrilleEssai> Rap = std::make_unique<essai::RapportGrilleEssai>();
};

TEST_F(ImprimableIndisponibiliteEcole, AClassYearGridShowsItsCoursesByFortnightAndTheFreeTeachersOfItsTeams) {
  const std::uint32_t classe = ecole.Classes[0], autre = ecole.Classes[1];
  const std::uint32_t p0 = ecole.Professeurs[0], p1 = ecole.Professeurs[1];
  ASSERT_FALSE(GrilleDeBase(base).DomainesFrequences[1].EstVide());
  Cours(rouge, {p0}, {{GenreClasse, classe}});                      // steps 0, 1: every week
  Cours(rouge, {p1}, {{GenreClasse, classe}}, FC_Quinzaine1);       // steps 2, 3: fortnight A
  Cours(rouge, {p0}, {{GenreClasse, autre}});                       // steps 4, 5: both teachers
  place = 4;
  Cours(blanche, {p1}, {{GenreSalle, ecole.Salles[0]}});            // elsewhere
  TImprimableIndisponibilite* i = Imprimable({{classe, ClasseImp}}, ClasseImp);
  TOptionsImprimableIndisponibilites& o = i->GetOptionsIndisponibilites();
  o.RenduGrille->Disponibilites = MarqueOccupationGrille;
  ASSERT_EQ(i->Sources->Debuter(o), 1);
  TGrilleLue g = Lire(*i);
  EXPECT_EQ(Textes(*i, g, 0), (TTextesParties{"T", "", ""}));
  EXPECT_EQ(Textes(*i, g, 1), (TTextesParties{"T", "", ""}));
  EXPECT_EQ(Textes(*i, g, 2), (TTextesParties{"", "T", ""}));
  EXPECT_EQ(Textes(*i, g, 4), (TTextesParties{"", "", ""}));
  // With the free teachers: fortnight B at steps 2 and 3 has both teachers free, steps 4 and 5
  // none, step 6 both.
  o.AvecProfesseursLibres = true;
  g = Lire(*i);
  EXPECT_EQ(Textes(*i, g, 0), (TTextesParties{"T", "", ""}));
  EXPECT_EQ(Textes(*i, g, 2), (TTextesParties{"", "T", "(2)"}));
  EXPECT_EQ(Textes(*i, g, 4), (TTextesParties{"(0)", "", ""}));
  EXPECT_EQ(Textes(*i, g, 6), (TTextesParties{"(2)", "", ""}));
  // A cell the class is unavailable at is not free; the occupation box unticked hides the "T"s,
  // the brackets stay.
  ASSERT_TRUE(CreerDisponibilite(base, GA_Classe, classe, 2, annee, 6, 6, nullptr));
  o.RenduGrille->Disponibilites = 0;
  g = Lire(*i);
  EXPECT_EQ(Textes(*i, g, 0), (TTextesParties{"", "", ""}));
  EXPECT_EQ(Textes(*i, g, 6), (TTextesParties{"", "", ""}));
  EXPECT_EQ(Textes(*i, g, 7), (TTextesParties{"(2)", "", ""}));
  // A class without a teaching team gets no bracket.
  TImprimableIndisponibilite* seule = Imprimable({{ecole.Classes[2], ClasseImp}}, ClasseImp);
  seule->GetOptionsIndisponibilites().AvecProfesseursLibres = true;
  ASSERT_EQ(seule->Sources->Debuter(seule->GetOptionsIndisponibilites()), 1);
  g = Lire(*seule);
  for (std::uint32_t pas : {0u, 4u, 6u}) EXPECT_EQ(Textes(*seule, g, pas), (TTextesParties{"", "", ""})) << pas;
  // The same marks on a teacher print show no bracket.
  TImprimableIndisponibilite* j = Imprimable({{p0, ProfesseurImp}}, ProfesseurImp);
  j->GetOptionsIndisponibilites().RenduGrille->Disponibilites = MarqueOccupationGrille;
  j->GetOptionsIndisponibilites().AvecProfesseursLibres = true;
  ASSERT_EQ(j->Sources->Debuter(j->GetOptionsIndisponibilites()), 1);
  g = Lire(*j);
  EXPECT_EQ(Textes(*j, g, 0), (TTextesParties{"T", "", ""}));
  EXPECT_EQ(Textes(*j, g, 2), (TTextesParties{"", "", ""}));
}

TEST_F(ImprimableIndisponibiliteEcole, ARoomHostingSeveralCoursesShowsItsCountInEachHalf) {
  ASSERT_EQ(ecole.GroupesDeSalles.size(), 1u);
  const std::uint32_t salle = ecole.GroupesDeSalles[0];
  Cours(rouge, {ecole.Professeurs[0]}, {{GenreSalle, salle}});
  place = 0;
  Cours(rouge, {ecole.Professeurs[1]}, {{GenreSalle, salle}});
  Cours(rouge, {ecole.Professeurs[2]}, {{GenreSalle, salle}}, FC_Quinzaine1);  // steps 2, 3
  const std::uint32_t simple = ecole.Salles.back();
  place = 6;
  Cours(rouge, {ecole.Professeurs[2]}, {{GenreSalle, simple}});
  TImprimableIndisponibilite* i = Imprimable({{salle, SalleImp}, {simple, SalleImp}}, SalleImp);
  TOptionsImprimableIndisponibilites& o = i->GetOptionsIndisponibilites();
  o.RenduGrille->Disponibilites = MarqueOccupationGrille;
  ASSERT_EQ(i->Sources->Debuter(o), 2);
  TGrilleLue g = Lire(*i);
  EXPECT_EQ(Textes(*i, g, 0), (TTextesParties{"", "2", "2"}));
  EXPECT_EQ(Textes(*i, g, 2), (TTextesParties{"", "1", ""}));
  EXPECT_EQ(Textes(*i, g, 4), (TTextesParties{"", "", ""}));
  // A room hosting one course at a time marks the whole cell.
  i->Sources->Suivante();
  g = Lire(*i);
  EXPECT_EQ(Textes(*i, g, 6), (TTextesParties{"T", "", ""}));
  // On a grid of fortnight A weeks only both halves come from that fortnight.
  i->Sources->Terminer();
  o.Semaines = GrilleDeBase(base).DomainesFrequences[1] & annee;
  ASSERT_EQ(i->Sources->Debuter(o), 2);
  g = Lire(*i);
  EXPECT_EQ(Textes(*i, g, 2), (TTextesParties{"", "1", "1"}));
}

// The red fills and the red hatch lines drawn on page 1.
std::pair<int, int> rougesPage(const TPageEnregistree& page) {
  int remplis = 0, lignes = 0;
  for (const auto& op : page.Operations()) {
    if (op.Genre == TOperationImp::Remplir && op.Couleur == CouleurIndisponibleImp) ++remplis;
    if (op.Genre == TOperationImp::Ligne && op.Stylo.Couleur == CouleurIndisponibleImp) ++lignes;
  }
  return {remplis, lignes};
}

TEST_F(ImprimableIndisponibiliteEcole, AnUnavailabilityOfSomePeriodsIsHatchedOnTheYearAndFilledOnAPeriod) {
  ASSERT_EQ(test::CalendrierEssai(base, 1, "Semestres"), 1u);
  std::uint32_t s[2] = {};
  ASSERT_TRUE(CreerPeriode(base, "Semestre 1", TypeDomaineHebdomadaire::Intervalle(1, 26), nullptr, 0, &s[0], 1));
  ASSERT_TRUE(CreerPeriode(base, "Semestre 2", TypeDomaineHebdomadaire::Intervalle(27, 52), nullptr, 0, &s[1], 1));
  const std::uint32_t p = ecole.Professeurs[0];
  ASSERT_TRUE(CreerDisponibilite(base, GA_Professeur, p, 2, TypeDomaineHebdomadaire::Intervalle(1, 26), 1, 1, nullptr));
  TImprimableIndisponibilite* i = Imprimable({{p, ProfesseurImp}}, ProfesseurImp);
  TOptionsImprimableIndisponibilites& o = i->GetOptionsIndisponibilites();
  o.RenduGrille->Disponibilites = MarqueMoins;
  Preparer();
  ASSERT_EQ(Rap->Rapport->NombrePages(), 1);
  const auto [remplisAnnee, lignesAnnee] = rougesPage(*Rap->Rapport->GetPage(1));
  EXPECT_EQ(remplisAnnee, 0);
  EXPECT_GT(lignesAnnee, 0);
  // One grid per period: the first semester's cell filled, none in the second.
  o.GrilleAImprimer = 1;
  Preparer();
  ASSERT_EQ(Rap->Rapport->NombrePages(), 2);
  EXPECT_EQ(rougesPage(*Rap->Rapport->GetPage(1)), std::make_pair(2, 0));
  EXPECT_EQ(rougesPage(*Rap->Rapport->GetPage(2)), std::make_pair(0, 0));
}

TEST_F(ImprimableIndisponibiliteEcole, EachGridFillsItsOwnBlockOnlyAndAClosedHalfDayIsHatchedInGrey) {
  ASSERT_NO_FATAL_FAILURE(DemiJourneeLibre(1, 1));
  const std::uint32_t classe = ecole.Classes[0];
  TImprimableIndisponibilite* i = Imprimable({{classe, ClasseImp}, {ecole.Classes[1], ClasseImp}}, ClasseImp);
  TOptionsImprimableIndisponibilites& o = i->GetOptionsIndisponibilites();
  o.RenduGrille->Disponibilites = MarqueHachure;
  o.AvecProfesseursLibres = true;
  o.NbGrillesMaxParPage = 2;
  o.Gouttieres = TGouttieres(0.1, 0.1);  // blocks 10 pixels apart
  Rap->Rapport->Options().Gouttieres = TGouttieres(0.1, 0.1);
  Cours(rouge, {ecole.Professeurs[0]}, {{GenreClasse, classe}});
  Preparer();
  ASSERT_EQ(Rap->Rapport->NombrePages(), 1);
  // The two blocks' white fills: side by side or one above the other, never over each other.
  std::vector<TRect> blancs;
  int gris = 0;
  for (const auto& op : Rap->Rapport->GetPage(1)->Operations()) {
    if (op.Genre == TOperationImp::Remplir && op.Couleur == 0xFFFFFF && op.Rect.Largeur() > 100 && op.Rect.Hauteur() > 100)
      blancs.push_back(op.Rect);
    if (op.Genre == TOperationImp::Ligne && op.Stylo.Couleur == CouleurFermeImp) ++gris;
  }
  ASSERT_GE(blancs.size(), 2u);
  const TRect& a = blancs.front();
  for (std::size_t k = 1; k < blancs.size(); ++k) {
    const TRect& b = blancs[k];
    if (b == a) continue;
    const bool disjoints = b.Left >= a.Right || a.Left >= b.Right || b.Top >= a.Bottom || a.Top >= b.Bottom;
    EXPECT_TRUE(disjoints) << a.Left << "," << a.Top << "," << a.Right << "," << a.Bottom << " / " << b.Left << ","
                           << b.Top << "," << b.Right << "," << b.Bottom;
  }
  EXPECT_GT(gris, 0);
  // The closed afternoon still counts the class's free teachers: only its own marks take it.
  EXPECT_GT(std::ranges::count(TextesPage(1), "(1)"), 0);
}

TEST_F(ImprimableIndisponibiliteEcole, TheLegendOfTheBracketsAndTheFooterTakeTheirLines) {
  const std::uint32_t classe = ecole.Classes[0];
  Cours(rouge, {ecole.Professeurs[0]}, {{GenreClasse, classe}});
  TImprimableIndisponibilite* i = Imprimable({{classe, ClasseImp}}, ClasseImp);
  TOptionsImprimableIndisponibilites& o = i->GetOptionsIndisponibilites();
  const std::string legende = TImprimableIndisponibilite::LegendeProfesseursLibres();
  o.PiedGrilles = "Pied";
  Preparer();
  auto textes = TextesPage(1);
  EXPECT_EQ(std::ranges::count(textes, legende), 0);
  EXPECT_EQ(std::ranges::count(textes, "Pied"), 1);
  o.AvecProfesseursLibres = true;
  Preparer();
  textes = TextesPage(1);
  EXPECT_EQ(std::ranges::count(textes, legende), 1);
  EXPECT_EQ(std::ranges::count(textes, "Pied"), 1);
  EXPECT_GT(std::ranges::count(textes, "(1)"), 0);
  // At one unit a character, a block as wide as the legend's bytes (wider than its characters):
  // one line of legend, the footer on the next.
  TBlocImpression bloc;
  TPossede<TPageEnregistree> page = essai::PageUnitaire(1000, 1000);
  bloc.Canevas = page.get();
  bloc.Largeur = static_cast<std::int32_t>(legende.size());
  EXPECT_EQ(i->LignesPiedIndisponibilite(bloc), 2);
  bloc.Largeur = 2000;
  EXPECT_EQ(i->LignesPiedIndisponibilite(bloc), 1);
  o.PiedGrilles.clear();
  EXPECT_EQ(i->LignesPiedIndisponibilite(bloc), 1);
  o.AvecProfesseursLibres = false;
  EXPECT_EQ(i->LignesPiedIndisponibilite(bloc), 0);
}

}  // namespace
}  // namespace brevanor
