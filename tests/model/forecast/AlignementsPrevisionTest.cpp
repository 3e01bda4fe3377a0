// Forecast alignments and their subjects: their creations' checks, the deletion that takes
// an alignment's subjects and course, a subject alignment's services out of it and its teacher
// links; a service leaving its alignment (not aligned: nothing; an alignment of two dissolved;
// in one of three, a shared subject alignment gives the service a copy of the course, a subject
// alignment of its own is rebuilt), in mode 1 writing nothing; the genre change of a whole
// alignment.
#include <gtest/gtest.h>

#include "model/forecast/AlignementsPrevisionnels.h"
#include "model/forecast/AlignementsServices.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/OutilsPrevision.h"
#include "model/forecast/RelationsAlignementMatiere.h"
#include "netbase/ControleBase.h"

namespace brevanor::test {

namespace {

constexpr double heureAlignement = 1.0 / 24;

class AlignementsPrevision : public BasePrevisionEssai {
 protected:
  std::uint32_t classeA = 0, classeB = 0, classeC = 0, maths = 0, physique = 0;
  void SetUp() override {
    BasePrevisionEssai::SetUp();
    classeA = Classe("3A");
    classeB = Classe("3B");
    classeC = Classe("3C");
    maths = AjouterMatiere("Maths");
    physique = AjouterMatiere("Physique");
  }
  TTroisCodes Alignement(std::uint32_t matiere, std::uint32_t& cree, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    const TTroisCodes c = CodesApresAppel(CreerAlignementPrevisionnel(base, matiere, 0x00FF00, &r, mode), r);
    cree = c == TTroisCodes{} && mode != 1 ? NumeroCourantGenre(GenreAlignementPrevisionnel, base) : 0;
    return c;
  }
  std::uint32_t ServiceAligne(std::uint32_t classe, std::uint32_t alignementMatiere) {
    TypeServicePrevisionnel m = ModeleService(classe, maths, 2 * heureAlignement);
    m.AlignementMatierePrevisionnel = alignementMatiere;
    return Service(m);
  }
  // The course of (service, alignment) made by its order.
  std::uint32_t Cours(std::uint32_t service, std::uint32_t alignement) {
    TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreCoursPrevisionnel, base, "TOrdreCreerCoursPrevisionnelPourService", 0);
    o->SetCardinal(0, service);
    o->SetCardinal(1, alignement);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ExecuterOrdreGenre(o, &r)) << Codes(r);
    Liberer(r);
    return ChercherCoursPrevisionnel(base, alignement != 0 ? 0 : service, alignement);
  }
  bool Existe(const TGenreTable& g, std::uint32_t n) { return Table(g)->Existe(n); }
  // The deletion of a service through its order, which takes it out of its alignment.
  TTroisCodes Retirer(std::uint32_t service, bool aPart) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(RetirerServiceDeSonAlignement(base, service, aPart, &r), r);
  }
};

}  // namespace

// The creations' checks, in their order: the subject (27), the alignment (23), an existing
// pair (37 with it); mode 1 creates nothing.
TEST_F(AlignementsPrevision, CreationsCheckTheirReferences) {
  std::uint32_t a = 0;
  EXPECT_EQ(Alignement(999, a), (TTroisCodes{6, 27, 999}));
  const std::vector<std::uint8_t> vide = Instantane();
  EXPECT_EQ(Alignement(maths, a, 1), TTroisCodes{});
  EXPECT_EQ(Instantane(), vide);
  ASSERT_EQ(Alignement(maths, a), TTroisCodes{});
  const std::uint32_t am = AlignementMatiere(maths, a);
  struct TCas {
    std::uint32_t Matiere, Alignement;
    TTroisCodes Attendu;
  };
  for (const TCas& c : {TCas{999, a, {5, 27, 999}}, TCas{maths, 555, {5, 23, 555}}, TCas{maths, a, {5, 37, am}}})
    EXPECT_EQ(Lier(GenreAlignementMatierePrevisionnel, c.Matiere, c.Alignement), c.Attendu) << c.Matiere;
  EXPECT_EQ(Lier(GenreAlignementMatierePrevisionnel, maths, a, 1), (TTroisCodes{5, 37, am}));
}

// Deleting a subject alignment takes its services out of it and its teacher links; deleting
// an alignment takes its subject alignments and its course.
TEST_F(AlignementsPrevision, DeletionsTakeWhatDependsOnThem) {
  std::uint32_t a = 0;
  ASSERT_EQ(Alignement(maths, a), TTroisCodes{});
  const std::uint32_t am = AlignementMatiere(maths, a), am2 = AlignementMatiere(physique, a);
  const std::uint32_t s = ServiceAligne(classeA, am), t = ServiceAligne(classeB, am2);
  ASSERT_EQ(Lier(GenreRelationAlignementMatiere, Professeur("Martin"), am), TTroisCodes{});
  const std::uint32_t cours = Cours(s, a);
  ASSERT_NE(cours, 0u);

  TResultatParCode* r = nullptr;
  ASSERT_TRUE(SupprimerLien(GenreAlignementMatierePrevisionnel, base, am, &r, 0)) << Codes(r);
  EXPECT_EQ(Lu(s).AlignementMatierePrevisionnel, 0u);
  EXPECT_TRUE(RelationsAlignementMatiereDeAlignement(base, am).empty());
  EXPECT_EQ(Lu(t).AlignementMatierePrevisionnel, am2);

  ASSERT_TRUE(ExecuterSurArticleGenre(GenreAlignementPrevisionnel, base, "TOrdreSupprimerAlignementPrevisionnel", a,
                                      &r, 0, [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); }))
      << Codes(r);
  EXPECT_FALSE(Existe(GenreAlignementMatierePrevisionnel, am2));
  EXPECT_FALSE(Existe(GenreCoursPrevisionnel, cours));
  EXPECT_EQ(Lu(t).AlignementMatierePrevisionnel, 0u);
}

// A service leaving its alignment, by the size of the alignment and of its subject alignment.
TEST_F(AlignementsPrevision, AServiceLeavesItsAlignmentByItsSize) {
  // Not aligned: nothing.
  const std::uint32_t seul = Service(ModeleService(classeA, maths, 2 * heureAlignement));
  const std::vector<std::uint8_t> avant = Instantane();
  EXPECT_EQ(Retirer(seul, false), TTroisCodes{});
  EXPECT_EQ(Instantane(), avant);

  // Two services: the alignment is dissolved, each keeps a copy of its course.
  std::uint32_t a2 = 0;
  ASSERT_EQ(Alignement(maths, a2), TTroisCodes{});
  const std::uint32_t am2 = AlignementMatiere(maths, a2);
  const std::uint32_t x = ServiceAligne(classeA, am2), y = ServiceAligne(classeB, am2);
  const std::uint32_t cours2 = Cours(x, a2);
  ASSERT_EQ(Retirer(x, false), TTroisCodes{});
  EXPECT_FALSE(Existe(GenreAlignementPrevisionnel, a2));
  EXPECT_FALSE(Existe(GenreAlignementMatierePrevisionnel, am2));
  EXPECT_FALSE(Existe(GenreCoursPrevisionnel, cours2));
  for (std::uint32_t s : {x, y}) {
    EXPECT_EQ(Lu(s).AlignementMatierePrevisionnel, 0u) << s;
    EXPECT_NE(ChercherCoursPrevisionnel(base, s, 0), 0u) << s;
  }

  // Three services, two sharing the subject alignment of the one leaving: it gets a copy of the
  // course; the alignment keeps its own.
  std::uint32_t a3 = 0;
  ASSERT_EQ(Alignement(maths, a3), TTroisCodes{});
  const std::uint32_t amM = AlignementMatiere(maths, a3), amP = AlignementMatiere(physique, a3);
  const std::uint32_t p = ServiceAligne(classeA, amM), q = ServiceAligne(classeB, amM),
                      z = ServiceAligne(classeC, amP);
  const std::uint32_t cours3 = Cours(p, a3);
  TypeCoursPrevisionnel modele;
  ASSERT_TRUE(LireCoursPrevisionnel(base, cours3, modele));
  ASSERT_EQ(Retirer(p, false), TTroisCodes{});
  EXPECT_EQ(Lu(p).AlignementMatierePrevisionnel, 0u);
  TypeCoursPrevisionnel propre;
  ASSERT_TRUE(LireCoursPrevisionnel(base, ChercherCoursPrevisionnel(base, p, 0), propre));
  EXPECT_EQ(propre.Lignes.Nombre, modele.Lignes.Nombre);
  EXPECT_EQ(propre.Lignes.Duree, modele.Lignes.Duree);
  EXPECT_TRUE(Existe(GenreCoursPrevisionnel, cours3));
  EXPECT_EQ(Lu(q).AlignementMatierePrevisionnel, amM);

  // Alone in its subject alignment among three: that subject alignment is rebuilt; kept apart,
  // the service gets no course. Mode 1 of the order that runs it writes nothing.
  const std::uint32_t r2 = ServiceAligne(classeA, amM);
  ASSERT_EQ(ServicesDeAlignement(base, a3).size(), 3u);
  ASSERT_EQ(Retirer(z, true), TTroisCodes{});
  EXPECT_FALSE(Existe(GenreAlignementMatierePrevisionnel, amP));
  EXPECT_EQ(Lu(z).AlignementMatierePrevisionnel, 0u);
  EXPECT_EQ(ChercherCoursPrevisionnel(base, z, 0), 0u);
  EXPECT_TRUE(Existe(GenreAlignementPrevisionnel, a3));
  EXPECT_EQ(Lu(r2).AlignementMatierePrevisionnel, amM);
}

// The whole-class change gives every aligned service no group and the current one alone no
// headcount; the common level of the alignment follows the classes.
TEST_F(AlignementsPrevision, AGenreChangeReachesTheWholeAlignment) {
  std::uint32_t a = 0;
  ASSERT_EQ(Alignement(maths, a), TTroisCodes{});
  const std::uint32_t am = AlignementMatiere(maths, a);
  TypeServicePrevisionnel m = ModeleService(classeA, maths, 0, 2 * heureAlignement);
  m.AlignementMatierePrevisionnel = am;
  m.NombreDeGroupes = 1;
  m.Effectif = 12;
  const std::uint32_t s = Service(m);
  m.Classe = classeB;
  const std::uint32_t t = Service(m);
  EXPECT_EQ(NiveauCommunDeLAlignement(base, a), 0);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(PasserServiceEnDureeClasseEntiere(base, s, 3 * heureAlignement, &r)) << Codes(r);
  for (std::uint32_t n : {s, t}) {
    const TypeServicePrevisionnel lu = Lu(n);
    EXPECT_EQ(lu.NombreDeGroupes, 0u) << n;
    EXPECT_DOUBLE_EQ(lu.DureeClasse, 3 * heureAlignement) << n;
    EXPECT_DOUBLE_EQ(lu.DureeDedoublee, 0) << n;
  }
  EXPECT_EQ(Lu(s).Effectif, 0u);
  EXPECT_EQ(Lu(t).Effectif, 12u);
  ASSERT_TRUE(PasserServiceEnDureeReduite(base, t, 1 * heureAlignement, &r)) << Codes(r);
  EXPECT_EQ(Lu(s).NombreDeGroupes, 1u);
  EXPECT_DOUBLE_EQ(Lu(s).DureeReduite, 1 * heureAlignement);
  EXPECT_EQ(CodesApresAppel(PasserServiceEnDureeDedoublee(base, 999, heureAlignement, &r), r), (TTroisCodes{140, 3, 999}));
}

// Deleting a service of an alignment of three takes it out inside the deletion: in mode 1
// nothing is written; applied, the journal of that one order gives the base in memory again.
TEST_F(AlignementsPrevision, ADeletionTakesTheServiceOutInsideItsOwnOrder) {
  std::uint32_t a = 0;
  ASSERT_EQ(Alignement(maths, a), TTroisCodes{});
  const std::uint32_t am = AlignementMatiere(maths, a);
  const std::uint32_t p = ServiceAligne(classeA, am);
  std::uint32_t q = ServiceAligne(classeB, am), z = ServiceAligne(classeC, am);
  ASSERT_EQ(Lier(GenreRelationAlignementMatiere, Professeur("Martin"), am), TTroisCodes{});
  const std::uint32_t cours = Cours(p, a);
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->Controle()->SetEcritureImmediate(true);
  const auto supprimer = [&](std::uint32_t s, std::uint8_t mode) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(
        ExecuterSurArticleGenre(GenreServicePrevisionnel, base, "TOrdreSupprimerServicePrevisionnel", s, &r, mode,
                                [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); }),
        r);
  };
  const std::vector<std::uint8_t> avant = Instantane();
  EXPECT_EQ(supprimer(p, 1), TTroisCodes{});
  EXPECT_EQ(Instantane(), avant);
  ASSERT_EQ(supprimer(p, 0), TTroisCodes{});
  EXPECT_FALSE(Existe(GenreServicePrevisionnel, p));
  EXPECT_EQ(ChercherCoursPrevisionnel(base, p, 0), 0u);
  EXPECT_TRUE(Existe(GenreCoursPrevisionnel, cours));
  EXPECT_EQ(Lu(q).AlignementMatierePrevisionnel, am);
  EXPECT_EQ(Lu(z).AlignementMatierePrevisionnel, am);
  EXPECT_TRUE(RelationsAlignementMatiereDeAlignement(base, am).size() == 1);

  const std::array<const TGenreTable*, 4> prevision{&GenreServicePrevisionnel, &GenreCoursPrevisionnel,
                                                   &GenreAlignementPrevisionnel,
                                                   &GenreAlignementMatierePrevisionnel};
  const std::vector<std::uint8_t> enMemoire = InstantaneGenres(base, true, prevision);
  const std::uint32_t identQ = Lu(q).Ident, identZ = Lu(z).Ident;
  TResultat* lu = Relire();
  EXPECT_EQ(lu, nullptr) << TexteResultat(lu);
  Liberer(lu);
  EXPECT_EQ(InstantaneGenres(base, true, prevision), enMemoire);
  base->Controle()->SetEcritureImmediate(false);
  q = TNetQo::NumeroDIdentDe(Table(GenreServicePrevisionnel), identQ);
  z = TNetQo::NumeroDIdentDe(Table(GenreServicePrevisionnel), identZ);
  a = AlignementDeAlignementMatiere(base, Lu(z).AlignementMatierePrevisionnel);

  // Two left: deleting one dissolves the alignment; the other keeps a course of its own.
  ASSERT_EQ(supprimer(q, 0), TTroisCodes{});
  EXPECT_FALSE(Existe(GenreAlignementPrevisionnel, a));
  EXPECT_EQ(Lu(z).AlignementMatierePrevisionnel, 0u);
  EXPECT_NE(ChercherCoursPrevisionnel(base, z, 0), 0u);
  EXPECT_EQ(ChercherCoursPrevisionnel(base, q, 0), 0u);
}

}  // namespace brevanor::test
