// Resource labels by genre: names from the class services, class-part names shrinking to
// fit a canvas of fixed character width, labels by number that never move a table, and the
// list text of a course's resources with the tally of a resource present several times.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/FauxClasses.h"
#include "model/OutilsClasses.h"
#include "model/reference/LibellesRessources.h"

using namespace brevanor;
using brevanor::test::TFaussesClasses;

namespace {

// A canvas where each character is 10 pixels wide; fitting cuts and ends with "...".
struct TCanevasLibellesEssai : ICanevasTexte {
  static constexpr std::int32_t Caractere = 10;
  std::int32_t LargeurTexte(std::string_view texte) override {
    return static_cast<std::int32_t>(texte.size()) * Caractere;
  }
  std::string AjusterTexte(std::string_view texte, std::int32_t largeur) override {
    if (LargeurTexte(texte) <= largeur) return std::string(texte);
    std::string coupe(texte);
    while (!coupe.empty() && LargeurTexte(coupe + "...") > largeur) coupe.pop_back();
    return coupe + "...";
  }
};

// Class-part names by format, and the formats asked.
struct TClassesLibellesEssai : TFaussesClasses {
  std::map<std::int32_t, std::string> NomsPartie;
  std::vector<std::int32_t> FormatsDemandes;
  std::string Nom(std::uint8_t genre, std::uint32_t numero, std::int32_t format) override {
    if (genre != 3) return TFaussesClasses::Nom(genre, numero, format);
    FormatsDemandes.push_back(format);
    return NomsPartie[format];
  }
};

class LibellesRessourcesEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    classes.AjouterPartie(7, 3);
    classes.AjouterClasse(3);
    classes.Noms[{2, 3}] = "4A";
    classes.NomsPartie = {{0, "G1"}, {1, "Groupe un long"}, {2, "4A G1 l"}};
    classes.Ressources.insert({4, 5});
    classes.Noms[{4, 5}] = "Salle 101";
    classes.Courants = {{3, 7}, {4, 2}};
  }
  TClassesLibellesEssai classes;
  TCanevasLibellesEssai canevas;
  TEtatLibelles etat;
};

}  // namespace

TEST_F(LibellesRessourcesEssai, UnePartieTropLongueEssaieLesFormatsPlusCourtsSaufLeFormatZero) {
  struct Cas {
    std::int32_t format;
    std::int32_t largeur;
    std::vector<std::int32_t> formats;
    std::string texte;
  };
  const Cas cas[] = {
      {1, 60, {1, 2, 0}, "G1"},             // 14 then 7 characters are too wide: the shortest
      {1, 200, {1}, "Groupe un long"},      // fits at once
      {1, 80, {1, 2}, "4A G1 l"},           // the second form fits
      {0, 50, {0}, "G1"},                   // format 0 current: nothing to shrink
      {2, 40, {2, 0}, "G1"},
  };
  for (const Cas& c : cas) {
    etat.FormatPartie = c.format;
    classes.FormatsDemandes.clear();
    TLibellesRessources libelles(&classes, etat);
    EXPECT_EQ(libelles.LibelleAffichageRessource(3, 7, &canevas, "", false, 0, c.largeur), c.texte) << c.format;
    EXPECT_EQ(classes.FormatsDemandes, c.formats) << c.format << " " << c.largeur;
  }
  // Format 0 current and a name wider than the cell: no other format, the text is cut.
  classes.NomsPartie[0] = "Groupe zero";
  etat.FormatPartie = 0;
  classes.FormatsDemandes.clear();
  TLibellesRessources libelles(&classes, etat);
  EXPECT_EQ(libelles.LibelleAffichageRessourceCourante(3, &canevas, 60, "", false, 0), "Gro...");
  EXPECT_EQ(classes.FormatsDemandes, std::vector<std::int32_t>{0});
}

TEST_F(LibellesRessourcesEssai, FormesCourtesParGenreEtEtatDAffichage) {
  classes.AjouterGroupe(9);
  classes.Noms[{1, 9}] = "Latin";
  etat.FormatPartie = 0;
  TLibellesRessources libelles(&classes, etat);
  EXPECT_EQ(libelles.LibelleCourtDuGenre(2, 3, 0, true), "      4A");
  EXPECT_EQ(libelles.LibelleCourtDuGenre(2, 3, 0, false), "4A");
  EXPECT_EQ(libelles.LibelleCourtDuGenre(3, 7, 0, false), "G1");
  EXPECT_EQ(libelles.LibelleAffichageRessource(2, 3, &canevas, " *", true, 0, 1000), "      4A *");
  EXPECT_EQ(libelles.LibelleRessource(1, 9, 0, 2), "Latin");
  // The genre shown in full is named plainly (format 2 for a part).
  etat.GenreEnClair = 3;
  TLibellesRessources enClair(&classes, etat);
  EXPECT_EQ(enClair.LibelleCourtDuGenre(3, 7, 0, false), "4A G1 l");
  EXPECT_EQ(enClair.NomCourantDuGenre(3, 0), "4A G1 l");
  // A list text: a group between brackets, a part in the format 0 between angle brackets.
  std::string texte;
  std::uint8_t genres = 0;
  libelles.AjouterLibelleRessource(1, 9, false, TypeDomaineHebdomadaire::AnneeEntiere(), 0, texte, genres);
  libelles.AjouterLibelleRessource(3, 7, false, TypeDomaineHebdomadaire::AnneeEntiere(), 0, texte, genres);
  EXPECT_EQ(texte, "[Latin], <G1>");
  EXPECT_EQ(genres, (1u << 1) | (1u << 3));
  // The display kind 7 shows a group by its plain name, without the suffix.
  etat.TypeAffichage = TEtatLibelles::TypeGroupesParNom;
  TLibellesRessources parNom(&classes, etat);
  EXPECT_EQ(parNom.LibelleAffichageRessource(1, 9, &canevas, " *", false, 0, 1000), "Latin");
  EXPECT_EQ(parNom.LibelleCourtDuGenre(1, 9, 0, false), "Latin");
  etat.TypeAffichage = 0;
  // Genres 5 and 6 only in the extended forms.
  classes.Ressources.insert({5, 4});
  classes.Noms[{5, 4}] = "MARTIN Léa";
  EXPECT_EQ(libelles.LibelleRessource(5, 4, 0, 0), "");
  EXPECT_EQ(libelles.LibelleRessourceEtendu(5, 4, 0, 0), "MARTIN Léa");
}

TEST_F(LibellesRessourcesEssai, UnNumeroManquantDonneUnLibelleVideSansDeplacerLaTable) {
  TLibellesRessources libelles(&classes, etat);
  EXPECT_EQ(libelles.LibelleRessource(4, 99, 0, 2), "");
  EXPECT_EQ(libelles.LibelleCourtDuGenre(4, 99, 0, false), "");
  EXPECT_EQ(libelles.LibelleAffichageRessource(4, 99, &canevas, "", false, 0, 100), "");
  EXPECT_EQ(libelles.LibelleRessource(4, 5, 0, 2), "Salle 101");
  EXPECT_EQ(classes.Courants[4], 2u);  // the table stays where it stood
  EXPECT_EQ(classes.Courants[3], 7u);
  // Without class services every label is empty.
  TLibellesRessources sansServices(nullptr, etat);
  EXPECT_EQ(sansServices.LibelleRessource(4, 5, 0, 2), "");
  EXPECT_EQ(sansServices.NomCourantDuGenre(4, 0), "");
}

namespace {

class LibellesCoursEssai : public brevanor::test::BaseClassesEssai {};

}  // namespace

TEST_F(LibellesCoursEssai, UneSallePresenteDeuxFoisDansLeCoursMontreLeCompte) {
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t salle = AjouterRessource(4);
  const std::uint32_t prof = AjouterRessource(0);
  const std::uint32_t groupe = NouveauGroupe();
  classes.Ressources.insert({4, salle});
  classes.Ressources.insert({0, prof});
  classes.Noms[{4, salle}] = "S1";
  classes.Noms[{0, prof}] = "DUPONT";
  classes.Noms[{1, groupe}] = "Latin";
  ressources.Simultanes[{4, salle}] = 2;
  AjouterRelation(cours, 4, salle);
  AjouterRelation(cours, 4, salle);
  AjouterRelation(cours, 0, prof);
  AjouterRelation(cours, 0, prof);  // a teacher taking one course at a time: no tally
  AjouterRelation(cours, 1, groupe);
  std::uint8_t genres = 0;
  TLibellesRessources libelles(base);
  EXPECT_EQ(libelles.TexteRessourcesDuCours(cours, false, TypeDomaineHebdomadaire::AnneeEntiere(), genres),
            "DUPONT, [Latin], S1 (2)");
  EXPECT_EQ(genres, (1u << 0) | (1u << 1) | (1u << 4));
  // Courses in separate weeks never meet in one week.
  const std::uint32_t autre = CreerCours(Modele());
  AjouterRelation(autre, 4, salle, Semaines(1, 10));
  AjouterRelation(autre, 4, salle, Semaines(11, 20));
  genres = 0;
  EXPECT_EQ(libelles.TexteRessourcesDuCours(autre, true, TypeDomaineHebdomadaire::AnneeEntiere(), genres), "S1");
}
