#pragma once
// The page "SAUVARCH" of the parameters window: the automatic save (its switch, its period,
// its destination) and the automatic archiving (its switch, moments, time, folder and number
// of archives kept) of the application's tasks. A family of frames: the base holds the
// controls, the archiving part and the save part's common logic; the single-user page shows
// the destination file under a title bar, the client-server page a destination folder with a
// browse button, and its client form hides both browse buttons. The page shows its model
// (models/PageSauvegardeArchivage.h) and hands it every event.
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/kit/Kit.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/windows/MessagesSkin.h"
#include "ui/parameters/models/PageSauvegardeArchivage.h"

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinCheckBoxGroupBox;
class TBVSkinPanelTitre;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TTachesAutomatiquesZOK;
struct TDemandePageParametres;

// A panel of the page that a double click edits; a press on it first ends another in-place
// entry still open.
class TPanneauSaisiePage : public TZoKPanel {
 public:
  using TZoKPanel::TZoKPanel;
  std::function<void()> OnDblClick;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// The program's tasks as the page reads and sets them: the save and archive tasks of the
// application (none: the parts stay empty), the kit's folder dialog and message box.
class TTachesPageSauvegardeProgramme : public ITachesPageSauvegarde {
 public:
  // Neither is owned; the tasks may be nil.
  TTachesPageSauvegardeProgramme(TTachesAutomatiquesZOK* taches, QWidget* proprietaire)
      : Taches(taches), Proprietaire(proprietaire) {}
  bool SauvegardeExiste() override { return Taches != nullptr; }
  TReglagesSauvegardePage Sauvegarde() override;
  void ModifierSauvegarde(const TReglagesSauvegardePage& reglages) override;
  std::int32_t PeriodeMinutes() override;
  std::int32_t PeriodeHeures() override;
  std::string FichierSauvegarde() override;
  bool ArchivageExiste() override { return Taches != nullptr; }
  TReglagesArchivagePage Archivage() override;
  void ModifierArchivage(const TReglagesArchivagePage& reglages) override;
  bool ChoisirRepertoire(std::string& dossier, const std::string& titre, const std::string& bouton) override;
  void Refuser(const std::string& titre, const std::string& texte) override;

 private:
  TTachesAutomatiquesZOK* Taches;
  QWidget* Proprietaire;
};

// A folder shown in a label: shortened to the label's width (RaccourcirChemin), the whole path
// as its hint when shortened.
void AfficherCheminRaccourci(TBVLabel* label, const std::string& chemin);

class TFicheParametreSauvegarde : public TBVSkinFrame {
 public:
  ~TFicheParametreSauvegarde() override;
  // The program's page of the tab: single-user or client by the kind of application, none
  // for another kind; the tasks are the application's.
  static TBVSkinFrame* Creer(const TDemandePageParametres& demande);
  // A page of the variant over those tasks (not owned), built and filled.
  static TFicheParametreSauvegarde* CreerVariante(QWidget* parent, TVariantePageSauvegarde variante,
                                                  ITachesPageSauvegarde& taches, bool consultation);

  TPageSauvegardeArchivage& Page() { return *Modele; }
  // The save part filled and enabled (each variant runs its parent's first), the archiving
  // part likewise.
  virtual void ActualiserPanelSauvegarde();
  void ActualiserPanelArchivage();

  TBVSkinCheckBoxGroupBox* GroupBoxSauvegardeAuto = nullptr;
  QWidget* PanelSauveAuto = nullptr;
  TBVLabel* LabelFrequenceSauvegarde = nullptr;
  TBVbsSkinComboBox* ComboDelaiSauvegarde = nullptr;
  QWidget* PanelSauvegardeVedaderir = nullptr;
  TBVLabel* LabelDestinationSauvegarde = nullptr;
  TBVLabel* LabelEnregistrement = nullptr;
  QWidget* PanelSauvegardeServeur = nullptr;
  TBVLabel* LabelSauvegardeRepertoire = nullptr;
  TBVLabel* LabelRepertoireSauvegarde = nullptr;
  TBVbsSkinButton* btnParcourir2 = nullptr;
  TBVSkinCheckBoxGroupBox* GroupBoxArchivageAuto = nullptr;
  QWidget* PanelFrequenceArchivage = nullptr;
  TBVSkinCheckBox* CBArchivageALOuverture = nullptr;
  TBVSkinCheckBox* CBArchivageUneFoisALOuverture = nullptr;
  TBVSkinCheckBox* CBArchivageQuotidien = nullptr;
  TPanneauSaisiePage* PanelSaisieArchivageHeure = nullptr;
  TBVLabel* LabelSuiteCBArchivage = nullptr;
  QWidget* PanelRepertoireArchivage = nullptr;
  TBVLabel* LabelArchivageRepertoire = nullptr;
  TBVLabel* LabelRepertoireArchivage = nullptr;
  TBVbsSkinButton* BtnParcourir = nullptr;
  TBVLabel* LabelNombreArchive = nullptr;
  TPanneauSaisiePage* PanelSaisieNbreArchive = nullptr;
  TBVSkinPanelTitre* PanelTitre = nullptr;  // the single-user page's title bar

  static constexpr int Marge = 8, LargeurPage = 680, HauteurTitre = 22;

 protected:
  TFicheParametreSauvegarde(QWidget* parent, TVariantePageSauvegarde variante, ITachesPageSauvegarde& taches,
                            bool consultation);
  // The save group box sized to its content (the panel under the period), the archiving box
  // placed `ecart` pixels under it and the page sized to both.
  void EmpilerGroupes(QWidget* panneau, int ecart);
  void RemplirPeriodes();

 private:
  void FormCreate();
  // The model read and both parts shown (after construction: the save part is virtual).
  void Remplir();
  void SaisirHeure();
  void SaisirNombre();
  std::unique_ptr<TPageSauvegardeArchivage> Modele;
  std::unique_ptr<ITachesPageSauvegarde> TachesPropres;
  bool Remplissage = false;
};

class TFicheParametreSauvegardeVedaderir : public TFicheParametreSauvegarde {
 public:
  TFicheParametreSauvegardeVedaderir(QWidget* parent, ITachesPageSauvegarde& taches, bool consultation)
      : TFicheParametreSauvegarde(parent, TVariantePageSauvegarde::MonoPoste, taches, consultation) {}
  void ActualiserPanelSauvegarde() override;
};

class TFicheParametreSauvegardeClientServeur : public TFicheParametreSauvegarde {
 public:
  TFicheParametreSauvegardeClientServeur(QWidget* parent, ITachesPageSauvegarde& taches, bool consultation,
                                         TVariantePageSauvegarde variante = TVariantePageSauvegarde::ClientServeur)
      : TFicheParametreSauvegarde(parent, variante, taches, consultation) {}
  void ActualiserPanelSauvegarde() override;
};

class TFicheParametreSauvegardeClient : public TFicheParametreSauvegardeClientServeur {
 public:
  TFicheParametreSauvegardeClient(QWidget* parent, ITachesPageSauvegarde& taches, bool consultation)
      : TFicheParametreSauvegardeClientServeur(parent, taches, consultation, TVariantePageSauvegarde::Client) {}
  void ActualiserPanelSauvegarde() override;
};

}  // namespace brevanor
