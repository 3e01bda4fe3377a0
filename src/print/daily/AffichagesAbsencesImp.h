#pragma once
// What the absences prints read of the absences displays: the absences list display's model
// (its rows, totals, settings and building), the detail lines of the courses not held, and the
// absences grid display's table of records. The absences and replacements implement them; a
// print works on its own copy, never on a display's model, so that the display's rows,
// selection and expansion stay as they were.
#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// Reason bits of the hours of a row: 1 none, 2 administrative, 4 personal, 8 accompaniment,
// 16 class absence; a mask adds them (31 all).
inline constexpr std::size_t NombreBitsMotifAbsence = 5;
using THeuresParMotif = std::array<std::int32_t, NombreBitsMotifAbsence>;  // minutes by bit 1, 2, 4, 8, 16

// The minutes of the bits of a mask.
std::int32_t MinutesDuMasque(const THeuresParMotif& heures, std::uint8_t masque);
// Minutes as the absences displays show hours ("3h05"); "-" for none.
std::string TexteHeuresAbsence(std::int32_t minutes);

// One outcome of a course not held: its kind (1 to 10), the kind's label and its own text.
struct TResultatCoursAbsence {
  std::uint8_t Genre = 0;
  std::string Libelle, Texte;
};

// A row of the absences list: level 0 an absence, level 1 one course of it.
struct TLigneAffichageAbsence {
  std::uint8_t Niveau = 0;
  bool Visible = false, Deploye = false;
  bool CoEnseignement = false;  // a course taught by several teachers
  std::uint8_t GenreMotif = 0;  // 1 administrative, 2 personal, 3 accompaniment, 4 class absence
  std::string Ressource;        // the resource's text
  std::string Motif;
  TColor CouleurMotif = clWhite;
  std::string Dates;            // "dd/mm/yy de hh:mm" and " au dd/mm/yy" when several days
  THeuresParMotif Heures{};
  std::int32_t MinutesRemplacees = 0;
  // The row's courses and the resource they are of (genre of the data, number).
  std::vector<std::uint32_t> Cours;
  std::pair<std::uint8_t, std::uint32_t> RessourceCours{};
  std::vector<TResultatCoursAbsence> Resultats;  // of a detail row
};

struct TTotauxListeAbsences {
  THeuresParMotif Heures{};
  std::int32_t MinutesRemplacees = 0;
};

// The settings a list display's model is built under.
struct TReglagesListeAbsences {
  bool FusionAdministratifAccompagnement = false;  // teachers: one column for both
  bool ListeClasses = false;
  bool AvecPartiesDeClasse = false;  // classes: their class parts included
  double PremiereDate = 0, DerniereDate = 0;
  std::int32_t Tri = 0;
};

// One line of the courses held in the place of a course not held.
struct TLigneDetailCours {
  std::string Libelle;
  std::string Place;   // the date with "de" start time "à" end time
  std::string Duree;
  std::string Matiere, Professeurs, Classes, Salles;
};

// The detail lines of the courses not held, kept by row of the list.
class IDetailCoursNonAssures {
 public:
  virtual ~IDetailCoursNonAssures() = default;
  // The courses held in the place of the row's courses, of that resource (data genre, number).
  virtual void AjouterCours(std::int32_t ligne, const std::vector<std::uint32_t>& cours,
                            std::pair<std::uint8_t, std::uint32_t> ressource) = 0;
  virtual std::int32_t NombreLignes(std::int32_t ligne) const = 0;
  // Line k (from 1) of the row.
  virtual TLigneDetailCours Ligne(std::int32_t ligne, std::int32_t k) const = 0;
};

// The absences list display's model.
class IInfosAffichageListeAbsences {
 public:
  virtual ~IInfosAffichageListeAbsences() = default;
  // A new empty model over the same base, under this one's settings.
  virtual std::unique_ptr<IInfosAffichageListeAbsences> NouveauModele() const = 0;
  virtual TReglagesListeAbsences Reglages() const = 0;
  virtual void DefinirReglages(const TReglagesListeAbsences& reglages) = 0;
  // Rows and totals emptied; the resources (data genre, number) whose rows the building makes.
  virtual void Vider() = 0;
  virtual void DefinirRessources(const std::set<std::pair<std::uint8_t, std::uint32_t>>& ressources) = 0;
  virtual void ConstruireLignes() = 0;
  // Every row, visible or not, in display order (each absence followed by its courses).
  virtual std::vector<TLigneAffichageAbsence>& Lignes() = 0;
  virtual const std::vector<TLigneAffichageAbsence>& Lignes() const = 0;
  virtual TTotauxListeAbsences Totaux() const = 0;
  // By the settings' sort order, each absence keeping its courses under it.
  virtual void Trier() = 0;
  // The detail lines' model in a name format, with the display setting of class-part names.
  virtual std::unique_ptr<IDetailCoursNonAssures> CreerDetailCours(std::uint8_t format,
                                                                   std::uint8_t nomsParties) const = 0;
};

// A record of the absences grid: an absence's head row or one of its detail rows.
struct TEnregistrementGrilleAbsence {
  bool Tete = false;     // the first record of its absence
  bool Affiche = false;  // shown in the display (head rows, detail rows of expanded absences)
  std::uint8_t GenreMotif = 0;  // for the resource's genre: 1 administrative, 2 personal, 3 accompaniment
  std::string Ressource;        // the resource's label
  std::string Motif;
  TColor CouleurMotif = clWhite;
  std::string Dates;
  std::int32_t DureePas = 0;
  std::string Duree;          // the duration in grid steps, as the durations are shown
  std::string Remplacements;  // teachers: the replacements; classes: the accompanying resources
  std::string Matieres;
};

// The absences grid display's record table, in display order.
class ITableGrilleAbsences {
 public:
  virtual ~ITableGrilleAbsences() = default;
  // A table of its own holding this one's records with their display state.
  virtual std::unique_ptr<ITableGrilleAbsences> Copier() const = 0;
  // Emptied; then the absences of a resource (data genre, number) appended.
  virtual void Recreer() = 0;
  virtual void AjouterAbsences(std::uint8_t genre, std::uint32_t numero) = 0;
  virtual std::int32_t NombreEnregistrements() const = 0;
  // The record at position n (from 1) of the display order.
  virtual TEnregistrementGrilleAbsence Enregistrement(std::int32_t n) const = 0;
};

// The absences displays open in the program, given while they show (none: not open).
struct TAffichagesAbsencesImp {
  IInfosAffichageListeAbsences* Liste = nullptr;  // the current absences list display's model
  ITableGrilleAbsences* Grille = nullptr;         // the absences grid display's table
};

// Where the prints find the absences displays open: installed by the program with its daily
// windows (empty: none open).
using TSourceAffichagesAbsencesImp = std::function<TAffichagesAbsencesImp()>;
TSourceAffichagesAbsencesImp& SourceAffichagesAbsences();

}  // namespace brevanor
