// The accessors of the group table, the group services of a base, the contract conformity of
// a group, the completion of records of older layouts, the merge of groups from another base
// and the procedures of the group orders.
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

// The contract checks of a group (its verifier rows), defined below.
bool GroupesContratConformeCorrect(TNetGenre* table, const void* article, std::uint32_t groupe);
bool GroupesContratExisteCorrect(TNetGenre* table, const void* article, std::uint32_t groupe);
void GroupesCorrigerContrat(TNetGenre* table, std::uint32_t numero);

namespace {

using TServicesGroupesEtat = TEtatsParBase<IServicesGroupes*>;
// What identifies the group services in the context is the address of this constant, not its
// value, so both the reader and the installer must pass this same object.
const char groupesAccesCle = 0;

// Null when the base is null, has no context or has no services installed; the callers test for it
// and fall back on 0, false or an empty text.
IServicesGroupes* groupesAccesServices(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? ServicesDesGroupes(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

// The record is reset before anything can fail, so after a false answer the caller holds default
// values and not those of an earlier read. Number 0 stands for no group and is refused before the
// cursor is asked.
bool groupesAccesLire(TNetBase* base, std::uint32_t groupe, TypeGroupe& article) {
  article = TypeGroupe{};
  TNetGenre* t = TAccesGroupes::Table(base);
  return t != nullptr && t->Curseur() != nullptr && groupe != 0 && TypeQo::LireArticle(t->Curseur(), groupe, &article);
}

// The whole table is read for each call: the cost grows with the number of groups, whatever the
// filter keeps.
std::vector<std::uint32_t> groupesAccesSelon(TNetBase* base, const std::function<bool(const TypeGroupe&)>& garder) {
  std::vector<std::uint32_t> groupes;
  (void)TAccesGroupes::PourChaque(base, 1, [&](std::uint32_t g) {
    TypeGroupe a;
    if (groupesAccesLire(base, g, a) && garder(a)) groupes.push_back(g);
    // Answering false keeps PourChaque going to the last group, as a match must not end the
    // search.
    return false;
  });
  // The walk follows the ident index, so the numbers can arrive unordered; the sort gives the
  // ascending lists the header promises, on which ChercherParGroupeGEP relies to take the lowest
  // number.
  std::sort(groupes.begin(), groupes.end());
  return groupes;
}

// The component classes of a group, ascending.
std::vector<std::uint32_t> groupesAccesClasses(TNetBase* base, std::uint32_t groupe) {
  std::vector<std::uint32_t> classes;
  for (const auto& [genre, n] : TRelationGroupeComposante::ListeComposantesGroupe(base, groupe))
    if (genre == 2) classes.push_back(n);
  return classes;
}

// The order of that class name on the group table of the base, its parameters set by the
// caller, run; a unit order on the group given (its table position kept; a missing group
// answers (38, 3, N)).
bool groupesAccesExecuter(TNetBase* base, const char* classe, std::uint32_t cible, TResultatParCode** resultat,
                          std::uint8_t mode, const std::function<void(TOrdreDBReseauModal*)>& parametrer,
                          TArrayOfNumero* tableau = nullptr) {
  // The caller's pointer is cleared first, so the early false answers below leave it null. False
  // with a null result is therefore possible, and RetirerGroupeGEPDeGroupes allows for it.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TAccesGroupes::Table(base);
  if (t == nullptr) return false;
  // The guard lives until the function returns, so the table's position is put back after the
  // order has run, not before.
  const TPositionGardee garde(t);
  // A target of 0 means an order on the table as a whole: no move is made and the parameters carry
  // what it needs. For another number the table must stand on the group before the order is
  // created.
  if (cible != 0 && !t->AllerA(cible))
    return TResultatParCode::Succes(Creer<TResultatParCode>(ModuleGroupe, 3, cible), resultat);
  TPossede<TOrdreDBReseauModal> ordre(CreerOrdreGenre(GenreTableGroupe, classe, t, mode, tableau));
  if (ordre == nullptr) return false;
  if (parametrer) parametrer(ordre.get());
  // Ownership of the order passes to ExecuterOrdreGenre with release; on the earlier return paths
  // TPossede still owns it.
  return ExecuterOrdreGenre(ordre.release(), resultat);
}

}  // namespace

IServicesGroupes* ServicesDesGroupes(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TServicesGroupesEtat::Installe(contexte, &groupesAccesCle, numeroBase);
}

void InstallerServicesGroupes(TContexteApplication& contexte, std::int32_t numeroBase, IServicesGroupes* services) {
  TServicesGroupesEtat::Installer(contexte, &groupesAccesCle, numeroBase, services);
}

// ---------------------------------------------------------------------------
// Accessors

TNetGenre* TAccesGroupes::Table(TNetBase* base) { return TableDuGenre(base, "GROUPE"); }

std::uint32_t TAccesGroupes::NombreArticles(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? TypeQo::NombreArticles(t->Curseur()) : 0;
}

bool TAccesGroupes::Existe(TNetBase* base, std::uint32_t groupe) {
  TNetGenre* t = Table(base);
  return t != nullptr && groupe != 0 && t->Existe(groupe);
}

bool TAccesGroupes::LireArticle(TNetBase* base, std::uint32_t groupe, TypeGroupe& article) {
  return groupesAccesLire(base, groupe, article);
}

// A group that cannot be read answers false too, so false does not prove that the group exists and
// has a name.
bool TAccesGroupes::EstVide(TNetBase* base, std::uint32_t groupe) {
  TypeGroupe g;
  return groupesAccesLire(base, groupe, g) && g.Nom.Longueur == 0;
}

std::uint32_t TAccesGroupes::NumeroVide(TNetBase* base) { return ChercherParNom(base, ""); }

// Niveau and GroupeGEP keep the 0 of the reset record; the contract is the one default looked up
// in the base, and it is 0 as well when no services are installed.
void TAccesGroupes::InitialiserArticle(TNetBase* base, TypeGroupe& article) {
  article = TypeGroupe{};
  article.Contrat = ContratAucun(base);
}

std::uint32_t TAccesGroupes::GetIdent(TNetBase* base, std::uint32_t groupe) {
  TypeGroupe g;
  return groupesAccesLire(base, groupe, g) ? g.Ident : 0;
}

std::uint32_t TAccesGroupes::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

// The search key is an otherwise default record with its name filled, which is what index 3
// compares. The guard gives the caller's position back after the search, so the number returned is
// the whole answer.
std::uint32_t TAccesGroupes::ChercherParNom(TNetBase* base, std::string_view nom) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TypeGroupe cle;
  EcrireTexteCourt(&cle.Nom, LongueurNomGroupe, nom);
  const TPositionGardee garde(t);
  return t->ChercherCle(3, &cle);
}

// The lowest matching number is returned, because the list comes sorted by number. With groups 9
// and 4 on the same GEP group the answer is 4, whatever their idents.
std::uint32_t TAccesGroupes::ChercherParGroupeGEP(TNetBase* base, std::uint32_t groupeGEP) {
  const std::vector<std::uint32_t> g = GroupesDeGroupeGEP(base, groupeGEP);
  return g.empty() ? 0 : g.front();
}

std::string TAccesGroupes::GetNom(TNetBase* base, std::uint32_t groupe) {
  TypeGroupe g;
  return groupesAccesLire(base, groupe, g) ? LireTexteCourt(&g.Nom) : std::string();
}

std::string TAccesGroupes::GetNomMORVANE(TNetBase* base, std::uint32_t groupe) {
  TypeGroupe g;
  if (!groupesAccesLire(base, groupe, g)) return {};
  return g.NomMORVANE.Longueur != 0 ? LireTexteCourt(&g.NomMORVANE) : LireTexteCourt(&g.Nom);
}

std::uint32_t TAccesGroupes::GetGroupeGEP(TNetBase* base, std::uint32_t groupe) {
  TypeGroupe g;
  return groupesAccesLire(base, groupe, g) ? g.GroupeGEP : 0;
}

std::string TAccesGroupes::EffectifTexte(TNetBase* base, std::uint32_t groupe) {
  TypeGroupe g;
  if (!groupesAccesLire(base, groupe, g)) return {};
  return g.Effectif == 0 ? "-" : std::to_string(g.Effectif);
}

std::string TAccesGroupes::CreeParRepartitionTexte(TNetBase* base, std::uint32_t groupe) {
  TypeGroupe g;
  return groupesAccesLire(base, groupe, g) ? MotBooleenDump(g.CreeParRepartition) : std::string();
}

// The level is turned into its label by the installed services; without them the text is empty
// even for a group that has a level.
std::string TAccesGroupes::NiveauTexte(TNetBase* base, std::uint32_t groupe) {
  TypeGroupe g;
  IServicesGroupes* s = groupesAccesServices(base);
  return groupesAccesLire(base, groupe, g) && s != nullptr ? s->LibelleNiveau(g.Niveau) : std::string();
}

std::string TAccesGroupes::NomGroupeGEPTexte(TNetBase* base, std::uint32_t groupe) {
  TypeGroupe g;
  return groupesAccesLire(base, groupe, g) ? LireTexteCourt(&g.NomGroupeGEP) : std::string();
}

// The numbers are collected first and visited afterwards, so a visitor may rename, change or
// delete groups without disturbing the walk. Groups created meanwhile are not visited. The guard
// covers the collection alone: a visitor that moves the table leaves it moved.
bool TAccesGroupes::PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visite) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  std::vector<std::uint32_t> numeros;
  {
    const TPositionGardee garde(t);
    const std::uint32_t n = TypeQo::NombreArticles(t->Curseur());
    // Positions in an index start at 1, so the last one is n itself.
    for (std::uint32_t p = 1; p <= n; ++p) numeros.push_back(TypeQo::ArticleALaPosition(t->Curseur(), p, index));
  }
  // Existence is tested again just before each visit: if the visit of group 5 deletes group 7,
  // then 7 is passed over.
  for (std::uint32_t g : numeros)
    if (g != 0 && t->Existe(g) && visite(g)) return true;
  return false;
}

std::vector<std::uint32_t> TAccesGroupes::GroupesDeNiveau(TNetBase* base, std::uint32_t niveau) {
  return groupesAccesSelon(base, [&](const TypeGroupe& g) { return g.Niveau == niveau; });
}
// A number of 0 is compared like any other and lists the groups that mirror no GEP group.
std::vector<std::uint32_t> TAccesGroupes::GroupesDeGroupeGEP(TNetBase* base, std::uint32_t groupeGEP) {
  return groupesAccesSelon(base, [&](const TypeGroupe& g) { return g.GroupeGEP == groupeGEP; });
}
std::vector<std::uint32_t> TAccesGroupes::GroupesDeContrat(TNetBase* base, std::uint32_t contrat) {
  return groupesAccesSelon(base, [&](const TypeGroupe& g) { return g.Contrat == contrat; });
}

// Building a set removes duplicates and orders the pairs by genre first, then by number.
std::set<std::pair<std::uint8_t, std::uint32_t>> TAccesGroupes::ComposantesDeGroupe(TNetBase* base, std::uint32_t groupe) {
  const auto liste = TRelationGroupeComposante::ListeComposantesGroupe(base, groupe);
  return {liste.begin(), liste.end()};
}

std::vector<std::uint32_t> TAccesGroupes::GroupesDeComposante(TNetBase* base, std::uint8_t genre, std::uint32_t composante) {
  std::vector<std::uint32_t> groupes;
  for (const auto& [g, n] : TRelationGroupeComposante::ListeGroupesDeComposante(base, genre, composante))
    groupes.push_back(n);
  return groupes;
}

// Components of genre 2 are compared with the classes and the others with the parts. Both sets
// must be equal, not merely included: a group of classes {1, 2} does not match {1, 2, 3}, and two
// empty sets match a group without components.
bool TAccesGroupes::AMemesComposantes(TNetBase* base, std::uint32_t groupe, const std::set<std::uint32_t>& classes,
                                const std::set<std::uint32_t>& parties) {
  std::set<std::uint32_t> c, p;
  for (const auto& [genre, n] : TRelationGroupeComposante::ListeComposantesGroupe(base, groupe))
    (genre == 2 ? c : p).insert(n);
  return c == classes && p == parties;
}

bool TAccesGroupes::PartagentUneComposante(TNetBase* base, std::uint32_t a, std::uint32_t c) {
  if (a == c) return false;
  for (const auto& [genre, n] : TRelationGroupeComposante::ListeComposantesGroupe(base, c))
    if (TRelationGroupeComposante::RessourceLieeAuGroupe(base, genre, n, a)) return true;
  return false;
}

// Class parts do not count, and a class that cannot be read is passed over. Classes of levels 2
// and 4 give 4; with no readable class the starting value 1 remains.
std::uint32_t TAccesGroupes::NiveauMaximal(TNetBase* base, std::uint32_t groupe) {
  std::uint32_t niveau = 1;
  for (std::uint32_t c : groupesAccesClasses(base, groupe)) {
    TypeClasse cl;
    if (TAccesClasses::LireArticle(base, c, cl)) niveau = std::max(niveau, cl.Niveau);
  }
  return niveau;
}

// Without class services the main establishment is taken as 0, so a class that belongs to some
// establishment is then enough to answer false.
bool TAccesGroupes::ClassesDeLEtablissementPrincipal(TNetBase* base, std::uint32_t groupe, bool sansClasse) {
  IServicesClasses* s = base != nullptr && base->Contexte() != nullptr
                            ? ServicesDesClasses(*base->Contexte(), base->GetNumero())
                            : nullptr;
  const std::uint32_t principal = s != nullptr ? s->EtablissementPrincipal() : 0;
  bool une = false;
  for (std::uint32_t c : groupesAccesClasses(base, groupe)) {
    TypeClasse cl;
    // An unreadable class neither fails the test nor sets une, so a group made up of such classes
    // ends like a group without classes.
    if (!TAccesClasses::LireArticle(base, c, cl)) continue;
    if (cl.Etablissement != principal) return false;
    une = true;
  }
  // Reached when no class contradicted the main establishment. If none was read, the caller's
  // choice decides: sansClasse true gives false, sansClasse false gives true.
  return une || !sansClasse;
}

bool TAccesGroupes::AUneClasseDEtablissement(TNetBase* base, std::uint32_t groupe, std::uint32_t etablissement) {
  for (std::uint32_t c : groupesAccesClasses(base, groupe)) {
    TypeClasse cl;
    if (TAccesClasses::LireArticle(base, c, cl) && cl.Etablissement == etablissement) return true;
  }
  return false;
}

std::uint32_t TAccesGroupes::ContratAucun(TNetBase* base) {
  IServicesGroupes* s = groupesAccesServices(base);
  return s != nullptr ? s->ContratDeCode("") : 0;
}

// The expected contract is worked out from the GEP divisions of the component classes and then
// compared with the group's own. With 1 as the contract of none, classes on contracts 4 and 4
// expect 4, and a group holding 4 conforms; classes on 4 and 6 disagree, so attendu goes back to 1
// and the answer is false.
bool TAccesGroupes::ContratConforme(TNetBase* base, std::uint32_t groupe, std::uint32_t& attendu) {
  const std::uint32_t aucun = ContratAucun(base);
  attendu = aucun;
  TypeGroupe g;
  if (!groupesAccesLire(base, groupe, g)) return false;
  IServicesGroupes* s = groupesAccesServices(base);
  for (std::uint32_t c : groupesAccesClasses(base, groupe)) {
    TypeClasse cl;
    if (!TAccesClasses::LireArticle(base, c, cl)) continue;
    // One class without a GEP division is enough to make the expectation undecidable, whatever the
    // classes before it gave; attendu is reset so that the caller does not see a half-built value.
    if (cl.DivisionGEP == 0) {
      attendu = aucun;
      return false;
    }
    // A division that does not exist gives no contract to compare, so the class has no say, unlike
    // a class with no division at all.
    if (s == nullptr || !s->DivisionGEPExiste(cl.DivisionGEP)) continue;
    const std::uint32_t contrat = s->ContratDeDivisionGEP(cl.DivisionGEP);
    if (attendu == aucun) {
      attendu = contrat;
    } else if (contrat != attendu) {
      attendu = aucun;
      return false;
    }
  }
  // A group whose contract is none does not conform here even when none is what is expected;
  // GroupesContratConformeCorrect accepts that case by itself.
  if (g.Contrat != aucun && g.Contrat == attendu) return true;
  const std::uint32_t code3 = s != nullptr ? s->ContratDeCode("3") : 0;
  // When the contract of code 3 is expected, another contract than none is accepted as well. If
  // code 3 is contract 7 and attendu is 7, a group holding 4 conforms while one holding none does
  // not. The test on code3 keeps a missing contract, read as 0, from matching.
  return attendu != aucun && g.Contrat != aucun && code3 != 0 && attendu == code3;
}

// Conformity is part of the answer: a group whose classes expect code 3 but whose own contract is
// none gives false.
bool TAccesGroupes::AttendContratDeCode3(TNetBase* base, std::uint32_t groupe) {
  std::uint32_t attendu = 0;
  IServicesGroupes* s = groupesAccesServices(base);
  const std::uint32_t code3 = s != nullptr ? s->ContratDeCode("3") : 0;
  return ContratConforme(base, groupe, attendu) && code3 != 0 && attendu == code3;
}

bool TAccesGroupes::VerifierContrats(TNetBase* base, TOptionsVerification* options) {
  IServicesGroupes* s = groupesAccesServices(base);
  // The services are asked in this order so that a missing interface ends the test before it is
  // used; true then means that the checks do not apply.
  if (s == nullptr || !s->BaseIssueDeSTSWEB() || !s->EtablissementPrincipalPrive()) return true;
  const bool corriger = options != nullptr && options->Avec(OV_AvecCorrection);
  TNetGenre* t = Table(base);
  bool juste = true;
  (void)PourChaque(base, 1, [&](std::uint32_t g) {
    // The checks are given the group number because the walk does not place the cursor on each
    // group. The table pointer needs no test of its own: with a null table PourChaque visits
    // nothing.
    if (GroupesContratConformeCorrect(t, nullptr, g) && GroupesContratExisteCorrect(t, nullptr, g)) return false;
    // The answer reports what was found, so it stays false even when the correction that follows
    // succeeds.
    juste = false;
    if (corriger) GroupesCorrigerContrat(t, g);
    return false;
  });
  return juste;
}

// A relation is looked up just when its bit is asked, which spares the other lists. Asking 4 + 8
// for a group that has courses but no components gives 4. The 1 passed to the relations is the
// resource genre of groups.
std::uint32_t TAccesGroupes::Utilisations(TNetBase* base, std::uint32_t groupe, std::uint32_t drapeaux) {
  std::uint32_t u = 0;
  if ((drapeaux & UtilisationGroupeVide) != 0 && EstVide(base, groupe)) u |= UtilisationGroupeVide;
  if ((drapeaux & UtilisationGroupeCours) != 0 && !TRelationCoursRessource::RelationsDeRessource(base, 1, groupe).empty())
    u |= UtilisationGroupeCours;
  if ((drapeaux & UtilisationGroupeComposantes) != 0 && TRelationGroupeComposante::NombreComposantesGroupe(base, groupe) != 0)
    u |= UtilisationGroupeComposantes;
  if ((drapeaux & UtilisationGroupeModifications) != 0 && !ModificationsDeRessource(base, 1, groupe).empty())
    u |= UtilisationGroupeModifications;
  if ((drapeaux & UtilisationGroupePublications) != 0 && !PublicationsDeRessource(base, 1, groupe).empty())
    u |= UtilisationGroupePublications;
  return u;
}

// ---------------------------------------------------------------------------
// Contract checks (verifier rows): the group conforms unless an expected contract that is
// not none is missed; a contract that is not 0 exists.

bool GroupesContratConformeCorrect(TNetGenre* table, const void*, std::uint32_t groupe) {
  TNetBase* base = table->GetBase();
  std::uint32_t attendu = 0;
  // ContratConforme also answers false when there is nothing to expect: group not readable, class
  // without division, classes that disagree. In those cases attendu is the contract of none, and
  // the second half of the test keeps them from being reported.
  return TAccesGroupes::ContratConforme(base, groupe, attendu) || attendu == TAccesGroupes::ContratAucun(base);
}
bool GroupesContratExisteCorrect(TNetGenre* table, const void*, std::uint32_t groupe) {
  TypeGroupe g;
  // An unreadable group and a contract of 0 pass, since there is no reference to look for.
  if (!groupesAccesLire(table->GetBase(), groupe, g) || g.Contrat == 0) return true;
  TNetGenre* contrats = TableDuGenre(table->GetBase(), "CONTRAT");
  // Without a contract table a contract other than 0 cannot be found, so the check fails.
  return contrats != nullptr && contrats->Existe(g.Contrat);
}
// Called for a verifier row, with the cursor expected on the record being checked; its number is
// taken from there and handed to the overload above.
bool GroupesContratConformeCorrect(TNetGenre* table, const void* article) {
  return GroupesContratConformeCorrect(table, article, TypeQo::ArticleCourant(table->Curseur()));
}
bool GroupesContratExisteCorrect(TNetGenre* table, const void* article) {
  return GroupesContratExisteCorrect(table, article, TypeQo::ArticleCourant(table->Curseur()));
}
// The expected contract, through the contract order.
void GroupesCorrigerContrat(TNetGenre* table, std::uint32_t numero) {
  // The answer of ContratConforme is ignored, because attendu is set on each of its paths. When
  // the classes disagree it is the contract of none, and that is what the group receives.
  std::uint32_t attendu = 0;
  (void)TAccesGroupes::ContratConforme(table->GetBase(), numero, attendu);
  TResultatParCode* r = nullptr;
  (void)ModifierContratGroupe(table->GetBase(), numero, attendu, &r);
  Liberer(r);
}

// ---------------------------------------------------------------------------
// Older layouts and merge

void CompleterGroupeAvant1101(void* memoire) { static_cast<TypeGroupe*>(memoire)->FormeLue = 1101; }

// A record read from the layout before 11.0.1 gets the empty contract of the base, written
// straight into the record table.
TResultat* ApresLectureGroupe(TNetGenre* table, std::uint32_t numero) {
  // The Completer of the layout is given the record's memory and no base, so it could not look the
  // contract up; that is done here, where the table is known.
  auto* g = reinterpret_cast<TypeGroupe*>(table->Article());
  // FormeLue is 0 for records that were not marked as coming from the oldest layout, which leaves
  // them untouched. The cursor must also stand on the group just read, as the change is made in
  // its current record.
  if (g == nullptr || g->FormeLue == 0 || TypeQo::ArticleCourant(table->Curseur()) != numero) return nullptr;
  g->Contrat = TAccesGroupes::ContratAucun(table->GetBase());
  // The mark is cleared before the record is written, so the completion is not done a second time
  // over a contract changed since.
  g->FormeLue = 0;
  (void)TypeQo::EcrireCourant(table->Curseur());
  return nullptr;
}

// One source group: its references translated (a level or a contract without correspondent
// leaves it out; a GEP group without one is dropped, or leaves it out when a base is
// converted); found again by name, else created marked extracted; its correspondence recorded.
TResultat* FusionnerGroupe(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (depuis == nullptr || table->Curseur() == nullptr) return nullptr;
  // A copy is worked on because the translations below replace the references in place, and the
  // source record must keep its own numbers.
  TypeGroupe modele = *static_cast<const TypeGroupe*>(source);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  // Position, ident and the working fields have a meaning in the source base alone, so they are
  // reset before the record serves as a model.
  modele.Position = 0;
  modele.Ident = 0;
  modele.FormeLue = 0;
  modele.Classe = modele.GroupeConserve = modele.GroupeAbsorbe = 0;
  modele.DomaineIdentification = {};
  // A reference of 0 needs no translation. The null result means that the group was left out, not
  // that the merge failed.
  if (modele.Niveau != 0 && !TraduireReferenceFusion(parametres, "NIVEAU", modele.Niveau)) return nullptr;
  if (modele.GroupeGEP != 0 && !TraduireReferenceFusion(parametres, "GROUPEGEP", modele.GroupeGEP)) {
    if (parametres->Genre == 3) return nullptr;
    modele.GroupeGEP = 0;
  }
  if (modele.Contrat != 0 && !TraduireReferenceFusion(parametres, "CONTRAT", modele.Contrat)) return nullptr;
  TNetBase* base = table->GetBase();
  TPositionGardee garde(table);
  // A group found by name keeps its own level, contract and other fields; nothing of the source is
  // copied over it, and the correspondence alone is recorded.
  std::uint32_t trouve = TAccesGroupes::ChercherParNom(base, LireTexteCourt(&modele.Nom));
  TResultat* echec = nullptr;
  if (trouve == 0) {
    TResultatParCode* r = nullptr;
    if (CreerGroupeSurModele(base, modele, &r, 0)) {
      // A successful creation leaves the new group current, which is how its number is known here.
      trouve = TypeQo::ArticleCourant(table->Curseur());
      TypeGroupe cree;
      // The record is read again before it is marked: modele still has 0 as ident and position,
      // and writing it back would overwrite those of the new record.
      if (TypeQo::LireArticle(table->Curseur(), trouve, &cree)) {
        cree.EstExtrait = 1;
        echec = table->Modifier(trouve, &cree);
      }
    } else {
      // The failure is handed to the caller, so r is set to null to keep the release below from
      // freeing it.
      echec = r;
      r = nullptr;
    }
    Liberer(r);
  }
  // Noted also when marking the new group failed, since the group does exist by then; a creation
  // that failed leaves trouve at 0 and records nothing.
  if (trouve != 0) parametres->Correspondances.NoterCorrespondanceFusion(depuis, numeroSource, trouve);
  return echec;
}

// ---------------------------------------------------------------------------
// Procedures

bool CreerGroupe(TNetBase* base, std::string_view nom, TResultatParCode** resultat, std::uint8_t mode) {
  // Creation does not go through groupesAccesExecuter, whose guard would put the old position
  // back, whereas the new group has to stay current for callers such as FusionnerGroupe.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TAccesGroupes::Table(base);
  if (t == nullptr) return false;
  TPossede<TOrdreDBReseauModal> ordre(CreerOrdreGenre(GenreTableGroupe, "TOrdreCreerGroupe", t, mode));
  if (ordre == nullptr) return false;
  ordre->SetChaine(0, platform::PremiersCaracteres(nom, LongueurNomGroupe));
  return ExecuterCreationGenre(ordre.release(), resultat);
}

bool CreerGroupeSurModele(TNetBase* base, const TypeGroupe& modele, TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TAccesGroupes::Table(base);
  if (t == nullptr) return false;
  TPossede<TOrdreDBReseauModal> ordre(CreerOrdreGenre(GenreTableGroupe, "TOrdreCreerGroupeSurModele", t, mode));
  // The cast gives null both when no order was created and when the order is not a creation, so
  // one test covers the two; TPossede keeps ownership until release.
  auto* c = dynamic_cast<TOrdreGenreCreation*>(ordre.get());
  if (c == nullptr) return false;
  const auto* octets = reinterpret_cast<const std::uint8_t*>(&modele);
  // The whole record travels as raw bytes, so the order must read it with the same TypeGroupe
  // layout.
  c->Modele.assign(octets, octets + sizeof modele);
  return ExecuterCreationGenre(ordre.release(), resultat);
}

bool SupprimerGroupe(TNetBase* base, std::uint32_t groupe, bool forcerSiParDefaut, TResultatParCode** resultat,
                     std::uint8_t mode) {
  return groupesAccesExecuter(base, "TOrdreSupprimerGroupe", groupe, resultat, mode,
                              [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcerSiParDefaut); });
}

bool SupprimerTousLesGroupes(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return groupesAccesExecuter(base, "TOrdreSupprimerTousLesGroupes", 0, resultat, mode, {});
}

bool ModifierNomGroupe(TNetBase* base, std::uint32_t groupe, std::string_view nom, TResultatParCode** resultat,
                       std::uint8_t mode) {
  return groupesAccesExecuter(base, "TOrdreModifierNomGroupe", groupe, resultat, mode, [&](TOrdreDBReseauModal* o) {
    o->SetChaine(0, platform::PremiersCaracteres(nom, LongueurNomGroupe));
  });
}

bool ModifierGroupeGEPGroupe(TNetBase* base, std::uint32_t groupe, std::uint32_t groupeGEP, TResultatParCode** resultat,
                             std::uint8_t mode) {
  return groupesAccesExecuter(base, "TOrdreModifierGroupeGEPGroupe", groupe, resultat, mode,
                              [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, groupeGEP); });
}

bool ModifierContratGroupe(TNetBase* base, std::uint32_t groupe, std::uint32_t contrat, TResultatParCode** resultat,
                           std::uint8_t mode) {
  return groupesAccesExecuter(base, "TOrdreModifierContratGroupe", groupe, resultat, mode,
                              [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, contrat); });
}

bool MettreAJourContratGroupe(TNetBase* base, std::uint32_t groupe, TResultatParCode** resultat, std::uint8_t mode) {
  return groupesAccesExecuter(base, "TOrdreMettreAJourContratGroupeSiNecessaire", groupe, resultat, mode, {});
}

// The class goes in as parameter 0 and the target stays 0: given as the target, its number would
// be looked up among the groups.
bool MettreAJourContratGroupeDeClasse(TNetBase* base, std::uint32_t classe, TResultatParCode** resultat,
                                      std::uint8_t mode) {
  return groupesAccesExecuter(base, "TOrdreMettreAJourContratGroupeDeClasse", 0, resultat, mode,
                              [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, classe); });
}

bool IdentifierGroupes(TNetBase* base, std::uint32_t conserve, const TypeDomaineHebdomadaire& semaines,
                       std::uint32_t absorbe, TResultatParCode** resultat, std::uint8_t mode) {
  return groupesAccesExecuter(base, "TOrdreIdentifierGroupes", 0, resultat, mode, [&](TOrdreDBReseauModal* o) {
    std::uint64_t v = 0;
    const auto* p = reinterpret_cast<const std::uint8_t*>(&semaines);
    // The first 7 bytes of the week set are packed low byte first, byte i landing at bit 8 * i.
    // Bytes 0x02 and 0x01 followed by zeros give 0x0102, that is 258. The top byte stays 0, so the
    // signed parameter is not negative.
    for (std::uint32_t i = 0; i < 7; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    o->SetCardinal(0, conserve);
    o->SetInt64(1, static_cast<std::int64_t>(v));
    o->SetCardinal(2, absorbe);
  });
}

bool LibererGroupeGEPDesGroupes(TNetBase* base, std::uint32_t groupeGEP, TResultatParCode** resultat,
                                std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  // 0 would match each group that mirrors no GEP group and run a useless order on all of them.
  if (groupeGEP == 0) return true;
  return TResultatParCode::Succes(RetirerGroupeGEPDeGroupes(base, TAccesGroupes::GroupesDeGroupeGEP(base, groupeGEP), mode),
                                  resultat);
}

// The orders run one group at a time and stop at the first failure; groups already handled are not
// put back here. In mode 1 each order is a check.
TResultat* RetirerGroupeGEPDeGroupes(TNetBase* base, const std::vector<std::uint32_t>& groupes, std::uint8_t mode) {
  for (std::uint32_t g : groupes) {
    TResultatParCode* r = nullptr;
    // An order can fail without giving a result, and a null return would then read as success, so
    // a result of code 4 naming the group is made in its place.
    if (!ModifierGroupeGEPGroupe(base, g, 0, &r, mode)) return r != nullptr ? r : Creer<TResultatParCode>(ModuleGroupe, 4, g);
  }
  return nullptr;
}

}  // namespace brevanor
