// The teachers' rooms of a session: one link per teacher and session kept by the assignment,
// the empty teacher refused, mode 1, a refused step answered under the assignment, the list
// assigned all or nothing, and the deletions of a room and of a session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsPeriodes.h"
#include "model/courses/Professeurs.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "model/reference/Sites.h"
#include "netbase/NetBase.h"

namespace brevanor::test {

class SallesProfesseursSessionEssai : public BasePeriodesEssai {
 protected:
  void SetUp() override {
    BasePeriodesEssai::SetUp();
    ASSERT_TRUE(CreerPeriodesParDefaut(base));
    TypeProfesseur vide{};
    professeurVide = Ajouter(GenreTableProfesseur, &vide);
    martin = Professeur("Martin");
    durand = Professeur("Durand");
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerSessionRencontre(base, "Soirée", 46000, 1020, 120, 10, TSessionRencontre::PeriodeParDefaut(base),
                                      &r, 0, &session))
        << TexteResultat(r);
    ASSERT_TRUE(CreerSitesParDefaut(base, nullptr));
    a101 = Salle("A101");
    b202 = Salle("B202");
  }
  std::uint32_t Salle(const std::string& nom) {
    TypeSalle s{};
    s.Site = TSite::NumeroSiteParDefaut(base);
    s.NombreDOccurences = 1;
    EcrireTexteCourt(&s.Nom, LongueurNomSalle, nom);
    return Ajouter(GenreTableSalle, &s);
  }
  std::uint32_t Professeur(const std::string& nom) {
    TypeProfesseur p{};
    EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, nom);
    return Ajouter(GenreTableProfesseur, &p);
  }
  TTroisCodes Affecter(std::uint32_t professeur, std::uint32_t salle, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(AffecterSalleDuProfesseurPourSessionRencontre(base, professeur, session, salle, &r, mode), r);
  }
  std::uint32_t Liens() { return Table(GenreRelationSessionRencontreProfSalle)->NombreArticles(); }
  TTroisCodes Refus(std::uint32_t code, std::uint32_t element) {
    return {ModuleRelationSessionRencontreProfSalle, code, element};
  }

  std::uint32_t professeurVide = 0, martin = 0, durand = 0, session = 0, a101 = 0, b202 = 0;
};

// A second assignment in one session changes the room of the one link; mode 1 checks and
// changes nothing; the empty teacher, a missing room or session are refused.
TEST_F(SallesProfesseursSessionEssai, OneRoomPerTeacherAndSession) {
  EXPECT_EQ(Affecter(martin, a101), TTroisCodes{});
  EXPECT_EQ(Affecter(martin, b202), TTroisCodes{});
  EXPECT_EQ(Liens(), 1u);
  EXPECT_EQ(TRelationSessionRencontreProfSalle::SalleDuProfesseur(base, martin, session), b202);
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_EQ(Affecter(martin, a101, 1), TTroisCodes{});
  EXPECT_EQ(Affecter(durand, a101, 1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(Affecter(professeurVide, a101), Refus(41, professeurVide));
  EXPECT_EQ(Affecter(durand, 9999), Refus(39, 9999));
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(AffecterSalleDuProfesseurPourSessionRencontre(base, durand, 9999, a101, &r, 0), r),
            Refus(40, 9999));
  EXPECT_EQ(TRelationSessionRencontreProfSalle::SalleDuProfesseur(base, durand, session), TAccesSalles::NumeroVide(base));
}

// A refused step answers under the assignment (the change 4, the link) with its own result,
// nothing kept: here the teacher's first link cannot take the room of his second.
TEST_F(SallesProfesseursSessionEssai, ARefusedStepIsAnsweredNotRaised) {
  EXPECT_EQ(Affecter(martin, a101), TTroisCodes{});
  const std::uint32_t premier = TRelationSessionRencontreProfSalle::LienDuProfesseur(base, martin, session);
  TypeRelationSessionRencontreProfSalle second{};
  second.Professeur = martin;
  second.Salle = b202;
  second.SessionRencontre = session;
  Ajouter(GenreRelationSessionRencontreProfSalle, &second);
  TResultatParCode* r = nullptr;
  const bool fait = AffecterSalleDuProfesseurPourSessionRencontre(base, martin, session, b202, &r, 0);
  EXPECT_FALSE(fait);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Codes(r), Refus(4, premier));
  EXPECT_FALSE(SousCodes(r).empty());
  Liberer(r);
  EXPECT_EQ(TRelationSessionRencontreProfSalle::SalleDuProfesseur(base, martin, session), a101);
}

// A list is assigned all or nothing.
TEST_F(SallesProfesseursSessionEssai, AListIsAssignedAllOrNothing) {
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(AffecterSalleAuxProfesseurs(base, {martin, professeurVide}, session, a101, &r, 0));
  Liberer(r);
  r = nullptr;
  EXPECT_EQ(Liens(), 0u);
  EXPECT_TRUE(AffecterSalleAuxProfesseurs(base, {martin, durand}, session, a101, &r, 0)) << TexteResultat(r);
  EXPECT_EQ(Liens(), 2u);
}

// A deleted room leaves its links with the empty room; a deleted session takes them.
TEST_F(SallesProfesseursSessionEssai, DeletionsOfARoomAndOfASession) {
  EXPECT_EQ(Affecter(martin, a101), TTroisCodes{});
  EXPECT_EQ(Affecter(durand, b202), TTroisCodes{});
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(ExecuterSurArticleGenre(GenreTableSalle, base, "TOrdreSupprimerSalle", a101, &r, 0,
                                      [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); }))
      << TexteResultat(r);
  EXPECT_EQ(Liens(), 2u);
  EXPECT_EQ(TRelationSessionRencontreProfSalle::SalleDuProfesseur(base, martin, session), TAccesSalles::NumeroVide(base));
  EXPECT_TRUE(SupprimerSessionRencontreNumero(base, session, false, &r, 0)) << TexteResultat(r);
  EXPECT_EQ(Liens(), 0u);
}

}  // namespace brevanor::test
