#pragma once
// The study-hall minimiser window: the week grid of study-hall headcounts (before and after a
// run), the occupation figures, the entity, time-range and method choices, and the gauge with
// its Interrupt button while the engine runs. It is the minimiser's tracker: the engine asks
// it for its stop between courses, which lets the window repaint. Its rules are
// TEtatMinimiseurPermanence's and ExecuterMinimisation's.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "daily/studyhall/MinimiseurPermanence.h"
#include "daily/windows/models/FicheMinimiseurPermanenceModele.h"
#include "daily/studyhall/Permanence.h"
#include "daily/windows/RegimesCasesFiche.h"
#include "daily/windows/models/RegimesCasesModele.h"
#include "ui/engine/FenetresMoteur.h"

namespace brevanor {

class TApplicationClientServeur;
class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinEdit;
class TJauge;

// The week grid: one column per open day, one row per step; a run of equal places of a day is
// one box reading its headcount, or "initial -> now" on green (down) or orange (up).
class TGrilleMinimiseurPermanence : public QWidget {
 public:
  TGrilleMinimiseurPermanence(TMinimiseurPermanence& minimiseur, TNetBase* base, QWidget* parent);
  static constexpr int LargeurTitres = 30, HauteurTitres = 18;
  QRect Case(std::uint32_t jour, std::uint32_t pas) const;
  // The headcounts of the week's places taken before the last run (empty: none), shown as the
  // initial ones once the run is over.
  std::vector<std::int32_t> Initiaux;
  void Lire(std::uint32_t place, std::int32_t& effectif, std::int32_t& initial) const;
  // A mouse-up on the grid (the window recomputes after a run, else the grid redraws).
  std::function<void()> SurRelachement;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TMinimiseurPermanence& Minimiseur;
  TNetBase* Base;
};

// The settings kept from one opening to the next while the program runs.
struct TReglagesMinimiseurPermanence {
  bool Sauves = false, Avancee = true;
  std::uint8_t Plages = PlageDebutFin, Entite = 0;
  std::vector<std::uint32_t> Regimes;
};
TReglagesMinimiseurPermanence& ReglagesMinimiseurPermanence();

class TFicheMinimiseurPermanence : public TFenetreCalcul, public ISuiveurTraitement {
 public:
  // services: the program's holds of tasks and publication (none in some tests).
  TFicheMinimiseurPermanence(TContexteApplication& contexte, std::int32_t numeroBase,
                             TServicesApplicationCalcul* services);
  ~TFicheMinimiseurPermanence() override;
  std::string NomClasse() const override { return "TFicheMinimiseurPermanence"; }
  static TFicheMinimiseurPermanence* Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                           TServicesApplicationCalcul* services, TBVbsSkinData* skin);

  bool PeutFermer() override { return !Etat.EnCours; }
  // ISuiveurTraitement
  void Avancement(std::uint32_t pourcentage, std::uint32_t passe) override;
  bool EstInterrompu() override;

  // The run (resume: at the stored pass); the answer asked when the period holds week-by-week
  // changes (none: the message box).
  TIssueMinimisation Lancer(bool reprise);
  std::function<bool()> ConfirmerSuppression;
  // Without students the student entities are refused.
  void ChoisirEntite(std::uint8_t entite);
  void ChoisirPlages(std::uint8_t plages);
  // The selection window over every regime, beside its button; validated, the ticked regimes
  // are given to the minimiser, which computes again.
  bool ChoisirRegimes();
  // The capacity typed in the hidden edit: kept (at most 4 digits, a negative one 0) or, when
  // it is not a number, refused with a message and the edit given the capacity back.
  bool SaisirCritere(const QString& texte);
  TListeCasesArticles& CasesDesRegimes() { return Regimes; }
  TChoixCasesArticles& ChoixRegimes() { return Choix; }
  TMinimiseurPermanence& Minimiseur() { return *Min; }
  const TEtatMinimiseurPermanence& Etats() const { return Etat; }
  const TControlesMinimiseur& Controles() const { return Vue; }
  void Interrompre() { Etat.InterruptionDemandee = true; }

  TGrilleMinimiseurPermanence* GrillePlagesPermanence = nullptr;
  TBVSkinRadioButton *RadioBtnEntiteClasse = nullptr, *RadioBtnEntiteEleveRegime = nullptr;
  TBVSkinRadioButton *RadioBtnMethodeStandard = nullptr, *RadioBtnMethodeAvancee = nullptr;
  TBVSkinCheckBox *CBPlageDebutFin = nullptr, *CBPlageIndispo = nullptr, *CBPlageDemiPension = nullptr,
                  *CheckInit = nullptr;
  TBVLabel *LabelMaximum = nullptr, *LabelMoyenne = nullptr, *LabelNbRegimes = nullptr, *LabelRegimes = nullptr, *LabelGauge = nullptr;
  TBVbsSkinButton *BtnLancer = nullptr, *BtnReprendre = nullptr, *BtnInterrompre = nullptr, *BtnFermer = nullptr;
  TJauge* SkinGauge = nullptr;
  TBVbsSkinButton* BtnSelecRegimes = nullptr;
  // The hidden group: the capacity given to the run.
  QWidget* GroupBoxInvisible = nullptr;
  TBVbsSkinEdit* EditCritere = nullptr;
  std::vector<TBVSkinCheckBox*> CasesRegimesVisibles;  // the regimes most used, shown for the student entity
  QWidget* Corps = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  void Recalculer();
  void MettreAJourEtat(bool demarrage);
  void AppliquerRegimes();
  TMesureMinimiseur Mesure();

  TContexteApplication& Contexte;
  std::int32_t Numero;
  TNetBase* Base;
  TServicesApplicationCalcul* Services;
  TypeDomaineHebdomadaire Semaines;
  std::unique_ptr<TMinimiseurPermanence> Min;
  TListeCasesArticles Regimes;
  TChoixCasesArticles Choix;
  TEtatMinimiseurPermanence Etat;
  TControlesMinimiseur Vue;
  bool ElevesBase = false, DansMessages = false, AffichagesARafraichir = false;
  std::uint32_t NombreClasses = 0;
};

// The window opened modally over the main base of the application.
bool ExecuterFicheMinimiseurPermanence(TApplicationClientServeur& application, TBVbsSkinData* skin = nullptr);

}  // namespace brevanor
