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
class TOrdreDBReseauModal;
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
// record current.
bool CreerSurModeleGenre(const TGenreTable &genre, TNetBase *base, std::string_view classe, const void *modele,
                         TResultatParCode **resultat, std::uint8_t mode);

}  // namespace brevanor
