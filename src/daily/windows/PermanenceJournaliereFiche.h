#pragma once
// The daily study-hall display: for one day of one week, per class and class part, how many
// students are in study hall at each step, as a planning of the day (one row per class or part,
// one column per step) with a total row below it; the week chooser, the day, and the criteria
// (motives and time ranges) that the study-hall model counts. Its numbers are
// TInfosAffichagePemanenceJournaliere's. It is also the model the daily study-hall print reads.
#include <cstdint>
#include <memory>

#include "daily/windows/models/PermanenceJournaliereModele.h"
#include "print/timetables/GrillesPermanenceJournaliere.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVLabel;
class TBVPanelTitre;
class TBVSkinCheckBox;
class TBVbsSkinComboBox;
class TNetBase;
class TObjetDomaine;
class TZoKPanel;

inline constexpr const char* ClasseFichePermanenceJournaliere = "TFicheZOKPermanenceJournaliere";

// What the window keeps between visits for the whole run of the program, shared by its
// instances: the day, the week (0 none yet), the motives and options (0 none yet) and the
// extracted-classes choice.
struct TEtatPermanenceJournaliere {
  std::int32_t Jour = 0, Semaine = 0;
  std::uint8_t Motifs = 0, Plages = 0;
  bool ClassesExtraites = false;
};
TEtatPermanenceJournaliere& EtatPermanenceJournaliere();

// The planning of the day with its total row, painted from the model.
class TGrillePlanningPermanence : public QWidget {
 public:
  TGrillePlanningPermanence(TNetBase* base, const TInfosAffichagePemanenceJournaliere& infos, QWidget* parent);
  static constexpr int HauteurTitres = 26, HauteurLigne = 22;
  // The row titles' width and that of their headcount part (the window's size class sets them).
  int LargeurTitres = 150, LargeurEffectif = 30;
  int LargeurColonne() const;
  // The cell of step s in row r (from 1; the number of rows + 1 is the total row).
  QRect Case(std::uint32_t pas, std::uint32_t rang) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TNetBase* Base;
  const TInfosAffichagePemanenceJournaliere& Infos;
};

class TFicheZOKPermanenceJournaliere : public TFormAffichageZOK,
                                       public IAffichagePermanenceJournaliere,
                                       public IAffichageDatesAnnee {
 public:
  explicit TFicheZOKPermanenceJournaliere(TNetBase* base, QWidget* parent = nullptr);
  ~TFicheZOKPermanenceJournaliere() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override;
  void Afficher();
  std::uint8_t MotifsCoches() const;
  std::uint8_t PlagesCochees() const;
  void CocherMotifs(std::uint8_t bits);
  void CocherPlages(std::uint8_t bits);
  void ChoisirJour(std::int32_t jour);
  void ChoisirSemaine(std::int32_t semaine);
  // The choice of classes: the dialog's answer (none: cancelled) replaces the extracted-classes
  // choice and shows again.
  void ChoisirClasses(bool valide, bool extraites);
  const TInfosAffichagePemanenceJournaliere& Infos() const { return *Modele; }
  // The week shown: today's when none yet, kept within the weeks of the school year.
  void InitialiserSemaine();

  // IAffichageDatesAnnee: the week and the chooser follow the year's new dates.
  void DatesAnneeModifiees() override;

  // IAffichagePermanenceJournaliere
  std::int32_t Semaine() const override { return EtatPermanenceJournaliere().Semaine; }
  std::uint8_t Criteres() const override { return EtatPermanenceJournaliere().Motifs; }
  std::uint8_t Plages() const override { return EtatPermanenceJournaliere().Plages; }
  std::unique_ptr<IInfosPermanenceJournaliere> CreerJour() const override;

  TZoKPanel* PanelPlanningPermanence = nullptr;
  TBVPanelTitre* PanelTitre = nullptr;
  TBVbsSkinComboBox* ListeJoursPlanning = nullptr;
  TBVLabel *LabelTitre = nullptr, *LabelAucunEtFerie = nullptr, *LabelMotif = nullptr, *LabelPlages = nullptr;
  TObjetDomaine* ChoixSemaine = nullptr;
  TBVSkinCheckBox *CBCoursNonRemplaces = nullptr, *CBCoursPermanence = nullptr, *CBPlacesSansCours = nullptr,
                  *CBPlageDebutFin = nullptr, *CBPlageIndispo = nullptr, *CBPlageDemiPension = nullptr;
  TGrillePlanningPermanence* GrillePlanning = nullptr;  // none when the day has no row

 private:
  void AfficherTitre();
  void DisposerTitre();
  void Disposer();
  // The week chooser on the week shown.
  void MontrerSemaine();
  TNetBase* Base;
  std::unique_ptr<TInfosAffichagePemanenceJournaliere> Modele;
  bool Remplissage = false;
};

// The daily study-hall display installed, its model the print's: nil when none is shown.
const IAffichagePermanenceJournaliere* AffichagePermanenceJournaliereCourant();
void InstallerFichePermanenceJournaliere(std::function<TNetBase*()> base = {});
void RetirerFichePermanenceJournaliere();

}  // namespace brevanor
