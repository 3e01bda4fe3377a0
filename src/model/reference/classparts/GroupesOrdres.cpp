// The group orders' own Traiter: the empty group, the creation from a name, the deletion and
// its cascade, the refusals of the empty group, the GEP group and the contract changes, the
// contract updates and the merge of two groups.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/InterrupteursPays.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The country switch by which a new group's level follows from its name.
constexpr std::uint32_t groupesOrdresNiveauParNom = 11;

IServicesGroupes* groupesOrdresServices(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  return base != nullptr && base->Contexte() != nullptr ? ServicesDesGroupes(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

IFacadeEmploiDuTemps* groupesOrdresFacade(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  return base != nullptr && base->Contexte() != nullptr
             ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Facade
             : nullptr;
}

// The contract of groups follows their components in a base built from STSWEB whose main
// establishment is private.
bool groupesOrdresContratsSuivis(TOrdreDBReseauModal* o) {
  IServicesGroupes* s = groupesOrdresServices(o);
  return s != nullptr && s->BaseIssueDeSTSWEB() && s->EtablissementPrincipalPrive();
}

TNetGenre* groupesOrdresTable(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// An array order of another kind on the numbers given, run in place in the order's mode; its
// error raised (nothing to do for an empty list).
void groupesOrdresTableau(TOrdreDBReseauModal* o, const TGenreTable& genre, const char* classe,
                          const std::vector<std::uint32_t>& numeros) {
  if (numeros.empty()) return;
  TNetGenre* table = TableDuGenre(o->Base(), genre.Nom);
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : numeros) (void)tableau->Ajouter(n);
  TOrdreDBReseauModal* ordre = table != nullptr ? CreerOrdreGenre(genre, classe, table, o->GetMode(), tableau.get())
                                                : nullptr;
  if (ordre == nullptr) LeverErreurParCode(9, NumeroAucun);
  ordre->ExecuterEnLocal();
}

// One group deleted (the empty group only when forced): taken out of its courses through the
// facade opened with the order's mode (a refusal: 105), its components, its modification
// records and publications deleted, then the record. The order runs in one transaction: a
// refusal or an error leaves everything as it was.
TResultat* groupesOrdresSupprimerUn(TOrdreDBReseauModal* o, std::uint32_t n, bool forcer) {
  TNetBase* base = o->Base();
  if (TResultat* r = o->TraiterForme(ModuleGroupe, 9, n, [&] {
        o->AllerAExistant(n);
        if (!forcer && TAccesGroupes::EstVide(base, n)) LeverErreurParCode(38, n);
      }))
    return r;
  if (TResultat* r = o->TraiterForme(ModuleGroupe, 9, n, [&] { RetirerRessourceDesCours(o, 1, n); })) return r;
  return o->TraiterForme(ModuleGroupe, 9, n, [&] {
    groupesOrdresTableau(o, GenreRelationGroupeComposante, "TOrdreSupprimerTableauDeRelationsGroupeComposante",
                         TRelationGroupeComposante::RelationsDuGroupe(base, n));
    groupesOrdresTableau(o, GenreModificationRessource, "TOrdreSupprimerTableauDeModificationsRessource",
                         ModificationsDeRessource(base, 1, n));
    groupesOrdresTableau(o, GenrePublication, "TOrdreSupprimerTableauDePublications",
                         PublicationsDeRessource(base, 1, n));
    o->AllerAExistant(n);
    if (o->AvecEcriture()) o->EcrireSuppression(n);
  });
}

}  // namespace

// The empty group when it is missing: the creation from an empty name in the same mode.
TResultat* GroupesCreerParDefaut(TOrdreDBReseauModal* o) {
  TNetGenre* t = groupesOrdresTable(o);
  if (t == nullptr || TAccesGroupes::NumeroVide(o->Base()) != 0) return nullptr;
  auto* creer = static_cast<TOrdreDBReseauCreation*>(CreerOrdreGenre(GenreTableGroupe, "TOrdreCreerGroupe", t,
                                                                      o->GetMode()));
  creer->SetChaine(0, "");
  TResultatParCode* cumul = nullptr;
  t->EmpilerPosition();
  (void)creer->ExecuterEnLocalEtCumuler(0, cumul, ModuleGroupe, 7, NumeroAucun);
  t->DepilerPosition();
  return cumul;
}

// A group of that name: a record with every default, its level from its name when the base's
// switch says so, created from that model in the same mode.
TResultat* GroupesCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleGroupe, 11, NumeroAucun);
  TNetGenre* t = groupesOrdresTable(o);
  if (t == nullptr) return Creer<TResultatParCode>(ModuleGroupe, 5, NumeroAucun);
  TypeGroupe g;
  TAccesGroupes::InitialiserArticle(o->Base(), g);
  const std::string nom = o->GetChaine(0);
  EcrireTexteCourt(&g.Nom, LongueurNomGroupe, nom);
  if (IServicesGroupes* s = groupesOrdresServices(o); s != nullptr && InterrupteurPays(o->Base(), groupesOrdresNiveauParNom))
    g.Niveau = s->NiveauDeNom(LireTexteCourt(&g.Nom));
  TPossede<TOrdreGenreCreation> modele(static_cast<TOrdreGenreCreation*>(
      CreerOrdreGenre(GenreTableGroupe, "TOrdreCreerGroupeSurModele", t, o->GetMode())));
  const auto* octets = reinterpret_cast<const std::uint8_t*>(&g);
  modele->Modele.assign(octets, octets + sizeof g);
  // The model creation's own result (codes 35, 83, 97, 37, 5), as this order's.
  TResultat* r = modele->Executer();
  c->SetNumeroCree(TResultatParCode::EstSucces(r) ? modele->GetNumeroCree() : 0);
  return r;
}

TResultat* GroupesSupprimer(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  return groupesOrdresSupprimerUn(o, u->GetNumeroCible(), o->GetBooleen(0));
}

// Every group but the empty one, all or nothing.
TResultat* GroupesSupprimerTout(TOrdreDBReseauModal* o) {
  if (groupesOrdresTable(o) == nullptr) return Creer<TResultatParCode>(ModuleGroupe, 9, NumeroAucun);
  const std::uint32_t vide = TAccesGroupes::NumeroVide(o->Base());
  std::vector<std::uint32_t> numeros;
  (void)TAccesGroupes::PourChaque(o->Base(), 1, [&](std::uint32_t n) {
    if (n != vide) numeros.push_back(n);
    return false;
  });
  for (std::uint32_t n : numeros)
    if (TResultat* r = groupesOrdresSupprimerUn(o, n, false)) return r;
  return nullptr;
}

// The field orders the empty group refuses (8), then the generic change.
TResultat* GroupesRefuserVide(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  if (TResultat* r = o->TraiterForme(ModuleGroupe, 4, n, [&] {
        o->AllerAExistant(n);
        if (TAccesGroupes::EstVide(o->Base(), n)) LeverErreurParCode(8, n);
      }))
    return r;
  return u->TraiterSelonForme();
}

// The GEP group and its name, together (none: an empty name).
TResultat* GroupesModifierGroupeGEP(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  const std::uint32_t gep = o->GetCardinal(0);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleGroupe, 11, gep);
  TNetGenre* geps = TableDuGenre(o->Base(), "GROUPEGEP");
  if (gep != 0 && (geps == nullptr || !geps->Existe(gep))) return Creer<TResultatParCode>(ModuleGroupe, 11, gep);
  IServicesGroupes* s = groupesOrdresServices(o);
  return o->TraiterForme(ModuleGroupe, 4, n, [&] {
    o->AllerAExistant(n);
    TNetGenre* t = groupesOrdresTable(o);
    auto* g = reinterpret_cast<TypeGroupe*>(t->Article());
    TypeGroupe nouveau = *g;
    nouveau.GroupeGEP = gep;
    EcrireTexteCourt(&nouveau.NomGroupeGEP, LongueurNomGroupe,
                     gep != 0 && s != nullptr ? s->NomGroupeGEP(gep) : std::string());
    if (!o->AvecEcriture()) return;
    *g = nouveau;
    o->EcrireModification(n);
  });
}

// An ident that names no contract is written as 0.
TResultat* GroupesModifierContrat(TOrdreDBReseauModal* o) {
  if (o->GetErreurConversion()) {
    o->SetErreurConversion(false);
    o->SetCardinal(0, 0);
  }
  return static_cast<TOrdreGenreUnitaire*>(o)->TraiterSelonForme();
}

// The group's contract follows its components when it does not conform.
TResultat* GroupesMettreAJourContrat(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  if (!groupesOrdresContratsSuivis(o)) return nullptr;
  return o->TraiterForme(ModuleGroupe, 4, n, [&] {
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    std::uint32_t attendu = 0;
    TypeGroupe g;
    if (TAccesGroupes::ContratConforme(o->Base(), n, attendu) || !TAccesGroupes::LireArticle(o->Base(), n, g) ||
        g.Contrat == attendu)
      return;
    auto* ordre = CreerOrdreGenre(GenreTableGroupe, "TOrdreModifierContratGroupe", o->Table(), o->GetMode());
    ordre->SetCardinal(0, attendu);
    static_cast<TOrdreDBReseauUnitaire*>(ordre)->SetNumeroCible(n);
    ordre->ExecuterEnLocal();
  });
}

// The groups having the class or one of its parts as component get the contract update.
TResultat* GroupesMettreAJourContratDeClasse(TOrdreDBReseauModal* o) {
  if (!groupesOrdresContratsSuivis(o)) return nullptr;
  const std::uint32_t classe = o->GetCardinal(0);
  TNetBase* base = o->Base();
  std::vector<std::uint32_t> groupes;
  (void)TAccesGroupes::PourChaque(base, 1, [&](std::uint32_t g) {
    if (TRelationGroupeComposante::RessourceLieeAuGroupe(base, 2, classe, g)) groupes.push_back(g);
    return false;
  });
  if (groupes.empty()) return nullptr;
  TResultatParCode* cumul = nullptr;
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t g : groupes) (void)tableau->Ajouter(g);
  auto* ordre = CreerOrdreGenre(GenreTableGroupe, "TOrdreMettreAJourContratTableauGroupesSiNecessaire", o->Table(),
                                o->GetMode(), tableau.get());
  (void)ordre->ExecuterEnLocalEtCumuler(cumul, ModuleGroupe, 4, NumeroAucun);
  return cumul;
}

// The absorbed group gives way to the kept one in its courses on the weeks (fathers left
// out), through the facade, then goes. The order runs in one transaction: a refusal of the
// facade (4) or a failed deletion (9) leaves both groups and every course as they were.
TResultat* GroupesIdentifier(TOrdreDBReseauModal* o) {
  const std::uint32_t conserve = o->GetCardinal(0), absorbe = o->GetCardinal(2);
  TypeDomaineHebdomadaire semaines;
  const auto v = static_cast<std::uint64_t>(o->GetInt64(1));
  auto* p = reinterpret_cast<std::uint8_t*>(&semaines);
  for (std::uint32_t i = 0; i < 7; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
  TNetBase* base = o->Base();
  if (TResultat* r = o->TraiterForme(ModuleGroupe, 4, NumeroAucun, [&] {
        o->AllerAExistant(conserve);
        o->AllerAExistant(absorbe);
        if (conserve == absorbe) LeverErreurParCode(4, absorbe);
      }))
    return r;
  std::set<std::uint32_t> cours;
  for (std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, 1, absorbe)) {
    const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(base, relation);
    if (c == 0 || TCours::GetParente(base, c) == 1) continue;
    if ((TRelationCoursRessource::GetDomaine(base, relation) & semaines).EstVide()) continue;
    cours.insert(c);
  }
  if (!cours.empty()) {
    IFacadeEmploiDuTemps* facade = groupesOrdresFacade(o);
    TypeRefusMultiple refus;
    if (facade == nullptr ||
        !facade->ModifierRessourcesCours({cours.begin(), cours.end()}, 1, {absorbe}, {conserve}, semaines, refus) ||
        !refus.empty())
      return Creer<TResultatParCode>(ModuleGroupe, 4, NumeroAucun);
  }
  TNetGenre* t = groupesOrdresTable(o);
  auto* suppression = CreerOrdreGenre(GenreTableGroupe, "TOrdreSupprimerGroupe", t, o->GetMode());
  suppression->SetBooleen(0, false);
  static_cast<TOrdreDBReseauUnitaire*>(suppression)->SetNumeroCible(absorbe);
  TResultatParCode* cumul = nullptr;
  (void)suppression->ExecuterEnLocalEtCumuler(cumul, ModuleGroupe, 9, NumeroAucun);
  return cumul;
}

}  // namespace brevanor
