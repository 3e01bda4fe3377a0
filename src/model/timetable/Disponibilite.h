#pragma once
// Availabilities: a stretch of the weekly grid (from one place to another, on a set of
// weeks) attached to a teacher, a class, a room or a course. The kind "DISPONIBILITE"
// (module 26): 28-byte wire records (the article as the ident of its record in the table of
// its kind of article), index 3 on (kind of article, article). The standard availabilities
// of a kind of article are those of the kind's empty article; one order copies them onto
// every article of the kind, all or nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresDB.h"

namespace brevanor {

class TNetGenre;
class TResultatParCode;

// Kinds of article.
enum : std::uint8_t { GA_Professeur = 0, GA_Classe = 1, GA_Salle = 2, GA_Cours = 3 };
// Kinds of availability: a wish, a soft and a hard unavailability, the ranges of a teacher's
// replacements with priority 1 and 2.
enum : std::uint8_t {
  GD_Voeu = 0,
  GD_IndisponibiliteSouple = 1,
  GD_IndisponibiliteDure = 2,
  GD_RemplacementPriorite1 = 3,
  GD_RemplacementPriorite2 = 4,
};

struct TypeDisponibilite {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint8_t GenreArticle = 0;
  std::uint32_t NumeroArticle = 0;
  std::uint32_t PlaceDebut = 0;  // day × steps per day + step
  std::uint32_t PlaceFin = 0;
  std::uint8_t GenreDisponibilite = 0;
  TypeDomaineHebdomadaire DomaineDisponibilite;
};
static_assert(offsetof(TypeDisponibilite, DomaineDisponibilite) == 25);

inline constexpr std::uint32_t ModuleDisponibilite = 26;
extern const TGenreTable GenreDisponibilite;

// The availability table of a base; nil when it has none.
TNetGenre* TableDisponibilite(TNetBase* base);
// The table of the article kind (teachers, classes, rooms, courses) of a base; nil when none.
TNetQo* TableArticleDisponibilite(TNetBase* base, std::uint8_t genreArticle);
inline std::size_t TailleArticlesDisponibilite(std::size_t nombre) { return nombre * sizeof(TypeDisponibilite); }
// A zeroed record; no availability is a protected default record.
TypeDisponibilite InitialiserDisponibilite();
inline bool EstDisponibiliteParDefaut(const TypeDisponibilite&) { return false; }
// The resource genre of a kind of article: teacher 0, class 2, room 4; anything else 0.
std::uint8_t GenreRessourceDeGenreArticle(std::uint8_t genreArticle);
// The ident of an article of a kind (0 when none), and the article of an ident (0 when none).
std::uint32_t IdentArticleDisponibilite(TNetBase* base, std::uint8_t genreArticle, std::uint32_t numero);
std::uint32_t NumeroArticleDisponibilite(TNetBase* base, std::uint8_t genreArticle, std::uint32_t ident);
// The current record of the article kind's table (teachers, classes, rooms, courses); 0 when
// it has none.
std::uint32_t ArticleCourantDuGenre(TNetBase* base, std::uint8_t genreArticle);
// Whether the article (teacher, class, room or course, its empty record included) exists.
bool ExisteArticleDisponibilite(TNetBase* base, std::uint8_t genreArticle, std::uint32_t numero);
// The availabilities of the article whose weeks meet the set, of every kind (genre -1) or
// of one, in index order.
std::vector<std::uint32_t> DisponibilitesDeArticle(TNetBase* base, std::uint8_t genreArticle, std::uint32_t numero,
                                                   const TypeDomaineHebdomadaire& semaines,
                                                   std::int32_t genreDisponibilite = -1);

// Creation from parameters: the model built from them, then the creation on the model.
class TOrdreCreerDisponibilite : public TOrdreDBReseauCreation {
  BV_CLASSE(TOrdreCreerDisponibilite)

 public:
  TOrdreCreerDisponibilite() = default;
  TOrdreCreerDisponibilite(TNetQo* table, std::uint8_t mode) : TOrdreDBReseauCreation(table, mode) {}
  // The article travels as its ident.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;
};

// Copies the availabilities of an article onto another one of the same kind; a copy that
// fails is gathered under (26, 5, none) and the others go on.
class TOrdreCopierDisponibilitesArticle : public TOrdreDBReseauModal {
  BV_CLASSE(TOrdreCopierDisponibilitesArticle)

 public:
  TOrdreCopierDisponibilitesArticle() = default;
  TOrdreCopierDisponibilitesArticle(TNetQo* table, std::uint8_t mode) : TOrdreDBReseauModal(table, mode) {}
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;
  // Each copy is an order of its own.
  bool TransactionEntiere() const override { return false; }
};

// Gives every teacher, class or room (its empty record and, for teachers, the
// not-designated teacher left out) the availabilities of the kind's empty article in place
// of its own: all or nothing, the first failure stopping the walk under (26, 5, none); a
// course kind does nothing.
class TOrdreAffecterDisponibilitesStandardsATousLesArticles : public TOrdreDBReseauModal {
  BV_CLASSE(TOrdreAffecterDisponibilitesStandardsATousLesArticles)

 public:
  TOrdreAffecterDisponibilitesStandardsATousLesArticles() = default;
  TOrdreAffecterDisponibilitesStandardsATousLesArticles(TNetQo* table, std::uint8_t mode)
      : TOrdreDBReseauModal(table, mode) {}
  TResultat* Traiter() override;
};

// The places of one availability (published PlaceDebut, PlaceFin): 3 when it is missing,
// 4 when the write fails.
class TOrdreModifierPlacesDisponibilite : public TOrdreDBReseauUnitaire {
  BV_CLASSE(TOrdreModifierPlacesDisponibilite)

 public:
  using TOrdreDBReseauUnitaire::TOrdreDBReseauUnitaire;
  TResultat* Traiter() override;
};

// The same places on each availability of an array (code 4).
class TOrdreModifierPlacesTableauDisponibilites : public TOrdreDBReseauTableau {
  BV_CLASSE(TOrdreModifierPlacesTableauDisponibilites)

 public:
  using TOrdreDBReseauTableau::TOrdreDBReseauTableau;
  [[nodiscard]] TOrdreDBReseauUnitaire* CreerOrdreUnitaire(std::uint8_t mode) override;
  std::uint32_t ModuleGenre() const override { return ModuleDisponibilite; }
  std::uint32_t CodeErreurTableau() const override { return 4; }
  [[nodiscard]] TOrdreDBReseauTableau* CreerCopieControle() override;
};

// The orders made with their parameters (owned by the caller until run).
[[nodiscard]] TOrdreCreerDisponibilite* OrdreCreerDisponibilite(TNetBase* base, const TypeDisponibilite& modele,
                                                                std::uint8_t mode);
[[nodiscard]] TOrdreCopierDisponibilitesArticle* OrdreCopierDisponibilitesArticle(TNetBase* base,
                                                                                  std::uint8_t genreArticle,
                                                                                  std::uint32_t source,
                                                                                  std::uint32_t destination,
                                                                                  std::uint8_t mode);
[[nodiscard]] TOrdreAffecterDisponibilitesStandardsATousLesArticles* OrdreAffecterDisponibilitesStandards(
    TNetBase* base, std::uint8_t genreArticle, std::uint8_t mode);

// The procedures: each builds one order on the base's availability table, runs it, hands an
// error into resultat and answers whether it succeeded (a created record becomes current).
bool CreerDisponibiliteSurModele(TNetBase* base, const TypeDisponibilite& modele, TResultatParCode** resultat,
                                 std::uint8_t mode = 0);
bool SupprimerDisponibilite(TNetBase* base, std::uint32_t disponibilite, TResultatParCode** resultat,
                            std::uint8_t mode = 0);
bool CopierDisponibilitesArticle(TNetBase* base, std::uint8_t genreArticle, std::uint32_t source,
                                 std::uint32_t destination, TResultatParCode** resultat, std::uint8_t mode = 0);
bool AffecterDisponibilitesStandards(TNetBase* base, std::uint8_t genreArticle, TResultatParCode** resultat,
                                     std::uint8_t mode = 0);
// The places of the current availability.
bool ModifierPlacesDisponibilite(TNetBase* base, std::uint32_t debut, std::uint32_t fin, TResultatParCode** resultat,
                                 std::uint8_t mode = 0);
// The places, the weeks of a numbered availability: (26, 3, number) when it is missing; weeks
// equal to its own send no order and succeed.
bool ModifierPlacesDisponibiliteNumero(TNetBase* base, std::uint32_t disponibilite, std::uint32_t debut,
                                       std::uint32_t fin, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierDomaineDisponibiliteNumero(TNetBase* base, std::uint32_t disponibilite,
                                        const TypeDomaineHebdomadaire& semaines, TResultatParCode** resultat,
                                        std::uint8_t mode = 0);
// The weeks of the current availability (none: (26, 3, 0)); its own weeks send no order.
bool ModifierDomaineDisponibilite(TNetBase* base, const TypeDomaineHebdomadaire& semaines, TResultatParCode** resultat,
                                  std::uint8_t mode = 0);
// The current availability deleted (none: (26, 3, 0)).
bool SupprimerDisponibiliteCourante(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
// An availability created from its fields through the creation order from parameters; true
// when the order succeeded and the new availability exists (then current).
bool CreerDisponibilite(TNetBase* base, std::uint8_t genreArticle, std::uint32_t article, std::uint8_t genre,
                        const TypeDomaineHebdomadaire& semaines, std::uint32_t debut, std::uint32_t fin,
                        TResultatParCode** resultat, std::uint8_t mode = 0);
// The availabilities of the array deleted as one order.
bool SupprimerDisponibilites(TNetBase* base, const std::vector<std::uint32_t>& disponibilites,
                             TResultatParCode** resultat, std::uint8_t mode = 0);

// The grid bit (28 kind 0, 29 kind 1, 30 kind 2) of the strongest availability of kinds 0 to 2
// of the resource (teacher 0, class 2, room 4; other genres have none) covering the place
// (PlaceDebut to PlaceFin inclusive) on some week of W; 0 when none.
std::uint32_t DisponibilitesAPlaceSurDomaine(TNetBase* base, std::uint8_t genreRessource, std::uint32_t ressource,
                                             std::uint32_t place, const TypeDomaineHebdomadaire& semaines);
// A range of places of the source base's grid in the destination's (weekdays carried by the
// two first weekdays, a day the destination does not work moving the start forward and the
// end back, steps converted between the grids and shifted by decalageHeures hours of the
// destination's grid); false when nothing of it is left. In a conversion a weekday before
// the destination's first one is taken at the end of its week: a range from there to a day
// of the week wraps past the week's end (enveloppe set, debutCible after finCible), and the
// caller keeps [0, finCible] and [debutCible, last place].
bool ConvertirPlagesEntreBases(TNetBase* source, TNetBase* destination, std::uint32_t debut, std::uint32_t fin,
                               std::uint32_t& debutCible, std::uint32_t& finCible, std::int32_t decalageHeures = 0,
                               bool conversion = false, bool* enveloppe = nullptr);
// Registers the kind and its orders.
// Imports one availability record of the merged base (the merge's source) onto record N of
// the destination of its article's genre: its weeks brought to the destination's fortnight
// sets (and restricted to the merge's weeks when asked), its places converted to the
// destination's grid, then created (a range wrapping past the week's end as its two ranges).
class TNetParametresFusion;
[[nodiscard]] TResultat* ImporterDisponibiliteFusion(TNetParametresFusion* parametres, std::uint32_t article,
                                                     const TypeDisponibilite& source);

void InitialiserModuleDisponibilite();

}  // namespace brevanor
