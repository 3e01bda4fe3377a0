#pragma once
// The fields of a column import kind declared as one constant table: each row names a field,
// its form, whether it is mandatory, its width or bounds and its labels (translation keys);
// a set row gathers the fields declared before it. The table is read once when the kind
// declares its fields; the values of a line are then read back by name, and the plain
// fields copied into a record through their kinds' field orders.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "exchange/columns/ImportationEnColonnes.h"

namespace brevanor {

enum class TFormeChampImport : std::uint8_t {
  Texte,        // a text of at most Longueur characters
  Telephone,    // a telephone number of at most Longueur characters
  Date,         // a date up to the day of the import, no date by default
  Entier,       // an integer from Minimum to Maximum, Defaut by default
  Reel,         // a real, 0 by default
  Booleen,      // a flag, false by default (true when Defaut is not 0)
  Duree,        // a duration from Minimum to Maximum hours, no step
  DureeGrille,  // a duration from 0 to one day, in steps of the base's step length
  Civilite,     // one of the base's civilities
  Niveau,       // one of the base's levels (declared only with the levels switch)
  Multi,        // a text split in parts (Elements: their label keys, Longueurs: their widths)
  Enumere,      // one of the texts of Elements, each with the integer of Longueurs
  Structures,   // classes and parts of classes, the whole cell one structure
  Ponderation,  // a weighting, a number or a fraction
  Ensemble,     // the set of the fields named by Elements, declared before it
  Liste,        // a list of texts, each of at most Longueur characters
  DureeCours,   // a course duration: one step to one day, in steps, one step by default
  Alternance,   // an alternation, a code with a fraction of the cycle (never empty)
  JourOuvre,    // one of the base's working days
  HeureCours,   // a start hour on a step of the day
};

struct TDeclarationChampImport {
  const char* Nom;
  TFormeChampImport Forme;
  bool Obligatoire = false;
  std::int32_t Longueur = 0;
  const char* Libelle = nullptr;       // translation key
  const char* LibelleCourt = nullptr;  // translation key; nil: the label
  const char* Infos = nullptr;         // translation key of the field's menu in the column chooser
  double Minimum = 0;
  double Maximum = 0;
  double Defaut = 0;
  std::span<const char* const> Elements = {};
  std::span<const std::int32_t> Longueurs = {};
  // Translation keys appended, after a blank, to the label and to the short label.
  const char* Suffixe = nullptr;
  const char* SuffixeCourt = nullptr;
  // Mandatory within its set only: an empty value leaves the set out, not the line.
  bool DansEnsemble = false;
  // Multi: each part's label followed by its rank (1, 2...).
  bool Numeroter = false;
  // Enumere: the default text (possibly none of the accepted texts).
  const char* TexteDefaut = nullptr;
  // The feature switch the field needs (ICiblesImport::Fonctionnalite); nil: always declared.
  const char* Fonctionnalite = nullptr;
  // Not 0: the label and the short label are patterns given this number.
  std::int32_t Numero = 0;
  // A second level of the field's menu, below Infos.
  const char* SousInfos = nullptr;
  // Ensemble: the set's label shown as a level of the field menu.
  bool AfficherLibelle = false;
  // Multi: the character between the parts.
  char Separateur = ' ';
  // Structures: the forms accepted (not 0: several structures in a cell, groups among them
  // when asked), else one class or part for the whole cell.
  std::uint8_t Formes = 0;
};

// Declares the fields of the table on the import, in order.
void DeclarerChamps(TImportationEnColonnes& import, std::span<const TDeclarationChampImport> champs);

// The value of a field of the current line as its kind's field orders take it: a flag or
// an integer as a number, a date, a real or a duration as a real, a text as a text.
TValeurChampImport ValeurChampImport(const TChampImportExport& champ);

// A field of the current line and the field order that copies it into a record.
struct TCopieChampImport {
  const char* Champ;  // the field's name or dotted path
  const char* Ordre;  // the class name of the field order
};

// The orders of the fields that the line gives (not at their defaults), with their values.
std::vector<TValeurOrdreImport> ValeursDonnees(const TImportationEnColonnes& import,
                                               std::span<const TCopieChampImport> copies);

// Runs each order on the record; a refused order is left and the next one runs. The number
// of orders that succeeded.
int AppliquerValeurs(ICiblesImport& cibles, TGenreCibleImport genre, std::int32_t position,
                     const std::vector<TValeurOrdreImport>& valeurs);

// The discipline of the code and label parts of a split field, overridden by the code and
// label of a set when they are given: found or created; 0 without a code.
std::int32_t DisciplineDesChamps(TImportationEnColonnes& import, const std::string& multi, const std::string& code,
                                 const std::string& libelle);

}  // namespace brevanor
