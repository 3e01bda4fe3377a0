// The page tree's table and its display tests, without a window.
#include <gtest/gtest.h>

#include <string>

#include "ui/parameters/models/OutilsParametres.h"

namespace brevanor {
namespace {

using essai::TConditionsParametresEssai;

// Walks the declared tabs in order and returns the first whose code matches. An unknown code
// throws std::out_of_range, so a mistyped code makes the test fail instead of comparing another
// tab's values.
const TDescriptionOngletParametres& pagesOnglet(const std::string& code) {
  for (const TDescriptionOngletParametres& o : OngletsParametresDeclares())
    if (o.Code == code) return o;
  throw std::out_of_range(code);
}

TEST(PagesParametres, FiveGroupsInOrderEachTabInItsGroupWithItsParameters) {
  // A space follows each code, the last one included, which is why the expected text ends with
  // one.
  std::string groupes;
  for (const TDescriptionGroupeParametres& g : GroupesParametresDeclares()) groupes += std::string(g.Code) + " ";
  EXPECT_EQ(groupes, "ETAB GEN PREF PLAC FAM ");
  EXPECT_EQ(GroupeParametresParDefaut, "ETAB");
  // Each group's tabs follow one another, its default tab first.
  std::string premiers, precedent;
  // A code is added where the group differs from the previous tab's. Five codes for five groups
  // therefore prove that the tabs of a group are contiguous: a tab moved in among another group's
  // would add its own code and then that of the tab after it.
  for (const TDescriptionOngletParametres& o : OngletsParametresDeclares())
    if (o.Groupe != precedent) premiers += std::string(o.Code) + " ", precedent = o.Groupe;
  EXPECT_EQ(premiers, "IDENT ALT PAGEGEN PLACCOURSMAN FAMMAT ");
  EXPECT_EQ(OngletsParametresDeclares().size(), 29u);
  EXPECT_EQ(pagesOnglet("SITE").Parametre, 8);
  EXPECT_EQ(pagesOnglet("LIBCOURS").Parametre, 7);
  EXPECT_EQ(pagesOnglet("HORAIRES").Parametre, -1);
  EXPECT_EQ(pagesOnglet("FAMELEVE").GenreFamille, 7);
  EXPECT_EQ(pagesOnglet("FAMCLASSE").GenreFamille, 4);
  // FAMCLASSE carries both numbers, a parameter (6) and a family kind (4), so one does not exclude
  // the other.
  EXPECT_EQ(pagesOnglet("FAMCLASSE").Parametre, 6);
  EXPECT_EQ(pagesOnglet("ALT").GenreFamille, 0);
}

TEST(PagesParametres, DisplayTestsReadTheFeaturesTheConsultationRightsAndTheStudents) {
  struct Cas {
    const char* nom;
    const char* onglet;
    // A plain function pointer, so the lambdas of the table cannot capture anything; what they
    // change comes in through the argument.
    void (*preparer)(TConditionsParametresEssai&);
    bool affiche;
  };
  // The first row changes nothing and shows its tab, so in the second the erased key alone
  // explains the hidden tab. The MOTABS rows do the same for the two rights: refused out of
  // consultation they hide nothing, refused one at a time in consultation either is enough.
  const Cas cas[] = {
      {"niveaux on", "NIV", [](TConditionsParametresEssai&) {}, true},
      {"niveaux off", "NIV", [](TConditionsParametresEssai& c) { c.Fonctionnalites.erase("GestionNiveauClasse"); }, false},
      {"modalites off", "MODALITE", [](TConditionsParametresEssai& c) { c.Fonctionnalites.erase("GestionModalite"); },
       false},
      {"rencontres off", "PLACRENC", [](TConditionsParametresEssai& c) { c.Fonctionnalites.erase("GestionRencontre"); },
       false},
      {"absences off", "MOTABS", [](TConditionsParametresEssai& c) { c.Fonctionnalites.erase("GestionAbsences"); }, false},
      // Out of consultation the rights are not read.
      {"rights ignored", "MOTABS", [](TConditionsParametresEssai& c) { c.Motifs = c.Absences = false; }, true},
      {"consultation granting both", "MOTABS", [](TConditionsParametresEssai& c) { c.Consultation = true; }, true},
      {"consultation refusing reasons", "MOTABS",
       [](TConditionsParametresEssai& c) { c.Consultation = true, c.Motifs = false; }, false},
      {"consultation refusing absences", "MOTABS",
       [](TConditionsParametresEssai& c) { c.Consultation = true, c.Absences = false; }, false},
      {"students managed", "FAMELEVE", [](TConditionsParametresEssai&) {}, true},
      {"students not managed", "FAMELEVE", [](TConditionsParametresEssai& c) { c.Eleves = false; }, false},
      {"always", "ALT", [](TConditionsParametresEssai& c) { c.Fonctionnalites.clear(), c.Eleves = false; }, true},
  };
  // The conditions are built anew for each row; shared ones would carry an erased feature or a
  // refused right into the rows after it.
  for (const Cas& c : cas) {
    TConditionsParametresEssai conditions;
    c.preparer(conditions);
    EXPECT_EQ(OngletParametresAffiche(pagesOnglet(c.onglet).Condition, conditions), c.affiche) << c.nom;
  }
}

// One tab gives a different page class according to the kind of application, and an empty name for
// the kind Autre. The first check relies on the kind the test conditions start with. HORAIRES is
// asked while the kind is still Autre and still gets its class, so the empty name does not extend
// to it.
TEST(PagesParametres, TheBackupPageDependsOnTheKindOfApplication) {
  TConditionsParametresEssai conditions;
  const TDescriptionOngletParametres& sauvegarde = pagesOnglet("SAUVARCH");
  EXPECT_EQ(ClassePageOnglet(sauvegarde, conditions), "TFicheParametreSauvegardeVedaderir");
  conditions.Genre = TGenreApplicationParametres::Client;
  EXPECT_EQ(ClassePageOnglet(sauvegarde, conditions), "TFicheParametreSauvegardeClient");
  conditions.Genre = TGenreApplicationParametres::Autre;
  EXPECT_EQ(ClassePageOnglet(sauvegarde, conditions), "");
  EXPECT_EQ(ClassePageOnglet(pagesOnglet("HORAIRES"), conditions), "TFicheParametreEtablissementHoraires");
}

}  // namespace
}  // namespace brevanor
