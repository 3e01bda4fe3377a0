// The study-hall minimiser on a school built through the orders and placed: its default
// capacity, a run without a movable course, an entity change asked during a run, and a run of
// the engine that empties the busiest places.
#include "daily/studyhall/MinimiseurPermanence.h"

#include <gtest/gtest.h>

#include "OutilsPermanence.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/StrategiesRecherche.h"
#include "model/timetable/relations/DomaineAffiche.h"

namespace brevanor {
namespace {

TEST(MinimiseurPermanence, LaCapaciteParDefautSuitLaMoyenneOuLeMaximum) {
  struct Cas {
    double Moyenne;
    std::uint32_t Maximum, Capacite;
  };
  for (const Cas& c : {Cas{0.4, 3, 1}, Cas{5.2, 9, 6}, Cas{0, 0, 1}, Cas{0, 2, 1}, Cas{0, 7, 3}, Cas{3, 3, 3}})
    EXPECT_EQ(CapaciteParDefautPermanence(c.Moyenne, c.Maximum), c.Capacite) << c.Moyenne << " " << c.Maximum;
}

// The window's link: the percentages and passes received; at each one, the entity asked.
class SuiviEssai : public ISuiveurTraitement {
 public:
  void Avancement(std::uint32_t pourcentage, std::uint32_t passe) override {
    Pourcentages.push_back(pourcentage);
    (void)passe;
    if (Minimiseur != nullptr) Entites.push_back(Minimiseur->SetEntite(EntiteEleves));
  }
  bool EstInterrompu() override { return false; }
  std::vector<std::uint32_t> Pourcentages;
  std::vector<std::uint8_t> Entites;
  TMinimiseurPermanence* Minimiseur = nullptr;
};

class MinimiseurEcole : public essai::TEcolePermanenceEssai {
 protected:
  void SetUp() override {
    essai::TEcolePermanenceEssai::SetUp();
    if (HasFatalFailure()) return;
    InstallerStrategiesMoteur(contexte, base->GetNumero());
  }
  // The search's scratch goes before the engine whose values it holds.
  void TearDown() override {
    if (TContexteMoteur* moteur = ContexteMoteurExistant(contexte, base->GetNumero())) moteur->Recherche.reset();
    LibererMoteurBase(contexte, base->GetNumero());
    essai::TEcolePermanenceEssai::TearDown();
  }
  std::unique_ptr<TMinimiseurPermanence> Minimiseur() {
    RecalculerDansDomaineDesCours(contexte, base->GetNumero());
    auto m = std::make_unique<TMinimiseurPermanence>(contexte, base->GetNumero(), annee, false);
    m->SetEntite(EntiteClasseEleves);
    m->SetPlages(0);  // the study hall between a day's first and last lessons
    return m;
  }
};

TEST_F(MinimiseurEcole, SansCoursDeplacableLeLancementFinitACentEtIgnoreLeChangementDEntite) {
  std::unique_ptr<TMinimiseurPermanence> m = Minimiseur();
  SuiviEssai suivi;
  suivi.Minimiseur = m.get();
  EXPECT_TRUE(m->Lancer(0, &suivi, false, true));
  EXPECT_EQ(m->NombreCoursATraiter(), 0u);
  ASSERT_FALSE(suivi.Pourcentages.empty());
  EXPECT_EQ(suivi.Pourcentages.back(), 100u);
  for (std::uint8_t e : suivi.Entites) EXPECT_EQ(e, EntiteClasseEleves);
  EXPECT_EQ(m->GetEntite(), EntiteClasseEleves);
  // Outside a run the entity changes.
  EXPECT_EQ(m->SetEntite(EntiteEleves), EntiteEleves);
}

TEST_F(MinimiseurEcole, UnLancementVideLesPlacesLesPlusChargees) {
  // The class in lessons at steps 0, 1 (imposed: they never move) and 5 of day 0: study hall
  // at steps 2 to 4.
  for (std::uint32_t pas : {0u, 1u}) {
    const std::uint32_t c = CoursA(GenreClasse, classe, pas);
    TypeCours article;
    ASSERT_TRUE(TCours::Lire(base, c, article));
    article.Etat = EC_Impose;
    ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), c, &article));
  }
  const std::uint32_t mobile = CoursA(GenreClasse, classe, 5);
  std::unique_ptr<TMinimiseurPermanence> m = Minimiseur();
  ASSERT_TRUE(m->Recalculer(true, false));
  ASSERT_EQ(m->Maximum(), 20u);
  ASSERT_EQ(m->NombreMaximum(), 3u);
  SuiviEssai suivi;
  EXPECT_TRUE(m->Lancer(0, &suivi, false, true));
  // Ceil of the mean: 60 students over the 6 places counted (the lessons at 0).
  EXPECT_EQ(m->CapaciteUtilisee(), 10u);
  const std::uint64_t apres = std::uint64_t{m->Maximum()} * 1000 + m->NombreMaximum();
  EXPECT_LT(apres, 20u * 1000 + 3) << "maximum " << m->Maximum() << " at " << m->NombreMaximum();
  EXPECT_EQ(suivi.Pourcentages.back(), 100u);
  EXPECT_NE(TCours::GetPlace(base, mobile), 5u);
}

}  // namespace
}  // namespace brevanor
