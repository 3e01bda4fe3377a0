#pragma once
// One course of the updated course card on the card's weeks: the coloured information panel
// (duration, place, the week's course label with its chooser) above the course's resource
// lists (subjects, teachers, groups, classes, class parts, rooms), and the edit button. A row
// double-clicked asks the card to replace that resource (the subject chooser for a subject);
// in consultation access nothing is replaced and the label cannot be changed. Its rules are
// models/FicheCoursActualiseeCadreModele.h.
#include <QFrame>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "daily/windows/models/FicheCoursActualiseeCadreModele.h"
#include "model/courses/Cours.h"

namespace brevanor {

class TAffichageDiagnostic;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TCustomGrilleZoom;
class TBVLabel;
class TNetBase;
class TListesCadreFicheCours;

// What a frame asks of the card that holds it.
class TCadreFicheCours;

struct ICarteCadreFicheCours {
  virtual ~ICarteCadreFicheCours() = default;
  // A resource of the frame's course (resource genre; 0xFF a subject) to replace on its weeks.
  virtual void RemplacerRessourceCadre(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                                       const TypeDomaineHebdomadaire& semaines) = 0;
  // The edit button: a new card, or the substitute taken off the weeks.
  virtual void EditerCoursCadre(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) = 0;
  // The frame's course changed (its label): the card refreshes.
  virtual void CadreModifie() = 0;
  // The move button: the course searched on another start of its week with a teacher.
  virtual void DeplacerCoursCadre(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) = 0;
  // A resource row dropped at that screen point (resource genre and number); true when a grid
  // under the point took it (shows that resource's week).
  virtual bool DeposerRessourceCadre(std::uint8_t genre, std::uint32_t ressource, const QPoint& ecran) = 0;
  // A row of that frame selected: the other frames lose theirs.
  virtual void DeselectionnerAutresCadres(const TCadreFicheCours& cadre) = 0;
  // A resource taken off the frame's course on its weeks (its substitute made without it).
  virtual void RetirerRessourceCadre(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                                     const TypeDomaineHebdomadaire& semaines) = 0;
  // The information panel double-clicked: the card shows that course of the frame on its weeks
  // (selected in the grid too).
  virtual void MontrerCoursCadre(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) = 0;
};

// One row of the lists: a heading (Ressource 0, Entete true) or a resource.
struct TLigneCadreFicheCours {
  int Liste = 0;            // 0 subjects, 1 teachers, 2 groups, 3 classes, 4 parts, 5 rooms
  std::uint8_t Genre = 0xFF;  // resource genre, 0xFF for a subject
  std::uint32_t Ressource = 0;
  bool Entete = false;
  QString Texte;
  // With diagnostics: the row's causes at the place shown (both diagnostics) and how it draws.
  TypeDiagnostics Causes;
  TDiagnosticLigneCadre Diagnostic;
  // Without diagnostics: how many times the resource takes part in the course on the weeks and
  // whether that count shows; struck out when an absence of the resource cancels the course on
  // the weeks while the base manages absences.
  std::uint32_t Nombre = 1;
  bool NombreVisible = false;
  bool Barree = false;
  bool Selectionnee = false;
};

class TCadreFicheCours : public QFrame {
 public:
  TCadreFicheCours(ICarteCadreFicheCours& carte, TNetBase* base, std::uint32_t cours,
                   const TypeDomaineHebdomadaire& semaines, int contexte, QWidget* parent = nullptr);
  ~TCadreFicheCours() override;

  std::uint32_t Cours = 0;
  TypeDomaineHebdomadaire Semaines;
  std::uint8_t Statut = 0;
  bool Modifiable = true;
  bool Consultation = false;
  bool Surligne = false;

  // The rows, the panel, the buttons from the base.
  void Remplir();
  // The frame's size for the height offered (it grows when its lists need more), laid out.
  QSize Dimensionner(int hauteurDisponible);
  void SetSurligne(bool valeur);
  // The occupation of the course shown on the card (its weeks kept within the frame's), the
  // frame highlighted or not; no diagnostics.
  void MontrerOccupation(bool surligne, const TypeOccupationCours& occupation);
  // The refusals of the occupation's place: the border in the diagnostics' green; highlighted,
  // the frame reads the grid's two diagnostics of the occupation's first week when the grid
  // shows that week (none otherwise): rows are red and tell their causes in pictures.
  void MontrerDiagnostic(bool surligne, const TypeOccupationCours& occupation, TCustomGrilleZoom* grille);
  // The duration label shows the occupation's.
  void MontrerDuree(const TypeOccupationCours& occupation);
  bool AvecDiagnostics() const { return Diagnostics; }
  const TypeOccupationCours& OccupationMontree() const { return Occupation; }
  // The border's colour (invalid: none).
  QColor CouleurBordure() const;
  // The row's pictures of causes, one per diagnostic (0 the main one, at the row's right
  // edge, 1 the secondary one left of it); nil without diagnostics or when it shows none.
  TAffichageDiagnostic* ImageDiagnosticLigne(int indice, int diagnostic = 0) const;
  // The width of the lists' count (or pictures) column, and the red of a refused row.
  int LargeurNombre() const { return ColonneNombre; }
  QColor CouleurRouge() const;

  // The week's label (its number; 0: none) written for the first week, one order; false when
  // refused (consultation, or the order failed: the former label stays).
  bool ChoisirEtiquette(std::uint32_t etiquette);
  // The "…" button: the label chooser opened with the labels this frame leaves out; the label
  // chosen is written for the first week as by the combo. False when nothing was chosen or
  // the change was refused.
  bool ChoisirAutreEtiquette();
  // The label chooser: the label texts that may not be chosen; true with the label chosen. By
  // default the course labels' reference-list editor.
  std::function<bool(TNetBase*, const std::vector<std::string>& exclues, std::uint32_t& etiquette)> ChoixEtiquette;
  // The label texts the combo and the chooser leave out.
  const std::vector<std::string>& EtiquettesExclues() const { return Exclues; }
  // The labels offered, with their numbers (the combo's items in order).
  const std::vector<std::pair<QString, std::uint32_t>>& EtiquettesOffertes() const { return Etiquettes; }
  const std::vector<TLigneCadreFicheCours>& Lignes() const { return LignesListes; }
  // The rectangle of a row in the frame's coordinates, and of its count in the lists'.
  QRect RectangleLigne(int indice) const;
  QRect RectangleNombre(int indice) const;
  // A row activated (double click): the card asked to replace its resource.
  void ActiverLigne(int indice);
  // A resource row (not a subject) dragged out and dropped at that screen point: shown on the
  // grid under it, else taken off the course (a modifiable frame outside consultation access,
  // a lone substitute keeping its last resources, after the user's confirmation).
  void DeposerLigne(int indice, const QPoint& ecran);
  QColor CouleurPanneau() const { return Couleur; }
  // The double click on the information panel.
  void MontrerCours();
  // A row chosen (-1: none): the card's other frames lose their selection; a group selects its
  // own classes and class parts too, a class or a class part the groups holding it.
  void SelectionnerLigne(int indice);
  void Deselectionner();
  std::vector<int> LignesSelectionnees() const;

  QWidget* PanelInformations = nullptr;
  TBVLabel* LabelValeurDuree = nullptr;
  TBVLabel* LabelValeurPlace = nullptr;
  TBVLabel* LabelValeurFrequence = nullptr;
  QWidget* ImageCoEnseignement = nullptr;
  TBVbsSkinComboBox* ComboEtiquetteCours = nullptr;
  TBVbsSkinButton* BtnChangeEtiquette = nullptr;
  TListesCadreFicheCours* Listes = nullptr;
  TBVbsSkinButton* BtnEdition = nullptr;
  TBVbsSkinButton* BtnDeplacement = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void RemplirEtiquettes(bool modifie);
  ICarteCadreFicheCours& Carte;
  TNetBase* Base;
  int Contexte;
  QColor Couleur;
  std::vector<TLigneCadreFicheCours> LignesListes;
  std::vector<std::pair<QString, std::uint32_t>> Etiquettes;
  std::vector<std::string> Exclues;
  bool Remplissage = false;
  bool Diagnostics = false;
  TypeOccupationCours Occupation;
  std::vector<std::array<TAffichageDiagnostic*, 2>> ImagesDiagnostic;  // per row, children of the lists
  void PlacerImagesDiagnostic();
  void CalculerDiagnostics();
  void ViderImagesDiagnostic();
  QObject* GrilleDiagnostic = nullptr;  // the grid whose diagnostics the frame reads (watched)
  int ColonneNombre = 30;
};

}  // namespace brevanor
