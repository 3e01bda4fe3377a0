// The student chooser's students and layout, and the class chooser's rows, on a base of
// students and classes built by the orders.
#include "ui/resources/models/ChoixEleveClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/OutilsPersonnes.h"
#include "model/timetable/MarquesExtraction.h"

namespace brevanor::test {

namespace {

class ChoixEleveClassesTest : public BasePersonnesEssai {
 protected:
  // Makes the student and then puts it in the class. A date of 0 stands for no birth date, which
  // the tests see as an empty date text.
  std::uint32_t EleveDe(std::string_view nom, std::string_view prenom, std::uint32_t classe, double date = 0) {
    const std::uint32_t e = Eleve(nom, prenom, date);
    Lier(e, classe);
    return e;
  }
};

TEST_F(ChoixEleveClassesTest, StudentsOfTheNameComeByClassThenFirstNameDelegatesLeftOut) {
  // 4B is made before 3A, so an order by class number would differ from the expected order by
  // class name.
  const std::uint32_t quatre = Classe("4B"), trois = Classe("3A");
  const std::uint32_t lea = EleveDe("MARTIN", "Léa", quatre, 40000);
  const std::uint32_t paul = EleveDe("Martin", "Paul", trois);
  (void)EleveDe("MARTINEZ", "Zoé", trois);
  // The delegate has the searched name and sits in 3A, so it would be listed if delegates were not
  // left out.
  TypeEleve delegue = Modele("MARTIN", "Delphine");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TEleve::CreerDelegueSurModele(base, delegue, trois, &r)) << TexteResultat(r);
  Liberer(r);
  TModeleChoixEleve m;
  // Small letters find both MARTIN and Martin, but MARTINEZ is not taken as a match.
  m.NomCherche = "martin";
  m.Remplir(base);
  ASSERT_EQ(m.Eleves.size(), 2u);
  EXPECT_EQ(m.Eleves[0].Numero, paul);
  EXPECT_EQ(m.Eleves[1].Numero, lea);
  EXPECT_EQ(m.Legende(0), "3A - Martin Paul");
  EXPECT_EQ(m.TexteDate(0), "");
  EXPECT_NE(m.TexteDate(1).find(m.Eleves[1].DateNaissance), std::string::npos);
  EXPECT_FALSE(m.Eleves[1].DateNaissance.empty());
  // The box for a new student is checked until one of the listed students is chosen.
  EXPECT_TRUE(m.NouveauCoche());
  m.Choisir(lea);
  EXPECT_TRUE(m.Coche(1));
  EXPECT_FALSE(m.Coche(0));
  EXPECT_FALSE(m.NouveauCoche());
  // Two boxes: the full width; one line, then two with the date.
  int total = 0;
  std::vector<TPlaceBoiteEleve> p = m.Disposer(414, 16, total);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Largeur, 414);
  EXPECT_EQ(p[0].Hauteur, 24);
  EXPECT_EQ(p[1].Haut, 24);
  EXPECT_EQ(p[1].Hauteur, 44);
  EXPECT_EQ(total, 68);
  // More than three boxes: the vertical bar's width is taken off.
  m.Eleves.resize(4, m.Eleves[0]);
  p = m.Disposer(414, 16, total);
  EXPECT_EQ(p[3].Largeur, 398);
  EXPECT_EQ(total, 24 + 44 + 24 + 24);
}

TEST_F(ChoixEleveClassesTest, TheClassRowsAreTheExtractedOnesUnlessUncheckedWithTheEmptyClassWhenAllowed) {
  // The empty class: the base's own, or made.
  const std::uint32_t aucune = TAccesClasses::NumeroVide(base) != 0 ? TAccesClasses::NumeroVide(base) : Classe("");
  const std::uint32_t b = Classe("4B"), a = Classe("3A"), c = Classe("5C");
  ASSERT_EQ(TAccesClasses::NumeroVide(base), aucune);
  ASSERT_TRUE(SetExtraitClasse(base, b, true));
  ASSERT_TRUE(SetExtraitClasse(base, c, true));
  ASSERT_TRUE(SetExtraitClasse(base, a, false));
  // One setting of the chooser and the rows it must give, in order. The empty class comes first
  // when allowed, even among the extracted classes, and the others follow by name and not by
  // creation.
  struct Cas {
    bool avecVide, extraites;
    std::vector<std::uint32_t> lignes;
  };
  for (const Cas& k : {Cas{true, true, {aucune, b, c}}, Cas{false, true, {b, c}}, Cas{false, false, {a, b, c}},
                       Cas{true, false, {aucune, a, b, c}}}) {
    TModeleSelectionClasses m(k.avecVide);
    m.UniquementExtraites = k.extraites;
    ASSERT_EQ(m.Remplir(base), static_cast<std::int32_t>(k.lignes.size()));
    std::vector<std::uint32_t> lignes;
    for (const TLigneChoixClasse& l : m.Lignes) lignes.push_back(l.Numero);
    EXPECT_EQ(lignes, k.lignes) << k.avecVide << k.extraites;
  }
  // The filter is left at its default here: row 1 is 4B and not 3A, so extracted classes alone are
  // listed.
  TModeleSelectionClasses m(true);
  (void)m.Remplir(base);
  EXPECT_EQ(m.TexteLigne(0), TraduireOuCle("FicheZOK_SelectionAucune"));
  EXPECT_EQ(m.TexteLigne(1), "4B");
  EXPECT_EQ(m.TexteLigne(-1), "");
  EXPECT_FALSE(m.Valider({}));
  // Row 2 is 5C, after the empty class and 4B. The row -1 is passed over, while an empty selection
  // is refused above.
  EXPECT_TRUE(m.Valider({2, -1}));
  EXPECT_EQ(m.Resultat, (std::vector<std::uint32_t>{c}));
}

// The meeting display keeps out the classes of the current meeting session.
TEST_F(ChoixEleveClassesTest, TheMeetingDisplayLeavesOutTheClassesOfItsSession) {
  const std::uint32_t a = Classe("3A"), b = Classe("4B");
  struct Rencontres : IServicesChoixClasses {
    std::uint32_t Dans = 0;
    bool AffichageRencontres() override { return true; }
    bool ClasseDansSessionRencontre(std::uint32_t c) override { return c == Dans; }
  } services;
  services.Dans = a;
  TModeleSelectionClasses m(false, &services);
  // With the extraction filter off both classes would be listed, so the session rule alone removes
  // 3A.
  m.UniquementExtraites = false;
  ASSERT_EQ(m.Remplir(base), 1);
  EXPECT_EQ(m.Lignes[0].Numero, b);
}

}  // namespace
}  // namespace brevanor::test
