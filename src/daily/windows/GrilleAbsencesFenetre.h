#pragma once
// The absence grid window: the display of the daily-life work group in which the office enters
// the absences of the teachers or classes selected in the current display, on the absence entry
// frame. Its weeks, reason and entry type are kept for the base between openings.
#include <functional>
#include <memory>

#include "daily/windows/models/SaisieAbsenceModele.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/ListeChaines.h"

namespace brevanor {

class TBVSkinListe;
class TFrameSaisieAbsence;
class TListeAbsencesGrilleModele;
class TNetBase;
class TZoKPanel;

inline constexpr const char* ClasseFicheGrilleAbsences = "TFicheGrilleAbsences";

class TFicheGrilleAbsences : public TFormAffichageZOK, public IFicheSemainesPropres {
 public:
  TFicheGrilleAbsences(TNetBase* base, QWidget* parent = nullptr);
  ~TFicheGrilleAbsences() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  // The list panel goes to the host with the grid, and comes back with it.
  void Heberger(QWidget* parent) override;
  void Reinitialiser() override;
  // The width of the size class; the height less the room of the list below.
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  TFrameSaisieAbsence* Saisie = nullptr;
  // The list of the absences below the grid, and its rows.
  TZoKPanel* PanelListe = nullptr;
  TBVSkinListe* ListeAbsences = nullptr;
  TListeAbsencesGrilleModele& Liste() { return *Lignes; }
  // The room the list takes at the bottom: its height and its gap to the bottom.
  static constexpr int HauteurListe = 170, EcartListe = 175;
  // The cell of column C and list row R (from 0) in the list's coordinates.
  QRect CelluleListe(const std::string& colonne, int rang) const;
  // A click on the list's row R (from 0) in column C: expands a main row (columns 1 to 5),
  // asks the replacement (column 6), and gives the grid the row's weeks.
  void CliquerListe(const std::string& colonne, int rang);
  // The subject chosen for a row's substitutes (column "8"); false when cancelled. By default the
  // common selection dialog over the base's subjects.
  std::function<bool(std::uint32_t& matiere)> ChoisirMatiere;
  // The accompanying teachers chosen for a class absence (column "9"), given those it has now;
  // false when cancelled. By default the kit's multiple-choice window over the teachers.
  std::function<bool(std::vector<std::uint32_t>& professeurs)> ChoisirAccompagnateurs;
  // Deletes the absences of the main row R (from 0) once confirmed; false when nothing changed.
  bool SupprimerLigne(int rang);
  // The hint of a cell of row R (nothing of the reason for a reader who may not see it), and
  // the ghost text of a row (a main row's dates).
  QString TexteAide(const std::string& colonne, int rang) const;
  QString InfoFantome(int rang) const;
  // The text of a cell of row R.
  QString TexteCellule(const std::string& colonne, int rang) const;
  // The period the displays showed when the grid was entered, given back when it is left.
  std::uint32_t PeriodeSauvee = 0;
  // The displays' weeks, and those of each calendar, become these.
  void ImposerSemaines(const TypeDomaineHebdomadaire& semaines);
  // Once the displays' weeks are recomputed from the periods, the grid, while it is entered,
  // gives them its weeks again with the period given; left, it imposes nothing.
  void ReimposerSemaines(std::uint32_t periode) override;

 private:
  void Memoriser(std::uint8_t quoi);
  void PlacerListe();
  void DefinirColonnes();
  void ActualiserListe();
  void DessinerCellule(int colonne, int ligne, TRect& rect);
  TRessourcesAbsence RessourcesSelectionnees() const;
  TNetBase* Base;
  TZoKPanel* PanelGrilleAbsences = nullptr;
  std::unique_ptr<TListeAbsencesGrilleModele> Lignes;
  bool Professeurs = true;
  bool AvecMotifs = true;
  bool Entree = false;
};

// The window registered under its class name over the base given (by default the running
// application's main base); withdrawn.
void InstallerFicheGrilleAbsences(std::function<TNetBase*()> base = {});
void RetirerFicheGrilleAbsences();

}  // namespace brevanor
