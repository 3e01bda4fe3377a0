// The courses a compaction finds identical to a course: those of its identifier that the mask
// accepts, in the order of the course table's ident index, whatever the records' numbers, the
// identifier's place in the table, the deletions and the rolled-back transactions before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsRelations.h"
#include "model/timetable/weeks/CompactageCours.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor::test {
namespace {

class CoursIdentiques : public BaseRelationsEssai {
 protected:
  // A simple course of the identifier on the weeks.
  std::uint32_t Partie(std::uint32_t identifiant, std::int32_t premiere, std::int32_t derniere) {
    TypeCours m = Modele(3, 2);
    m.IdentifiantCours = identifiant;
    m.DomaineCours = m.DomainePotentiel = Semaines(premiere, derniere);
    m.AlternanceAutomatique = 1;
    return CreerCours(m);
  }
  void Modifier(std::uint32_t cours, const TypeCours& c) {
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));
  }
  void ChangerIdent(std::uint32_t cours, std::uint32_t ident) {
    TypeCours c = Lire(cours);
    c.Ident = ident;
    Modifier(cours, c);
  }
  void ChangerIdentifiant(std::uint32_t cours, std::uint32_t identifiant) {
    TypeCours c = Lire(cours);
    c.IdentifiantCours = identifiant;
    Modifier(cours, c);
  }
  // What a read of every course gives: in ident order, each other course of the identifier
  // the mask finds identical.
  std::vector<std::uint32_t> ParToutesLesFiches(std::uint32_t cours) {
    const void* q = TableCours()->Curseur();
    const std::uint32_t identifiant = Lire(cours).IdentifiantCours;
    std::vector<std::uint32_t> attendu;
    for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(q); ++p) {
      const std::uint32_t n = TypeQo::ArticleALaPosition(q, p, 1);
      if (n != cours && Lire(n).IdentifiantCours == identifiant &&
          TCompactageCours::CoursIdentiquesSelonMasque(base, cours, n, MasqueCompactageCours))
        attendu.push_back(n);
    }
    return attendu;
  }
  // Every course of the table against the read of every course; the number of courses whose
  // list holds several courses.
  std::size_t VerifierChaqueCours(const std::string& etape) {
    SCOPED_TRACE(etape);
    const void* q = TableCours()->Curseur();
    std::size_t plusieurs = 0;
    for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(q); ++p) {
      const std::uint32_t n = TypeQo::ArticleALaPosition(q, p, 1);
      std::vector<std::uint32_t> liste;
      const std::vector<std::uint32_t> attendu = ParToutesLesFiches(n);
      EXPECT_EQ(TCompactageCours::ChercherCoursIdentiques(base, n, liste), attendu.empty()) << n;
      EXPECT_EQ(liste, attendu) << "course " << n;
      if (attendu.size() > 1) ++plusieurs;
    }
    return plusieurs;
  }
};

TEST_F(CoursIdentiques, LesMemesQuUneLectureDeChaqueCoursAuFilDesChangements) {
  // The lowest identifier of the table first and its highest last; idents set against the
  // numbers' order, a course of 60 meeting two of the others' weeks.
  const std::uint32_t bas1 = Partie(5, 1, 10);
  const std::uint32_t a = Partie(60, 1, 10);
  const std::uint32_t b = Partie(60, 11, 20);
  const std::uint32_t seul = Partie(70, 1, 52);
  const std::uint32_t c = Partie(60, 21, 30);
  const std::uint32_t chevauche = Partie(60, 5, 15);
  const std::uint32_t d = Partie(60, 31, 40);
  const std::uint32_t haut1 = Partie(99, 1, 20);
  const std::uint32_t bas2 = Partie(5, 11, 20);
  const std::uint32_t haut2 = Partie(99, 21, 52);
  ChangerIdent(a, 900);
  ChangerIdent(d, 920);
  ChangerIdent(b, 960);
  ChangerIdent(c, 980);
  ChangerIdent(haut1, 950);
  ChangerIdent(haut2, 940);
  std::vector<std::uint32_t> liste;
  EXPECT_FALSE(TCompactageCours::ChercherCoursIdentiques(base, a, liste));
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{d, b, c}));
  liste.clear();
  EXPECT_TRUE(TCompactageCours::ChercherCoursIdentiques(base, seul, liste)) << "alone of its identifier";
  EXPECT_GE(VerifierChaqueCours("created"), 4u);

  // A deleted course leaves its number to the next one, which comes last by its ident.
  ASSERT_TRUE(TCours::Supprimer(base, b));
  ASSERT_TRUE(TCours::Supprimer(base, bas1));
  const std::uint32_t e = Partie(60, 41, 52);
  const std::uint32_t bas3 = Partie(5, 21, 30);
  ASSERT_TRUE(e == bas1 || e == b) << "a number given back";
  ChangerIdent(e, 990);
  liste.clear();
  EXPECT_FALSE(TCompactageCours::ChercherCoursIdentiques(base, a, liste));
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{d, c, e}));
  EXPECT_GE(VerifierChaqueCours("deleted and created again"), 3u);

  // Nested transactions: what the inner one changed goes at its rollback, the outer one's
  // changes stay until its own.
  TTransactionGardee exterieure(base->DebuterTransaction(false));
  ChangerIdentifiant(seul, 99);
  ASSERT_TRUE(TCours::Supprimer(base, haut1));
  VerifierChaqueCours("outer");
  {
    TTransactionGardee interieure(base->DebuterTransaction(false));
    ChangerIdentifiant(c, 5);
    ChangerIdent(a, 970);
    ASSERT_TRUE(TCours::Supprimer(base, d));
    const std::uint32_t f = Partie(60, 21, 30);
    const std::uint32_t g = Partie(1, 1, 10);  // below every identifier
    (void)f;
    (void)g;
    VerifierChaqueCours("inner");
    interieure.Annuler();
  }
  liste.clear();
  EXPECT_FALSE(TCompactageCours::ChercherCoursIdentiques(base, a, liste));
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{d, c, e}));
  VerifierChaqueCours("inner rolled back");
  exterieure.Annuler();
  liste.clear();
  EXPECT_FALSE(TCompactageCours::ChercherCoursIdentiques(base, haut2, liste));
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{haut1}));
  liste.clear();
  EXPECT_TRUE(TCompactageCours::ChercherCoursIdentiques(base, seul, liste)) << "alone again";
  EXPECT_EQ(TypeQo::NombreArticles(TableCours()->Curseur()), 10u);
  (void)chevauche;
  (void)bas2;
  (void)bas3;
  VerifierChaqueCours("outer rolled back");
}

}  // namespace
}  // namespace brevanor::test
