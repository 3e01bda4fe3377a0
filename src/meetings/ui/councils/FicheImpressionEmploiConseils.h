#pragma once
// The council planning print dialog on the kit: the resource choice (hidden for the general
// planning), the target frame, the page frame, the layout tab with the eight grid layouts and
// their repeat, page-break and maximise boxes, the days per grid, the title comment and the grid
// footer, the dates and the session's slots to print, the page preview and the three buttons. Its rules are the model of
// models/ImpressionPlanningConseils.h; it prints the council printable of the base's current
// session, for the session (general planning) or for each participant of the rows chosen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meetings/ui/councils/models/ImpressionPlanningConseils.h"
#include "print/outputs/FicheImpressionPlanning.h"
#include "print/timetables/ConseilsImp.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinRadioButton;
class TBVbsSkinComboBox;
class TBVbsSkinEdit;
class TImprimableConseils;
class TCibleImprimanteMailConseils;
class TNomsPublicationBase;
class IEnvoiEmailEmploi;
class TBVbsSkinTabSheet;
class TFrameEnTeteEmail;
class TOptionsCibleEmailZOK;

// What the dialog prints with: the grid dialogs' environment (base, print context, services,
// bag), the definition's flags when it is not opened by the print catalogue, the participants
// of the list's rows with the rows selected (from 1), the session of a number as the council
// printable reads it, and the mail sender (none: no e-mail target).
struct TEnvironnementImpressionConseils {
  TEnvironnementFichePlanning Grille;
  bool General = true, Html = false;
  std::uint8_t GenreAffichage = 2;
  std::vector<TParticipantListeConseil> Participants;
  std::vector<std::uint32_t> LignesSelectionnees;
  std::function<std::unique_ptr<ISessionConseilsImp>(TNetBase*, std::uint32_t session)> Session;
  IEnvoiEmailEmploi* Envoi = nullptr;
  TZoKPrinter* Imprimante = nullptr;  // the e-mail target's printer (not owned)
  // The HTML definition's publication folder and its index page's name (none: no target).
  std::function<std::string()> DossierPublication;
  std::function<std::string()> IndexPublication;
  // Shows the text of an e-mail run that sent nothing; none: the print context's message.
  std::function<void(const std::string&)> Message;
  // The recipients dialog of an e-mail run over the target's options: false when cancelled;
  // none: the kit's.
  std::function<bool(TOptionsCibleEmailZOK&)> ChoisirDestinataires;
};

// What the program gives the dialog it makes by class name: the grid dialogs' maker, the
// session reader and the mail sender (none: no e-mail target). The rows are those of the
// participant list last chosen in on the base.
struct TFabriqueImpressionConseils {
  TFabriqueFichePlanning Grille;
  std::function<std::unique_ptr<ISessionConseilsImp>(TNetBase*, std::uint32_t session)> Session;
  std::function<IEnvoiEmailEmploi*()> Envoi;
  std::function<std::string(TNetBase*)> DossierPublication, IndexPublication;
};
// Registers "TFicheImpressionEmploiConseils" with the kit; an empty maker takes it out.
void EnregistrerFicheImpressionEmploiConseils(TFabriqueImpressionConseils fabrique);

class TFicheImpressionEmploiConseils : public TFicheImpressionGrille {
 public:
  explicit TFicheImpressionEmploiConseils(TEnvironnementImpressionConseils environnement, QWidget* parent = nullptr);
  ~TFicheImpressionEmploiConseils() override;
  std::string NomClasse() const override { return "TFicheImpressionEmploiConseils"; }

  TModeleImpressionPlanningConseils& Modele() { return *modele_; }
  TImprimableConseils& Imprimable() { return *imprimable_; }
  TListeCibleRapport& Cibles() { return *cibles_; }
  // The e-mail target (none without a sender, for the general planning and the HTML one).
  TCibleImprimanteMailConseils* CibleMail() const { return cibleMail_; }
  // The preview (true) or the print button: the dialog closes when it printed.
  void ApercuOuImprimer(bool apercu);
  // The layout of that index in the model's list, as its button does.
  void ChoisirDisposition(int index);

  TBVSkinGroupBox* GroupBoxChoixDonnees = nullptr;
  TBVSkinRadioButton *RadioButtonSelection = nullptr, *RadioButtonTout = nullptr;
  TBVSkinGroupBox* GroupBoxDispoBlocs = nullptr;
  TBVbsSkinComboBox* ComboBoxDisposition = nullptr;
  TBVSkinCheckBox *CheckBoxRepeterMemeGrille = nullptr, *CheckBoxSautPageChaqueRessource = nullptr,
                  *CheckBoxMaximiserGrille = nullptr;
  TBVbsSkinComboBox* ComboBoxNombreJoursParGrille = nullptr;
  TBVbsSkinEdit *MemoCommentaireAccoleAuTitre = nullptr, *EditPiedGrille = nullptr;
  // The first and last dates printed, the session's days; a first date after the last moves it.
  TBVSkinGroupBox* GroupBoxPlageAImprimer = nullptr;
  TBVbsSkinComboBox *ComboBoxJourDebut = nullptr, *ComboBoxJourFin = nullptr;
  // The session's slots: their start times, their end times.
  TBVbsSkinComboBox *ComboBoxHeureDebut = nullptr, *ComboBoxHeureFin = nullptr;
  // Only the slots with a course, and then the days widened over the grid.
  TBVSkinCheckBox *CheckBoxPlagesUtiles = nullptr, *CBMaximiserJours = nullptr;
  // The grids without a course left out.
  TBVSkinCheckBox* CheckBoxGrillesSansCours = nullptr;
  // The title's civility and dates boxes; the councils' closing date of the marks.
  TBVSkinGroupBox *GroupBoxTitre = nullptr, *GBContenu = nullptr;
  TBVSkinCheckBox *CheckBoxTitreCivilite = nullptr, *CheckBoxTitreDate = nullptr, *CBDateCloture = nullptr;
  // The legend printed under the grids.
  TBVSkinGroupBox* GBLegende = nullptr;
  TBVbsSkinEdit* MemoLegende = nullptr;
  // The e-mail tab and its header frame (none without the e-mail target), the tab shown while
  // the e-mail target is chosen.
  TBVbsSkinTabSheet* ParametresEmail = nullptr;
  TFrameEnTeteEmail* FrameEnTeteEmail = nullptr;

 protected:
  std::int32_t Ouvrir() override;
  void Ecrire(TProprietes& sac, std::int32_t onglet) override;

 private:
  void Construire();
  void MontrerCible();
  void MontrerEtats();
  void MontrerApercu();
  void AppliquerValeurs();

  TEnvironnementImpressionConseils environnement_;
  std::unique_ptr<TModeleImpressionPlanningConseils> modele_;
  std::unique_ptr<ISessionConseilsImp> session_;
  TImprimableConseils* imprimable_ = nullptr;  // owned by the report
  double premierJour_ = 0;  // the session's first day, item 0 of the date lists
  TCibleImprimanteMailConseils* cibleMail_ = nullptr;  // owned by the targets
  std::unique_ptr<TNomsPublicationBase> noms_;
  void CreerCiblePublication();
  void CreerCibleMail();
  void CreerOngletEmail(QWidget* onglets);
  // The recipients of an e-mail run chosen: false when cancelled.
  bool ChoisirDestinataires();
};

}  // namespace brevanor
