#include "exchange/gep/ListesCorrespondancesGEP.h"

#include <gtest/gtest.h>

#include <limits>

#include "exchange/gep/CorrespondancesGEP.h"
#include "exchange/gep/OutilsEcoleGEP.h"
#include "model/reference/Matieres.h"
#include "netbase/FichierReseau.h"

using namespace brevanor;
using namespace brevanor::gep;

class ListesCorrespondancesGEP : public essai::TEcoleGEPEssai {};

TEST_F(ListesCorrespondancesGEP, ASubjectWithoutGepSubjectShowsBlankCellsAndSortsLast) {
  const std::uint32_t g = MatiereGEP("AAA", "Zoologie");
  const std::uint32_t m = ecole.Matieres[2];
  ASSERT_TRUE(MettreEnCorrespondanceMatiere(base, m, Etablissement, g));
  TListeCorrespondancesGEP liste(base, TGenreListeGEP::Matieres, Etablissement);
  liste.Actualiser();
  ASSERT_EQ(liste.Lignes().size(), ecole.Matieres.size());
  EXPECT_EQ(liste.TexteCompteur(), "3 / 3");
  ASSERT_EQ(liste.Colonnes().size(), 5u);
  EXPECT_EQ(liste.Colonnes()[3].Titre1, "Matières GEP");
  for (std::uint32_t colonne : {3u, 4u}) {
    liste.Trier(colonne);
    EXPECT_EQ(liste.Lignes()[0].Ressource, m) << colonne;
    EXPECT_EQ(liste.TexteCellule(3, 0), "AAA");
    EXPECT_EQ(liste.TexteCellule(4, 0), "Zoologie");
    EXPECT_EQ(liste.TexteCellule(3, 1), "");
    EXPECT_EQ(liste.ValeurTri(colonne, 2), std::numeric_limits<std::int32_t>::max());
  }
  EXPECT_EQ(liste.ValeurTri(4, 0), ValeurTriLibelle("Zoologie"));
  EXPECT_EQ(ValeurTriLibelle("Zoologie"), 'Z' * 1000000LL + 'o' * 10000 + 'o' * 100 + 'l');
  EXPECT_EQ(ValeurTriLibelle("Ab"), 'A' * 1000000LL + 'b' * 10000);
  // The separator sorts on the base's name.
  liste.Trier(2);
  EXPECT_EQ(liste.ColonneTri(), 1u);
}

TEST_F(ListesCorrespondancesGEP, TheButtonFollowsTheSelectionAndTheLink) {
  const std::uint32_t d = Division("3A");
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, ecole.Classes[0], d));
  TListeCorrespondancesGEP liste(base, TGenreListeGEP::Classes, Etablissement);
  liste.Actualiser();
  EXPECT_FALSE(liste.BoutonCorrespondanceActif());
  std::uint32_t lue = 0;
  for (std::uint32_t l = 0; l < liste.Lignes().size(); ++l)
    if (liste.Lignes()[l].Ressource == ecole.Classes[0]) lue = l;
  liste.Selectionner({lue});
  EXPECT_TRUE(liste.BoutonCorrespondanceActif());
  EXPECT_EQ(liste.LegendeBoutonCorrespondance(), "Mettre à jour la correspondance avec la division GEP");
  EXPECT_EQ(liste.TexteCellule(2, lue), "3A");
  liste.Selectionner({lue == 0 ? 1u : 0u});
  EXPECT_EQ(liste.LegendeBoutonCorrespondance(), "Mettre en correspondance avec une division GEP");
  liste.Selectionner({0, 1});
  EXPECT_FALSE(liste.BoutonCorrespondanceActif());
}

TEST_F(ListesCorrespondancesGEP, OnAReadOnlyBaseEveryButtonIsDisabledAndTheOrderRefused) {
  const std::uint32_t g = MatiereGEP("AAA", "Zoologie");
  base->DefinirModeOuverture(GOF_LectureSeule);
  for (TGenreListeGEP genre :
       {TGenreListeGEP::Matieres, TGenreListeGEP::Professeurs, TGenreListeGEP::Classes, TGenreListeGEP::Groupes}) {
    TListeCorrespondancesGEP liste(base, genre, Etablissement);
    liste.Actualiser();
    liste.Selectionner({0});
    EXPECT_FALSE(liste.BoutonCorrespondanceActif());
    EXPECT_FALSE(liste.BoutonAjouterActif());
    EXPECT_FALSE(liste.BoutonRemplacerActif());
    EXPECT_FALSE(liste.ModificationPermise());
  }
  // An order sent anyway is refused by the order path.
  EXPECT_FALSE(MettreEnCorrespondanceMatiere(base, ecole.Matieres[0], Etablissement, g));
  EXPECT_EQ(MatiereGEPDeMatiere(base, ecole.Matieres[0], Etablissement), 0u);
}
