/*
 * Feeds single cell texts to the field types of a column import and reads back what each field
 * kept, with no source and no school. A test sets up a field with its admitted forms, its
 * emptiness rule or its grid, then calls Importer and checks the public members. The second
 * argument of Importer decides what a refused text does: with 0 it raises an exception carrying a
 * Statut, with 1 it raises nothing and the field holds a cut, raw or default value. Grids are
 * passed by address, so they are declared before the fields that use them.
 */
#include "exchange/columns/ChampsDomaine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/objects/Traduction.h"

using namespace brevanor;

namespace {

using S = TChampStructures;

// The forms are bits joined with |. The field belongs to the returned pointer, so callers keep
// that pointer in a named variable for as long as they use the reference taken from it.
std::unique_ptr<TChampStructures> NouveauChampStructures(std::uint8_t formes, bool unique = false) {
  auto c = std::make_unique<TChampStructures>("Classes", false, "", "Classes");
  c->FormesAdmises = formes;
  c->StructureUnique = unique;
  return c;
}

}  // namespace

TEST(ChampStructures, ClassesSepareesOuStructureUnique) {
  auto possede_c = NouveauChampStructures(S::FormeClasses | S::FormeParties);
  auto& c = *possede_c;
  c.Importer("6A+6B", 0);
  ASSERT_EQ(c.Structures.size(), 2u);
  EXPECT_EQ(c.Structures[0].Genre, S::TGenreStructure::Classe);
  EXPECT_EQ(c.Structures[0].Nom, "6A");
  EXPECT_EQ(c.Structures[1].Nom, "6B");

  // With StructureUnique the + no longer separates: the same text gives one structure whose name
  // contains the sign.
  auto possede_u = NouveauChampStructures(S::FormeClasses, true);
  auto& u = *possede_u;
  u.Importer("6A+6B", 0);
  ASSERT_EQ(u.Structures.size(), 1u);
  EXPECT_EQ(u.Structures[0].Nom, "6A+6B");
}

TEST(ChampStructures, GroupeAvecClasseEtPartiePuisClasse) {
  auto possede_c = NouveauChampStructures(S::FormeGroupes | S::FormeClasses | S::FormeParties);
  auto& c = *possede_c;
  // The + inside the braces separates members and the one after the closing brace separates
  // structures. So G1 receives class 6A and part ESP (class 6B, partition LV2), and 6C stands
  // beside the group.
  c.Importer("G1{6A+<6B><LV2>ESP}+6C", 0);
  ASSERT_EQ(c.Structures.size(), 2u);
  const auto& g = c.Structures[0];
  EXPECT_EQ(g.Genre, S::TGenreStructure::Groupe);
  EXPECT_EQ(g.Nom, "G1");
  ASSERT_EQ(g.Membres.size(), 2u);
  EXPECT_EQ(g.Membres[0].Genre, S::TGenreStructure::Classe);
  EXPECT_EQ(g.Membres[0].Nom, "6A");
  EXPECT_EQ(g.Membres[1].Genre, S::TGenreStructure::Partie);
  EXPECT_EQ(g.Membres[1].Nom, "ESP");
  EXPECT_EQ(g.Membres[1].NomClasse, "6B");
  EXPECT_EQ(g.Membres[1].NomPartition, "LV2");
  EXPECT_EQ(c.Structures[1].Genre, S::TGenreStructure::Classe);
  EXPECT_EQ(c.Structures[1].Nom, "6C");
}

TEST(ChampStructures, AccoladesSansNomEtSansGroupesAdmis) {
  auto possede_c = NouveauChampStructures(S::FormeGroupes | S::FormeClasses);
  auto& c = *possede_c;
  c.Importer("{6A+6B}", 0);
  ASSERT_EQ(c.Structures.size(), 1u);
  EXPECT_EQ(c.Structures[0].Genre, S::TGenreStructure::Groupe);
  // The braces alone make the group; the name is whatever precedes them, here nothing.
  EXPECT_EQ(c.Structures[0].Nom, "");
  EXPECT_EQ(c.Structures[0].Membres.size(), 2u);

  // Two groups in one cell, the second after the first.
  c.Importer("G1{6A}+G2{6B+6C}", 0);
  // Importing again replaces the earlier result: the unnamed group read above would otherwise make
  // three.
  ASSERT_EQ(c.Structures.size(), 2u);
  EXPECT_EQ(c.Structures[1].Nom, "G2");
  EXPECT_EQ(c.Structures[1].Membres.size(), 2u);

  // A brace of a name inside the group: the closing brace is the one before the separator.
  c.Importer("G{A}B}+6C", 0);
  ASSERT_EQ(c.Structures.size(), 2u);
  ASSERT_EQ(c.Structures[0].Membres.size(), 1u);
  EXPECT_EQ(c.Structures[0].Membres[0].Nom, "A}B");

  // Without the group form the braces are plain characters, split at the separator.
  auto possede_sans = NouveauChampStructures(S::FormeClasses);
  auto& sans = *possede_sans;
  sans.Importer("G1{6A+6B}", 0);
  ASSERT_EQ(sans.Structures.size(), 2u);
  // The cell is cut at its only +, into "G1{6A" and "6B}".
  EXPECT_EQ(sans.Structures[0].Nom, "G1{6A");
}

TEST(ChampStructures, PartieMalFormeeEstUneClasse) {
  auto possede_c = NouveauChampStructures(S::FormeClasses | S::FormeParties);
  auto& c = *possede_c;
  // No part name follows the partition, so the whole text falls back to a class name, and even
  // with 0 nothing is raised.
  c.Importer("<3A><LV2>", 0);
  ASSERT_EQ(c.Structures.size(), 1u);
  EXPECT_EQ(c.Structures[0].Genre, S::TGenreStructure::Classe);
  EXPECT_EQ(c.Structures[0].Nom, "<3A><LV2>");
}

TEST(ChampStructures, NomsTropLongsSignalesUneFoisOuCoupes) {
  auto possede_c = NouveauChampStructures(S::FormeClasses | S::FormeParties | S::FormeGroupes);
  auto& c = *possede_c;
  try {
    c.Importer("<3A><PARTITIONLONGUE>ESP+CLASSEBEAUCOUPTROPLONGUE", 0);
    // FAIL returns from the test, so the import after the catch is reached only when the exception
    // was raised.
    FAIL() << "status expected";
  } catch (const EExceptionImportExportStructure& e) {
    EXPECT_EQ(e.Statut, 1);
    EXPECT_EQ(e.FormesAdmises, S::FormeClasses | S::FormeParties | S::FormeGroupes);
    const std::string m = e.what();
    const std::string attendu =
        TexteTraduit("WinImportationEnColonnesDataImportSpecStructure") + "\r\n- " +
        TexteTraduit("WinImportationEnColonnesDataImportSpecNomClasse") + "\r\n- " +
        TexteTraduit("WinImportationEnColonnesDataImportSpecNomPartieDivision") + "\r\n- " +
        TexteTraduit("WinImportationEnColonnesDataImportSpecNomGroupe");
    // Only the end of the message is compared, as the refused names come before it. This check
    // must come first: a shorter message would make the unsigned subtraction below wrap and substr
    // throw.
    ASSERT_GE(m.size(), attendu.size());
    EXPECT_EQ(m.substr(m.size() - attendu.size()), attendu);
    EXPECT_NE(m.find("PARTITIONLONGUE"), std::string::npos);
    EXPECT_NE(m.find("CLASSEBEAUCOUPTROPLONGUE"), std::string::npos);
    EXPECT_NE(m.find("\r\n\r\n"), std::string::npos);
  }
  // In an import the partition is cut to 12 and the class left to the lookup.
  c.Importer("<3A><PARTITIONLONGUE>ESP+CLASSEBEAUCOUPTROPLONGUE", 1);
  ASSERT_EQ(c.Structures.size(), 2u);
  EXPECT_EQ(c.Structures[0].NomPartition, "PARTITIONLON");
  EXPECT_EQ(c.Structures[1].Nom, "CLASSEBEAUCOUPTROPLONGUE");
}

TEST(ChampStructures, ObligatoireVideRefuseLaLigne) {
  TChampStructures c("Classes", true, "", "Classes");
  // An empty cell gives status 4 here, where the second constructor argument is true, and 3 in the
  // alternation test, where it is false.
  c.PeutEtreVide = false;
  try {
    c.Importer("", 0);
    FAIL();
  } catch (const EExceptionImportStatut& e) {
    EXPECT_EQ(e.Statut, 4);
  }
}

TEST(ChampAlternance, CodesEtFractions) {
  TGrilleImport grille;
  grille.DenominateurAlternances = 2;
  struct Cas {
    const char* texte;
    bool correct;
    const char* code;
    std::int32_t numerateur;
  };
  // The denominator must be the grid's 2 and the numerator may not exceed it, so 1/3 and 3/2 are
  // refused. H without a fraction counts as 2, the full 2/2. The last two columns are what the
  // import with 1 keeps, for refused texts too: "Q1(3/2)" still yields Q1 and 3.
  const Cas cas[] = {{"Q1(1/2)", true, "Q1", 1}, {"H", true, "H", 2},  {"Q1(3/2)", false, "Q1", 3},
                     {"Q1(1/3)", false, "Q1", 1}, {"QUIN", false, "QUIN", 2}, {"Q1(1/2)x", false, "Q1", 1},
                     {"1", true, "1", 1}};
  for (const auto& k : cas) {
    TChampAlternance c("Alternance", false, "", "Alternance");
    c.DefinirGrille(&grille);
    c.Reinitialiser();
    bool leve = false;
    try {
      c.Importer(k.texte, 0);
    } catch (const EExceptionImportExportAlternance& e) {
      leve = true;
      EXPECT_EQ(e.Statut, 1) << k.texte;
    }
    EXPECT_EQ(leve, !k.correct) << k.texte;
    c.Importer(k.texte, 1);
    EXPECT_EQ(c.Code, k.code) << k.texte;
    EXPECT_EQ(c.Numerateur, k.numerateur) << k.texte;
  }
}

TEST(ChampPonderation, FractionsEtNombresParHeure) {
  TGrilleImport grille;
  grille.Soixantieme = true;
  struct Cas {
    const char* texte;
    bool correct;
    double n, d;
  };
  // With Soixantieme the value is brought to a denominator of 60: 1/2 and 0,5 become 30/60, 2
  // becomes 120/60, and the signs of -1/-2 cancel out. Refused texts end at 60/60, a weighting of
  // one.
  const Cas cas[] = {{"1/2", true, 30, 60}, {"0,5", true, 30, 60}, {"0.5", true, 30, 60},
                     {"2", true, 120, 60},  {"1/0", false, 60, 60}, {"abc", false, 60, 60}, {"-1/-2", true, 30, 60}};
  for (const auto& k : cas) {
    TChampPonderation c("Ponderation", false, "", "Ponderation");
    c.DefinirGrille(&grille);
    c.Reinitialiser();
    bool leve = false;
    try {
      c.Importer(k.texte, 0);
    } catch (const EExceptionImportExportPonderation& e) {
      leve = true;
      EXPECT_EQ(e.Statut, 1);
    }
    EXPECT_EQ(leve, !k.correct) << k.texte;
    // Reset again so that the values checked below come from the import with 1 alone and not from
    // the attempt before it.
    c.Reinitialiser();
    c.Importer(k.texte, 1);
    EXPECT_DOUBLE_EQ(c.Numerateur, k.n) << k.texte;
    EXPECT_DOUBLE_EQ(c.Denominateur, k.d) << k.texte;
  }
  // Without weightings per hour the fraction is kept.
  TGrilleImport simple;
  TChampPonderation c("Ponderation", false, "", "Ponderation");
  c.DefinirGrille(&simple);
  c.Reinitialiser();
  EXPECT_DOUBLE_EQ(c.Numerateur, 1);
  c.Importer("3/4", 1);
  EXPECT_DOUBLE_EQ(c.Numerateur, 3);
  EXPECT_DOUBLE_EQ(c.Denominateur, 4);
}

TEST(ChampAlternance, VideNonAdmisDonneLeStatut3PuisLeDefaut) {
  TChampAlternance c("Alternance", false, "", "Alternance");
  c.PeutEtreVide = false;
  try {
    c.Importer("", 0);
    FAIL();
  } catch (const EExceptionImportStatut& e) {
    EXPECT_EQ(e.Statut, 3);
  }
  // After a reset the empty text is accepted with 1 and the code is the default H.
  c.Reinitialiser();
  c.Importer("", 1);
  EXPECT_EQ(c.Code, "H");
}

TEST(ChampJourOuvres, PlaceSelonLeRangOuvre) {
  // Tuesday closed: Wednesday is the second working day.
  TGrilleImport grille = TGrilleImport::Simple(10, 1, 8.0);
  // The list starts on Monday. A place is the rank among open days times the 10 steps of a day, so
  // Wednesday, of rank 1, gives 10; with Tuesday open it would be 20.
  grille.JoursOuvres = {true, false, true, true, true, false, false};
  TChampJourOuvres c("Jour", false, "", "Jour");
  c.DefinirGrille(&grille);
  c.Importer("mercredi", 0);
  EXPECT_EQ(c.Place, 10);
  c.Importer("lundi", 0);
  EXPECT_EQ(c.Place, 0);
  // The "not placed" wording is a valid value, accepted even with 0, unlike the closed day below.
  c.Importer(TexteTraduit("WinExportNonPlace"), 0);
  EXPECT_EQ(c.Place, TGrilleImport::PlaceNonPlacee);
  try {
    c.Importer("mardi", 0);
    FAIL();
  } catch (const EExceptionImportStatut& e) {
    EXPECT_EQ(e.Statut, 3);
  }
  c.Importer("mardi", 1);
  EXPECT_EQ(c.Place, TGrilleImport::PlaceNonPlacee);
}

TEST(ChampHeureCours, PasLePlusProcheOuNonPlace) {
  // Half-hour steps from 8:00.
  TGrilleImport grille = TGrilleImport::Simple(20, 2, 8.0);
  TChampHeureCours c("Heure", false, "", "Heure");
  c.DefinirGrille(&grille);
  // 9h00 is one hour after the start, two steps per hour, hence step 2. 9h10 is 10 minutes from
  // 9h00 and 20 from 9h30, so it stays at 2; 9h20 is nearer to 9h30 and gives 3.
  c.Importer("9h00", 0);
  EXPECT_EQ(c.Pas, 2);
  c.Importer("9h10", 0);
  EXPECT_EQ(c.Pas, 2);
  c.Importer("9h20", 0);
  EXPECT_EQ(c.Pas, 3);
  c.Importer(TexteTraduit("WinExportNonPlace"), 0);
  EXPECT_EQ(c.Pas, TGrilleImport::PlaceNonPlacee);
  try {
    // Twenty half-hours from 8:00 end at 18:00, so this time lies outside the day and is refused
    // rather than drawn to the last step.
    c.Importer("23h00", 0);
    FAIL();
  } catch (const EExceptionImportExportHeureCours& e) {
    EXPECT_EQ(e.Statut, 1);
  }
  c.Importer("23h00", 1);
  EXPECT_EQ(c.Pas, TGrilleImport::PlaceNonPlacee);
  // A step without its time is never matched.
  grille.HeuresPas[2] = -1;
  // The grid was changed after being handed over and the field sees it, so the field reads the
  // caller's grid and not a copy. 9h00 does not slide to 8h30 or 9h30 either.
  c.Importer("9h00", 1);
  EXPECT_EQ(c.Pas, TGrilleImport::PlaceNonPlacee);
}

TEST(ChampGrilleZOK, DrapeauxEtNomsDuJour) {
  TChampGrilleZOK c("L1", false, "", "Lundi 1");
  // Days count from 0 for Monday, so 2 is Wednesday; the names follow this number and not the
  // "Lundi 1" given to the constructor.
  c.Jour = 2;
  c.Drapeaux = TChampGrilleZOK::BitMiJournee | TChampGrilleZOK::BitDerniereHeureMatin;
  EXPECT_TRUE(c.MiJournee());
  EXPECT_FALSE(c.PremiereHeureApresMidi());
  EXPECT_TRUE(c.DerniereHeureMatin());
  EXPECT_EQ(c.NomJourLong(), "mercredi");
  EXPECT_EQ(c.NomJourCourt(), "mer");
  // Elements are separated by commas here, not by the + of the structure fields.
  c.Importer("6A,6B", 1);
  EXPECT_EQ(c.Elements, (std::vector<std::string>{"6A", "6B"}));
}
