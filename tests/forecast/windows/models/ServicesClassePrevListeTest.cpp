// The service list of a forecast class on a product base: fathers in subject order, each
// followed by its children in theirs; the keys, the detailing, the deletion of children only,
// and a switched-off father's rows taking nothing but the switch.
#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiPrevision.h"
#include "forecast/windows/models/ServicesClassePrevListe.h"
#include "model/forecast/RelationsServicesClassePrev.h"
#include "model/forecast/ServicesClassePrev.h"

namespace brevanor::test {
namespace {

struct ServicesListeEssai : IServicesDetailMEF {
  bool Question(const std::string& texte, bool) override {
    Questions.push_back(texte);
    return true;
  }
  bool ChoisirMatiere(std::uint32_t& m) override { return (m = Matiere) != 0; }
  void Information(const std::string& texte) override { Messages.push_back(texte); }
  bool ConsultationSeule() override { return Consultation; }
  std::uint32_t Matiere = 0;
  bool Consultation = false;
  std::vector<std::string> Questions, Messages;
};

class ServicesClassePrevListe : public EssaiPrevision {
 protected:
  std::uint32_t Service(std::uint32_t classe, std::uint32_t matiere) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerServiceClassePrev(Base, 0, classe, matiere, 0, &r)) << Texte(r);
    return NumeroCourantTable(TServicesClassePrev::Table(Base));
  }
  std::vector<std::uint32_t> Ordre(const TInfosAffichageServiceClassePrev& l) {
    std::vector<std::uint32_t> v;
    for (std::size_t p = 1; p <= l.NombreLignes(); ++p) v.push_back(l.Ligne(p)->Service);
    return v;
  }
  const TLigneServiceClassePrev& De(const TInfosAffichageServiceClassePrev& l, std::uint32_t service) {
    for (std::size_t p = 1; p <= l.NombreLignes(); ++p)
      if (l.Ligne(p)->Service == service) return *l.Ligne(p);
    ADD_FAILURE() << service;
    return *l.Ligne(1);
  }
  ServicesListeEssai S;
};

// Detailing a father gives it two children, then a third; the children follow their father in
// the order of their own subjects; sorting on the headcount orders the father groups, children
// still following; a headcount above the class's is red; a row with children shows no values.
TEST_F(ServicesClassePrevListe, FathersThenTheirChildrenInEverySortOrder) {
  const std::uint32_t classe = ClassePrev("2A");
  LierMEF(classe, Mef("M1", "Seconde"), 25);
  const std::uint32_t maths = Matiere("MATHS"), svt = Matiere("SVT"), bio = Matiere("BIO");
  const std::uint32_t m = Service(classe, maths), s = Service(classe, svt);
  TInfosAffichageServiceClassePrev l(Base, &S);
  l.SetClassePrev(classe);
  EXPECT_EQ(Ordre(l), (std::vector<std::uint32_t>{m, s}));
  ASSERT_TRUE(l.Detailler(De(l, s)));
  std::vector<std::uint32_t> fils = ServicesClassePrevFils(Base, s);
  ASSERT_EQ(fils.size(), 2u);
  S.Matiere = bio;
  l.Remplir();
  ASSERT_TRUE(l.EditerMatiere(De(l, fils[1])));  // the second child now in BIO
  EXPECT_FALSE(l.EditerMatiere(De(l, s)));       // a father takes no subject
  l.Remplir();
  EXPECT_EQ(Ordre(l), (std::vector<std::uint32_t>{m, s, fils[1], fils[0]}));
  EXPECT_EQ(l.TexteCellule(De(l, fils[1]), ColSCPMatiere), "  BIO");
  EXPECT_EQ(l.TexteCellule(De(l, s), ColSCPEffectif), "");
  EXPECT_EQ(l.Fond(De(l, s), ColSCPEffectif), TFondSCP::Pere);
  EXPECT_EQ(l.Fond(De(l, fils[0]), ColSCPActive), TFondSCP::Inactif);
  ASSERT_TRUE(l.Detailler(De(l, s)));
  EXPECT_EQ(ServicesClassePrevFils(Base, s).size(), 3u);

  ASSERT_TRUE(l.EditerEffectif(De(l, m), {.Validee = true, .Texte = "30", .Sortie = 0}));
  ASSERT_TRUE(ModifierEffectifServiceClassePrev(Base, s, 10));
  l.Remplir();
  EXPECT_TRUE(l.EffectifEnRouge(De(l, m)));  // 30 in a class of 25
  l.SetTri(TriDeColonneSCP("ColEffectif"));
  const std::vector<std::uint32_t> ordre = Ordre(l);
  ASSERT_EQ(ordre.size(), 5u);
  EXPECT_EQ(ordre.front(), s);
  EXPECT_EQ(ordre.back(), m);
}

// Deleting a selection of a father and two children deletes the children only; a switched-off
// father's rows take only the switch; consultation changes nothing.
TEST_F(ServicesClassePrevListe, DeletionSwitchAndConsultation) {
  const std::uint32_t classe = ClassePrev("2A");
  const std::uint32_t s = Service(classe, Matiere("SVT"));
  TInfosAffichageServiceClassePrev l(Base, &S);
  l.SetClassePrev(classe);
  ASSERT_TRUE(l.Detailler(De(l, s)));
  const std::vector<std::uint32_t> fils = ServicesClassePrevFils(Base, s);
  l.Selection = {s, fils[0], fils[1]};
  ASSERT_TRUE(l.SupprimerSelection());
  EXPECT_TRUE(TServicesClassePrev::Existe(Base, s));
  EXPECT_FALSE(TServicesClassePrev::Existe(Base, fils[0]));
  EXPECT_FALSE(TServicesClassePrev::Existe(Base, fils[1]));
  EXPECT_EQ(S.Questions.size(), 1u);

  l.Remplir();
  l.Selection = {s};
  ASSERT_TRUE(l.BasculerActif(De(l, s)));
  EXPECT_TRUE(l.Selection.empty());
  l.Remplir();
  EXPECT_EQ(l.Fond(De(l, s), ColSCPMatiere), TFondSCP::Inactif);
  EXPECT_FALSE(l.EditerEffectif(De(l, s), {.Validee = true, .Texte = "12", .Sortie = 0}));
  EXPECT_FALSE(l.Detailler(De(l, s)));
  ASSERT_TRUE(l.BasculerActif(De(l, s)));
  l.Remplir();
  S.Consultation = true;
  EXPECT_FALSE(l.BasculerActif(De(l, s)));
  EXPECT_FALSE(l.EditerEffectif(De(l, s), {.Validee = true, .Texte = "12", .Sortie = 0}));
  TypeServiceClassePrev sc;
  ASSERT_TRUE(TServicesClassePrev::Lire(Base, s, sc));
  EXPECT_EQ(sc.Desactive, 0);
  EXPECT_NE(sc.Effectif, 12);
}

}  // namespace
}  // namespace brevanor::test
