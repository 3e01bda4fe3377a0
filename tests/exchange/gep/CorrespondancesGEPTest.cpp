/*
 * Checks how subjects, teachers, classes and groups are linked with their GEP counterparts, and
 * how those links are replaced, moved and removed. A link has two sides that must stay in step:
 * the reference held by the school's record and the Traite flag of the GEP record. The tests
 * therefore read both again after an operation instead of relying on its return value. Where
 * nothing may change, the saved base is compared byte for byte with an earlier save. The last two
 * tests check renaming and the text of the election modes without a school.
 */
#include "exchange/gep/CorrespondancesGEP.h"

#include <gtest/gtest.h>

#include "engine/EcolesPlaceesEssai.h"
#include "exchange/gep/OutilsEcoleGEP.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/administration/RelationsProfesseursGEP.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/PartiesDeClasse.h"

using namespace brevanor;
using namespace brevanor::gep;

namespace {

bool TraiteMatiereGEP(TNetBase* base, std::uint32_t g) {
  TypeMatiereGEP m;
  // EXPECT and not ASSERT, here and in the helpers below: a fatal assertion can only be used in a
  // function returning void.
  EXPECT_TRUE(TMatiereGEP::LireArticle(base, g, m));
  return m.Traite != 0;
}

bool TraiteDivision(TNetBase* base, std::uint32_t d) {
  TypeDivisionGEP a;
  EXPECT_TRUE(TDivisionGEP::LireArticle(base, d, a));
  return a.Traite != 0;
}

// Reads the division stored in the class record; 0 means the class has none.
std::uint32_t DivisionDeClasse(TNetBase* base, std::uint32_t c) {
  TypeClasse a;
  EXPECT_TRUE(TAccesClasses::LireArticle(base, c, a));
  return a.DivisionGEP;
}

std::uint32_t DivisionDePartie(TNetBase* base, std::uint32_t p) {
  TypePartieDeClasse a;
  EXPECT_TRUE(TAccesPartiesDeClasse::LireArticle(base, p, a));
  return a.DivisionGEP;
}

}  // namespace

class CorrespondancesGEP : public essai::TEcoleGEPEssai {
 protected:
  // Classes 1 and 2 linked with "3A" and "3B", "3A" with a part "3A_G1", and the GEP group
  // "LATIN" of the part and "3B".
  struct TDivisionsLatin {
    std::uint32_t D3A, D3B, PartieDe3A, Latin;
  };
  // The group refers to the part division "3A_G1", not to "3A" itself, so a school group can match
  // it through a part of class 1. The part division needs D3A to exist first, as its parent.
  TDivisionsLatin DivisionsLatin() {
    TDivisionsLatin d{};
    d.D3A = Division("3A");
    d.D3B = Division("3B");
    d.PartieDe3A = Division("3A_G1", d.D3A);
    EXPECT_TRUE(MettreEnCorrespondanceClasse(base, ecole.Classes[0], d.D3A));
    EXPECT_TRUE(MettreEnCorrespondanceClasse(base, ecole.Classes[1], d.D3B));
    d.Latin = GroupeGEP("LATIN", {d.PartieDe3A, d.D3B});
    return d;
  }
};

TEST_F(CorrespondancesGEP, ASubjectLinkIsMadeReplacedAndKeptAcrossASave) {
  const std::uint32_t g1 = MatiereGEP("MATH", "Maths");
  const std::uint32_t g2 = MatiereGEP("FRAN", "Francais");
  const std::uint32_t m1 = ecole.Matieres[0], m2 = ecole.Matieres[1];
  ASSERT_TRUE(MettreEnCorrespondanceMatiere(base, m1, Etablissement, g1));
  EXPECT_EQ(MatiereGEPDeMatiere(base, m1, Etablissement), g1);
  EXPECT_TRUE(TraiteMatiereGEP(base, g1));
  // Replacing the GEP subject: one link per establishment, the former keeps its Traite.
  ASSERT_TRUE(MettreEnCorrespondanceMatiere(base, m1, Etablissement, g2));
  EXPECT_EQ(MatiereGEPDeMatiere(base, m1, Etablissement), g2);
  // A count of 1 shows that g2 took the place of g1 and was not added beside it.
  EXPECT_EQ(TRelationMatiereMatiereGEP::NombreMatieresGEPDeMatiere(base, m1), 1u);
  EXPECT_TRUE(TraiteMatiereGEP(base, g1));
  // A GEP subject serving two subjects stays Traite until its second link goes.
  ASSERT_TRUE(MettreEnCorrespondanceMatiere(base, m2, Etablissement, g2));
  // Passing 0 as the GEP subject removes the link. The subject m2 still uses g2, so g2 stays
  // Traite.
  ASSERT_TRUE(MettreEnCorrespondanceMatiere(base, m1, Etablissement, 0));
  EXPECT_EQ(MatiereGEPDeMatiere(base, m1, Etablissement), 0u);
  EXPECT_TRUE(TraiteMatiereGEP(base, g2));

  // The link is read back from the saved base.
  (void)Enregistree();
  const std::filesystem::path copie = Dossier / "copie.ZOK";
  // The copy must come after the save above, otherwise the file would lack the latest links.
  std::filesystem::copy_file(Fichier(), copie);
  // A second application context opens the copy, so what is read comes from the file and not from
  // the memory of the first base.
  TContexteApplication relu{&essai::CreerBaseProduitLisibleEssai};
  auto* autre = static_cast<TNetBaseZoK*>(relu.BaseParNumero(0));
  autre->OuvrirBase(copie.string(), {}, nullptr);
  relu.DefinirNumeroBaseCourante(0);
  EXPECT_EQ(MatiereGEPDeMatiere(autre, m2, Etablissement), g2);
  EXPECT_TRUE(TraiteMatiereGEP(autre, g2));

  // Back in the first base: m2 held the last link to g2, so the flag now falls.
  ASSERT_TRUE(SupprimerCorrespondanceMatiere(base, m2, Etablissement));
  EXPECT_FALSE(TraiteMatiereGEP(base, g2));
}

TEST_F(CorrespondancesGEP, ATeacherLinkIsOneToOne) {
  const std::uint32_t p1 = ecole.Professeurs[0], p2 = ecole.Professeurs[1];
  const std::uint32_t g = ProfesseurGEP("000000001", "DUPONT", "Anne");
  ASSERT_TRUE(MettreEnCorrespondanceProfesseur(base, p1, Etablissement, g));
  EXPECT_EQ(TRelationProfesseurProfesseurGEP::ProfesseurDeProfesseurGEP(base, g), p1);
  // The GEP teacher taken by another teacher leaves the first.
  ASSERT_TRUE(MettreEnCorrespondanceProfesseur(base, p2, Etablissement, g));
  // Both directions are checked: p1 no longer has a GEP teacher, and g now leads back to p2.
  EXPECT_EQ(TRelationProfesseurProfesseurGEP::ProfesseurGEPDeProfesseur(base, p1, Etablissement), 0u);
  EXPECT_EQ(TRelationProfesseurProfesseurGEP::ProfesseurDeProfesseurGEP(base, g), p2);
  TypeProfesseurGEP a;
  ASSERT_TRUE(TProfesseurGEP::LireArticle(base, g, a));
  // Moving the GEP teacher from p1 to p2 must leave it Traite; the flag is cleared when the last
  // link goes.
  EXPECT_EQ(a.Traite, 1);
  ASSERT_TRUE(SupprimerCorrespondanceProfesseur(base, p2, Etablissement));
  ASSERT_TRUE(TProfesseurGEP::LireArticle(base, g, a));
  EXPECT_EQ(a.Traite, 0);
}

TEST_F(CorrespondancesGEP, ADivisionLinkedToAClassIsTakenFromTheClassThatHadIt) {
  const std::uint32_t d = Division("3A");
  const std::uint32_t c1 = ecole.Classes[0], c2 = ecole.Classes[1];
  // A student without class, of that GEP division.
  TypeEleve e = TEleve::Vierge(base);
  EcrireTexteCourt(&e.Nom, 25, "MARTIN");
  // The student is tied to the division by its name, so this text must equal the name given to
  // Division above.
  EcrireTexteCourt(&e.NomDivisionGEP, 16, "3A");
  ASSERT_TRUE(TEleve::CreerSurModele(base, e));
  const std::uint32_t eleve = NumeroCourantTable(TEleve::Table(base));
  // Without this check the student might already have been in class 1 before the link.
  ASSERT_EQ(TRelationRessourceEleve::ClasseDEleve(base, eleve), 0u);
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, c1, d));
  EXPECT_EQ(DivisionDeClasse(base, c1), d);
  // Linking the class also places the student, whose division name is "3A", in that class.
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, eleve), c1);
  EXPECT_TRUE(TraiteDivision(base, d));
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, c2, d));
  // A division serves one class at a time, so giving it to c2 empties c1. It stays Traite because
  // it is still in use.
  EXPECT_EQ(DivisionDeClasse(base, c1), 0u);
  EXPECT_EQ(DivisionDeClasse(base, c2), d);
  EXPECT_TRUE(TraiteDivision(base, d));
  // Removing it: the class and its division let go of each other.
  ASSERT_TRUE(SupprimerCorrespondanceClasse(base, c2));
  EXPECT_EQ(DivisionDeClasse(base, c2), 0u);
  EXPECT_FALSE(TraiteDivision(base, d));
}

TEST_F(CorrespondancesGEP, AFailingStepLeavesNoneOfTheOperationsChanges) {
  const std::uint32_t d = Division("3A");
  const std::uint32_t c1 = ecole.Classes[0];
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, c1, d));
  // Taken once the valid link is in place, since that is the state the failed call has to bring
  // back.
  const std::string avant = Enregistree();
  // A division that does not exist: the former one is removed first, then the order refuses.
  EXPECT_FALSE(MettreEnCorrespondanceClasse(base, c1, 999));
  // The old link was already removed when the call failed, so finding it here shows that the whole
  // operation was undone. The byte comparison also covers records these helpers do not read.
  EXPECT_EQ(DivisionDeClasse(base, c1), d);
  EXPECT_TRUE(TraiteDivision(base, d));
  EXPECT_TRUE(Enregistree() == avant);  // byte-identical
}

TEST_F(CorrespondancesGEP, TwoPartsOfOneClassAndAnotherClassMatchAGroupOfTwoDivisions) {
  const std::uint32_t c2 = ecole.Classes[1];
  const std::uint32_t p1a = ecole.Parties[0], p1b = ecole.Parties[1];
  const TDivisionsLatin d = DivisionsLatin();
  const std::uint32_t d1g = d.PartieDe3A, d2 = d.D3B, h = d.Latin;
  // The first number of each pair is the genre: 3 goes with a part of a class and 2 with a class.
  const std::uint32_t g = Groupe("Latin", {{3, p1a}, {3, p1b}, {2, c2}});
  std::vector<TAttributionDivision> attributions;
  // The group is compatible although no attribution comes back: either part could take "3A_G1", so
  // neither is chosen.
  EXPECT_TRUE(ComposantesCompatiblesGroupeGEP(base, g, h, &attributions));
  EXPECT_TRUE(attributions.empty());  // the two parts cannot be told apart
  ASSERT_TRUE(AppliquerCorrespondanceGroupe(base, g, h, false));
  EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, g), h);
  // The correspondence is made all the same, and both parts stay without a division.
  EXPECT_EQ(DivisionDePartie(base, p1a), 0u);
  EXPECT_EQ(DivisionDePartie(base, p1b), 0u);
  // One part alone takes the part division; a group without matching division never matches.
  const std::uint32_t seul = Groupe("Grec", {{3, ecole.Parties[0]}, {2, c2}});
  const std::uint32_t h2 = GroupeGEP("GREC", {d1g, d2});
  ASSERT_TRUE(AppliquerCorrespondanceGroupe(base, seul, h2, false));
  // With a single part in the group there is no doubt, so applying the correspondence also writes
  // the division into the part.
  EXPECT_EQ(DivisionDePartie(base, p1a), d1g);
  // DivisionsLatin links just the first two classes, so Classes[2] has no division to offer.
  const std::uint32_t sansDivision = Groupe("Art", {{2, ecole.Classes[2]}, {2, c2}});
  EXPECT_FALSE(GroupeGEPCompatible(base, h, sansDivision));
}

TEST_F(CorrespondancesGEP, AComponentTestLeavesTheBaseByteIdentical) {
  const std::uint32_t c2 = ecole.Classes[1];
  const TDivisionsLatin d = DivisionsLatin();
  const std::uint32_t d1g = d.PartieDe3A, h = d.Latin;
  const std::uint32_t g = Groupe("Latin", {{3, ecole.Parties[0]}, {2, c2}});
  const std::string avant = Enregistree();
  std::vector<TAttributionDivision> attributions;
  EXPECT_TRUE(ComposantesCompatiblesGroupeGEP(base, g, h, &attributions));
  // One entry, for the part alone: class 2 already has "3B" and needs no attribution.
  ASSERT_EQ(attributions.size(), 1u);
  EXPECT_EQ(attributions[0].Partie, ecole.Parties[0]);
  EXPECT_EQ(attributions[0].Division, d1g);
  // The search over the GEP groups of the establishment runs between the two saves as well, so it
  // too must write nothing.
  EXPECT_FALSE(AucunGroupeGEPCompatible(base, g, Etablissement));
  EXPECT_TRUE(Enregistree() == avant);  // byte-identical
}

TEST_F(CorrespondancesGEP, AGroupTakesItsGepNameWithPrefixesWhenTaken) {
  const std::uint32_t d1 = Division("3A"), d2 = Division("3B");
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, ecole.Classes[0], d1));
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, ecole.Classes[1], d2));
  const std::uint32_t h = GroupeGEP("G", {d1, d2});
  (void)Groupe("G", {});
  (void)Groupe("_G", {});
  const std::uint32_t g = ecole.Groupes[0];  // classes 1 and 2
  std::string nom;
  // "G" and "_G" were taken by the two groups created above, so a prefix is added twice and "__G"
  // is the first free name.
  ASSERT_TRUE(AppliquerCorrespondanceGroupe(base, g, h, true, &nom));
  EXPECT_EQ(nom, "__G");
  EXPECT_EQ(TAccesGroupes::GetNom(base, g), "__G");
  TypeGroupeGEP a;
  ASSERT_TRUE(LireGroupeGEP(base, h, a));
  EXPECT_EQ(a.Traite, 1);
  ASSERT_TRUE(SupprimerCorrespondanceGroupe(base, g));
  EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, g), 0u);
  // Read again into the same article: removing the link clears the flag on the GEP side too.
  ASSERT_TRUE(LireGroupeGEP(base, h, a));
  EXPECT_EQ(a.Traite, 0);
}

TEST(RenommageGroupeGEP, TheLoopEndsWhenEveryNameIsRefused) {
  int essais = 0;
  // The comma expression counts the attempt and then refuses the name. When every name is refused
  // the result is an empty string.
  EXPECT_EQ(RenommerSelonGroupeGEP("LATIN", [&](const std::string&) { return ++essais, false; }), "");
  // One attempt with the plain name, then EssaisRenommageGroupe attempts with prefixes.
  EXPECT_EQ(essais, 1 + static_cast<int>(EssaisRenommageGroupe));
  // A name of 16 characters stays 16 characters long once prefixed.
  std::vector<std::string> vus;
  // The name given has 17 letters. The first attempt drops the Q, leaving 16; the second puts "_"
  // in front and keeps A to O, which is 1 + 15 = 16.
  EXPECT_EQ(RenommerSelonGroupeGEP("ABCDEFGHIJKLMNOPQ",
                                   [&](const std::string& n) {
                                     vus.push_back(n);
                                     // Refuses the first name and accepts the second, so one
                                     // prefix is added.
                                     return vus.size() == 2;
                                   }),
            "_ABCDEFGHIJKLMNO");
  EXPECT_EQ(vus.front(), "ABCDEFGHIJKLMNOP");
}

TEST(ModalitesElectionGEP, TheModesReadAsTheirLetters) {
  // Mode n is bit n: bits 1 to 5 read S, O, F, N, X, and bit 0 gives no text. The third case sets
  // bits 1, 3 and 5, hence "S, F, X"; 0x3E sets bits 1 to 5.
  struct {
    std::uint8_t Modes;
    const char* Texte;
  } const cas[] = {{0, ""}, {1, ""}, {(1 << 1) | (1 << 3) | (1 << 5), "S, F, X"}, {0x3E, "S, O, F, N, X"}};
  for (const auto& c : cas) EXPECT_EQ(TexteModalitesDElection(c.Modes), c.Texte) << int(c.Modes);
}
