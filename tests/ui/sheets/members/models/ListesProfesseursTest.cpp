// The teacher lists' tables and rules without a widget: the columns of both lists, the
// statistics button by the work group at creation, the career list's hold on the sort
// criterion, the sheet button and the half-board column's catalogue row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/sheets/members/models/ListesProfesseurs.h"

namespace brevanor {
namespace {

// Translates column numbers into identifiers through the teachers' table, one string per column in
// the same order. A position in the result is therefore also the position in the list given.
std::vector<std::string> lptIds(const std::vector<TColonneListeMembre>& c) {
  std::vector<std::string> r;
  for (const TColonneListeMembre& x : c) r.push_back(IdentifiantsColonnes(TTableColonnes::Professeurs)[static_cast<std::size_t>(x.Numero)]);
  return r;
}

TEST(ListesProfesseurs, TimetableListColumnsAndGapWordings) {
  const std::vector<TColonneListeMembre> heure = ColonnesListeProfesseurs(true);
  const std::vector<std::string> ids = lptIds(heure);
  // Asserted, not merely expected, because the checks below read fixed positions up to 50. It
  // covers heure as well, which has as many entries as ids.
  ASSERT_EQ(ids.size(), 52u);
  EXPECT_EQ(ids.front(), "ColProfCiv");
  EXPECT_EQ(ids[1], "ColProfNom");
  EXPECT_EQ(ids.back(), "ColProfTOP");
  EXPECT_EQ(ids[39], "ColProfCodeGrade");
  EXPECT_EQ(ids[50], "ColProfCDS");
  EXPECT_EQ(heure[39].Titre, std::vector<std::string>{"  "});
  EXPECT_EQ(heure[28].Largeur, 15);  // "ColProfTravDemi"
  // Every identifier is one of the table's (no column number 0).
  for (const TColonneListeMembre& c : heure) EXPECT_GT(c.Numero, 0);
  const std::vector<TColonneListeMembre> sequence = ColonnesListeProfesseurs(false);
  // Each tuple gives a position, the title key with an hour step and the key with a sequence step.
  // Titre is compared with the key itself, so the columns carry untranslated keys.
  for (const auto& [i, h, s] : {std::tuple{14, "FicListeProfesseurHintTousDemiHeure", "FicListeProfesseurHintTousDemiSeq"},
                                std::tuple{15, "FicListeProfesseurHintTrous1h", "FicListeProfesseurHintTrous1Seq"},
                                std::tuple{16, "FicListeProfesseurHintTrousNh", "FicListeProfesseurHintTrousNSeq"}}) {
    EXPECT_EQ(heure[static_cast<std::size_t>(i)].Titre.front(), h);
    EXPECT_EQ(sequence[static_cast<std::size_t>(i)].Titre.front(), s);
  }
}

TEST(ListesProfesseurs, CareerListKeepsCatalogueColumnsApart) {
  const TColonnesListeVSProfesseurs c = ColonnesListeVSProfesseurs();
  const std::vector<std::string> masquees = lptIds(c.Masquees), affichees = lptIds(c.Affichees);
  EXPECT_EQ(masquees.size(), 26u);
  EXPECT_EQ(masquees.front(), "ColProfFamille");
  EXPECT_EQ(masquees.back(), "ColProfClasses");
  ASSERT_EQ(affichees.size(), 20u);
  EXPECT_EQ(affichees[0], "ColProfCiv");
  // The grade code stands at position 3 here, against 39 in the timetable list, so positions
  // cannot be shared between the two lists.
  EXPECT_EQ(affichees[3], "ColProfCodeGrade");
  EXPECT_EQ(affichees.back(), "ColProfCDS");
  // No hidden identifier may also be among the shown ones: a column belongs to one list or the
  // other.
  for (const std::string& m : masquees) EXPECT_EQ(std::count(affichees.begin(), affichees.end(), m), 0) << m;
}

TEST(ListesProfesseurs, StatisticsButtonSheetButtonAndSortHold) {
  // Only work groups 1 and 2 lack the button. The cast makes the failure message print a number
  // instead of a character.
  for (std::uint8_t g = 0; g <= 12; ++g) EXPECT_EQ(AvecBoutonStatistiquesProfesseurs(g), g != 1 && g != 2) << int(g);
  EXPECT_TRUE(BoutonFicheVisible(true, true));
  EXPECT_FALSE(BoutonFicheVisible(true, false));
  EXPECT_FALSE(BoutonFicheVisible(false, true));
  TTriListeVSProfesseurs tri;
  // Nothing has been saved before the first installation, so leaving gives no criterion to
  // restore.
  EXPECT_FALSE(tri.Quitter().has_value());
  const std::uint8_t prenom = NumeroColonne(TTableColonnes::Professeurs, "ColProfPrenom");
  EXPECT_EQ(tri.Installer(prenom), NumeroColonne(TTableColonnes::Professeurs, "ColProfNom"));
  // A second installation while shown keeps the first criterion saved.
  (void)tri.Installer(NumeroColonne(TTableColonnes::Professeurs, "ColProfNom"));
  // Installer saved prenom and answered the name column. Had the second call saved again, leaving
  // would give back the name and lose the earlier criterion. Quitter also empties the save, hence
  // the empty answer next.
  EXPECT_EQ(tri.Quitter(), prenom);
  EXPECT_FALSE(tri.Quitter().has_value());
}

TEST(ListesProfesseurs, HalfBoardRowTakesAllowedAndShownBits) {
  TCatalogueColonnesMemoire catalogue;
  TLigneCatalogueColonne l;
  l.Genre = 4;
  l.NumeroListe = listescatalogue::Professeurs;
  l.Identifiant = "ColProfDemiPension";
  l.Options = OptionColonneAffichable;
  ASSERT_TRUE(catalogue.Ajouter(l));
  AutoriserColonneDemiPensionProfesseurs(catalogue, 4, false);
  // The row added first is read back as number 1. Refusing swaps its allowed bit for the shown
  // bit, and allowing then gives it both.
  EXPECT_EQ(catalogue.Lire(1).Options, OptionColonneAffichee);
  AutoriserColonneDemiPensionProfesseurs(catalogue, 4, true);
  EXPECT_EQ(catalogue.Lire(1).Options, OptionColonneAffichee | OptionColonneAffichable);
  // Another work group's rows are not touched.
  AutoriserColonneDemiPensionProfesseurs(catalogue, 5, false);
  EXPECT_EQ(catalogue.Lire(1).Options, OptionColonneAffichee | OptionColonneAffichable);
}

}  // namespace
}  // namespace brevanor
