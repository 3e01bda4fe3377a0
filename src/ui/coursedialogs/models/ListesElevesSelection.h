#pragma once
// The student lists of the list selection window: the students grouped under class rows that
// fold and unfold, sorted on two chosen columns (an empty value sorts as "zzzz"), with three
// option columns whose option numbers the user chooses; the students of one class; the
// students offered to the meetings. The context given by the callers (target resource and its
// genre, restriction and partition flags), the option numbers and the sort columns stay from
// one opening to the next.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/courses/Eleves.h"
#include "ui/coursedialogs/models/ListeSelectionFenetre.h"

namespace brevanor {

class TNetBase;

// The kinds of the active work group the lists look at.
enum : std::uint8_t {
  GroupeTravailDonnees = 4,
  GroupeTravailEmploiDuTempsAnnuel = 5,
  GroupeTravailConseils = 10,
  GroupeTravailRencontres = 11,
};

struct TEtatListesEleves {
  // The context the callers set: the target's genre (2 class, 3 class part) and resource.
  std::uint8_t GenreCible = 2;
  std::uint32_t Cible = 0;
  bool Restriction = true;
  bool Partition = false;  // the students of the partition's other parts are offered
  std::uint32_t ClasseRencontres = 0;
  // The display's current resource (a class left out with the restriction on) and the kind of
  // the active work group, set by the window from the displays.
  std::uint32_t ClasseAffichage = 0;
  std::uint8_t GroupeTravail = GroupeTravailDonnees;
  // The meetings' test: whether the student has a meeting to come for one of the items
  // selected in the meetings display; without one every student has.
  std::function<bool(std::uint32_t eleve)> EleveARencontrer;
  // The year kind of the options shown.
  std::uint8_t GenreAnnee = 0;

  bool SansClasse = true;  // the filter of students without class
  std::array<std::int32_t, 3> Options{1, 2, 3};
  std::array<std::string, 2> ColonnesTri;  // at most 40 characters each
  // The student being created on the creation row, and his class.
  TypeEleve Creation;
  std::uint32_t ClasseCreation = 0;
};

// The columns of the lists (the names of the list's columns).
inline constexpr const char* ColonneClasse = "Classe";
inline constexpr const char* ColonneNom = "Nom";
inline constexpr const char* ColonnePrenom = "Prenom";
inline constexpr const char* ColonneDateNaissance = "DateNaissance";
inline constexpr const char* ColonnesOptions[3] = {"Opt1", "Opt2", "Opt3"};
inline constexpr const char* ColonneAutreOption = "Autre Option";

// The fills (the table emptied first). The first serves the student list and the list with a
// creation row; the second only a class target.
void RemplirListeEleves(TNetBase* base, const TEtatListesEleves& etat, TTableLignesSelection& table);
void RemplirElevesDUneClasse(TNetBase* base, const TEtatListesEleves& etat, TTableLignesSelection& table);
void RemplirElevesRencontres(TNetBase* base, const TEtatListesEleves& etat, TTableLignesSelection& table);

// The value a student shows in a column: his class, names, birth date as a short date, the
// option of the column's option number, his other options (those at the ranks no option
// column shows); empty when he has none.
std::string ValeurColonneEleve(TNetBase* base, const TEtatListesEleves& etat, std::uint32_t eleve,
                               const std::string& colonne);
// The option column of a name (0 to 2), or -1.
int IndexColonneOption(const std::string& colonne);

// The sort columns: those kept, or at the first use the columns in positions 2 and 3 (1 for a
// list of one sort level) of the list's columns.
void FixerColonnesTri(TEtatListesEleves& etat, const std::vector<std::string>& colonnes, int niveaux);
// The sort keys of the student rows from the kept sort columns; an empty value becomes "zzzz".
void CalculerClesTri(TNetBase* base, const TEtatListesEleves& etat, TTableLignesSelection& table);

// A click on a class row: the rows of its students shown or hidden.
void BasculerClasse(TTableLignesSelection& table, std::uint32_t classe);

// The list rows (0-based, index 1's order) of these students.
std::vector<int> RangsDesEleves(const TTableLignesSelection& table, const std::vector<std::uint32_t>& eleves);

// The creation row of the list with creation (a student delegate typed column by column).
// The buffer cleared (the class of creation kept).
void ViderCreation(TNetBase* base, TEtatListesEleves& etat);
// The students whose surname is the text, without regard to case and accents.
std::vector<std::uint32_t> ElevesDeNom(TNetBase* base, const std::string& nom);
// What the identification of the students matching a typed name answered.
enum class TIdentificationEleve : std::uint8_t { Annulee, Existant, Nouveau };
struct TReponseIdentification {
  TIdentificationEleve Choix = TIdentificationEleve::Annulee;
  std::uint32_t Eleve = 0;  // Existant: the student picked
};
using TIdentifierEleve = std::function<TReponseIdentification(const std::vector<std::uint32_t>& eleves)>;
// What a typed value makes of the row: go on typing, the row cleared, or the window closed
// with OK (a delegate made or created).
enum class TSuiteCreation : std::uint8_t { Continuer, Videe, Choisie, Refusee };
// The name typed (trimmed, at most 25 characters): matched students go to the identification
// (none matching: the text becomes the new student's name); cancelled, the buffer is cleared;
// an existing student picked is made a class delegate (Choisie; Refusee when the order is
// refused, the buffer kept).
TSuiteCreation SaisirNomCreation(TNetBase* base, TEtatListesEleves& etat, const std::string& texte,
                                 const TIdentifierEleve& identifier);
void SaisirPrenomCreation(TEtatListesEleves& etat, const std::string& texte);
// The birth date typed: a delegate student created from the buffer in the class of creation
// (Choisie, the buffer cleared); refused, the row stays as typed (Refusee).
TSuiteCreation CreerDelegueCreation(TNetBase* base, TEtatListesEleves& etat, double date);
// The creation row's text in a column: the class of creation, the name, first name and birth
// date typed so far (a short date, empty when zero).
std::string ValeurCreation(TNetBase* base, const TEtatListesEleves& etat, const std::string& colonne);

}  // namespace brevanor
