#pragma once
// The resource precision dialog's decisions: for one resource genre (groups, classes, class
// parts or rooms), which resources of the selected complex courses go with one group of
// precision (one teacher) or with all of them; for classes also whether a class is followed
// entirely, shared between groups or split into two half-classes.
//
// The dialog works on copies of the caller's precisions: its writes and checks touch only the
// copies, which are handed back to the caller's objects when the dialog closes with OK
// (Rendre); a refused check or a Cancel leaves the caller's objects as they were.
// EnregistrerPrecisions writes accepted precisions of several courses in one base transaction.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/timetable/precisions/PrecisionsCoursComplexe.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TResultat;

// Every group of precision of the course.
inline constexpr std::int32_t TousLesGroupesDePrecision = 2147483647;

// The columns of the list, in their order ("Ressource" first).
enum EColonnePrecisionRessource : std::uint8_t {
  cprRessource = 0,
  cprEntiere = 1,   // entirely held by the concerned groups
  cprPartagee = 2,  // classes: shared between groups; rooms: the teacher's own rooms
  cprDedoublee = 3  // classes: split into half-classes
};

// What a check cell shows over the row's relations: none, some or all in the column's set.
enum ECochePrecision : std::uint8_t { cpAucune = 0, cpGrise = 1, cpVerte = 2 };

struct TLignePrecisionRessource {
  std::string Cle;       // the resource's label ("=" and the relation with a single precision)
  std::string Texte;     // what the "Ressource" cell shows
  std::string Groupes;   // the names of the groups through which a via-group row takes part
  std::vector<std::uint32_t> Relations;  // one per concerned course
  bool ViaGroupe = false;  // takes part only through a group: cannot be changed here
  bool Ailleurs = false;   // also held by groups that are not concerned
};

struct TColonnePrecisionRessource {
  EColonnePrecisionRessource Colonne;
  std::string Titre;  // the translated title ("Ressource" column: the genre's caption)
  std::int32_t Largeur;
};

// A copy of the precisions, made on the same base and course; Recopier copies every field.
std::unique_ptr<TPrecisionsCoursComplexe> DupliquerPrecisions(const TPrecisionsCoursComplexe& source);
void RecopierPrecisions(const TPrecisionsCoursComplexe& source, TPrecisionsCoursComplexe& cible);

// Writes the precisions of every course in one base transaction (sansSaisies: each course's
// Enregistrer without its entries): when one course's write fails everything is rolled back and
// its error answered (the caller frees it); nil on success.
[[nodiscard]] TResultat* EnregistrerPrecisions(const std::vector<TPrecisionsCoursComplexe*>& precisions,
                                               bool sansSaisies = false);
// The same, the error shown through the data layers' message hook; true on success.
bool EnregistrerPrecisionsAvecMessage(const std::vector<TPrecisionsCoursComplexe*>& precisions,
                                      bool sansSaisies = false);

// The group of precision of each course that an edited row concerns, from the row's groups per
// course (none: -1, the course is not concerned; one: that group; several: all of them).
std::vector<std::int32_t> IndicesPrecisionDesGroupes(const std::vector<std::vector<std::int32_t>>& groupes);

class TModelePrecisionRessources {
 public:
  // precisions: one per selected course (not owned; copied here); indices: the group of
  // precision of each course concerned by the edited row (TousLesGroupesDePrecision: all of
  // them, negative: the course is not concerned); genre: 1 group, 2 class, 3 class part, 4 room.
  TModelePrecisionRessources(std::uint8_t genre, const std::vector<TPrecisionsCoursComplexe*>& precisions,
                             const std::vector<std::int32_t>& indices);
  ~TModelePrecisionRessources();

  // Rebuilds the sets and the rows from the copies (at each show).
  void Remplir();
  // The columns shown after "Ressource", and the caption.
  const std::vector<TColonnePrecisionRessource>& Colonnes() const { return ColonnesAffichees; }
  ECochePrecision Coche(std::size_t ligne, EColonnePrecisionRessource colonne) const;
  // A click on a cell of a data row (0-based): a via-group row says why nothing changes; the
  // "Ressource" column changes nothing. True when the sets changed.
  bool Cliquer(std::size_t ligne, EColonnePrecisionRessource colonne);
  // Writes the sets into the copies and checks them; a question answered No keeps the
  // dialog open (false). True: the dialog closes with OK.
  bool Valider();
  // Hands the copies back to the caller's precisions (after OK).
  void Rendre();

  std::uint8_t Genre;
  std::string Titre;
  std::vector<TLignePrecisionRessource> Lignes;
  // The split kind the combo shows: 0 alphabetical, 1 girls and boys, -1 nothing.
  std::int32_t Dedoublement = 0;
  TEnsembleRelations Entieres, Partagees, Dedoublees, ViaGroupe, Ailleurs;

  TPrecisionsCoursComplexe& Copie(std::size_t i) const { return *Copies[i]; }
  std::size_t NombrePrecisions() const { return Copies.size(); }

 private:
  TEnsembleRelations& Ensemble(EColonnePrecisionRessource colonne);
  const TEnsembleRelations* EnsembleLu(EColonnePrecisionRessource colonne) const;
  bool Concerne(std::size_t i, std::int32_t groupe) const;
  std::vector<std::string> NomsGroupesVia(const TPrecisionsCoursComplexe& p, std::uint32_t relation) const;
  void Ecrire();

  std::vector<TPrecisionsCoursComplexe*> Originaux;
  std::vector<std::unique_ptr<TPrecisionsCoursComplexe>> Copies;
  std::vector<std::int32_t> Indices;
  std::vector<TEnsembleRelations> RelationsDuGenre;  // per precision, the course's relations of the genre
  std::vector<TColonnePrecisionRessource> ColonnesAffichees;
};

}  // namespace brevanor
