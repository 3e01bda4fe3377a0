/*
 * Checks the day columns of a council session, which gather the lessons or councils of one date
 * into blocks of rows linked by a shared course. A test fills the fake session, defines a column
 * for a council, a resource or the session itself, then compares its blocks. Adding, removing or
 * changing the mode works on the column already defined and changes its blocks. The last test
 * orders the courses inside a single block so that each keeps one column over its rows.
 */
#include <gtest/gtest.h>

#include "engine/OutilsConseils.h"
#include "engine/constraints/councils/JourneesConseils.h"

using namespace brevanor;
using essai::TSessionConseilsEssai;

namespace {
// Second day of the fixture's session, which starts on the Monday: with 8 rows a day, its rows are
// 8 to 15 of the session.
constexpr double journeesMardi = essai::LundiConseils + 1;

// A session of two days of 8 rows and placed lessons whose rows on the day are given.
struct JourneesFixture {
  JourneesFixture() : Session(Ecole) { Numero = Session.AjouterSession(2, 8); }
  // ligne counts from the top of the day, while blocks give rows of the session: row 2 on the
  // Tuesday comes back as 10. The lesson goes into both the row table and the list of blocking
  // courses, the source from which the columns are filled.
  std::uint32_t Lecon(std::uint32_t ligne, std::uint32_t nombre) {
    TCoursMoteur c;
    c.Etat = EtatPose;
    c.DomaineCours = MotAnnee;
    const std::uint32_t k = Ecole.AjouterCours(c);
    Session.LignesDuCours[k] = {ligne, nombre};
    Session.Genants.push_back(k);
    return k;
  }
  // Flattens each block to first row, number of rows, number of columns and courses, so that a
  // whole column can be compared in one expectation.
  std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::vector<std::uint32_t>>> Blocs(
      const TColonneJourneeConseils& colonne) {
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::vector<std::uint32_t>>> b;
    for (const TBlocJournee& x : colonne.Blocs()) b.emplace_back(x.PremiereLigne, x.NombreLignes, x.NombreColonnes, x.Cours);
    return b;
  }

  essai::TEcole Ecole;
  TSessionConseilsEssai Session;
  std::uint32_t Numero = 0;
};
using TBlocsAttendus = std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::vector<std::uint32_t>>>;
}  // namespace

TEST(JourneesConseils, BlocsDesLignesLieesParUnCours) {
  JourneesFixture f;
  const std::uint32_t a = f.Lecon(2, 2), b = f.Lecon(3, 2), c = f.Lecon(6, 5);
  const std::uint32_t conseil = f.Session.AjouterConseil(f.Numero, 1);
  TZoKJourneeOccGenante colonne(f.Ecole, f.Session);
  colonne.DefinirConseil(conseil, 0, journeesMardi);
  EXPECT_EQ(colonne.PremiereLigne(), 8u);
  EXPECT_EQ(colonne.NombreLignes(), 8u);
  // Rows 2-3 and 3-4 make one block of rows 2-4 with two columns; the course of row 6 (cut at
  // the day's last row) a block of its own.
  EXPECT_EQ(f.Blocs(colonne), (TBlocsAttendus{{10, 3, 2, {a, b}}, {14, 2, 1, {c}}}));
  // LireLigne takes a row of the day, not of the session. Row 3 is the one where a and b meet; row
  // 8 is just past the last row and reads as empty.
  EXPECT_EQ(std::vector<std::uint32_t>(colonne.LireLigne(3).begin(), colonne.LireLigne(3).end()),
            (std::vector<std::uint32_t>{a, b}));
  EXPECT_TRUE(colonne.LireLigne(8).empty());
  // Taking b away narrows the block; taking it again makes it whole.
  EXPECT_TRUE(colonne.RetirerCours(b));
  EXPECT_FALSE(colonne.RetirerCours(b));
  // Row 4 was held by b alone, so the block loses a row as well as a column: rows 2 to 3 of the
  // day, session rows 10 to 11.
  EXPECT_EQ(f.Blocs(colonne), (TBlocsAttendus{{10, 2, 1, {a}}, {14, 2, 1, {c}}}));
  EXPECT_TRUE(colonne.AjouterCours(b));
  EXPECT_EQ(f.Blocs(colonne).front(), (std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::vector<std::uint32_t>>{
                                           10, 3, 2, {a, b}}));
}

TEST(JourneesConseils, DateHorsSessionSansLignes) {
  JourneesFixture f;
  const std::uint32_t a = f.Lecon(2, 2);
  const std::uint32_t conseil = f.Session.AjouterConseil(f.Numero, 1);
  TZoKJourneeOccGenante colonne(f.Ecole, f.Session);
  // The Sunday before and the Wednesday after the two session days. The same column is defined
  // again for each date, so nothing may remain from the previous one.
  for (const double date : {essai::LundiConseils - 1, essai::LundiConseils + 2}) {
    colonne.DefinirConseil(conseil, 0, date);
    EXPECT_EQ(colonne.NombreLignes(), 0u) << date;
    EXPECT_FALSE(colonne.AjouterCours(a));
    EXPECT_TRUE(colonne.Blocs().empty());
  }
}

TEST(JourneesConseils, CoursGenantsRetenus) {
  struct Cas {
    const char* nom;
    // Changes the lesson, or the school's record of it, before the column is defined, because the
    // column chooses its courses at that moment.
    void (*preparer)(TCoursMoteur&, essai::TEcole&);
    bool retenu;
  };
  // The session's week is bit 1 of the week masks. A lesson held only in the week of bit 2 is left
  // out, and so is a lesson of the whole year that is modified on bit 1.
  const Cas cas[] = {
      {"lecon placee", [](TCoursMoteur&, essai::TEcole&) {}, true},
      {"remplacement", [](TCoursMoteur& c, essai::TEcole&) { c.StatutCours = StatutRemplacement; }, true},
      {"cours pere", [](TCoursMoteur& c, essai::TEcole&) { c.Parente = ParentePere; }, false},
      {"conseil", [](TCoursMoteur& c, essai::TEcole&) { c.StatutCours = StatutConseil; }, false},
      {"non place", [](TCoursMoteur& c, essai::TEcole&) { c.Etat = EtatNonPlace; }, false},
      {"en echec", [](TCoursMoteur& c, essai::TEcole&) { c.Etat = EtatEnEchec; }, false},
      {"hors semaine", [](TCoursMoteur& c, essai::TEcole&) { c.DomaineCours = TMotSemaines{1} << 2; }, false},
      {"annule cette semaine", [](TCoursMoteur& c, essai::TEcole& e) { e.Modifier(c.Numero, TMotSemaines{1} << 1); },
       false},
  };
  for (const Cas& k : cas) {
    JourneesFixture f;
    const std::uint32_t lecon = f.Lecon(1, 1);
    k.preparer(f.Ecole.Un(lecon), f.Ecole);
    const std::uint32_t conseil = f.Session.AjouterConseil(f.Numero, 1);
    TZoKJourneeOccGenante colonne(f.Ecole, f.Session);
    colonne.DefinirConseil(conseil, 0, journeesMardi);
    EXPECT_EQ(colonne.Blocs().size(), k.retenu ? 1u : 0u) << k.nom;
  }
}

TEST(JourneesConseils, ModesDeLaColonne) {
  JourneesFixture f;
  const std::uint32_t prof = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t avec = f.Lecon(1, 1), sans = f.Lecon(4, 1);
  f.Ecole.Lier(avec, GenreMoteurProfesseur, prof, MotAnnee);
  TZoKJourneeOccGenante colonne(f.Ecole, f.Session);
  // No council is needed here: the column is defined for a teacher, and its mode decides whether
  // that teacher filters the courses.
  colonne.DefinirRessource(f.Numero, GenreMoteurProfesseur, prof, 0, journeesMardi);
  EXPECT_EQ(colonne.Blocs().size(), 2u);
  colonne.ChangerMode(1);  // only the courses holding the teacher
  EXPECT_EQ(f.Blocs(colonne), (TBlocsAttendus{{9, 1, 1, {avec}}}));
  colonne.ChangerMode(2);
  EXPECT_TRUE(colonne.Blocs().empty());
  // The mode applies to single additions too, so a lesson accepted in mode 0 is refused here.
  EXPECT_FALSE(colonne.AjouterCours(sans));
  colonne.ChangerMode(0);
  // Going back to mode 0 finds both lessons again, so the filtered modes lose nothing for good.
  EXPECT_EQ(colonne.Blocs().size(), 2u);
}

TEST(JourneesConseils, ConseilsDuJourDeSession) {
  JourneesFixture f;
  const std::uint32_t lundi = f.Session.AjouterConseil(f.Numero, 2);
  const std::uint32_t mardi = f.Session.AjouterConseil(f.Numero, 2);
  const std::uint32_t mardiSuite = f.Session.AjouterConseil(f.Numero, 1);
  const std::uint32_t nonPlace = f.Session.AjouterConseil(f.Numero, 1);
  f.Session.Poser(lundi, 3);
  f.Session.Poser(mardi, 9);
  // An imposed council is shown like any placed one. It lies on row 10, the second row of mardi,
  // which joins the two in one block of two columns.
  f.Session.Poser(mardiSuite, 10, EtatImpose);
  TZoKJourneeSession colonne(f.Ecole, f.Session);
  colonne.DefinirSessionSansRessource(f.Numero, journeesMardi);
  EXPECT_FALSE(colonne.AvecRessource());
  EXPECT_EQ(f.Blocs(colonne), (TBlocsAttendus{{9, 2, 2, {mardi, mardiSuite}}}));
  // Refused because rows 3 and 4 belong to the Monday; the next council is refused because it has
  // no place at all.
  EXPECT_FALSE(colonne.AjouterConseil(lundi));
  EXPECT_FALSE(colonne.AjouterConseil(nonPlace));
  EXPECT_TRUE(colonne.RetirerConseil(mardiSuite));
  EXPECT_EQ(f.Blocs(colonne), (TBlocsAttendus{{9, 2, 1, {mardi}}}));
}

TEST(JourneesConseils, ColonnesStablesDansUnBloc) {
  // Rows: [1 2] [2 3] [2 3]: course 1 is shorter than 2, which starts with it: 2 comes first;
  // then 2 keeps column 0 and 3 column 1.
  TBlocJournee bloc;
  // Only the rows are filled in, since the ordering works from them. Course 1 lasts one row,
  // course 2 three rows and course 3 two.
  bloc.Lignes = {{1, 2}, {3, 2}, {2, 3}};
  StabiliserColonnes(bloc);
  EXPECT_EQ(bloc.Lignes, (std::vector<std::vector<std::uint32_t>>{{2, 1}, {2, 3}, {2, 3}}));
  EXPECT_EQ(ColonneCours(bloc, 2), 0u);
  EXPECT_EQ(ColonneCours(bloc, 3), 1u);
  // Courses 1 and 3 share column 1 because they never meet on a row.
  EXPECT_EQ(ColonneCours(bloc, 1), 1u);
}
