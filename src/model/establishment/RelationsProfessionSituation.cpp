// The profession-situation links: the kind's declaration, its checks that delete a link whose
// profession or situation is missing or the empty one, its accessors and procedures.
#include "model/establishment/RelationsProfessionSituation.h"

#include <array>
#include <cstddef>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

using TRps = TypeRelationProfessionSituation;

// The values follow the order of rpsChamps. The keys, the dump, the checks and the creation list
// below name fields by them, so a field inserted in one place must be inserted at the same rank in
// the other.
enum : std::uint8_t { rpsIdent, rpsProfession, rpsSituation };
// Three four-byte values at network offsets 0, 4 and 8 fill the 12 bytes of
// TailleReseauRelationProfessionSituation. Position is not listed, being no field of the network
// record. The codes 67 and 66 are the ones rpsControle returns for the same two fields.
constexpr std::array rpsChamps{
    ChampEntier("Ident", offsetof(TRps, Ident), 0),
    ChampReference("NumeroProfession", offsetof(TRps, Profession), 4, "PROFESSION", "Profession inexistante", 67, true),
    ChampReference("NumeroSituation", offsetof(TRps, Situation), 8, "SITUATION", "Situation inexistante", 66, true),
};
// Index 3 reads the pair profession first and is the one ChercherRelationProfessionSituation
// searches. Index 4 holds the same two fields with the situation leading.
constexpr std::array<std::uint8_t, 2> rpsCle3{rpsProfession, rpsSituation};
constexpr std::array<std::uint8_t, 2> rpsCle4{rpsSituation, rpsProfession};
constexpr std::array rpsIndex{TIndexGenre{3, rpsCle3, true}, TIndexGenre{4, rpsCle4, false}};
constexpr std::array rpsDump{TElementDump{"Profession = %d;", rpsProfession},
                             TElementDump{"Situation = %d;", rpsSituation}};

// The record of that kind exists and is not its empty article.
bool rpsNommeUnArticle(TNetGenre* t, const char* genre, std::uint32_t n) {
  // The order of the tests matters: the number 0 is ruled out first, then the target table and its
  // cursor are verified before Existe uses them. The empty article does exist in its table, hence
  // the last comparison, without which it would pass.
  TNetGenre* cible = TableDuGenre(t->GetBase(), genre);
  return n != 0 && cible != nullptr && cible->Curseur() != nullptr && cible->Existe(n) && n != NumeroVideGenre(cible);
}
bool rpsProfessionCorrecte(TNetGenre* t, const void* a) {
  return rpsNommeUnArticle(t, "PROFESSION", static_cast<const TRps*>(a)->Profession);
}
bool rpsSituationCorrecte(TNetGenre* t, const void* a) {
  return rpsNommeUnArticle(t, "SITUATION", static_cast<const TRps*>(a)->Situation);
}
// The predicates rest on rpsNommeUnArticle, as rpsControle does, so a stored link is judged by the
// same rule as a new one. Each entry names the single deletion order as the remedy.
constexpr std::array rpsVerificateurs{
    TVerificateurGenre{.Champ = rpsProfession, .Correct = &rpsProfessionCorrecte,
                       .Entete = "NumeroProfession incorrect pour le RelationProfessionSituation ",
                       .ClasseSuppression = "TOrdreSupprimerRelationProfessionSituation"},
    TVerificateurGenre{.Champ = rpsSituation, .Correct = &rpsSituationCorrecte,
                       .Entete = "NumeroSituation incorrect pour le RelationProfessionSituation ",
                       .ClasseSuppression = "TOrdreSupprimerRelationProfessionSituation"},
};

// The empty profession (67) or situation (66) is no link's.
std::uint32_t rpsControle(TOrdreDBReseauModal*, TNetGenre* t, const void* article, std::uint32_t& element) {
  // The profession is tested first: when both numbers are wrong, the answer is 67 with the
  // profession's number and the situation is not looked at. On success, element is left as it was.
  const auto& l = *static_cast<const TRps*>(article);
  if (!rpsNommeUnArticle(t, "PROFESSION", l.Profession)) {
    element = l.Profession;
    return 67;
  }
  if (!rpsNommeUnArticle(t, "SITUATION", l.Situation)) {
    element = l.Situation;
    return 66;
  }
  return 0;
}

// Gives the rank of the creation's parameters: 0 is the profession, 1 the situation.
// CreerRelationProfessionSituation fills them by those ranks, so swapping the two here alone would
// store each number in the other field.
constexpr std::array<std::uint8_t, 2> rpsCreation{rpsProfession, rpsSituation};
using F = FormeOrdre;
constexpr std::span<const TChampGenre> rpsC{rpsChamps};
// The procedures at the end ask for an order by these class names, so both spellings must stay
// identical. The row for an array also names the single deletion order that goes with it.
constinit const TClasseOrdreGenre rpsOrdres[] = {
    {"TOrdreCreerRelationsProfessionSituationParDefaut", &GenreRelationProfessionSituation, rpsC, F::ParDefaut},
    {"TOrdreCreerRelationProfessionSituationSurModele", &GenreRelationProfessionSituation, rpsC, F::CreerSurModele},
    {"TOrdreCreerRelationProfessionSituation", &GenreRelationProfessionSituation, rpsC, F::Creer, -1, nullptr, nullptr,
     rpsCreation},
    {"TOrdreSupprimerRelationProfessionSituation", &GenreRelationProfessionSituation, rpsC, F::Supprimer},
    {"TOrdreSupprimerTableauDeRelationsProfessionSituation", &GenreRelationProfessionSituation, rpsC,
     F::SupprimerTableau, -1, nullptr, "TOrdreSupprimerRelationProfessionSituation"},
};

// A table without a cursor is turned into null, so the callers have one test to make before
// searching.
TNetGenre* rpsTable(TNetBase* base) {
  TNetGenre* t = TableRelationProfessionSituation(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

}  // namespace

// TailleMemoire is 16, four four-byte members with Position, against 12 on the network: the two
// sizes are not interchangeable. The arrays above are referred to and not rebuilt, so they need
// static storage.
constinit const TGenreTable GenreRelationProfessionSituation{
    .Nom = "RELATIONPROFESSIONSITUATION",
    .ClasseTable = "TNetRelationProfessionSituation",
    .Module = ModuleRelationProfessionSituation,
    .TailleMemoire = sizeof(TRps),
    .TailleReseau = TailleReseauRelationProfessionSituation,
    .Champs = rpsChamps,
    .Index = rpsIndex,
    .Verificateurs = rpsVerificateurs,
    .Dump = rpsDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = rpsOrdres,
    .Controle = &rpsControle,
};

void InitialiserRelationsProfessionSituation() { (void)EnregistrerGenre(GenreRelationProfessionSituation); }

TNetGenre* TableRelationProfessionSituation(TNetBase* base) {
  // Unlike rpsTable, this gives the table even when it has no cursor; a caller has to test that
  // itself.
  return TableDuGenre(base, GenreRelationProfessionSituation.Nom);
}

bool ChercherRelationProfessionSituation(TNetBase* base, std::uint32_t profession, std::uint32_t situation) {
  TNetGenre* t = rpsTable(base);
  if (t == nullptr) return false;
  // The search record carries just the two fields of index 3; Position and Ident keep their 0 and
  // play no part in the key.
  TRps cle;
  cle.Profession = profession;
  cle.Situation = situation;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  // When no link matches, AllerA is not called. The answer is also false when the link is found
  // but cannot be made current.
  return n != 0 && t->AllerA(n);
}

bool ExisteRelationProfessionSituation(TNetBase* base, std::uint32_t profession, std::uint32_t situation) {
  // The guard must be built before the search, which moves the table, and it lives until the
  // answer has been computed.
  const TPositionGardee garde(rpsTable(base));
  return ChercherRelationProfessionSituation(base, profession, situation);
}

bool CreerRelationProfessionSituation(TNetBase* base, std::uint32_t profession, std::uint32_t situation,
                                      TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o =
      OrdreGenreDeBase(GenreRelationProfessionSituation, base, "TOrdreCreerRelationProfessionSituation", mode);
  // An order that could not be made skips the parameters, and the null pointer goes on to the
  // execution call below.
  if (o != nullptr) {
    o->SetCardinal(0, profession);
    o->SetCardinal(1, situation);
  }
  // Mode 1 runs as an ordinary order; other modes, the default 0 included, take the execution
  // meant for creations.
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}

bool SupprimerRelationProfessionSituation(TNetBase* base, std::uint32_t numero, TResultatParCode** resultat,
                                          std::uint8_t mode) {
  // The link is designated by numero, not by the table's current position. The order's first
  // boolean is fixed at false, so callers have no say in it.
  return ExecuterSurArticleGenre(GenreRelationProfessionSituation, base, "TOrdreSupprimerRelationProfessionSituation",
                                 numero, resultat, mode, [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); });
}

bool SupprimerRelationsProfessionSituation(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                           TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreRelationProfessionSituation, base,
                                 "TOrdreSupprimerTableauDeRelationsProfessionSituation", numeros, resultat, mode);
}

}  // namespace brevanor
