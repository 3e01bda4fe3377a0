#include "exchange/gep/SelecRessourcesGEP.h"

#include <gtest/gtest.h>

#include "exchange/gep/CorrespondancesGEP.h"
#include "exchange/gep/OutilsEcoleGEP.h"
#include "model/reference/Matieres.h"

using namespace brevanor;
using namespace brevanor::gep;

namespace {

std::vector<std::uint32_t> ElementsDe(const TSelecRessourcesGEP& s) {
  std::vector<std::uint32_t> v;
  for (const auto& l : s.Lignes()) v.push_back(l.Element);
  return v;
}

}  // namespace

class SelecRessourcesGEP : public essai::TEcoleGEPEssai {};

TEST_F(SelecRessourcesGEP, LinkedRecordsLeaveAndComeBackWithTheCheckBox) {
  const std::uint32_t g1 = MatiereGEP("AMATH", "Maths"), g2 = MatiereGEP("BFRAN", "", "Francais");
  ASSERT_TRUE(MettreEnCorrespondanceMatiere(base, ecole.Matieres[0], Etablissement, g1));
  TSelecRessourcesGEP s(base, TGenreSelecGEP::Matiere, Etablissement, true);
  EXPECT_EQ(s.RemplirLignes(false), 3u);
  EXPECT_EQ(ElementsDe(s), (std::vector<std::uint32_t>{0, g1, g2}));
  bool lie = false;
  EXPECT_EQ(s.TexteCellule(1, 0, lie), "Aucune");
  EXPECT_EQ(s.TexteCellule(0, 1, lie), "AMATH");
  EXPECT_TRUE(lie);
  EXPECT_EQ(s.TexteCellule(2, 2, lie), "Francais");
  EXPECT_FALSE(lie);
  // The chosen record is kept on its new row when the linked ones go.
  s.ValiderLignes({2});
  s.SeulementSansCorrespondance = true;
  EXPECT_EQ(s.RemplirLignes(true), 2u);
  EXPECT_EQ(ElementsDe(s), (std::vector<std::uint32_t>{0, g2}));
  EXPECT_EQ(s.LignesChoisies(), (std::vector<std::uint32_t>{1}));
  std::uint32_t choix = 99;
  ASSERT_TRUE(s.Choix(0, choix));
  EXPECT_EQ(choix, g2);
  EXPECT_FALSE(s.Choix(1, choix));
  s.SeulementSansCorrespondance = false;
  EXPECT_EQ(s.RemplirLignes(true), 3u);
  EXPECT_EQ(s.Titre(), "Matières GEP");
  EXPECT_EQ(s.LargeursColonnes(), (std::vector<std::int32_t>{50, 160, 210}));
}

TEST_F(SelecRessourcesGEP, EachKindOffersOnlyWhatItAllows) {
  const std::uint32_t d1 = Division("3A"), d2 = Division("3B");
  const std::uint32_t partie = Division("3A_G1", d1);
  const std::uint32_t p = ProfesseurGEP("000000002", "DURAND", "Paul");
  TSelecRessourcesGEP classes(base, TGenreSelecGEP::Classe, Etablissement, true);
  classes.RemplirLignes(false);
  EXPECT_EQ(ElementsDe(classes), (std::vector<std::uint32_t>{0, d1, d2}));  // no part
  TSelecRessourcesGEP profs(base, TGenreSelecGEP::Professeur, Etablissement, false);
  profs.RemplirLignes(false);
  EXPECT_EQ(ElementsDe(profs), (std::vector<std::uint32_t>{p}));
  bool lie = true;
  EXPECT_EQ(profs.TexteCellule(1, 0, lie), "Paul");
  EXPECT_FALSE(lie);

  // A GEP subject with the name and code of a subject of the base has an equivalent.
  const std::uint32_t m = ecole.Matieres[0];
  const std::uint32_t equivalente = MatiereGEP(TMatiere::GetCode(base, m), TMatiere::LibelleDe(base, m));
  const std::uint32_t nouvelle = MatiereGEP("ZZZ", "Nouvelle");
  TSelecRessourcesGEP sans(base, TGenreSelecGEP::MatiereSansEquivalent, Etablissement, false);
  sans.RemplirLignes(false);
  EXPECT_EQ(ElementsDe(sans), (std::vector<std::uint32_t>{nouvelle}));
  EXPECT_FALSE(MatiereGEPSansEquivalent(base, equivalente));
  (void)partie;
}

TEST_F(SelecRessourcesGEP, OnlyCompatibleGroupsAreOfferedWithTheirDivisions) {
  const std::uint32_t d1 = Division("3A"), d2 = Division("3B"), d3 = Division("3C");
  const std::uint32_t d1g = Division("3A_G1", d1);
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, ecole.Classes[0], d1));
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, ecole.Classes[1], d2));
  const std::uint32_t bon = GroupeGEP("LATIN", {d1g, d2});
  (void)GroupeGEP("GREC", {d1, d3});  // 3C belongs to no class of the group
  const std::uint32_t g = ecole.Groupes[0];  // classes 1 and 2
  TSelecRessourcesGEP s(base, TGenreSelecGEP::GroupeCompatible, Etablissement, true, g);
  EXPECT_EQ(s.RemplirLignes(false), 4u);
  ASSERT_EQ(ElementsDe(s), (std::vector<std::uint32_t>{0, bon, d2, d1g}));
  EXPECT_TRUE(s.LigneSelectionnable(1));
  EXPECT_FALSE(s.LigneSelectionnable(3));
  bool lie = true;
  EXPECT_EQ(s.TexteCellule(0, 1, lie), "LATIN");
  EXPECT_EQ(s.TexteCellule(0, 3, lie), "       12 élèves de 3A");
  EXPECT_FALSE(lie);
  s.ValiderLignes({1, 3});
  std::uint32_t choix = 0;
  ASSERT_TRUE(s.Choix(0, choix));
  EXPECT_EQ(choix, bon);
  EXPECT_FALSE(s.Choix(1, choix));  // the division row is never chosen
  // Once linked, the group and its division rows read as linked.
  ASSERT_TRUE(AppliquerCorrespondanceGroupe(base, g, bon, false));
  s.RemplirLignes(false);
  EXPECT_TRUE(s.Lie(3));
}
