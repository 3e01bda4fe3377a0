// The contract kind: its declaration, the empty contract's default creation, the deletion that
// re-points what names the contract, the merge, the accessors and the procedures.
#include "model/reference/Contrats.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/Comportements.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TCt = TypeContrat;
using F = FormeOrdre;

enum : std::uint8_t { ctIdent, ctCode, ctCodeGestion, ctLabelCourt, ctLabelLong };

constexpr std::array ctChamps{
    ChampEntier("Ident", offsetof(TCt, Ident), 0),
    ChampTexte("Code", offsetof(TCt, Code), 4, LongueurCodeContrat),
    ChampTexte("CodeGestion", offsetof(TCt, CodeGestion), 6, LongueurCodeGestionContrat),
    ChampTexte("LabelCourt", offsetof(TCt, LabelCourt), 9, LongueurLabelCourtContrat),
    ChampTexte("LabelLong", offsetof(TCt, LabelLong), 20, LongueurLabelLongContrat),
};
constexpr std::array<std::uint8_t, 1> ctCle3{ctCode};
constexpr std::array ctIndex{TIndexGenre{3, ctCle3, true}};

constexpr std::array ctDump{
    TElementDump{"Code = '%s';", ctCode},
    TElementDump{"CodeGestion = '%s';", ctCodeGestion},
    TElementDump{"LabelCourt = '%s';", ctLabelCourt},
    TElementDump{"LabelLong = '%s';", ctLabelLong},
};

TNetGenre* ctTable(TOrdreDBReseauModal* o) { return dynamic_cast<TNetGenre*>(o->Table()); }

// The empty contract when it is missing, made by a creation from its code in mode 0; its
// failure under (18, 7).
TResultat* ctParDefaut(TOrdreDBReseauModal* o) {
  TNetGenre* t = ctTable(o);
  if (t == nullptr || t->Curseur() == nullptr || TContrat::NumeroVide(o->Base()) != 0) return nullptr;
  TPossede<TOrdreDBReseauModal> creer(CreerOrdreGenre(GenreContrat, "TOrdreCreerContrat", t, 0));
  if (!creer) return Creer<TResultatParCode>(ModuleContrat, 7, NumeroAucun);
  creer->SetChaine(0, "");
  TResultat* r = creer->Executer(&TComportementLocal::ClasseStatique());
  creer.reset();
  TResultatParCode* cumul = nullptr;
  (void)TResultatParCode::AjouterSiErreur(r, cumul, ModuleContrat, 7, NumeroAucun);
  return cumul;
}

// The records of the kinds that name a contract, re-pointed by their array order.
struct TReferenceContrat {
  const char* Table;
  const char* Ordre;
};
constexpr std::array<TReferenceContrat, 3> ctReferences{{
    {"GROUPE", "TOrdreModifierContratTableauGroupes"},
    {"GROUPEGEP", "TOrdreModifierContratTableauGroupesGEP"},
    {"DIVISIONGEP", "TOrdreModifierContratTableauDivisionsGEP"},
}};

// Missing 3; the empty contract only when forced (38); the groups, GEP groups and GEP
// divisions of the contract re-pointed to the empty contract (to none when the empty contract
// itself goes), each in the order's mode; then, unless checking only, the contract. A refused
// step refuses the deletion (9) and the order path undoes all of it.
TResultat* ctSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const bool forcer = o->GetBooleen(0);
  TNetBase* base = o->Base();
  return o->TraiterForme(ModuleContrat, 9, n, [&] {
    o->AllerAExistant(n);
    const std::uint32_t vide = TContrat::NumeroVide(base);
    if (!forcer && n == vide) LeverErreurParCode(38, n);
    const std::uint32_t remplacant = n == vide ? 0 : vide;
    for (const TReferenceContrat& r : ctReferences)
      ExecuterSurReferencants(
          o, r.Table, r.Ordre, ArticlesNommant(TableDuGenre(base, r.Table), "CONTRAT", n),
          [&](TOrdreDBReseauModal* ordre) { ordre->SetCardinal(0, remplacant); }, 9, n);
    if (!o->AvecEcriture()) return;
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// A source contract whose code this base has stands for it; otherwise it is created.
TResultat* ctFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  TCt c;
  std::memcpy(&c, source, sizeof c);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  c.Position = 0;
  c.Ident = 0;
  const TPositionGardee garde(table);
  std::uint32_t cible = TContrat::NumeroDeCode(base, LireTexteCourt(&c.Code));
  if (cible == 0) {
    TResultatParCode* r = nullptr;
    if (TContrat::CreerSurModele(base, c, &r)) cible = TypeQo::ArticleCourant(table->Curseur());
    Liberer(r);
  }
  if (cible != 0 && parametres->TableSource != nullptr)
    parametres->Correspondances.NoterCorrespondanceFusion(parametres->TableSource, numeroSource, cible);
  return nullptr;
}

// After the table was read: the empty contract exists.
TResultat* ctApresLecture(TNetGenre* table) {
  TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreContrat, "TOrdreCreerContratsParDefaut", table, 0));
  if (o) Liberer(o->Executer());  // its result is not kept
  return nullptr;
}

constexpr std::span<const TChampGenre> ctC{ctChamps};
constexpr std::array<std::uint8_t, 1> ctCreation{ctCode};
constinit const TClasseOrdreGenre ctOrdres[] = {
    {"TOrdreCreerContratsParDefaut", &GenreContrat, ctC, F::ParDefaut, -1, nullptr, nullptr, {}, &ctParDefaut},
    {"TOrdreCreerContratSurModele", &GenreContrat, ctC, F::CreerSurModele},
    {"TOrdreCreerContrat", &GenreContrat, ctC, F::Creer, -1, nullptr, nullptr, ctCreation},
    {"TOrdreSupprimerContrat", &GenreContrat, ctC, F::Supprimer, -1, nullptr, nullptr, {}, &ctSupprimer},
};

bool ctLire(TNetGenre* t, std::uint32_t n, TCt& c) {
  c = TCt{};
  return t != nullptr && t->Existe(n) && TypeQo::LireArticle(t->Curseur(), n, &c);
}

TCt ctCourant(TNetBase* base) {
  TNetGenre* t = TContrat::Table(base);
  TCt c;
  if (t != nullptr && t->Curseur() != nullptr) (void)ctLire(t, TypeQo::ArticleCourant(t->Curseur()), c);
  return c;
}

TOrdreDBReseauModal* ctOrdre(TNetBase* base, const char* classe, std::uint8_t mode) {
  TNetGenre* t = TContrat::Table(base);
  return t != nullptr ? CreerOrdreGenre(GenreContrat, classe, t, mode) : nullptr;
}

}  // namespace

constinit const TGenreTable GenreContrat{
    .Nom = "CONTRAT",
    .ClasseTable = "TNetContrat",
    .Module = ModuleContrat,
    .TailleMemoire = sizeof(TCt),
    .TailleReseau = TailleReseauContrat,
    .Champs = ctChamps,
    .Index = ctIndex,
    .Dump = ctDump,
    .Ordres = ctOrdres,
    .Fusionner = &ctFusionner,
    .DefautsALaCreation = true,
    .ApresLectureTable = &ctApresLecture,
};

void InitialiserContrats() { (void)EnregistrerGenre(GenreContrat); }

TNetGenre* TContrat::Table(TNetBase* base) { return TableDuGenre(base, GenreContrat.Nom); }

bool TContrat::Lire(TNetBase* base, std::uint32_t contrat, TypeContrat& article) {
  return ctLire(Table(base), contrat, article);
}

std::uint32_t TContrat::NumeroDeCode(TNetBase* base, std::string_view code) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TCt cle;
  EcrireTexteCourt(&cle.Code, LongueurCodeContrat, platform::PremiersCaracteres(code, LongueurCodeContrat));
  return t->ChercherCle(3, &cle);
}

bool TContrat::ChercherParCode(TNetBase* base, std::string_view code) {
  const std::uint32_t n = NumeroDeCode(base, code);
  return n != 0 && Table(base)->AllerA(n);
}

bool TContrat::ChercherVide(TNetBase* base) { return ChercherParCode(base, ""); }

std::uint32_t TContrat::NumeroVide(TNetBase* base) { return NumeroDeCode(base, ""); }

bool TContrat::EstVideCourant(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr && t->Existe(TypeQo::ArticleCourant(t->Curseur())) &&
         ctCourant(base).Code.Longueur == 0;
}

bool TContrat::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroDIdent(base, ident);
  return n != 0 && Table(base)->AllerA(n);
}

std::uint32_t TContrat::GetIdent(TNetBase* base, std::uint32_t contrat) {
  return TNetQo::IdentDeNumeroDe(Table(base), contrat);
}

std::uint32_t TContrat::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

bool TContrat::Existe(TNetBase* base, std::uint32_t contrat) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(contrat);
}

std::uint32_t TContrat::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? t->NombreArticles() : 0;
}

std::string TContrat::GetCode(TNetBase* base, std::uint32_t contrat) {
  TCt c;
  return Lire(base, contrat, c) ? LireTexteCourt(&c.Code) : std::string();
}

std::string TContrat::GetCodeCourant(TNetBase* base) {
  const TCt c = ctCourant(base);
  return LireTexteCourt(&c.Code);
}
std::string TContrat::GetCodeGestionCourant(TNetBase* base) {
  const TCt c = ctCourant(base);
  return LireTexteCourt(&c.CodeGestion);
}
std::string TContrat::GetLabelCourtCourant(TNetBase* base) {
  const TCt c = ctCourant(base);
  return LireTexteCourt(&c.LabelCourt);
}
std::string TContrat::GetLabelLongCourant(TNetBase* base) {
  const TCt c = ctCourant(base);
  return LireTexteCourt(&c.LabelLong);
}

std::string TContrat::NomDe(const TypeContrat& c) {
  for (std::string texte : {LireTexteCourt(&c.LabelLong), LireTexteCourt(&c.LabelCourt), LireTexteCourt(&c.CodeGestion),
                            LireTexteCourt(&c.Code)})
    if (!texte.empty()) return texte;
  return {};
}

std::string TContrat::GetNom(TNetBase* base, std::uint32_t contrat) {
  TCt c;
  return Lire(base, contrat, c) ? NomDe(c) : std::string();
}

std::string TContrat::GetNomCourant(TNetBase* base) { return NomDe(ctCourant(base)); }

std::string TContrat::Decrire(TNetBase* base, std::uint32_t contrat, std::uint32_t champs, std::string_view suffixe,
                              std::int32_t retrait) {
  TNetGenre* t = Table(base);
  if (t == nullptr || !t->Existe(contrat)) return DumpInconnu("Contrat", contrat, retrait, suffixe);
  return DecrireArticle(t, contrat, champs, suffixe, retrait);
}

std::string TContrat::DecrireCourant(TNetBase* base, std::uint32_t champs, std::string_view suffixe,
                                     std::int32_t retrait) {
  TNetGenre* t = Table(base);
  const std::uint32_t n = t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  return Decrire(base, n, champs, suffixe, retrait);
}

bool TContrat::CreerParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(ctOrdre(base, "TOrdreCreerContratsParDefaut", mode), resultat);
}

bool TContrat::CreerSurModele(TNetBase* base, const TypeContrat& modele, TResultatParCode** resultat,
                              std::uint8_t mode) {
  TOrdreDBReseauModal* o = ctOrdre(base, "TOrdreCreerContratSurModele", mode);
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(o)) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    c->Modele.assign(p, p + sizeof modele);
  }
  return ExecuterCreationGenre(o, resultat);
}

bool TContrat::Creer(TNetBase* base, std::string_view code, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = ctOrdre(base, "TOrdreCreerContrat", mode);
  if (o != nullptr) o->SetChaine(0, platform::PremiersCaracteres(code, LongueurCodeContrat));
  return ExecuterCreationGenre(o, resultat);
}

bool TContrat::Supprimer(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = ctOrdre(base, "TOrdreSupprimerContrat", mode);
  if (o != nullptr) o->SetBooleen(0, forcerSiParDefaut);
  return ExecuterOrdreGenre(o, resultat);
}

}  // namespace brevanor
