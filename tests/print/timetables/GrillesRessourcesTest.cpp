// The grids of a timetable print per resource over a school built through the orders: which
// grids a resource gets, their courses, titles, band titles, holiday mentions and marks, the
// pages they were printed on, the week-by-week and study-hall course sets, and the recording
// of the print in the publication records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <set>

#include "OutilsBlocsEssai.h"
#include "model/OutilsCalendriers.h"
#include "model/reference/year/JoursFeries.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "netbase/Modes.h"
#include "print/timetables/GrillesRessources.h"
#include "model/orders/OrdresParametres.h"
#include "model/reference/LibellesRessources.h"
#include "print/timetables/OptionsEmploi.h"

namespace brevanor {
namespace {

using Domaine = TypeDomaineHebdomadaire;

// Both ends are included, so semaines(3, 3) is one week and semaines(10, 13) is four.
Domaine semaines(std::int32_t a, std::int32_t b) { return Domaine::Intervalle(a, b); }

// The substitution links of the week-by-week timetable: courses cancelled on weeks, and
// substitution courses standing in for a normal course.
class LiensEssai : public ILiensSubstitut {
 public:
  // Keyed by the normal course. A course without an entry counts as unmodified, since
  // DomaineModifieCours then gives an empty set of weeks.
  std::map<std::uint32_t, Domaine> Annules;
  std::map<std::uint32_t, std::pair<std::uint32_t, Domaine>> Substituts;  // substitute -> (normal, weeks)
  bool EstSubstitut(std::uint32_t c) override { return Substituts.contains(c); }
  // The contains test comes before operator[] on purpose: operator[] alone would insert an empty
  // link for an unknown course, and EstSubstitut would then answer true for it. A course that is
  // no substitute gives 0.
  std::uint32_t CoursNormalDuSubstitut(std::uint32_t s) override {
    return Substituts.contains(s) ? Substituts[s].first : 0;
  }
  Domaine DomaineDuLien(std::uint32_t s) override { return Substituts.contains(s) ? Substituts[s].second : Domaine{}; }
  // Visits the links of this normal course whose weeks meet d, in ascending order of substitute
  // number. The routine receives the whole weeks of the link, not the common part: a link on weeks
  // 3 to 5 asked with d at 5 to 8 is handed over as 3 to 5. A routine that returns false ends the
  // walk.
  void PourChaqueSubstitut(std::uint32_t normal, const Domaine& d,
                           const std::function<bool(std::uint32_t, const Domaine&)>& routine) override {
    for (const auto& [s, lien] : Substituts)
      if (lien.first == normal && !(lien.second & d).EstVide() && !routine(s, lien.second)) return;
  }
  std::vector<std::uint32_t> TousLesSubstituts() override {
    std::vector<std::uint32_t> t;
    for (const auto& [s, l] : Substituts) t.push_back(s);
    return t;
  }
  // The two writing methods change no link here and give a null result; a test fills the maps
  // directly instead.
  TResultat* Lier(std::uint32_t, std::uint32_t, const Domaine&) override { return nullptr; }
  TResultat* ModifierDomaineLien(std::uint32_t, const Domaine&) override { return nullptr; }
  // Reads Annules alone. An entry added to Substituts does not by itself make its normal course
  // modified; a test that needs both has to fill both maps.
  Domaine DomaineModifieCours(std::uint32_t normal) override {
    return Annules.contains(normal) ? Annules[normal] : Domaine{};
  }
};

// Gives one fixed change text whatever the course and weeks, so that a test can look for exactly
// that string among the texts drawn on a page.
class TextesEssai : public ITextesModificationCours {
 public:
  std::string TexteModificationCours(std::uint32_t, const Domaine&) override { return "Annulé"; }
};

// Adds to the school of the base fixture one set of print options, emploi, and two helpers: Source
// turns resources and options into a prepared grid source, Cours reads back the courses of its
// current grid. Both read emploi when they are called, so a test changes the options first and
// calls the helper afterwards.
class GrillesRessourcesEcole : public essai::TEcoleBlocsEssai {
 protected:
  void SetUp() override {
    // The base fixture has to build the school first: the period number below is looked up in its
    // database.
    essai::TEcoleBlocsEssai::SetUp();
    // The default is one grid over the whole year; the tests narrow the weeks where a one-week or
    // per-week grid matters.
    emploi.Semaines = annee;
    emploi.Periode = TPeriode::NumeroAnneeComplete(base);
  }
  // The source of these resources, prepared.
  std::unique_ptr<TRessourcesGrilles> Source(std::vector<std::pair<std::uint32_t, std::uint8_t>> ressources,
                                             ITextesModificationCours* textes = nullptr) {
    // The source takes the genre of the first resource, or 0 for an empty list, while the table
    // keeps the genre given with each resource. The textes pointer stays owned by the test, so it
    // has to outlive the source.
    auto s = std::make_unique<TRessourcesGrilles>(base, ressources.empty() ? 0 : ressources[0].second, textes);
    TTableRessourcesImp t;
    for (const auto& [n, g] : ressources) t.Ajouter(n, g);
    // The table goes in before Debuter, which works out the grids from the resources and the
    // options of that moment. A later change to emploi that alters the number or the weeks of the
    // grids therefore needs a new Source.
    s->SetRessources(t);
    s->Debuter(emploi);
    return s;
  }
  // The courses of the current grid as (course, band, start, length, half).
  std::vector<std::array<std::uint32_t, 5>> Cours(TSourcesGrilles& s) {
    // A new course set is created at each call, for the grid the source stands on. Options that
    // act on the courses, such as the filter or the cancelled courses, can thus be changed between
    // two calls on the same source.
    TPossede<TCoursDansGrille> c = s.CreerCours(emploi);
    c->Remplir(emploi, false);
    std::vector<std::array<std::uint32_t, 5>> l;
    // The walk starts before the first course: Rembobiner, then Suivant ahead of each Courant.
    c->Rembobiner();
    while (c->Suivant()) {
      const TypeCoursDansGrille& k = c->Courant();
      l.push_back(
          {k.Cours, static_cast<std::uint32_t>(k.Tranche), k.Debut, k.Duree, static_cast<std::uint32_t>(k.Moitie)});
    }
    return l;
  }
  using essai::TEcoleBlocsEssai::Cours;
  // Shared by the test and both helpers. Changes add up within a test, so an option set for one
  // check still holds for the following ones unless it is set back.
  TOptionsImprimableEmploi emploi;
};

// ---- Which grids

TEST_F(GrillesRessourcesEcole, UneGrilleParPeriodeDansLOrdreEtDrapeauDeNouvelleRessource) {
  ASSERT_EQ(test::CalendrierEssai(base, 1, "Trimestres"), 1u);
  std::uint32_t t[3] = {};
  ASSERT_TRUE(CreerPeriode(base, "Trimestre 1", semaines(1, 12), nullptr, 0, &t[0], 1));
  ASSERT_TRUE(CreerPeriode(base, "Trimestre 2", semaines(13, 24), nullptr, 0, &t[1], 1));
  ASSERT_TRUE(CreerPeriode(base, "Trimestre 3", semaines(25, 36), nullptr, 0, &t[2], 1));
  // One grid per period instead of one for the print's weeks: three teachers times three periods
  // give the 9 grids expected below.
  emploi.GrilleAImprimer = 1;
  const auto& p = ecole.Professeurs;
  auto s = Source({{p[0], ProfesseurImp}, {p[1], ProfesseurImp}, {p[2], ProfesseurImp}});
  ASSERT_EQ(s->NombreGrilles(), 9);
  std::vector<std::uint32_t> periodes;
  std::vector<bool> nouveaux;
  std::vector<std::uint32_t> ressources;
  // Grids are numbered from 1 and come resource by resource, then period by period: grids 1 to 3
  // for the first teacher, 4 to 6 for the second, 7 to 9 for the third.
  for (; !s->EstFini(); s->Suivante()) {
    nouveaux.push_back(s->NouveauGroupe());
    ressources.push_back(s->GetRessourceCourante());
    periodes.push_back(s->Grille(s->Courante()).Periode);
    // The weeks of the grid are those of its period, although emploi.Semaines still holds the
    // whole year.
    EXPECT_EQ(s->GetSemaines(), TPeriode::GetDomaine(base, periodes.back()));
  }
  // The flag is raised on grids 1, 4 and 7, where the resource differs from that of the grid
  // before.
  EXPECT_EQ(nouveaux, (std::vector<bool>{true, false, false, true, false, false, true, false, false}));
  EXPECT_EQ(ressources, (std::vector<std::uint32_t>{p[0], p[0], p[0], p[1], p[1], p[1], p[2], p[2], p[2]}));
  for (int r = 0; r < 3; ++r)
    EXPECT_EQ(std::vector<std::uint32_t>(periodes.begin() + 3 * r, periodes.begin() + 3 * r + 3),
              (std::vector<std::uint32_t>{t[0], t[1], t[2]}));
  EXPECT_EQ(s->GrillesDeRessource(p[1]), (std::vector<std::uint32_t>{4, 5, 6}));
  // Going back to a grid recomputes the flags; a grid that does not exist leaves the walk.
  s->AllerA(5);
  // Grid 5 is the second of the second teacher, hence no new resource, even though the walk had
  // already run to its end.
  EXPECT_FALSE(s->NouveauGroupe());
  EXPECT_EQ(s->Courante(), 5u);
  s->AllerA(99);
  EXPECT_EQ(s->Courante(), 5u);
  // Grid 7 is the first of the third teacher. The flag depends on the place of the grid in the
  // list, not on the grid that was current before the jump.
  s->AllerA(7);
  EXPECT_TRUE(s->NouveauGroupe());
}

TEST_F(GrillesRessourcesEcole, SansSemainesAucuneGrillePourLAnnee) {
  // The resource is in the table, but without a week there is nothing to print a grid for.
  emploi.Semaines = Domaine{};
  EXPECT_EQ(Source({{ecole.Professeurs[0], ProfesseurImp}})->NombreGrilles(), 0);
  // A resource without course still gets its grid.
  emploi.Semaines = annee;
  EXPECT_EQ(Source({{ecole.Professeurs[0], ProfesseurImp}})->NombreGrilles(), 1);
}

TEST_F(GrillesRessourcesEcole, TranchesDeSemainesParQuatreEtSeulementLesUtiles) {
  const std::uint32_t p = ecole.Professeurs[0];
  // A course on weeks 10 to 12 and 15 to 19 only.
  const std::uint32_t c = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, semaines(10, 12) | semaines(15, 19), 2, rouge, 0,
                                             GenreProfesseur, std::vector<std::uint32_t>{p});
  ASSERT_NE(c, 0u);
  // A refused placement would leave the teacher without lessons and make the counts below
  // misleading, so the test stops here in that case.
  ASSERT_FALSE(
      TEmploiDuTemps::EstRefuse(PlacerCours(*edt, c, 0, PS_SemaineAB, semaines(10, 12) | semaines(15, 19), 0, 3)));
  // Both flags are needed for week bands: one asks for week-by-week printing, the other gathers
  // the weeks as bands of a shared grid.
  emploi.ParSemaine = emploi.SemainesEnTranches = true;
  emploi.NbTranchesParGrille = 4;
  emploi.Semaines = semaines(10, 19);
  auto s = Source({{p, ProfesseurImp}});
  // Ten weeks, 10 to 19, cut by four: 4 + 4 + 2, so three grids, the last one shorter.
  ASSERT_EQ(s->NombreGrilles(), 3);
  EXPECT_EQ(s->Grille(1).Semaines, semaines(10, 13));
  EXPECT_EQ(s->Grille(2).Semaines, semaines(14, 17));
  EXPECT_EQ(s->Grille(3).Semaines, semaines(18, 19));
  // Week bands: one band per week, the course at its place of the week.
  const auto cours = Cours(*s);
  // The first grid covers weeks 10 to 13 and the course is absent on week 13: three entries, one
  // per week. The band of each entry is the week number itself, not its rank in the grid.
  ASSERT_EQ(cours.size(), 3u);
  EXPECT_EQ(cours[0][1], 10u);
  EXPECT_EQ(cours[2][1], 12u);
  // Weeks 13 and 14 hold no course and drop out before the cut. The eight weeks left, 10 to 12 and
  // 15 to 19, make two full grids of four, and the first one spans the gap.
  emploi.RenduGrille->SeulementTranchesUtiles = true;
  s = Source({{p, ProfesseurImp}});
  ASSERT_EQ(s->NombreGrilles(), 2);
  EXPECT_EQ(s->Grille(1).Semaines, semaines(10, 12) | semaines(15, 15));
  EXPECT_EQ(s->Grille(2).Semaines, semaines(16, 19));
  // Without bands: one grid per week, weeks above 52 included.
  emploi.SemainesEnTranches = false;
  // The useful-bands flag is still on and the teacher has no course on weeks 51 to 55, yet five
  // grids are expected: the flag acts on bands, not on grids of one week.
  emploi.Semaines = semaines(51, 55);
  EXPECT_EQ(Source({{p, ProfesseurImp}})->NombreGrilles(), 5);
  // A value below 1 makes no band.
  emploi.SemainesEnTranches = true;
  // Zero bands per grid has to end with an empty list of grids.
  emploi.NbTranchesParGrille = 0;
  EXPECT_EQ(Source({{p, ProfesseurImp}})->NombreGrilles(), 0);
}

// ---- Courses

TEST_F(GrillesRessourcesEcole, CoursDeLaGrilleSelonLaClasseLesHorairesEtLaQuinzaine) {
  const std::uint32_t p = ecole.Professeurs[0], classe = ecole.Classes[0];
  // This is the base fixture's Cours, which creates and places a course. The using declaration in
  // the fixture keeps it visible beside the overload that reads a grid, which would hide it
  // otherwise.
  const std::uint32_t c = Cours(rouge, {p}, {{GenreClasse, classe}});  // places 0 and 1 of day 0
  const std::uint32_t a = Cours(rouge, {p}, {}, FC_Quinzaine1);        // places 2 and 3
  // A class grid without either class flag holds nothing.
  emploi.FiltreCours = 0;
  EXPECT_TRUE(Cours(*Source({{classe, ClasseImp}})).empty());
  emploi.FiltreCours = BitImp(impAvecClassePourClasse);
  // The class is attached to the first course alone, so the fortnight course does not appear here.
  EXPECT_EQ(Cours(*Source({{classe, ClasseImp}})).size(), 1u);
  // A course starting before the first place shown is drawn from it, shortened; the
  // fortnight-A course takes the first half of its lane on a grid of several weeks.
  emploi.RenduGrille->HeureDebut = 1;
  auto s = Source({{p, ProfesseurImp}});
  auto cours = Cours(*s);
  ASSERT_EQ(cours.size(), 2u);
  // The course holds places 0 and 1; with the grid starting at place 1 it is drawn from 1 with a
  // length of 1 instead of 2.
  EXPECT_EQ(cours[0], (std::array<std::uint32_t, 5>{c, 0, 1, 1, 0}));
  // This one starts at place 2, past the first place shown, so start and length are untouched. The
  // last figure is the half: 1 for the first half of the lane, 0 for the whole lane.
  EXPECT_EQ(cours[1], (std::array<std::uint32_t, 5>{a, 0, 2, 2, 1}));
  // On a one-week grid the whole lane; a time outside the places shown leaves the course out.
  emploi.Semaines = semaines(3, 3);
  // Starting at place 2 leaves nothing of the course on places 0 and 1, which goes out altogether.
  // The fortnight course remains, now with half 0 since a single week has no other fortnight to
  // leave room for.
  emploi.RenduGrille->HeureDebut = 2;
  cours = Cours(*Source({{p, ProfesseurImp}}));
  ASSERT_EQ(cours.size(), 1u);
  EXPECT_EQ(cours[0][4], 0u);
  // Both courses are on day 0, which is no longer among the days shown.
  emploi.RenduGrille->JoursUtiles = {1, 2};
  EXPECT_TRUE(Cours(*Source({{p, ProfesseurImp}})).empty());
}

TEST_F(GrillesRessourcesEcole, JourFerieDUneGrilleDUneSemaine) {
  const std::uint32_t p = ecole.Professeurs[0];
  Cours(rouge, {p});
  const TGrilleSemaine g = GrilleDeBase(base);
  // Week 3 begins two weeks after the start of the year, hence 7 * 2 days; JourOuvreNumero then
  // adds the offset of open day 0. The same date as start and end makes a holiday of one day.
  ASSERT_TRUE(CreerJourFerie(base, g.DebutAnnee + 7.0 * 2 + JourOuvreNumero(g, 0),
                             g.DebutAnnee + 7.0 * 2 + JourOuvreNumero(g, 0)));
  emploi.Semaines = semaines(3, 3);
  auto s = Source({{p, ProfesseurImp}});
  EXPECT_TRUE(Cours(*s).empty());
  const std::string ferie = TraduireOuCle("WinImpressionRessourceGrilleFerie");
  // The first argument is the band and the second the day. On a grid whose bands are days both are
  // the same number; on week bands the first is the week.
  EXPECT_EQ(s->TexteTravers(0, 0, emploi), ferie);
  EXPECT_EQ(s->TexteTravers(1, 1, emploi), "");
  // The day's band title carries its date; a grid of several weeks gets neither.
  EXPECT_NE(s->LibelleTranche(0, true, emploi), TCoordsUtilesEmploi(base, {}, g.PasParJour).LibelleJour(0, true));
  // With week 4 added, the holiday touches one of the two weeks only, so the lesson is still to be
  // shown and the mention would be wrong for the other week.
  emploi.Semaines = semaines(3, 4);
  s = Source({{p, ProfesseurImp}});
  EXPECT_EQ(Cours(*s).size(), 1u);
  EXPECT_EQ(s->TexteTravers(0, 0, emploi), "");
  EXPECT_EQ(s->LibelleTranche(0, true, emploi), TCoordsUtilesEmploi(base, {}, g.PasParJour).LibelleJour(0, true));
}

// ---- Titles

TEST_F(GrillesRessourcesEcole, TitresParGenreEtComplements) {
  const std::uint32_t salle = ecole.Salles[0], p = ecole.Professeurs[0];
  emploi.ComplementTitre = BitImp(impComplementCapacite);
  auto s = Source({{salle, SalleImp}});
  const std::string nom = TAccesSalles::GetNom(base, salle);
  // The complement is put in brackets right after the name, and the name of the period follows
  // after a dash.
  EXPECT_EQ(s->TitreGrille(emploi, 0), nom + " [-] - " + TraduireOuCle("WinPeriodeAnneeComplete"));
  emploi.ContenuTitre = BitImp(impTitreRessource);
  // The comment is trimmed at both ends and joined with a single space: "  du lundi  " ends up as
  // " du lundi". Title options are read at the call, so the same source serves for both titles.
  emploi.CommentaireTitre = "  du lundi  ";
  EXPECT_EQ(s->TitreGrille(emploi, 0), nom + " [-] du lundi");
  emploi.CommentaireTitre.clear();
  emploi.ComplementTitre = BitImp(impComplementPrenom);
  s = Source({{p, ProfesseurImp}});
  const std::string prenom = TAccesProfesseurs::GetPrenom(base, p);
  // A teacher without a first name must not leave a trailing space in the title.
  EXPECT_EQ(s->TitreGrille(emploi, 0), TAccesProfesseurs::GetNom(base, p) + (prenom.empty() ? "" : " " + prenom));
  // The dates of the period in the length asked.
  emploi.ContenuTitre = BitImp(impTitreDatesPeriode);
  EXPECT_NE(s->TitreGrille(emploi, 2).find("(du "), std::string::npos);
}

// ---- Marks

TEST_F(GrillesRessourcesEcole, HachuresDesDemiJourneesFermees) {
  const std::uint32_t p = ecole.Professeurs[0];
  emploi.RenduGrille->Disponibilites = MarqueHachure;
  auto s = Source({{p, ProfesseurImp}});
  TPossede<TCoursDansGrille> c = s->CreerCours(emploi);
  // The matrix is indexed by the bands and lines of the coordinates of the course set, so the set
  // is filled and computed first and the very same Coords are handed to CreerDisponibilites.
  c->Remplir(emploi, false);
  c->Calculer(emploi);
  TPossede<TMatriceDisponibilites> m = s->CreerDisponibilites(emploi, *c->Coords);
  ASSERT_TRUE(m);
  const std::uint32_t ppj = GrilleDeBase(base).PasParJour;
  std::int32_t fermees = 0, attendues = 0;
  for (std::int32_t t = 0; t < c->Coords->NombreTranches(); ++t)
    for (std::int32_t l = 0; l < c->Coords->NombreLignes(); ++l) {
      // A place counts through the whole week: day times places per day, plus the position in the
      // day. With 10 places a day, position 3 of day 2 would be place 23. Tranches turns the band
      // index into the day, since a band's index need not equal its day.
      const std::uint32_t place =
          static_cast<std::uint32_t>(c->Coords->Tranches[t]) * ppj + c->Coords->PositionDeLigne(l);
      const bool ferme = !PlaceDansDemiJourneeOuvree(place, base);
      attendues += ferme;
      fermees += m->Element(t, l)->EstMarque(GenreMarqueFerme, 0);
      // Half 0 asks for the mark on the whole lane. Checking cell by cell also catches a mark set
      // on an open half-day, which a total alone could hide.
      EXPECT_EQ(m->Element(t, l)->EstMarque(GenreMarqueFerme, 0), ferme) << t << "," << l;
    }
  EXPECT_EQ(fermees, attendues);
}

// ---- Pages

TEST_F(GrillesRessourcesEcole, GrillesParPage) {
  const auto& p = ecole.Professeurs;
  auto s = Source({{p[0], ProfesseurImp}, {p[1], ProfesseurImp}, {p[2], ProfesseurImp}});
  // NoterPage ties the page to the current grid, so it is called before moving on. Grids 1 and 2
  // end up on page 1, grid 3 on page 3, and page 2 gets no grid of its own.
  s->NoterPage(1);
  s->Suivante();
  s->NoterPage(1);
  s->Suivante();
  s->NoterPage(3);
  EXPECT_EQ(s->GrillesDePage(1), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(s->RessourcesDePage(1), (std::vector<std::uint32_t>{p[0], p[1]}));
  EXPECT_EQ(s->GenresDePage(3), (std::vector<std::uint8_t>{ProfesseurImp}));
  EXPECT_EQ(s->SemainesDePage(3), (std::vector<Domaine>{annee}));
  std::uint32_t r = 0;
  std::uint8_t g = 9;
  // No grid was noted on page 2, so the answer is the last resource noted before it: grid 2, the
  // second teacher. That suits a page that carries on the previous one.
  ASSERT_TRUE(s->RessourceDePage(2, r, g));
  EXPECT_EQ(r, p[1]);
  // Page 0 comes before any noted page, so there is no resource to fall back on.
  EXPECT_FALSE(s->RessourceDePage(0, r, g));
}

// ---- Recording

TEST_F(GrillesRessourcesEcole, MemoriserImpressionDateChaqueSemaineDeChaqueGrille) {
  const std::uint32_t p = ecole.Professeurs[0];
  emploi.ParSemaine = true;
  // The range goes past 52 on purpose: six grids are printed, while the dates read back below stop
  // at week 52.
  emploi.Semaines = semaines(50, 55);
  auto s = Source({{p, ProfesseurImp}});
  ASSERT_EQ(s->NombreGrilles(), 6);
  const double date = 46000.5;
  // Bit 0x01 records the paper print alone, which is why no HTML publication may be found at the
  // end.
  ASSERT_TRUE(s->MemoriserImpression(0x01, date));
  const std::uint32_t n = ChercherPublication(base, PublicationImpression, 0, p, 0);
  ASSERT_NE(n, 0u);
  TypePublication pub;
  ASSERT_TRUE(LirePublication(base, n, pub));
  // Weeks 50, 51 and 52 carry the date and the rest stay at 0. Weeks 53 to 55 must not wrap round
  // onto weeks 1 to 3, which this loop would show.
  for (std::int32_t w = 1; w <= 52; ++w) EXPECT_EQ(pub.Dates[w - 1], w >= 50 ? date : 0.0) << w;
  EXPECT_EQ(ChercherPublication(base, PublicationHTML, 0, p, 0), 0u);
}

TEST_F(GrillesRessourcesEcole, MemoriserImpressionSurUneBaseEnConsultationNeChangeRien) {
  const std::uint32_t p = ecole.Professeurs[0];
  auto s = Source({{p, ProfesseurImp}, {ecole.Professeurs[1], ProfesseurImp}});
  // The database is written out first so that the file holds the present state; a null result
  // means the writing went well.
  TResultat* r = base->EcrireFichiers(nullptr);
  ASSERT_EQ(r, nullptr);
  const std::filesystem::path fichier = reglages.Dossier() / "blocs.ZOK";
  // Read in binary, byte by byte, so that the comparison covers the raw content without any
  // newline translation.
  const auto lire = [&] {
    std::ifstream f(fichier, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(f), {});
  };
  const std::vector<char> avant = lire();
  // Set after the source has been prepared and the file read: what is tested is the refusal of the
  // recording itself, not of the preparation.
  base->DefinirModeOuverture(GOF_LectureSeule);
  // Several genres are asked for at once; none of them may leave a record or touch the file.
  EXPECT_FALSE(s->MemoriserImpression(0x07, 46000.0));
  EXPECT_TRUE(PublicationsDeRessource(base, 0, p).empty());
  EXPECT_EQ(lire(), avant);
}

// ---- Week by week

TEST_F(GrillesRessourcesEcole, CoursModifieSemaineParSemaine) {
  const std::uint32_t p = ecole.Professeurs[0];
  const std::uint32_t c = Cours(rouge, {p});
  LiensEssai liens;
  // The course is declared modified on week 3 and left alone on week 4, so the two grids of the
  // same source show both cases.
  liens.Annules[c] = semaines(3, 3);
  // The services keep a plain pointer to this local object; the test sets it back to null at its
  // end.
  ServicesSubstituts(contexte, base->GetNumero()).Liens = &liens;
  TextesEssai textes;
  emploi.ParSemaine = true;
  emploi.Semaines = semaines(3, 4);
  auto s = Source({{p, ProfesseurImp}}, &textes);
  ASSERT_EQ(s->NombreGrilles(), 2);
  // Week 3: changed, shown only with the cancelled courses.
  EXPECT_TRUE(Cours(*s).empty());
  // The option is read when the course set is filled, so the same source on the same grid now
  // shows the course.
  emploi.AvecCoursAnnules = true;
  auto cours = Cours(*s);
  ASSERT_EQ(cours.size(), 1u);
  EXPECT_EQ(cours[0][0], c);
  {
    TPossede<TCoursDansGrille> k = s->CreerCours(emploi);
    k->Remplir(emploi, false);
    // The total duration belongs to the timetable's own course set, not to the general type that
    // CreerCours returns, hence the cast.
    auto* e = dynamic_cast<TCoursDansGrilleEmploi*>(k.get());
    ASSERT_NE(e, nullptr);
    // A cancelled course is shown but its two places do not count in the total.
    EXPECT_EQ(e->DureeTotale(), 0u);
    k->Rembobiner();
    ASSERT_TRUE(k->Suivant());
    // For a normal course the link is the course itself, not a substitute.
    EXPECT_EQ(k->Courant().Lien, c);
    // Its change text across the top, red for a normal course.
    const TConvertisseurUnitesImp conv(254, 254);
    // The labels are drawn here straight onto a test page, outside a report, so the test supplies
    // the unit converter itself.
    k->Convertisseur = &conv;
    auto page = essai::PageUnitaire();
    // Starts at zero, so a positive width afterwards shows that drawing the band reserved its
    // space at the top of the block.
    TFormatteurContenu::TypeCoins coins{};
    k->DessinerEtiquettes(*page, TRect{0, 0, 300, 200}, coins, emploi);
    EXPECT_GT(coins[1].Largeur, 0);
    const auto texte = std::ranges::find_if(page->Operations(), [](const TOperationImp& o) {
      return o.Genre == TOperationImp::Texte && o.Chaine == "Annulé";
    });
    ASSERT_NE(texte, page->Operations().end());
    // Colours keep red in the low byte: 0x0000FF is red and 0xFF0000 is blue.
    EXPECT_EQ(texte->Police.Couleur, 0x0000FFu);
  }
  // Week 4: the course as it is, counted.
  s->Suivante();
  cours = Cours(*s);
  ASSERT_EQ(cours.size(), 1u);
  TPossede<TCoursDansGrille> k = s->CreerCours(emploi);
  k->Remplir(emploi, false);
  // No change applies on week 4, so the two places of the course count. The cast by reference
  // throws if the set is of another type.
  EXPECT_EQ(dynamic_cast<TCoursDansGrilleEmploi&>(*k).DureeTotale(), 2u);
  ServicesSubstituts(contexte, base->GetNumero()).Liens = nullptr;
}

TEST(CouleurTexteModification, SelonLeStatut) {
  // The status decides first: red for a normal lesson, blue for the three statuses in the loop.
  // For another status such as SC_ConseilDeClasse the colour option decides: light grey over a
  // background in the subject's colour, black without colours.
  EXPECT_EQ(TCoursDansGrilleEmploiParSemaine::CouleurTexteModification(SC_EnseignementNormal, impCouleurSans),
            0x0000FFu);
  for (std::uint8_t s : {SC_Remplacement, SC_Annule, SC_Permanence})
    EXPECT_EQ(TCoursDansGrilleEmploiParSemaine::CouleurTexteModification(s, impCouleurSans), 0xFF0000u);
  EXPECT_EQ(TCoursDansGrilleEmploiParSemaine::CouleurTexteModification(SC_ConseilDeClasse, impCouleurFondMatiere),
            0xC0C0C0u);
  EXPECT_EQ(TCoursDansGrilleEmploiParSemaine::CouleurTexteModification(SC_ConseilDeClasse, impCouleurSans), 0u);
}

// ---- Study hall

class CalculEssai : public ICalculPermanences {
 public:
  void Calculer(const TParametresPermanences&) override {}
  // Places 2 and 3 both report the same slot of length 2. A source that made a course out of every
  // place with an answer would print it twice; the test expects one course starting at place 2.
  bool Creneau(std::uint32_t place, TCreneauPermanence& c) const override {
    if (place != 2 && place != 3) return false;
    // The two figures are written as one line, the second in brackets: "4 (2)".
    c.Chiffre = 4, c.SecondChiffre = "2", c.Longueur = 2;
    return true;
  }
};
// Hands out the fixed calculator for the whole-year request as well as for a single week, so the
// result does not depend on which of the two the options ask for.
class FabriqueEssai : public IFabriquePermanences {
 public:
  std::unique_ptr<ICalculPermanences> CreerToutesSemaines() override { return std::make_unique<CalculEssai>(); }
  std::unique_ptr<ICalculPermanences> CreerSemaine(std::int32_t, const std::vector<std::uint32_t>&) override {
    return std::make_unique<CalculEssai>();
  }
};

TEST_F(GrillesRessourcesEcole, PermanencesUnCreneauParDebut) {
  FabriqueEssai fabrique;
  // The options receive the address of the factory, which is why it is declared before them and
  // outlives them.
  TOptionsImprimablePermanence o({}, &fabrique);
  o.Semaines = annee;
  o.CommentaireTitre = " salle B ";
  // The calculation is run before the source is started, as the course set takes its slots from
  // the calculators.
  ASSERT_TRUE(o.CalculerPermanences({}));
  TRessourcesGrillesPermanence s(base, SalleImp);
  TTableRessourcesImp t;
  t.Ajouter(ecole.Salles[0], SalleImp);
  s.SetRessources(t);
  ASSERT_EQ(s.Debuter(o), 1);
  EXPECT_EQ(s.TitreGrille(o, 0), TraduireOuCle("WinImpressionRessourceGrilleTitrePermanence") + " salle B");
  // A study-hall print has no availability marks: the pointer returned is null, and a caller has
  // to test it before use.
  EXPECT_FALSE(s.CreerDisponibilites(o, *s.CreerCours(o)->Coords));
  TPossede<TCoursDansGrille> c = s.CreerCours(o);
  c->Remplir(o, false);
  c->Rembobiner();
  ASSERT_TRUE(c->Suivant());
  EXPECT_EQ(c->Courant().Debut, 2u);
  EXPECT_EQ(c->Courant().Duree, 2u);
  TypeInfosCours contenu;
  c->Contenu(o, contenu);
  EXPECT_EQ(essai::Textes(contenu), (std::vector<std::string>{"4 (2)"}));
  EXPECT_EQ(contenu[0].Style, StyleGras);
  // Place 3 belongs to the slot already returned, so the walk ends after one course.
  EXPECT_FALSE(c->Suivant());
}

TEST_F(GrillesRessourcesEcole, DisponibilitesDeLaRessourceDansLaMoitieDeLeurQuinzaine) {
  const std::uint32_t p = ecole.Professeurs[0];
  const TGrilleSemaine g = GrilleDeBase(base);
  const std::uint32_t ppj = g.PasParJour;
  // Day 1, places 2 and 3: unavailable every week and wished too; place 4: wished in
  // fortnight A only.
  ASSERT_TRUE(CreerDisponibilite(base, GA_Professeur, p, 0, annee, ppj + 2, ppj + 3, nullptr));
  ASSERT_TRUE(CreerDisponibilite(base, GA_Professeur, p, 2, annee, ppj + 2, ppj + 3, nullptr));
  // Without weeks in this fortnight the record below would cover nothing and the half checks would
  // lose their meaning.
  ASSERT_FALSE(g.DomainesFrequences[1].EstVide());
  ASSERT_TRUE(
      CreerDisponibilite(base, GA_Professeur, p, 0, g.DomainesFrequences[1] & annee, ppj + 4, ppj + 4, nullptr));
  emploi.RenduGrille->Disponibilites = MarqueMoins | MarquePlus;
  // The course set is given back through c because the test goes on using its Coords to find bands
  // and lines; they must be the ones the matrix was built with.
  const auto matrice = [&](TRessourcesGrilles& s, TPossede<TCoursDansGrille>& c) {
    c = s.CreerCours(emploi);
    c->Remplir(emploi, false);
    c->Calculer(emploi);
    return s.CreerDisponibilites(emploi, *c->Coords);
  };
  auto s = Source({{p, ProfesseurImp}});
  TPossede<TCoursDansGrille> c;
  TPossede<TMatriceDisponibilites> m = matrice(*s, c);
  const std::int32_t t = c->Coords->IndexTranche(1);
  ASSERT_GE(t, 0);
  TDisponibilitesImp* e = m->Element(t, c->Coords->LigneDePosition(2));
  // Wish and unavailability lie on the same places here; the minus mark must be there in spite of
  // the wish.
  EXPECT_TRUE(e->EstMarque(GenreMarqueMoins, 0));
  TDisponibilitesImp* a = m->Element(t, c->Coords->LigneDePosition(4));
  // A wish limited to fortnight A fills half 1 and leaves half 2 blank on a grid of several weeks.
  EXPECT_TRUE(a->EstMarque(GenreMarquePlus, 1));
  EXPECT_FALSE(a->EstMarque(GenreMarquePlus, 2));
  EXPECT_FALSE(m->Element(0, c->Coords->LigneDePosition(2))->EstMarque(GenreMarqueMoins, 1));
  // On a one-week grid both halves.
  const std::int32_t semaineA = TMethodesDomaine::PremiereSemaine(g.DomainesFrequences[1] & annee);
  emploi.Semaines = semaines(semaineA, semaineA);
  s = Source({{p, ProfesseurImp}});
  m = matrice(*s, c);
  a = m->Element(c->Coords->IndexTranche(1), c->Coords->LigneDePosition(4));
  EXPECT_TRUE(a->EstMarque(GenreMarquePlus, 1));
  EXPECT_TRUE(a->EstMarque(GenreMarquePlus, 2));
}

TEST_F(GrillesRessourcesEcole, UnEnregistrementRefuseAnnuleToutLEnregistrement) {
  const std::uint32_t p = ecole.Professeurs[0];
  auto s = Source({{p, ProfesseurImp}, {99999, ProfesseurImp}});
  // A grid is made for the unknown number as well: the resource is not checked until the
  // recording.
  ASSERT_EQ(s->NombreGrilles(), 2);
  // The second grid's resource does not exist: its record is refused after the first's.
  EXPECT_FALSE(s->MemoriserImpression(0x01, 46000.0));
  // The recording is all or nothing. The first teacher's record, accepted a moment earlier, has to
  // be undone too.
  EXPECT_TRUE(PublicationsDeRessource(base, 0, p).empty());
}

// The change band across the top of a block: words wrapped on spaces within the block's
// width, no more lines than the block's height over its length in places allows, the words
// left over on the last line.
TEST(BandeModification, MotsRepartisSurLesLignesQuiTiennent) {
  TOptionsImprimableEmploi o;
  const TConvertisseurUnitesImp conv(96, 96);
  const std::string texte = "Remplace par Durand en salle douze";
  // Returns the page together with the pointers because these point into the operations held by
  // the page; giving back the pointers alone would leave them dangling.
  const auto lignes = [&](const TRect& r, std::uint32_t duree, TFormatteurContenu::TypeCoins& coins) {
    auto page = essai::PageUnitaire();
    TCoursDansGrilleEmploiParSemaine::DessinerBandeModification(*page, r, coins, o, conv, duree, 0xFF0000, texte);
    std::vector<const TOperationImp*> t;
    for (const TOperationImp& op : page->Operations())
      if (op.Genre == TOperationImp::Texte) t.push_back(&op);
    return std::pair{std::move(page), t};
  };
  // Room for several lines: every line within the width, the words all there in order.
  TFormatteurContenu::TypeCoins coins{};
  // Narrow enough to force the text onto several lines and high enough that none has to be
  // squeezed together.
  const TRect grand{0, 0, 20, 2000};
  auto [page, t] = lignes(grand, 2, coins);
  ASSERT_GT(t.size(), 1u);
  std::string relu;
  for (const TOperationImp* op : t) {
    EXPECT_LE(op->Rect.Right, grand.Right);
    EXPECT_EQ(op->Police.Couleur, 0xFF0000u);
    // Joining the lines with one space must give back the original text, which shows at once that
    // no word was lost, cut or moved.
    relu += (relu.empty() ? "" : " ") + op->Chaine;
  }
  EXPECT_EQ(relu, texte);
  EXPECT_EQ(coins[1].Largeur, grand.Largeur());
  EXPECT_GT(coins[1].Hauteur, 0);
  // For this block the bound is 2000 / 4 = 500.
  EXPECT_LE(coins[1].Hauteur, grand.Hauteur() / 4);
  // A lower block: a smaller font, the band within the block's height over four places,
  // every word still there.
  TFormatteurContenu::TypeCoins bas{};
  // The block is 56 high for a length of four places, which leaves 14 per place: the limit checked
  // for the band just below.
  auto [page2, petites] = lignes(TRect{0, 0, 20, 4 * 14}, 4, bas);
  ASSERT_FALSE(petites.empty());
  EXPECT_LE(bas[1].Hauteur, 14);
  // Font heights are negative here, so the signs are turned before comparing: the smaller positive
  // value is the smaller font.
  EXPECT_LT(-petites[0]->Police.Hauteur, -t[0]->Police.Hauteur);
  std::string tout;
  for (const TOperationImp* op : petites) tout += (tout.empty() ? "" : " ") + op->Chaine;
  EXPECT_EQ(tout, texte);
}

TEST_F(GrillesRessourcesEcole, PereEtEnfantsSelonLImpressionEnUnBloc) {
  const std::uint32_t c1 = ecole.Classes[0], p1 = ecole.Professeurs[0], p2 = ecole.Professeurs[1];
  const std::uint32_t pere = Cours(rouge, {p1}, {{GenreClasse, c1}});
  // Creates a child of the father for one fortnight, then gives it its teacher on all the year's
  // weeks. Checks are EXPECT rather than ASSERT because a fatal assertion returns without a value,
  // which a lambda returning a number does not allow.
  const auto enfant = [&](std::uint32_t prof, std::int32_t periode) {
    const std::uint32_t f = CreerCoursFils(*edt, pere, periode, 0, 0);
    EXPECT_NE(f, 0u);
    const std::uint32_t cible[] = {f};
    for (const auto& r : ModifierRessourcesCours(*edt, cible, GenreProfesseur, {}, {prof}, annee))
      EXPECT_EQ(r.Nombre, 0u);
    return f;
  };
  const std::uint32_t f1 = enfant(p1, PS_SemaineA), f2 = enfant(p2, PS_SemaineB);
  // Lists the course numbers of one resource's grid. A new source is built on each call, so
  // changes to the courses or to the filter between calls are taken into account.
  const auto cours = [&](std::uint32_t n, std::uint8_t g) {
    std::vector<std::uint32_t> l;
    for (const auto& k : Cours(*Source({{n, g}}))) l.push_back(k[0]);
    return l;
  };
  // The children carry the lessons.
  EXPECT_EQ(cours(p2, ProfesseurImp), (std::vector<std::uint32_t>{f2}));
  const auto classe = cours(c1, ClasseImp);
  // Compared as sets, since the order of the two fortnights in the grid is not what is tested.
  EXPECT_EQ(std::set<std::uint32_t>(classe.begin(), classe.end()), (std::set<std::uint32_t>{f1, f2}));
  // Printed as one block in the class grid: the father stands for its children.
  const std::uint32_t cible[] = {pere};
  // The order targets the father alone; the assertion that follows makes sure the setting can be
  // read on a child, in the lowest bit, before the grid is checked.
  for (const auto& r : ModifierEnumCours2(*edt, cible, 1)) ASSERT_EQ(r.Nombre, 0u);
  ASSERT_EQ(TCours::GetImpressionMonoBloc(base, f1) & 1, 1);
  EXPECT_EQ(cours(c1, ClasseImp), (std::vector<std::uint32_t>{pere}));
  // Without the class's parts in the filter the children are printed as they are.
  emploi.FiltreCours = BitImp(impAvecClassePourClasse);
  const auto seuls = cours(c1, ClasseImp);
  EXPECT_EQ(std::set<std::uint32_t>(seuls.begin(), seuls.end()), (std::set<std::uint32_t>{f1, f2}));
}

TEST_F(GrillesRessourcesEcole, SeulementLesEmploisModifiesDepuisLeurImpression) {
  const std::uint32_t p = ecole.Professeurs[0];
  Cours(rouge, {p});
  emploi.ImprimerEmploisModifies = true;
  auto s = Source({{p, ProfesseurImp}});
  ASSERT_EQ(s->NombreGrilles(), 1);
  // An infinite date is later than any change made to the timetable, so it counts as unchanged
  // since its print whatever the clock says.
  ASSERT_TRUE(s->MemoriserImpression(0x01, std::numeric_limits<double>::infinity()));
  EXPECT_EQ(Source({{p, ProfesseurImp}})->NombreGrilles(), 0);
  // Published is another genre: still to do.
  emploi.PublicationHTML = true;
  EXPECT_EQ(Source({{p, ProfesseurImp}})->NombreGrilles(), 1);
}

// The grids of two teachers printed one per page through the printing framework: each page
// holds its teacher's grid, the course's subject drawn, the public holiday's mention written
// across its day.
TEST_F(GrillesRessourcesEcole, ImprimeesParLeCadreDImpression) {
  const std::uint32_t p1 = ecole.Professeurs[0], p2 = ecole.Professeurs[1];
  Cours(rouge, {p1});
  Cours(rouge, {p2});
  const TGrilleSemaine g = GrilleDeBase(base);
  // Open day 1 of week 3: two weeks after the start of the year plus the offset of that day. The
  // lessons are on day 0, so the holiday hides none of them.
  const double mardi = g.DebutAnnee + 7.0 * 2 + JourOuvreNumero(g, 1);
  ASSERT_TRUE(CreerJourFerie(base, mardi, mardi));
  essai::RapportGrilleEssai essai;
  TRapport* rapport = essai.Rapport.get();
  auto source = CreerPossede<TRessourcesGrilles>(base, ProfesseurImp);
  TTableRessourcesImp t;
  t.Ajouter(p1, ProfesseurImp), t.Ajouter(p2, ProfesseurImp);
  // The table is set before the source is handed over, as the move below leaves this pointer
  // empty.
  source->SetRessources(t);
  // A plain pointer kept to question the source after its move into the printable; it stays usable
  // as long as the report and what it holds are alive.
  TRessourcesGrilles* grilles = source.get();
  auto* imprimable = Creer<essai::ImprimableUnCoursEssai>(*rapport, std::move(source));
  auto o = CreerPossede<TOptionsImprimableEmploi>(ReglagesGrilleEcole(contexte));
  // The holiday mention needs a grid of a single week, so the weeks are narrowed to the one that
  // contains the date.
  o->Semaines = semaines(3, 3);
  o->Periode = 0;
  o->RenduGrille->Disponibilites = MarqueHachure;
  imprimable->SetOptions(std::move(o));
  // Lays out the pages. The page count, the grids noted per page and the drawn operations are read
  // after this step.
  rapport->Preparer();
  ASSERT_EQ(rapport->NombrePages(), 2);
  EXPECT_EQ(grilles->RessourcesDePage(1), (std::vector<std::uint32_t>{p1}));
  EXPECT_EQ(grilles->RessourcesDePage(2), (std::vector<std::uint32_t>{p2}));
  const std::string ferie = TraduireOuCle("WinImpressionRessourceGrilleFerie");
  for (std::int32_t page = 1; page <= 2; ++page) {
    // Pages are numbered from 1, as in RessourcesDePage.
    const auto& ops = rapport->GetPage(page)->Operations();
    const auto texte = [&](const std::string& s) {
      return std::ranges::any_of(
          ops, [&](const TOperationImp& op) { return op.Genre == TOperationImp::Texte && op.Chaine == s; });
    };
    EXPECT_TRUE(texte("Maths")) << page;
    EXPECT_TRUE(texte(ferie)) << page;
  }
}

TEST_F(GrillesRessourcesEcole, TitresDesTranchesDeSemainesEtGroupesDesCours) {
  const std::uint32_t p = ecole.Professeurs[0];
  Cours(rouge, {p});
  emploi.ParSemaine = emploi.SemainesEnTranches = true;
  emploi.Semaines = semaines(3, 4);
  auto s = Source({{p, ProfesseurImp}});
  ASSERT_EQ(s->NombreGrilles(), 1);
  const TGrilleSemaine g = GrilleDeBase(base);
  // On week bands the band number is the week, 4 here, and the title gives its dates from the
  // first open day to the last one, index NombreJours - 1.
  EXPECT_EQ(s->LibelleTranche(4, true, emploi),
            TMethodesDomaine::PeriodeEnTexte(
                semaines(4, 4), static_cast<std::int32_t>(JourOuvreNumero(g, 0)), g.DebutAnnee,
                static_cast<std::int32_t>(JourOuvreNumero(g, g.NombreJours - 1)), "tiret dd mm"));
  // A public holiday in a week band: the mention for that day of that week only.
  const double mardi = g.DebutAnnee + 7.0 * 3 + JourOuvreNumero(g, 1);
  ASSERT_TRUE(CreerJourFerie(base, mardi, mardi));
  EXPECT_EQ(s->TexteTravers(4, 1, emploi), TraduireOuCle("WinImpressionRessourceGrilleFerie"));
  EXPECT_EQ(s->TexteTravers(3, 1, emploi), "");
  // No group in these courses.
  TPossede<TCoursDansGrille> c = s->CreerCours(emploi);
  c->Remplir(emploi, false);
  EXPECT_TRUE(dynamic_cast<TCoursDansGrilleEmploi&>(*c).GroupesDesCours().empty());
  // The course of two places appears in both week bands, weeks 3 and 4: 2 * 2 = 4. The holiday is
  // on day 1 and takes nothing away from day 0.
  EXPECT_EQ(dynamic_cast<TCoursDansGrilleEmploi&>(*c).DureeTotale(), 4u);
}

TEST_F(GrillesRessourcesEcole, PermanencesDUneClasseAvecSesElements) {
  class CalculClasse : public ICalculPermanences {
   public:
    explicit CalculClasse(std::vector<std::pair<std::uint8_t, std::uint32_t>> e) : e_(std::move(e)) {}
    void Calculer(const TParametresPermanences&) override {}
    // A single slot of one place at the very start of the week, with the class and the room as its
    // elements.
    bool Creneau(std::uint32_t place, TCreneauPermanence& c) const override {
      if (place != 0) return false;
      c.Chiffre = 3, c.SecondChiffre = "6e A", c.Longueur = 1, c.Elements = e_;
      return true;
    }
    std::vector<std::pair<std::uint8_t, std::uint32_t>> e_;
  };
  class Fabrique : public IFabriquePermanences {
   public:
    // Each calculator copies this list when it is created, so it is filled before the options run
    // their calculation.
    std::vector<std::pair<std::uint8_t, std::uint32_t>> e;
    std::unique_ptr<ICalculPermanences> CreerToutesSemaines() override { return std::make_unique<CalculClasse>(e); }
    std::unique_ptr<ICalculPermanences> CreerSemaine(std::int32_t, const std::vector<std::uint32_t>&) override {
      return std::make_unique<CalculClasse>(e);
    }
  } fabrique;
  const std::uint32_t classe = ecole.Classes[0], salle = ecole.Salles[0];
  fabrique.e = {{GenreClasse, classe}, {GenreSalle, salle}};
  TOptionsImprimablePermanence o({}, &fabrique);
  o.Semaines = annee;
  // Asks for the elements of the slot to be written below its first line.
  o.AvecEleves = true;
  ASSERT_TRUE(o.CalculerPermanences({}));
  TRessourcesGrillesPermanence s(base, ClasseImp);
  TTableRessourcesImp t;
  t.Ajouter(classe, ClasseImp);
  s.SetRessources(t);
  ASSERT_EQ(s.Debuter(o), 1);
  TPossede<TCoursDansGrille> c = s.CreerCours(o);
  c->Remplir(o, false);
  c->Rembobiner();
  ASSERT_TRUE(c->Suivant());
  TypeInfosCours contenu;
  c->Contenu(o, contenu);
  TLibellesRessources libelles(base);
  // The first line joins the figure and the second one in brackets; the labels of the elements
  // follow in the order of the list.
  EXPECT_EQ(essai::Textes(contenu),
            (std::vector<std::string>{"3 (6e A)", libelles.LibelleRessource(GenreClasse, classe, 3, 3),
                                      libelles.LibelleRessource(GenreSalle, salle, 3, 3)}));
  EXPECT_EQ(contenu[1].Separateur, 2);
  // The room follows the class on the same line instead of starting a new one.
  EXPECT_EQ(contenu[2].Separateur, SeparateurMemeLigne);
  // Uniform colour only when asked; black on white otherwise.
  TColor fond = 1, texte = 1;
  c->Couleurs(o, fond, texte);
  EXPECT_EQ(fond, 0xFFFFFFu);
  EXPECT_EQ(texte, 0u);
  o.CouleurCours = impCouleurFondUni;
  c->Couleurs(o, fond, texte);
  EXPECT_EQ(fond, CouleurDessineeImp(o.RenduGrille->CouleurCoursUni));
  // Without the students: the first line alone; with two resources in the table: nothing.
  o.AvecEleves = false;
  // The list still holds the three lines of the previous call. A size of 1 shows that Contenu
  // replaces what it finds rather than adding to it.
  c->Contenu(o, contenu);
  EXPECT_EQ(contenu.size(), 1u);
  t.Ajouter(salle, SalleImp);
  s.SetRessources(t);
  // Still one grid with two resources: a study-hall print has one grid for the table, not one per
  // resource. Debuter is run again because the table changed, and the course set is created anew
  // from it.
  ASSERT_EQ(s.Debuter(o), 1);
  c = s.CreerCours(o);
  c->Remplir(o, false);
  EXPECT_TRUE(c->EstVide());
}

TEST_F(GrillesRessourcesEcole, SemainesDeLaRelationSelonLaGrilleAImprimer) {
  const std::uint32_t p1 = ecole.Professeurs[0], p2 = ecole.Professeurs[1];
  const std::uint32_t c = Cours(rouge, {p1});
  // The second teacher teaches it on weeks 1 to 15 only.
  const std::uint32_t cible[] = {c};
  // The second teacher is added beside the first, who keeps the course on its full weeks; the pair
  // shows a partial and a full relation on the same course.
  for (const auto& r : ModifierRessourcesCours(*edt, cible, GenreProfesseur, {}, {p2}, semaines(1, 15)))
    ASSERT_EQ(r.Nombre, 0u);
  ASSERT_EQ(test::CalendrierEssai(base, 1, "Trimestres"), 1u);
  std::uint32_t t2 = 0;
  ASSERT_TRUE(CreerPeriode(base, "Trimestre 2", semaines(13, 24), nullptr, 0, &t2, 1));
  // One grid for weeks 13 to 24: shown, unless only the courses of exactly those weeks are.
  emploi.Semaines = semaines(13, 24);
  emploi.Periode = t2;
  // Weeks 1 to 15 and 13 to 24 meet on 13 to 15, and for a single grid this overlap is enough.
  EXPECT_EQ(Cours(*Source({{p2, ProfesseurImp}})).size(), 1u);
  // Now the relation has to hold all of weeks 13 to 24. Weeks 16 to 24 are lacking for the second
  // teacher, while the first one, present throughout, keeps the course.
  emploi.FiltreCours |= BitImp(impQueCoursDuDomaine);
  EXPECT_TRUE(Cours(*Source({{p2, ProfesseurImp}})).empty());
  EXPECT_EQ(Cours(*Source({{p1, ProfesseurImp}})).size(), 1u);
  // One grid per period: a relation that does not hold the whole period is left out.
  emploi.FiltreCours = BitImp(impAvecClassePourClasse);
  emploi.GrilleAImprimer = 1;
  auto s = Source({{p2, ProfesseurImp}});
  ASSERT_EQ(s->NombreGrilles(), 1);
  EXPECT_TRUE(Cours(*s).empty());
  EXPECT_EQ(Cours(*Source({{p1, ProfesseurImp}})).size(), 1u);
}

// A free afternoon (day 1) hatched through the orders; on a one-week grid the public holiday
// of day 1 is neither hatched nor marked: it carries its mention.
TEST_F(GrillesRessourcesEcole, DemiJourneeLibreHachureeSaufUnJourFerie) {
  // A fatal failure inside a helper returns from the helper alone; this macro also stops the test,
  // whose checks depend on the afternoon being free.
  ASSERT_NO_FATAL_FAILURE(DemiJourneeLibre(1, 1));
  const std::uint32_t p = ecole.Professeurs[0];
  const TGrilleSemaine g = GrilleDeBase(base);
  ASSERT_FALSE(PlaceDansDemiJourneeOuvree(g.PasParJour + g.DebutApresMidi, base));
  // Placed on the morning of day 1, where the half-day is open, so that the minus mark and the
  // hatching are checked on separate places.
  ASSERT_TRUE(CreerDisponibilite(base, GA_Professeur, p, 2, annee, g.PasParJour + 1, g.PasParJour + 1, nullptr));
  emploi.RenduGrille->Disponibilites = MarqueHachure | MarqueMoins;
  // Rebuilds source, courses and matrix for each question, so the answer follows the weeks and
  // holidays in force at that moment. The day is turned into a band and the place of the day into
  // a line before reading the mark.
  const auto marques = [&](std::int32_t jour, std::uint32_t pas, std::uint8_t genre) {
    auto s = Source({{p, ProfesseurImp}});
    TPossede<TCoursDansGrille> c = s->CreerCours(emploi);
    c->Remplir(emploi, false);
    c->Calculer(emploi);
    TPossede<TMatriceDisponibilites> m = s->CreerDisponibilites(emploi, *c->Coords);
    return m->Element(c->Coords->IndexTranche(jour), c->Coords->LigneDePosition(pas))->EstMarque(genre, 0);
  };
  EXPECT_TRUE(marques(1, g.DebutApresMidi, GenreMarqueFerme));
  EXPECT_FALSE(marques(1, 0, GenreMarqueFerme));
  EXPECT_TRUE(marques(1, 1, GenreMarqueMoins));
  const double mardi = g.DebutAnnee + 7.0 * 2 + JourOuvreNumero(g, 1);
  ASSERT_TRUE(CreerJourFerie(base, mardi, mardi));
  // Week 3 contains the holiday: the same two places that were marked on the year's grid must now
  // be blank.
  emploi.Semaines = semaines(3, 3);
  EXPECT_FALSE(marques(1, g.DebutApresMidi, GenreMarqueFerme));
  EXPECT_FALSE(marques(1, 1, GenreMarqueMoins));
  // One week later the same day is an ordinary one and both marks return: the holiday acts on its
  // date, not on the weekday.
  emploi.Semaines = semaines(4, 4);
  EXPECT_TRUE(marques(1, g.DebutApresMidi, GenreMarqueFerme));
  EXPECT_TRUE(marques(1, 1, GenreMarqueMoins));
}

}  // namespace
}  // namespace brevanor
