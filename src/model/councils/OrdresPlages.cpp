/*
 * Turns computed changes of runs of places into deletions, creations and rewrites of records, for
 * whichever kind of record the TGenrePlages passed in describes. PlagesDesArticles reads records
 * into runs kept in the same order, so a position in a computed change leads back to a record
 * number. A change is then applied either inside a running order, where a refusal is raised, or
 * from outside through the kind's named orders in a transaction, where a refusal is returned. The
 * rest rescales runs copied from another base's session and runs a table's checks row by row.
 * Nothing is kept between calls.
 */
#include "model/councils/OrdresPlages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/councils/SessionsConseil.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetDonnee.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// Copies four bytes at the field's offset in the record's memory form, so champ must index a
// 32-bit field of g. memcpy makes no demand on the alignment of that offset.
std::uint32_t orpLire(const std::uint8_t* article, const TGenreTable& g, std::uint8_t champ) {
  std::uint32_t v = 0;
  std::memcpy(&v, article + g.Champs[champ].Memoire, sizeof v);
  return v;
}

// Builds a separate copy, so one model serves for several pieces and is never altered; the places
// it holds are overwritten. modele must point to at least TailleMemoire bytes.
std::vector<std::uint8_t> orpModele(const TGenrePlages& genre, const void* modele, TPlagePlaces plage) {
  const TGenreTable& g = *genre.Genre;
  const auto* p = static_cast<const std::uint8_t*>(modele);
  std::vector<std::uint8_t> article(p, p + g.TailleMemoire);
  std::memcpy(article.data() + g.Champs[genre.Debut].Memoire, &plage.Debut, 4);
  std::memcpy(article.data() + g.Champs[genre.Fin].Memoire, &plage.Fin, 4);
  return article;
}

// Turns positions into record numbers: with numeros {12, 15, 20} and Supprimees {0, 2} the result
// is {12, 20}. A position past the end is dropped.
std::vector<std::uint32_t> orpSupprimees(const std::vector<std::uint32_t>& numeros, const TChangementPlages& c) {
  std::vector<std::uint32_t> supprimes;
  for (std::size_t i : c.Supprimees)
    if (i < numeros.size()) supprimes.push_back(numeros[i]);
  return supprimes;
}

}  // namespace

// Gives exactly one run per number, even when the table, its cursor or the record is missing.
// Callers index the result and numeros with the same position, so skipping a missing record would
// make them act on the wrong one.
std::vector<TPlagePlaces> PlagesDesArticles(TNetGenre* table, const TGenrePlages& genre,
                                            const std::vector<std::uint32_t>& numeros) {
  std::vector<TPlagePlaces> plages;
  for (std::uint32_t n : numeros) {
    const auto* article = table != nullptr && table->Curseur() != nullptr
                              ? static_cast<const std::uint8_t*>(TypeQo::ArticleEnPlace(table->Curseur(), n))
                              : nullptr;
    plages.push_back(article != nullptr ? TPlagePlaces{orpLire(article, *genre.Genre, genre.Debut),
                                                       orpLire(article, *genre.Genre, genre.Fin)}
                                        : TPlagePlaces{1, 0});
  }
  return plages;
}

// The old records go before the pieces are created, so the two never stand together in the table.
// LeverSiErreur leaves the loop at the first refused creation, and the number of each created
// record is not passed on.
void AppliquerChangementPlages(TOrdreDBReseauModal* o, const TGenrePlages& genre,
                               const std::vector<std::uint32_t>& numeros, const TChangementPlages& changement,
                               const void* modele) {
  ExecuterSurReferencants(o, genre.Genre->Nom, genre.SuppressionTableau, orpSupprimees(numeros, changement), {}, 4,
                          NumeroAucun);
  for (const TPlagePlaces& p : changement.Creees) {
    const std::vector<std::uint8_t> article = orpModele(genre, modele, p);
    std::uint32_t cree = 0;
    TResultatParCode::LeverSiErreur(
        CreerSurModeleDansOrdre(o, *genre.Genre, genre.CreationSurModele, article.data(), genre.Module, cree));
  }
}

// The order must be a unit order, since the cast to read its target is unchecked. Moving to the
// record comes first because the two places are patched into the order's buffer, leaving its other
// fields as they were. Without writing, the order still goes to the record but changes nothing.
TResultat* ModifierPlacesGenre(TOrdreDBReseauModal* o, const TGenrePlages& genre) {
  auto* u = static_cast<TOrdreDBReseauUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  const std::uint32_t debut = o->GetCardinal(0), fin = o->GetCardinal(1);
  return o->TraiterForme(genre.Module, 4, n, [&] {
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    const TGenreTable& g = *genre.Genre;
    std::memcpy(o->Tampon() + g.Champs[genre.Debut].Memoire, &debut, 4);
    std::memcpy(o->Tampon() + g.Champs[genre.Fin].Memoire, &fin, 4);
    o->EcrireModification(n);
  });
}

bool ChangerPlagesEnTransaction(TNetBase* base, const TGenrePlages& genre,
                                const std::function<std::vector<std::uint32_t>()>& numeros,
                                const std::vector<TPlagePlaces>& plages,
                                const std::function<TChangementPlages(std::span<const TPlagePlaces>, TPlagePlaces)>& calcul,
                                const void* modele, TResultatParCode** resultat) {
  // Cleared before the early return, so a false answer with a null result means that no order was
  // refused, for example when the table could not be opened.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* table = base != nullptr ? TableDuGenre(base, *genre.Genre) : nullptr;
  if (table == nullptr || table->Curseur() == nullptr) return false;
  TResultatParCode* echec = nullptr;
  const bool ok = EssayerDansTransaction(base, [&] {
    for (const TPlagePlaces& p : plages) {
      // Read again for each run, because the previous one may have deleted and created records;
      // positions in the change are valid only against this fresh list.
      const std::vector<std::uint32_t> actuels = numeros();
      const TChangementPlages c = calcul(PlagesDesArticles(table, genre, actuels), p);
      if (c.Vide()) continue;
      const std::vector<std::uint32_t> supprimes = orpSupprimees(actuels, c);
      if (!supprimes.empty() &&
          !ExecuterSurTableauGenre(*genre.Genre, base, genre.SuppressionTableau, supprimes, &echec, 0))
        return false;
      for (const TPlagePlaces& q : c.Creees) {
        const std::vector<std::uint8_t> article = orpModele(genre, modele, q);
        if (!CreerSurModeleGenre(*genre.Genre, base, genre.CreationSurModele, article.data(), &echec, 0)) return false;
      }
    }
    return true;
  });
  // The refusal passes to the caller, who then owns it, or is freed here when nobody asked for it.
  if (resultat != nullptr)
    *resultat = echec;
  else
    Liberer(echec);
  return ok && echec == nullptr;
}

// DoublonsDePlage answers in positions, translated here into record numbers. When soi is not among
// numeros, Autres stays empty and Elargie keeps its default value.
TDoublonsArticles DoublonsDesArticles(TNetGenre* table, const TGenrePlages& genre,
                                      const std::vector<std::uint32_t>& numeros, std::uint32_t soi) {
  TDoublonsArticles d;
  const std::vector<TPlagePlaces> plages = PlagesDesArticles(table, genre, numeros);
  for (std::size_t i = 0; i < numeros.size(); ++i) {
    if (numeros[i] != soi) continue;
    const TDoublonsPlage doublons = DoublonsDePlage(plages, i);
    for (std::size_t j : doublons.Autres) d.Autres.push_back(numeros[j]);
    d.Elargie = doublons.Elargie;
  }
  return d;
}

// Cardinals 0 and 1 are the first and last place, in the order in which ModifierPlacesGenre reads
// them back.
bool ModifierPlacesArticle(TNetBase* base, const TGenrePlages& genre, std::uint32_t numero, TPlagePlaces plage,
                           TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(*genre.Genre, base, genre.ModificationPlaces, numero, resultat, mode,
                                 [plage](TOrdreDBReseauModal* o) {
                                   o->SetCardinal(0, plage.Debut);
                                   o->SetCardinal(1, plage.Fin);
                                 });
}

// The widened run is written even when there is nothing to delete, so d must come from
// DoublonsDesArticles with a list containing this same soi. A refused write skips the deletion.
bool FusionnerDoublons(TNetBase* base, const TGenrePlages& genre, std::uint32_t soi, const TDoublonsArticles& d) {
  return EssayerDansTransaction(base, [&] {
    return ModifierPlacesArticle(base, genre, soi, d.Elargie, nullptr, 0) &&
           (d.Autres.empty() ||
            ExecuterSurTableauGenre(*genre.Genre, base, genre.SuppressionTableau, d.Autres, nullptr, 0));
  });
}

TConversionPlacesSession ResolutionEntreBases(TNetBase* source, std::uint32_t p, TNetBase* cible, std::uint32_t q,
                                              std::uint32_t placesParJour) {
  const auto minutes = [](TNetBase* b) {
    // At least one minute, so both products below stay above zero and the division by their gcd is
    // always defined.
    return static_cast<std::uint64_t>(std::max<long long>(1, std::llround(GrilleDeBase(b).LongueurHeure * 1440)));
  };
  TConversionPlacesSession c;
  c.PlacesParJour = placesParJour;
  // A session without a resolution keeps the default ratio of 1 to 1, which
  // ConvertirPlagesFusionnees treats as nothing to convert.
  if (p == 0 || q == 0) return c;
  // A place of the source lasts Ls / p minutes, one here Lc / q: p × Lc against q × Ls places.
  const std::uint64_t avant = p * minutes(cible), apres = q * minutes(source), d = std::gcd(avant, apres);
  // With p = q = 2, hours of 60 minutes in the source and 50 here, avant is 100 and apres 120;
  // divided by 20 they give 5 and 6. Five source places of 30 minutes last as long as six of 25.
  c.Avant = static_cast<std::uint32_t>(avant / d);
  c.Apres = static_cast<std::uint32_t>(apres / d);
  return c;
}

// Only the day part of the two start dates is compared, so a different time of day does not
// prevent the conversion.
std::optional<TConversionPlacesSession> ConversionPlacesDeSession(TNetBase* source, std::uint32_t sessionSource,
                                                                  TNetBase* cible, std::uint32_t sessionCible) {
  TypeSessionConseil a, b;
  if (!TSessionConseil::LireArticle(source, sessionSource, a) || !TSessionConseil::LireArticle(cible, sessionCible, b) ||
      std::floor(a.DateDebut) != std::floor(b.DateDebut))
    return std::nullopt;
  const TConversionPlacesSession c =
      ResolutionEntreBases(source, a.PlacesParSequence, cible, b.PlacesParSequence, a.DureeParJour);
  // The run {0, 0} is a placeholder: only the converted number of places a day is looked at here.
  if (c.Convertir({0, 0}).PlacesParJour != b.DureeParJour) return std::nullopt;
  return c;
}

bool ConvertirPlagesFusionnees(TNetGenre* table, const void* source, TNetParametresFusion* parametres,
                               const TGenrePlages& genre, const TConversionPlacesSession& conversion,
                               TPlagePlaces plage, void (*joindre)(TNetGenre* table, std::uint32_t numero)) {
  // An unchanged resolution ends here, so joindre is not called either.
  if (conversion.Avant == conversion.Apres || parametres == nullptr) return true;
  std::uint32_t numero = TypeQo::ArticleCourant(source);
  const auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  // numero goes in as the source's record number and is used afterwards as the number in this
  // table.
  if (depuis == nullptr || !parametres->Correspondances.TraduireNumeroFusion(numero, depuis)) return true;  // not merged
  if (!ModifierPlacesArticle(table->GetBase(), genre, numero, conversion.Convertir(plage).Plage, nullptr, 0))
    return false;
  if (joindre != nullptr) joindre(table, numero);
  return true;
}

// A null table answers false with no error set, so a caller cannot count on a message after every
// failure. Otherwise the error of the failing row goes to the caller, or is freed when erreur is
// null.
bool VerifierParLignes(TNetGenre* table, TOptionsVerification* options, TErreur** erreur) {
  if (erreur != nullptr) *erreur = nullptr;
  if (table == nullptr) return false;
  for (std::size_t ligne = 0; ligne < table->Genre().Verificateurs.size(); ++ligne) {
    TErreur* e = table->VerifierSelonLigne(ligne, options);
    if (e == nullptr) continue;
    if (erreur != nullptr)
      *erreur = e;
    else
      Liberer(e);
    return false;
  }
  return true;
}

}  // namespace brevanor
