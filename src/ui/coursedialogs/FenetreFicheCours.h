#pragma once
// The course sheet window: a small frameless window above the main window that summarises the
// courses of the application's sheet record (title, information panel, six resource lists).
// Its texts, layout and sizes are the model's (models/InformationsFicheCours.h); the lists'
// painters and handlers are the sheet lists'. It is the sheet services the course operations
// call, the source card of the diagnostic legend and the window the configuration previews
// its transparency on.
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/models/ModeleLegendeDiagnostic.h"
#include "model/timetable/ServicesFicheCours.h"
#include "ui/coursedialogs/models/ConfigFicheCours.h"
#include "ui/coursedialogs/models/InformationsFicheCours.h"
#include "ui/coursedialogs/models/ListesFicheCours.h"
#include "ui/kit/FormesSkin.h"

class QLabel;

namespace brevanor {

class TBVFlatBoutonImage;
class TBVLabel;
class TBVMultiListes;
class TBVPanelArrondi;
class TContexteApplication;
class TContexteDialoguesCours;
class TFicheCours;
class TListesFicheCours;
class TPositionGardee;
class TZoKPanel;

// The grid that tries a place for the sheet's course (it sets itself and clears itself).
class ISourceDiagnosticFicheCours {
 public:
  virtual ~ISourceDiagnosticFicheCours() = default;
  virtual bool AUnCours() = 0;
};

// What the window asks of the application beyond the panel's answers; a hook not set does
// nothing (or answers as said).
struct TServicesFenetreFicheCours {
  // The diagnostic legend shown beside the window's screen rectangle for that source, hidden.
  std::function<void(IDiagnosticLegendable*, const QRect&)> MontrerLegende;
  std::function<void()> MasquerLegende;
  // The configuration dialog on the record, previewing on the window; true when validated
  // (unset: the course dialogs' configuration dialog).
  std::function<bool(TConfigFicheCours&, IFenetreTransparente*)> EditerConfiguration;
  // Ends a course permutation in progress.
  std::function<void()> TerminerPermutation;
  // The planning window accepts the sheet (unset: yes).
  std::function<bool()> PlanningAccepteFiche;
  // The open base is in consultation only (unset: no).
  std::function<bool()> Consultation;
  // The screen rectangle of the record's first course on the zoomed grid's first grid; false
  // when the grid is not open or does not show it.
  std::function<bool(QRect&)> RectanglePremierCours;
  // The widget is one of the zoomed grid's grids.
  std::function<bool(QWidget*)> EstGrilleZoom;
  // The current display's genre and the zoomed-grid mode, and the refresh of the work groups'
  // display composition.
  std::function<std::uint8_t()> GenreAffichageCourant;
  std::function<bool()> ModeGrilleZoom;
  std::function<void()> RafraichirAffichages;
  // The large-font setting and the subject codes shown by the base (unset: off).
  std::function<bool()> GrandesPolices;
  std::function<bool()> CodesMatieres;
};

// The genres of display whose composition shows the sheet's diagnostics.
bool AffichageMontreDiagnostics(std::uint8_t genreAffichage, bool modeGrilleZoom);

class TFicheCours : public TBVSkinFormRubrique, public IDiagnosticLegendable, public IServicesFicheCours {
 public:
  // The application context (its sheet services are installed for the base number) and the
  // course dialogs' session context outlive the window, as the panel's answers do.
  TFicheCours(TContexteApplication& contexte, TContexteDialoguesCours& dialogues, IApplicationFicheCours& application,
              std::int32_t numeroBase = 0, QWidget* parent = nullptr);
  ~TFicheCours() override;

  TServicesFenetreFicheCours Services;

  // ---- Entries.
  // The other windows' refresh: hidden when the sheet is off; when a refresh was asked, the
  // lists emptied and refilled from the record, shown again when it holds courses (or always
  // unless keep-when-empty) and the planning accepts it.
  void ActualiserFicheCours(const TypeFicheCours& fiche, bool garderSiVide);
  // The same without the preference and request tests; shown again only when it was visible.
  void RafraichirFicheCours(const TypeFicheCours& fiche);
  // Moves the window off the first course of the sheet on the zoomed grid.
  void PositionnerFicheCours();
  void SetModifiable(bool modifiable);
  // The display mode (0 ordinary, 1 the service displays'): a change refreshes the lists from
  // the application's sheet record, the window's visibility kept.
  void ChoisirMode(std::uint8_t mode);
  std::uint8_t Mode() const { return ModeAffichage; }
  void RedessinerListes();
  void ActualiserInformations(const TypeFicheCours& fiche);
  void DisposerInformations();
  int LargeurNecessaire() const { return LargeurInformations; }
  bool DiagnosticsActifs() const;
  bool UnSeulCours() const;
  // Removal from list 1 to 6 (the sheet lists' rule on the window's state).
  bool SuppressionPermise(int liste);
  void RafraichirAffichagesDiagnostic();
  void DefinirSourceDiagnostic(ISourceDiagnosticFicheCours* source);
  ISourceDiagnosticFicheCours* SourceDiagnostic() const { return Source; }
  // The widths and heights of the showing; the minimal size applied.
  void CalculerDimensions();
  // The resize rule on a size asked for; true when it changes.
  bool PeutRetailler(int& largeur, int& hauteur) const;
  TContexteDialoguesCours& Dialogues() { return ContexteDialogues; }
  // The six lists (their painters and handlers); the window keeps their state up to date.
  TListesFicheCours& ListesFiche() { return *Listes; }
  const TEtatListesFicheCours& EtatListes() const;
  const TInformationsFicheCours& Informations() const { return Infos; }
  const TDispositionFicheCours& Disposition() const { return Dispo; }

  // IDiagnosticLegendable.
  void LegendeFermee() override;
  bool ConcerneSemaine() override { return false; }
  // IServicesFicheCours.
  void AjouterCoursFicheCours(std::uint32_t cours) override;
  void AjouterCoursFicheCoursSurSemaines(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override;
  void InitialiserFicheCours() override;
  void ActualiserSyntheseFicheCours() override;
  void SupprimerLignesEnDouble() override;
  void RegrouperLignesRessources(std::uint8_t genre) override;

  // ---- Controls.
  TBVLabel* LabelTitre = nullptr;
  TBVFlatBoutonImage *BoutonFermer = nullptr, *BtnLegende = nullptr, *BtnConfig = nullptr;
  QLabel* ImageEtatCours = nullptr;
  TBVPanelArrondi* Panelnformations = nullptr;
  TBVLabel *LabelValeurDuree = nullptr, *LabelValeurPlace = nullptr, *LabelValeurFrequence = nullptr,
           *LabelCoursNonModifiable = nullptr, *LabelValeurPlacesLibres = nullptr, *LabelValeurSite = nullptr,
           *LabelValeurEffectif = nullptr, *LabelTiret1 = nullptr, *LabelTiret2 = nullptr;
  QWidget* ImageCouleursPeriodes = nullptr;
  QLabel* ImageCoEnseignement = nullptr;
  TZoKPanel* PanelFond = nullptr;
  TBVMultiListes* MultiListes = nullptr;

  // ---- State.
  TRect ZonePoignee;
  int HauteurInformations = 0, LargeurInformations = 0, LargeurColonne1 = LargeurColonne1Minimum;
  int LargeurPeriodes = 1;
  int LargeurMinimale = 0, HauteurMinimale = 0;
  bool Modifiable = true;
  bool FilsSeulement = false;
  // The genre and number of the last row selected (kept by the lists).
  std::uint8_t ListeSelectionnee() const;
  std::uint32_t RessourceSelectionnee() const;
  bool LegendeAffichee = false;
  bool SuppressionActive = true;
  // The numbers of the lists' three columns (lists are numbered from 1).
  std::array<int, 3> NumerosColonnes{1, 2, 3};
  // The form's two frame margins together.
  int MargeCadre() const { return 2 * Marge; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  // The system's move and edge resize (tests count them).
  virtual void DemarrerDeplacement();
  virtual void DemarrerRetaillement(Qt::Edges bord);

 private:
  void Creer();
  void Disposer();
  void ViderListes();
  void RemplirListes(const TypeFicheCours& fiche);
  void BtnLegendeClick();
  void BtnConfigClick();
  void ReplacerTousDiagnostics();
  // The lists take the window's state.
  void SynchroniserListes();
  QFont PoliceLignes() const;
  std::vector<TLigneMesuree> MesurerLignes();

  TContexteApplication& Contexte;
  TContexteDialoguesCours& ContexteDialogues;
  IApplicationFicheCours& Application;
  std::int32_t NumeroBase;
  ISourceDiagnosticFicheCours* Source = nullptr;
  TInformationsFicheCours Infos;
  TDispositionFicheCours Dispo;
  // The subject table's positions kept while the lists paint (innermost last).
  std::vector<std::unique_ptr<TPositionGardee>> PositionsMatieres;
  std::unique_ptr<TListesFicheCours> Listes;
  QImage ImagePoignee;
  std::uint8_t ModeAffichage = 0;
};

}  // namespace brevanor
