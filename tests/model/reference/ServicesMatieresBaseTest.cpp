// The subjects' services of a base over its records, as the subject kind installs them: a
// subject's discipline shown as its code and label, and a subject of a base before 11.00
// linked again to the GEP subject its record named, when that GEP subject exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

namespace {

class BaseMatieresVersion : public TNetBaseZoK {
 public:
  BaseMatieresVersion(TContexteApplication* c, const std::string& chemin, std::uint8_t majeur)
      : TNetBaseZoK(c, 0, chemin, ".ZOK", nullptr, nullptr), Majeur(majeur) {}
  TVersionLogiciel EnteteCourante() override { return TVersionLogiciel::Nouvelle("ZOK", Majeur, 5, 0, 0); }

 private:
  std::uint8_t Majeur;
};

}  // namespace

class ServicesMatieresBase : public BaseGenresEssai {
 protected:
  TNetGenre* Matieres() const { return TMatiere::Table(base); }
};

TEST_F(ServicesMatieresBase, TheDisciplineOfASubjectReadsAsItsCodeAndLabel) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerDisciplinesParDefaut(base, &r)) << TexteResultat(r);
  ASSERT_TRUE(CreerDiscipline(base, "L1300", &r)) << TexteResultat(r);
  const std::uint32_t discipline = TypeQo::ArticleCourant(TDiscipline::Table(base)->Curseur());
  ASSERT_TRUE(ModifierLibelleDiscipline(base, discipline, "MATHEMATIQ.", &r)) << TexteResultat(r);
  ASSERT_TRUE(CreerMatiere(Matieres(), "MATHS", "Mathématiques", &r)) << TexteResultat(r);
  ASSERT_TRUE(ModifierDisciplineMatiere(Matieres(), discipline, &r)) << TexteResultat(r);
  EXPECT_EQ(TMatiere::DisciplineCouranteTexte(base), "L1300 MATHEMATIQ.");
  // A subject naming a discipline that is gone reads as nothing.
  IDisciplinesMatieres* disciplines = ServicesMatieres(contexte, 0).Disciplines;
  ASSERT_NE(disciplines, nullptr);
  EXPECT_EQ(disciplines->CodeEtLibelle(discipline + 1000), "");
}

// The deletion of a discipline gives its subjects the no-discipline article, checking only
// changes nothing, and a discipline no record names goes at once.
TEST_F(ServicesMatieresBase, DeletingADisciplineMovesItsSubjectsToTheNoDisciplineArticle) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerDisciplinesParDefaut(base, &r)) << TexteResultat(r);
  const std::uint32_t vide = TDiscipline::NumeroVide(base);
  ASSERT_TRUE(CreerDiscipline(base, "L0422", &r)) << TexteResultat(r);
  const std::uint32_t histoire = TypeQo::ArticleCourant(TDiscipline::Table(base)->Curseur());
  ASSERT_TRUE(CreerDiscipline(base, "L1000", &r)) << TexteResultat(r);
  const std::uint32_t libre = TypeQo::ArticleCourant(TDiscipline::Table(base)->Curseur());
  std::vector<std::uint32_t> matieres;
  for (const char* code : {"HG", "ECJS"}) {
    ASSERT_TRUE(CreerMatiere(Matieres(), code, code, &r)) << TexteResultat(r);
    matieres.push_back(TypeQo::ArticleCourant(Matieres()->Curseur()));
    ASSERT_TRUE(ModifierDisciplineMatiere(Matieres(), histoire, &r)) << TexteResultat(r);
  }
  const auto discipline = [&](std::uint32_t matiere) {
    TypeMatiere m;
    EXPECT_TRUE(TMatiere::Lire(base, matiere, m));
    return m.Discipline;
  };

  EXPECT_TRUE(SupprimerDiscipline(base, histoire, false, &r, 1)) << TexteResultat(r);
  EXPECT_TRUE(TDiscipline::Existe(base, histoire));
  EXPECT_EQ(discipline(matieres[0]), histoire);

  EXPECT_TRUE(SupprimerDiscipline(base, histoire, false, &r)) << TexteResultat(r);
  EXPECT_FALSE(TDiscipline::Existe(base, histoire));
  for (std::uint32_t m : matieres) EXPECT_EQ(discipline(m), vide);
  EXPECT_TRUE(SupprimerDiscipline(base, libre, false, &r)) << TexteResultat(r);
  EXPECT_FALSE(TDiscipline::Existe(base, libre));
}

// The file of a base of 10.5 holds a subject naming GEP subject G (that exists) and one naming
// a GEP subject that does not: read again, the first is linked to G with the code and
// matricule its record held, the second is left without link.
TEST_F(ServicesMatieresBase, ASubjectOfABaseBeforeElevenIsLinkedToTheGEPSubjectItNamed) {
  Liberer(base);
  base = brevanor::Creer<BaseMatieresVersion>(&contexte, Chemin(), 10);
  base->DefinirEntete(base->EnteteCourante());
  base->DeclarerTablesDe(RegistreGenresTables());
  TypeMatiereGEP g = TMatiereGEP::InitialiserArticle(base);
  EcrireTexteCourt(&g.Code, LargeurCodeMatiereGEP, "030201");
  EcrireTexteCourt(&g.Libelle, LargeurLibelleMatiereGEP, "ALLEMAND LV1");
  const std::uint32_t gep = Ajouter(GenreMatiereGEP, &g);
  ASSERT_NE(gep, 0u);
  for (const auto& [code, matiereGEP] : {std::pair{"ALL", gep}, std::pair{"ESP", gep + 100}}) {
    TypeMatiere m;
    TMatiere::InitialiserArticle(base, m);
    EcrireTexteCourt(&m.Code, 6, code);
    EcrireTexteCourt(&m.Libelle, 30, code);
    m.MatiereGEPAncienne = matiereGEP;
    EcrireTexteCourt(&m.CodeMatiereGEPAncienne, 6, "030201");
    EcrireTexteCourt(&m.MatriculeMatiereGEPAncienne, 6, "ALL1");
    ASSERT_NE(Ajouter(GenreMatiere, &m), 0u);
  }
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  Liberer(base);
  base = brevanor::Creer<BaseMatieresVersion>(&contexte, Chemin(), 10);
  base->DefinirEntete(base->EnteteCourante());
  base->DeclarerTablesDe(RegistreGenresTables());
  TResultat* lecture = base->LireFichiers(nullptr);
  ASSERT_EQ(lecture, nullptr) << TexteResultat(lecture);

  const std::uint32_t allemand = TMatiere::NumeroDeLibelleEtCode(base, "ALL", "ALL");
  const std::uint32_t espagnol = TMatiere::NumeroDeLibelleEtCode(base, "ESP", "ESP");
  ASSERT_NE(allemand, 0u);
  ASSERT_NE(espagnol, 0u);
  ASSERT_TRUE(TMatiereGEP::Existe(base, gep));
  EXPECT_EQ(TRelationMatiereMatiereGEP::RelationsDeMatiere(base, allemand).size(), 1u);
  EXPECT_EQ(TRelationMatiereMatiereGEP::MatiereDeMatiereGEP(base, gep), allemand);
  EXPECT_TRUE(TRelationMatiereMatiereGEP::RelationsDeMatiere(base, espagnol).empty());
}

}  // namespace brevanor::test
