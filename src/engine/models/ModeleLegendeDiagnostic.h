#pragma once
// The diagnostic legend window and the room-problem confirmation without their forms: the
// legend's captions, its two lists' entries (colour squares, pictures, texts, entries read
// across both columns), its fitting to the source card (the week-dependent entries) and its
// placement beside the card on the card's monitor; the room-problem dialog's two choices, of
// which at least one stays chosen and which are remembered when the user confirms.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/models/OutilsModelesCalcul.h"
#include "netbase/PlacementFenetre.h"

namespace brevanor {

// The course card that shows the legend (the course sheet, the per-week course card).
class IDiagnosticLegendable {
 public:
  virtual ~IDiagnosticLegendable() = default;
  // The legend closed: the source puts its legend button back up.
  virtual void LegendeFermee() = 0;
  // The source's diagnostic concerns a given week (public holidays and absences apply).
  virtual bool ConcerneSemaine() = 0;
};

// The lists of the legend.
enum : std::uint8_t { LLD_Matiere = 0, LLD_Ressource = 1 };
// The availability-type palette's colours of the squares.
enum class TCouleurLegende : std::uint8_t { Vert, Rouge, Orange };

// One cell's entry: its squares or its picture, and the key of its text; an entry that spans
// reads across both columns (column 2 repeats it shifted left by column 1's width).
struct TEntreeLegende {
  std::vector<TCouleurLegende> Carres;
  std::string_view Image;
  std::string_view Cle;
  bool Etendue = false;
  bool Vide() const { return Carres.empty() && Image.empty() && Cle.empty(); }
};

// The rows of a list: 2 (or 1) for the subject list, 9 for the resource list.
std::int32_t NombreLignesLegende(std::uint8_t liste, bool concerneSemaine);
// The entry of a cell (column 1 or 2); empty outside the list or where nothing is drawn.
TEntreeLegende EntreeLegende(std::uint8_t liste, std::int32_t ligne, std::uint8_t colonne, bool concerneSemaine);
// The widths of the two columns for the panel's width.
std::pair<std::int32_t, std::int32_t> LargeursColonnesLegende(std::int32_t largeurPanel);

// Where the legend goes for the source card: its rectangle unchanged (not the first showing
// and it does not overlap the source), or beside the source on the monitor nearest to the
// source's top-left corner: left, below, above, right, in that order, the first that fits;
// unchanged when none fits or there is no monitor.
TRectangleFenetre PlacerLegende(const TRectangleFenetre& legende, const TRectangleFenetre& source, bool premiere,
                                std::span<const TRectangleFenetre> moniteurs);

class TModeleLegendeDiagnostic {
 public:
  void Creer();
  // A new source (not owned; the application keeps it alive while the legend shows).
  void DefinirSource(IDiagnosticLegendable* source) { Source = source; }
  IDiagnosticLegendable* SourceCourante() const { return Source; }
  // The rows, the subject list's height and the third comment panel from the source.
  void AjusterLegende(std::int32_t hauteurLigne);
  // The window closes or is hidden: the source is told and released.
  void Fermer();

  TLibellesModele Libelles;
  std::string Titre;
  std::int32_t LignesMatiere = 1, HauteurListeMatiere = 0;
  bool Commentaire3Visible = false;
  bool ConcerneSemaine = false;

 private:
  IDiagnosticLegendable* Source = nullptr;
};

// The room-problem choices: bit 0 the headcount, bit 1 the number of teachers.
enum : std::uint8_t { CPS_Effectif = 1, CPS_NombreProf = 2 };

// The dialog while it shows: its texts and boxes.
struct TConfirmationProblemeSalle {
  std::string Message, Cadre, TexteEffectif, TexteNombreProf;
  std::uint8_t Choix = 0;
  // A click on a box: sets or clears its bit; both clear, the other box is checked again.
  void Cliquer(std::uint8_t bit, bool coche);
};

// The choices remembered for the program's run (both at start).
struct TMemoireProblemeSalle {
  std::uint8_t Choix = CPS_Effectif | CPS_NombreProf;
};

// Answers 6 at once when not asked. Otherwise shows the dialog (montrer runs it modally and
// answers its button); on 6 the choices go to the caller and are remembered.
std::int32_t ConfirmerProblemeSalle(TMemoireProblemeSalle& memoire, const std::string& message,
                                    const std::string& texteEffectif, const std::string& texteNombreProf,
                                    std::uint8_t& choix, bool demander,
                                    const std::function<std::int32_t(TConfirmationProblemeSalle&)>& montrer);

}  // namespace brevanor
