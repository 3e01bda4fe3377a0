// The main-teacher choice without a window: the questions composed for each council flag (an
// identity dictionary keeps the keys), the flags an answer clears, the click state of the
// frame, the teachers offered, and on a school built through the orders the validation with
// its nominations, each rolled back whole with the councils it unplaced when refused or raising.
#include "ui/resources/models/ProfesseursPrincipaux.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {
namespace {

std::string ppIdentite(std::string_view cle) { return std::string(cle); }

TEST(ProfesseursPrincipauxMessages, UnMessageParDrapeauxDuControleDesConseils) {
  struct Cas {
    std::uint32_t Drapeaux;
    TFormeMessagePP Forme;
    std::string Texte, Case, Question, Option1, Option2;
    bool Toujours;
  };
  const std::vector<Cas> cas{
      {0, TFormeMessagePP::Aucune, "", "", "", "", "", false},
      {0x24, TFormeMessagePP::AvecCase,
       "WinAffClasseNominationProfesseurNecessiteDepositionnement "
       "WinAffClasseProfesseurestdansdescoursetestobligatoire\r\nWinAffClasseConfirmerNominationEtDepositionnement",
       "WinAffClasseNepastenirCompteDesCours", "", "", "", false},
      {0x04, TFormeMessagePP::OuiNon,
       "WinAffClasseNominationProfesseurNecessiteDepositionnementCarConseils\r\n"
       "WinAffClasseConfirmerNominationEtDepositionnement",
       "", "", "", "", true},
      {0x20, TFormeMessagePP::AvecOptions, "WinAffClasseNominationProfesseurNecessiteraitDepositionnement", "",
       "WinAffClasseConfirmerNomination", "WinAffClasseEnDepositionnantLesConseils",
       "WinAffClasseSanstenirCompteDesCours", false},
  };
  for (const Cas& c : cas) {
    const TMessageProfPrincipal m = MessageNominationPP(c.Drapeaux, "DUPONT Jean", "3A", &ppIdentite);
    EXPECT_EQ(m.Forme, c.Forme) << c.Drapeaux;
    EXPECT_EQ(m.Texte, c.Texte) << c.Drapeaux;
    EXPECT_EQ(m.LibelleCase, c.Case) << c.Drapeaux;
    EXPECT_EQ(m.Question, c.Question) << c.Drapeaux;
    EXPECT_EQ(m.Option1, c.Option1) << c.Drapeaux;
    EXPECT_EQ(m.Option2, c.Option2) << c.Drapeaux;
    EXPECT_EQ(m.Toujours, c.Toujours) << c.Drapeaux;
    if (c.Forme == TFormeMessagePP::Aucune) continue;
    EXPECT_EQ(m.Titre, "DUPONT Jean / 3A");
    EXPECT_EQ(m.Genre, 1);
    EXPECT_EQ(m.Boutons, PPBoutonsOuiNon);
    // Shown with the confirmations on; with them off only the one always shown.
    EXPECT_TRUE(MessageProfPrincipalPose(m, true));
    EXPECT_EQ(MessageProfPrincipalPose(m, false), c.Toujours);
  }
}

TEST(ProfesseursPrincipauxMessages, LaReponseEfface_CeQueLUtilisateurAccepte) {
  struct Cas {
    std::uint32_t Drapeaux;
    TReponseProfPrincipal Reponse;
    std::uint32_t Apres, Contraintes;
  };
  const std::vector<Cas> cas{
      // Both: Yes unplaces the councils and takes the courses into account unless ticked.
      {0x24, {true, false, true}, 0x00, 0x24},
      {0x24, {true, true, true}, 0x20, 0x04},
      {0x24, {false, false, true}, 0x24, 0x00},
      {0x04, {true, false, true}, 0x00, 0x24},
      // The courses alone: the first option unplaces, the second keeps the courses.
      {0x20, {true, false, true}, 0x00, 0x24},
      {0x20, {true, false, false}, 0x20, 0x04},
      {0x00, {true, false, true}, 0x00, 0x24},
  };
  for (const Cas& c : cas) {
    const std::uint32_t apres = DrapeauxApresReponsePP(c.Drapeaux, c.Reponse);
    EXPECT_EQ(apres, c.Apres) << c.Drapeaux << " " << c.Reponse.Coche << c.Reponse.PremiereOption;
    EXPECT_EQ(ContraintesAHonorerPP(apres), c.Contraintes) << c.Drapeaux;
  }
}

TEST(ProfesseursPrincipauxMessages, RapportEtQuestionDeRetrait) {
  const TMessageProfPrincipal r = MessageConseilsDepositionnesPP(3, &ppIdentite);
  EXPECT_EQ(r.Forme, TFormeMessagePP::Ok);
  EXPECT_EQ(r.Texte, "FicheZOK_DecoChoixPPPourClasseConseilsDeClasseDepositionnes (3)");
  EXPECT_EQ(r.Genre, 3);
  EXPECT_EQ(r.Boutons, PPBoutonOk);
  EXPECT_TRUE(MessageProfPrincipalPose(r, false));
  const TMessageProfPrincipal q = MessageRetraitConseilsPP(
      "DUPONT", "3A", [](std::string_view) { return std::string("Retirer %s de %s ?"); });
  EXPECT_EQ(q.Texte, "Retirer DUPONT de 3A ?");
  EXPECT_EQ(q.Forme, TFormeMessagePP::OuiNon);
  EXPECT_TRUE(MessageProfPrincipalPose(q, false));
}

TEST(ProfesseursPrincipauxClics, DeuxChoisisPromotionEtTroisiemeIgnore) {
  struct Cas {
    std::uint32_t Premier, Second;
    int Position;
    std::uint32_t PremierApres, SecondApres;
  };
  // Offered: the no-teacher (1) at 0, then teachers 10, 11, 12.
  const std::vector<Cas> cas{
      {1, 1, 1, 10, 1},     // a first for a class without one
      {10, 1, 2, 10, 11},   // then the second
      {10, 11, 3, 10, 11},  // a third is ignored
      {10, 11, 1, 11, 1},   // the first clicked: the second is promoted
      {10, 11, 2, 10, 1},   // the second clicked: it leaves
      {10, 11, 0, 1, 1},    // the no-teacher empties both
      {1, 11, 3, 12, 11},   // no first: the teacher clicked becomes it
  };
  for (const Cas& c : cas) {
    TChoixProfsPrincipaux m(nullptr, 0);
    m.Vide = 1;
    m.Offerts = {1, 10, 11, 12};
    m.Premier = c.Premier;
    m.Second = c.Second;
    m.Cliquer(c.Position);
    EXPECT_EQ(m.Premier, c.PremierApres) << c.Premier << "," << c.Second << " @" << c.Position;
    EXPECT_EQ(m.Second, c.SecondApres) << c.Premier << "," << c.Second << " @" << c.Position;
  }
  TChoixProfsPrincipaux m(nullptr, 0);
  m.Vide = 1;
  m.Offerts = {1, 10, 11, 12};
  m.Premier = m.Second = 1;
  EXPECT_TRUE(m.EstCoche(0));
  m.Cliquer(2);
  EXPECT_FALSE(m.EstCoche(0));
  EXPECT_TRUE(m.EstCoche(2));
  EXPECT_FALSE(m.EstCoche(1));
}

// The council services' stand-in: answers from its fields, records what it was given; its
// nomination writes into the base (the class's information) as unplacing councils would.
class TConseilsEssai : public IConseilsProfPrincipal {
 public:
  bool VerifierNominationDansConseils(std::uint32_t professeur, std::uint32_t, std::uint8_t, std::uint32_t& drapeaux,
                                      std::uint32_t contraintes) override {
    Verifies.push_back(professeur);
    EXPECT_EQ(contraintes, PPContraintesNomination);
    drapeaux = Drapeaux;
    return Drapeaux == 0;
  }
  bool NommerDansConseils(std::uint32_t professeur, std::uint32_t classe, std::uint8_t, std::uint32_t contraintes,
                          std::uint32_t& depositionnes) override {
    Nommes.push_back(professeur);
    Contraintes.push_back(contraintes);
    if (Base != nullptr)
      EXPECT_TRUE(ProcedureClasseParNumero(TableClasse(Base), classe, nullptr, [&](TResultatParCode** r) {
        return ModifierInfosClasseCourante(TableClasse(Base), "conseils dépositionnés", r);
      }));
    if (Lever) throw std::runtime_error("panne des conseils");
    depositionnes = Depositionnes;
    return Reussite;
  }
  std::vector<TSessionConseil> SessionsConseils() override { return Sessions; }
  std::vector<std::uint32_t> CoursConseilsDeSession(std::uint32_t session) override {
    return session < CoursDeSession.size() ? CoursDeSession[session] : std::vector<std::uint32_t>{};
  }
  TNetBase* Base = nullptr;
  std::uint32_t Drapeaux = 0, Depositionnes = 0;
  bool Reussite = true, Lever = false;
  std::vector<std::uint32_t> Verifies, Nommes, Contraintes;
  std::vector<TSessionConseil> Sessions;
  std::vector<std::vector<std::uint32_t>> CoursDeSession;
};

class TQuestionsEssai : public IQuestionsProfPrincipal {
 public:
  TReponseProfPrincipal Poser(const TMessageProfPrincipal& m) override {
    Poses.push_back(m);
    if (Reponses.empty()) return {};
    const TReponseProfPrincipal r = Reponses.front();
    Reponses.erase(Reponses.begin());
    return r;
  }
  std::vector<TMessageProfPrincipal> Poses;
  std::vector<TReponseProfPrincipal> Reponses;
};

class ProfesseursPrincipauxBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-profsprincipaux-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(16, 1, 5, 2, 2), ecole))
        << ecole.Erreur;
    conseils.Base = base;
    c.Base = base;
    c.Conseils = &conseils;
    c.Questions = &questions;
    c.Traduire = &ppIdentite;
    classe = ecole.Classes[0];
    vide = TAccesProfesseurs::NumeroVide(base);
  }
  void TearDown() override {
    std::filesystem::remove_all(Dossier);
  }
  TypeClasse Classe() const {
    TypeClasse a;
    EXPECT_TRUE(TAccesClasses::LireArticle(base, classe, a));
    return a;
  }
  // The class's field names nobody: 0 or the empty teacher.
  bool SansProf(std::uint32_t p) const { return p == 0 || p == vide; }
  std::string Infos() const { return TAccesClasses::TexteInfos(base, classe); }
  std::uint32_t P(std::size_t i) const { return ecole.Professeurs[i]; }
  // The class's main teachers set through the orders, as the frame would start from them.
  void Donner(std::uint32_t premier, std::uint32_t second) {
    TNetGenre* t = TableClasse(base);
    ASSERT_TRUE(ProcedureClasseParNumero(t, classe, nullptr, [&](TResultatParCode** r) {
      return ModifierProfPrincipalClasseCourante(t, premier, r);
    }));
    ASSERT_TRUE(ProcedureClasseParNumero(t, classe, nullptr, [&](TResultatParCode** r) {
      return ModifierProfPrincipal2ClasseCourante(t, second, r);
    }));
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TConseilsEssai conseils;
  TQuestionsEssai questions;
  TContexteProfPrincipal c;
  std::uint32_t classe = 0, vide = 0;
};

TEST_F(ProfesseursPrincipauxBaseTest, EquipeOuTousLesProfesseursSaufLeNonDesigne) {
  TChoixProfsPrincipaux m(base, classe);
  m.Initialiser();
  EXPECT_TRUE(m.Equipe);
  std::vector<int> positions;
  // The team: the teachers of the class's own courses.
  std::set<std::uint32_t> attendue;
  for (const std::uint32_t cours : ecole.Cours)
    if (TRelationCoursRessource::Existe(base, cours, GenreClasse, classe))
      for (const std::uint32_t p : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
               base, cours, GenreProfesseur, TypeDomaineHebdomadaire::AnneeEntiere()))
        attendue.insert(p);
  ASSERT_FALSE(attendue.empty());
  ASSERT_EQ(m.Remplir(positions, false), static_cast<int>(attendue.size()) + 1);
  EXPECT_EQ(m.Offerts.front(), vide);
  EXPECT_EQ(std::set<std::uint32_t>(m.Offerts.begin() + 1, m.Offerts.end()), attendue);
  EXPECT_TRUE(std::is_sorted(m.Offerts.begin() + 1, m.Offerts.end()));
  EXPECT_EQ(m.TexteItem(1, 0, &ppIdentite), "FicheZOK_DecoChoixPPPourClasseAucun");
  EXPECT_EQ(m.TexteItem(1, 1, &ppIdentite), TAccesProfesseurs::GetNomFormate(base, m.Offerts[1], 5));
  EXPECT_EQ(m.TexteItem(0, 1, &ppIdentite), "");

  // Unticked, remapping: every teacher but the not-designated one, the selected teacher followed.
  const std::uint32_t suivi = m.Offerts[1];
  positions = {1};
  m.Equipe = false;
  const int n = m.Remplir(positions, true);
  const std::uint32_t nonDesigne = TAccesProfesseurs::NumeroNonDesigne(base);
  ASSERT_NE(nonDesigne, 0u);
  EXPECT_EQ(m.PositionDe(nonDesigne), -1);
  EXPECT_EQ(n, static_cast<int>(ecole.Professeurs.size()) + 1);
  for (const std::uint32_t p : ecole.Professeurs) EXPECT_GE(m.PositionDe(p), 1) << p;
  ASSERT_EQ(positions.size(), 1u);
  EXPECT_EQ(m.Professeur(positions[0]), suivi);
}

TEST_F(ProfesseursPrincipauxBaseTest, ValidationPromotionEtSecondDevenuPremier) {
  Donner(P(0), P(1));
  TChoixProfsPrincipaux m(base, classe);
  m.Initialiser();
  EXPECT_EQ(m.Premier, P(0));
  EXPECT_EQ(m.Second, P(1));
  m.Equipe = false;
  std::vector<int> positions;
  (void)m.Remplir(positions, false);
  // The first clicked: the second is promoted and stays the only one.
  m.Cliquer(m.PositionDe(P(0)));
  ASSERT_TRUE(m.Valider(c));
  EXPECT_EQ(Classe().ProfPrincipal, P(1));
  EXPECT_TRUE(SansProf(Classe().ProfPrincipal2));
  // The no-teacher: both cleared.
  m.Initialiser();
  m.Equipe = false;
  (void)m.Remplir(positions, false);
  m.Cliquer(0);
  ASSERT_TRUE(m.Valider(c));
  EXPECT_TRUE(SansProf(Classe().ProfPrincipal));
  EXPECT_TRUE(SansProf(Classe().ProfPrincipal2));
  EXPECT_TRUE(questions.Poses.empty());
}

TEST_F(ProfesseursPrincipauxBaseTest, UnPremierRefuseLaisseLeSecondDevenirPremier) {
  // A class without main teacher: two chosen, the first's nomination refused at its question.
  TChoixProfsPrincipaux m(base, classe);
  m.Initialiser();
  m.Equipe = false;
  std::vector<int> positions;
  (void)m.Remplir(positions, false);
  m.Cliquer(m.PositionDe(P(2)));
  m.Cliquer(m.PositionDe(P(3)));
  m.Cliquer(m.PositionDe(P(4)));  // a third: ignored
  EXPECT_EQ(m.Premier, P(2));
  EXPECT_EQ(m.Second, P(3));
  conseils.Drapeaux = 0x04;  // always asked
  questions.Reponses = {{false, false, true}, {true, false, true}};
  c.AfficherConfirmations = false;
  conseils.Depositionnes = 2;
  ASSERT_TRUE(m.Valider(c));
  EXPECT_EQ(Classe().ProfPrincipal, P(3));
  EXPECT_TRUE(SansProf(Classe().ProfPrincipal2));
  EXPECT_EQ(conseils.Nommes, (std::vector<std::uint32_t>{P(3)}));
  // Two questions, then the report of the councils unplaced with their count.
  ASSERT_EQ(questions.Poses.size(), 3u);
  EXPECT_EQ(questions.Poses[0].Titre, TAccesProfesseurs::GetNomFormate(base, P(2), 2) + " / C1");
  EXPECT_EQ(questions.Poses[2].Texte, "FicheZOK_DecoChoixPPPourClasseConseilsDeClasseDepositionnes (2)");
}

TEST_F(ProfesseursPrincipauxBaseTest, ConflitAvecLesConseils_LaCaseGardeLesCours) {
  conseils.Drapeaux = 0x24;
  questions.Reponses = {{true, true, true}};
  std::uint32_t depositionnes = 0;
  ASSERT_TRUE(NommerProfPrincipal(c, P(0), classe, depositionnes));
  ASSERT_EQ(questions.Poses.size(), 1u);
  EXPECT_EQ(questions.Poses[0].Forme, TFormeMessagePP::AvecCase);
  EXPECT_EQ(questions.Poses[0].LibelleCase, "WinAffClasseNepastenirCompteDesCours");
  // Ticked: the councils unplaced, the teacher's courses kept.
  EXPECT_EQ(conseils.Contraintes, (std::vector<std::uint32_t>{PPConseilsADepositionner}));
  // With the confirmations off: nothing asked, both honoured.
  c.AfficherConfirmations = false;
  ASSERT_TRUE(NommerProfPrincipal(c, P(0), classe, depositionnes));
  EXPECT_EQ(questions.Poses.size(), 1u);
  EXPECT_EQ(conseils.Contraintes.back(), PPContraintesNomination);
  // The courses alone, the second option: the courses kept; No: no nomination at all.
  c.AfficherConfirmations = true;
  conseils.Drapeaux = 0x20;
  questions.Reponses = {{true, false, false}, {false, false, true}};
  ASSERT_TRUE(NommerProfPrincipal(c, P(1), classe, depositionnes));
  EXPECT_EQ(questions.Poses.back().Forme, TFormeMessagePP::AvecOptions);
  EXPECT_EQ(conseils.Contraintes.back(), PPConseilsADepositionner);
  const std::size_t nommes = conseils.Nommes.size();
  EXPECT_FALSE(NommerProfPrincipal(c, P(1), classe, depositionnes));
  EXPECT_EQ(conseils.Nommes.size(), nommes);
}

TEST_F(ProfesseursPrincipauxBaseTest, UneNominationRefuseeOuEnPanneDefaitLesConseilsDepositionnes) {
  const std::string avant = Infos();
  std::uint32_t depositionnes = 0;
  conseils.Depositionnes = 4;
  // The main-teacher order refused: the councils' change undone with it.
  EXPECT_FALSE(NommerProfPrincipal(c, P(0), classe, depositionnes, [] { return false; }));
  EXPECT_EQ(Infos(), avant);
  EXPECT_EQ(depositionnes, 0u);
  // A refused main-teacher order through the frame: a teacher that does not exist.
  TChoixProfsPrincipaux m(base, classe);
  m.Initialiser();
  m.Premier = 60000;
  ASSERT_TRUE(m.Valider(c));
  EXPECT_EQ(Infos(), avant);
  EXPECT_TRUE(SansProf(Classe().ProfPrincipal));
  // An exception: rolled back, passed on.
  conseils.Lever = true;
  EXPECT_THROW((void)NommerProfPrincipal(c, P(0), classe, depositionnes), std::runtime_error);
  EXPECT_EQ(Infos(), avant);
  conseils.Lever = false;
  // Done: kept, counted.
  ASSERT_TRUE(NommerProfPrincipal(c, P(0), classe, depositionnes, [&] {
    TNetGenre* t = TableClasse(base);
    return ProcedureClasseParNumero(t, classe, nullptr,
                                    [&](TResultatParCode** r) { return ModifierProfPrincipalClasseCourante(t, P(0), r); });
  }));
  EXPECT_EQ(Infos(), "conseils dépositionnés");
  EXPECT_EQ(Classe().ProfPrincipal, P(0));
  EXPECT_EQ(depositionnes, 4u);
}

TEST_F(ProfesseursPrincipauxBaseTest, EnConsultationRienNeChange) {
  c.Consultation = true;
  TChoixProfsPrincipaux m(base, classe);
  m.Initialiser();
  m.Premier = P(0);
  EXPECT_FALSE(m.Valider(c));
  EXPECT_TRUE(SansProf(Classe().ProfPrincipal));
  EXPECT_TRUE(conseils.Nommes.empty());
}

TEST_F(ProfesseursPrincipauxBaseTest, RetraitDesConseilsAVenirSeulement) {
  // A course of the class with its teacher stands for a council course.
  std::uint32_t cours = 0, professeur = 0;
  for (const std::uint32_t k : ecole.Cours)
    if (cours == 0 && TRelationCoursRessource::Existe(base, k, GenreClasse, classe)) {
      const auto profs = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
          base, k, GenreProfesseur, TypeDomaineHebdomadaire::AnneeEntiere());
      if (!profs.empty()) {
        cours = k;
        professeur = profs.front();
      }
    }
  ASSERT_NE(cours, 0u);
  contexte.DefinirHorloge([] { return 46000.0; });
  conseils.CoursDeSession = {{}, {cours}};
  // A past session: nothing asked, nothing deleted.
  conseils.Sessions = {{1, 45999.0}};
  EXPECT_FALSE(RetirerProfesseurDesConseilsDeClasse(c, professeur, classe));
  EXPECT_TRUE(questions.Poses.empty());
  // To come: asked always; No keeps, Yes deletes.
  conseils.Sessions = {{1, 46001.0}};
  c.AfficherConfirmations = false;
  questions.Reponses = {{false, false, true}, {true, false, true}};
  EXPECT_FALSE(RetirerProfesseurDesConseilsDeClasse(c, professeur, classe));
  EXPECT_TRUE(TRelationCoursRessource::Existe(base, cours, GenreProfesseur, professeur));
  EXPECT_TRUE(RetirerProfesseurDesConseilsDeClasse(c, professeur, classe));
  EXPECT_FALSE(TRelationCoursRessource::Existe(base, cours, GenreProfesseur, professeur));
  ASSERT_EQ(questions.Poses.size(), 2u);
  EXPECT_EQ(questions.Poses[0].Texte, "WinAffEquipePedagogiqueConfirmSupprProfDansConseil");
}

}  // namespace
}  // namespace brevanor::test
