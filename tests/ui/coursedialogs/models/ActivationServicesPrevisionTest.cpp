// The switch of forecast class services over a recording forecast stand-in: which lists have
// something to do, which question (if any) a deactivation asks, the confirmation switch, the
// order's own answer, and the question before a weighting change of an aligned service.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/objects/Classe.h"
#include "kernel/Traduire.h"
#include "model/orders/ResultatParCode.h"
#include "ui/coursedialogs/models/ActivationServicesPrevision.h"

namespace brevanor {

namespace {

// Services by number, their sub-services, the size of each subject alignment and of each
// alignment (by one of its subject alignments); every order recorded, those in Refuses refused.
class TPrevisionActivationEssai : public IServicesActivationPrevision {
 public:
  bool Service(std::uint32_t service, TServiceActivationPrev& s) override {
    const auto it = Services.find(service);
    if (it == Services.end()) return false;
    s = it->second;
    return true;
  }
  std::vector<std::uint32_t> ServicesFils(std::uint32_t pere) override { return Fils[pere]; }
  std::uint32_t NombreServicesAlignementMatiere(std::uint32_t a) override { return TailleMatiere[a]; }
  std::uint32_t NombreServicesAlignement(std::uint32_t a) override { return TailleAlignement[a]; }
  TResultat* ModifierDesactive(std::uint32_t service, bool desactive) override {
    Ordres.push_back({service, desactive});
    for (const std::uint32_t r : Refuses)
      if (r == service) return Creer<TResultatParCode>(140u, 3u, service);
    Services[service].Desactive = desactive;
    return nullptr;
  }
  // A father service with its sub-services (each given its subject alignment).
  void Pere(std::uint32_t pere, bool desactive, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& fils) {
    Services[pere] = {true, desactive, 0};
    for (const auto& [f, a] : fils) {
      Services[f] = {false, desactive, a};
      Fils[pere].push_back(f);
    }
  }
  std::map<std::uint32_t, TServiceActivationPrev> Services;
  std::map<std::uint32_t, std::vector<std::uint32_t>> Fils;
  std::map<std::uint32_t, std::uint32_t> TailleMatiere, TailleAlignement;
  std::vector<std::pair<std::uint32_t, bool>> Ordres;
  std::vector<std::uint32_t> Refuses;
};

class TQuestionsEssai : public IQuestionsActivation {
 public:
  bool ConfirmationsActives() override { return Confirmations; }
  bool Demander(const std::string& titre, const std::string& texte) override {
    Posees.push_back({titre, texte});
    return Reponse;
  }
  bool Confirmations = true, Reponse = true;
  std::vector<std::pair<std::string, std::string>> Posees;
};

class ActivationServicesPrevisionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Subject alignment 7 holds two services (aligned); 8 holds one (a teacher); 9 two again.
    P.TailleMatiere = {{7, 2}, {8, 1}, {9, 2}};
    P.TailleAlignement = {{7, 3}, {8, 1}, {9, 2}};
    P.Pere(1, false, {{11, 7}});          // aligned
    P.Pere(2, false, {{21, 0}});          // neither
    P.Pere(3, false, {{31, 8}});          // with a teacher
    P.Pere(4, true, {{41, 7}});           // deactivated, aligned
    P.Pere(5, false, {{51, 0}, {52, 9}});  // second sub-service aligned
    P.Pere(6, false, {{61, 7}, {62, 8}});  // aligned and with a teacher
  }
  bool Confirmer(const std::vector<std::uint32_t>& services, bool actif) {
    return ConfirmerActivationServices(P, Q, services, actif);
  }
  std::string Texte(const TClesQuestionDesactivation& c) {
    return TraduireOuCle(c.Ligne1) + "\r\n" + TraduireOuCle(c.Ligne2);
  }
  TPrevisionActivationEssai P;
  TQuestionsEssai Q;
};

}  // namespace

TEST_F(ActivationServicesPrevisionTest, ActiverNeDemandeJamais) {
  EXPECT_TRUE(Confirmer({4, 1}, true));
  EXPECT_FALSE(Confirmer({1, 2, 11}, true));  // none deactivated
  EXPECT_TRUE(Q.Posees.empty());
}

TEST_F(ActivationServicesPrevisionTest, RienAFaireSansQuestion) {
  EXPECT_FALSE(Confirmer({4}, false));         // already deactivated
  EXPECT_FALSE(Confirmer({11, 21, 99}, false));  // sub-services and a missing number
  EXPECT_TRUE(Confirmer({2}, false));           // neither aligned nor with a teacher
  EXPECT_TRUE(Q.Posees.empty());
}

TEST_F(ActivationServicesPrevisionTest, TextesSelonAlignesProfesseursEtNombre) {
  struct Cas {
    std::vector<std::uint32_t> Services;
    bool Alignes;
  };
  const std::vector<Cas> cas{
      {{1}, true},     // one aligned
      {{1, 2}, true},  // two, one aligned: the plural (the list counts whole)
      {{3}, false},    // one with a teacher
      {{3, 2}, false},
      {{1, 3}, true},  // aligned and with a teacher: the alignment texts
      {{6}, false},    // a sub-service with a teacher puts the father with the teachers
  };
  for (const Cas& c : cas) {
    Q.Posees.clear();
    EXPECT_TRUE(Confirmer(c.Services, false));
    ASSERT_EQ(Q.Posees.size(), 1u) << c.Services.size();
    const TClesQuestionDesactivation cles = ClesQuestionDesactivation(c.Alignes, c.Services.size());
    EXPECT_EQ(Q.Posees[0].first, TraduireOuCle(cles.Titre)) << c.Services[0] << "/" << c.Services.size();
    EXPECT_EQ(Q.Posees[0].second, Texte(cles));
  }
  const TClesQuestionDesactivation pluriel = ClesQuestionDesactivation(true, 2);
  EXPECT_STREQ(pluriel.Titre, "FicServiceClassePRVAttentionServicesDansAlignement");
  EXPECT_STREQ(pluriel.Ligne2, "FicServiceClassePRVConfirmezVousDesactivationDesServices");
  EXPECT_STREQ(ClesQuestionDesactivation(false, 1).Ligne1, "FicServiceClassePRVEnDesactivantCeServiceEnleverProf");
}

TEST_F(ActivationServicesPrevisionTest, NonArreteEtConfirmationsCoupeesNeDemandentPas) {
  Q.Reponse = false;
  EXPECT_FALSE(Confirmer({1}, false));
  Q.Posees.clear();
  Q.Confirmations = false;
  EXPECT_TRUE(Confirmer({1}, false));
  EXPECT_TRUE(Q.Posees.empty());
  // The weighting question is asked whatever the switch.
  EXPECT_FALSE(ConfirmerSiServiceDansAlignement(P, Q, 1, "Q?"));
  ASSERT_EQ(Q.Posees.size(), 1u);
  EXPECT_EQ(Q.Posees[0], (std::pair<std::string, std::string>{"", "Q?"}));
}

TEST_F(ActivationServicesPrevisionTest, QuestionPonderationSelonLAlignement) {
  // No sub-service in an alignment: no question. The first without alignment, the second
  // aligned: asked. A sub-service itself in an alignment of its own alone still counts.
  EXPECT_TRUE(ConfirmerSiServiceDansAlignement(P, Q, 2, "Q?"));
  EXPECT_TRUE(Q.Posees.empty());
  EXPECT_TRUE(ConfirmerSiServiceDansAlignement(P, Q, 5, "Q?"));
  EXPECT_EQ(Q.Posees.size(), 1u);
  EXPECT_TRUE(ConfirmerSiServiceDansAlignement(P, Q, 31, "Q?"));
  EXPECT_EQ(Q.Posees.size(), 2u);
}

TEST_F(ActivationServicesPrevisionTest, ChangementRepondLeSuccesDeLOrdre) {
  EXPECT_TRUE(ChangerActivationService(P, 1, false));
  EXPECT_TRUE(P.Services[1].Desactive);
  EXPECT_FALSE(ChangerActivationService(P, 1, false));  // already deactivated: nothing run
  EXPECT_FALSE(ChangerActivationService(P, 11, false));  // not a father
  EXPECT_TRUE(ChangerActivationService(P, 4, true));
  EXPECT_EQ(P.Ordres, (std::vector<std::pair<std::uint32_t, bool>>{{1, true}, {4, false}}));
  P.Refuses = {2};
  EXPECT_FALSE(ChangerActivationService(P, 2, false));
  // A line with a refused service answers false.
  P.Ordres.clear();
  EXPECT_FALSE(ChangerActivationServices(nullptr, P, {3, 2}, false));
  EXPECT_EQ(P.Ordres, (std::vector<std::pair<std::uint32_t, bool>>{{3, true}, {2, true}}));
  P.Refuses.clear();
  EXPECT_TRUE(ChangerActivationServices(nullptr, P, {2, 11}, false));
}

}  // namespace brevanor
