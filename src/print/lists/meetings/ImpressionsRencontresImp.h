#pragma once
// What the parent-teacher meeting prints share: the meeting windows' tables and orders they
// read (each print fills its own wish table, never the windows' one), the wish colours and
// pictures, and the names of the people a meeting print writes, read from the base.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/meetings/Rencontres.h"
#include "print/lists/RessourcesRencontreImp.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TNetBase;

// A row of a wish table of the meeting windows: the meeting with what the meeting list shows
// of it (room name up to 15 characters, student's name and first name up to 50), its priority.
struct TVoeuRencontreImp {
  TRencontreImp Rencontre;
  std::uint32_t Classe = 0;
  std::string Salle, NomEleve;
  std::uint8_t Priorite = 7;
};

// A column of the meeting planning display: its teacher and the columns of the same room
// before it.
struct TColonnePlanningRencontreImp {
  std::uint32_t Professeur = 0;
  std::int32_t MemeSalleAvant = 0;
};

// The meeting windows (Qt-free): the planning display's columns and grouping, the meeting list
// display's rows and sort columns, the wish tables the prints make, the grid's cell texts.
class IFenetresRencontresImp {
 public:
  virtual ~IFenetresRencontresImp() = default;
  // The teacher columns of the planning display, in its order; whether they are grouped by room.
  virtual std::vector<TColonnePlanningRencontreImp> ColonnesPlanning() = 0;
  virtual bool RegroupementParSalle() = 0;
  // The rows of the meeting list display, filtered and sorted as it shows them.
  virtual std::vector<TVoeuRencontreImp> LignesListeRencontres() = 0;
  // The sort column code of the meeting list display of a resource kind (2, 4 or 17).
  virtual std::string ColonneTri(std::int32_t genre) = 0;
  // A print's own wish table: the meetings the meeting list's filter keeps (those marked
  // indispensable, of the chosen class when one is chosen), ordered by the column code.
  virtual std::vector<TVoeuRencontreImp> TableVoeux(const std::vector<TRencontreImp>& rencontres,
                                                    std::string_view colonneTri) = 0;
  // The text the grid's cell settings put at a position for a meeting (empty: none).
  virtual std::string TexteContenuRencontre(std::uint32_t rencontre, std::int32_t position) = 0;
};
// The meeting windows of the running program (none: their subsystem is absent); installed by
// them, not owned.
IFenetresRencontresImp*& FenetresRencontresImpProgramme();

// ---- Wishes

// The wishes are the meeting kind's (VoeuFacultatif, VoeuSouhaite ...); the prints' names of
// the last two.
inline constexpr std::uint8_t VoeuPrioritaire = VoeuIndispensable, VoeuPasDeRencontre = VoeuAucuneRencontre;
// The colour of a wish (clNone past 3): white, 0x5DB9F7, 0xAAEC7E, 0x5959F9; in black and
// white: white, the button face, grey, black.
TColor CouleurVoeuRencontre(std::uint8_t voeu, bool noirEtBlanc);
// The picture of a wish (nullptr past 3) and its display key.
const char* ImageVoeuRencontre(std::uint8_t voeu);
const char* CleVoeuRencontre(std::uint8_t voeu);
// The text colour of a meeting's state: not placed red, state 4 blue, else black.
TColor CouleurEtatRencontre(std::uint32_t etat);
// The pale cell of a meeting drawn without wishes.
inline constexpr TColor FondRencontreSansVoeu = static_cast<TColor>(0x02AFFFFF);

class TCanevasImp;
struct TRect;
// The right triangle of a rectangle's lower right corner, legs jx wide and jy high, filled row
// by row; the rectangle filled but for that corner.
void RemplirCoinRencontre(TCanevasImp& c, const TRect& r, std::int32_t jx, std::int32_t jy, TColor couleur);
void RemplirSaufCoinRencontre(TCanevasImp& c, const TRect& r, std::int32_t jx, std::int32_t jy, TColor couleur);

// ---- Names read from the base (empty for a missing record)

// A teacher's name in a name format of the print options (0 to 10).
std::string NomProfesseurRencontre(TNetBase* base, std::uint32_t professeur, std::int32_t format);
// The label of a civility ("" when none or unknown).
std::string LibelleCiviliteRencontre(TNetBase* base, std::uint32_t civilite);
// A guardian's civility and name, joined by a blank when the civility is not empty.
std::string CiviliteNomResponsable(TNetBase* base, std::uint32_t responsable);
// Its civility, first names and name: CivilitePrenomsNomResponsable of the guardians' list.
// Its name, a blank and its first names, trimmed.
std::string NomPrenomsResponsable(TNetBase* base, std::uint32_t responsable);
// The address lines of a guardian: civility, first names and name; the non-empty address
// lines trimmed; the post code and town trimmed when not empty.
std::vector<std::string> AdresseResponsable(TNetBase* base, std::uint32_t responsable);
// A student's "name first names" and "first names name".
std::string NomPrenomEleve(TNetBase* base, std::uint32_t eleve);
std::string PrenomNomEleve(TNetBase* base, std::uint32_t eleve);
std::uint32_t ClasseEleveRencontre(TNetBase* base, std::uint32_t eleve);
std::string NomClasseRencontre(TNetBase* base, std::uint32_t classe);
// "name first name (class)", the class only when the student has one that exists.
std::string NomPrenomClasseEleve(TNetBase* base, std::uint32_t eleve);
std::string LibelleMatiereRencontre(TNetBase* base, std::uint32_t matiere);
std::string CodeMatiereRencontre(TNetBase* base, std::uint32_t matiere);
// The guardians of a meeting, each "civility name", joined by ", ".
std::string ResponsablesRencontre(TNetBase* base, const TRencontreImp& r);
// The students of a guardian whose class takes part in the session, in increasing number.
std::vector<std::uint32_t> ElevesResponsableSession(IRencontresImp& r, std::uint32_t responsable,
                                                    std::uint32_t session);
// Minutes as "8h30".
std::string HeuresMinutesRencontre(std::int32_t minutes);

}  // namespace brevanor
