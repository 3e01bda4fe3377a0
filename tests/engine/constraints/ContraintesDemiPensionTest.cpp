// The half-board rules: the count of the classes at the lunch services, the refusals of
// the starts that leave no service or only full ones, and the split records.
#include <gtest/gtest.h>

#include "engine/OutilsRegles.h"
#include "engine/constraints/ContraintesDemiPension.h"
#include "engine/constraints/MasqueCours.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEvaluationRegles;

namespace {
// Days of 10 steps: morning 0 to 3, lunch 4 and 5 (service 0 at step 4, service 1 at 5).
TParametresGrilleMoteur dpParametres() {
  TParametresGrilleMoteur p = essai::ParametresRegles(5, 10);
  p.FinMatin = 4;
  p.DebutApresMidi = 6;
  p.AvecDemiPension = true;
  p.JourDemiPension.fill(true);
  p.ServicesDemiPension[0] = {true, 4, 5, 10};
  p.ServicesDemiPension[1] = {true, 5, 6, 10};
  return p;
}

struct DemiPensionFixture : TEvaluationRegles {
  DemiPensionFixture() : TEvaluationRegles(dpParametres()) {}
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  std::uint32_t Classe = Ecole.AjouterRessource(GenreMoteurClasse);
  TContrainteInitialisationInfosDP* Comptage() {
    if (Jeu == nullptr) Construire();
    for (const auto& c : Jeu->Groupe(0))
      if (auto* r = dynamic_cast<TContrainteInitialisationInfosDP*>(c.get())) return r;
    return nullptr;
  }
};
}  // namespace

TEST(ContraintesDemiPension, ClassesComptéesAuServiceOuElleMange) {
  DemiPensionFixture f;
  f.Parametres.Regles.ComptageServices = true;
  for (auto& service : f.Regles.Frequentation)
    for (auto& semaine : service) semaine.fill(3);
  // In week 1 the class has a course at step 4 of day 0: it eats at service 1 only; on
  // day 1 both services are free and it is counted at neither.
  f.Cours(CoursRegle(4, 1, EtatPose, MotSemaine(1)), {{GenreMoteurClasse, f.Classe}});
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  TContrainteInitialisationInfosDP* comptage = f.Comptage();
  f.Evaluer(c);
  EXPECT_EQ(comptage->Compte(0, 1, 0), 3u);
  EXPECT_EQ(comptage->Compte(1, 1, 0), 2u);
  EXPECT_EQ(comptage->Compte(0, 1, 1), 3u);
  EXPECT_EQ(comptage->Compte(1, 1, 1), 3u);
  EXPECT_EQ(comptage->Compte(1, 2, 0), 3u);
}

TEST(ContraintesDemiPension, OccurrenceCouvrantTousLesServices) {
  DemiPensionFixture f;
  f.Regles.JoursDP[{GenreMoteurProfesseur, f.Prof}] = 0b1;
  const std::uint32_t c = f.Cours(CoursRegle(0, 2, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  f.Evaluer(c);
  // Start 4 holds steps 4 and 5: no service left, on the teacher's half-board day only.
  EXPECT_TRUE(f.RefusePour(4, 1, DiagDemiPensionPasDeService));
  EXPECT_FALSE(f.Refuse(3, 1));
  EXPECT_FALSE(f.Refuse(5, 1));
  EXPECT_FALSE(f.Refuse(14, 1));
  // The usable services are all taken too: ignoring 40 leaves 41, ignoring both nothing.
  f.Evaluer(c, MotAnnee, TypeDiagnostics::De({DiagDemiPensionPasDeService}));
  EXPECT_EQ(f.Valeurs->Causes(1, 4), TypeDiagnostics::De({DiagDemiPensionMaximaDepasses}));
  f.Evaluer(c, MotAnnee, TypeDiagnostics::De({DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses}));
  EXPECT_FALSE(f.Refuse(4, 1));
}

TEST(ContraintesDemiPension, CoursGenantQuiPrendUnService) {
  DemiPensionFixture f;
  f.Cours(CoursRegle(14, 1), {{GenreMoteurProfesseur, f.Prof}});
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  f.Evaluer(c);
  // Service 0 of day 1 is taken: the start at step 5 would take service 1 as well.
  EXPECT_TRUE(f.RefusePour(15, 1, DiagDemiPensionPasDeService));
  EXPECT_FALSE(f.RefusePour(5, 1, DiagDemiPensionPasDeService));
  // The lunch window of day 1 is now service 1 alone.
  const TypeInfoDJ& info = *f.Jeu->ContexteCours().InfoDJ(1, 1);
  EXPECT_EQ(f.Jeu->ContexteCours().FenetreDJ(1, 1)->DebutFenetre, 5u);
  EXPECT_EQ(f.Jeu->ContexteCours().FenetreDJ(1, 1)->FinFenetre, 6u);
  ASSERT_EQ(info.Repartitions.size(), 10u);
}

TEST(ContraintesDemiPension, AucunServiceOuvert) {
  DemiPensionFixture f;
  f.Parametres.Regles.ComptageMaximaServices = true;
  f.Parametres.ServicesDemiPension[0].MaxClasses = 1;
  f.Parametres.ServicesDemiPension[1].MaxClasses = 1;
  for (auto& service : f.Regles.Frequentation)
    for (auto& semaine : service) semaine.fill(5);
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  f.Evaluer(c);
  for (std::uint32_t p : {4u, 5u, 24u}) EXPECT_TRUE(f.RefusePour(p, 1, DiagDemiPensionMaximaDepasses)) << p;
  EXPECT_FALSE(f.RefusePour(3, 1, DiagDemiPensionMaximaDepasses));
  EXPECT_FALSE(f.RefusePour(6, 1, DiagDemiPensionMaximaDepasses));
}

TEST(ContraintesDemiPension, RecompenseDesServicesMoinsCharges) {
  DemiPensionFixture f;
  f.Parametres.Regles.ComptageServices = true;
  for (auto& semaine : f.Regles.Frequentation[1]) semaine.fill(4);
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  f.Evaluer(c);
  // Service 0 is the least loaded: the starts from 4 to 5 that keep it free gain 10.
  EXPECT_EQ(f.Valeur(3, 1), 0);
  EXPECT_EQ(f.Valeur(4, 1), 0);
  EXPECT_EQ(f.Valeur(5, 1), 10);
}

TEST(ContraintesDemiPension, RepartitionDesOccurrences) {
  struct TCas {
    std::uint32_t Debut, Premier, Dernier;
    TRepartition Attendu;
  };
  // Window [4, 6), end of morning 4, start of afternoon 6.
  const TCas cas[] = {
      {2, 0, 2, {2, 2, 1, 0, 0, 0, 0, 3, 3}},
      {3, 0, 3, {1, 1, 2, 0, 2, 1, 1, 4, 4}},
      {4, 0, 1, {0, 0, 0, 2, 0, 0, 0, 2, 2}},
      {7, 0, 1, {0, 0, 0, 0, 0, 2, 2, 2, 2}},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(RepartirOccurrence(c.Debut, c.Premier, c.Dernier, 4, 6, 4, 6, false, nullptr, 1), c.Attendu) << c.Debut;
  // A father whose parts leave a gap: counted block by block, whole-span fields kept.
  essai::TEcole e;
  TCoursMoteur pere = CoursRegle(0, 4, EtatNonPlace);
  pere.Parente = ParentePere;
  const std::uint32_t p = e.AjouterCours(pere);
  const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse);
  for (auto [decalage, duree] : {std::pair{0u, 2u}, std::pair{3u, 1u}}) {
    TCoursMoteur fils = CoursRegle(decalage, duree, EtatNonPlace);
    fils.Parente = ParenteFils;
    fils.CoursPere = p;
    e.Lier(e.AjouterCours(fils), GenreMoteurClasse, classe);
  }
  TMasqueCours masque;
  masque.Construire(e, p, 0, 0, 0, 0, false, MotAnnee);
  EXPECT_EQ(RepartirOccurrence(0, 0, 3, 4, 6, 4, 6, true, &masque, 1), (TRepartition{4, 3, 0, 0, 0, 0, 0, 4, 3}));
  // Without a gap the father's record is the one of a single block.
  EXPECT_EQ(RepartirOccurrence(2, 0, 1, 4, 6, 4, 6, true, &masque, 1),
            RepartirOccurrence(2, 0, 1, 4, 6, 4, 6, false, nullptr, 1));
}

TEST(ContraintesDemiPension, ChargeArrondieAuPair) {
  const struct {
    std::int64_t Num, Den, Attendu;
  } cas[] = {{250, 100, 2}, {350, 100, 4}, {249, 100, 2}, {251, 100, 3}, {100, 6, 17}, {-150, 100, -2}, {5, 0, 0}};
  for (const auto& c : cas) EXPECT_EQ(ArrondiPair(c.Num, c.Den), c.Attendu) << c.Num << "/" << c.Den;
}
