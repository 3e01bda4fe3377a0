#pragma once
// The people a print started from the parent-teacher meetings gathers: teachers, students and
// guardians of the current meeting session instead of the plain resource lists, with the same
// three scopes (0 the selection, 1 the session, 2 all) and counts. It also builds the temporary
// student list the meeting windows show, which the student scopes read: the students with a
// meeting in the session, then the members of the session's classes (or of the chosen class),
// a member without any guardian marked -1.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/displays/models/ImprimableGroupesDeRessource.h"

namespace brevanor {

class TNetBase;

// A record of the temporary student list.
struct TLigneEleveRencontre {
  std::array<std::string, 3> Cles;  // sort texts, 40 characters at most
  std::uint32_t Eleve = 0;
  std::int32_t SansResponsable = 0;  // -1: added as a class member without any guardian
};

// The temporary student list of the meetings display, in its sort order.
class TListeElevesRencontre {
 public:
  std::vector<TLigneEleveRencontre> Lignes;
  bool Existe = false;
};

// A meeting session: its label, its day (a date), its start and length in minutes, and the
// length a meeting takes unless told otherwise.
struct TSessionRencontreImp {
  std::string Libelle;
  double Jour = 0;
  std::int32_t Debut = 0, Duree = 0;
  std::int32_t DureeRencontre = 0;
};

// A meeting: its session, student, teacher and subject, its start in minutes from midnight
// (1440: not placed), its length, its placement state (0 and 4: not placed), the family's and
// the teacher's wishes (0 optional, 1 wished, 2 priority, 3 no meeting), whether it is kept by
// the meeting list's filter, and its guardians in the order of their links.
struct TRencontreImp {
  std::uint32_t Numero = 0, Session = 0, Eleve = 0, Professeur = 0, Matiere = 0;
  std::int32_t Place = 1440, Duree = 0;
  std::uint8_t Etat = 0, VoeuEleve = 0, VoeuProfesseur = 0;
  bool EstIndispensable = true;
  std::vector<std::uint32_t> Responsables;
  bool EstPlacee() const { return Etat != 0 && Etat != 4; }
};

// What the gathering reads of the meetings (the session's meetings and classes, the summons)
// and of the meeting windows (the chosen session and class, the student display's selection and
// sort column, the list logic of teachers and guardians). The meetings subsystem gives it.
class IRencontresImp {
 public:
  virtual ~IRencontresImp() = default;
  virtual TNetBase* Base() = 0;
  virtual std::uint32_t SessionCourante() = 0;
  virtual std::uint32_t ClasseChoisie() = 0;  // 0: none
  // The students having a meeting in the session (any order, possibly repeated).
  virtual std::vector<std::uint32_t> ElevesAvecRencontre(std::uint32_t session) = 0;
  // The classes taking part in the session, in the order of the class-session relations.
  virtual std::vector<std::uint32_t> ClassesDeSession(std::uint32_t session) = 0;
  // The rows (from 1) of the selected lines of the student display's list, in order.
  virtual std::vector<std::int32_t> LignesElevesSelectionnees() = 0;
  // The student column the meeting display sorts on.
  virtual std::int32_t ColonneTriEleves() = 0;
  // The teachers or guardians of a selection flag (1 selected, 4 of the session, 8 all), in
  // their list's sort order; guardians of the session restricted to the chosen class.
  virtual std::vector<std::uint32_t> Professeurs(std::uint8_t drapeau, std::uint8_t option) = 0;
  virtual std::vector<std::uint32_t> Responsables(std::uint8_t drapeau) = 0;
  // The shared temporary list.
  virtual TListeElevesRencontre& ListeEleves() = 0;
  // The session's record (none: no such session).
  virtual std::optional<TSessionRencontreImp> Session(std::uint32_t session) = 0;
  // The session's meetings of a teacher, of a guardian (through its links) and of a student,
  // in the order the meetings table gives them.
  virtual std::vector<TRencontreImp> RencontresProfesseur(std::uint32_t session, std::uint32_t professeur) = 0;
  virtual std::vector<TRencontreImp> RencontresResponsable(std::uint32_t session, std::uint32_t responsable) = 0;
  virtual std::vector<TRencontreImp> RencontresEleve(std::uint32_t session, std::uint32_t eleve) = 0;
  // The name of the room given to the teacher for the session (empty: none).
  virtual std::string SalleProfesseur(std::uint32_t professeur, std::uint32_t session) = 0;
};
// The meetings of the running program (none: their subsystem is absent, the meeting prints
// refuse to open); installed by the meetings subsystem, not owned.
IRencontresImp*& RencontresImpProgramme();

// The list kinds of the print catalogue the gathering serves.
inline constexpr std::int32_t GenreRencontreProfesseurs = 2, GenreRencontreEleves = 4,
                              GenreRencontreResponsables = 17;

class TListeRessourcesRencontreImp {
 public:
  // The data choice of the print panel as the list logic's selection flag.
  static std::uint8_t DrapeauDeChoix(std::int32_t choix);
  static void RemplirElevesSession(IRencontresImp& r, std::uint32_t session, std::uint32_t classe);
  static bool ExisteEleveSansResponsable(IRencontresImp& r);
  static void AjouterResponsables(IRencontresImp& r, std::int32_t choix, TTableRessourcesImp& table);
  static void AjouterProfesseurs(IRencontresImp& r, std::int32_t choix, TTableRessourcesImp& table,
                                 std::uint8_t option);
  static void AjouterEleves(IRencontresImp& r, std::int32_t choix, TTableRessourcesImp& table);
  static void AjouterRessources(IRencontresImp& r, std::int32_t choix, std::int32_t genre, TTableRessourcesImp& table);
  // The count of each scope 0, 1, 2 (three integers each, the first the count).
  using TComptes = std::array<std::array<std::int32_t, 3>, 3>;
  static TComptes CompterRessources(IRencontresImp& r, std::int32_t genre);
  // Keeps the guardians summoned for a student of a class of the session, in their order.
  static void FiltrerResponsables(IRencontresImp& r, TTableRessourcesImp& table, std::uint32_t session);
};

}  // namespace brevanor
