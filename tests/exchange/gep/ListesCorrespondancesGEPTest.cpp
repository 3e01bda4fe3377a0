#include "exchange/gep/ListesCorrespondancesGEP.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>

#include "exchange/gep/CorrespondancesGEP.h"
#include "exchange/gep/OutilsEcoleGEP.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/courses/Mef.h"
#include "model/establishment/MEFStat4GEP.h"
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

TEST_F(ListesCorrespondancesGEP, OnAGepColumnTheOrderIsKeptUntilALinkMarksItForSorting) {
  const std::uint32_t a = MatiereGEP("AAA", "Algèbre"), z = MatiereGEP("ZZZ", "Zoologie");
  ASSERT_TRUE(MettreEnCorrespondanceMatiere(base, ecole.Matieres[0], Etablissement, z));
  TListeCorrespondancesGEP liste(base, TGenreListeGEP::Matieres, Etablissement);
  liste.Actualiser();
  liste.Trier(3);
  ASSERT_EQ(liste.Lignes()[0].Ressource, ecole.Matieres[0]);
  // Another window links a subject: a refresh keeps the order the list showed.
  ASSERT_TRUE(MettreEnCorrespondanceMatiere(base, ecole.Matieres[1], Etablissement, a));
  liste.Actualiser();
  EXPECT_EQ(liste.Lignes()[0].Ressource, ecole.Matieres[0]);
  EXPECT_EQ(liste.TexteCellule(3, 1), "AAA");  // the texts are the new ones
  // A link made from the list marks it: the next refresh sorts again on the GEP column.
  liste.MarquerTri();
  liste.Actualiser();
  EXPECT_FALSE(liste.TriMarque());
  EXPECT_EQ(liste.Lignes()[0].Ressource, ecole.Matieres[1]);
  EXPECT_EQ(liste.Lignes()[1].Ressource, ecole.Matieres[0]);
}

TEST_F(ListesCorrespondancesGEP, TheClassesDisplayMergesTheModesOfTheDivisionsMefsBySubjectCode) {
  const std::uint32_t d = Division("3A");
  (void)Division("3A1", d);  // a part: not a class of the display
  std::uint32_t mefs[2] = {};
  for (int i = 0; i < 2; ++i) {
    TypeMEFGEP mef;
    EcrireTexteCourt(&mef.Code, 6, i == 0 ? "3GEN" : "3LAT");
    ASSERT_TRUE(CreerMEFGEPSurModele(base, mef));
    mefs[i] = NumeroCourantTable(TableMEFGEP(base));
    ASSERT_TRUE(CreerRelationDivisionMEFGEP(base, d, mefs[i], nullptr));
  }
  const std::uint32_t latin = MatiereGEP("LATIN", "Latin"), grec = MatiereGEP("GREC", "", "Grec ancien");
  ASSERT_TRUE(TRelationMatiereMEFGEP::Creer(base, latin, mefs[0], 3));
  ASSERT_TRUE(TRelationMatiereMEFGEP::Creer(base, latin, mefs[1], 1));
  ASSERT_TRUE(TRelationMatiereMEFGEP::Creer(base, grec, mefs[1], 5));
  EXPECT_EQ(ClassesGEPDEtablissement(base, Etablissement), (std::vector<std::uint32_t>{d}));
  EXPECT_EQ(CodesMEFDivisionGEP(base, d), "3GEN, 3LAT");
  const std::vector<TDetailGEP> details = DetailsDivisionGEP(base, d);
  ASSERT_EQ(details.size(), 2u);
  EXPECT_EQ(details[0].Code, "GREC");
  EXPECT_EQ(details[0].Texte, "Grec ancien");
  EXPECT_EQ(TexteModalitesDElection(details[0].Modalites), "X");
  EXPECT_EQ(details[1].Code, "LATIN");
  EXPECT_EQ(TexteModalitesDElection(details[1].Modalites), "S, F");
  EXPECT_TRUE(DetailsDivisionGEP(base, Division("4B")).empty());
}

TEST_F(ListesCorrespondancesGEP, TheGroupsDisplayListsEachGroupThenItsDivisions) {
  const std::uint32_t a = Division("3A"), b = Division("3B");
  const std::uint32_t partie = Division("3B1", b);
  const std::uint32_t h = GroupeGEP("LV2", {a, partie});
  const std::vector<TLigneGroupeGEP> lignes = LignesGroupesGEP(base, Etablissement);
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0].Element, h);
  EXPECT_FALSE(lignes[0].EstDivision);
  const struct {
    std::size_t Ligne;
    const char* Texte;
  } cas[] = {{0, "LV2"}, {1, "3A"}, {2, "      12 élèves de 3B"}};
  for (const auto& c : cas) EXPECT_EQ(TexteLigneGroupeGEP(base, lignes[c.Ligne]), c.Texte) << c.Ligne;
  EXPECT_TRUE(lignes[2].EstDivision);
}

TEST_F(ListesCorrespondancesGEP, EveryKindTypesAheadOnItsNamesAndMovesOnToItsUnlinkedRows) {
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, ecole.Classes[1], Division("3B")));
  for (TGenreListeGEP genre : {TGenreListeGEP::Matieres, TGenreListeGEP::Professeurs, TGenreListeGEP::Classes,
                               TGenreListeGEP::Groupes}) {
    TListeCorrespondancesGEP l(base, genre, Etablissement);
    l.Actualiser();
    const auto n = static_cast<std::uint32_t>(l.Lignes().size());
    ASSERT_GE(n, 2u);
    const std::uint32_t nom = genre == TGenreListeGEP::Matieres ? 1 : 0;
    // The last row's whole name, in lower case, finds it; a name of no row gives the end.
    std::string texte = l.TexteCellule(nom, n - 1);
    for (char& c : texte) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(l.LigneTapee(texte), n - 1) << texte;
    EXPECT_EQ(l.LigneTapee("zz-personne"), n);
    EXPECT_EQ(l.LigneTapee(""), n);
    // The base's name hints its full text.
    EXPECT_EQ(l.Bulle(nom, 0), l.TexteCellule(nom, 0));
    // From each row, the next one without GEP record.
    for (std::uint32_t r = 0; r < n; ++r) {
      std::uint32_t attendue = r + 1;
      while (attendue < n && l.Lignes()[attendue].GEP != 0) ++attendue;
      EXPECT_EQ(l.LigneSuivanteSansLien(r), attendue);
    }
  }
  // The linked class is skipped from the row before it.
  TListeCorrespondancesGEP classes(base, TGenreListeGEP::Classes, Etablissement);
  classes.Actualiser();
  std::uint32_t liee = 0;
  while (classes.Lignes()[liee].Ressource != ecole.Classes[1]) ++liee;
  ASSERT_GT(liee, 0u);
  EXPECT_EQ(classes.LigneSuivanteSansLien(liee - 1), liee + 1);
  // The kind's selection kept by resource.
  classes.SelectionnerRessources({ecole.Classes[1], 0xFFFFFF});
  EXPECT_EQ(classes.Selection(), (std::vector<std::uint32_t>{liee}));
  EXPECT_EQ(classes.RessourcesChoisies(), (std::vector<std::uint32_t>{ecole.Classes[1]}));
}

TEST_F(ListesCorrespondancesGEP, TheBelgianReadingLeavesNoAddNorReplaceButton) {
  TListeCorrespondancesGEP l(base, TGenreListeGEP::Matieres, Etablissement);
  l.Actualiser();
  l.Selectionner({0});
  EXPECT_TRUE(l.BoutonRemplacerActif());
  l.SetLecturePROSEC(true);
  EXPECT_FALSE(l.BoutonsAjoutVisibles());
  EXPECT_FALSE(l.BoutonAjouterActif());
  EXPECT_FALSE(l.BoutonRemplacerActif());
  EXPECT_TRUE(l.BoutonCorrespondanceActif());
}
