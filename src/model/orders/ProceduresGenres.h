#pragma once
// The window procedures of a declared kind written once: an order of one of the
// kind's rows built on its table in a base (a unit order on a record, an array
// order on numbers), run by ExecuterOrdreGenre or ExecuterCreationGenre, its
// error handed out in resultat.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace brevanor {

class TNetBase;
class TNetGenre;
class TOrdreDBReseauModal;
class TResultat;
class TResultatParCode;
struct TGenreTable;

// The order of that class name of the kind on its table of the base (a unit
// order on cible, an array order on numeros); nil when the base has no such
// table or the kind no such order.
[[nodiscard]] TOrdreDBReseauModal *OrdreGenreDeBase(const TGenreTable &genre, TNetBase *base, std::string_view classe,
                                                    std::uint8_t mode, std::uint32_t cible = 0);
// The number of the current record of the kind's table in the base; 0 when the
// base has no such table or it has no current record.
std::uint32_t NumeroCourantGenre(const TGenreTable &genre, TNetBase *base);
std::uint32_t NumeroCourantTable(TNetGenre *table);
// The records of the kind's table whose field champ (a reference or an integer)
// holds the number, in the order of that index.
std::vector<std::uint32_t> ArticlesReferencantSelonIndex(TNetGenre *table, std::int32_t index, std::string_view champ,
                                                         std::uint32_t numero);
// A walk of the records given (still existing), each made current before the
// visitor is called (it may delete it); with autre, the record of that table
// named by the walked record's field champAutre is made current too. The
// visitor's first true answer stops the walk and is returned; the positions of
// both tables are kept.
bool ParcourirArticlesGenre(TNetGenre *table, const std::vector<std::uint32_t> &numeros,
                            const std::function<bool(std::uint32_t)> &visiteur, TNetGenre *autre = nullptr,
                            std::string_view champAutre = {});
// A unit order on record N, its parameters set by valeurs: a missing record
// answers (module, 3, N) without running. True on success.
bool ExecuterSurArticleGenre(const TGenreTable &genre, TNetBase *base, std::string_view classe, std::uint32_t numero,
                             TResultatParCode **resultat, std::uint8_t mode,
                             const std::function<void(TOrdreDBReseauModal *)> &valeurs = {});
// An array order on the numbers, its parameters set by valeurs. True on
// success.
bool ExecuterSurTableauGenre(const TGenreTable &genre, TNetBase *base, std::string_view classe,
                             const std::vector<std::uint32_t> &numeros, TResultatParCode **resultat, std::uint8_t mode,
                             const std::function<void(TOrdreDBReseauModal *)> &valeurs = {});
// A creation from the model record (memory form, the kind's size); the new
// record current, its number in cree when given (0 on a failure).
bool CreerSurModeleGenre(const TGenreTable &genre, TNetBase *base, std::string_view classe, const void *modele,
                         TResultatParCode **resultat, std::uint8_t mode, std::uint32_t *cree = nullptr);
// Inside the order o: the kind's creation order `classe` on the model record (memory form,
// the kind's size), in o's mode and run locally, so that it is part of o. Its result is the
// caller's (nil on success, (module, 5) when the kind has no such order) and cree the number
// the creation gave.
TResultat *CreerSurModeleDansOrdre(TOrdreDBReseauModal *o, const TGenreTable &genre, std::string_view classe,
                                   const void *modele, std::uint32_t module, std::uint32_t &cree);

}  // namespace brevanor
