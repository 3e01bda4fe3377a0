// The characteristics the course evaluation keeps by (course, weeks) over a base's own source:
// at every poll of an automatic placement of a school with fathers and subject constraints, and
// after each change of what they read, every course's kept answer is the one computed again.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsMoteurSurBase.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/search/InterfacesCalcul.h"
#include "engine/search/PiloteCalcul.h"
#include "model/courses/Cours.h"
#include "model/reference/classparts/PartiesDeClasse.h"

namespace brevanor {
namespace {

// The odd weeks of the year.
constexpr TMotSemaines impaires = [] {
  TMotSemaines m = 0;
  for (std::int32_t s = 1; s <= 52; s += 2) m |= MotSemaine(s);
  return m;
}();

class CaracteristiquesGardeesEssai : public essai::TPetiteEcoleAvecPeresEssai {
 protected:
  TEvaluationCours& Evaluateur() { return EvaluationCours(contexte, 0); }

  // Subject constraints in every class between the subjects taken two by two, of a kind that
  // depends on the class, so that classes count their neighbours differently.
  void ContraindreMatieres() {
    TNetGenre* t = TContrainteMatiereClasse::Table(base);
    ASSERT_NE(t, nullptr);
    for (std::size_t k = 0; k < ecole.Classes.size(); ++k)
      for (std::size_t i = 0; i + 1 < ecole.Matieres.size(); ++i)
        for (std::size_t j = i + 1; j < ecole.Matieres.size(); j += 1 + k) {
          TypeContrainteMatiereClasse c = TContrainteMatiereClasse::Initialiser();
          c.NumeroClasse = ecole.Classes[k];
          c.NumeroMatiere1 = ecole.Matieres[i];
          c.NumeroMatiere2 = ecole.Matieres[j];
          c.Incompatibilite = static_cast<std::uint8_t>(1 + (i + j + k) % 3);
          std::uint32_t n = 0;
          ASSERT_EQ(t->Creer(&c, n), nullptr);
        }
  }

  // Each course's kept answer on the year and on the odd weeks against the one computed again:
  // the first difference, described (empty when none). The answers, kept ones, in `reponses`.
  std::string Comparer(std::vector<TCaracteristiquesCours>* reponses = nullptr) {
    TEvaluationCours& e = Evaluateur();
    if (e.Evaluation() == nullptr) return "";
    if (reponses != nullptr) reponses->clear();
    for (const std::uint32_t c : ecole.Cours)
      for (const TMotSemaines w : {MotAnnee, impaires}) {
        const TCaracteristiquesCours gardee = e.CaracteristiquesCours(c, w);
        const TCaracteristiquesCours calculee = e.CaracteristiquesCoursCalculees(c, w);
        if (gardee.Ressources != calculee.Ressources || gardee.Voisins != calculee.Voisins) {
          std::ostringstream o;
          o << "course " << c << ", weeks " << w << ": kept " << gardee.Ressources << "/" << gardee.Voisins
            << ", computed " << calculee.Ressources << "/" << calculee.Voisins;
          return o.str();
        }
        if (reponses != nullptr) reponses->push_back(gardee);
        if (calculee.Voisins != 0) ++AvecVoisins;
      }
    return "";
  }

  // A change made after every course's answer was kept: the answers then are those computed
  // again, and at least one of them is not the one kept before.
  template <class F>
  void VerifierApres(const char* quoi, F&& changer) {
    std::vector<TCaracteristiquesCours> avant, apres;
    ASSERT_EQ(Comparer(&avant), "") << quoi;
    changer();
    ASSERT_EQ(Comparer(&apres), "") << quoi;
    ASSERT_EQ(avant.size(), apres.size());
    std::size_t changees = 0;
    for (std::size_t i = 0; i < avant.size(); ++i)
      changees += avant[i].Ressources != apres[i].Ressources || avant[i].Voisins != apres[i].Voisins ? 1 : 0;
    EXPECT_GT(changees, 0u) << quoi << ": the change moved no answer, so it shows nothing";
  }

  std::size_t AvecVoisins = 0;
};

// A follower of the placement comparing the answers at each poll; it stops the placement at
// the first difference, or past a bound of polls.
class TSuiviComparaisonEssai : public TObjetInterfacable, public ISuiviCalculPlacement {
  BV_CLASSE(TSuiviComparaisonEssai)

 public:
  explicit TSuiviComparaisonEssai(std::function<std::string()> comparer)
      : TObjetInterfacable(nullptr, false), Comparer(std::move(comparer)) {}
  bool EstInterrompu() override {
    ++Sondages;
    if (Difference.empty()) Difference = Comparer();
    return !Difference.empty() || Sondages > Borne;
  }
  void MontrerCoursPlace(std::uint32_t, std::int32_t) override {}
  void ChangerPhase(std::uint8_t, bool) override {}
  void ActualiserAvancement() override {}
  void AfficherReste(std::uint32_t) override {}
  void AvancerJauge(std::int32_t) override {}
  std::function<std::string()> Comparer;
  std::string Difference;
  std::uint64_t Sondages = 0, Borne = 20'000;
};

// Along a whole placement (courses placed, moved and taken off in nested transactions rolled
// back or kept), at each poll, every course's kept answer is the one computed again.
TEST_F(CaracteristiquesGardeesEssai, LesReponsesGardeesSontCellesCalculeesToutAuLongDUnPlacement) {
  ASSERT_NO_FATAL_FAILURE(ContraindreMatieres());
  ExtraireTousLesCours(contexte, 0);
  TSuiviComparaisonEssai suivi([this] { return Comparer(); });
  LancerPlacementAutomatique(contexte, 0, &suivi, 0);
  EXPECT_EQ(suivi.Difference, "");
  EXPECT_LE(suivi.Sondages, suivi.Borne) << "the automatic placement did not end within its bound";
  EXPECT_GT(suivi.Sondages, 10u);
  EXPECT_GT(AvecVoisins, 0u) << "no course has a neighbour: the comparison shows nothing";
  std::size_t places = 0;
  for (const std::uint32_t c : ecole.Cours) places += TCours::GetEtat(base, c) == EC_Pose ? 1 : 0;
  EXPECT_GT(places, 0u);
}

// After the answers were kept: a course's subject, a subject constraint's kind, a class part's
// class and a course's status, each changed in its record, give the answers computed again.
TEST_F(CaracteristiquesGardeesEssai, ChaqueChangementDeCeQuElleLitRenouvelleLesReponses) {
  ASSERT_NO_FATAL_FAILURE(ContraindreMatieres());
  ExtraireTousLesCours(contexte, 0);
  ASSERT_GE(ecole.Matieres.size(), 3u);
  ASSERT_GE(ecole.Parties.size(), 4u);
  void* cours = Table(GenreCours.Nom);
  // The subject of every course of the first subject: the neighbours of that subject are gone.
  VerifierApres("a course's subject", [&] {
    for (const std::uint32_t c : ecole.Cours)
      if (TCours::GetMatiere(base, c) == ecole.Matieres[0])
        Reecrire<TypeCours>(cours, c, [&](TypeCours& a) { a.Matiere = ecole.Matieres.back(); });
  });
  VerifierApres("a subject constraint's kind", [&] {
    void* t = TContrainteMatiereClasse::Table(base)->Curseur();
    for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(t); ++p) {
      const std::uint32_t n = TypeQo::ArticleALaPosition(t, p, 0);
      Reecrire<TypeContrainteMatiereClasse>(t, n, [](TypeContrainteMatiereClasse& k) {
        k.Incompatibilite = static_cast<std::uint8_t>(k.Incompatibilite == 2 ? 1 : 2);
      });
    }
  });
  VerifierApres("a class part's class", [&] {
    for (std::size_t i = 0; i + 1 < ecole.Parties.size(); i += 2)
      Reecrire<TypePartieDeClasse>("PARTIEDECLASSE", ecole.Parties[i],
                                   [&](TypePartieDeClasse& p) { p.Classe = ecole.Classes.back(); });
  });
  VerifierApres("a course's status", [&] {
    for (std::size_t i = 0; i < ecole.Cours.size(); i += 3)
      Reecrire<TypeCours>(cours, ecole.Cours[i], [](TypeCours& a) { a.StatutCours = SC_Permanence; });
  });
}

}  // namespace
BV_DEFINIR_CLASSE(TSuiviComparaisonEssai, TObjetInterfacable, ISuiviCalculPlacement, IInterruptible)
}  // namespace brevanor
