#pragma once
// Typing people into the council people lists: the new row of presidents, delegate students,
// parent delegates and other participants, column by column (a name that matches existing
// students or guardians goes to their identification first, so that nobody is made twice),
// and the renames, dates, functions and civilities of existing rows. Every text is trimmed and
// kept within its field's width in characters; an empty text changes nothing; each change is
// one order, and a refused one is reported to the user.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/courses/Eleves.h"
#include "model/people/Responsables.h"

namespace brevanor {

class TNetBase;

enum class TChampPersonne : std::uint8_t { Nom, Prenom, DateNaissance, Fonction };

// The width in characters of a typed field of a kind (1 presidents, 2 students, 3 guardians,
// 4 others); 0 when the kind has no such field.
std::uint32_t LargeurChampPersonne(std::uint8_t genre, TChampPersonne champ);

// What the user answers when a typed student name or guardian name matches existing people.
struct TIdentificationSaisie {
  bool Annulee = false;     // the new row abandoned
  std::uint32_t Choisi = 0;  // an existing person taken instead (0: a new one)
};
struct IServicesSaisiePersonnes {
  virtual ~IServicesSaisiePersonnes() = default;
  // The students of that name (none: nothing to answer).
  virtual TIdentificationSaisie IdentifierEleve(TNetBase* base, const std::string& nom) = 0;
  // The guardians of that name and civility.
  virtual TIdentificationSaisie IdentifierResponsable(TNetBase* base, const std::string& nom, std::uint32_t civilite) = 0;
  // A refused change: a beep and "FicEdPrsNomDansLste".
  virtual void Refus() = 0;
};

// What a value typed in the new row did.
enum class TSuiteSaisiePersonne : std::uint8_t {
  Continuer,  // kept; the entry goes on with the next column
  Rien,       // an empty text: nothing changed
  Abandonnee, // the identification was cancelled: the row emptied
  Choisie,    // an existing person was made a delegate (Personne())
  Creee,      // the person was created (Personne())
  Refusee,    // the order was refused and reported; the row keeps what was typed
};

// The civilities a person may take, in the order of their labels (number, label), and a
// person's own (0 for a kind without civility: students).
std::vector<std::pair<std::uint32_t, std::string>> CivilitesPersonnes(TNetBase* base);
std::uint32_t CivilitePersonne(TNetBase* base, std::uint8_t genre, std::uint32_t personne);
// What an existing row shows in a column: the name, first name, function or birth date.
std::string TextePersonne(TNetBase* base, std::uint8_t genre, std::uint32_t personne, TChampPersonne champ);

class TSaisiePersonneConseil {
 public:
  // classe: the class of the single selected council (the class of a new delegate student).
  TSaisiePersonneConseil(TNetBase* base, std::uint8_t genre, std::uint32_t classe, IServicesSaisiePersonnes& services);
  // The new row: the name empties the row first; the first name creates a president, guardian
  // or other participant; the birth date creates a student.
  TSuiteSaisiePersonne SaisirNouveau(TChampPersonne champ, const std::string& texte, double date = 0);
  // What the new row shows in a column.
  std::string TexteNouveau(TChampPersonne champ) const;
  void Vider();
  // The person last created or chosen.
  std::uint32_t Personne() const { return Derniere; }

  // An existing row's column; true when changed (false and reported when refused, false
  // silently on an empty text).
  bool Modifier(std::uint32_t personne, TChampPersonne champ, const std::string& texte, double date = 0);
  bool ModifierCivilite(std::uint32_t personne, std::uint32_t civilite);

 private:
  bool Issue(bool fait, TResultatParCode* refus);
  TNetBase* Base;
  std::uint8_t Genre;
  std::uint32_t Classe;
  IServicesSaisiePersonnes& Services;
  TypePresidentConseil President;
  TypeEleve Eleve;
  TypeResponsable Responsable;
  TypeAutreParticipantConseil Autre;
  std::uint32_t Derniere = 0;
};

}  // namespace brevanor
