#pragma once
// The two teacher displays beside a teacher list or timetable: the information display
// ("TFicheAffichageInfosProfesseur": a title and the pages "Identité " and "Enseignement",
// which host the teacher identity window with its career part and the teaching window, and a
// button that hides the whole sheet) and the identity-only display
// ("TFicheAffichageIdentiteProfesseur": a title and the identity window without its career
// part). Neither holds teacher data: they host the panels the two sheet windows lend them and
// pass the refreshes on. The rules are models/AffichageInfosProfesseur.h.
#include <QPointer>
#include <cstdint>

#include "ui/kit/controls/PagesSkin.h"
#include "ui/sheets/AffichagesFiches.h"
#include "ui/sheets/teachers/FicheEnseignementProfesseur.h"
#include "ui/sheets/teachers/FicheIdentiteProfesseur.h"
#include "ui/sheets/teachers/models/AffichageInfosProfesseur.h"
#include "ui/sheets/teachers/models/OptionsAffichageService.h"

namespace brevanor {

class TBVSkinPanelTitre;
class TBVbsSkinButton;
class TZoKPanel;

// What both displays and the two sheet windows they host read of the application.
class IContexteAffichageInfosProfesseur : public IContexteIdentiteProfesseur, public IContexteEnseignementProfesseur {
 public:
  // What both windows read, answered once.
  TNetBase* Base() override = 0;
  std::vector<std::uint32_t> ProfesseursSelectionnes() override = 0;
  bool ModeConsultation() override = 0;
  // What the base's features and the consultation access in use allow.
  virtual TAccesAffichageProfesseur Acces() = 0;
  // The service displays' options, kept for the program's life.
  TOptionsAffichageService OptionsService;
  // The options dialog of the service displays for the options asked; true when closed by OK.
  // By default the kit's dialog.
  virtual bool ParametrerOptionsService(std::uint8_t demandees);
  // The current display composition laid out again. By default the kit's.
  virtual void ReagencerAffichage();
  // The feature setting "GestionAHE" (bit 0 AHE_A, bit 1 AHE_E); none by default.
  virtual std::uint8_t GestionAHE() { return 0; }
  // The teaching window's options: the service options' zero weighting, the AHE features.
  TOptionsEnseignementProfesseur Options() override;
};

// The teachers among the elements selected in the current display's genre, in selection order.
std::vector<std::uint32_t> ProfesseursDeLaSelectionCourante();

// The context over the running application, found through the kit while it runs: its current base, the current display's selection
// (its teacher elements), the kit's consultation mode, the features the application gives, the
// consultation permissions of the teacher sheets' services; the refreshes are the displays' own.
class TContexteAffichageInfosProfesseurKit : public IContexteAffichageInfosProfesseur {
 public:
  TNetBase* Base() override;
  std::vector<std::uint32_t> ProfesseursSelectionnes() override;
  bool ModeConsultation() override;
  TAccesAffichageProfesseur Acces() override;
  std::uint8_t GestionAHE() override;
  bool GestionCourrier() override;
  void ActualiserListe(bool notifier) override;
  void ActualiserAffichages() override;
  void RepeindreListeProfesseurs() override;
};

// What both displays share: the main panel "PanelInfosProfesseur" holding the title, the
// context and the title from the selection.
class TFicheAffichageProfesseur : public TFicheAffichagePersonne {
 public:
  TFicheAffichageProfesseur(IContexteAffichageInfosProfesseur& contexte, QWidget* parent);
  ~TFicheAffichageProfesseur() override;

  TZoKPanel* PanelInfosProfesseur = nullptr;  // the main panel

  // The title built from the selection (plusieursParNom: the first teacher's name also for
  // several); the number of selected teachers.
  std::size_t ActualiserTitre(bool plusieursParNom);
  void PanelInfosProfesseurPreResize() { PanelInfosPreResize(); }

 protected:
  IContexteAffichageInfosProfesseur& Contexte;
};

class TFicheAffichageInfosProfesseur : public TFicheAffichageProfesseur {
 public:
  explicit TFicheAffichageInfosProfesseur(IContexteAffichageInfosProfesseur& contexte, QWidget* parent = nullptr);
  ~TFicheAffichageInfosProfesseur() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void Heberger(QWidget* parent) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  bool FicheMasquee = false;
  void MasquerFiche(bool masquee);
  void BtnMasquerFicheClick();
  // False (and the page kept) when an in-place editor was open: it is only closed.
  bool OngletInfosProfesseurChanging();
  void OngletInfosProfesseurChange();
  void PanelTitreConfigurationClick();

  TBVbsSkinButton* BtnMasquerFiche = nullptr;
  TBVbsSkinPageControl* OngletInfosProfesseur = nullptr;
  TBVbsSkinTabSheet *TabIdentite = nullptr, *TabEnseignement = nullptr;
  TZoKPanel *PanelIdentiteProfesseur = nullptr, *PanelEnseignementProfesseur = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void DisposerCorps(const QRect& zone) override;

 private:
  void FormCreate();
};

class TFicheAffichageIdentiteProfesseur : public TFicheAffichageProfesseur {
 public:
  explicit TFicheAffichageIdentiteProfesseur(IContexteAffichageInfosProfesseur& contexte, QWidget* parent = nullptr);
  ~TFicheAffichageIdentiteProfesseur() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  TZoKPanel* PanelIdentiteProfesseur = nullptr;

 protected:
  void DisposerCorps(const QRect& zone) override;
};

// The open information display (nil when none; the printed teacher sheet hosts the teaching
// window in it when none is hosted) and whether it is between Entrer and Sortir.
TFicheAffichageInfosProfesseur* FicheAffichageInfosProfesseur();
bool AffichageInfosProfesseurActif();

// Registers both displays' builders over the context (not owned); taken out again by
// RetirerAffichagesInfosProfesseur.
void EnregistrerAffichagesInfosProfesseur(IContexteAffichageInfosProfesseur& contexte);
void RetirerAffichagesInfosProfesseur();
// The program's registration over the running application, and its end.
void DemarrerAffichagesInfosProfesseur();
void ArreterAffichagesInfosProfesseur();

}  // namespace brevanor
