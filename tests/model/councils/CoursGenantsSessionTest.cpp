// The courses that hinder a council session: which courses may hinder, the generation of a
// session's records made once, the lazy creations (nothing written on a consulted base), the
// records going with their session or course, the places of a course in the session's grid;
// and the orders on a council's course (its state clearing its place, its date of change).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsVerification.h"
#include "model/councils/BaseConseilsEssai.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"

namespace brevanor::test {
namespace {

TTroisCodes RefusGenant(std::uint32_t code, std::uint32_t element) { return {ModuleCoursGenantSession, code, element}; }

class CoursGenantsSession : public BaseConseilsEssai {
 protected:
  TTroisCodes Creer(std::uint32_t cours, bool estGenant = true, std::uint32_t* cree = nullptr) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(CreerCoursGenantSession(base, session, cours, estGenant, &r, 0, cree), r);
  }
  std::uint32_t Nombre() { return TCoursGenantSession::Table(base)->NombreArticles(); }
};

// Normal and child courses may hinder; a council course or a father course answers 59 with
// its number; a second record of the session and course 37 with the first. A record whose
// course became a council course is found by the checks and deleted.
TEST_F(CoursGenantsSession, WhichCoursesMayHinder) {
  const std::uint32_t normal = CreerCours(Modele()), conseil = CoursConseil();
  TypeCours p = Modele(5, 1);
  p.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(p);
  const std::uint32_t fils = CreerFils(pere, 0);
  ASSERT_NE(fils, 0u);
  std::uint32_t n = 0;
  EXPECT_EQ(Creer(normal, false, &n), TTroisCodes{});
  EXPECT_EQ(Creer(normal), RefusGenant(37, n));
  EXPECT_EQ(Creer(conseil), RefusGenant(59, conseil));
  EXPECT_EQ(Creer(pere), RefusGenant(59, pere));
  EXPECT_EQ(Creer(fils), TTroisCodes{});
  EXPECT_EQ(Creer(999), RefusGenant(30, 999));
  EXPECT_EQ(TCoursGenantSession::Chercher(base, session, normal), n);

  TypeCours c = Lire(normal);
  c.StatutCours = SC_ConseilDeClasse;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), normal, &c));
  TNetGenre* t = TCoursGenantSession::Table(base);
  const std::string texte = VerifierTableGenre(t, false);
  EXPECT_NE(texte.find("Statut Cours incorrect pour le CoursGenantSession"), std::string::npos) << texte;
  (void)VerifierTableGenre(t, true);
  EXPECT_EQ(TCoursGenantSession::Chercher(base, session, normal), 0u);
}

// Generating a session's records makes one hindering record per course that may hinder;
// generating them again creates nothing. A missing session answers 58.
TEST_F(CoursGenantsSession, GenerationTwiceCreatesNothing) {
  const std::uint32_t a = CreerCours(Modele(1, 1)), b = CreerCours(Modele(3, 1));
  (void)CoursConseil();
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(ModifierEstGenantCoursGenantSession(base, 999, false, &r), r), RefusGenant(3, 999));
  ASSERT_EQ(CodesApresAppel(CreerCoursGenantsPourSession(base, session, &r, 1), r), TTroisCodes{});
  EXPECT_EQ(Nombre(), 0u) << "checking only";
  ASSERT_EQ(CodesApresAppel(CreerCoursGenantsPourSession(base, session, &r), r), TTroisCodes{});
  EXPECT_EQ(TCoursGenantSession::DeSession(base, session).size(), 2u);
  EXPECT_TRUE(TCoursGenantSession::CoursEstGenant(base, a, session));
  ASSERT_EQ(CodesApresAppel(ModifierEstGenantCoursGenantSession(base, TCoursGenantSession::Chercher(base, session, b),
                                                                false, &r),
                            r),
            TTroisCodes{});
  ASSERT_EQ(CodesApresAppel(CreerCoursGenantsPourSession(base, session, &r), r), TTroisCodes{});
  EXPECT_EQ(Nombre(), 2u);
  EXPECT_FALSE(TCoursGenantSession::CoursEstGenant(base, b, session)) << "the user's choice kept";
  EXPECT_EQ(CodesApresAppel(CreerCoursGenantsPourSession(base, 999, &r), r), RefusGenant(58, 999));
}

// The lazy creations: on a base opened for consultation nothing is written and every answer
// is that of a new hindering record; otherwise the record is made once and read after.
TEST_F(CoursGenantsSession, LazyCreations) {
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint8_t mode = base->GetModeOuverture();
  base->DefinirModeOuverture(GOF_LectureSeule);
  TypeCoursGenantSession lu;
  EXPECT_TRUE(TCoursGenantSession::LireOuCreer(base, session, cours, lu));
  EXPECT_EQ(lu.EstGenant, 1);
  EXPECT_TRUE(TCoursGenantSession::CoursEstGenant(base, cours, session));
  EXPECT_TRUE(TCoursGenantSession::ChercherGenant(base, session, true, cours));
  EXPECT_TRUE(TCoursGenantSession::ExisteOuCree(base, session, cours));
  EXPECT_EQ(Nombre(), 0u);
  base->DefinirModeOuverture(mode);

  EXPECT_TRUE(TCoursGenantSession::ExisteOuCree(base, session, cours));
  EXPECT_TRUE(TCoursGenantSession::ExisteOuCree(base, session, cours));
  EXPECT_EQ(Nombre(), 1u);
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(ModifierEstGenantCoursGenantSession(base, TCoursGenantSession::Chercher(base, session, cours),
                                                                false, &r),
                            r),
            TTroisCodes{});
  EXPECT_FALSE(TCoursGenantSession::CoursEstGenant(base, cours, session));
  EXPECT_FALSE(TCoursGenantSession::ChercherGenant(base, session, true, cours));
  EXPECT_TRUE(TCoursGenantSession::ChercherGenant(base, session, false, cours));
  EXPECT_EQ(Nombre(), 1u);
}

// A course's records go with the course, a session's with the session (mode 1 leaving them).
TEST_F(CoursGenantsSession, RecordsGoWithTheirCourseAndSession) {
  const std::uint32_t a = CreerCours(Modele(1, 1)), b = CreerCours(Modele(3, 1));
  ASSERT_EQ(Creer(a), TTroisCodes{});
  ASSERT_EQ(Creer(b), TTroisCodes{});
  ASSERT_TRUE(TCours::Supprimer(base, a));
  EXPECT_EQ(TCoursGenantSession::DuCours(base, a), std::vector<std::uint32_t>{});
  EXPECT_EQ(Nombre(), 1u);
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(SupprimerSessionConseil(base, session, false, &r, 1), r), TTroisCodes{});
  EXPECT_EQ(Nombre(), 1u);
  EXPECT_EQ(CodesApresAppel(SupprimerSessionConseil(base, session, false, &r), r), TTroisCodes{});
  EXPECT_EQ(Nombre(), 0u);
}

// A Monday course at step 3 for 2 steps falls once in the session (Friday to Thursday): on its
// second day, one place after the session's first. A course of no week falls nowhere; a
// council course gives its own place, its record made for none.
TEST_F(CoursGenantsSession, PlacesOfACourseInTheSession) {
  const std::uint32_t lundi = CreerCours(Modele(3, 2));
  TypeCours sans = Modele(3, 2);
  sans.DomaineCours = {};
  const std::uint32_t aucun = CreerCours(sans);
  const std::uint32_t cours = CoursConseil(6);
  (void)Conseil(cours);
  const auto places = [&](std::uint32_t c) {
    std::vector<TPlacesSession> vues;
    (void)TCoursGenantSession::PlacesCoursDansSession(base, session, c, true, [&](const TPlacesSession& p) {
      vues.push_back(p);
      return false;
    });
    return vues;
  };
  EXPECT_EQ(places(lundi), (std::vector<TPlacesSession>{{4 + 1, 2}}));
  EXPECT_EQ(TCoursGenantSession::Chercher(base, session, lundi) != 0, true) << "made on the way";
  EXPECT_EQ(places(aucun), std::vector<TPlacesSession>{});
  EXPECT_EQ(places(cours), (std::vector<TPlacesSession>{{6, 1}}));
  EXPECT_EQ(TCoursGenantSession::Chercher(base, session, cours), 0u);
}

// The courses that may hinder a council share one of its resources, directly or through a
// linked one; a father course never does; with the flag only hindering records count, with a
// date only the courses held that day. A teacher's hindering courses are his own.
TEST_F(CoursGenantsSession, CoursesHinderingACouncil) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur), autreProf = AjouterRessource(GenreProfesseur);
  const std::uint32_t classe = AjouterRessource(GenreClasse), liee = AjouterRessource(GenreClasse);
  const std::uint32_t groupe = AjouterRessource(GenreGroupe);
  ressources.Liees[{GenreGroupe, groupe}] = {{GenreClasse, liee}};
  const std::uint32_t cours = CoursConseil();
  for (const auto& [g, n] : {std::pair{GenreClasse, classe}, std::pair{GenreProfesseur, prof}, std::pair{GenreGroupe, groupe}})
    (void)AjouterRelation(cours, g, n);
  const std::uint32_t conseil = Conseil(cours);
  const std::uint32_t t1 = CreerCours(Modele(3, 2)), t2 = CreerCours(Modele(3, 2)), t3 = CreerCours(Modele(3, 2));
  const std::uint32_t t4 = CreerCours(Modele(3, 2));
  TypeCours p = Modele(5, 1);
  p.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(p);
  (void)AjouterRelation(t1, GenreProfesseur, prof);
  (void)AjouterRelation(t2, GenreClasse, classe);
  (void)AjouterRelation(t3, GenreClasse, liee);
  (void)AjouterRelation(t4, GenreProfesseur, autreProf);
  (void)AjouterRelation(pere, GenreProfesseur, prof);
  const auto genants = [&](bool seulement, double date) {
    std::vector<std::uint32_t> vus;
    (void)TCoursGenantSession::CoursGenantsDuConseil(base, conseil, seulement, date, [&](std::uint32_t c) {
      vus.push_back(c);
      return false;
    });
    return vus;
  };
  EXPECT_EQ(genants(false, 0), (std::vector<std::uint32_t>{t1, t2, t3}));
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(CreerCoursGenantSession(base, session, t2, false, &r), r), TTroisCodes{});
  EXPECT_EQ(genants(true, 0), (std::vector<std::uint32_t>{t1, t3}));
  const double lundi = vendredi + 3;
  EXPECT_EQ(genants(false, lundi), (std::vector<std::uint32_t>{t1, t2, t3}));
  EXPECT_EQ(genants(false, lundi + 1), std::vector<std::uint32_t>{}) << "a Tuesday";
  std::vector<std::uint32_t> duProf;
  (void)TCoursGenantSession::CoursGenantsDeRessource(base, session, 0, prof, false, 0, [&](std::uint32_t c) {
    duProf.push_back(c);
    return false;
  });
  EXPECT_EQ(duProf, std::vector<std::uint32_t>{t1});
}

// The orders on a council's course: states 0 and 4 always clear its place, whatever place the
// order carries; the place and duration order stamps the date of change with the clock; a
// date of change given is written as given; another course is left as it is; a missing course
// answers 3, the array forms gathering their failures under 4 and writing nothing then.
TEST_F(CoursGenantsSession, CouncilCourseOrders) {
  const std::uint32_t cours = CoursConseil(), normal = CreerCours(Modele(3, 2));
  Horloge(vendredi + 0.5);
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(ModifierEtatConseilPlaceEtDureeConseilCours(base, cours, EC_Pose, 6, 2, &r), r),
            TTroisCodes{});
  TypeCours c = Lire(cours);
  EXPECT_EQ(c.Place, 6u);
  EXPECT_EQ(c.Duree, 2u);
  EXPECT_EQ(c.Etat, EC_Pose);
  EXPECT_DOUBLE_EQ(c.DerniereModif, vendredi + 0.5);
  for (const std::uint8_t etat : {EC_NonPlace, EC_EnEchec}) {
    ASSERT_EQ(CodesApresAppel(ModifierEtatConseilPlaceEtDureeConseilCours(base, cours, etat, 6, 2, &r), r),
              TTroisCodes{});
    EXPECT_EQ(Lire(cours).Place, PlaceConseilNonPlace) << int{etat};
  }
  ASSERT_EQ(CodesApresAppel(ModifierEtatConseilPlaceEtDureeConseilCours(base, cours, EC_Impose, 7, 1, &r), r),
            TTroisCodes{});
  ASSERT_EQ(CodesApresAppel(ModifierEtatConseilCoursConseil(base, cours, EC_NonPlace, &r), r), TTroisCodes{});
  EXPECT_EQ(Lire(cours).Place, PlaceConseilNonPlace);
  EXPECT_EQ(Lire(cours).Etat, EC_NonPlace);

  ASSERT_EQ(CodesApresAppel(ModifierDerniereModifCoursConseil(base, cours, vendredi - 3, &r), r), TTroisCodes{});
  EXPECT_DOUBLE_EQ(Lire(cours).DerniereModif, vendredi - 3);

  const TypeCours avant = Lire(normal);
  ASSERT_EQ(CodesApresAppel(ModifierEtatConseilCoursConseil(base, normal, EC_EnEchec, &r), r), TTroisCodes{});
  EXPECT_EQ(Lire(normal).Place, avant.Place);
  EXPECT_EQ(CodesApresAppel(ModifierEtatConseilPlaceEtDureeConseilCours(base, 999, EC_Pose, 1, 1, &r), r),
            RefusConseil(3, 999));
  EXPECT_EQ(CodesApresAppel(ModifierEtatConseilCoursConseil(base, 999, EC_Pose, &r), r),
            (TTroisCodes{ModuleCoursConseil, 3, 999}));
  ASSERT_EQ(CodesApresAppel(ModifierEtatConseilPlaceEtDureeConseilCours(base, cours, EC_Pose, 7, 1, &r), r),
            TTroisCodes{});
  EXPECT_EQ(CodesApresAppel(ModifierEtatConseilTableauCoursConseils(base, {cours, 999}, EC_EnEchec, &r), r),
            (TTroisCodes{ModuleCoursConseil, 4, NumeroAucun}));
  EXPECT_EQ(Lire(cours).Place, 7u) << "an array order is all or nothing";
  ASSERT_EQ(CodesApresAppel(ModifierEtatConseilTableauCoursConseils(base, {cours, normal}, EC_EnEchec, &r), r),
            TTroisCodes{});
  EXPECT_EQ(Lire(cours).Place, PlaceConseilNonPlace);
}

}  // namespace
}  // namespace brevanor::test
