// The outside establishments on the generic kind pattern: the teachers attached to a deleted
// one are left without (a cascade row), the record with an empty name protected.
#include "model/establishment/EtablissementsVS.h"

#include <array>
#include <cstddef>
#include <string>

#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TEV = TypeEtablissementVS;
// The 112 bytes are 4 more than TailleReseauEtablissementVS (108): Position, a 4-byte integer, has
// no entry in evChamps. A member added to the structure stops the build here until the sizes and
// the field table are looked at again.
static_assert(sizeof(TEV) == 112);

// Each value is the rank of the field in evChamps (evIdent 0, evNom 1). The key, the dump, the
// creation list and the rename order refer to fields by these ranks, so both lists must keep the
// same order.
enum : std::uint8_t { evIdent, evNom };
constexpr std::array evChamps{
    ChampEntier("Ident", offsetof(TEV, Ident), 0),
    ChampTexte("Nom", offsetof(TEV, Nom), 4, LongueurNomEtablissementVS),
};
constexpr std::array<std::uint8_t, 1> evCle3{evNom};
// ChercherEtablissementVSParNom passes this index number 3 to ChercherCle; the two must change
// together.
constexpr std::array evIndex{TIndexGenre{3, evCle3, true}};
constexpr std::array evDump{TElementDump{"Nom = '%s';", evNom}};
// The cascade writes zero, the value NumeroEtablissementVSVide returns, because no record of this
// kind stands for "none".
constexpr std::array evCascades{TCascadeGenre{"PROFESSEUR", "NumeroEtablissementVS",
                                              "TOrdreModifierEtablissementVSTableauProfesseurs", ValeurCascade::Zero}};
constexpr std::array<const char*, 1> evChampsProfesseur{"NumeroEtablissementVS"};
// One row per reference flag: the first tests the record itself, the second looks for its number
// in the teachers' field. Asking for 3 (1 + 2) about a named establishment that one teacher refers
// to gives 2.
constexpr std::array evUtilisations{
    TUtilisationGenre{.Demande = RefEtablissementVSVide, .Utilise = &UtiliseSiProtege},
    TUtilisationGenre{.Demande = RefEtablissementVSParProfesseur, .Genre = "PROFESSEUR", .Champs = evChampsProfesseur},
};

constexpr std::array<std::uint8_t, 1> evCreation{evNom};
using F = FormeOrdre;
constexpr std::span<const TChampGenre> evC{evChamps};
// The procedures below pick their order by these exact class names, so a name changed here must be
// changed there too. The rows need only the address of GenreEtablissementVS, which is why it can
// be defined further down.
constinit const TClasseOrdreGenre evOrdres[] = {
    {"TOrdreCreerEtablissementsVSParDefaut", &GenreEtablissementVS, evC, F::ParDefaut},
    {"TOrdreCreerEtablissementVSSurModele", &GenreEtablissementVS, evC, F::CreerSurModele},
    {"TOrdreCreerEtablissementVS", &GenreEtablissementVS, evC, F::Creer, -1, nullptr, nullptr, evCreation},
    {"TOrdreSupprimerEtablissementVS", &GenreEtablissementVS, evC, F::Supprimer},
    {"TOrdreModifierNomEtablissementVS", &GenreEtablissementVS, evC, F::ModifierChamp, evNom, "Nom"},
};

}  // namespace

constinit const TGenreTable GenreEtablissementVS{
    .Nom = "ETABLISSEMENTVS",
    .ClasseTable = "TNetEtablissementVS",
    .Module = ModuleEtablissementVS,
    .TailleMemoire = sizeof(TEV),
    .TailleReseau = TailleReseauEtablissementVS,
    .Champs = evChamps,
    .Index = evIndex,
    .Dump = evDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = evOrdres,
    .ChampVide = evNom,
    .Cascades = evCascades,
    .Utilisations = evUtilisations,
    .CodeCleModification = 4,  // a name already used by another: the rename's refusal
};

void InitialiserEtablissementsVS() { (void)EnregistrerGenre(GenreEtablissementVS); }

TNetGenre* TableEtablissementVS(TNetBase* base) { return TableDuGenre(base, GenreEtablissementVS.Nom); }

bool EtablissementVSExiste(TNetBase* base, std::uint32_t numero) {
  return ExisteDansGenre(base, GenreEtablissementVS.Nom, numero);
}
// An empty string is returned both when the read fails and when the name is empty;
// EtablissementVSExiste tells the two cases apart.
std::string NomEtablissementVS(TNetBase* base, std::uint32_t numero) {
  std::string nom;
  return LireTexteChampGenre(TableEtablissementVS(base), numero, "Nom", nom) ? nom : std::string();
}
std::uint32_t IdentEtablissementVS(TNetBase* base, std::uint32_t numero) {
  std::uint32_t ident = 0;
  return LireNombreChampGenre(TableEtablissementVS(base), numero, "Ident", ident) ? ident : 0;
}
std::uint32_t NumeroEtablissementVSDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(TableEtablissementVS(base), ident);
}
// A missing table and a table without a cursor both count as 0, the same answer as an empty table.
std::uint32_t NombreEtablissementsVS(TNetBase* base) {
  TNetGenre* t = TableEtablissementVS(base);
  return t != nullptr && t->Curseur() != nullptr ? t->NombreArticles() : 0;
}
// Only Nom is filled in the key record, since index 3 is built on that field alone. A successful
// search moves the table's current record, so a caller that relies on the earlier position must
// restore it.
bool ChercherEtablissementVSParNom(TNetBase* base, std::string_view nom) {
  TNetGenre* t = TableEtablissementVS(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TEV cle;
  EcrireTexteCourt(&cle.Nom, LongueurNomEtablissementVS, nom);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}
std::uint32_t EtatReferenceEtablissementVS(TNetBase* base, std::uint32_t numero, std::uint32_t drapeaux) {
  return UtilisationsGenre(TableEtablissementVS(base), numero, drapeaux);
}
std::uint32_t DernierEtatReferenceEtablissementVS(TNetBase* base) {
  return DerniereUtilisationGenre(TableEtablissementVS(base));
}

// The name goes into text slot 0, matching the single entry of evCreation. Mode 1 runs the order
// through the plain execution, every other mode, the default 0 included, through the creation one.
// Without an order the slot is left alone and the null pointer goes on to the execution function.
bool CreerEtablissementVS(TNetBase* base, std::string_view nom, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreEtablissementVS, base, "TOrdreCreerEtablissementVS", mode);
  if (o != nullptr) o->SetChaine(0, std::string(nom));
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}
// The force flag travels in boolean slot 0 of the order. The lambda captures by reference, so it
// can only be run while this call lasts.
bool SupprimerEtablissementVS(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                              std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreEtablissementVS, base, "TOrdreSupprimerEtablissementVS", numero, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}
// A name already held by another establishment is refused with the CodeCleModification of the
// kind, 4.
bool ModifierNomEtablissementVS(TNetBase* base, std::uint32_t numero, std::string_view nom,
                                TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreEtablissementVS, base, "TOrdreModifierNomEtablissementVS", numero, resultat,
                                 mode, [&](TOrdreDBReseauModal* o) { o->SetChaine(0, std::string(nom)); });
}

}  // namespace brevanor
