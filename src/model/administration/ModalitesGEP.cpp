// The GEP-modality kind: its declaration (older layout, dump, order rows, the deletion's steps,
// merge by code), the accessors and the procedures.
#include "model/administration/ModalitesGEP.h"

#include <array>
#include <cstddef>

#include "core/services/Qo.h"
#include "model/administration/Modalites.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TMdg = TypeModaliteGEP;
using F = FormeOrdre;

enum : std::uint8_t { mdgIdent, mdgCode, mdgTraite, mdgCoEns, mdgNombreChamps };

constexpr std::array<TChampGenre, mdgNombreChamps> mdgChamps{
    ChampEntier("Ident", offsetof(TMdg, Ident), 0),
    ChampTexte("Code", offsetof(TMdg, Code), 4, LargeurCodeModaliteGEP),
    ChampEntier("Traite", offsetof(TMdg, Traite), 7, 1),
    ChampEntier("CoEns", offsetof(TMdg, CoEns), 8, 1),
};
constexpr std::array<std::uint8_t, 1> mdgCle3{mdgCode};
constexpr std::array mdgIndex{TIndexGenre{3, mdgCle3, true}};

// Before 11.0.1: Ident, Code, Traite (8 bytes).
constexpr std::array<std::int32_t, mdgNombreChamps> mdgDecalages1101{0, 4, 7, -1};
constexpr std::array mdgAnciennes{
    TFormeAncienne{.VersionBorne = 1100, .TailleReseau = 8, .Decalages = mdgDecalages1101, .ReleaseBorne = 1},
};

constexpr std::array mdgDump{
    TElementDump{"Code = '%s';", mdgCode},
    TElementDump{.Format = "CoEns = %s;", .Champ = mdgCoEns, .Texte = &MotBooleenDump},
    TElementDump{.Format = "Traite = %s;", .Champ = mdgTraite, .Texte = &MotBooleenDump},
};

// Its modalities lose it, its GEP services go (their course links with them).
constexpr std::array mdgCascades{
    TCascadeGenre{"MODALITE", "NumeroModaliteGEP", "TOrdreModifierModaliteGEPTableauModalite", ValeurCascade::Zero},
    TCascadeGenre{"SERVICEGEP", "NumeroModaliteGEP", "TOrdreSupprimerTableauDeServicesGEP", ValeurCascade::Suppression},
};

TResultat* mdgParDefaut(TOrdreDBReseauModal*) { return nullptr; }

constexpr std::span<const TChampGenre> mdgC{mdgChamps};
constexpr std::array<std::uint8_t, 1> mdgCreation{mdgCode};
constinit const TClasseOrdreGenre mdgOrdres[] = {
    {"TOrdreCreerModalitesGEPParDefaut",
     &GenreModaliteGEP,
     mdgC,
     F::ParDefaut,
     -1,
     nullptr,
     nullptr,
     {},
     &mdgParDefaut},
    {"TOrdreCreerModaliteGEPSurModele", &GenreModaliteGEP, mdgC, F::CreerSurModele},
    {"TOrdreCreerModaliteGEP", &GenreModaliteGEP, mdgC, F::Creer, -1, nullptr, nullptr, mdgCreation},
    {"TOrdreSupprimerModaliteGEP", &GenreModaliteGEP, mdgC, F::Supprimer},
    {"TOrdreModifierTraiteModaliteGEP", &GenreModaliteGEP, mdgC, F::ModifierChamp, mdgTraite, "Traite"},
    {"TOrdreModifierTraiteTableauModalitesGEP", &GenreModaliteGEP, mdgC, F::ModifierChampTableau, mdgTraite, "Traite",
     "TOrdreModifierTraiteModaliteGEP"},
    {"TOrdreModifierCoEnsModaliteGEP", &GenreModaliteGEP, mdgC, F::ModifierChamp, mdgCoEns, "CoEns"},
    {"TOrdreTransfererModalitesGEPVersZoK", &GenreModaliteGEP, mdgC, F::Table, -1, nullptr, nullptr, {},
     &TraiterTransfertModalitesGEP},
};

}  // namespace

constinit const TGenreTable GenreModaliteGEP{
    .Nom = "MODALITEGEP",
    .ClasseTable = "TNetModaliteGEP",
    .Module = ModuleModaliteGEP,
    .TailleMemoire = sizeof(TMdg),
    .TailleReseau = TailleReseauModaliteGEP,
    .Champs = mdgChamps,
    .Index = mdgIndex,
    .Dump = mdgDump,
    .Anciennes = mdgAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = mdgOrdres,
    .Cascades = mdgCascades,
};

void InitialiserModalitesGEP() { (void)EnregistrerGenre(GenreModaliteGEP); }

TNetGenre* TModaliteGEP::Table(TNetBase* base) { return TableDuGenre(base, GenreModaliteGEP.Nom); }

bool TModaliteGEP::Existe(TNetBase* base, std::uint32_t modalite) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(modalite);
}

bool TModaliteGEP::LireArticle(TNetBase* base, std::uint32_t modalite, TypeModaliteGEP& article) {
  article = TMdg{};
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(modalite) && TypeQo::LireArticle(t->Curseur(), modalite, &article);
}

std::uint32_t TModaliteGEP::NumeroDeCode(TNetBase* base, std::string_view code) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TMdg cle;
  EcrireTexteCourt(&cle.Code, LargeurCodeModaliteGEP, platform::PremiersCaracteres(code, LargeurCodeModaliteGEP));
  return t->ChercherCle(3, &cle);
}

std::string TModaliteGEP::GetCode(TNetBase* base, std::uint32_t modalite) {
  TMdg m;
  return LireArticle(base, modalite, m) ? LireTexteCourt(&m.Code) : std::string();
}

bool TModaliteGEP::GetTraite(TNetBase* base, std::uint32_t modalite) {
  TMdg m;
  return LireArticle(base, modalite, m) && m.Traite != 0;
}

bool TModaliteGEP::Creer(TNetBase* base, std::string_view code, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreModaliteGEP, base, "TOrdreCreerModaliteGEP", mode);
  if (o != nullptr) o->SetChaine(0, platform::PremiersCaracteres(code, LargeurCodeModaliteGEP));
  return ExecuterCreationGenre(o, resultat);
}

bool TModaliteGEP::Supprimer(TNetBase* base, std::uint32_t modalite, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreModaliteGEP, base, "TOrdreSupprimerModaliteGEP", modalite, resultat, mode);
}

bool TModaliteGEP::ModifierCoEns(TNetBase* base, std::uint32_t modalite, bool coEns, TResultatParCode** resultat,
                                 std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreModaliteGEP, base, "TOrdreModifierCoEnsModaliteGEP", modalite, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, coEns ? 1 : 0); });
}

std::uint32_t TModaliteGEP::GetIdent(TNetBase* base, std::uint32_t modalite) {
  return TNetQo::IdentDeNumeroDe(Table(base), modalite);
}
std::uint32_t TModaliteGEP::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}
bool TModaliteGEP::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = ident != 0 ? NumeroDIdent(base, ident) : 0;
  return n != 0 && Table(base)->AllerA(n);
}
bool TModaliteGEP::ChercherParCode(TNetBase* base, std::string_view code) {
  const std::uint32_t n = NumeroDeCode(base, code);
  return n != 0 && Table(base)->AllerA(n);
}
std::string TModaliteGEP::GetCodeCourante(TNetBase* base) {
  return GetCode(base, NumeroCourantGenre(GenreModaliteGEP, base));
}
std::string TModaliteGEP::Decrire(TNetBase* base, std::uint32_t modalite, std::uint64_t champs,
                                  std::string_view suffixe, std::int32_t retrait) {
  return DecrireArticle(Table(base), modalite, champs, suffixe, retrait);
}
std::string TModaliteGEP::DecrireCourante(TNetBase* base, std::uint64_t champs, std::string_view suffixe,
                                          std::int32_t retrait) {
  return Decrire(base, NumeroCourantGenre(GenreModaliteGEP, base), champs, suffixe, retrait);
}
bool TModaliteGEP::ModifierCoEnsCourante(TNetBase* base, bool coEns, TResultatParCode** resultat,
                                         std::uint8_t mode) {
  return ModifierCoEns(base, NumeroCourantGenre(GenreModaliteGEP, base), coEns, resultat, mode);
}

bool TModaliteGEP::CreerSurModele(TNetBase* base, const TypeModaliteGEP& modele, TResultatParCode** resultat, std::uint8_t mode) {
  return CreerSurModeleGenre(GenreModaliteGEP, base, "TOrdreCreerModaliteGEPSurModele", &modele, resultat, mode);
}

}  // namespace brevanor
