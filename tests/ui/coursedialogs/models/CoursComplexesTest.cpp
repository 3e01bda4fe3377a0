// The complex courses dialog without a window, over a small school built through the product's
// orders: the stored distribution mode read as the dialog's, the check boxes enabled by the
// modes a course allows, the three states (precisions, sessions, mixture), distributing a
// course and cancelling it by unticking its mode, the question on week-by-week arrangements
// asked whatever the confirmation preference, the question on closing, the read-only rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/constraints/MoteurBase.h"
#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/coursedialogs/models/CoursComplexes.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/grid/models/OutilsContenu.h"

using namespace brevanor;

namespace {

using TDH = TypeDomaineHebdomadaire;

struct TApplicationEssai : IApplicationCoursComplexes {
  bool Amenagements = false;
  bool Confirmations = true;
  bool NePlusAfficher = false;
  std::int32_t ReponseFermer = 3;
  bool CaseCochee = false;
  std::int32_t QuestionsFermer = 0;
  bool SansAmenagements(std::uint32_t, const TDH&) override { return !Amenagements; }
  bool ConfirmationsActives() override { return Confirmations; }
  bool NePlusAfficherChoixModeRepartition() override { return NePlusAfficher; }
  void DefinirNePlusAfficherChoixModeRepartition(bool v) override { NePlusAfficher = v; }
  std::int32_t ConfirmerAvecCase(const std::string&, const std::string&, const std::string&, bool& cochee) override {
    ++QuestionsFermer;
    cochee = CaseCochee;
    return ReponseFermer;
  }
};

class CoursComplexesTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    DialoguesDonnees(Contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                        const std::string& titre) {
      Messages.push_back(titre + "|" + texte);
      return Reponses.empty() ? 1 : [this] {
        const std::int32_t r = Reponses.front();
        Reponses.erase(Reponses.begin());
        return r;
      }();
    };
  }
  void TearDown() override {
    Modele.reset();
    LibererMoteurBase(Contexte, 0);
  }
  // A course of the first subject for the teachers and classes given, two steps long.
  std::uint32_t Complexe(const std::vector<std::uint32_t>& professeurs, const std::vector<std::uint32_t>& classes) {
    return CreerCoursContenu(Ecole.Matieres[0], professeurs, {{GenreClasse, classes}}, 2);
  }
  TModeleCoursComplexes& Ouvrir(const std::vector<std::uint32_t>& cours, bool modification = true) {
    Modele.reset();
    Fiche.Vider();
    for (const std::uint32_t c : cours) Fiche.Cours.Inserer(c);
    Fiche.Domaine = TDH::AnneeEntiere();
    Modele = std::make_unique<TModeleCoursComplexes>(Contexte, 0, Fiche, App, modification);
    Modele->Actualiser();
    Modele->NotifierModification(true);
    return *Modele;
  }

  TApplicationEssai App;
  TypeFicheCours Fiche;
  std::unique_ptr<TModeleCoursComplexes> Modele;
  std::vector<std::string> Messages;
  std::vector<std::int32_t> Reponses;
};

TEST(ModeDialogue, ModeReelLuCommeLeDialogue) {
  const std::pair<std::uint8_t, std::uint8_t> cas[] = {
      {0, 1}, {1, 1}, {3, 2}, {6, 2}, {2, 3}, {7, 3}, {4, 4}, {5, 5}, {8, 5}, {0x81, 1}, {0x84, 4}, {0x87, 3},
  };
  for (const auto& [stocke, attendu] : cas) EXPECT_EQ(ModeDialogueDeModeReel(stocke), attendu) << int(stocke);
}

TEST_F(CoursComplexesTest, UnSeulProfesseurDesactiveLesModesUnEtQuatre) {
  TModeleCoursComplexes& m = Ouvrir({Complexe({Ecole.Professeurs[0]}, {Ecole.Classes[0], Ecole.Classes[1]})});
  EXPECT_EQ(m.Panneau, EPanneauCoursComplexes::Precisions);
  EXPECT_FALSE(m.CasesActives[0]);
  EXPECT_FALSE(m.CasesActives[3]);
  EXPECT_TRUE(m.CasesActives[1] || m.CasesActives[2]);
  EXPECT_EQ(m.Memo.size(), 4u);
  EXPECT_EQ(m.CleTitreListe, "FicCoursComplexeConstitutionPrecision");
  EXPECT_TRUE(m.InitPrecisionsVisible);
  EXPECT_TRUE(m.EditionPrecisions);
  EXPECT_FALSE(m.ResetActif);  // no course has a mode yet
}

TEST_F(CoursComplexesTest, RepartirPuisDecocherLaisseLeCoursSimple) {
  const std::uint32_t c =
      Complexe({Ecole.Professeurs[0], Ecole.Professeurs[1]}, {Ecole.Classes[0], Ecole.Classes[1]});
  TModeleCoursComplexes& m = Ouvrir({c});
  ASSERT_TRUE(m.CasesActives[0]);
  m.ClicRepartition(1, true);
  ASSERT_EQ(TCours::GetParente(Base, c), 1) << (Messages.empty() ? "" : Messages.back());
  EXPECT_EQ(m.Panneau, EPanneauCoursComplexes::Seances);
  EXPECT_EQ(m.CleTitreListe, "FicCoursComplexeSeancesEnseignement");
  EXPECT_EQ(m.Cases[0], EEtatCaseMode::Cochee);
  EXPECT_TRUE(m.ResetActif);
  EXPECT_FALSE(m.EditionPrecisions);
  EXPECT_TRUE(m.VueAffichee);
  ASSERT_EQ(m.Listes.Seances.Nombre(), 2u);  // one session per teacher
  for (std::size_t i = 0; i < 2; ++i) {
    const std::uint32_t fils = TListesPrecisionsSeances::CoursDeCleSeance(m.Listes.Seances[i].Cle);
    EXPECT_EQ(TCours::GetCoursPere(Base, fils), c);
    EXPECT_FALSE(m.Listes.Seances[i].Cellules[CPProf].empty());
    // The shared classes go to the sessions as generated class parts.
    EXPECT_FALSE(m.Listes.Seances[i].Cellules[CPPartie].empty());
  }
  // A session chosen elsewhere is found in the list by its child course.
  const std::uint32_t second = TListesPrecisionsSeances::CoursDeCleSeance(m.Listes.Seances[1].Cle);
  m.NotifierSelectionSeance(second, false);
  EXPECT_EQ(m.LigneSeanceSelectionnee, std::optional<std::size_t>(1));
  m.NotifierSelectionSeance(0, false);
  EXPECT_FALSE(m.LigneSeanceSelectionnee.has_value());
  // Unticking the only ticked mode cancels the distribution.
  m.ClicRepartition(1, false);
  EXPECT_EQ(TCours::GetParente(Base, c), 0);
  EXPECT_TRUE(TCours::GetCoursFils(Base, c).empty());
  EXPECT_EQ(m.Panneau, EPanneauCoursComplexes::Precisions);
  EXPECT_EQ(m.Cases[0], EEtatCaseMode::NonCochee);
  EXPECT_EQ(m.Listes.Seances.Nombre(), 0u);
  EXPECT_TRUE(Messages.empty()) << Messages.front();
}

TEST_F(CoursComplexesTest, DeuxCoursDontUnRepartiNeMontrentQueLExplication) {
  const std::uint32_t a =
      Complexe({Ecole.Professeurs[0], Ecole.Professeurs[1]}, {Ecole.Classes[0], Ecole.Classes[1]});
  const std::uint32_t b =
      Complexe({Ecole.Professeurs[0], Ecole.Professeurs[1]}, {Ecole.Classes[0], Ecole.Classes[1]});
  Ouvrir({a}).AppliquerModeRepartition(1);
  ASSERT_EQ(TCours::GetParente(Base, a), 1);
  TModeleCoursComplexes& m = Ouvrir({a, b});
  EXPECT_EQ(m.Panneau, EPanneauCoursComplexes::Mixte);
  EXPECT_TRUE(m.CleTitreListe.empty());
  EXPECT_EQ(m.Memo, std::vector<std::string>{"FicCoursComplexeGrilleInvisibleMultiSelection"});
  EXPECT_FALSE(m.PanneauVisuActif);
  // One course in mode 1, one without mode: the box is greyed.
  EXPECT_EQ(m.Cases[0], EEtatCaseMode::Grisee);
  // Reset cancels both.
  m.ClicRepartition(0, false);
  EXPECT_EQ(TCours::GetParente(Base, a), 0);
  EXPECT_EQ(m.Panneau, EPanneauCoursComplexes::Precisions);
}

TEST_F(CoursComplexesTest, AmenagementsDemandesMemeSansConfirmations) {
  const std::uint32_t c =
      Complexe({Ecole.Professeurs[0], Ecole.Professeurs[1]}, {Ecole.Classes[0], Ecole.Classes[1]});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, c, 0, 2, TDH::AnneeEntiere(), 0, 3)));
  App.Amenagements = true;
  App.Confirmations = false;
  TModeleCoursComplexes& m = Ouvrir({c});
  Reponses = {7};  // No: nothing is done and the boxes come back
  m.ClicRepartition(1, true);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find(TraduireOuCle("FicCoursComplexeConfirmSuppressionAmenagements")), std::string::npos);
  EXPECT_EQ(TCours::GetParente(Base, c), 0);
  EXPECT_EQ(m.Cases[0], EEtatCaseMode::NonCochee);
  Reponses = {6};
  m.ClicRepartition(1, true);
  EXPECT_EQ(Messages.size(), 2u);
  EXPECT_EQ(TCours::GetParente(Base, c), 1);
}

TEST_F(CoursComplexesTest, FermerSurUnCoursARepartirDemandeEtSeulNonFerme) {
  const std::uint32_t c =
      Complexe({Ecole.Professeurs[0], Ecole.Professeurs[1]}, {Ecole.Classes[0], Ecole.Classes[1]});
  TModeleCoursComplexes& m = Ouvrir({c});
  const std::pair<std::int32_t, bool> cas[] = {{6, false}, {2, false}, {3, true}};
  for (const auto& [reponse, ferme] : cas) {
    App.ReponseFermer = reponse;
    EXPECT_EQ(m.Fermer(), ferme) << reponse;
  }
  EXPECT_EQ(App.QuestionsFermer, 3);
  // The box ticked: the question is not asked again.
  App.CaseCochee = true;
  App.ReponseFermer = 6;
  EXPECT_FALSE(m.Fermer());
  EXPECT_TRUE(App.NePlusAfficher);
  EXPECT_TRUE(m.Fermer());
  EXPECT_EQ(App.QuestionsFermer, 4);
  // Two courses: no question.
  App.NePlusAfficher = false;
  TModeleCoursComplexes& deux = Ouvrir({c, Complexe({Ecole.Professeurs[0], Ecole.Professeurs[1]}, {Ecole.Classes[0]})});
  EXPECT_TRUE(deux.Fermer());
  EXPECT_EQ(App.QuestionsFermer, 4);
  // A simple course of one teacher stands as it is, though a fortnight mode could apply to it.
  TModeleCoursComplexes& seul = Ouvrir({Complexe({Ecole.Professeurs[0]}, {Ecole.Classes[0], Ecole.Classes[1]})});
  ASSERT_TRUE(seul.CasesActives[1] || seul.CasesActives[2]);
  App.ReponseFermer = 6;
  EXPECT_TRUE(seul.Fermer());
  EXPECT_EQ(App.QuestionsFermer, 4);
}

TEST_F(CoursComplexesTest, UnCoursRefuseNArretePasLesAutres) {
  const std::uint32_t a =
      Complexe({Ecole.Professeurs[0], Ecole.Professeurs[1]}, {Ecole.Classes[0], Ecole.Classes[1]});
  const std::uint32_t b = Complexe({Ecole.Professeurs[0]}, {Ecole.Classes[0], Ecole.Classes[1]});
  TModeleCoursComplexes& m = Ouvrir({a, b});
  m.AppliquerModeRepartition(1);  // the standard mode needs two teachers
  EXPECT_EQ(TCours::GetParente(Base, a), 1);
  EXPECT_EQ(TCours::GetParente(Base, b), 0);
  EXPECT_TRUE(TCours::GetCoursFils(Base, b).empty());
  ASSERT_FALSE(Messages.empty());
  EXPECT_NE(Messages.back().find(Formater(TraduireOuCle("FicCoursComplexeEchecRepartitionNsurM"), {1, 2})),
            std::string::npos)
      << Messages.back();
  EXPECT_EQ(m.Panneau, EPanneauCoursComplexes::Mixte);
  // Alone, the refused course says why under the one-course title.
  Messages.clear();
  Ouvrir({b}).AppliquerModeRepartition(1);
  EXPECT_EQ(TCours::GetParente(Base, b), 0);
  EXPECT_EQ(Messages.size(), 1u);
}

TEST_F(CoursComplexesTest, LectureSeule) {
  const std::uint32_t c =
      Complexe({Ecole.Professeurs[0], Ecole.Professeurs[1]}, {Ecole.Classes[0], Ecole.Classes[1]});
  Ouvrir({c}).AppliquerModeRepartition(1);
  TModeleCoursComplexes& m = Ouvrir({c}, false);
  EXPECT_EQ(m.CasesActives, (std::array<bool, 4>{}));
  EXPECT_FALSE(m.ResetActif);
  EXPECT_FALSE(m.InitPrecisionsActif);
  EXPECT_FALSE(m.EditionPrecisions);
  EXPECT_EQ(m.Cases[0], EEtatCaseMode::Cochee);
}

}  // namespace
