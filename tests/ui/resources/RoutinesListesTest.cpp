// The shared list routines: the discipline search by code, the council counts, the council
// period's label, the title choice, and the drop onto the zoomed timetable window's grids.
#include <gtest/gtest.h>

#include <QPoint>
#include <map>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "kernel/Traduire.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "netbase/ContexteApplication.h"
#include "ui/resources/DepotGrilleZoom.h"
#include "ui/resources/PeintresListes.h"
#include "ui/resources/models/RoutinesListes.h"

namespace brevanor::test {

namespace {

// Codes in index order; the search places the table on the first code at or after the key.
class TFaussesDisciplines : public ITableDisciplinesParCode {
 public:
  // Must be sorted ascending, since ChercherCode stops at the first code not below the key.
  // Positions here count from 0.
  std::vector<std::string> Codes;
  std::int32_t Position = 0;
  // Saved positions, last in first out. DepilerPosition reads back() unchecked, so each call needs
  // an earlier EmpilerPosition.
  std::vector<std::int32_t> Pile;
  std::string DerniereCle;
  void EmpilerPosition() override { Pile.push_back(Position); }
  void DepilerPosition() override {
    Position = Pile.back();
    Pile.pop_back();
  }
  // When every code is below the key it returns false and leaves Position where it was, so the
  // caller has to handle that case itself.
  bool ChercherCode(const std::string& code) override {
    DerniereCle = code;
    for (std::size_t i = 0; i < Codes.size(); ++i)
      if (Codes[i] >= code) {
        Position = static_cast<std::int32_t>(i);
        return true;
      }
    return false;
  }
  std::int32_t PositionCourante() override { return Position; }
  // Gives -1 when there are no codes.
  void AllerAuDernier() override { Position = static_cast<std::int32_t>(Codes.size()) - 1; }
  std::int32_t Nombre() override { return static_cast<std::int32_t>(Codes.size()); }
};

class TFauxConseils : public ISourceConseilsProfesseur {
 public:
  std::map<std::uint32_t, std::vector<std::uint32_t>> SessionsParPeriode;  // period -> sessions
  std::vector<std::pair<std::uint32_t, bool>> Liens;                       // course, mandatory
  std::map<std::uint32_t, std::uint8_t> Statuts;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Conseils;  // session, course
  void PourChaqueSession(std::uint32_t periode, const std::function<void(std::uint32_t)>& visite) override {
    // Period 0 matches every period; a period absent from the map visits nothing.
    for (const auto& [p, sessions] : SessionsParPeriode)
      if (periode == 0 || p == periode)
        for (std::uint32_t s : sessions) visite(s);
  }
  void PourChaqueLienProfesseur(const std::function<void(std::uint32_t, bool)>& visite) override {
    for (auto [c, o] : Liens) visite(c, o);
  }
  // A course without an entry reads as status 0, and operator[] adds that entry to the map.
  std::uint8_t StatutCours(std::uint32_t cours) override { return Statuts[cours]; }
  bool ExisteConseil(std::uint32_t session, std::uint32_t cours) override {
    for (auto [s, c] : Conseils)
      if (s == session && c == cours) return true;
    return false;
  }
};

}  // namespace

// The search over a base's disciplines: the positions of the code index (the no-discipline
// record first), the table's current discipline kept.
TEST(RoutinesListes, DisciplineSearchByCodeOverTheBasesDisciplines) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBase* base = essai::OuvrirBaseProduitEssai(contexte, dossier.filePath("disciplines.ZOK").toStdString());
  ASSERT_NE(base, nullptr);
  for (const char* nom : {"MATHS", "ANGLAIS", "HISTOIRE"}) ASSERT_TRUE(CreerDiscipline(base, nom)) << nom;
  ASSERT_TRUE(TDiscipline::ChercherNom(base, "HISTOIRE"));
  // The record number of HISTOIRE, compared again after the searches to show that they put the
  // table's cursor back.
  const std::uint32_t courante = TypeQo::ArticleCourant(TDiscipline::Table(base)->Curseur());
  TTableDisciplinesParCodeBase disciplines(base);
  // The three created disciplines plus the no-discipline record.
  EXPECT_EQ(disciplines.Nombre(), 4);
  // The no-discipline record takes position 1, so ANGLAIS, HISTOIRE and MATHS follow at 2, 3 and
  // 4, unlike the fake table, which counts from 0.
  EXPECT_EQ(RechercherDisciplineParCode(disciplines, "ANG"), 2);
  // The lower-case key finds the upper-case code.
  EXPECT_EQ(RechercherDisciplineParCode(disciplines, "histoire"), 3);
  EXPECT_EQ(RechercherDisciplineParCode(disciplines, "MATHS"), 4);
  // A key past every code gives the count, 4, which here is also the position of MATHS.
  EXPECT_EQ(RechercherDisciplineParCode(disciplines, "ZOOLOGIE"), 4);
  EXPECT_EQ(TypeQo::ArticleCourant(TDiscipline::Table(base)->Curseur()), courante);
  // Without a base the search answers 0 instead of failing.
  TTableDisciplinesParCodeBase sansBase(nullptr);
  EXPECT_EQ(RechercherDisciplineParCode(sansBase, "ANG"), 0);
}

TEST(RoutinesListes, DisciplineSearchByCodeKeepsThePosition) {
  TFaussesDisciplines d;
  d.Codes = {"ALLEMAND", "ANGLAIS", "HISTOIRE", "MATHS"};
  // Neither of the two matches below lands on 2, so a search that forgot to restore the position
  // would be seen.
  d.Position = 2;
  // "ANG" sorts after "ALLEMAND" and before "ANGLAIS", so a prefix is enough to reach index 1.
  EXPECT_EQ(RechercherDisciplineParCode(d, "ANG"), 1);
  EXPECT_EQ(RechercherDisciplineParCode(d, "MATHS"), 3);
  EXPECT_EQ(d.Position, 2);
  // Past every code: the number of disciplines.
  EXPECT_EQ(RechercherDisciplineParCode(d, "ZOOLOGIE"), 4);
  EXPECT_EQ(d.Position, 2);
  // The accented first letter compares above the plain capitals byte by byte, so this key also
  // falls past every code.
  EXPECT_EQ(RechercherDisciplineParCode(d, "ÉDUCATIONPHYSIQUESPORTIVE"), 4);
  // The cut counts characters, not bytes: in UTF-8 the accented letter takes two, making 16 bytes
  // here.
  EXPECT_EQ(d.DerniereCle, "ÉDUCATIONPHYSIQ");  // 15 characters
  TFaussesDisciplines vide;
  EXPECT_EQ(RechercherDisciplineParCode(vide, "A"), 0);
}

TEST(RoutinesListes, CouncilCountsOverTheSessionsOfThePeriod) {
  TFauxConseils c;
  EXPECT_EQ(NombreConseilsProfesseur(c, 0, false), 0);
  c.SessionsParPeriode = {{1, {10, 11}}, {2, {20}}};
  c.Liens = {{5, true}, {6, false}, {7, true}};
  // Course 7 has status 0. It is mandatory and has a council in session 10, yet no total below
  // includes it.
  c.Statuts = {{5, 1}, {6, 1}, {7, 0}};
  c.Conseils = {{10, 5}, {11, 5}, {10, 6}, {20, 6}, {10, 7}};
  EXPECT_EQ(NombreConseilsProfesseur(c, 1, false), 3);  // course 5 twice, course 6 once
  // Mandatory links only: course 6 drops out and the two councils of course 5 remain.
  EXPECT_EQ(NombreConseilsProfesseur(c, 1, true), 2);
  // Session 20 has a single council, that of course 6.
  EXPECT_EQ(NombreConseilsProfesseur(c, 2, false), 1);
  // Period 0 takes in all the sessions: 3 councils from period 1 and 1 from period 2.
  EXPECT_EQ(NombreConseilsProfesseur(c, 0, false), 4);
  EXPECT_EQ(NombreConseilsProfesseur(c, 3, false), 0);
}

TEST(RoutinesListes, CouncilPeriodLabelAndTitleChoice) {
  const std::string trimestre = "Trimestre 1", vide;
  // A named period is shortened to its first two characters.
  EXPECT_EQ(LibellePeriodeConseilChoisie(&trimestre), "Tr");
  std::string tous;
  // The expected text is read through the same key, so the check doesn't depend on the language in
  // use. A null name and an empty one must both give it.
  TraduireCle("FicRessoTous", tous);
  EXPECT_EQ(LibellePeriodeConseilChoisie(nullptr), tous);
  EXPECT_EQ(LibellePeriodeConseilChoisie(&vide), tous);

  const std::string court = "Eff.", long_ = "Effectif";
  EXPECT_EQ(TitreSelonLargeur(court, long_, 40, 50), long_);  // 10 pixels narrower than the cell
  EXPECT_EQ(TitreSelonLargeur(court, long_, 41, 50), court);  // one pixel wider than the cell less 10
}

namespace {

class TFausseGrilleZoom : public IFenetreGrilleZoom {
 public:
  std::vector<TRect> Zones;  // panel k at k - 1
  std::vector<std::tuple<int, std::uint8_t, std::uint32_t>> Grilles;
  std::vector<int> Rafraichis;
  int NombrePanneaux() override { return static_cast<int>(Zones.size()); }
  // Panels are numbered from 1 and the index is not checked: panneau must lie between 1 and
  // NombrePanneaux().
  TRect ZoneClientEcran(int panneau) override { return Zones[static_cast<std::size_t>(panneau - 1)]; }
  void DonnerGrille(int panneau, std::uint8_t genre, std::uint32_t numero) override {
    Grilles.emplace_back(panneau, genre, numero);
  }
  void RafraichirPanneau(int panneau) override { Rafraichis.push_back(panneau); }
};

class TFauxDepot : public IContexteDepotGrilleZoom {
 public:
  TFausseGrilleZoom* Zoom = nullptr;
  QPoint Souris;
  std::uint8_t Genre = 0;
  std::uint32_t Selection = 0;  // 0: nothing selected
  std::uint32_t EleveCourant = 0;
  IFenetreGrilleZoom* GrilleZoom() override { return Zoom; }
  QPoint PositionSourisEcran() override { return Souris; }
  std::uint8_t GenreAffichageCourant() override { return Genre; }
  // The kind asked for is ignored; the result is false when Selection is 0.
  bool PremierSelectionne(std::uint8_t, std::uint32_t& element) override {
    element = Selection;
    return Selection != 0;
  }
  // The fixed kind and the added 100 make a converted element easy to tell from one passed on
  // unchanged.
  bool RessourceElement(std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) override {
    genre = 2;
    numero = element + 100;
    return true;
  }
  std::uint8_t GenreRessourceVersGenreGrille(std::uint8_t genre) override { return static_cast<std::uint8_t>(genre + 10); }
  void DefinirEleveCourant(std::uint32_t eleve) override { EleveCourant = eleve; }
};

}  // namespace

TEST(RoutinesListes, DropOnAZoomedGridPanelButTheFirst) {
  TFauxDepot depot;
  EXPECT_FALSE(DeposerSurGrilleZoom(depot));  // the window is not open
  TFausseGrilleZoom zoom;
  // Neighbouring panels share an edge value: x = 200 ends panel 2 and starts panel 3.
  zoom.Zones = {{0, 0, 100, 100}, {100, 0, 200, 100}, {200, 0, 300, 100}};
  depot.Zoom = &zoom;
  depot.Selection = 7;

  depot.Souris = QPoint(50, 50);  // the first panel
  EXPECT_FALSE(DeposerSurGrilleZoom(depot));
  depot.Souris = QPoint(400, 50);  // outside every panel
  EXPECT_FALSE(DeposerSurGrilleZoom(depot));
  // Neither refused drop may have given a grid to a panel.
  EXPECT_TRUE(zoom.Grilles.empty());

  // On the shared edge, and on the last line of the panels: the left side is included and the
  // right one excluded, so this is panel 3.
  depot.Souris = QPoint(200, 99);
  EXPECT_TRUE(DeposerSurGrilleZoom(depot));
  ASSERT_EQ(zoom.Grilles.size(), 1u);
  // Element 7 becomes resource 107 of kind 2, and kind 2 becomes grid kind 12.
  EXPECT_EQ(zoom.Grilles[0], std::make_tuple(3, std::uint8_t{12}, std::uint32_t{107}));
  EXPECT_EQ(zoom.Rafraichis, std::vector<int>{3});

  // In the students' display the selected element is itself the student: number 7 goes to the grid
  // without the added 100, and also becomes the current student.
  depot.Genre = GenreAffichageEleves;
  depot.Souris = QPoint(150, 0);
  EXPECT_TRUE(DeposerSurGrilleZoom(depot));
  EXPECT_EQ(zoom.Grilles.back(), std::make_tuple(2, GenreGrilleEleve, std::uint32_t{7}));
  EXPECT_EQ(depot.EleveCourant, 7u);

  // The mouse stays over panel 2, which took the last drop, so only the empty selection can cause
  // the refusal.
  depot.Selection = 0;  // nothing to drop
  EXPECT_FALSE(DeposerSurGrilleZoom(depot));
}

}  // namespace brevanor::test
