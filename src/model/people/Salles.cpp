// The room kind: its declaration (fields, indexes, dump, checks, the layout before 12, the
// merge) and the Traiter of its orders.
#include "model/people/Salles.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "model/courses/CablageClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/PrioriteGroupeDeSalles.h"
#include "model/people/RelationSalles.h"
#include "model/people/SallesGEP.h"
#include "model/reference/Sites.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/Publications.h"
#include "netbase/Comportements.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TS = TypeSalle;

// The values are positions in salChamps, and the keys, the dump, the old offsets and the orders
// name fields by them, so both lists must keep the same order: salSite is 4 and the entry at
// position 4 of salChamps is "Site".
enum : std::uint8_t { salIdent, salNom, salOccurences, salCapacite, salSite, salSalleGEP, salExtraite, salInfos };
// Each entry ties a member of TypeSalle to its place in the network record. EstExtraite is marked
// SansReseau and takes no place there, so Infos follows SalleGEP directly, at 36. The codes 94 and
// 95 are the ones salCreerSurModele raises for the same two references.
constexpr std::array salChamps{
    ChampEntier("Ident", offsetof(TS, Ident), 0),
    ChampTexte("Nom", offsetof(TS, Nom), 4, LongueurNomSalle),
    ChampEntier("NombreDOccurences", offsetof(TS, NombreDOccurences), 20),
    ChampEntier("Capacite", offsetof(TS, Capacite), 24),
    ChampReferenceObligatoire("Site", offsetof(TS, Site), 28, "SITE", "Site inexistant", 94),
    ChampReference("SalleGEP", offsetof(TS, SalleGEP), 32, "SALLEGEP", "Salle GEP Inexistante", 95),
    ChampEntier("EstExtraite", offsetof(TS, EstExtraite), SansReseau, 1),
    ChampTexte("Infos", offsetof(TS, Infos), 36, LongueurInfosSalle),
};
constexpr std::array<std::uint8_t, 1> salCle3{salNom};
constexpr std::array<std::uint8_t, 2> salCle4{salExtraite, salNom};
// The senses pair with salCle4 by position: EstExtraite goes down and the name goes up, so an
// extracted room named "B" comes before a room named "A" that is not extracted.
constexpr std::array<std::uint8_t, 2> salSens4{SensDecroissant, SensCroissant};
constexpr std::array<std::uint8_t, 1> salCle5{salSalleGEP};
constexpr std::array salIndex{TIndexGenre{3, salCle3, true}, TIndexGenre{4, salCle4, false, salSens4},
                              TIndexGenre{5, salCle5, false}};

std::string salTexteNombre(std::uint32_t v) { return std::to_string(v); }
// 0 stands for a capacity not given and prints as "-", while 30 prints as "30".
std::string salTexteCapacite(std::uint32_t v) { return v == 0 ? "-" : std::to_string(v); }
std::string salTexteBooleen(std::uint32_t v) { return v != 0 ? "vrai" : "faux"; }
constexpr std::uint64_t salNomImbrique = 1ull << 3;  // the referenced record's name
constexpr std::array salDump{
    TElementDump{"Nom = '%s';", salNom},
    TElementDump{"NombreDOccurences = %s;", salOccurences, &salTexteNombre},
    TElementDump{"Capacite = %s;", salCapacite, &salTexteCapacite},
    TElementDump{.Format = "Site = %d;", .Champ = salSite, .ChampsImbriques = salNomImbrique},
    TElementDump{.Format = "SalleGEP = %d;", .Champ = salSalleGEP, .ChampsImbriques = salNomImbrique},
    TElementDump{"EstExtraite = %s;", salExtraite, &salTexteBooleen},
    TElementDump{"Infos = %s;", salInfos},
};

// Before 12 (the major number alone): 36 bytes, no remarks.
constexpr std::array<std::int32_t, 8> salDecalages1200{0, 4, 20, 24, 28, 32, -1, -1};
// The -1 offsets are the fields such a record does not hold, EstExtraite and Infos. The other six
// sit where they sit today, so the old record matches the first 36 bytes of the present one.
constexpr std::array salAnciennes{
    TFormeAncienne{.VersionBorne = 1200, .TailleReseau = 36, .Decalages = salDecalages1200, .NombresCompares = 1}};

// A table of another class and a table without a cursor both come back as nullptr, so callers have
// a single test to make before they touch Article().
TNetGenre* salTable(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// Callers use the returned pointer without testing it, which relies on LeverErreurParCode leaving
// by an exception rather than returning.
TNetGenre* salTableOuErreur(TOrdreDBReseauModal* o, std::uint32_t code, std::uint32_t element) {
  TNetGenre* t = salTable(o);
  if (t == nullptr) LeverErreurParCode(code, element);
  return t;
}

// The cast is unchecked, so this may be called only from the Traiter of an order that has a target
// number, such as the field changes and the deletion of one room.
std::uint32_t salCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible(); }

// Gives a copy of the record the table stands on, so the caller must have placed the table first.
// Changes to the copy reach the base only through salEcrire.
TS salCourante(TNetGenre* t) {
  TS s;
  std::memcpy(&s, t->Article(), sizeof s);
  return s;
}

// The whole record is replaced, not one field: the copy must have been read from room n, and
// recently enough that it does not put back old values of the other fields.
void salEcrire(TOrdreDBReseauModal* o, TNetGenre* t, std::uint32_t n, const TS& s) {
  std::memcpy(t->Article(), &s, sizeof s);
  o->EcrireModification(n);
}

// The target exists (3) and is not the no-room article (8).
TS salProtegee(TOrdreDBReseauModal* o, TNetGenre* t, std::uint32_t n) {
  // Existence is tested first, so a missing number gives 3 and not 8. This call also places the
  // table on n, and the copy returned at the end is read from that place.
  o->AllerAExistant(n);
  if (n == TAccesSalles::NumeroVide(o->Base())) LeverErreurParCode(8, n);
  return salCourante(t);
}

// An array order of another kind (or of this one) on the records, run in place in the order's
// mode; nothing for no record.
void salTableau(TOrdreDBReseauModal* o, TNetGenre* table, const char* classe, const std::vector<std::uint32_t>& numeros,
                std::uint32_t element) {
  // The empty list is tested before the table: a base without that table is no failure when there
  // is nothing to process in it.
  if (numeros.empty()) return;
  if (table == nullptr || table->Curseur() == nullptr) LeverErreurParCode(9, element);
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : numeros) (void)tableau->Ajouter(n);
  // The mode is handed on, so a checking-only order stays checking-only in the orders it starts.
  // The array remains owned by this function and lives until the order has run.
  TOrdreDBReseauModal* ordre = CreerOrdreGenre(table->Genre(), classe, table, o->GetMode(), tableau.get());
  if (ordre == nullptr) LeverErreurParCode(9, element);
  ordre->ExecuterEnLocal();
}

// ---------------------------------------------------------------------------
// Creations

// The site exists (94), the GEP room when given (95), the model converted (11), the name is
// new (37); unless checking only, the record (5).
TResultat* salCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Cleared first, so an order that fails, or one run again, does not keep an earlier number.
  c->SetNumeroCree(0);
  TS m;
  // The smaller size wins: a model shorter than the record leaves the remaining fields at their
  // TypeSalle defaults, and bytes beyond the record are ignored.
  std::memcpy(&m, c->Modele.data(), std::min(c->Modele.size(), sizeof m));
  TNetBase* base = o->Base();
  std::uint32_t cree = 0;
  // Errors raised inside the lambda come back as the result, and nullptr means success. The checks
  // all stand before the AvecEcriture test, so a checking-only run gives the same refusals and
  // writes nothing.
  TResultat* r = o->TraiterForme(ModuleSalle, 5, NumeroAucun, [&] {
    TNetGenre* t = salTableOuErreur(o, 5, NumeroAucun);
    if (!TSite::Existe(base, m.Site)) LeverErreurParCode(94, m.Site);
    if (m.SalleGEP != 0 && !ExisteSalleGEP(base, m.SalleGEP)) LeverErreurParCode(95, m.SalleGEP);
    o->ControlerConversion();
    if (const std::uint32_t existante = t->ChercherCle(3, &m)) LeverErreurParCode(37, existante);
    if (!o->AvecEcriture()) return;
    std::memcpy(t->Article(), &m, sizeof m);
    o->EcrireCreation(cree);
  });
  // The number is published only on success. After a checking-only run that succeeds it is still
  // 0, since EcrireCreation was not reached.
  if (r == nullptr) c->SetNumeroCree(cree);
  return r;
}

// Copies the bytes of the model into the order, so the caller's record need not outlive this call.
// Gives nullptr when the order cannot be made or is not a creation, and callers must test for it.
TOrdreGenreCreation* salOrdreSurModele(TNetQo* table, const TS& modele, std::uint8_t mode) {
  auto* o = dynamic_cast<TOrdreGenreCreation*>(CreerOrdreGenre(GenreTableSalle, "TOrdreCreerSalleSurModele", table, mode));
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return o;
}

// A new room of that name with every default, created by the creation on the model in the
// same mode.
TResultat* salCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  // The conversion of the name belongs to this order and is tested here, because the order on the
  // model receives a finished record and knows nothing of the text it came from.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleSalle, 11, NumeroAucun);
  TS m = TAccesSalles::InitialiserArticle(o->Base());
  EcrireTexteCourt(&m.Nom, LongueurNomSalle, o->GetChaine(0));
  TPossede<TOrdreGenreCreation> surModele(salOrdreSurModele(o->Table(), m, o->GetMode()));
  if (!surModele) return Creer<TResultatParCode>(ModuleSalle, 5, NumeroAucun);
  // The site, the GEP room and the uniqueness of the name are checked by this inner order, whose
  // result is returned as it is. Its number must be read before surModele is released at the end
  // of the function.
  TResultat* r = surModele->Executer(&TComportementLocal::ClasseStatique());
  c->SetNumeroCree(surModele->GetNumeroCree());
  return r;
}

// The no-room article when no room has an empty name (a failure under 7).
TResultat* salCreerParDefaut(TOrdreDBReseauModal* o) {
  TNetGenre* t = salTable(o);
  // nullptr is success here: with no usable table, or with the no-room article already present,
  // there is nothing to create. Running the order twice therefore does not add a second one.
  if (t == nullptr || TAccesSalles::NumeroVide(o->Base()) != 0) return nullptr;
  auto* creer = static_cast<TOrdreDBReseauCreation*>(CreerOrdreGenre(GenreTableSalle, "TOrdreCreerSalle", t, o->GetMode()));
  if (creer == nullptr) return Creer<TResultatParCode>(ModuleSalle, 7, NumeroAucun);
  creer->SetChaine(0, "");
  TResultatParCode* cumul = nullptr;
  (void)creer->ExecuterEnLocalEtCumuler(0, cumul, ModuleSalle, 7, NumeroAucun);
  // Stays nullptr when the creation recorded no failure, which the caller reads as success.
  return cumul;
}

// ---------------------------------------------------------------------------
// Field changes

// Another room of that name 37; missing 3; the no-room article 8; then the name.
TResultat* salModifierNom(TOrdreDBReseauModal* o) {
  const std::uint32_t n = salCible(o);
  return o->TraiterForme(ModuleSalle, 4, n, [&] {
    TNetGenre* t = salTableOuErreur(o, 3, n);
    TS cle;
    EcrireTexteCourt(&cle.Nom, LongueurNomSalle, o->GetChaine(0));
    // Finding the room itself is accepted: room 7 given its own name finds 7 and goes on, but if
    // the search finds 9 the order fails with 37 and names 9. This test comes before the existence
    // test, so a taken name is reported even for a missing room.
    if (const std::uint32_t autre = t->ChercherCle(3, &cle); autre != 0 && autre != n) LeverErreurParCode(37, autre);
    // Done after the search, which may have moved the table: the copy and the write that follow
    // must concern n and not the room found by name.
    TS s = salProtegee(o, t, n);
    if (!o->AvecEcriture()) return;
    s.Nom = cle.Nom;
    salEcrire(o, t, n, s);
  });
}

TResultat* salModifierInfos(TOrdreDBReseauModal* o) {
  const std::uint32_t n = salCible(o);
  return o->TraiterForme(ModuleSalle, 4, n, [&] {
    TNetGenre* t = salTableOuErreur(o, 3, n);
    // Supplies both refusals, 3 for a missing room and 8 for the no-room article. The text itself
    // is not checked.
    TS s = salProtegee(o, t, n);
    if (!o->AvecEcriture()) return;
    EcrireTexteCourt(&s.Infos, LongueurInfosSalle, o->GetChaine(0));
    salEcrire(o, t, n, s);
  });
}

// Missing 3, the no-room article 8, a capacity the groups and members refuse 4.
TResultat* salModifierCapacite(TOrdreDBReseauModal* o) {
  const std::uint32_t n = salCible(o);
  const std::uint32_t v = o->GetCardinal(0);
  return o->TraiterForme(ModuleSalle, 4, n, [&] {
    TNetGenre* t = salTableOuErreur(o, 3, n);
    TS s = salProtegee(o, t, n);
    std::uint32_t capacite = 0;
    // Only verdict 1 passes. A missing room (0), an enclosing group in the way (2) and a member in
    // the way (3) all end as code 4 on n, and the capacity in cause is not reported.
    if (TAccesSalles::VerifierCapacite(o->Base(), n, v, capacite) != 1) LeverErreurParCode(4, n);
    if (!o->AvecEcriture()) return;
    (void)t->AllerA(n);
    // The check looks at enclosing groups and members, so the table is placed on n again and the
    // record reread before it is overwritten as a whole.
    s = salCourante(t);
    s.Capacite = v;
    salEcrire(o, t, n, s);
  });
}

// A site that did not convert or does not exist 11 (the site); missing 3; the no-room article
// 8; then the site, and a group's members at every depth take it too (a failure under 4).
TResultat* salModifierSite(TOrdreDBReseauModal* o) {
  const std::uint32_t n = salCible(o);
  const std::uint32_t site = o->GetCardinal(0);
  TNetBase* base = o->Base();
  return o->TraiterForme(ModuleSalle, 4, n, [&] {
    // The site is tested before the room, so a bad site on a missing room gives 11 and not 3. The
    // code differs from the creation, which reports a missing site as 94.
    if (o->GetErreurConversion() || !TSite::Existe(base, site)) LeverErreurParCode(11, site);
    TNetGenre* t = salTableOuErreur(o, 3, n);
    TS s = salProtegee(o, t, n);
    if (!o->AvecEcriture()) return;
    s.Site = site;
    salEcrire(o, t, n, s);
    if (!TAccesSalles::EstGroupe(base, n)) return;
    // MS_Descendre puts the members of nested groups in the same list: if group 5 holds group 6
    // and 6 holds room 7, the list for 5 has both 6 and 7. The room's own site is already written
    // at this point.
    const std::vector<std::uint32_t> membres =
        TRelationSalles::SallesMembres(base, n, MS_Simples | MS_Groupes | MS_Descendre);
    if (membres.empty()) return;
    auto tableau = CreerPossede<TArrayOfNumero>();
    for (std::uint32_t m : membres) (void)tableau->Ajouter(m);
    // The array form is declared over TOrdreModifierSiteSalle, the order handled by this function,
    // so a nested group comes through here again and passes the same site to its members.
    TOrdreDBReseauModal* ordre = CreerOrdreGenre(GenreTableSalle, "TOrdreModifierSiteTableauSalles", t, o->GetMode(), tableau.get());
    if (ordre == nullptr) LeverErreurParCode(4, n);
    ordre->SetCardinal(0, site);
    ordre->ExecuterEnLocal();
  });
}

// A GEP room that did not convert or does not exist 11 (the value); missing 3; then the field
// (the no-room article takes one too).
TResultat* salModifierSalleGEP(TOrdreDBReseauModal* o) {
  const std::uint32_t n = salCible(o);
  const std::uint32_t v = o->GetCardinal(0);
  return o->TraiterForme(ModuleSalle, 4, n, [&] {
    // 0 is accepted without a lookup, since it means no GEP room and is how the reference is
    // removed.
    if (o->GetErreurConversion() || (v != 0 && !ExisteSalleGEP(o->Base(), v))) LeverErreurParCode(11, v);
    TNetGenre* t = salTableOuErreur(o, 3, n);
    // AllerAExistant is used instead of salProtegee because the latter would refuse the no-room
    // article with 8. It places the table for the salCourante below.
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    TS s = salCourante(t);
    s.SalleGEP = v;
    salEcrire(o, t, n, s);
  });
}

// Missing 3, the no-room article 8, a count the check refuses 4; then the count, and a group
// that became a plain room loses its resource priorities, a plain room that became a group
// gets its default ones (a failure under 4).
TResultat* salModifierNombreDOccurences(TOrdreDBReseauModal* o) {
  const std::uint32_t n = salCible(o);
  const std::uint32_t v = o->GetCardinal(0);
  TNetBase* base = o->Base();
  return o->TraiterForme(ModuleSalle, 4, n, [&] {
    TNetGenre* t = salTableOuErreur(o, 3, n);
    TS s = salProtegee(o, t, n);
    std::uint32_t borne = 0;
    std::string texte;
    const std::uint32_t verdict = TAccesSalles::VerifierNombreDOccurences(base, n, v, borne, texte);
    // Of the accepted verdicts, only 1 and 5 have consequences further down. Raising a plain room
    // from 1 to 4 gives 1, lowering a group from 4 to 1 gives 5. The bound and text of a refusal
    // are not passed on: the caller sees code 4.
    if (verdict != 0 && verdict != 1 && verdict != 3 && verdict != 4 && verdict != 5) LeverErreurParCode(4, n);
    if (!o->AvecEcriture()) return;
    (void)t->AllerA(n);
    s = salCourante(t);
    s.NombreDOccurences = v;
    // The count is written before the priorities are touched, so the steps below find the room
    // already in its new state, plain or group.
    salEcrire(o, t, n, s);
    if (verdict == 5) {
      salTableau(o, TablePrioritesGroupeDeSalles(base), "TOrdreSupprimerTableauDePrioritesRessourceGroupeDeSalles",
                 PrioritesDuGroupeDeSalles(base, n), n);
    } else if (verdict == 1) {
      // The recalculation returns its failure instead of raising it. LeverSiErreur turns that into
      // an error of this order, which would otherwise look successful.
      TResultatParCode::LeverSiErreur(RecalculerPrioritesGroupeDeSalles(base, n));
    }
  });
}

// ---------------------------------------------------------------------------
// Deletion

// Missing 3; the no-room article unless forced 38. Then, each step in the order's mode: a
// group's members go to the group that holds it (after its members) or leave it; the room
// leaves its own group; the courses lose it (105); its meeting rooms go to the no-room article
// and those still naming it go; its availabilities, violations, modifications, publications and
// priorities as a group go; then the record. Checking only, the courses, meeting rooms and
// violations are left out.
TResultat* salSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = salCible(o);
  const bool forcer = o->GetBooleen(0);
  TNetBase* base = o->Base();
  return o->TraiterForme(ModuleSalle, 9, n, [&] {
    // The pointer is not needed; the call is there to raise 3 when the base has no usable room
    // table.
    salTableOuErreur(o, 3, n);
    o->AllerAExistant(n);
    const std::uint32_t vide = TAccesSalles::NumeroVide(base);
    if (!forcer && n == vide) LeverErreurParCode(38, n);
    TNetGenre* relations = TRelationSalles::Table(base);
    // Read before any relation is changed, because the steps below remove the relation it comes
    // from. 0 means the room is in no group.
    const std::uint32_t englobant = TRelationSalles::GroupeDeSalle(base, n);
    if (TAccesSalles::EstGroupe(base, n)) {
      // Without MS_Descendre the list holds direct members only. If group 5 sits in group 9 and
      // holds group 6 and room 7, the relations of 6 and 7 move to 9, and group 6 keeps its own
      // members.
      const std::vector<std::uint32_t> membres = TRelationSalles::RelationsDesMembres(base, n, MS_Simples | MS_Groupes);
      if (!membres.empty() && englobant != 0) {
        auto tableau = CreerPossede<TArrayOfNumero>();
        for (std::uint32_t r : membres) (void)tableau->Ajouter(r);
        auto* raccrocher =
            Creer<TOrdreRaccrochementGroupeTableauRelationSalles>(tableau.get(), relations, o->GetMode());
        raccrocher->SetCardinal(0, englobant);
        // The highest priority in the receiving group is the starting point that puts the
        // newcomers behind its present members.
        raccrocher->SetCardinal(1, TRelationSalles::PrioriteMax(base, englobant));
        raccrocher->ExecuterEnLocal();
      } else {
        salTableau(o, relations, "TOrdreSupprimerTableauDeRelationsSalles", membres, n);
      }
    }
    // More than a test: the search leaves the relation table on the relation between n and its
    // group, and the unit order created next acts on that current relation. Nothing may move the
    // table in between.
    if (englobant != 0 && TRelationSalles::ChercherSalleGroupe(base, n, englobant)) {
      auto* suppression = dynamic_cast<TOrdreDBReseauUnitaire*>(
          CreerOrdreGenre(GenreRelationSalles, "TOrdreSupprimerRelationSalles", relations, o->GetMode()));
      if (suppression == nullptr) LeverErreurParCode(9, n);
      suppression->SetBooleen(0, false);
      suppression->ExecuterEnLocal();
    }
    IServicesSalles* services = ServicesSallesDe(base);
    if (o->AvecEcriture()) {
      // 4 is the resource genre of rooms, the same value passed below for the modifications and
      // publications.
      RetirerRessourceDesCours(o, 4, n);
      if (services != nullptr) {
        // The list is a copy, so changing the relations during the loop does not disturb the walk.
        // Each returned result is released here, because a failed move is dealt with by the second
        // read.
        for (std::uint32_t r : services->RelationsSessionRencontreDeSalle(n))
          Liberer(services->ModifierSalleRelationSessionRencontre(r, vide, o->GetMode()));  // its failure left
        // Read again to find the relations that still name the room. That includes a forced
        // deletion of the no-room article itself, where n equals vide and the move above changes
        // nothing.
        const std::vector<std::uint32_t> restantes = services->RelationsSessionRencontreDeSalle(n);
        if (!restantes.empty())
          TResultatParCode::LeverSiErreur(services->SupprimerRelationsSessionRencontre(restantes, o->GetMode()));
      }
    }
    salTableau(o, TableDisponibilite(base), "TOrdreSupprimerTableauDeDisponibilites",
               DisponibilitesDeArticle(base, GA_Salle, n, TypeDomaineHebdomadaire::AnneeEntiere()), n);
    // This service takes no mode and deletes at once, so the AvecEcriture test must stay in front
    // of it or a checking-only run would write.
    if (o->AvecEcriture() && services != nullptr && services->ViolationsDeSalle(n))
      TResultatParCode::LeverSiErreur(services->SupprimerViolationsDeSalle(n));
    salTableau(o, TableModificationRessource(base), "TOrdreSupprimerTableauDeModificationsRessource",
               ModificationsDeRessource(base, 4, n), n);
    salTableau(o, TablePublication(base), "TOrdreSupprimerTableauDePublications", PublicationsDeRessource(base, 4, n), n);
    // Needs no test for a group: an empty list makes salTableau return at once.
    salTableau(o, TablePrioritesGroupeDeSalles(base), "TOrdreSupprimerTableauDePrioritesRessourceGroupeDeSalles",
               PrioritesDuGroupeDeSalles(base, n), n);
    if (!o->AvecEcriture()) return;
    // The orders run above may have moved the room table, so it is placed on n again just before
    // the record is deleted.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// ---------------------------------------------------------------------------
// Checks, merge, upkeep

// The default site when the room's is missing.
void salCorrigerSite(TNetGenre* table, std::uint32_t numero) {
  TNetBase* base = table->GetBase();
  const std::uint32_t site = TAccesSalles::SiteParDefaut(base);
  // ModifierSiteSalle acts on the current room, which is why the table is first placed on numero.
  // Without a default site, or if the room is gone, nothing is changed.
  if (site == 0 || !table->AllerA(numero)) return;
  TResultatParCode* resultat = nullptr;
  (void)ModifierSiteSalle(base, site, &resultat);
  Liberer(resultat);  // a room still wrong is deleted
}

// The two references are treated differently. The site is compulsory, so its entry names a
// deletion order for a room that stays wrong; the GEP room is optional, and its entry has a
// correction order but no deletion.
constexpr std::array salVerificateurs{
    TVerificateurGenre{.Champ = salSite,
                       .Message = "Site",
                       .Corriger = &salCorrigerSite,
                       .TexteCorrection = "Affectation site par défaut pour la salle ",
                       .ClasseSuppression = "TOrdreSupprimerSalle"},
    TVerificateurGenre{.Champ = salSalleGEP,
                       .ClasseCorrection = "TOrdreModifierSalleGEPSalle",
                       .Entete = "SalleGEP incorrecte pour la Salle ",
                       .TexteCorrection = "Affectation SalleGEP par défaut pour la Salle "},
};

// A room whose GEP room has no counterpart is left out of a merge that passes its own
// parameter record (kind 3); the rest by its name.
TResultat* salFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  const auto* s = static_cast<const TS*>(source);
  if (parametres->Genre == 3 && s->SalleGEP != 0) {
    // A local copy is translated so that the source record, which FusionnerParCle still has to
    // read, stays as it was. nullptr reports no failure: the room is skipped silently.
    std::uint32_t salleGEP = s->SalleGEP;
    if (!TraduireReferenceFusion(parametres, "SALLEGEP", salleGEP)) return nullptr;
  }
  return FusionnerParCle(table, source, parametres);
}

// The buffer must hold a whole TypeSalle, the size given as TailleMemoire in GenreTableSalle. The
// defaults depend on the base, because the default site is read from it.
void salInitialiserModele(TOrdreDBReseauModal* o, void* modele) {
  const TS s = TAccesSalles::InitialiserArticle(o->Base());
  std::memcpy(modele, &s, sizeof s);
}

// Declared ahead because GenreTableSalle needs its address, while the body stands after that
// table.
void salApresDeclaration(TNetGenre* table);

bool salUtiliseDisponibilites(TNetGenre* t, std::uint32_t n) {
  return !DisponibilitesDeArticle(t->GetBase(), GA_Salle, n, TypeDomaineHebdomadaire::AnneeEntiere()).empty();
}
// The visitor answers true on the first course, which stops the walk at once: the result tells
// whether there is a course of that status in the year, without counting them.
bool salUtiliseCoursDeStatut(TNetGenre* t, std::uint32_t n, std::uint8_t statut) {
  return TRelationCoursRessource::PourChaqueCoursDeRessourceSurDomaine(
      t->GetBase(), 4, n, statut, TypeDomaineHebdomadaire::AnneeEntiere(), OptionsVisiteAucune,
      [](const TVisiteCours&) { return true; });
}
bool salUtiliseCours(TNetGenre* t, std::uint32_t n) { return salUtiliseCoursDeStatut(t, n, 0); }
bool salUtiliseConseils(TNetGenre* t, std::uint32_t n) { return salUtiliseCoursDeStatut(t, n, 1); }
// The question depends on the room: a group is in use when it has members, a plain room when it
// belongs to a group. A group without members answers false even if another group holds it.
bool salUtiliseGroupes(TNetGenre* t, std::uint32_t n) {
  TNetBase* base = t->GetBase();
  return TAccesSalles::EstGroupe(base, n) ? !TRelationSalles::RelationsDuGroupe(base, n).empty()
                                          : TRelationSalles::GroupeDeSalle(base, n) != 0;
}
// A base without room services counts as having no meeting relation, so the answer is false and
// not a failure.
bool salUtiliseRencontres(TNetGenre* t, std::uint32_t n) {
  IServicesSalles* s = ServicesSallesDe(t->GetBase());
  return s != nullptr && !s->RelationsSessionRencontreDeSalle(n).empty();
}
bool salUtiliseViolations(TNetGenre* t, std::uint32_t n) {
  IServicesSalles* s = ServicesSallesDe(t->GetBase());
  return s != nullptr && s->ViolationsDeSalle(n);
}
// Priorities count only while the room is a group, so any recorded for a plain room are not
// reported.
bool salUtilisePriorites(TNetGenre* t, std::uint32_t n) {
  return TAccesSalles::EstGroupe(t->GetBase(), n) && !PrioritesDuGroupeDeSalles(t->GetBase(), n).empty();
}
bool salUtiliseModifications(TNetGenre* t, std::uint32_t n) {
  return !ModificationsDeRessource(t->GetBase(), 4, n).empty();
}
bool salUtilisePublications(TNetGenre* t, std::uint32_t n) { return !PublicationsDeRessource(t->GetBase(), 4, n).empty(); }

// The first entry has no bit to ask for (Demande 0) and reports US_Vide whatever the mask. The
// others are tied to the bit that asks for them, so a caller can avoid the costlier searches.
constexpr std::array salUtilisations{
    TUtilisationGenre{.Demande = 0, .Signale = US_Vide, .Utilise = &UtiliseSiProtege},
    TUtilisationGenre{.Demande = US_Disponibilites, .Utilise = &salUtiliseDisponibilites},
    TUtilisationGenre{.Demande = US_Cours, .Utilise = &salUtiliseCours},
    TUtilisationGenre{.Demande = US_Conseils, .Utilise = &salUtiliseConseils},
    TUtilisationGenre{.Demande = US_Groupes, .Utilise = &salUtiliseGroupes},
    TUtilisationGenre{.Demande = US_Rencontres, .Utilise = &salUtiliseRencontres},
    TUtilisationGenre{.Demande = US_Violations, .Utilise = &salUtiliseViolations},
    TUtilisationGenre{.Demande = US_Priorites, .Utilise = &salUtilisePriorites},
    TUtilisationGenre{.Demande = US_Modifications, .Utilise = &salUtiliseModifications},
    TUtilisationGenre{.Demande = US_Publications, .Utilise = &salUtilisePublications},
};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> salC{salChamps};
constexpr std::array<std::uint8_t, 1> salCreation{salNom};
// Produces two rows: the unit order with its Traiter, and the array order, which has no Traiter
// and names the unit order instead. The name and the GEP room have no array form and are written
// out by hand.
#define BV_SAL_CHAMP(unite, tableau, champ, parametre, traiter)                          \
  {unite, &GenreTableSalle, salC, F::ModifierChamp, champ, parametre, nullptr, {}, traiter}, \
      {tableau, &GenreTableSalle, salC, F::ModifierChampTableau, champ, parametre, unite}
// CreerOrdreGenre finds these classes by their text, so the names must match the strings used
// earlier in this file. A mismatch compiles and shows only at run time, as a nullptr order.
constinit const TClasseOrdreGenre salOrdres[] = {
    {"TOrdreCreerSallesParDefaut", &GenreTableSalle, salC, F::ParDefaut, -1, nullptr, nullptr, {}, &salCreerParDefaut},
    {"TOrdreCreerSalleSurModele", &GenreTableSalle, salC, F::CreerSurModele, -1, nullptr, nullptr, {}, &salCreerSurModele},
    {"TOrdreCreerSalle", &GenreTableSalle, salC, F::Creer, -1, nullptr, nullptr, salCreation, &salCreer},
    {"TOrdreSupprimerSalle", &GenreTableSalle, salC, F::Supprimer, -1, nullptr, nullptr, {}, &salSupprimer},
    {"TOrdreSupprimerTableauDeSalles", &GenreTableSalle, salC, F::SupprimerTableau, -1, nullptr, "TOrdreSupprimerSalle"},
    {"TOrdreModifierNomSalle", &GenreTableSalle, salC, F::ModifierChamp, salNom, "Nom", nullptr, {}, &salModifierNom},
    BV_SAL_CHAMP("TOrdreModifierNombreDOccurencesSalle", "TOrdreModifierNombreDOccurencesTableauSalles", salOccurences,
                 "NombreDOccurences", &salModifierNombreDOccurences),
    BV_SAL_CHAMP("TOrdreModifierCapaciteSalle", "TOrdreModifierCapaciteTableauSalles", salCapacite, "Capacite",
                 &salModifierCapacite),
    BV_SAL_CHAMP("TOrdreModifierSiteSalle", "TOrdreModifierSiteTableauSalles", salSite, "NumeroSite", &salModifierSite),
    {"TOrdreModifierSalleGEPSalle", &GenreTableSalle, salC, F::ModifierChamp, salSalleGEP, "NumeroSalleGEP", nullptr, {},
     &salModifierSalleGEP},
    BV_SAL_CHAMP("TOrdreModifierInfosSalle", "TOrdreModifierInfosTableauSalles", salInfos, "Infos", &salModifierInfos),
};
#undef BV_SAL_CHAMP

}  // namespace

// Every room but the no-room article (refused, 38, and kept) by the array deletion in the
// order's mode; each room keeps what its deletion did.
class TOrdreSupprimerToutesLesSalles : public TOrdreDBReseauModal {
  BV_CLASSE(TOrdreSupprimerToutesLesSalles)

 public:
  using TOrdreDBReseauModal::TOrdreDBReseauModal;
  // With false, the refusal of the no-room article does not undo the deletions of the other rooms.
  bool TransactionEntiere() const override { return false; }
  TResultat* Traiter() override {
    TNetGenre* t = salTable(this);
    if (t == nullptr) return Creer<TResultatParCode>(ModuleSalle, 9, NumeroAucun);
    // The numbers are collected before anything is deleted, so the deletions cannot disturb the
    // walk over the table.
    auto salles = CreerPossede<TArrayOfNumero>();
    (void)TAccesSalles::PourChaque(Base(), 0, [&](std::uint32_t n) {
      (void)salles->Ajouter(n);
      // false keeps the walk going; true would stop it at this room.
      return false;
    });
    if (salles->NombreElements() == 0) return nullptr;
    TPossede<TOrdreDBReseauModal> tableau(
        CreerOrdreGenre(GenreTableSalle, "TOrdreSupprimerTableauDeSalles", t, Mode, salles.get()));
    if (!tableau) return Creer<TResultatParCode>(ModuleSalle, 9, NumeroAucun);
    return tableau->Executer(&TComportementLocal::ClasseStatique());
  }
};
BV_DEFINIR_CLASSE(TOrdreSupprimerToutesLesSalles, TOrdreDBReseauModal)

constinit const TGenreTable GenreTableSalle{
    .Nom = "SALLE",
    .ClasseTable = "TNetSalle",
    .Module = ModuleSalle,
    .TailleMemoire = sizeof(TS),
    .TailleReseau = TailleReseauSalle,
    .Champs = salChamps,
    .Index = salIndex,
    .Verificateurs = salVerificateurs,
    .Feminin = true,
    .Dump = salDump,
    .Anciennes = salAnciennes,
    .Ordres = salOrdres,
    .InitialiserModele = &salInitialiserModele,
    .ApresDeclaration = &salApresDeclaration,
    .Fusionner = &salFusionner,
    .GarderSurReferenceInvalide = true,
    .TexteSuppression = "Suppression de la Salle",
    .TexteSuppressionImpossible = "Suppression impossible pour la Salle",
    .DefautsALaCreation = true,
    .ChampVide = salNom,
    .Utilisations = salUtilisations,
};

bool SupprimerToutesLesSalles(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  // Cleared before anything else, so the caller does not read an old pointer. When the base has no
  // room table the function answers false and leaves it nil, so a failure does not guarantee a
  // result.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TAccesSalles::Table(base);
  return t != nullptr && ExecuterOrdreGenre(Creer<TOrdreSupprimerToutesLesSalles>(t, mode), resultat);
}

namespace {
// Reached through ApresDeclaration once a base has its room table. The services declared here are
// what ServicesSallesDe can then hand to the deletion and the usage tests.
void salApresDeclaration(TNetGenre* table) {
  DeclarerServicesSallesDeBase(table->GetBase());
  CablerRessourcesClasses(table);
}
}  // namespace

void InitialiserSalles() {
  (void)EnregistrerGenre(GenreTableSalle);
  // This order is a class of its own and not a row of salOrdres, so registering the kind does not
  // cover it.
  EnregistrerClasse(TOrdreSupprimerToutesLesSalles::ClasseStatique());
}

}  // namespace brevanor
