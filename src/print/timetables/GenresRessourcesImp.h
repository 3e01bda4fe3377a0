#pragma once
// The print kinds of resources and their conversions to the kinds of the data, of the
// displays, of the publication records and of the web site; the ordered table that ties a
// resource of a print to a table of other resources.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/displays/models/ImprimableGroupesDeRessource.h"

namespace brevanor {

// Print kinds of resources (TypeGenreRessourceGrilleImp); the first five have the numbers of
// the data kinds.
enum TypeGenreRessourceGrilleImp : std::uint8_t {
  ProfesseurImp = 0,
  GroupeImp = 1,
  ClasseImp = 2,
  PartieImp = 3,
  SalleImp = 4,
  EleveImp = 5,
  ParticipantConseilImp = 6,
  ResponsableImp = 7,
};

class TConvertisseurGenre {
 public:
  // Print kind to data kind and back: groups, classes, class parts and rooms keep their
  // number; any other value gives the teacher.
  static std::uint8_t GenreDeGenreImp(std::uint8_t genreImp);
  static std::uint8_t GenreImpDeGenre(std::uint8_t genre);
  // Print kind to publication genre of a resource: 1 to 5 kept, 0 otherwise.
  static std::uint8_t GenrePublicationDeGenreImp(std::uint8_t genreImp);
  // Display genre to print kind: 3 class, 4 student, 5 group, 6 room, 7 the kind of the
  // resource of the course display, any other the teacher.
  static std::uint8_t GenreImpDeGenreAffichage(std::uint8_t genreAffichage, std::uint8_t genreImpAffichageCours);
  static std::uint8_t GenreImpDeGenreListe(std::uint8_t genreListe, std::uint8_t genreImpAffichageCours);
  // Print kind to site kind (class 1, class part 2, room 3, student 4, council participant 5,
  // other 0) and back (0 teacher, 1 class, 2 class part, 3 room, 4 student, 5 participant).
  static std::uint8_t GenreSiteDeGenreImp(std::uint8_t genreImp);
  static std::uint8_t GenreImpDeGenreSite(std::uint8_t genreSite);
  // Site kind to the resource genre of publication records (class 2, class part 3, room 4,
  // student 5, other 0) and to its kind folder (teachers 0, classes and parts 1, rooms 2,
  // students 3, sessions 4).
  static std::uint8_t GenrePublicationDeGenreSite(std::uint8_t genreSite);
  static std::uint8_t DossierDeGenreSite(std::uint8_t genreSite);
  // The kind folder of the current display: class lists 1, student lists 3, room lists 2, the
  // timetable display of the current resources (genre 7) 1 for classes and 2 for rooms,
  // genre 10 gives 4, any other 0.
  static std::uint8_t DossierAffichageCourant(std::uint8_t genreAffichage, std::uint8_t genreImpAffichageCours);
  // A recipient's resource kind (0 teacher, 1 guardian, 2 student) to the print kind; any
  // other value gives the teacher.
  static std::uint8_t GenreImpDeGenreDestinataire(std::uint8_t genreDestinataire);
};

// An ordered table of entries (resource number, print kind, table of resources). A table that
// owns its tables frees them; a table that refuses duplicates refuses a second entry of one
// number and kind.
class TTableAssociationRessourcesImp {
 public:
  TTableAssociationRessourcesImp(bool possedeTables, bool doublonsAutorises)
      : possede_(possedeTables), doublons_(doublonsAutorises) {}
  TTableAssociationRessourcesImp(const TTableAssociationRessourcesImp&) = delete;
  TTableAssociationRessourcesImp& operator=(const TTableAssociationRessourcesImp&) = delete;
  ~TTableAssociationRessourcesImp() { Vider(); }

  // Appends the entry with the table (freed by a table that owns its tables); false, the
  // table left to the caller, when refused as a duplicate.
  [[nodiscard]] bool Ajouter(std::uint32_t numero, std::uint8_t genre, TTableRessourcesImp* table);
  [[nodiscard]] bool Chercher(std::uint32_t numero, std::uint8_t genre, std::int32_t& indice) const;
  std::int32_t Nombre() const { return static_cast<std::int32_t>(entrees_.size()); }
  std::uint32_t GetNumero(std::int32_t i) const { return entrees_.at(static_cast<std::size_t>(i)).Numero; }
  std::uint8_t GetGenre(std::int32_t i) const { return entrees_.at(static_cast<std::size_t>(i)).Genre; }
  TTableRessourcesImp* GetTable(std::int32_t i) const { return entrees_.at(static_cast<std::size_t>(i)).Table; }
  // Appends every entry of the other table, each with its own copy of the resources (this
  // table owns the copies whatever its flag says of the others).
  void CopierDe(const TTableAssociationRessourcesImp& autre);
  // True when the entry at i was there and is taken out (its table freed when owned); false,
  // nothing changed, for an index outside 0 .. count - 1 and on an empty table.
  [[nodiscard]] bool Supprimer(std::int32_t i);
  void Vider();

 private:
  struct TEntree {
    std::uint32_t Numero = 0;
    std::uint8_t Genre = 0;
    TTableRessourcesImp* Table = nullptr;
    bool Possedee = false;
  };
  void liberer(TEntree& e);

  bool possede_, doublons_;
  std::vector<TEntree> entrees_;
};

}  // namespace brevanor
