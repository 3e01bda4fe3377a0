// The subjects a replacement teacher may take: one link per pair, neither the empty teacher
// nor the empty subject; the verifiers delete a link whose end went; a teacher's or a
// subject's deletion deletes its links.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsVerification.h"
#include "model/absences/RelationsRemplacantMatiere.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/Statuts.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"

namespace brevanor::test {

// Checks the links between replacement teachers and subjects on a base that already holds the
// default statuses, disciplines, subjects and teachers. Two helpers create a teacher and a link
// and hand back their numbers, which the tests then use as ends of pairs and as expected values.
// The first test covers creation, refusals and lookups from either end. The second deletes the
// ends through their orders, then removes a subject directly from its table so that the verifier
// has a broken link to find.
class RelationsRemplacantMatiere : public BaseGenresEssai {
 protected:
  // The inherited setup comes first because the default orders below work on its tables. They run
  // in list order, statuses and disciplines before subjects and teachers.
  void SetUp() override {
    BaseGenresEssai::SetUp();
    for (const auto& [genre, classe] : std::vector<std::pair<const TGenreTable*, const char*>>{
             {&GenreStatut, "TOrdreCreerStatutsParDefaut"},
             {&GenreDiscipline, "TOrdreCreerDisciplinesParDefaut"},
             {&GenreMatiere, "TOrdreCreerMatieresParDefaut"},
             {&GenreTableProfesseur, "TOrdreCreerProfesseursParDefaut"}}) {
      TPossede<TOrdreDBReseauModal> defaut(CreerOrdreGenre(*genre, classe, Table(*genre), 0));
      // A fatal assertion leaves this setup at the first genre that fails, and the test body is
      // then not run on a half-filled base.
      ASSERT_EQ(Codes(defaut->Executer()), (TTroisCodes{})) << classe;
    }
  }
  // Only the name is set on top of the initialised record. The number returned is the table's
  // current record after the creation, so call it for creations that must succeed.
  std::uint32_t Professeur(const std::string& nom) {
    TypeProfesseur p;
    TAccesProfesseurs::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, nom);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerProfesseurSurModele(TAccesProfesseurs::Table(base), p, &r, 0)) << Codes(r);
    Liberer(r);
    return TAccesProfesseurs::NumeroCourant(base);
  }
  // Expects success and reads the new link's number from the current record. Cases that must be
  // refused call the creation function directly instead.
  std::uint32_t Lien(std::uint32_t professeur, std::uint32_t matiere) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerRelationRemplacantMatiere(base, professeur, matiere, &r)) << Codes(r);
    Liberer(r);
    return NumeroCourantGenre(GenreRelationRemplacantMatiere, base);
  }
};

// A second link of a pair gives 37 with the first; the empty teacher 50, the empty subject 27,
// a missing one alike; checking only writes nothing.
TEST_F(RelationsRemplacantMatiere, OneLinkPerPairNeverToTheEmptyTeacherOrSubject) {
  const std::uint32_t martin = Professeur("Martin");
  const std::uint32_t maths = AjouterMatiere("Maths");
  const std::uint32_t lien = Lien(martin, maths);
  TResultatParCode* r = nullptr;
  const std::uint32_t videProf = TAccesProfesseurs::NumeroVide(base);
  const std::uint32_t videMatiere = TMatiere::NumeroVide(base);
  // The two refusals below compare against these numbers, so both empty records must really exist
  // first.
  ASSERT_NE(videProf, 0u);
  ASSERT_NE(videMatiere, 0u);
  struct TCas {
    std::uint32_t Professeur, Matiere;
    // Module, code, then the number of the record at fault: the existing link for a duplicate,
    // otherwise the refused teacher or subject.
    TTroisCodes Attendu;
  };
  for (const TCas& c : {TCas{martin, maths, {ModuleRelationRemplacantMatiere, 37, lien}},
                        TCas{videProf, maths, {ModuleRelationRemplacantMatiere, 50, videProf}},
                        TCas{martin, videMatiere, {ModuleRelationRemplacantMatiere, 27, videMatiere}}})
    for (std::uint8_t mode : {0, 1})
      EXPECT_EQ(CodesApresAppel(CreerRelationRemplacantMatiere(base, c.Professeur, c.Matiere, &r, mode), r),
                c.Attendu)
          << c.Professeur << " " << c.Matiere << " mode " << int(mode);
  const std::uint32_t francais = AjouterMatiere("Français");
  EXPECT_TRUE(CreerRelationRemplacantMatiere(base, martin, francais, &r, 1)) << Codes(r);
  EXPECT_EQ(RelationRemplacantMatiere(base, martin, francais), 0u);
  // The same pair as the check above. Had that check stored a link, this creation would be refused
  // as a duplicate.
  const std::uint32_t second = Lien(martin, francais);
  EXPECT_EQ(RelationRemplacantMatiere(base, martin, francais), second);
  EXPECT_EQ(RelationsDuRemplacant(base, martin).size(), 2u);
  // Still the one first link: the refused attempts on this subject added nothing.
  EXPECT_EQ(RelationsDeLaMatiere(base, maths), (std::vector<std::uint32_t>{lien}));
  // The mask sets bits 3 and 4, and the text shows just the two ends of the link.
  EXPECT_EQ(DecrireArticle(TableRelationRemplacantMatiere(base), lien, 0b11000),
            "RelationRemplacantMatiere : Remplacant = " + std::to_string(martin) +
                "; Matiere = " + std::to_string(maths) + ";");
}

// Deleting a teacher or a subject deletes its links; a link whose subject was taken away
// behind the orders' back is reported and deleted by the correcting check.
TEST_F(RelationsRemplacantMatiere, LinksGoWithTheirTeacherOrSubject) {
  const std::uint32_t martin = Professeur("Martin"), durand = Professeur("Durand");
  const std::uint32_t maths = AjouterMatiere("Maths"), latin = AjouterMatiere("Latin");
  Lien(martin, maths);
  Lien(durand, maths);
  const std::uint32_t latinDurand = Lien(durand, latin);
  TResultatParCode* r = nullptr;
  // Three links exist here. Deleting Maths takes Martin's and Durand's links to it and leaves
  // Durand's link to Latin, which then goes with Durand.
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreMatiere, base, "TOrdreSupprimerMatiere", maths, &r, 0,
                                      [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); }))
      << Codes(r);
  EXPECT_EQ(ToutesLesRelationsRemplacantMatiere(base), (std::vector<std::uint32_t>{latinDurand}));
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreTableProfesseur, base, "TOrdreSupprimerProfesseur", durand, &r, 0,
                                      [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); }))
      << Codes(r);
  EXPECT_TRUE(ToutesLesRelationsRemplacantMatiere(base).empty());

  // Martin and Latin are both still present, since only Maths and Durand were deleted.
  const std::uint32_t lien = Lien(martin, latin);
  // Destroying the record in its table bypasses the subject's deletion order, so the link stays
  // behind with a subject number that no longer exists.
  Liberer(TableDuGenre(base, "MATIERE")->Detruire(latin));
  const std::string rapport = VerifierTableGenre(TableRelationRemplacantMatiere(base), true);
  EXPECT_NE(rapport.find("NumeroMatiere incorrecte pour la RelationRemplacantMatiere"), std::string::npos) << rapport;
  EXPECT_NE(rapport.find("Suppression du RelationRemplacantMatiere"), std::string::npos) << rapport;
  // The report is only text, so the table itself is asked whether the link is gone.
  EXPECT_FALSE(ExisteDansGenre(base, GenreRelationRemplacantMatiere.Nom, lien));
}

}  // namespace brevanor::test
