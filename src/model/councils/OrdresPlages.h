#pragma once
// The runs of places of a kind of unavailabilities in its orders, written once for the
// unavailabilities of councils and of participants: the runs its records hold, the order that
// writes both places of a record, a change of runs applied inside an order (the runs deleted
// through the kind's array deletion, the pieces created from a model, each run locally in the
// order's mode, so that the whole change is the order's one transaction), the same change made
// by the window procedures in one transaction of the base, and the marks and counts of places.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/councils/PlagesPlaces.h"

namespace brevanor {

class TNetBase;
class TErreur;
class TNetGenre;
class TNetParametresFusion;
class TOptionsVerification;
class TOrdreDBReseauModal;
class TResultat;
class TResultatParCode;
struct TGenreTable;

struct TGenrePlages {
  const TGenreTable* Genre = nullptr;
  std::uint32_t Module = 0;
  std::uint8_t Debut = 0;  // the place fields
  std::uint8_t Fin = 0;
  const char* SuppressionTableau = nullptr;  // the kind's array deletion
  const char* CreationSurModele = nullptr;   // its creation from a model
  const char* ModificationPlaces = nullptr;  // its unit order writing both places
};

// The runs of the records, in their order; a missing record gives an empty run (first place past
// the last), which no run meets.
std::vector<TPlagePlaces> PlagesDesArticles(TNetGenre* table, const TGenrePlages& genre,
                                            const std::vector<std::uint32_t>& numeros);
// In the order: the records of changement.Supprimees (positions in numeros) deleted, then each run
// of changement.Creees created from the model (memory form) with its places. A refusal raised.
void AppliquerChangementPlages(TOrdreDBReseauModal* ordre, const TGenrePlages& genre,
                               const std::vector<std::uint32_t>& numeros, const TChangementPlages& changement,
                               const void* modele);
// The unit order writing both places (parameters 0 and 1) on its record: missing 3, a write
// that fails 4.
[[nodiscard]] TResultat* ModifierPlacesGenre(TOrdreDBReseauModal* ordre, const TGenrePlages& genre);
// The chain of the other records of one owner whose runs overlap record soi's (DoublonsDePlage),
// and its widened run; the correction that gives soi the widened run and deletes the others, in
// one transaction (false when refused: nothing changed).
struct TDoublonsArticles {
  std::vector<std::uint32_t> Autres;
  TPlagePlaces Elargie;
};
TDoublonsArticles DoublonsDesArticles(TNetGenre* table, const TGenrePlages& genre,
                                      const std::vector<std::uint32_t>& numeros, std::uint32_t soi);
bool FusionnerDoublons(TNetBase* base, const TGenrePlages& genre, std::uint32_t soi, const TDoublonsArticles& doublons);
// The places of record N written by the kind's order (3 when N does not exist).
bool ModifierPlacesArticle(TNetBase* base, const TGenrePlages& genre, std::uint32_t numero, TPlagePlaces plage,
                           TResultatParCode** resultat, std::uint8_t mode);
// The resolution of a session of base source, p places a sequence, once copied into base cible
// at q places a sequence: both as places in one length of time of the two grids (equal: the
// places keep their length), with the source session's places a day.
struct TConversionPlacesSession {
  std::uint32_t PlacesParJour = 0;
  std::uint32_t Avant = 1, Apres = 1;
  [[nodiscard]] TResolutionConvertie Convertir(TPlagePlaces plage) const {
    return ConvertirResolution(plage, PlacesParJour, Avant, Apres);
  }
};
TConversionPlacesSession ResolutionEntreBases(TNetBase* source, std::uint32_t p, TNetBase* cible, std::uint32_t q,
                                              std::uint32_t placesParJour);
// How the places of another base's session stand in a session here (both existing): none when
// they cannot stand for the same times, the two sessions not starting on the same day or the
// day here not holding the source's day at its resolution. Runs between such grids are not
// merged; the others are taken to this session's resolution.
std::optional<TConversionPlacesSession> ConversionPlacesDeSession(TNetBase* source, std::uint32_t sessionSource,
                                                                  TNetBase* cible, std::uint32_t sessionCible);
// The record just merged from the source's current record (its correspondent) given the run at
// this session's resolution by the kind's order, when the resolution changed, then joined to the
// runs of its owner it now overlaps (joindre, the kind's correction of duplicates); false when
// that order refuses.
bool ConvertirPlagesFusionnees(TNetGenre* table, const void* source, TNetParametresFusion* parametres,
                               const TGenrePlages& genre, const TConversionPlacesSession& conversion,
                               TPlagePlaces plage, void (*joindre)(TNetGenre* table, std::uint32_t numero));
// The table's checks run one row at a time, in their order, stopping at the first row that finds
// a fault (its messages in erreur when given); true when every row passed.
bool VerifierParLignes(TNetGenre* table, TOptionsVerification* options, TErreur** erreur = nullptr);
// The window procedures' change of runs over the records of one owner (a council; a participant
// in a session): for each run given in turn, the change that calcul makes of the owner's runs,
// applied by the kind's orders in mode 0, all in one transaction of the base: a refusal undoes
// every run (the first refusal in resultat). True when every order succeeded.
bool ChangerPlagesEnTransaction(TNetBase* base, const TGenrePlages& genre,
                                const std::function<std::vector<std::uint32_t>()>& numeros,
                                const std::vector<TPlagePlaces>& plages,
                                const std::function<TChangementPlages(std::span<const TPlagePlaces>, TPlagePlaces)>& calcul,
                                const void* modele, TResultatParCode** resultat);

}  // namespace brevanor
