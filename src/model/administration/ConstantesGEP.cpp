/*
 * Declares the CONSTANTEGEP table and gives the functions that create, delete, count, visit and
 * print its records. The declaration has no key, so nothing here searches by value: a reader
 * visits the table along an index, or works on the current record. The change of the number of
 * weeks and its text both depend on that current record, which has to be set beforehand.
 */
#include "model/administration/ConstantesGEP.h"

#include <array>
#include <cstring>

#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

using TCg = TypeConstanteGEP;

enum : std::uint8_t { cgIdent, cgSemaines, cgDebut, cgDuree, cgPaires };
// Paires holds 25 pairs of 4-byte integers, 200 bytes, which run from offset 16 to the 216 of
// TailleReseau. The record in memory is 220 bytes because it begins with Position, which has no
// row here and so no place on the wire.
constexpr std::array cgChamps{
    ChampEntier("Ident", offsetof(TCg, Ident), 0),
    ChampEntierSigne("NombreSemainesAnnuelles", offsetof(TCg, NombreSemainesAnnuelles), 4),
    ChampEntierSigne("ConstanteDebut", offsetof(TCg, ConstanteDebut), 8),
    ChampEntierSigne("ConstanteDuree", offsetof(TCg, ConstanteDuree), 12),
    ChampOctets("Paires", offsetof(TCg, Paires), 16, sizeof(TCg::Paires)),
};

// The values are signed.
std::string cgTexteSigne(std::uint32_t valeur) { return std::to_string(static_cast<std::int32_t>(valeur)); }
// The text function receives the stored bits as unsigned and turns them back: 4294967295 prints as
// -1. Paires has no element, so a dump leaves the pairs out.
constexpr std::array cgDump{
    TElementDump{.Format = "NombreSemainesAnnuelles = %s;", .Champ = cgSemaines, .Texte = &cgTexteSigne},
    TElementDump{.Format = "ConstanteDebut = %s;", .Champ = cgDebut, .Texte = &cgTexteSigne},
    TElementDump{.Format = "ConstanteDuree = %s;", .Champ = cgDuree, .Texte = &cgTexteSigne},
};

// Each deletion names the one below it: the deletion of all the records refers to the deletion of
// an array, which refers to the deletion of one record. Sharing the constants keeps those names
// equal to the rows they point to.
constexpr const char* cgSuppression = "TOrdreSupprimerConstanteGEP";
constexpr const char* cgSuppressionTableau = "TOrdreSupprimerTableauDeConstantesGEP";

using F = FormeOrdre;
constexpr std::span<const TChampGenre> cgC{cgChamps};
constinit const TClasseOrdreGenre cgOrdres[] = {
    {"TOrdreCreerConstantesGEPParDefaut", &GenreConstanteGEP, cgC, F::ParDefaut},
    {"TOrdreCreerConstanteGEPSurModele", &GenreConstanteGEP, cgC, F::CreerSurModele},
    {cgSuppression, &GenreConstanteGEP, cgC, F::Supprimer},
    {cgSuppressionTableau, &GenreConstanteGEP, cgC, F::SupprimerTableau, -1, nullptr, cgSuppression},
    {"TOrdreSupprimerToutesLesConstantesGEP", &GenreConstanteGEP, cgC, F::SupprimerTout, -1, nullptr,
     cgSuppressionTableau},
    {"TOrdreModifierNombreSemainesAnnuellesConstanteGEP", &GenreConstanteGEP, cgC, F::ModifierChamp, cgSemaines,
     "NombreSemainesAnnuelles"},
};

}  // namespace

constinit const TGenreTable GenreConstanteGEP{
    .Nom = "CONSTANTEGEP",
    .ClasseTable = "TNetConstanteGEP",
    .Module = ModuleConstanteGEP,
    .TailleMemoire = sizeof(TCg),
    .TailleReseau = 216,
    .Champs = cgChamps,
    .Feminin = true,
    .Dump = cgDump,
    .Ordres = cgOrdres,
    .PositionGardeeALaLecture = true,
};

TNetGenre* TableConstanteGEP(TNetBase* base) { return TableDuGenre(base, GenreConstanteGEP.Nom); }

bool CreerConstanteGEPSurModele(TNetBase* base, const TypeConstanteGEP& modele, TResultatParCode** resultat,
                                std::uint8_t mode) {
  return CreerSurModeleGenre(GenreConstanteGEP, base, "TOrdreCreerConstanteGEPSurModele", &modele, resultat, mode);
}

bool SupprimerToutesLesConstantesGEP(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  // No parameter is set, as the order concerns the whole table. When no order can be built the
  // answer is false with resultat already cleared.
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreConstanteGEP, base, "TOrdreSupprimerToutesLesConstantesGEP", mode);
  return o != nullptr && ExecuterOrdreGenre(o, resultat);
}

bool ModifierNombreSemainesAnnuellesConstanteGEP(TNetBase* base, std::int32_t valeur, TResultatParCode** resultat,
                                                 std::uint8_t mode) {
  // The current record's number is read here, when the order is prepared; the new value is signed
  // and goes in as parameter 0.
  return ExecuterSurArticleGenre(GenreConstanteGEP, base, "TOrdreModifierNombreSemainesAnnuellesConstanteGEP",
                                 NumeroCourantGenre(GenreConstanteGEP, base), resultat, mode,
                                 [valeur](TOrdreDBReseauModal* o) { o->SetEntier(0, valeur); });
}

// A table without a cursor counts as empty too.
std::uint32_t NombreConstantesGEP(TNetBase* base) {
  TNetGenre* t = TableConstanteGEP(base);
  return t != nullptr && t->Curseur() != nullptr ? t->NombreArticles() : 0;
}

bool PourChaqueConstanteGEP(TNetBase* base, std::int32_t index, TRoutineVisiteQo routine, void* donnee) {
  TNetGenre* t = TableConstanteGEP(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  return TypeQo::PourChaque(t->Curseur(), index, routine, donnee, nullptr, nullptr, true);
}

std::string TexteNombreSemainesAnnuelles(TNetBase* base) {
  TNetGenre* t = TableConstanteGEP(base);
  // This test comes before the first use of t: without a current record the function leaves here,
  // and Article is not called. The value is then copied out byte by byte, which asks nothing of
  // the alignment of the record's buffer.
  if (NumeroCourantGenre(GenreConstanteGEP, base) == 0) return {};
  std::int32_t semaines = 0;
  std::memcpy(&semaines, t->Article() + offsetof(TCg, NombreSemainesAnnuelles), sizeof semaines);
  return std::to_string(semaines);
}

void InitialiserConstantesGEP() { (void)EnregistrerGenre(GenreConstanteGEP); }

}  // namespace brevanor
