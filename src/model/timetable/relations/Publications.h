#pragma once
// Modification dates of resources ("MODIFICATIONRESSOURCE", module 57) and publications
// ("PUBLICATION", module 79): for one resource (an extended genre, GenresRessourcesEx) and one
// kind, the date of each of the 52 weeks at which its timetable was last modified, or last
// printed or published (optionally for one calendar). A publication is out of date on a week
// that it never published or published before the last modification of the resource or of a
// resource tied to it. Dates are days since 1899-12-30; 0 is never. A date of plus infinity
// stands for "now" (the base context's clock) and is stored as such; a date that is not a
// number, or minus infinity, is refused.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::size_t NombreSemainesDates = 52;

struct TypeModificationRessource {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint8_t GenreRessource = 0;  // extended genre 0 to 6
  std::uint32_t NumeroRessource = 0;
  std::uint8_t GenreModification = 0;
  double Dates[NombreSemainesDates] = {};  // weeks 1 to 52
};
static_assert(offsetof(TypeModificationRessource, Dates) == 24);

// Publication kinds.
enum : std::uint8_t { PublicationImpression = 0, PublicationHTML = 1, PublicationActualiseHTML = 2, NombreGenresPublication = 3 };

struct TypePublication {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint8_t GenreRessource = 0;
  std::uint32_t Ressource = 0;
  std::uint8_t GenrePublication = 0;
  double Dates[NombreSemainesDates] = {};
  std::uint32_t Calendrier = 0;  // 0: none
};
static_assert(sizeof(TypePublication) == 448);
static_assert(offsetof(TypePublication, Calendrier) == 440);

inline constexpr std::uint32_t ModuleModificationRessource = 57;
inline constexpr std::uint32_t ModulePublication = 79;
extern const TGenreTable GenreModificationRessource;  // "MODIFICATIONRESSOURCE"
extern const TGenreTable GenrePublication;            // "PUBLICATION"

TNetGenre* TableModificationRessource(TNetBase* base);
TNetGenre* TablePublication(TNetBase* base);

// Modification dates.
// The record of (kind of modification, genre, resource); 0 when none.
std::uint32_t ChercherModificationRessource(TNetBase* base, std::uint8_t genreModification, std::uint8_t genre,
                                            std::uint32_t ressource);
bool LireModificationRessource(TNetBase* base, std::uint32_t numero, TypeModificationRessource& m);
// A new record of the resource: every date 0 but the weeks given, which take now.
bool CreerModificationRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                std::uint8_t genreModification, const TypeDomaineHebdomadaire& semaines,
                                TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerModificationRessourceSurModele(TNetBase* base, const TypeModificationRessource& modele,
                                         TResultatParCode** resultat, std::uint8_t mode = 0);
// The weeks given of record N take now; the others keep theirs.
bool ModifierDatesModificationRessource(TNetBase* base, std::uint32_t numero, const TypeDomaineHebdomadaire& semaines,
                                        TResultatParCode** resultat, std::uint8_t mode = 0);

// Publications.
std::uint32_t ChercherPublication(TNetBase* base, std::uint8_t genrePublication, std::uint8_t genre,
                                  std::uint32_t ressource, std::uint32_t calendrier);
bool LirePublication(TNetBase* base, std::uint32_t numero, TypePublication& p);
std::vector<std::uint32_t> PublicationsDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource);
bool CreerPublicationSurModele(TNetBase* base, const TypePublication& modele, TResultatParCode** resultat,
                               std::uint8_t mode = 0);
// A new publication whose weeks given (1 to 52) take the date, the others 0.
bool CreerPublication(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint8_t genrePublication,
                      std::uint32_t calendrier, const TypeDomaineHebdomadaire& semaines, double date,
                      TResultatParCode** resultat, std::uint8_t mode = 0);
// The weeks given (1 to 52) of publication N take the date; the others keep theirs.
bool ModifierDatesPublication(TNetBase* base, std::uint32_t numero, const TypeDomaineHebdomadaire& semaines,
                              double date, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerPublication(TNetBase* base, std::uint32_t numero, TResultatParCode** resultat, std::uint8_t mode = 0);
// The current publication of the table deleted; its weeks given re-dated.
bool SupprimerPublicationCourante(TNetBase* base, bool forcer, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierDatesPublicationCourante(TNetBase* base, const TypeDomaineHebdomadaire& semaines, double date,
                                      TResultatParCode** resultat, std::uint8_t mode = 0);
// The weeks given of the publications take the date, in one array order.
bool ModifierDatesTableauPublications(TNetBase* base, const std::vector<std::uint32_t>& publications,
                                      const TypeDomaineHebdomadaire& semaines, double date,
                                      TResultatParCode** resultat, std::uint8_t mode = 0);
// For each kind of the set (bit K for kind K) in increasing order, the resource's publication
// for the calendar is made with the weeks and the date when missing; those that existed are
// then re-dated in one array order. True when every creation and the re-dating succeeded (the
// first failure in resultat).
bool PublierRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint8_t genresPublication,
                      std::uint32_t calendrier, const TypeDomaineHebdomadaire& semaines, double date,
                      TResultatParCode** resultat, std::uint8_t mode = 0);
// For each kind of the set, every publication of that kind whose calendar is the one given (0:
// those without calendar) loses its dates on the weeks (published again), in one array order.
bool RedaterPublicationsDeCalendrier(TNetBase* base, std::uint32_t calendrier, std::uint8_t genresPublication,
                                     const TypeDomaineHebdomadaire& semaines, TResultatParCode** resultat = nullptr,
                                     std::uint8_t mode = 0);
// The upkeep after the weeks of a calendar's periods changed: E the difference of A and B
// (B - A when A is in B, else A - B), F that of D and C (C - D when D is in C, else D - C);
// the HTML publications of the calendar lose E, those without calendar too when B is empty,
// the HTML updates without calendar lose E; when F differs from E, the calendar's HTML
// publications lose F, and the prints and HTML updates without calendar too.
void MettreAJourPublicationsDePeriodes(TNetBase* base, std::uint32_t calendrier, const TypeDomaineHebdomadaire& a,
                                       const TypeDomaineHebdomadaire& b, const TypeDomaineHebdomadaire& c,
                                       const TypeDomaineHebdomadaire& d, std::uint8_t mode = 0);

// Whether the publication of (kind, genre, resource, calendar) must be made again for a week
// of the set: never made, or made before a modification (of a kind that matters for the
// publication kind) of the resource or of a resource tied to it.
bool PublicationPerimee(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint8_t genrePublication,
                        const TypeDomaineHebdomadaire& semaines, std::uint32_t calendrier);
// The same for the current resource of the genre (the class services' current record; none
// installed: resource 0).
bool PublicationPerimeeCourante(TNetBase* base, std::uint8_t genre, std::uint8_t genrePublication,
                                const TypeDomaineHebdomadaire& semaines, std::uint32_t calendrier = 0);
// The publication flag of the lists: the publication of the current resource of the genre is
// not out of date on the weeks.
bool PublicationAJour(TNetBase* base, std::uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                      std::uint8_t genrePublication = PublicationImpression, std::uint32_t calendrier = 0);
std::string TexteGenrePublication(std::uint8_t genrePublication);

// What DessinerEtatPublication draws on: the kit fills it for a list cell.
struct ICanevasPublication {
  virtual ~ICanevasPublication() = default;
  // Fills the rectangle (left, top, right, bottom; right and bottom excluded) with the list's
  // background colour, or with the selection brush already set when selectionne.
  virtual void Remplir(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas,
                       bool selectionne) = 0;
  // The size of a named picture (0 x 0 when missing) and its drawing at (x, y).
  virtual void TailleImage(const std::string& nom, std::int32_t& largeur, std::int32_t& hauteur) = 0;
  virtual void DessinerImage(const std::string& nom, std::int32_t x, std::int32_t y) = 0;
};
// Fills the cell and, when the publication of the resource is out of date on the weeks,
// draws "ImprimanteRouge" centred in it.
void DessinerEtatPublication(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                             std::uint8_t genrePublication, const TypeDomaineHebdomadaire& semaines,
                             std::uint32_t calendrier, ICanevasPublication& canevas, std::int32_t gauche,
                             std::int32_t haut, std::int32_t droite, std::int32_t bas, bool selectionne);

// Registers both kinds and their orders.
void InitialiserPublications();

}  // namespace brevanor
