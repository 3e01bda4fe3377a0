/*
 * Finds the records of one table that refer to a given record, and runs an order on a list of
 * records. The scan reads the table by position and relies on the kind's field declarations to
 * know what is a reference. It returns a complete list of numbers, so an order run on that list
 * can change or delete records without disturbing the scan.
 */
#include "model/Referencants.h"

#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/Genres.h"
#include "model/OrdresGenres.h"
#include "model/ResultatParCode.h"
#include "model/TableGenre.h"

namespace brevanor {

std::vector<std::uint32_t> Referencants(TNetBase* base, std::string_view table, std::string_view genre,
                                        std::uint32_t numero, const char* champ) {
  std::vector<std::uint32_t> numeros;
  TNetGenre* t = TableDuGenre(base, table);
  // Number 0 is refused because unset references would otherwise match it.
  if (t == nullptr || t->Curseur() == nullptr || numero == 0) return numeros;
  const TGenreTable& g = t->Genre();
  std::vector<std::uint8_t> article(g.TailleMemoire);
  const std::uint32_t nombre = TypeQo::NombreArticles(t->Curseur());
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 0, p, article.data());
    if (n == 0) continue;
    for (const TChampGenre& c : g.Champs) {
      if (c.Forme != FormeChamp::Reference || (champ != nullptr && std::string_view(c.Nom) != champ)) continue;
      // The target kind is asked for each record, since the record's content is part of the
      // question.
      const char* cible = GenreDeReferenceDans(g, base, c, article.data(), true);
      std::uint32_t v = 0;
      std::memcpy(&v, article.data() + c.Memoire, 4);
      if (cible != nullptr && genre == cible && v == numero) {
        numeros.push_back(n);
        // A record that names the number in two fields is listed once.
        break;
      }
    }
  }
  return numeros;
}

void ExecuterSurReferencants(TOrdreDBReseauModal* ordre, std::string_view table, std::string_view classe,
                             const std::vector<std::uint32_t>& numeros,
                             const std::function<void(TOrdreDBReseauModal*)>& parametres, std::uint32_t code,
                             std::uint32_t element) {
  if (numeros.empty()) return;
  TNetGenre* t = TableDuGenre(ordre->Base(), table);
  if (t == nullptr) LeverErreurParCode(code, element);
  const TClasseOrdreGenre* ligne = t->Genre().Ordre(classe);
  if (ligne == nullptr) LeverErreurParCode(code, element);
  // A unit order runs on each record in turn.
  if (ligne->Parent() == &ClasseOrdreGenreUnitaire()) {
    for (std::uint32_t n : numeros) {
      if (!t->Existe(n)) continue;  // gone with an earlier one
      auto* o = static_cast<TOrdreDBReseauUnitaire*>(CreerOrdreGenre(t->Genre(), classe, t, ordre->GetMode()));
      o->SetNumeroCible(n);
      if (parametres) parametres(o);
      o->ExecuterEnLocal();
    }
    return;
  }
  // The array stays owned here and the order gets a plain pointer, so it must live until the order
  // has run.
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : numeros) (void)tableau->Ajouter(n);
  TOrdreDBReseauModal* o = CreerOrdreGenre(t->Genre(), classe, t, ordre->GetMode(), tableau.get());
  if (o == nullptr) LeverErreurParCode(code, element);
  if (parametres) parametres(o);
  o->ExecuterEnLocal();
}

}  // namespace brevanor
