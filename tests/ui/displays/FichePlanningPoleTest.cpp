// The subject-pole planning window over a school built through the product's orders and placed
// by the engine, offscreen: the select-a-pole caption without a pole, the rows in the teacher
// table's name order with the day names, the "+/-" button hidden in consultation mode, a
// refused teacher choice shown to the user, and the day configuration.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/courses/Ressources.h"
#include "ui/displays/FichePlanningPole.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/OutilsEcolePlacee.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/resources/models/ReglagesPlanning.h"

namespace brevanor {
namespace {

class TPolesMemoire : public IPolesDisciplinaires {
 public:
  std::uint32_t Pole = 0, Coordinateur = 0, Refuse = 0;
  std::vector<std::uint32_t> Professeurs;
  std::uint32_t PoleCourant() override { return Pole; }
  std::string NomPole(std::uint32_t) override { return "Lettres"; }
  std::vector<std::uint32_t> ProfesseursPole(std::uint32_t) override { return Professeurs; }
  std::uint32_t CoordinateurPole(std::uint32_t) override { return Coordinateur; }
  bool SupprimerProfesseursPole(std::uint32_t, std::string&) override {
    Professeurs.clear();
    return true;
  }
  bool AjouterProfesseurPole(std::uint32_t, std::uint32_t p, std::string& refus) override {
    if (p == Refuse) {
      refus = "Refusé";
      return false;
    }
    Professeurs.push_back(p);
    return true;
  }
  bool ModifierCoordinateurPole(std::uint32_t, std::uint32_t c, std::string&) override {
    Coordinateur = c;
    return true;
  }
};

class TApplicationPoleEssai : public IApplicationPlanningPole {
 public:
  TPolesMemoire Memoire;
  bool Consultation = false;
  std::optional<std::vector<std::uint32_t>> Choix;
  std::vector<std::string> Refus;
  std::vector<bool> Actualisations;
  std::array<int, 3> Config{-1, -1, -1};
  IPolesDisciplinaires& Poles() override { return Memoire; }
  bool ModeConsultation() override { return Consultation; }
  std::optional<std::vector<std::uint32_t>> ChoisirProfesseurs(const std::vector<std::uint32_t>&) override { return Choix; }
  bool ConfigurerJours(int& premier, int& dernier, int& nombre) override {
    if (Config[0] < 0) return false;
    premier = Config[0], dernier = Config[1], nombre = Config[2];
    return true;
  }
  void AfficherRefus(const std::string& texte) override { Refus.push_back(texte); }
  void ActualiserAffichages(bool c) override { Actualisations.push_back(c); }
};

class FichePlanningPoleTest : public EcolePlaceeTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    PreparerEcole(essai::DescriptionEcoleSimple(24, 3, 4, 2, 3));
    if (HasFatalFailure()) return;
    Reglages = std::make_unique<TReglagesPlanning>(base);
    Reglages->InitialiserReglagesPlanning2();
  }
  void TearDown() override {
    Fiche.reset();
    Reglages.reset();
    EcolePlaceeTest::TearDown();
  }
  TFichePlanningPole& Ouvrir() {
    Fiche = std::make_unique<TFichePlanningPole>(*Reglages, Application);
    Fiche->resize(900, 400);
    Fiche->show();
    Fiche->Entrer();
    QApplication::processEvents();
    return *Fiche;
  }
  TApplicationPoleEssai Application;
  std::unique_ptr<TReglagesPlanning> Reglages;
  std::unique_ptr<TFichePlanningPole> Fiche;
};

TEST_F(FichePlanningPoleTest, WithoutAPoleOnlyTheSelectCaptionThenTheTeachersInNameOrder) {
  TFichePlanningPole& f = Ouvrir();
  EXPECT_EQ(f.PanelPlanning->Caption, QString::fromStdString(TraduireOuCle("FicAffPlanningPoleDisciplinaire_RS_SelectionnerPole")));
  EXPECT_FALSE(f.BtnProfesseur->isVisible());
  EXPECT_FALSE(f.Grille->isVisible());
  // A pole without teachers: the title and the button, no grid.
  Application.Memoire.Pole = 7;
  f.Actualiser(0);
  EXPECT_TRUE(f.PanelPlanning->Caption.isEmpty());
  EXPECT_TRUE(f.BtnProfesseur->isVisible());
  EXPECT_FALSE(f.Grille->isVisible());
  EXPECT_TRUE(f.TitrePlanning->Caption().startsWith(QStringLiteral("Lettres - ")));
  // Teachers added in reverse: rows in the name index's order, one strip each.
  Application.Memoire.Professeurs = {ecole.Professeurs[3], ecole.Professeurs[1], ecole.Professeurs[0]};
  f.Actualiser(0);
  ASSERT_EQ(f.Grille->RowCount(), 3);
  EXPECT_TRUE(f.Grille->isVisible());
  std::vector<std::uint32_t> rangs;
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(f.Grille->GenreJournee(r), 1);
    rangs.push_back(RangRessource(base, 0, f.Grille->RessourceJournee(r)));
  }
  EXPECT_TRUE(std::is_sorted(rangs.begin(), rangs.end()));
  (void)KitTest::Rendu(f, "FichePlanningPole");
  // In consultation mode the button is hidden and disabled, and its click writes nothing.
  Application.Consultation = true;
  f.Actualiser(0);
  EXPECT_FALSE(f.BtnProfesseur->isVisible());
  EXPECT_FALSE(f.BtnProfesseur->isEnabled());
  Application.Choix = std::vector<std::uint32_t>{ecole.Professeurs[2]};
  f.BtnProfesseurClick();
  EXPECT_EQ(Application.Memoire.Professeurs.size(), 3u);
  EXPECT_TRUE(Application.Actualisations.empty());
}

TEST_F(FichePlanningPoleTest, ARefusedChoiceIsShownAndTheDaysAreConfigured) {
  TFichePlanningPole& f = Ouvrir();
  Application.Memoire.Pole = 7;
  Application.Memoire.Professeurs = {ecole.Professeurs[0]};
  Application.Memoire.Coordinateur = ecole.Professeurs[0];
  Application.Memoire.Refuse = ecole.Professeurs[2];
  Application.Choix = std::vector<std::uint32_t>{ecole.Professeurs[2]};
  f.BtnProfesseurClick();
  EXPECT_EQ(Application.Refus, (std::vector<std::string>{"Refusé"}));
  EXPECT_EQ(Application.Actualisations, (std::vector<bool>{false}));
  // Accepted without the coordinator: cleared, and the refresh says so.
  Application.Memoire.Refuse = 0;
  f.BtnProfesseurClick();
  EXPECT_EQ(Application.Memoire.Coordinateur, 0u);
  EXPECT_EQ(Application.Actualisations.back(), true);
  // Cancelled: nothing written, the displays still refreshed.
  Application.Choix.reset();
  f.BtnProfesseurClick();
  EXPECT_EQ(Application.Memoire.Professeurs, (std::vector<std::uint32_t>{ecole.Professeurs[2]}));
  EXPECT_EQ(Application.Actualisations.size(), 3u);
  // Days 2 to 3, one on screen.
  f.Actualiser(0);
  const int d = static_cast<int>(GrilleDeBase(base).PasParJour);
  Application.Config = {1, 2, 0};
  f.BtnConfigurerClick();
  EXPECT_EQ(Reglages->Jours2, (TJoursPlanning{1, 2, 1}));
  EXPECT_EQ(f.Grille->ColCount(), 2 * d);
  EXPECT_EQ(f.Etat().Disposition.ColonnesVisibles, d);
  EXPECT_EQ(f.Grille->PremierePlaceJournee(0), d);
}

TEST_F(FichePlanningPoleTest, TheConfigurationDialogListsTheOpenDaysAndKeepsTheRangeInOrder) {
  const std::unique_ptr<TFicheConfigPlanningPole> d(TFicheConfigPlanningPole::Creer(base));
  const int ouverts = static_cast<int>(NombreJoursOuvres(GrilleDeBase(base), 7));
  EXPECT_EQ(d->PremierJour->count(), ouverts);
  EXPECT_EQ(d->NombreJours->count(), ouverts);
  EXPECT_EQ(d->NombreJours->itemText(0), QStringLiteral("1"));
  EXPECT_EQ(d->DernierJour->currentIndex(), ouverts - 1);
  EXPECT_EQ(d->ClientWidth(), 245);
  // A first day after the last moves the last to it; a last day before the first moves the first.
  d->DernierJour->setCurrentIndex(1);
  d->PremierJour->setCurrentIndex(3);
  d->PremierJourChange();
  EXPECT_EQ(d->DernierJour->currentIndex(), 3);
  d->DernierJour->setCurrentIndex(2);
  d->DernierJourChange();
  EXPECT_EQ(d->PremierJour->currentIndex(), 2);
  d->show();
  QApplication::processEvents();
  (void)KitTest::Rendu(*d, "FicheConfigPlanningPole");
}

}  // namespace
}  // namespace brevanor
