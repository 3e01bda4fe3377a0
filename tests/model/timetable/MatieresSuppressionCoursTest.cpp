// A subject's deletion over the timetable: its courses, the precisions of the course-resource
// relations and the precision entries that name it are given the no-subject article through the
// facade and their own orders; a check-only deletion changes none of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/services/Qo.h"
#include "model/FauxMoteur.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRelations.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Matieres.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class SuppressionMatiereCours : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
    ASSERT_NE(TEmploiDuTemps::Instance(contexte, 0), nullptr);
    TPossede<TOrdreDBReseauModal> defaut(
        CreerOrdreGenre(GenreMatiere, "TOrdreCreerMatieresParDefaut", TMatiere::Table(base), 0));
    ASSERT_EQ(Codes(defaut->Executer()), (TTroisCodes{}));
    vide = TMatiere::NumeroVide(base);
    ASSERT_NE(vide, 0u);
  }
  void TearDown() override {
    InstallerServicesMoteur(contexte, 0, nullptr);
    BaseRelationsEssai::TearDown();
  }
  TTroisCodes Supprimer(std::uint32_t m, std::uint8_t mode) {
    TResultatParCode* r = nullptr;
    (void)ExecuterSurArticleGenre(GenreMatiere, base, "TOrdreSupprimerMatiere", m, &r, mode);
    const TTroisCodes c = Codes(r);
    Liberer(r);
    return c;
  }
  TypeSaisiePrecision Saisie(std::uint32_t n) {
    TypeSaisiePrecision s;
    EXPECT_TRUE(TypeQo::LireArticle(Table(GenreSaisiePrecision)->Curseur(), n, &s)) << n;
    return s;
  }

  TFauxMoteur moteur;
  std::uint32_t vide = 0;
};

}  // namespace

// Two courses of the subject (one with a modality of election), a precision of a relation of
// another course and a precision entry of that relation: checking only leaves the base as it was;
// the deletion gives each the no-subject article (the courses keep their modality) and leaves
// the other subject's course alone.
TEST_F(SuppressionMatiereCours, CoursesPrecisionsAndEntriesTakeTheNoSubjectArticle) {
  const std::uint32_t latin = AjouterMatiere("Latin");
  TypeCours m = Modele(3, 2);
  m.Matiere = latin;
  m.ModaliteDElection = 2;
  const std::uint32_t avecModalite = CreerCours(m);
  m = Modele(8, 2);
  m.Matiere = latin;
  const std::uint32_t sansModalite = CreerCours(m);
  const std::uint32_t autre = CreerCours(Modele(12, 2));
  ASSERT_NE(avecModalite, 0u);
  ASSERT_NE(sansModalite, 0u);
  ASSERT_NE(autre, 0u);
  const std::uint32_t relation = AjouterRelation(autre, GenreProfesseur, AjouterRessource(GenreProfesseur));
  TResultat* r = nullptr;
  ASSERT_TRUE(ModifierPrecisionRelationCoursRessource(&contexte, 0, relation, MPMatiere, "", 0, 0, latin, &r))
      << TexteResultat(r);
  TypeSaisiePrecision s;
  s.NumeroRelationCoursRessource = relation;
  s.Matiere = latin;
  s.Alternance = alternance;
  s.Ponderation = ponderation;
  s.DomainePrecise = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t saisie = Ajouter(GenreSaisiePrecision, &s);

  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_EQ(Supprimer(latin, 1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);

  EXPECT_EQ(Supprimer(latin, 0), TTroisCodes{});
  EXPECT_FALSE(TMatiere::Existe(base, latin));
  EXPECT_EQ(Lire(avecModalite).Matiere, vide);
  EXPECT_EQ(Lire(avecModalite).ModaliteDElection, 2);
  EXPECT_EQ(Lire(sansModalite).Matiere, vide);
  EXPECT_EQ(Lire(sansModalite).ModaliteDElection, 0);
  EXPECT_EQ(Lire(autre).Matiere, matiere);
  EXPECT_EQ(Relation(relation).Matiere, vide);
  EXPECT_EQ(Saisie(saisie).Matiere, vide);
}
