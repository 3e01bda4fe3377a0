#pragma once
// The daily study-hall print dialog on the kit: the grid print frames around the study-hall
// grids of the week the daily study-hall display shows, its title, day, layout and colour
// controls, over the rules of print/timetables/models/ImpressionPermanenceJournaliere.h. It owns
// its report with the planning printable and its printer and PDF targets; the options are read
// from its property bag when it is shown and written back when it closes.
#include <array>
#include <functional>
#include <memory>

#include "print/outputs/FicheImpressionPlanning.h"
#include "print/timetables/models/ImpressionPermanenceJournaliere.h"

class QLabel;

namespace brevanor {

// What the dialog is opened with: the base, the print context, the targets' and preview's
// services, the daily study-hall display's model (none: the dialog refuses to open), the first
// colour set, the school's grid settings and the dialog's property bag (none: nothing kept).
struct TEnvironnementFichePermanenceJournaliere {
  TNetBase* Base = nullptr;
  TContexteImpression* Contexte = nullptr;
  IServicesRapportListe* Services = nullptr;
  TProprietes* Sac = nullptr;
  const IAffichagePermanenceJournaliere* Affichage = nullptr;
  TJeuxCouleurs Couleurs;
  TReglagesGrilleEcole Reglages;
};

// What the program gives the dialogs it makes by class name
// ("TFicheImpressionPermanenceJournaliere"): the print context, the current base, the print
// preferences, the common print options, the daily study-hall display's model (none: no such
// display, the dialog refuses to open) and the first colour set.
struct TFabriqueFichePermanenceJournaliere {
  TContexteImpression* Contexte = nullptr;
  std::function<TNetBase*()> Base;
  std::function<TPreferencesImpression()> Preferences;
  std::function<TOptionsImpressionCommun*()> Communes;
  std::function<const IAffichagePermanenceJournaliere*()> Affichage;
  std::function<TJeuxCouleurs()> Couleurs;
};
// Registers the window class with the kit; an empty maker takes it out.
void EnregistrerFicheImpressionPermanenceJournaliere(TFabriqueFichePermanenceJournaliere fabrique);

class TFicheImpressionPermanenceJournaliere : public TFicheImpressionGrille {
 public:
  explicit TFicheImpressionPermanenceJournaliere(const TEnvironnementFichePermanenceJournaliere& environnement,
                                                 QWidget* parent = nullptr);
  ~TFicheImpressionPermanenceJournaliere() override;
  std::string NomClasse() const override { return "TFicheImpressionPermanenceJournaliere"; }

  TModeleImpressionPermanenceJournaliere& Modele() { return *modele_; }
  // The preview (true) or the print button: the dialog closes when it printed.
  void ApercuOuImprimer(bool apercu);
  // The controls from the options and the rules, without firing their handlers.
  void Montrer();

  TBVbsSkinPageControl* PageControl = nullptr;
  TBVSkinGroupBox *GroupBoxCible = nullptr, *GroupBoxTitre = nullptr, *GroupBoxIndisponibilites = nullptr,
                  *GroupBoxPlageAImprimer = nullptr, *GroupBoxDispoBlocs = nullptr, *GroupBoxCouleurs = nullptr;
  TBVSkinCheckBox* CheckBoxTitreDate = nullptr;
  TBVbsSkinEdit *MemoCommentaireAccoleAuTitre = nullptr, *EditPiedGrille = nullptr;
  std::array<TBVSkinCheckBox*, 7> CheckBoxPlageJour{};
  TBVSkinCheckBox *CheckBoxPlagesUtiles = nullptr, *CheckBoxRessourcesSansCours = nullptr,
                  *CheckBoxMaximiserGrille = nullptr, *CheckBoxMaximiserTranche = nullptr;
  TBVSkinRadioButton *RadioButtonJoursMemePage = nullptr, *RadioButtonNbGrillesParPage = nullptr,
                     *RadioButtonGrilleUnique = nullptr, *RadioButtonUneGrilleParJour = nullptr;
  TBVbsSkinComboBox* ComboBoxNombreGrillesParPage = nullptr;
  TBVbsSkinSpinEdit* ComboBoxNombreRessourcesParGrille = nullptr;
  TBVSkinRadioButton *RadioButtonCouleurAucune = nullptr, *RBCouleurPerm = nullptr;

 protected:
  std::int32_t Ouvrir() override;
  void Ecrire(TProprietes& sac, std::int32_t onglet) override;

 private:
  void Construire();
  void Initialiser();
  void MontrerEtats();
  void MontrerApercu();
  void MontrerCible();

  TEnvironnementFichePermanenceJournaliere environnement_;
  std::unique_ptr<TModeleImpressionPermanenceJournaliere> modele_;
};

}  // namespace brevanor
