#pragma once
// The updated course card: a floating card, always on top, that shows a course as it stands on
// the shown weeks, its normal course first and beside it at most three of the substitutes the
// week-by-week layer laid over it (a scroll bar reaches the others), with the durations held.
// While shown it follows the week-by-week layer; several changes give one rebuild. A frame's
// row opens the replacement window for that resource (the subject chooser for the subject);
// the edit button makes a new card for the weeks or takes a substitute off them. Its rules are
// models/FicheCoursActualiseeModele.h.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/objects/Classe.h"
#include "daily/windows/CadreCoursFiche.h"
#include "daily/windows/models/FicheCoursActualiseeModele.h"
#include "engine/models/ModeleLegendeDiagnostic.h"
#include "ui/engine/FicheLegende.h"
#include "kernel/TableauIndices.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVbsSkinScrollBar;
class TBVLabel;
class TCustomGrilleZoom;
class TNetBase;

class TFicheCoursActualisee : public QWidget,
                              public ICarteCadreFicheCours,
                              public IAbonneEmploiDuTempsParSemaine,
                              public IDiagnosticLegendable {
 public:
  explicit TFicheCoursActualisee(QWidget* parent = nullptr);
  ~TFicheCoursActualisee() override;

  // The card over the base; nil hides it.
  void SetBase(TNetBase* base);
  TNetBase* Base() const { return BaseCarte; }
  // Shows the card for the first course of the set on the weeks (nothing while an update from
  // the card runs; hidden when the course does not open it or concerns none of the weeks).
  // With the occupation flag, every frame shows the occupation of that course's place.
  void Afficher(const TTableauIndices& cours, const TypeDomaineHebdomadaire& semaines, TCustomGrilleZoom* grille,
                bool occupation = false);
  // The same; with the diagnostic flag, every frame shows the refusals of the course's place
  // on the weeks instead of its occupation.
  void AfficherAvecDiagnostic(const TTableauIndices& cours, const TypeDomaineHebdomadaire& semaines,
                              TCustomGrilleZoom* grille, bool diagnostic);
  // Every frame shows the occupation (or the diagnostics) of that course's place, the frame
  // of that course highlighted; then the frames are laid out.
  void AfficherOccupation(std::uint32_t cours, const TypeOccupationCours& occupation);
  void AfficherDiagnostic(std::uint32_t cours, const TypeOccupationCours& occupation);
  // Every frame's duration label shows the occupation's.
  void AfficherDuree(const TypeOccupationCours& occupation);
  // A tentative place of the course while its card is dragged on the grid: its occupation (in
  // the weekly planning, its diagnostics) and its length on every frame.
  void AfficherPlaceProvisoire(std::uint32_t cours, const TypeOccupationCours& occupation);
  void Masquer();
  // The frames rebuilt from the base.
  void Reconstruire();
  void Disposer();
  // A refresh posted unless one already waits.
  void DemanderActualisation();
  int Reconstructions() const { return NombreReconstructions; }

  // --- The frames' requests ---
  void RemplacerRessourceCadre(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                               const TypeDomaineHebdomadaire& semaines) override;
  void EditerCoursCadre(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override;
  void CadreModifie() override { DemanderActualisation(); }
  void DeselectionnerAutresCadres(const TCadreFicheCours& cadre) override {
    for (const std::unique_ptr<TCadreFicheCours>& autre : ListeCadres)
      if (autre.get() != &cadre) autre->Deselectionner();
  }
  // The teacher searched for: the grid's teacher, else the course's only teacher on the weeks.
  void DeplacerCoursCadre(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override;
  // The extended replacement window for the course on the weeks, the teacher replaced; by
  // default the modal window. True when a substitute was made.
  std::function<bool(TNetBase*, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::uint32_t professeur)>
      OuvrirRemplacementEtendu;
  // Dropped on the grid of the week timetable or of the weekly planning: the card hides and
  // that grid shows the resource.
  bool DeposerRessourceCadre(std::uint8_t genre, std::uint32_t ressource, const QPoint& ecran) override;
  // The course made again on the weeks without the resource, at its place and duration, its
  // rooms kept; a place taken asks the grid's placement confirmation and, confirmed, forces it;
  // any other failure is said. The card then refreshes.
  void RetirerRessourceCadre(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                             const TypeDomaineHebdomadaire& semaines) override;
  // A frame's panel double-clicked: the course selected in the grid on the weeks and the card
  // showing it, its occupation (in the weekly planning, the diagnostics of its place there).
  void MontrerCoursCadre(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override;
  // The replacement window of a resource (resource genre) of the course on the weeks; by
  // default the modal replacement window. True when a zone was applied.
  std::function<bool(TNetBase*, std::uint8_t genre, std::uint32_t remplacee, std::uint32_t cours,
                     const TypeDomaineHebdomadaire& semaines)>
      OuvrirRemplacement;
  // The subject chooser for the course (its current subject): the new subject, 0 none.
  std::function<std::uint32_t(TNetBase*, std::uint32_t matiere)> ChoisirMatiere;
  // The new card of a normal course on one week (1 to 55), over the longest run of its steps
  // that its other substitutes leave free, with the course's resources; an empty card only when
  // allowed. By default the week-by-week layer's; raises its placing refusals.
  std::function<std::uint32_t(std::uint32_t cours, std::int32_t semaine, bool videPermise)> CreerSubstitutSemaine;

  // --- The week-by-week layer ---
  void SubstitutModifie(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override;
  void CoursNormalModifie(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override;
  void CoursRemplace(std::uint32_t ancien, std::uint32_t nouveau) override;
  void ToutActualiser() override { DemanderActualisation(); }
  std::int32_t QueryInterface(const TGUID& iid, void** obj) override;
  std::int32_t _AddRef() override { return -1; }
  std::int32_t _Release() override { return -1; }

  TypeDomaineHebdomadaire Semaines;
  std::uint32_t CoursNormal = 0, CoursCourant = 0;
  int PremierSubstitut = 1;
  bool NouveauCours = false;
  bool EnCoursDeMiseAJour = false;
  // 1 the week timetable, 2 the weekly planning.
  int ContexteFiche = 1;
  TCustomGrilleZoom* Grille = nullptr;
  const std::vector<std::unique_ptr<TCadreFicheCours>>& Cadres() const { return ListeCadres; }
  std::vector<std::uint32_t> Famille() const { return FamilleCours; }

  TBVbsSkinButton* BoutonFermer = nullptr;
  // The course sheet's display options (duration, place, frequency of the frames' panels).
  TBVbsSkinButton* BtnConfig = nullptr;
  // The options dialog; true when they changed (the frames are then rebuilt). By default the
  // course sheet's configuration dialog over the base's course dialogs' context.
  std::function<bool()> ConfigurerFiche;
  void ChangerConfiguration();
  // The diagnostic legend beside the card: the button shows or hides it; while asked for, it
  // follows the card's showing and hiding.
  TBVbsSkinButton* BtnLegende = nullptr;
  bool LegendeAffichee = false;
  void BasculerLegende();
  // The legend window shown at the card's screen rectangle, and hidden; by default the
  // program's diagnostic legend window over the card's base.
  std::function<void(IDiagnosticLegendable*, const QRect&)> MontrerLegende;
  std::function<void()> MasquerLegende;
  TFicheLegendeDiagnostic* FenetreLegende() const { return Legende; }
  // The legend window closed by itself: the button back up.
  void LegendeFermee() override;
  bool ConcerneSemaine() override { return true; }
  TBVLabel* LabelCoursInitial = nullptr;
  TBVLabel* LabelCoursAssures = nullptr;
  TBVbsSkinScrollBar* ScrollBar = nullptr;
  // The seam between the normal course and the substitutes (x), 0 without substitutes.
  int Couture = 0;
  // The height the user gave the card by its bottom edge or its grip (the frames share it).
  int HauteurCarte = 330;
  // The resize grip at the bottom centre, and the hit code of a point of the card (the grip
  // and the bottom 7 pixels resize from the bottom, the top 3 from the top).
  QRect ZoneGrip() const;
  int CodeHit(const QPoint& p) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  TEmploiDuTempsParSemaine* Couche() const;
  bool UnFrameConcerne(const TypeDomaineHebdomadaire& semaines) const;
  // 0 plain, 1 the occupation, 2 the diagnostics.
  void AfficherSelon(const TTableauIndices& cours, const TypeDomaineHebdomadaire& semaines, TCustomGrilleZoom* grille,
                     int mode);
  TNetBase* BaseCarte = nullptr;
  std::vector<std::unique_ptr<TCadreFicheCours>> ListeCadres;
  std::vector<std::uint32_t> FamilleCours;
  TActualisationDifferee Actualisation;
  int NombreReconstructions = 0;
  bool Abonne = false;
  QPoint Prise;
  QImage ImageGrip;
  TRect Grip{};
  bool EnDisposition = false;
  QPointer<TFicheLegendeDiagnostic> Legende;
  bool PremiereLegende = true;
  bool LegendeSuitCarte = false;  // hidden with the card: still asked for
  void AfficherBoutonLegende();
};

// The program's card, made on first use (nil before the application has windows).
TFicheCoursActualisee* FicheCoursActualisee();
void LibererFicheCoursActualisee();

}  // namespace brevanor
