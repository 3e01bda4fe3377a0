// The place-and-arrange dialog's model: the options it gives the search, the run level after
// level with the dialog as the search's progress (a scripted search reports to it and reads
// its stop), the outcome, and what a run changes coming back on every way out.
#include "ui/grid/models/ModelePlacerEtAmenager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {
namespace {

class TApplicationPlacerEssai : public IApplicationPlacerEtAmenager {
 public:
  bool BaseEnLectureSeule() override { return false; }
  bool DemandeExclusivite(const std::string& cle) override {
    CleExclusivite = cle;
    return true;
  }
  void SuspendreTachesAutomatiques(bool suspendre) override { TachesSuspendues += suspendre ? 1 : -1; }
  void DebuterLotPublication() override { ++LotsOuverts; }
  void TerminerLotPublication() override { --LotsOuverts; }
  void SignalerModification() override { ++Modifications; }
  void ActualiserAffichages() override {}
  void MasquerFicheCours() override {}
  bool PeriodeAnneeComplete() override { return true; }
  bool PeriodeSurToutesLesSemaines() override { return true; }
  std::string NomPeriode() override { return {}; }
  bool ExisteSubstituts() override { return false; }
  void SupprimerSubstituts() override {}
  void EffacerDrapeauxDeplacement() override { ++DrapeauxEffaces; }
  TypeDiagnostics CausesTolerees() override { return Causes; }
  void DefinirCausesTolerees(TypeDiagnostics causes) override { Causes = causes; }
  std::uint32_t NombrePeriodes() override { return Periodes; }
  bool DeplacerCoursFixesPeriodeActive() override { return DeplacerFixes; }
  void DefinirDeplacerCoursFixesPeriodeActive(bool deplacer) override { DeplacerFixes = deplacer; }
  TypeDomaineHebdomadaire SemainesDeLAnnee(std::uint32_t) override { return Semaines; }
  bool ExisteSubstitutsSur(const TypeDomaineHebdomadaire&) override { return Substituts; }
  void SupprimerSubstitutsSur(const TypeDomaineHebdomadaire& semaines) override {
    Substituts = false;
    SemainesSupprimees = semaines;
  }
  void CreerAnnulationsManquantes() override { ++Annulations; }
  bool FicheCoursVisible() override { return FicheVisible; }
  void AfficherFicheCours(bool visible) override { FicheVisible = visible; }
  void MontrerCoursPlace(std::uint32_t cours) override { CoursMontre = cours; }

  TypeDiagnostics Causes = TypeDiagnostics::De({5, 30});
  std::uint32_t Periodes = 2;
  bool DeplacerFixes = false, Substituts = false, FicheVisible = true;
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::AnneeEntiere(), SemainesSupprimees;
  int TachesSuspendues = 0, LotsOuverts = 0, Modifications = 0, DrapeauxEffaces = 0, Annulations = 0;
  std::uint32_t CoursMontre = 0;
  std::string CleExclusivite;
};

// The search: what it was given and what the dialog read while it ran; its script reports to
// the dialog as the engine does.
class TLanceurPlacerEssai : public ILanceurPlacerEtAmenager {
 public:
  bool PlacerEtAmenager(std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                        const TypeDomaineHebdomadaire&, IProgressionOptimiseur* progression,
                        bool deplacerCoursFixes) override {
    ++Lancements;
    Cours = cours;
    Place = place;
    Periode = periode;
    Fixes = deplacerCoursFixes;
    Progression = progression;
    if (Pendant) Pendant();
    if (Panne) throw std::runtime_error("panne");
    return Script ? Script(*progression) : false;
  }
  int Lancements = 0;
  std::uint32_t Cours = 0, Place = 0;
  std::uint8_t Periode = 0;
  bool Fixes = false, Panne = false;
  IProgressionOptimiseur* Progression = nullptr;
  std::function<void()> Pendant;
  std::function<bool(IProgressionOptimiseur&)> Script;
};

class ModelePlacerEtAmenagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DialoguesDonnees(Contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                        const std::string&) {
      Messages.push_back(texte);
      const std::int32_t r = Reponses.empty() ? 7 : Reponses.front();
      if (!Reponses.empty()) Reponses.erase(Reponses.begin());
      return r;
    };
    DialoguesDonnees(Contexte).TraiterMessagesEnAttente = [this] {
      if (++Evenements == EvenementScripte && ActionScriptee) ActionScriptee();
    };
    Modele = CreerPossede<TModelePlacerEtAmenager>(Contexte, Application, Lanceur, 17u, 23u, std::uint8_t{1});
    Modele->Creer();
    Modele->Montrer();
  }
  // The engine's passes from level 2: each level announced and searched, until one places the
  // course (success at that level, none: never) or the dialog says stop.
  std::function<bool(IProgressionOptimiseur&)> Niveaux(int succes) {
    return [succes](IProgressionOptimiseur& p) {
      for (int niveau = 2; niveau <= 10; ++niveau) {
        if (p.EstInterrompu()) return false;
        p.PositionnerJauge(0);
        p.AfficherEtape(std::to_string(niveau) + "e niveau");
        p.AvancerJauge(30);
        if (niveau == succes) {
          p.SignalerAmelioration();
          return true;
        }
      }
      return false;
    };
  }

  TContexteApplication Contexte;
  TApplicationPlacerEssai Application;
  TLanceurPlacerEssai Lanceur;
  TPossede<TModelePlacerEtAmenager> Modele;
  std::vector<std::string> Messages;
  std::vector<std::int32_t> Reponses;
  int Evenements = 0, EvenementScripte = 0;
  std::function<void()> ActionScriptee;
};

TEST_F(ModelePlacerEtAmenagerTest, LOuvertureMontreLesCausesEtCacheLaFicheCours) {
  EXPECT_EQ(Modele->Titre, TexteModele("FicPlacePlaceEtAmenager"));
  EXPECT_EQ(Modele->LabelPasse, TexteModele("FicPlace1NiveauRecherche"));
  EXPECT_EQ(Modele->TexteBoutonAnnuler, TexteModele("FicPlaceAnnuler"));
  EXPECT_TRUE(Modele->CheckSurIndispProf);
  EXPECT_FALSE(Modele->CheckSurIndispClasse || Modele->CheckSurIndispSalle || Modele->CheckSurIndispCours);
  EXPECT_FALSE(Application.FicheVisible);
  EXPECT_TRUE(Modele->FocusLancer);
  EXPECT_TRUE(Modele->CheckDeplacerCoursFixeVisible);
  // Closed on a course not placed: the course sheet window shows again.
  Modele->CliquerAnnuler();
  EXPECT_TRUE(Modele->Fermee);
  Modele->Fermer();
  EXPECT_TRUE(Application.FicheVisible);
  EXPECT_EQ(Application.CoursMontre, 0u);
}

TEST_F(ModelePlacerEtAmenagerTest, LesCasesDonnentLesCausesTolereesDuCalcul) {
  struct Cas {
    bool Classe, Prof, Salle, Cours;
    TypeDiagnostics Attendu;
  };
  const std::vector<Cas> cas = {
      {false, false, false, false, {}},  // the class box assigns: the former causes are gone
      {true, false, false, false, TypeDiagnostics::De({29})},
      {false, true, true, false, TypeDiagnostics::De({30, 31})},
      {true, true, true, true, TypeDiagnostics::De({29, 30, 31, 32})},
  };
  for (const Cas& c : cas) {
    TypeDiagnostics pendant = TypeDiagnostics::De({63});
    Lanceur.Pendant = [&] { pendant = Application.Causes; };
    Modele->CheckSurIndispClasse = c.Classe;
    Modele->CheckSurIndispProf = c.Prof;
    Modele->CheckSurIndispSalle = c.Salle;
    Modele->CheckSurIndispCours = c.Cours;
    Modele->CliquerLancer();
    EXPECT_EQ(pendant, c.Attendu);
    // The boxes set the base's setting: it stays as they chose after the run.
    EXPECT_EQ(Application.Causes, c.Attendu);
  }
  EXPECT_EQ(Lanceur.Cours, 17u);
  EXPECT_EQ(Lanceur.Place, 23u);
  EXPECT_EQ(Lanceur.Periode, 1);
  EXPECT_EQ(Application.CleExclusivite, "FicCalculNecessiteModeExclusif");
}

TEST_F(ModelePlacerEtAmenagerTest, UnPlacementReussiNeLaissePlusQueFermer) {
  Modele->CheckInit = true;
  Modele->CheckDeplacerCoursFixe = true;
  bool pendantRefuse = false, lancerPendant = true, optionsPendant = true;
  Lanceur.Pendant = [&] {
    pendantRefuse = !Modele->PeutFermer();
    lancerPendant = Modele->BoutonLancerActif;
    optionsPendant = Modele->OptionsActives;
    EXPECT_EQ(Modele->TexteBoutonAnnuler, TexteModele("FicPlaceInterrompre"));
    EXPECT_EQ(Application.TachesSuspendues, 1);
    EXPECT_EQ(Application.LotsOuverts, 1);
  };
  Lanceur.Script = Niveaux(3);
  Modele->CliquerLancer();
  EXPECT_TRUE(pendantRefuse);
  EXPECT_FALSE(lancerPendant);
  EXPECT_FALSE(optionsPendant);
  EXPECT_TRUE(Modele->Resultat);
  EXPECT_EQ(Application.DrapeauxEffaces, 1);
  EXPECT_TRUE(Application.DeplacerFixes);
  EXPECT_TRUE(Lanceur.Fixes);
  EXPECT_EQ(Modele->LabelPasse, "3e niveau");
  EXPECT_EQ(Modele->Jauge.Valeur, Modele->Jauge.Maximum);
  EXPECT_EQ(Modele->Jauge.Maximum, 120);
  EXPECT_EQ(Modele->TexteBoutonAnnuler, TexteModele("FicPlaceFermer"));
  EXPECT_EQ(Modele->LabelInfos, "\r\n" + TexteModele("FicPlacePlacementEffectuee"));
  EXPECT_TRUE(Modele->LabelInfosVisible);
  EXPECT_GE(Application.Modifications, 1);  // the work session opened
  EXPECT_EQ(Application.Annulations, 1);
  EXPECT_EQ(Application.TachesSuspendues, 0);
  EXPECT_EQ(Application.LotsOuverts, 0);
  // Only closing is left: no new launch; the button closes; the course is shown.
  EXPECT_FALSE(Modele->BoutonLancerActif);
  Modele->CliquerLancer();
  EXPECT_EQ(Lanceur.Lancements, 1);
  EXPECT_TRUE(Modele->PeutFermer());
  Modele->CliquerAnnuler();
  EXPECT_TRUE(Modele->Fermee);
  EXPECT_TRUE(Messages.empty());
  Modele->Fermer();
  EXPECT_EQ(Application.CoursMontre, 17u);
  EXPECT_FALSE(Application.FicheVisible);
}

TEST_F(ModelePlacerEtAmenagerTest, InterrompreEntreDeuxNiveaux) {
  Lanceur.Script = Niveaux(0);
  // "Interrompre" pressed while the engine lets the events through: No goes on, Yes stops.
  EvenementScripte = 2;
  ActionScriptee = [&] {
    Reponses = {7};
    Modele->CliquerAnnuler();
    EXPECT_FALSE(Modele->ArretDemande);
    EXPECT_FALSE(Modele->Fermee);
    Reponses = {6};
    Modele->CliquerAnnuler();
  };
  Modele->CliquerLancer();
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[0], TexteModele("FicPlaceVoulezVousInterrompre"));
  EXPECT_FALSE(Modele->Resultat);
  EXPECT_TRUE(Modele->Interrompu);
  EXPECT_FALSE(Modele->Fermee);
  EXPECT_EQ(Modele->LabelInfos, "\r\n" + TexteModele("FicPlacePlacementInterrompu"));
  EXPECT_EQ(Modele->Jauge.Valeur, 0);
  EXPECT_EQ(Modele->TexteBoutonAnnuler, TexteModele("FicPlaceAnnuler"));
  // A new run may be launched with other options.
  EXPECT_TRUE(Modele->BoutonLancerActif);
  EXPECT_TRUE(Modele->OptionsActives);
  Modele->CliquerLancer();
  EXPECT_EQ(Lanceur.Lancements, 2);
  EXPECT_FALSE(Modele->Interrompu);
  EXPECT_EQ(Modele->LabelInfos,
            TexteModele("FicPlacePasDeSolution") + "\r\n" + TexteModele("FicPlaceCoursDepositionnesSansPlace"));
}

TEST_F(ModelePlacerEtAmenagerTest, UnePanneRendCeQueLeCalculAChange) {
  Modele->CheckSurIndispClasse = true;
  Lanceur.Panne = true;
  EXPECT_THROW(Modele->CliquerLancer(), std::runtime_error);
  EXPECT_EQ(Application.Causes, TypeDiagnostics::De({29, 30})) << "the boxes' choice stays";
  EXPECT_EQ(Application.TachesSuspendues, 0);
  EXPECT_EQ(Application.LotsOuverts, 0);
  EXPECT_FALSE(Modele->EnCours);
  EXPECT_TRUE(Modele->PeutFermer());
  EXPECT_TRUE(Modele->BoutonLancerActif);
}

TEST_F(ModelePlacerEtAmenagerTest, UneSeulePeriodeCacheLaCaseDesCoursFixes) {
  Application.Periodes = 1;
  Application.DeplacerFixes = true;
  Modele->Montrer();
  EXPECT_FALSE(Modele->CheckDeplacerCoursFixeVisible);
  Modele->CliquerLancer();
  EXPECT_TRUE(Application.DeplacerFixes);  // kept as it was
}

TEST_F(ModelePlacerEtAmenagerTest, LesAmenagementsDesSemainesDuCours) {
  Application.Substituts = true;
  Application.Semaines = TypeDomaineHebdomadaire{};
  Application.Semaines.Inclure(5);
  Reponses = {7};
  Modele->CliquerLancer();
  EXPECT_EQ(Lanceur.Lancements, 0);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].rfind(TexteModele("FicCrsNPConfirmSuppressionAmenagements"), 0), 0u);
  Reponses = {6};
  Modele->CliquerLancer();
  EXPECT_EQ(Lanceur.Lancements, 1);
  EXPECT_TRUE(Application.SemainesSupprimees.Contient(5));
  EXPECT_FALSE(Application.Substituts);
}

}  // namespace
}  // namespace brevanor
