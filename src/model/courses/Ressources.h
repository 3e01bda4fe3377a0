#pragma once
// Resources by genre. A course takes its resources from five kinds, each named by a genre
// (0 teacher, 1 group, 2 class, 3 class part, 4 room) and a record number in the kind's
// table of the base (0: no record). `TRessource` is the abstract resource class; its five
// class operations (existence, empty article, genre, extended genre, simultaneous count) are
// virtual operations of its metaclass `TRessourceMeta`, which each kind's class answers
// through its static functions. An operation a kind does not give is the abstract one of
// `TRessource` and raises std::logic_error (a programming error).
//
// The dispatch routines below select on the genre; a genre outside 0..4 answers the "other
// genre" value (nil, 0, false, "???", `TRessource`). Routines that take a number keep the
// position of the tables they move (pushed before, popped after, also on an exception).
// What the kinds of teachers, groups, classes, parts and rooms do not give yet is read
// through the base's IRessourcesClasses (ServicesClasses.h).
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/Comparaison.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TypeTableauIndices;

// Metaclass of the resource classes: their class-level operations.
class TRessourceMeta : public TClasse {
 public:
  using TClasse::TClasse;
  // Whether record N of the kind exists in the base.
  virtual bool Existe(TNetBase* base, std::uint32_t numero) const;
  // Whether N is the kind's empty article (the record that stands for none).
  virtual bool EstVide(TNetBase* base, std::uint32_t numero) const;
  virtual std::uint8_t GetGenre() const;
  // The genre, except for kinds that stand for something else under a genre (the engine's
  // cliques: genre 4, extended genre 5).
  virtual std::uint8_t GetGenreEtendu() const;
  // How many courses resource N can take at the same time; 0 when N does not exist.
  virtual std::uint32_t NombreSimultane(TNetBase* base, std::uint32_t numero) const;
};

// Metaclass of one resource class T: each operation T gives as a static function is
// forwarded to it, the others stay abstract.
template <class T>
class TMetaRessource : public TRessourceMeta {
 public:
  using TRessourceMeta::TRessourceMeta;
  bool Existe(TNetBase* base, std::uint32_t numero) const override {
    if constexpr (requires { T::Existe(base, numero); }) return T::Existe(base, numero);
    else return TRessourceMeta::Existe(base, numero);
  }
  bool EstVide(TNetBase* base, std::uint32_t numero) const override {
    if constexpr (requires { T::EstVide(base, numero); }) return T::EstVide(base, numero);
    else return TRessourceMeta::EstVide(base, numero);
  }
  std::uint8_t GetGenre() const override {
    if constexpr (requires { T::GetGenre(); }) return T::GetGenre();
    else return TRessourceMeta::GetGenre();
  }
  std::uint8_t GetGenreEtendu() const override {
    if constexpr (requires { T::GetGenreEtendu(); }) return T::GetGenreEtendu();
    else return TRessourceMeta::GetGenreEtendu();
  }
  std::uint32_t NombreSimultane(TNetBase* base, std::uint32_t numero) const override {
    if constexpr (requires { T::NombreSimultane(base, numero); }) return T::NombreSimultane(base, numero);
    else return TRessourceMeta::NombreSimultane(base, numero);
  }
};

// In the body of a resource class: its metaclass forwards to the class's static functions.
#define BV_CLASSE_RESSOURCE(T)                   \
 public:                                         \
  using TMeta = ::brevanor::TMetaRessource<T>;   \
  BV_CLASSE_META(T, TMeta)                       \
 protected:                                      \
  T() = default;                                 \
                                                 \
 public:

// The abstract resource: class operations only, never instantiated.
class TRessource : public TClasseNonInstanciable {
  BV_CLASSE_META(TRessource, TRessourceMeta)

 protected:
  TRessource() = default;
};

// The five kinds of a course's resources. A kind that exists answers from its table; the
// empty article is the kind's empty record of the class services.
class TProfesseur : public TRessource {
  BV_CLASSE_RESSOURCE(TProfesseur)
  static bool Existe(TNetBase* base, std::uint32_t numero);
  static bool EstVide(TNetBase* base, std::uint32_t numero);
  static std::uint8_t GetGenre() { return 0; }
  static std::uint8_t GetGenreEtendu() { return 0; }
  // The teacher's NombreDOccurences; 0 when missing.
  static std::uint32_t NombreSimultane(TNetBase* base, std::uint32_t numero);
};

class TGroupe : public TRessource {
  BV_CLASSE_RESSOURCE(TGroupe)
  static bool Existe(TNetBase* base, std::uint32_t numero);
  static bool EstVide(TNetBase* base, std::uint32_t numero);
  static std::uint8_t GetGenre() { return 1; }
  static std::uint8_t GetGenreEtendu() { return 1; }
  // 1; 0 when missing.
  static std::uint32_t NombreSimultane(TNetBase* base, std::uint32_t numero);
};

// The class of pupils (its metaclass is named "TClasse").
class TDivision : public TRessource {
  BV_CLASSE_RESSOURCE(TDivision)
  static bool Existe(TNetBase* base, std::uint32_t numero);
  static bool EstVide(TNetBase* base, std::uint32_t numero);
  static std::uint8_t GetGenre() { return 2; }
  static std::uint8_t GetGenreEtendu() { return 2; }
  static std::uint32_t NombreSimultane(TNetBase* base, std::uint32_t numero);
};

class TPartieDeClasse : public TRessource {
  BV_CLASSE_RESSOURCE(TPartieDeClasse)
  static bool Existe(TNetBase* base, std::uint32_t numero);
  static bool EstVide(TNetBase* base, std::uint32_t numero);
  static std::uint8_t GetGenre() { return 3; }
  static std::uint8_t GetGenreEtendu() { return 3; }
  static std::uint32_t NombreSimultane(TNetBase* base, std::uint32_t numero);
};

class TSalle : public TRessource {
  BV_CLASSE_RESSOURCE(TSalle)
  static bool Existe(TNetBase* base, std::uint32_t numero);
  static bool EstVide(TNetBase* base, std::uint32_t numero);
  static std::uint8_t GetGenre() { return 4; }
  static std::uint8_t GetGenreEtendu() { return 4; }
  // The room's NombreDOccurences; 0 when missing.
  static std::uint32_t NombreSimultane(TNetBase* base, std::uint32_t numero);
};

// The engine's cliques: rooms to the courses (genre 4) but told apart by their extended
// genre 5; a clique exists while the base's engine holds it (no engine: none).
class TClique : public TRessource {
  BV_CLASSE_RESSOURCE(TClique)
  static bool Existe(TNetBase* base, std::uint32_t numero);
  static bool EstVide(TNetBase*, std::uint32_t) { return false; }
  static std::uint8_t GetGenre() { return 4; }
  static std::uint8_t GetGenreEtendu() { return 5; }
};

// Council presidents and guardians: only their existence, in "PRESIDENTCONSEIL" and
// "RESPONSABLE".
class TPresidentConseil : public TRessource {
  BV_CLASSE_RESSOURCE(TPresidentConseil)
  static bool Existe(TNetBase* base, std::uint32_t numero);
};

class TResponsable : public TRessource {
  BV_CLASSE_RESSOURCE(TResponsable)
  static bool Existe(TNetBase* base, std::uint32_t numero);
};

// ---- Dispatch by genre
// The resource class of a genre; of a grid genre (the genre plus one, 1..5).
const TRessourceMeta& ClasseDeGenreRessource(std::uint8_t genre);
const TRessourceMeta& ClasseDeGenreGrille(std::uint8_t genreGrille);
// The genre's table in the base; nil for another genre or a base without it. The extended
// numbering adds 5 pupils ("ELEVE") and 6 guardians ("RESPONSABLE").
TNetGenre* TableRessources(TNetBase* base, std::uint8_t genre);
TNetGenre* TableRessourcesEtendue(TNetBase* base, std::uint8_t genre);
// The record's ident (0 when missing); the number of the record of that ident (0 when none).
std::uint32_t IdentRessource(TNetBase* base, std::uint8_t genre, std::uint32_t numero);
std::uint32_t NumeroRessourceDIdent(TNetBase* base, std::uint8_t genre, std::uint32_t ident);
// Whether the record exists (the kind's Existe).
bool ExisteRessource(TNetBase* base, std::uint8_t genre, std::uint32_t numero);
// The number of the kind's empty article; 0 when missing.
std::uint32_t NumeroRessourceVide(TNetBase* base, std::uint8_t genre);
// The number of the kinds' name index: 3 for genres 0..4, else 0.
std::int32_t IndexNomDuGenre(std::uint8_t genre);
// The current record of the genre's table; 0 when none.
std::uint32_t NumeroRessourceCourante(TNetBase* base, std::uint8_t genre);
// The record at 1-based position P of the name index (0 outside); the position of the
// current record, or of record N, in that index (0 when absent).
std::uint32_t RessourceAuRang(TNetBase* base, std::uint8_t genre, std::uint32_t rang);
std::uint32_t RangRessourceCourante(TNetBase* base, std::uint8_t genre);
std::uint32_t RangRessource(TNetBase* base, std::uint8_t genre, std::uint32_t numero);
// Genre 0: the current teacher's NombreDOccurences, 4: the current room's, any other value 1.
std::uint32_t NombreSimultaneRessourceCourante(TNetBase* base, std::uint8_t genre);
// The same on record N (the table's position kept); 0 when N does not exist.
std::uint32_t NombreSimultaneRessource(TNetBase* base, std::uint8_t genre, std::uint32_t numero);
// The plain name of a genre ("Professeur", "Groupe", "Classe", "PartieDivision", "Salle");
// "???" for another. The translated caption is LibelleGenreRessource (CompteursDiagnostic.h).
std::string NomGenreRessource(std::uint8_t genre);

// ---- Comparing resources of different genres
// Whether two genres may not be compared: a teacher compares only with a teacher, a room
// with a room, groups, classes and class parts with one another; another genre with nothing.
bool GenresIncomparables(std::uint8_t genreA, std::uint8_t genreB);
// Whether the two resources overlap (symmetric): the same resource; a group and one of its
// direct components; a part and its class; two linked parts; two rooms one of which holds the
// other at any depth of room groups.
bool RessourcesSeRecoupent(TNetBase* base, std::uint8_t genreA, std::uint32_t numeroA, std::uint8_t genreB,
                           std::uint32_t numeroB);
// Whether A contains B (one direction): the same resource; a group and its direct component;
// a class and its part; a part and its class; two linked parts; a room group holding room B
// at any depth.
bool RessourceContient(TNetBase* base, std::uint8_t genreA, std::uint32_t numeroA, std::uint8_t genreB,
                       std::uint32_t numeroB);
// Adds to the set the classes the course's resources concern on the whole year: a class, the
// class of a part, the classes and parts' classes of a group's components, sub-groups walked
// the same way (each group once, so a cycle of a corrupt base ends the walk). The course
// table's position is kept; nothing for a missing course.
void AjouterClassesDuCours(TNetBase* base, std::uint32_t cours, TypeTableauIndices& classes);
void AjouterClassesDesCours(TNetBase* base, const std::vector<std::uint32_t>& cours, TypeTableauIndices& classes);

// ---- Visits handed to the relation and group walks
// Whether the resource may be shared by several courses: a teacher or a room whose
// NombreDOccurences exceeds 1; the room-only form: a room whose NombreDOccurences differs from 1.
bool RessourcePartageable(TNetBase* base, std::uint8_t genre, std::uint32_t numero);
bool SallePartageable(TNetBase* base, std::uint8_t genre, std::uint32_t numero);

// ---- A growable table of (genre, number) entries
struct TEntreeRessource {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  bool operator==(const TEntreeRessource&) const = default;
};

class TTableRessources {
 public:
  // Starts empty; the capacity grows by the step (at least 1).
  explicit TTableRessources(std::uint32_t pas = 16) : Pas(pas == 0 ? 1 : pas) {}
  void Ajouter(std::uint8_t genre, std::uint32_t numero);
  // Count and capacity 0, the entries freed.
  void Vider();
  std::uint32_t Nombre() const { return static_cast<std::uint32_t>(Entrees.size()); }
  std::uint32_t Capacite() const { return static_cast<std::uint32_t>(Entrees.capacity()); }
  std::uint32_t PasCroissance() const { return Pas; }
  const TEntreeRessource& operator[](std::uint32_t i) const { return Entrees[i]; }

 private:
  std::uint32_t Pas;
  std::vector<TEntreeRessource> Entrees;
};

}  // namespace brevanor
