/*
 * Describes the table of links between two class parts as constant data, and answers questions
 * about those links. A link is stored in one direction; a check expects a second record the other
 * way with the same flags, and a repair function creates or aligns it. Visits copy the matching
 * links before calling back, so the table may change under them. Whether two parts may be linked
 * is worked out from shared groups and shared courses, a test reused when students are placed. The
 * genre must be registered by the initialising function at the end.
 */
#include "model/timetable/relations/RelationPartiesDeClasse.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TRPC = TypeRelationPartiesDeClasse;

// These values are positions in rpcChamps, used by the keys, the dump, the orders and the checks.
// Both lists must change together, or an order would write another field than the one it names.
enum : std::uint8_t { rpcChampIdent, rpcChampPartie1, rpcChampPartie2, rpcChampObligatoire, rpcChampManuelle };
// Each entry is tied to the record by offsetof, so moving a member of the record is followed
// automatically. The 49 on both references is the same code rpcControle answers for a missing
// part.
constexpr std::array rpcChamps{
    ChampEntier("Ident", offsetof(TRPC, Ident), 0),
    ChampReference("NumeroPartie1", offsetof(TRPC, Partie1), 4, "PARTIEDECLASSE",
                   "PartieDeClasse référencée inexistante", 49, true),
    ChampReference("NumeroPartie2", offsetof(TRPC, Partie2), 8, "PARTIEDECLASSE",
                   "PartieDeClasse référencée inexistante", 49, true),
    ChampEntier("Obligatoire", offsetof(TRPC, Obligatoire), 12, 1),
    ChampEntier("CreationManuelle", offsetof(TRPC, CreationManuelle), 13, 1),
};
// The two keys hold the same fields in opposite order, so the links of a part can be read from
// either end: index 3 groups them by Partie1, index 4 by Partie2.
constexpr std::array<std::uint8_t, 2> rpcCle3{rpcChampPartie1, rpcChampPartie2};
constexpr std::array<std::uint8_t, 2> rpcCle4{rpcChampPartie2, rpcChampPartie1};
constexpr std::array rpcIndex{TIndexGenre{3, rpcCle3, true}, TIndexGenre{4, rpcCle4}};

constexpr std::array rpcDump{
    TElementDump{"Partie1 = %d;", rpcChampPartie1},
    TElementDump{"Partie2 = %d;", rpcChampPartie2},
    TElementDump{"Obligatoire = %s;", rpcChampObligatoire, &MotBooleenDump},
    TElementDump{"Création manuelle = %s;", rpcChampManuelle, &MotBooleenDump},
};

// Below 13.0 a link has no CreationManuelle: it reads as false.
constexpr std::array<std::int32_t, 5> rpcDecalages1300{0, 4, 8, 12, -1};
// The five offsets follow the order of rpcChamps, so a field added there needs an entry here as
// well.
constexpr std::array rpcAnciennes{TFormeAncienne{1300, 16, rpcDecalages1300}};

// Only the two key fields are set. Passing 0 for one of them gives a starting point before the
// links of the other part, which is how the visits below open their cursor.
TRPC rpcCle(std::uint32_t p1, std::uint32_t p2) {
  TRPC c;
  c.Partie1 = p1;
  c.Partie2 = p2;
  return c;
}

// The links from a key of an index while the filter holds, as (number, record).
template <typename Egal>
std::vector<std::pair<std::uint32_t, TRPC>> rpcParcourir(TNetBase* base, std::int32_t index, const TRPC& cle, Egal egal) {
  std::vector<std::pair<std::uint32_t, TRPC>> liste;
  TNetGenre* t = TRelationPartiesDeClasse::Table(base);
  if (t == nullptr) return liste;
  TypeCurseurQo curseur;
  // The cursor starts at the key and the loop ends at the first record refused by the filter, so
  // the filter must test the leading field of the chosen index. From (5, 0) on index 3, links (5,
  // 2) and (5, 9) are taken and (6, 1) ends the walk.
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), index, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    const auto& a = *static_cast<const TRPC*>(article);
    if (!egal(a)) break;
    // The record is copied with its number, so the list stays valid when a visit later changes the
    // table.
    liste.emplace_back(curseur.Numero, a);
  }
  return liste;
}

// A link names two existing parts (49), which are not the empty part.
std::uint32_t rpcControle(TOrdreDBReseauModal* o, TNetGenre*, const void* article, std::uint32_t& element) {
  const auto* a = static_cast<const TRPC*>(article);
  // Partie1 is tested before Partie2, so when both are missing the element reported is Partie1. 0
  // means the link is accepted.
  for (std::uint32_t p : {a->Partie1, a->Partie2})
    if (!RessourceClasseExiste(o->Base(), GenrePartieDeClasse, p)) {
      element = p;
      return 49;
    }
  return 0;
}

bool rpcPartie1Correcte(TNetGenre* t, const void* article) {
  return RessourceClasseExiste(t->GetBase(), GenrePartieDeClasse, static_cast<const TRPC*>(article)->Partie1);
}
bool rpcPartie2Correcte(TNetGenre* t, const void* article) {
  return RessourceClasseExiste(t->GetBase(), GenrePartieDeClasse, static_cast<const TRPC*>(article)->Partie2);
}
// Without the class service nothing can be compared and the link passes. This matters because the
// check is listed with the deletion order: failing here would condemn links that could not be
// judged.
bool rpcMemeClasse(TNetGenre* t, const void* article) {
  const auto* a = static_cast<const TRPC*>(article);
  IRessourcesClasses* classes = RessourcesClasses(t->GetBase());
  return classes == nullptr || classes->ClasseDePartie(a->Partie1) == classes->ClasseDePartie(a->Partie2);
}

// The link the other way exists with the same flags.
bool rpcReciproque(TNetGenre* t, const void* article) {
  TRPC a;
  std::memcpy(&a, article, sizeof a);
  TRPC inverse;
  // The parts are passed swapped to find the record going the other way. A link from a part to
  // itself finds itself and so passes.
  const std::uint32_t n = TRelationPartiesDeClasse::Numero(t->GetBase(), a.Partie2, a.Partie1);
  return n != 0 && TRelationPartiesDeClasse::Lire(t->GetBase(), n, inverse) && inverse.Obligatoire == a.Obligatoire &&
         inverse.CreationManuelle == a.CreationManuelle;
}

// Runs a row's order; the error it answers, freed.
void rpcExecuterSilencieux(TOrdreDBReseauModal* ordre) {
  // The error is released and nothing is returned, so callers carry on without knowing whether the
  // order succeeded.
  TResultatParCode* r = nullptr;
  (void)ExecuterOrdreGenre(ordre, &r);
  Liberer(r);
}

// Completes the link the other way: the flags that differ set on it, or the link created.
void rpcCompleterReciproque(TNetGenre* t, std::uint32_t numero) {
  TRPC a;
  // The link is read again by its number; if it has gone in the meantime there is nothing to
  // complete.
  if (!TRelationPartiesDeClasse::Lire(t->GetBase(), numero, a)) return;
  const std::uint32_t n = TRelationPartiesDeClasse::Numero(t->GetBase(), a.Partie2, a.Partie1);
  TRPC inverse;
  if (n != 0 && TRelationPartiesDeClasse::Lire(t->GetBase(), n, inverse)) {
    const auto modifier = [&](const char* classe, std::uint8_t valeur) {
      // The modifying order is not given the number, so the reverse link has to be current in the
      // table before the order is created. No position is kept here.
      if (!t->AllerA(n)) return;
      TOrdreDBReseauModal* o = CreerOrdreGenre(GenreRelationPartiesDeClasse, classe, t, 0);
      if (o != nullptr) o->SetCardinal(0, valeur);
      rpcExecuterSilencieux(o);
    };
    // Each flag has its own order, sent only when the values differ; the link being checked is the
    // reference and its reverse is aligned on it.
    if (inverse.Obligatoire != a.Obligatoire) modifier("TOrdreModifierObligatoireRelationPartiesDeClasse", a.Obligatoire);
    if (inverse.CreationManuelle != a.CreationManuelle)
      modifier("TOrdreModifierCreationManuelleRelationPartiesDeClasse", a.CreationManuelle);
    return;
  }
  // The new link starts as a full copy, which carries both flags over; Position and Ident are
  // cleared because they belong to the link copied. Then the parts change places: (5, 9) with
  // Obligatoire 1 gives (9, 5) with Obligatoire 1.
  TRPC modele = a;
  modele.Position = 0;
  modele.Ident = 0;
  std::swap(modele.Partie1, modele.Partie2);
  // The cast is not checked at run time, so the class named here must stay one whose order is a
  // TOrdreGenreCreation.
  auto* o = static_cast<TOrdreGenreCreation*>(
      CreerOrdreGenre(GenreRelationPartiesDeClasse, "TOrdreCreerRelationPartiesDeClasseSurModele", t, 0));
  if (o != nullptr) {
    // The model travels as the raw bytes of the record in memory, all of them, so its size must be
    // that of the record type.
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  rpcExecuterSilencieux(o);
}

using F = FormeOrdre;
// Shared by the order's own row, the order on a list and the checks, so that the three always name
// the same class.
constexpr const char* rpcSuppression = "TOrdreSupprimerRelationPartiesDeClasse";
// The creation order takes the two parts and Obligatoire. CreationManuelle is not among them and
// has its own modifying order.
constexpr std::array<std::uint8_t, 3> rpcCreation{rpcChampPartie1, rpcChampPartie2, rpcChampObligatoire};
// Orders are found by these names: rpcCompleterReciproque asks for three of them as plain strings,
// so renaming a row means changing it there too. The rows working on a list also name the order
// for a single link.
constinit const TClasseOrdreGenre rpcOrdres[] = {
    {"TOrdreCreerRelationsPartiesDeClasseParDefaut", &GenreRelationPartiesDeClasse, rpcChamps, F::ParDefaut},
    {"TOrdreCreerRelationPartiesDeClasseSurModele", &GenreRelationPartiesDeClasse, rpcChamps, F::CreerSurModele},
    {"TOrdreCreerRelationPartiesDeClasse", &GenreRelationPartiesDeClasse, rpcChamps, F::Creer, -1, nullptr, nullptr,
     rpcCreation},
    {rpcSuppression, &GenreRelationPartiesDeClasse, rpcChamps, F::Supprimer},
    {"TOrdreSupprimerTableauDeRelationsPartiesDeClasse", &GenreRelationPartiesDeClasse, rpcChamps, F::SupprimerTableau,
     -1, nullptr, rpcSuppression},
    {"TOrdreModifierObligatoireRelationPartiesDeClasse", &GenreRelationPartiesDeClasse, rpcChamps, F::ModifierChamp,
     rpcChampObligatoire, "Obligatoire"},
    {"TOrdreModifierObligatoireTableauRelationsPartiesDeClasse", &GenreRelationPartiesDeClasse, rpcChamps,
     F::ModifierChampTableau, rpcChampObligatoire, "Obligatoire", "TOrdreModifierObligatoireRelationPartiesDeClasse"},
    {"TOrdreModifierCreationManuelleRelationPartiesDeClasse", &GenreRelationPartiesDeClasse, rpcChamps,
     F::ModifierChamp, rpcChampManuelle, "CreationManuelle"},
    {"TOrdreModifierCreationManuelleTableauRelationsPartiesDeClasse", &GenreRelationPartiesDeClasse, rpcChamps,
     F::ModifierChampTableau, rpcChampManuelle, "CreationManuelle",
     "TOrdreModifierCreationManuelleRelationPartiesDeClasse"},
};

// The first three entries name the deletion order, for links whose parts are missing or come from
// different classes. The last names no order and gives rpcCompleterReciproque instead, so a
// one-way link is completed, not deleted.
constexpr std::array rpcVerificateurs{
    TVerificateurGenre{rpcChampPartie1, "NumeroPartie1", rpcSuppression, true, &rpcPartie1Correcte},
    TVerificateurGenre{rpcChampPartie2, "NumeroPartie2", rpcSuppression, true, &rpcPartie2Correcte},
    TVerificateurGenre{rpcChampPartie1, nullptr, rpcSuppression, true, &rpcMemeClasse,
                       "NumeroPartie1 et NumeroPartie2 ne sont pas issues de la même classe pour la "
                       "RelationPartiesDeClasse  "},
    TVerificateurGenre{rpcChampPartie1, nullptr, nullptr, true, &rpcReciproque,
                       "Erreur de réciprocité pour la RelationPartiesDeClasse ", &rpcCompleterReciproque},
};

// The groups that have the part as a component.
std::set<std::uint32_t> rpcGroupes(TNetBase* base, std::uint32_t partie) {
  std::set<std::uint32_t> groupes;
  (void)TRelationGroupeComposante::ParcourirGroupesDeComposante(base, GenrePartieDeClasse, partie,
                                                                [&](std::uint32_t, std::uint32_t g) {
                                                                  groupes.insert(g);
                                                                  // Zero lets the walk over the groups continue; the
                                                                  // set drops a group met twice.
                                                                  return 0u;
                                                                });
  return groupes;
}

// The courses of the part (every week, each once, ascending).
std::vector<std::uint32_t> rpcCours(TNetBase* base, std::uint32_t partie) {
  std::set<std::uint32_t> cours;
  for (std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(base, GenrePartieDeClasse, partie))
    cours.insert(TRelationCoursRessource::GetNumeroCours(base, r));
  return {cours.begin(), cours.end()};
}

// A merged link: its parts found again by ident; one not copied, or two parts that conflict
// here, keep it out; an existing link is taken as it is.
TResultat* rpcFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TRPC a;
  std::vector<std::uint8_t> reseau(TailleReseauRelationPartiesDeClasse);
  // The record goes through the network form to pass from one base to the other: written with the
  // source base, read back with the destination base. A failure of either step leaves the link out
  // without an error.
  if (!ConvertirVersReseau(GenreRelationPartiesDeClasse, parametres->BaseSource, source, reseau.data()) ||
      !ConvertirVersMemoire(GenreRelationPartiesDeClasse, table->GetBase(), reseau.data(), &a))
    return nullptr;
  TNetBase* base = table->GetBase();
  // A pair already linked in this direction is left untouched, so the flags of the source do not
  // replace those present. The conflict test uses the groups and courses of the destination base.
  if (TRelationPartiesDeClasse::SontPartiesLiees(base, a.Partie1, a.Partie2) ||
      TRelationPartiesDeClasse::PartiesIncompatibles(base, a.Partie1, a.Partie2))
    return nullptr;
  // Both values belong to the source base and must not follow the link into this one.
  a.Position = 0;
  a.Ident = 0;
  TResultatParCode* resultat = nullptr;
  // Only a failed creation hands back a result; null covers both a link created and a link left
  // out.
  if (!CreerRelationPartiesDeClasse(base, a, &resultat)) return resultat;
  return nullptr;
}

// Each link still there made current, the part at its other end current in the part table,
// then visited; both tables' positions kept.
std::uint32_t rpcVisiter(TNetBase* base, const std::vector<std::pair<std::uint32_t, TRPC>>& liens, bool parPartie2,
                         const TVisitePartieLiee& visite) {
  TNetGenre* t = TRelationPartiesDeClasse::Table(base);
  if (t == nullptr) return 0;
  auto* parties = dynamic_cast<TNetQo*>(base->TableParNom("PARTIEDECLASSE"));
  const TPositionGardee gardee(t), gardeeParties(parties);
  for (const auto& [n, a] : liens) {
    // The list was copied beforehand, so a link deleted by an earlier visit is skipped here.
    if (!t->AllerA(n)) continue;
    // The other end is the one not used for the search: link (5, 9) reached from 9 through Partie2
    // gives 5.
    const std::uint32_t autre = parPartie2 ? a.Partie1 : a.Partie2;
    // The move in the part table is a help for the visitor and its failure is ignored; the number
    // of the part is passed in any case.
    if (parties != nullptr && parties->Curseur() != nullptr) (void)TypeQo::AllerA(parties->Curseur(), autre);
    // A value other than 0 stops the walk and is returned as it is, so a visitor uses 0 to
    // continue.
    if (const std::uint32_t r = visite(n, autre); r != 0) return r;
  }
  return 0;
}

}  // namespace

// Everything declared above meets here. The name is also what Table and the registration look the
// genre up by.
constinit const TGenreTable GenreRelationPartiesDeClasse{
    .Nom = "RELATIONPARTIESDECLASSE",
    .ClasseTable = "TNetRelationPartiesDeClasse",
    .Module = ModuleRelationPartiesDeClasse,
    .TailleMemoire = sizeof(TRPC),
    .TailleReseau = TailleReseauRelationPartiesDeClasse,
    .Champs = rpcChamps,
    .Index = rpcIndex,
    .Verificateurs = rpcVerificateurs,
    .Dump = rpcDump,
    .Anciennes = rpcAnciennes,
    .Ordres = rpcOrdres,
    .Controle = &rpcControle,
    .Fusionner = &rpcFusionner,
};

// A table without a cursor is reported as absent, so the methods below can use the cursor after a
// single null test.
TNetGenre* TRelationPartiesDeClasse::Table(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreRelationPartiesDeClasse.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool TRelationPartiesDeClasse::Lire(TNetBase* base, std::uint32_t numero, TRPC& lien) {
  // The output is reset before anything can fail, so a caller that ignores the result sees a
  // default record and not old data.
  lien = TRPC{};
  TNetGenre* t = Table(base);
  return t != nullptr && numero != 0 && TypeQo::LireArticle(t->Curseur(), numero, &lien);
}

// The direction counts: a link (5, 9) is not found by asking for (9, 5). The answer is 0 when
// there is no such link or no table.
std::uint32_t TRelationPartiesDeClasse::Numero(TNetBase* base, std::uint32_t p1, std::uint32_t p2) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return 0;
  const TRPC cle = rpcCle(p1, p2);
  return t->ChercherCle(3, &cle);
}

bool TRelationPartiesDeClasse::SontPartiesLiees(TNetBase* base, std::uint32_t p1, std::uint32_t p2) {
  // Only the direction given is tested; RelationsEntreParties looks at both.
  return Numero(base, p1, p2) != 0;
}

bool TRelationPartiesDeClasse::ChercherRelationPartiesDeClasse(TNetBase* base, std::uint32_t p1, std::uint32_t p2) {
  const std::uint32_t n = Numero(base, p1, p2);
  // Unlike SontPartiesLiees, this leaves the link found as the current record of the table, and no
  // position is kept for the caller.
  return n != 0 && Table(base)->AllerA(n);
}

std::uint32_t TRelationPartiesDeClasse::ParcourirPartiesLiees(TNetBase* base, std::uint32_t partie,
                                                             const TVisitePartieLiee& visite) {
  // The key (partie, 0) opens index 3 at the start of the part's links, and false tells the visit
  // that the other end is Partie2.
  return rpcVisiter(base, rpcParcourir(base, 3, rpcCle(partie, 0), [&](const TRPC& a) { return a.Partie1 == partie; }),
                    false, visite);
}

std::uint32_t TRelationPartiesDeClasse::ParcourirPartiesLieesParPartie2(TNetBase* base, std::uint32_t partie,
                                                                       const TVisitePartieLiee& visite) {
  // The mirror of the walk above: index 4 leads with Partie2, so the filter tests that field and
  // the other end is Partie1.
  return rpcVisiter(base, rpcParcourir(base, 4, rpcCle(0, partie), [&](const TRPC& a) { return a.Partie2 == partie; }),
                    true, visite);
}

namespace {
std::uint32_t rpcPartieCourante(TNetBase* base) {
  auto* t = base != nullptr ? dynamic_cast<TNetQo*>(base->TableParNom("PARTIEDECLASSE")) : nullptr;
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  // The current number may point to a record that is no longer there; it is then turned into 0,
  // which both callers take as no part.
  return TypeQo::Existe(t->Curseur(), n) ? n : 0;
}
}  // namespace

std::uint32_t TRelationPartiesDeClasse::ParcourirPartiesLieesCourante(TNetBase* base, const TVisitePartieLiee& visite) {
  // The part is read once before the walk begins, because the walk itself moves the current record
  // of the part table.
  const std::uint32_t partie = rpcPartieCourante(base);
  return partie != 0 ? ParcourirPartiesLiees(base, partie, visite) : 0;
}

std::uint32_t TRelationPartiesDeClasse::ParcourirPartiesLieesParPartie2Courante(TNetBase* base,
                                                                               const TVisitePartieLiee& visite) {
  const std::uint32_t partie = rpcPartieCourante(base);
  return partie != 0 ? ParcourirPartiesLieesParPartie2(base, partie, visite) : 0;
}

std::vector<std::uint32_t> TRelationPartiesDeClasse::RelationsDePartie(TNetBase* base, std::uint32_t partie) {
  std::vector<std::uint32_t> liste;
  const auto ajouter = [&](std::uint32_t n, std::uint32_t) {
    // A link from a part to itself comes up in both walks, hence the test. Links where the part is
    // Partie1 come before those where it is Partie2.
    if (std::find(liste.begin(), liste.end(), n) == liste.end()) liste.push_back(n);
    return 0u;
  };
  (void)ParcourirPartiesLiees(base, partie, ajouter);
  (void)ParcourirPartiesLieesParPartie2(base, partie, ajouter);
  return liste;
}

std::vector<std::uint32_t> TRelationPartiesDeClasse::RelationsEntreParties(TNetBase* base, std::uint32_t p1,
                                                                          std::uint32_t p2) {
  std::vector<std::uint32_t> liste;
  if (const std::uint32_t n = Numero(base, p1, p2)) liste.push_back(n);
  // With p1 equal to p2 both lookups find the same link, which is listed once.
  if (const std::uint32_t n = Numero(base, p2, p1); n != 0 && (liste.empty() || liste[0] != n)) liste.push_back(n);
  return liste;
}

// The search does not stop at the first obstacle, so the list tells the caller all of them. Each
// entry fills either the course or the group and leaves the other at 0. New entries are appended,
// and what the list already held stays.
bool TRelationPartiesDeClasse::LienPossible(TNetBase* base, std::uint32_t p1, std::uint32_t p2,
                                            std::vector<TObstacleLien>* obstacles) {
  bool possible = true;
  const std::set<std::uint32_t> groupes2 = rpcGroupes(base, p2);
  for (std::uint32_t g : rpcGroupes(base, p1))
    if (groupes2.count(g) != 0) {
      possible = false;
      if (obstacles != nullptr) obstacles->push_back({p1, p2, 0, g});
    }
  // Only the courses of p1 are listed; each is then asked whether it concerns p2.
  for (std::uint32_t c : rpcCours(base, p1))
    if (TRelationCoursRessource::PartieDeClasseConcernee(base, p2, c)) {
      possible = false;
      if (obstacles != nullptr) obstacles->push_back({p1, p2, c, 0});
    }
  return possible;
}

bool TRelationPartiesDeClasse::PartiesIncompatibles(TNetBase* base, std::uint32_t partie, std::uint32_t autre) {
  // A part does not conflict with itself, although it shares all its own groups and courses.
  if (partie == autre) return false;
  const std::set<std::uint32_t> groupes = rpcGroupes(base, partie);
  for (std::uint32_t g : rpcGroupes(base, autre))
    if (groupes.count(g) != 0) return true;
  const std::vector<std::uint32_t> cours = rpcCours(base, autre);
  // Same two criteria as LienPossible, but with an answer at the first conflict. Here the courses
  // come from the second part, so for distinct parts this is the opposite of LienPossible with the
  // arguments swapped. Existing links are not looked at.
  return std::any_of(cours.begin(), cours.end(), [&](std::uint32_t c) {
    return TRelationCoursRessource::PartieDeClasseConcernee(base, partie, c);
  });
}

bool PartieAffectableAEleve(TNetBase* base, std::uint32_t partie, std::uint32_t eleve) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  // The part must come from the student's own class, and without the class service nothing can be
  // assigned.
  if (classes == nullptr || classes->ClasseDeLEleve(eleve) != classes->ClasseDePartie(partie)) return false;
  const std::vector<std::uint32_t> siennes = classes->PartiesDeLEleve(eleve);
  // The new part is compared with each part the student already has; one conflict refuses it, and
  // a student without parts passes.
  return std::none_of(siennes.begin(), siennes.end(), [&](std::uint32_t p) {
    return TRelationPartiesDeClasse::PartiesIncompatibles(base, p, partie);
  });
}

bool AffecterEleveAvecMessage(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t eleve,
                              const std::function<void(const std::string&)>& informer) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  if (classes != nullptr && classes->AffecterEleve(genre, ressource, eleve)) return true;
  // A failure on a class is left to the caller, with no message, and the message is also skipped
  // when no function is given. A missing class service counts as a failure and does inform.
  if (genre != GenreClasse && informer) {
    std::string impossible, simultanes;
    TraduireCle("WinRelationRessourceEleveAffectationImpossible", impossible);
    TraduireCle("WinRelationRessourceElevePartiesOntCoursSimultanes", simultanes);
    informer(impossible + "\r\n" + simultanes);
  }
  return false;
}

void AffecterEleveAuxPartiesDeSaClasse(TNetBase* base, const std::vector<std::uint32_t>& parties, std::uint32_t eleve,
                                       bool& echec, const std::function<void(const std::string&)>& informer) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  const std::uint32_t classe = classes != nullptr ? classes->ClasseDeLEleve(eleve) : 0;
  // A student without a class is not a failure: nothing is assigned and echec keeps its value.
  if (classe == 0) return;
  // Parts of other classes are passed over without a word. A refusal does not stop the loop, and
  // echec is only ever set to true, so the caller must set it to false beforehand.
  for (std::uint32_t p : parties)
    if (classes->ClasseDePartie(p) == classe && !AffecterEleveAvecMessage(base, GenrePartieDeClasse, p, eleve, informer))
      echec = true;
}

bool AffecterEleveASaDivision(TNetBase* base, std::uint32_t eleve) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  if (classes == nullptr) return true;
  const std::uint32_t division = classes->DivisionGEPDeLEleve(eleve);
  // No division means nothing to do, which counts as success, as does a missing service.
  if (division == 0) return true;
  const std::uint32_t classe = classes->ClasseDeDivisionGEP(division);
  // A division tied to no class takes the student out of the present class instead of leaving it
  // unchanged.
  if (classe == 0) return classes->RetirerEleveDeSaClasse(eleve, classes->GereEleves());
  // The assignment runs only if the student is not already in the right class, so repeating the
  // call changes nothing.
  return classes->ClasseDeLEleve(eleve) == classe || classes->AffecterEleve(GenreClasse, classe, eleve);
}

bool AffecterEleveSansClasse(TNetBase* base, std::uint32_t eleve) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  // An existing class is never replaced here, even if it differs from that of the division; only a
  // student without one goes on to the assignment.
  return classes == nullptr || classes->ClasseDeLEleve(eleve) != 0 || AffecterEleveASaDivision(base, eleve);
}

void InitialiserRelationPartiesDeClasse() {
  // The lookup by name comes before the registration, so calling this more than once registers the
  // genre a single time.
  if (GenreParNom(GenreRelationPartiesDeClasse.Nom) == nullptr) (void)EnregistrerGenre(GenreRelationPartiesDeClasse);
}

}  // namespace brevanor
