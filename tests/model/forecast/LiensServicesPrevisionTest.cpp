// The forecast links of services, courses, classes and alignments: the codes of each kind's
// ends (the no-teacher record and the class without a name refused), one link per pair in
// mode 1 too, the pair index of the alignment teachers listing the alignment first, the ends
// pointed elsewhere, the parent-child links that mark both services, the check that refuses a
// sub-service of two parents, the flags of the course links, and the class-MEF deletion that
// takes away the services that came only from that MEF.
#include <gtest/gtest.h>

#include "core/services/Qo.h"
#include "model/OutilsVerification.h"
#include "model/courses/Cours.h"
#include "model/forecast/OutilsPrevision.h"
#include "model/forecast/RelationsAlignementMatiere.h"
#include "model/forecast/StructuresClassePrev.h"
#include "model/forecast/RelationsClasseMEF.h"
#include "model/forecast/RelationsCoursServicePrevisionnel.h"
#include "model/forecast/RelationsServiceMatiereMEF.h"
#include "model/forecast/RelationsServicesPrevisionnels.h"
#include "model/forecast/RelationsStructureServiceClassePrev.h"

namespace brevanor::test {

namespace {

class LiensServicesPrevision : public BasePrevisionEssai {
 protected:
  std::uint32_t classe = 0, maths = 0;
  void SetUp() override {
    BasePrevisionEssai::SetUp();
    classe = Classe("3A");
    maths = AjouterMatiere("Maths");
  }
  std::uint32_t Cours() {
    TypeCours c{};
    return Ajouter(GenreCours, &c);
  }
  TTroisCodes Changer(const TGenreTable& genre, const char* ordre, std::uint32_t lien, std::uint32_t valeur,
                      std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(ExecuterSurArticleGenre(genre, base, ordre, lien, &r, mode,
                                                   [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, valeur); }),
                           r);
  }
};

}  // namespace

// Each end names a record of its kind, or the kind's code with the value; a pair is linked
// once (37 naming the link, in mode 1 too, nothing written).
TEST_F(LiensServicesPrevision, EachEndIsCheckedAndAPairIsLinkedOnce) {
  const std::uint32_t service = Service(ModeleService(classe, maths, 1.0 / 24));
  const std::uint32_t autre = Service(ModeleService(classe, AjouterMatiere("Anglais"), 1.0 / 24));
  const std::uint32_t professeur = Professeur("Dupont"), mef = Mef("M1"), relation = RelationMatiereMef(mef);
  const TypeStructureClassePrev structureVide{};
  const std::uint32_t structure = Ajouter(GenreStructureClassePrev, &structureVide);
  const std::uint32_t serviceClasse = AjouterNombre(GenreServicesClassePrevEssai, 1);
  const std::uint32_t sansNom = Classe(""), cours = Cours(), alignement = AlignementMatiere(maths);
  ASSERT_EQ(TAccesClasses::NumeroVide(base), sansNom);
  struct TCas {
    const TGenreTable* Genre;
    std::uint32_t Premier, Second;
    TTroisCodes Attendu;
  } cas[] = {
      {&GenreRelationAlignementMatiere, 99, alignement, {82, 41, 99}},
      {&GenreRelationAlignementMatiere, TAccesProfesseurs::NumeroVide(base), alignement,
       {82, 41, TAccesProfesseurs::NumeroVide(base)}},
      {&GenreRelationAlignementMatiere, professeur, 90, {82, 32, 90}},
      {&GenreRelationStructureServiceClassePrev, 98, serviceClasse, {128, 19, 98}},
      {&GenreRelationStructureServiceClassePrev, structure, 97, {128, 21, 97}},
      {&GenreRelationServicesPrevisionnels, 96, service, {124, 22, 96}},
      {&GenreRelationServicesPrevisionnels, service, 95, {124, 22, 95}},
      {&GenreRelationServiceMatiereMEF, 94, relation, {120, 22, 94}},
      {&GenreRelationServiceMatiereMEF, service, 93, {120, 31, 93}},
      {&GenreRelationClasseMEF, 92, mef, {86, 13, 92}},
      {&GenreRelationClasseMEF, sansNom, mef, {86, 13, sansNom}},
      {&GenreRelationClasseMEF, classe, 91, {86, 26, 91}},
  };
  const std::vector<std::uint8_t> vide = Instantane();
  for (const TCas& c : cas) EXPECT_EQ(Lier(*c.Genre, c.Premier, c.Second), c.Attendu) << c.Genre->Nom;
  EXPECT_EQ(Instantane(), vide);

  for (const TCas& c : {TCas{&GenreRelationAlignementMatiere, professeur, alignement, {}},
                        TCas{&GenreRelationStructureServiceClassePrev, structure, serviceClasse, {}},
                        TCas{&GenreRelationServicesPrevisionnels, service, autre, {}},
                        TCas{&GenreRelationServiceMatiereMEF, service, relation, {}},
                        TCas{&GenreRelationClasseMEF, classe, mef, {}}}) {
    EXPECT_EQ(Lier(*c.Genre, c.Premier, c.Second, 1), TTroisCodes{}) << c.Genre->Nom;
    ASSERT_EQ(Lier(*c.Genre, c.Premier, c.Second), TTroisCodes{}) << c.Genre->Nom;
    const std::uint32_t lien = NumeroLien(*c.Genre, base, c.Premier, c.Second);
    ASSERT_NE(lien, 0u);
    const std::vector<std::uint8_t> avant = Instantane();
    for (std::uint8_t mode : {0, 1})
      EXPECT_EQ(Lier(*c.Genre, c.Premier, c.Second, mode), (TTroisCodes{c.Genre->Module, 37, lien}))
          << c.Genre->Nom << " mode " << int{mode};
    EXPECT_EQ(Instantane(), avant) << c.Genre->Nom;
  }
  // The course links are made from a model only.
  TypeLienPrevision modele;
  modele.Premier = 999;
  modele.Second = service;
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(CreerLienDepuisModele(GenreRelationCoursServicePrevisionnel, base, modele, &r), r),
            (TTroisCodes{92, 30, 999}));
  modele.Premier = cours;
  modele.Second = 998;
  EXPECT_EQ(CodesApresAppel(CreerLienDepuisModele(GenreRelationCoursServicePrevisionnel, base, modele, &r), r),
            (TTroisCodes{92, 22, 998}));
  EXPECT_EQ(GenreRelationCoursServicePrevisionnel.Ordre("TOrdreCreerRelationCoursServicePrevisionnel"), nullptr);
}

// The alignment teachers' pair index lists the alignment first: the alignment's teachers come
// in teacher order, a teacher's alignments in alignment order. A teacher is changed to an
// existing one only (11 with the value, the no-teacher record too), never onto another link's
// pair (4); the service links' ends change likewise, with their own codes.
TEST_F(LiensServicesPrevision, EndsArePointedElsewhereWithTheirCodes) {
  const std::uint32_t a = Professeur("A"), b = Professeur("B"), c = Professeur("C");
  const std::uint32_t trois = AlignementMatiere(maths), sept = AlignementMatiere(maths);
  for (const auto& [p, al] : {std::pair{b, sept}, std::pair{a, sept}, std::pair{a, trois}})
    ASSERT_EQ(Lier(GenreRelationAlignementMatiere, p, al), TTroisCodes{});
  EXPECT_EQ(AutresBoutsDe(GenreRelationAlignementMatiere, base, CoteLien::Second, sept),
            (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(AutresBoutsDe(GenreRelationAlignementMatiere, base, CoteLien::Premier, a),
            (std::vector<std::uint32_t>{trois, sept}));
  const std::uint32_t lien = NumeroLien(GenreRelationAlignementMatiere, base, b, sept);
  const char* changer = "TOrdreModifierProfesseurRelationAlignementMatiere";
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base);
  EXPECT_EQ(Changer(GenreRelationAlignementMatiere, changer, lien, 99), (TTroisCodes{82, 11, 99}));
  EXPECT_EQ(Changer(GenreRelationAlignementMatiere, changer, lien, vide), (TTroisCodes{82, 11, vide}));
  EXPECT_EQ(Changer(GenreRelationAlignementMatiere, changer, lien, a), (TTroisCodes{82, 4, lien}));
  EXPECT_EQ(Changer(GenreRelationAlignementMatiere, changer, 555, c), (TTroisCodes{82, 3, 555}));
  const std::vector<std::uint8_t> avant = Instantane();
  EXPECT_EQ(Changer(GenreRelationAlignementMatiere, changer, lien, c, 1), TTroisCodes{});
  EXPECT_EQ(Instantane(), avant);
  EXPECT_EQ(Changer(GenreRelationAlignementMatiere, changer, lien, c), TTroisCodes{});
  EXPECT_EQ(NumeroLien(GenreRelationAlignementMatiere, base, c, sept), lien);

  const std::uint32_t s1 = Service(ModeleService(classe, maths)), s2 = Service(ModeleService(classe, maths));
  const std::uint32_t r1 = RelationMatiereMef(Mef("M1")), r2 = RelationMatiereMef(Mef("M2"));
  ASSERT_EQ(Lier(GenreRelationServiceMatiereMEF, s1, r1), TTroisCodes{});
  const std::uint32_t sm = NumeroLien(GenreRelationServiceMatiereMEF, base, s1, r1);
  EXPECT_EQ(Changer(GenreRelationServiceMatiereMEF, "TOrdreModifierServicePrevRelationServiceMatiereMEF", sm, 77),
            (TTroisCodes{120, 22, 77}));
  EXPECT_EQ(Changer(GenreRelationServiceMatiereMEF, "TOrdreModifierRelationMatiereMEFRelationServiceMatiereMEF", sm,
                    76),
            (TTroisCodes{120, 11, 76}));
  EXPECT_EQ(Changer(GenreRelationServiceMatiereMEF, "TOrdreModifierServicePrevRelationServiceMatiereMEF", sm, s2),
            TTroisCodes{});
  EXPECT_EQ(Changer(GenreRelationServiceMatiereMEF, "TOrdreModifierRelationMatiereMEFRelationServiceMatiereMEF", sm,
                    r2),
            TTroisCodes{});
  EXPECT_EQ(NumeroLien(GenreRelationServiceMatiereMEF, base, s2, r2), sm);
}

// A parent-child link marks the parent (a parent, its own root) and the sub-service (no
// parent, the parent as root), in neither mode 1 nor on failure; its deletion makes the
// sub-service its own root again. A sub-service of two parents is refused by the check, which
// deletes the link it meets first; reading the base repairs each sub-service from its link.
TEST_F(LiensServicesPrevision, AParentChildLinkMarksBothServices) {
  const std::uint32_t pere = Service(ModeleService(classe, maths)), fils = Service(ModeleService(classe, maths));
  const std::uint32_t autrePere = Service(ModeleService(classe, maths));
  const std::vector<std::uint8_t> vide = Instantane();
  EXPECT_EQ(Lier(GenreRelationServicesPrevisionnels, pere, fils, 1), TTroisCodes{});
  EXPECT_EQ(Instantane(), vide);
  ASSERT_EQ(Lier(GenreRelationServicesPrevisionnels, pere, fils), TTroisCodes{});
  EXPECT_EQ(Lu(pere).EstPere, 1);
  EXPECT_EQ(Lu(pere).NumeroServicePere, pere);
  EXPECT_EQ(Lu(fils).EstPere, 0);
  EXPECT_EQ(Lu(fils).NumeroServicePere, pere);
  EXPECT_EQ(PereDuServicePrevisionnel(base, fils), pere);
  EXPECT_EQ(ServicesPrevisionnelsFils(base, pere), (std::vector<std::uint32_t>{fils}));

  // Read again, a sub-service whose marks were lost gets them from its link.
  TNetGenre* services = Table(GenreServicePrevisionnel);
  ASSERT_TRUE(services->AllerA(fils));
  reinterpret_cast<TypeServicePrevisionnel*>(services->Article())->EstPere = 1;
  reinterpret_cast<TypeServicePrevisionnel*>(services->Article())->NumeroServicePere = fils;
  ASSERT_TRUE(TypeQo::EcrireCourant(services->Curseur()));
  Rouvrir();
  EXPECT_EQ(Lu(fils).EstPere, 0);
  EXPECT_EQ(Lu(fils).NumeroServicePere, pere);

  const std::uint32_t lien = NumeroLien(GenreRelationServicesPrevisionnels, base, pere, fils);
  const std::uint32_t double_ = [&] {
    EXPECT_EQ(Lier(GenreRelationServicesPrevisionnels, autrePere, fils), TTroisCodes{});
    return NumeroLien(GenreRelationServicesPrevisionnels, base, autrePere, fils);
  }();
  const std::string messages = VerifierTableGenre(TableLien(GenreRelationServicesPrevisionnels, base), true);
  EXPECT_NE(messages.find("Service fils avec plusieurs peres  pour la RelationServicesPrevisionnels "
                          "RelationServicesPrevisionnels : N°" +
                          std::to_string(lien) + ";"),
            std::string::npos)
      << messages;
  EXPECT_NE(messages.find("Suppression de la RelationServicesPrevisionnels"), std::string::npos) << messages;
  EXPECT_FALSE(TableLien(GenreRelationServicesPrevisionnels, base)->Existe(lien));
  EXPECT_TRUE(TableLien(GenreRelationServicesPrevisionnels, base)->Existe(double_));

  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerLien(GenreRelationServicesPrevisionnels, base, double_, &r, 0)) << Codes(r);
  EXPECT_EQ(Lu(fils).EstPere, 1);
  EXPECT_EQ(Lu(fils).NumeroServicePere, fils);
}

// The course links: two flags stored in 16 bytes, the impossible ones left out on request, the
// dump of the flags; the links go with their course or their service.
TEST_F(LiensServicesPrevision, CourseLinksCarryTwoFlagsAndGoWithEitherEnd) {
  const std::uint32_t service = Service(ModeleService(classe, maths, 1.0 / 24)), c1 = Cours(), c2 = Cours();
  TResultatParCode* r = nullptr;
  for (const auto& [cours, impossible] : {std::pair{c1, 0}, std::pair{c2, 1}}) {
    TypeLienPrevision modele;
    modele.Premier = cours;
    modele.Second = service;
    modele.Drapeau1 = static_cast<std::uint8_t>(impossible);
    modele.Drapeau2 = 1;
    ASSERT_TRUE(CreerLienDepuisModele(GenreRelationCoursServicePrevisionnel, base, modele, &r)) << Codes(r);
  }
  EXPECT_EQ(RelationsDuServicePrevisionnel(base, service, false).size(), 2u);
  const std::vector<std::uint32_t> liables = RelationsDuServicePrevisionnel(base, service, true);
  ASSERT_EQ(liables.size(), 1u);
  EXPECT_EQ(liables, RelationsDuCoursPrevision(base, c1, false));
  EXPECT_TRUE(RelationsDuCoursPrevision(base, c2, true).empty());
  const std::string dump = DecrireArticle(TableLien(GenreRelationCoursServicePrevisionnel, base), liables[0], ~0ull << 3);
  EXPECT_EQ(dump, "RelationCoursServicePrevisionnel : Cours = " + std::to_string(c1) +
                      "; ServicePrevisionnel = " + std::to_string(service) + "; LienImpossible = " +
                      MotBooleenDump(0) + "; CreationManuelle = " + MotBooleenDump(1) + ";");

  // The service's deletion takes its links with it.
  EXPECT_TRUE(ExecuterSurArticleGenre(GenreServicePrevisionnel, base, "TOrdreSupprimerServicePrevisionnel", service, &r,
                                      0))
      << Codes(r);
  EXPECT_TRUE(LiensDe(GenreRelationCoursServicePrevisionnel, base, CoteLien::Premier, c1).empty());
  EXPECT_TRUE(LiensDe(GenreRelationCoursServicePrevisionnel, base, CoteLien::Premier, c2).empty());
}

// Deleting a class-MEF link: a service of the class that came only from that MEF goes, one
// that also came from another MEF loses only its link to the MEF's relation; in mode 1 nothing
// changes.
TEST_F(LiensServicesPrevision, AClassMefDeletionTakesAwayTheServicesThatCameOnlyFromThatMef) {
  const std::uint32_t m1 = Mef("M1"), m2 = Mef("M2"), anglais = AjouterMatiere("Anglais");
  const std::uint32_t r1 = RelationMatiereMef(m1), r2 = RelationMatiereMef(m2), r3 = RelationMatiereMef(m1);
  const std::uint32_t partage = Service(ModeleService(classe, maths, 2.0 / 24));
  const std::uint32_t seul = Service(ModeleService(classe, anglais, 1.0 / 24));
  const std::uint32_t ailleurs = Service(ModeleService(Classe("4B"), anglais, 1.0 / 24));
  for (const auto& [s, rel] : {std::pair{partage, r1}, std::pair{partage, r2}, std::pair{seul, r3},
                               std::pair{ailleurs, r3}})
    ASSERT_EQ(Lier(GenreRelationServiceMatiereMEF, s, rel), TTroisCodes{});
  ASSERT_EQ(Lier(GenreRelationClasseMEF, classe, m1), TTroisCodes{});
  ASSERT_EQ(Lier(GenreRelationClasseMEF, classe, m2), TTroisCodes{});
  const std::uint32_t lien = NumeroLien(GenreRelationClasseMEF, base, classe, m1);
  EXPECT_EQ(MEFsDeClasse(base, classe), (std::vector<std::uint32_t>{m1, m2}));

  TResultatParCode* r = nullptr;
  const std::vector<std::uint8_t> avant = Instantane();
  EXPECT_TRUE(SupprimerLien(GenreRelationClasseMEF, base, lien, &r, 1)) << Codes(r);
  EXPECT_EQ(Instantane(), avant);
  EXPECT_TRUE(SupprimerLien(GenreRelationClasseMEF, base, lien, &r, 0)) << Codes(r);
  EXPECT_FALSE(ExisteRelationClasseMEF(base, classe, m1));
  EXPECT_TRUE(ExisteRelationClasseMEF(base, classe, m2));
  EXPECT_FALSE(Table(GenreServicePrevisionnel)->Existe(seul));
  ASSERT_TRUE(Table(GenreServicePrevisionnel)->Existe(partage));
  EXPECT_EQ(AutresBoutsDe(GenreRelationServiceMatiereMEF, base, CoteLien::Premier, partage),
            (std::vector<std::uint32_t>{r2}));
  EXPECT_TRUE(Table(GenreServicePrevisionnel)->Existe(ailleurs));
  EXPECT_EQ(AutresBoutsDe(GenreRelationServiceMatiereMEF, base, CoteLien::Premier, ailleurs),
            (std::vector<std::uint32_t>{r3}));
}

}  // namespace brevanor::test
