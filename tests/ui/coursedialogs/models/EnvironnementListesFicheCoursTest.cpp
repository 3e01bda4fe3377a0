// The course sheet lists' surroundings over a school built through the product's orders: the
// reason a change is refused, read from the base's periods and calendars, the sheet's courses
// and the windows' answers; the classes and parts a course of the sheet takes whole.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/EcolePeriodes.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/coursedialogs/models/InformationsFicheCours.h"
#include "ui/coursedialogs/models/ListesFicheCours.h"

namespace brevanor {

namespace {

using TDH = TypeDomaineHebdomadaire;

class EnvironnementListesFicheCoursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-envfiche-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(2, 2, 2, 4, 2);
    d.Groupes = 1;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    ASSERT_EQ(ecole.Groupes.size(), 1u);
    Dialogues.Base = base;
    Fenetres.TypeGroupeTravail = [this] { return Groupe; };
    Fenetres.GrilleZoomOuverte = [this] { return Zoom; };
    Fenetres.GrilleZoomMultiCalendriers = [this] { return MultiCalendriers; };
    Calendrier = essai::CalendrierParOrdre(base, "Trimestres");
    ASSERT_NE(Calendrier, 0u);
  }
  void TearDown() override { std::filesystem::remove_all(Dossier); }

  std::uint32_t Cours(const TDH& semaines, std::uint32_t calendrier) {
    return essai::CoursParOrdres(base, ecole.Professeurs[0], ecole.Matieres[0], semaines, calendrier);
  }
  void Ressources(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource, const TDH& semaines) {
    ASSERT_TRUE(essai::AjouterRessourceParOrdre(base, cours, genre, ressource, semaines));
  }
  void Fiche(std::initializer_list<std::uint32_t> cours, const TDH& semaines = TDH::AnneeEntiere()) {
    TypeFicheCours& f = Dialogues.FicheCours();
    f.Vider();
    for (const std::uint32_t c : cours) AjouterCoursFicheCours(Dialogues, c, true, f, semaines);
    f.Domaine = semaines;
  }
  std::optional<std::string> Message() { return MessageModificationImpossibleFiche(Env.FaitsModification()); }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TContexteDialoguesCours Dialogues;
  TFenetresFicheCours Fenetres;
  std::uint8_t Groupe = 4;
  bool Zoom = false, MultiCalendriers = false;
  std::uint32_t Calendrier = 0;
  TEnvironnementListesFicheCoursBase Env{Dialogues, &Fenetres};
};

TDH Semaines(int de, int a) { return TDH::Intervalle(de, a); }

}  // namespace

// The message follows the active period: none with one period or outside work groups 4 and 5;
// the several calendars of the zoomed grid first, then a closed active period, then courses
// with no week in it, else the calendars of the course and of the period.
TEST_F(EnvironnementListesFicheCoursTest, LeRefusSExpliqueParLaPeriodeActive) {
  ASSERT_EQ(TPeriode::Periodes(base).size(), 1u);
  EXPECT_FALSE(Message());

  const std::uint32_t t1 = essai::PeriodeActiveParOrdre(base, "T1", Semaines(1, 20), Calendrier);
  ASSERT_NE(t1, 0u);
  const std::uint32_t cours = Cours(TDH::AnneeEntiere(), Calendrier);
  const std::uint32_t tard = Cours(Semaines(30, 40), Calendrier);
  ASSERT_NE(cours, 0u);
  ASSERT_NE(tard, 0u);
  Fiche({cours});
  const std::string calendrier = TCalendrier::GetNom(base, Calendrier);
  EXPECT_FALSE(calendrier.empty());
  const std::string calendriers = TraduireOuCle("FicRubriCalendrierDuCours") + " : " + calendrier + "\n" +
                                  TraduireOuCle("FicRubriCalendrierPeriodeActive") + " : " + calendrier;
  struct {
    std::uint8_t groupe;
    bool zoom, multi;
    std::optional<std::string> attendu;
  } const cas[] = {
      {0, false, false, std::nullopt},
      {10, false, false, std::nullopt},
      {4, false, false, calendriers},
      {5, false, false, calendriers},
      // Several calendars count only while the zoomed grid is open.
      {4, false, true, calendriers},
      {4, true, true, TraduireOuCle("FicRubriPasDeModificationEnAffichageMulticalendrierAvecPeriodesDifferentes")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.groupe) + " " + std::to_string(c.zoom) + std::to_string(c.multi));
    Groupe = c.groupe;
    Zoom = c.zoom;
    MultiCalendriers = c.multi;
    EXPECT_EQ(Message(), c.attendu);
  }
  Groupe = 4;
  Zoom = MultiCalendriers = false;

  // A course with no week in the active period.
  Fiche({tard});
  EXPECT_EQ(Message(), TraduireOuCle("FicRubriEnsemblePeriodesCloturees"));
  Fiche({cours, tard});
  EXPECT_EQ(Message(), calendriers);

  // The active period closed: its name follows; the panel reads its open weeks as empty.
  TApplicationFicheCoursBase application(contexte, base->GetNumero(), &Fenetres);
  EXPECT_FALSE(application.SemainesActivesOuvertesVides());
  EXPECT_EQ(application.TypeGroupeTravail(), 4);
  ASSERT_TRUE(essai::CloturerPeriodeParOrdre(base, t1));
  EXPECT_EQ(Message(), TraduireOuCle("FicRubriPeriodeActiveCloturee") + " T1");
  EXPECT_TRUE(application.SemainesActivesOuvertesVides());
  // Back on the whole year (in no calendar), of which only weeks 1 to 20 are closed.
  essai::AfficherPeriode(base, TPeriode::NumeroAnneeComplete(base), TDH::AnneeEntiere());
  Fiche({cours});
  EXPECT_EQ(Message(), TraduireOuCle("FicRubriCalendrierDuCours") + " : " + calendrier + "\n" +
                           TraduireOuCle("FicRubriCalendrierPeriodeActive") + " : ");
}

// A class is taken whole by a course holding it, or a group of which it is a component, on
// all the course's weeks within the record's; a part through itself or its class.
TEST_F(EnvironnementListesFicheCoursTest, LesClassesEtPartiesPrisesEntieresSontCouvertes) {
  const std::uint32_t groupe = ecole.Groupes[0];
  std::vector<std::uint32_t> dansGroupe, horsGroupe;
  for (const std::uint32_t c : ecole.Classes)
    (TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, GenreClasse, c) ? dansGroupe : horsGroupe)
        .push_back(c);
  ASSERT_FALSE(dansGroupe.empty());
  ASSERT_GE(horsGroupe.size(), 2u);
  const auto partieDe = [&](std::uint32_t classe) {
    for (const std::uint32_t p : ecole.Parties)
      if (TAccesPartiesDeClasse::GetClasse(base, p) == classe) return p;
    return 0u;
  };
  const std::uint32_t moitie = horsGroupe[0], absente = horsGroupe[1];
  ASSERT_NE(partieDe(dansGroupe[0]), 0u);
  ASSERT_NE(partieDe(moitie), 0u);

  const std::uint32_t cours = Cours(TDH::AnneeEntiere(), 0);
  ASSERT_NE(cours, 0u);
  Ressources(cours, GenreGroupe, groupe, TDH::AnneeEntiere());
  Ressources(cours, GenreClasse, moitie, Semaines(1, 26));
  Fiche({cours});
  struct {
    std::uint8_t genre;
    std::uint32_t numero;
    bool couverte;
  } const cas[] = {
      {GenreClasse, dansGroupe[0], true},        {GenreClasse, moitie, false},
      {GenreClasse, absente, false},             {GenrePartieDeClasse, partieDe(dansGroupe[0]), true},
      {GenrePartieDeClasse, partieDe(moitie), false}, {GenrePartieDeClasse, partieDe(absente), false},
      {GenreProfesseur, ecole.Professeurs[0], true},  {GenreGroupe, groupe, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.genre) + ":" + std::to_string(c.numero));
    EXPECT_EQ(Env.RessourceCouverte(c.genre, c.numero), c.couverte);
  }
  // On the weeks the class has, the record's course takes it whole.
  Fiche({cours}, Semaines(1, 26));
  EXPECT_TRUE(Env.RessourceCouverte(GenreClasse, moitie));
  EXPECT_TRUE(Env.RessourceCouverte(GenrePartieDeClasse, partieDe(moitie)));
  // Without a base, nothing is greyed.
  Dialogues.Base = nullptr;
  EXPECT_TRUE(Env.RessourceCouverte(GenreClasse, absente));
}

}  // namespace brevanor
