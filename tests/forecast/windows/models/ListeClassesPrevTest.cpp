// The forecast class list on a product base: the class without a name is never a row, the
// headcount order puts the classes without MEF first, a level goes to the selected classes
// that still exist, and a deletion takes the deleted classes out of the selection.
#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiPrevision.h"
#include "forecast/windows/models/ListeClassesPrev.h"
#include "model/courses/Mef.h"
#include "model/forecast/ClassesPrev.h"
#include "model/orders/ResultatParCode.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"

namespace brevanor::test {
namespace {

struct ServicesClasses : IServicesListeMEF {
  bool Question(const std::string& texte, bool) override {
    Questions.push_back(texte);
    return Oui;
  }
  std::int32_t ChoisirDansListe(const TChoixListe&) override { return Ligne; }
  bool Oui = true;
  std::int32_t Ligne = 0;
  std::vector<std::string> Questions;
};

class ListeClassesPrev : public EssaiPrevision {
 protected:
  std::vector<std::uint32_t> Ordre(const TInfosAffichageClassePrev& l) {
    std::vector<std::uint32_t> v;
    for (std::size_t p = 1; p <= l.NombreLignes(); ++p) v.push_back(l.ClasseALaPosition(p));
    return v;
  }
  ServicesClasses S;
};

TEST_F(ListeClassesPrev, SortModesAndTheUnnamedClassNeverListed) {
  const std::uint32_t mef = Mef("M1", "Seconde");
  const std::uint32_t b = ClassePrev("2B"), a = ClassePrev("2A"), c = ClassePrev("2C");
  LierMEF(a, mef, 30);
  LierMEF(b, mef, 25);
  TInfosAffichageClassePrev l(Base, &S);
  l.Remplir();
  EXPECT_EQ(Ordre(l), (std::vector<std::uint32_t>{a, b, c}));  // the unnamed class is no row
  l.SetTri(TriDeColonneClassesPrev("ColEffectif"));
  EXPECT_EQ(Ordre(l), (std::vector<std::uint32_t>{c, b, a}));  // without MEF first
  EXPECT_EQ(l.GetEffectif(a), "30");
  EXPECT_EQ(l.GetMEFs(a), "M1");
  l.SetTri(TriDeColonneClassesPrev("ColMef"));
  EXPECT_EQ(Ordre(l).front(), c);
  EXPECT_EQ(TriDeColonneClassesPrev("ColNom"), TriClassesPrevNom);
}

TEST_F(ListeClassesPrev, DeletedClassesLeaveTheSelectionAndALevelGoesToTheOthers) {
  const std::uint32_t a = ClassePrev("2A"), b = ClassePrev("2B");
  TInfosAffichageClassePrev l(Base, &S);
  l.Remplir();
  l.Selection = {a};
  EXPECT_TRUE(l.SupprimerSelection());
  ASSERT_EQ(S.Questions.size(), 1u);
  EXPECT_NE(S.Questions[0].find("2A"), std::string::npos);
  EXPECT_TRUE(l.Selection.empty());
  EXPECT_FALSE(TClassePrev::Existe(Base, a));
  // A number whose class is gone is skipped; the level goes to the class that exists.
  l.Selection = {a, b};
  S.Ligne = 2;
  EXPECT_TRUE(l.AffecterNiveau());
  EXPECT_EQ(TClassePrev::Niveau(Base, b), NiveauDeLigne(Base, 1));
  S.Oui = false;
  EXPECT_FALSE(l.SupprimerSelection());
  EXPECT_TRUE(TClassePrev::Existe(Base, b));
}

// The creation row makes a class (name cut to 16), a renaming to a taken name is refused and
// leaves the list; a headcount goes to the one MEF of a class, two MEF ask for the MEF choice.
TEST_F(ListeClassesPrev, NameAndHeadcountEditors) {
  const std::uint32_t m1 = Mef("M1", "Seconde"), m2 = Mef("M2", "Premiere");
  TInfosAffichageClassePrev l(Base, &S);
  l.Remplir();
  EXPECT_TRUE(l.EditerNom(0, {true, "  2NDE-A-TRES-LONGUE-CLASSE ", 0}).Faite);
  const std::uint32_t a = l.DerniereCreee;
  ASSERT_NE(a, 0u);
  EXPECT_EQ(l.GetNom(a), "2NDE-A-TRES-LONG");
  EXPECT_EQ(l.NombreLignes(), 1u);
  const std::uint32_t b = ClassePrev("2B");
  EXPECT_FALSE(l.EditerNom(b, {true, "2NDE-A-TRES-LONG", 0}).Faite);
  EXPECT_EQ(l.GetNom(b), "2B");
  EXPECT_FALSE(l.EditerNom(b, {true, "   ", 0}).Faite);
  LierMEF(a, m1, 20);
  bool choix = false;
  EXPECT_TRUE(l.EditerEffectif(a, {true, "27", 0}, choix).Faite);
  EXPECT_FALSE(choix);
  EXPECT_EQ(l.GetEffectif(a), "27");
  LierMEF(a, m2, 10);
  EXPECT_FALSE(l.EditerEffectif(a, {true, "30", 0}, choix).Faite);
  EXPECT_TRUE(choix);
  EXPECT_EQ(l.GetEffectif(a), "37");
}

// A class made from the creation row sets the forecast to work by forecast classes (the first
// flag of the forecast preferences); a refused name leaves it.
TEST_F(ListeClassesPrev, ACreatedClassSetsTheForecastByClasses) {
  TInfosAffichageClassePrev l(Base, &S);
  const auto parClasses = [this] { return LireChamp<ChampModePrev1>(*InfosBases(Contexte, Base->GetNumero())); };
  ASSERT_FALSE(parClasses());
  EXPECT_FALSE(l.EditerNom(0, {.Validee = true, .Texte = "  ", .Sortie = 0}).Faite);
  EXPECT_FALSE(parClasses());
  ASSERT_TRUE(l.EditerNom(0, {.Validee = true, .Texte = "2A", .Sortie = 0}).Faite);
  EXPECT_NE(l.DerniereCreee, 0u);
  EXPECT_TRUE(parClasses());
}

TEST_F(ListeClassesPrev, DistributionRowsTheSelectedClassesMefsAndMarksAPlannedHeadcountOff) {
  const std::uint32_t x = Mef("X", "Commun"), y = Mef("Y", "Option"), z = Mef("Z", "Autre");
  const std::uint32_t a = ClassePrev("2A"), b = ClassePrev("2B"), c = ClassePrev("2C");
  LierMEF(a, x, 20);
  LierMEF(b, x, 12);
  LierMEF(a, y, 5);
  LierMEF(c, z, 9);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierEffectifMEFMEFN(Base, x, 32, &r));
  ASSERT_TRUE(ModifierEffectifMEFMEFN(Base, y, 4, &r));
  // Only the MEFs of the selected classes, in the selection's order; -1 where a class has no link.
  const auto lignes = RepartitionClassesPrev(Base, {b, a});
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].Code, "X");
  EXPECT_EQ(lignes[0].Effectifs, (std::vector<std::int32_t>{12, 20}));
  EXPECT_FALSE(lignes[0].Ecart);  // 32 = 12 + 20
  EXPECT_EQ(lignes[1].Code, "Y");
  EXPECT_EQ(lignes[1].Effectifs, (std::vector<std::int32_t>{-1, 5}));
  EXPECT_TRUE(lignes[1].Ecart);  // 4 planned, 5 in the classes
  // One class less: X's planned headcount no longer matches.
  const auto seule = RepartitionClassesPrev(Base, {a});
  ASSERT_EQ(seule.size(), 2u);
  EXPECT_TRUE(seule[0].Ecart);
  EXPECT_TRUE(RepartitionClassesPrev(Base, {}).empty());
}

TEST(RepartitionClassesPrevDisposition, ColumnWidthsAndPanelHeight) {
  struct Cas {
    int largeur;
    std::size_t classes;
    std::vector<int> attendu;
  };
  for (const Cas& k : {Cas{400, 2, {150, 63, 61}},  // 246 free: 61 each, the first 2 more
                       Cas{358, 3, {150, 51, 51, 51}}, Cas{600, 0, {150}},
                       Cas{150, 2, {150, 70, 70}}})  // nothing free: their own width
    EXPECT_EQ(LargeursRepartitionClassesPrev(k.largeur, k.classes), k.attendu) << k.largeur;
  EXPECT_EQ(HauteurPanneauRepartition(20, 54, 2), 20 + 54 + 5);
  EXPECT_EQ(HauteurPanneauRepartition(20, 300, 12), 20 + 100 + 5);
  EXPECT_EQ(HauteurPanneauRepartition(20, 18, 0), 0);
}

}  // namespace
}  // namespace brevanor::test
