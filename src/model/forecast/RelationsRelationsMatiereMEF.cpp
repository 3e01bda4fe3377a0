// The mother-daughter links of the subject-MEF relations, on the forecast link kind: its
// declaration completed by the check of a link to itself, the orders that keep both ends'
// mothers in step and refuse a link that breaks the tree, and the after-read step that gives
// each daughter its mother.
#include "model/forecast/RelationsRelationsMatiereMEF.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

constexpr const char* rrRelations = "RELATIONMATIEREMEF";
constexpr const char* rrSupprimer = "TOrdreSupprimerRelationRelationsMatiereMEF";
constexpr const char* rrSurModele = "TOrdreCreerRelationRelationsMatiereMEFSurModele";
constexpr const char* rrModifierMere = "TOrdreModifierRelationMereRelationMatiereMEF";

constexpr TDescriptionLien rrDescription{
    .Genre = &GenreRelationRelationsMatiereMEF,
    .Nom = "RELATIONRELATIONSMATIEREMEF",
    .ClasseTable = "TNetRelationRelationsMatiereMEF",
    .Module = ModuleRelationsRelationsMatiereMEF,
    .Feminin = true,
    .Premier = {"NumeroRelationMere", rrRelations, "RelationMatiereMef inexistante", 31,
                "RelationsMatiereMEF mère = %d;", "NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF "},
    .Second = {"NumeroRelationFille", rrRelations, "RelationMatiereMef inexistante", 31,
               "RelationsMatiereMEF fille = %d;", "NumeroRelationFille incorrect pour la RelationRelationsMatiereMEF "},
    .SecondSeulEnIndex4 = true,
    .TexteSuppression = "Suppression de la RelationRelationsMatiereMEF",
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationRelationsMatiereMEF",
    .OrdreParDefaut = "TOrdreCreerRelationsRelationsMatiereMEFParDefaut",
    .OrdreSurModele = rrSurModele,
    .OrdreCreer = "TOrdreCreerRelationRelationsMatiereMEF",
    .OrdreSupprimer = rrSupprimer,
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsRelationsMatiereMEF",
};
using D = TDeclarationLien<rrDescription>;
using TL = TypeLienPrevision;

bool rrDistincts(TNetGenre*, const void* a) {
  const auto* l = static_cast<const TL*>(a);
  return l->Premier != l->Second;
}
constexpr std::array rrVerificateurs{
    D::Verificateurs[0], D::Verificateurs[1],
    TVerificateurGenre{.Champ = ChampLienSecond, .ClasseCorrection = rrSupprimer, .SupprimerSiIncurable = true,
                       .Correct = &rrDistincts,
                       .Entete = "NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF "}};

TNetGenre* rrRelationsTable(TNetBase* base) { return TableDuGenre(base, rrRelations); }

// The mother of relation R set by the relations' order, locally in the order's mode.
void rrFixerMere(TOrdreDBReseauModal* o, std::uint32_t relation, std::uint32_t mere, std::uint32_t code,
                 std::uint32_t element) {
  ExecuterSurReferencants(o, rrRelations, rrModifierMere, {relation},
                          [mere](TOrdreDBReseauModal* e) { DefinirNombreOrdre(e, 0, mere); }, code, element);
}

// The creation from a model: both ends exist (31 with the missing one); a pair already linked
// 37 with its link; a link that breaks the two-level tree 5 (an end linked to itself, a mother
// that is a daughter, a daughter that has daughters); a daughter with a mother 37 with that
// link. Then the link, and the mother made its own mother and the daughter's (6 with the link
// when refused; the order path undoes the whole creation).
TResultat* rrTraiterSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TL m;
  std::memcpy(&m, c->Modele.data(), std::min(c->Modele.size(), sizeof m));
  TNetBase* base = o->Base();
  if (TResultat* r = o->TraiterForme(ModuleRelationsRelationsMatiereMEF, 5, NumeroAucun, [&] {
        TNetGenre* relations = rrRelationsTable(base);
        for (std::uint32_t bout : {m.Premier, m.Second})
          if (relations == nullptr || !TypeQo::Existe(relations->Curseur(), bout)) LeverErreurParCode(31, bout);
        if (o->GetErreurConversion()) LeverErreurParCode(11, NumeroAucun);
        if (const std::uint32_t l = LienRelationsMatiereMEF(base, m.Premier, m.Second); l != 0) LeverErreurParCode(37, l);
        if (m.Premier == m.Second || LienDeLaFilleRelationsMatiereMEF(base, m.Premier) != 0 ||
            !LiensDeLaMereRelationsMatiereMEF(base, m.Second).empty())
          LeverErreurParCode(5, NumeroAucun);
        if (const std::uint32_t l = LienDeLaFilleRelationsMatiereMEF(base, m.Second); l != 0) LeverErreurParCode(37, l);
      }))
    return r;
  if (TResultat* r = c->TraiterSelonForme()) return r;
  const std::uint32_t lien = c->GetNumeroCree();
  if (!o->AvecEcriture() || lien == 0) return nullptr;
  TResultat* suite = o->TraiterForme(ModuleRelationsRelationsMatiereMEF, 6, lien, [&] {
    const TPositionGardee garde(rrRelationsTable(base));
    rrFixerMere(o, m.Premier, m.Premier, 6, lien);
    rrFixerMere(o, m.Second, m.Premier, 6, lien);
  });
  if (suite != nullptr) c->SetNumeroCree(0);
  return suite;
}

// The creation from parameters: the model order run on (mother, daughter) locally in the same
// mode; its result and created link are this order's.
TResultat* rrCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleRelationsRelationsMatiereMEF, 11, NumeroAucun);
  TL m;
  m.Premier = o->GetCardinal(0);
  m.Second = o->GetCardinal(1);
  TOrdreDBReseauModal* s = CreerOrdreGenre(GenreRelationRelationsMatiereMEF, rrSurModele, o->Table(), o->GetMode());
  auto* sc = static_cast<TOrdreGenreCreation*>(s);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&m);
  sc->Modele.assign(p, p + sizeof m);
  TResultat* r = s->Executer(nullptr);
  c->SetNumeroCree(sc->GetNumeroCree());
  Liberer(s);
  return r;
}

// The deletion: the daughter becomes its own mother (in the order's mode), then the link.
TResultat* rrSupprimerTraiter(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleRelationsRelationsMatiereMEF, 9, n, [&] {
    o->AllerAExistant(n);
    const TL l = *reinterpret_cast<const TL*>(o->Tampon());
    if (TNetGenre* relations = rrRelationsTable(o->Base());
        relations != nullptr && TypeQo::Existe(relations->Curseur(), l.Second))
      rrFixerMere(o, l.Second, l.Second, 9, n);
    if (!o->AvecEcriture()) return;
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

TResultat* rrParDefaut(TOrdreDBReseauModal*) { return nullptr; }

// A link read from the file gives its daughter its mother (the relations are read first).
TResultat* rrApresLecture(TNetGenre* table, std::uint32_t numero) {
  TL l;
  TNetGenre* relations = rrRelationsTable(table->GetBase());
  if (relations == nullptr || !TypeQo::LireArticle(table->Curseur(), numero, &l)) return nullptr;
  std::vector<std::uint8_t> r(relations->Genre().TailleMemoire);
  if (!TypeQo::LireArticle(relations->Curseur(), l.Second, r.data())) return nullptr;
  const TChampGenre& mere = relations->Genre().Champs[static_cast<std::size_t>(relations->Genre().Champ("RelationMere"))];
  std::memcpy(r.data() + mere.Memoire, &l.Premier, 4);
  (void)TypeQo::Modifier(relations->Curseur(), l.Second, r.data());
  return nullptr;
}

using F = FormeOrdre;
constexpr std::span<const TChampGenre> rrC{D::Champs};
constinit const TClasseOrdreGenre rrOrdres[] = {
    {rrDescription.OrdreParDefaut, &GenreRelationRelationsMatiereMEF, rrC, F::ParDefaut, -1, nullptr, nullptr, {},
     &rrParDefaut},
    {rrSurModele, &GenreRelationRelationsMatiereMEF, rrC, F::CreerSurModele, -1, nullptr, nullptr, {}, &rrTraiterSurModele},
    {rrDescription.OrdreCreer, &GenreRelationRelationsMatiereMEF, rrC, F::Creer, -1, nullptr, nullptr,
     D::ChampsCreation, &rrCreer},
    {rrSupprimer, &GenreRelationRelationsMatiereMEF, rrC, F::Supprimer, -1, nullptr, nullptr, {}, &rrSupprimerTraiter},
    {rrDescription.OrdreSupprimerTableau, &GenreRelationRelationsMatiereMEF, rrC, F::SupprimerTableau, -1, nullptr,
     rrSupprimer},
};

constexpr TGenreTable rrGenre() {
  TGenreTable g = D::Genre();
  g.Verificateurs = rrVerificateurs;
  g.Ordres = rrOrdres;
  g.ApresLecture = &rrApresLecture;
  return g;
}

}  // namespace

constinit const TGenreTable GenreRelationRelationsMatiereMEF = rrGenre();

void InitialiserRelationsRelationsMatiereMEF() { (void)EnregistrerGenre(GenreRelationRelationsMatiereMEF); }

std::uint32_t LienRelationsMatiereMEF(TNetBase* base, std::uint32_t mere, std::uint32_t fille) {
  return NumeroLien(GenreRelationRelationsMatiereMEF, base, mere, fille);
}

std::vector<std::uint32_t> LiensDeLaMereRelationsMatiereMEF(TNetBase* base, std::uint32_t mere) {
  return LiensDe(GenreRelationRelationsMatiereMEF, base, CoteLien::Premier, mere);
}

std::uint32_t LienDeLaFilleRelationsMatiereMEF(TNetBase* base, std::uint32_t fille) {
  const std::vector<std::uint32_t> liens = LiensDe(GenreRelationRelationsMatiereMEF, base, CoteLien::Second, fille);
  return liens.empty() ? 0 : liens.front();
}

std::uint32_t NombreRelationsFilles(TNetBase* base, std::uint32_t mere) {
  return static_cast<std::uint32_t>(LiensDeLaMereRelationsMatiereMEF(base, mere).size());
}

}  // namespace brevanor
