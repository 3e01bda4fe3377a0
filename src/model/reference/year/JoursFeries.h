#pragma once
// Public holidays: stretches of days (start and end included, days since 1899-12-30) that
// are not taught. The kind "JOURFERIE" (module 44): 24-byte wire records, index 3 by start
// date (one holiday per start). Creating a holiday merges it with every holiday it overlaps
// or touches; regrouping joins holidays that follow each other without a gap; a change of
// the school year fits each holiday into it. Each of these is all or nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"
#include "model/orders/OrdresDB.h"

namespace brevanor {

class TContexteApplication;
class TNetGenre;
class TResultatParCode;

struct TypeJourFerie {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  double DateDebut = 0;
  double DateFin = 0;
};
static_assert(offsetof(TypeJourFerie, DateFin) == 16);

inline constexpr std::uint32_t ModuleJourFerie = 44;
extern const TGenreTable GenreJourFerie;

// The holiday table of a base; nil when it has none.
TNetGenre* TableJoursFeries(TNetBase* base);
// A zeroed record; no holiday is a protected default record.
TypeJourFerie InitialiserJourFerie();
inline bool EstJourFerieParDefaut(const TypeJourFerie&) { return false; }
// Whether a holiday starts exactly on that day; when one does it becomes current.
bool ExisteJourFerieDebutantLe(TNetBase* base, double debut);
// The holidays of the base, by start date (index 3), numbers and records.
std::vector<std::pair<std::uint32_t, TypeJourFerie>> JoursFeries(TNetBase* base);

// Joins the holidays that follow each other without a gap (the start of one the day after
// the end of the previous one); overlapping holidays are left alone. Each touching pair is
// handled once; the first refusal ends the order with its error and undoes it whole.
class TOrdreRegrouperLesJoursFeries : public TOrdreDBReseauModal {
  BV_CLASSE(TOrdreRegrouperLesJoursFeries)

 public:
  TOrdreRegrouperLesJoursFeries() = default;
  TOrdreRegrouperLesJoursFeries(TNetQo* table, std::uint8_t mode) : TOrdreDBReseauModal(table, mode) {}
  TResultat* Traiter() override;
};

// Orders of the holidays on the current base's table (mode: 0 check then write, 1 check
// only, 2 check then write what passed); nil without the table. Unit orders act on the
// table's current record.
[[nodiscard]] TOrdreDBReseauModal* OrdreJourFerie(TNetBase* base, const char* classe, std::uint8_t mode,
                                                  TArrayOfNumero* tableau = nullptr);
[[nodiscard]] TOrdreDBReseauCreation* OrdreCreerJourFerieSurModele(TNetBase* base, const TypeJourFerie& modele,
                                                                   std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauCreation* OrdreCreerJourFerie(TNetBase* base, std::uint8_t mode, double debut, double fin);
[[nodiscard]] TOrdreDBReseauModal* OrdreModifierDatesJourFerie(TNetBase* base, std::uint8_t mode, double debut,
                                                               double fin);
[[nodiscard]] TOrdreDBReseauModal* OrdreJourFerieSurModificationAnneeScolaire(TNetBase* base, std::uint8_t mode,
                                                                             double premier, double dernier,
                                                                             TArrayOfNumero* tableau = nullptr);

// Procedures: the order run, its result handed to TResultatParCode::Succes; true on success.
bool CreerJourFerie(TNetBase* base, double debut, double fin, TResultatParCode** resultat = nullptr,
                    std::uint8_t mode = 0, std::uint32_t* cree = nullptr);
bool RegrouperLesJoursFeries(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// Fits every holiday into the school year [premier, dernier].
bool AjusterJoursFeriesAnneeScolaire(TNetBase* base, double premier, double dernier,
                                     TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

// The holidays of an index (1 ident, 2 position, 3 start date) visited in turn, each current
// while the routine runs with the context and the object given; the routine answers false to
// stop. The table's position is restored after; false when the routine stopped the walk.
using TVisiteJourFerie = bool (*)(TContexteApplication* contexte, std::uint32_t numero, void* objet);
bool PourChaqueJourFerieAvecContexte(TNetBase* base, std::uint8_t index, TContexteApplication* contexte,
                                     TVisiteJourFerie routine, void* objet);
// A verifier's deletion of the current holiday: "Suppression du JourFerie" or, when it failed,
// "Suppression impossible pour le JourFerie", then the holiday's dump (its number alone).
std::string SupprimerJourFerieCourant(TNetBase* base);
// The text dump of the current holiday (bit K of champs for item K: 0 "N°%d;", 1 "Position =
// %8x;", 2 "Ident = %d;", 3 "DateDebut = '%s';", 4 "DateFin = '%s';", dates in the user's
// short date format), the suffix after a blank.
std::string TexteJourFerieCourant(TNetBase* base, std::uint32_t champs, std::string_view suffixe = {},
                                  std::int32_t retrait = 0);

void InitialiserModuleJoursFeries();

}  // namespace brevanor
