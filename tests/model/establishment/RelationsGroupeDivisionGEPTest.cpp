// GEP group/division links: the kind of the first reference chosen by EstGroupe (16 when it
// names nothing of that kind), the division required (17), one link per pair (37); the walks
// of a group's divisions, a division's groups and a parent's parts; the checks that delete a
// link naming what is gone; the links read back.
#include <gtest/gtest.h>

#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsReferencesGEP.h"
#include "model/administration/ServicesGEP.h"
#include "model/establishment/RelationsGroupeDivisionGEP.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/GroupesGEP.h"

namespace brevanor::test {

class LiensGroupesDivisionsGEP : public BaseReferencesGEP {
 protected:
  std::uint32_t Groupe(std::string_view nom) {
    TypeGroupeGEP g;
    EcrireTexteCourt(&g.Nom, LongueurNomGroupeGEP, nom);
    g.Etablissement = TEtablissement::NumeroPrincipal(base);
    return Ajouter(GenreGroupeGEP, &g);
  }
  std::uint32_t Creer(bool estGroupe, std::uint32_t groupe, std::uint32_t division) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerRelationGroupeDivisionGEP(base, estGroupe, groupe, division, &r)) << Codes(r);
    return NumeroCourantTable(TableRelationGroupeDivisionGEP(base));
  }
};

// A division belongs to several groups, once each (37); a parent division named as a group, or
// a group number that is no division as a parent, is refused (16); a missing division 17;
// checking only creates nothing.
TEST_F(LiensGroupesDivisionsGEP, TheFirstReferenceFollowsEstGroupe) {
  const std::uint32_t d = Division("1ES1"), partie = Division("1ES1-G1", true);
  const std::uint32_t g1 = Groupe("LV2"), g2 = Groupe("OPT");
  const std::uint32_t l1 = Creer(true, g1, d);
  (void)Creer(true, g2, d);
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(CreerRelationGroupeDivisionGEP(base, true, g1, d, &r), r),
            (TTroisCodes{ModuleRelationGroupeDivisionGEP, 37, l1}));
  std::uint32_t horsDivisions = g2;
  while (TDivisionGEP::Existe(base, horsDivisions)) ++horsDivisions;
  std::uint32_t horsGroupes = d;
  while (Table(GenreGroupeGEP)->Existe(horsGroupes)) ++horsGroupes;
  EXPECT_EQ(CodesApresAppel(CreerRelationGroupeDivisionGEP(base, false, horsDivisions, partie, &r), r).CodeSecondaire,
            16u);
  EXPECT_EQ(CodesApresAppel(CreerRelationGroupeDivisionGEP(base, true, horsGroupes, d, &r), r).CodeSecondaire, 16u);
  EXPECT_EQ(CodesApresAppel(CreerRelationGroupeDivisionGEP(base, true, g1, 999, &r), r).CodeSecondaire, 17u);
  EXPECT_TRUE(CreerRelationGroupeDivisionGEP(base, false, d, partie, &r, 1)) << Codes(r);
  EXPECT_FALSE(ExisteRelationGroupeDivisionGEP(base, false, d, partie));
  (void)Creer(false, d, partie);
  EXPECT_TRUE(ExisteRelationGroupeDivisionGEP(base, false, d, partie));
  EXPECT_EQ(TDivisionGEP::DivisionParente(base, partie), d);
  EXPECT_EQ(TDivisionGEP::DivisionParente(base, d), 0u);
  Rouvrir();
  EXPECT_TRUE(ExisteRelationGroupeDivisionGEP(base, true, g2, d));
  EXPECT_TRUE(ExisteRelationGroupeDivisionGEP(base, false, d, partie));
}

// The walks visit, each made current: a group's divisions, a division's groups, a parent's
// parts; a true answer stops them.
TEST_F(LiensGroupesDivisionsGEP, TheWalks) {
  const std::uint32_t a = Division("2A"), b = Division("2B"), pa = Division("2A-G1", true);
  const std::uint32_t g1 = Groupe("LV2"), g2 = Groupe("OPT");
  const std::uint32_t la = Creer(true, g1, a), lb = Creer(true, g1, b), l2 = Creer(true, g2, a);
  (void)Creer(false, a, pa);
  EXPECT_EQ(RelationsDuGroupeGEP(base, g1), (std::vector<std::uint32_t>{la, lb}));
  EXPECT_EQ(RelationsDesGroupesDeLaDivision(base, a), (std::vector<std::uint32_t>{la, l2}));
  std::vector<std::uint32_t> vus;
  const auto noter = [&](TNetGenre* t) {
    return [&vus, t](std::uint32_t n) {
      EXPECT_EQ(TypeQo::ArticleCourant(t->Curseur()), n);
      vus.push_back(n);
      return false;
    };
  };
  EXPECT_FALSE(PourChaqueDivisionDeGroupe(base, g1, noter(TDivisionGEP::Table(base))));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{a, b}));
  vus.clear();
  EXPECT_FALSE(PourChaqueGroupeDeDivision(base, a, noter(Table(GenreGroupeGEP))));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{g1, g2}));
  vus.clear();
  EXPECT_FALSE(PourChaquePartieDeDivision(base, a, noter(TDivisionGEP::Table(base))));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{pa}));
  EXPECT_TRUE(PourChaqueDivisionDeGroupe(base, g1, [](std::uint32_t) { return true; }));

  // The current group's divisions and their number.
  ASSERT_TRUE(Table(GenreGroupeGEP)->AllerA(g1));
  vus.clear();
  EXPECT_FALSE(PourChaqueDivisionDuGroupeCourant(base, noter(TDivisionGEP::Table(base))));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(NombreDivisionsDuGroupeCourant(base), 2u);

  // The current GEP service's divisions: a group's (a part counting as its parent), or its own.
  (void)Creer(true, g2, pa);
  const auto service = [&](std::uint8_t typeGroupe, std::uint32_t cible) {
    TypeServiceGEP s;
    s.TypeGroupe = typeGroupe;
    s.GroupeOuDivision = cible;
    EcrireTexteCourt(&s.Matricule, LargeurMatriculeServiceGEP, typeGroupe != 0 ? "M1" : "M2");  // a key of its own
    const std::uint32_t n = Ajouter(GenreServiceGEP, &s);
    EXPECT_TRUE(Table(GenreServiceGEP)->AllerA(n));
    std::vector<std::uint32_t> divisions;
    PourChaqueDivisionDuServiceGEPCourant(base, [&](std::uint32_t d) {
      EXPECT_EQ(TypeQo::ArticleCourant(TDivisionGEP::Table(base)->Curseur()), d);
      divisions.push_back(d);
    });
    return divisions;
  };
  EXPECT_EQ(service(1, g2), (std::vector<std::uint32_t>{a, a}));
  EXPECT_EQ(service(0, b), (std::vector<std::uint32_t>{b}));
}

// A link whose group is gone is reported and deleted by the repair; the others stay.
TEST_F(LiensGroupesDivisionsGEP, TheChecksDeleteALinkNamingWhatIsGone) {
  const std::uint32_t d = Division("1ES1");
  const std::uint32_t g1 = Groupe("LV2"), g2 = Groupe("OPT");
  const std::uint32_t garde = Creer(true, g1, d), perdu = Creer(true, g2, d);
  ASSERT_TRUE(Table(GenreGroupeGEP)->AllerA(g2));
  ASSERT_EQ(Table(GenreGroupeGEP)->SupprimerArticleCourant(), nullptr);
  TNetGenre* liens = TableRelationGroupeDivisionGEP(base);
  std::string texte = VerifierTable(liens, false);
  EXPECT_NE(texte.find("GroupeGEP incorrect pour la RelationGroupeDivisionGEP "), std::string::npos) << texte;
  texte = VerifierTable(liens, true);
  EXPECT_NE(texte.find("Suppression du RelationGroupeDivisionGEP"), std::string::npos) << texte;
  EXPECT_FALSE(liens->Existe(perdu));
  EXPECT_TRUE(liens->Existe(garde));
}

}  // namespace brevanor::test
