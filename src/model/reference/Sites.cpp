/*
 * Declares the site kind to the order framework and supplies the reads and orders that work on its
 * records. GenreSite gathers the fields, the name index, the order classes and the merge handler,
 * and InitialiserModuleSites registers it. The free functions towards the end create an order by
 * its class name, fill its numbered parameters and run it; siteCreerParDefaut, siteModifierNom and
 * siteSupprimer are the handlers of the classes that need more than their standard form. No record
 * carries a default mark: the default site is recognised by comparing names with the translated
 * one. Reads by number work on a copy, while those ending in Courant depend on the table's current
 * record.
 */
#include "model/reference/Sites.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TSi = TypeSite;
// These two values are ranks in siteChamps, where Ident is 0, so reordering that array means
// changing them too. The index key, the creation fields, the modification orders and the label
// field all go through them.
constexpr std::uint8_t siteChNom = 1;
constexpr std::uint8_t siteChCouleur = 2;

// The last offsets are those of the 40-byte network record: Ident at 0, the name in the 32 bytes
// from 4, the colour at 36. Position is absent because it is not carried, which puts each field 4
// bytes earlier than in memory (the colour is at 40 there).
constexpr std::array siteChamps{
    ChampEntier("Ident", offsetof(TSi, Ident), 0),
    ChampTexte("Nom", offsetof(TSi, Nom), 4, LargeurNomSite),
    ChampEntier("Couleur", offsetof(TSi, Couleur), 36),
};
constexpr std::array<std::uint8_t, 1> siteCle{siteChNom};
// The 3 is the index number that NumeroDeNom and siteFusionner pass to ChercherCle; the three
// places must agree.
constexpr std::array siteIndex{TIndexGenre{3, siteCle, true}};
constexpr std::array<const char*, 1> siteParDefaut{"WinEtatNomSiteDefaut"};
constexpr std::array siteDump{TElementDump{"Nom = '%s';", 1}, TElementDump{"Couleur = %8x;", 2}};

TNetGenre* siteTable(TOrdreDBReseauModal* o) { return TSite::Table(o->Base()); }

// A creation on a model of the kind, in the mode, its model set; nil without a table.
TOrdreGenreCreation* siteOrdreSurModele(TNetGenre* table, const TSi& modele, std::uint8_t mode) {
  // Callers pass the result of TSite::Table directly, so a missing table has to end here as a null
  // order rather than reach CreerOrdreGenre.
  if (table == nullptr) return nullptr;
  auto* o = static_cast<TOrdreGenreCreation*>(CreerOrdreGenre(GenreSite, "TOrdreCreerSiteSurModele", table, mode));
  if (o == nullptr) return nullptr;
  // The model travels as the raw bytes of the whole TypeSite, so the structure must stay copyable
  // byte by byte: a std::string member, for instance, would break this.
  const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
  o->Modele.assign(p, p + sizeof modele);
  return o;
}

// The default site when no site has its name: created on a model in this order's mode; its
// failure answers (144, 5, none).
TResultat* siteCreerParDefaut(TOrdreDBReseauModal* o) {
  TNetGenre* t = siteTable(o);
  if (t == nullptr) return nullptr;
  const std::string nom = TSite::NomParDefaut();
  // A site that already has the name counts as success, so running the order twice creates one
  // site and the second run changes nothing.
  if (TSite::NumeroDeNom(o->Base(), nom) != 0) return nullptr;
  TSi modele;
  EcrireTexteCourt(&modele.Nom, LargeurNomSite, nom);
  modele.Couleur = CouleurSiteParDefaut;
  TPossede<TOrdreGenreCreation> creation(siteOrdreSurModele(t, modele, o->GetMode()));
  TResultat* r = creation != nullptr ? creation->Executer() : Creer<TResultatParCode>(ModuleSite, 5, NumeroAucun);
  if (r == nullptr || !r->EstErreur()) return r;
  // The detailed failure is released and replaced by the general one; without the release the
  // first result would be lost, since nothing else holds it.
  Liberer(r);
  return Creer<TResultatParCode>(ModuleSite, 5, NumeroAucun);
}

// A new name: 37 when another site has it (the same site: nothing to do), 3 when missing, 4
// for the default site; then the field order of the form (the name cut to 30 characters).
TResultat* siteModifierNom(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  const std::string nom = TexteCoupe(o->GetChaine(0), LargeurNomSite);
  // Set inside the lambda and read after TraiterForme: a null result alone cannot tell a name that
  // needs writing from one that is already in place.
  bool inchange = false;
  TResultat* r = o->TraiterForme(ModuleSite, 4, n, [&] {
    TNetBase* base = o->Base();
    const std::uint32_t autre = TSite::NumeroDeNom(base, nom);
    // The site's own number is let through because the name search ignores case: renaming "Nord"
    // to "NORD" finds the site itself, which is not a duplicate.
    if (autre != 0 && autre != n) LeverErreurParCode(37, autre);
    if (siteTable(o) == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    if (TSite::EstSiteParDefaut(base, n)) LeverErreurParCode(4, n);
    // This comparison is exact, unlike the search above, so a change of case alone, "Nord" to
    // "NORD", is still written.
    inchange = TSite::NomSite(base, n) == nom;
  });
  if (r != nullptr || inchange) return r;
  return u->TraiterSelonForme();
}

// The courses of the site: each is given no site by the facade opened with the order's mode.
std::vector<std::uint32_t> siteCoursDuSite(TNetBase* base, std::uint32_t site) {
  // The numbers are gathered before any course is changed, because taking the site off a course
  // alters the very field this selection tests. Answering false lets the walk go on to the next
  // course.
  std::vector<std::uint32_t> cours;
  (void)TCours::PourChaqueSelon(base, [&](const TypeCours& c) { return c.Site == site; },
                                [&](std::uint32_t n) {
                                  cours.push_back(n);
                                  return false;
                                });
  return cours;
}

// The rooms of a deleted site go to the default site (none when there is none: their kind
// refuses it), refused (38) when the deleted site is the default one, which would leave them
// naming it; its travel times go. Both in the order's mode and transaction.
void siteSupprimerSallesEtTrajets(TOrdreDBReseauModal* o, std::uint32_t n) {
  TNetBase* base = o->Base();
  const std::vector<std::uint32_t> salles = ArticlesReferencant(TableDuGenre(base, "SALLE"), "Site", n);
  // The default site is looked up only when there are rooms to move. A forced deletion of the
  // default site therefore succeeds if it has no rooms, and is refused with 38 if it has some.
  if (!salles.empty()) {
    const std::uint32_t defaut = TSite::NumeroSiteParDefaut(base);
    if (defaut == n) LeverErreurParCode(38, n);
    ExecuterSurReferencants(o, "SALLE", "TOrdreModifierSiteTableauSalles", salles,
                            [defaut](TOrdreDBReseauModal* ordre) { DefinirNombreOrdre(ordre, 0, defaut); }, 9, n);
  }
  TNetGenre* trajets = TableDuGenre(base, "TRAJETSITE");
  // A travel time names two sites, so both ends are searched. One found by both searches is kept
  // once: A giving 1 and 2, and B giving 2 and 3, leaves 1, 2, 3, so that no record is deleted
  // twice.
  std::vector<std::uint32_t> numeros = ArticlesReferencant(trajets, "NumeroSiteA", n);
  for (std::uint32_t t : ArticlesReferencant(trajets, "NumeroSiteB", n))
    if (std::find(numeros.begin(), numeros.end(), t) == numeros.end()) numeros.push_back(t);
  ExecuterSurReferencants(o, "TRAJETSITE", "TOrdreSupprimerTableauDeTrajetsSite", numeros, {}, 9, n);
}

// Deleting a site: 3 when missing, 38 for the default site unless forced; every course that
// names it is given no site through the facade in the order's mode (none installed, or a
// refusal: 9); its rooms and travel times follow; then, unless checking only, the record goes. One order: the order path undoes
// it whole.
TResultat* siteSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleSite, 9, n, [&] {
    TNetBase* base = o->Base();
    if (siteTable(o) == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    // Boolean 0 is the forcing flag that SupprimerSite sets. It lifts this refusal only; the one
    // for rooms in siteSupprimerSallesEtTrajets still applies.
    if (!o->GetBooleen(0) && TSite::EstSiteParDefaut(base, n)) LeverErreurParCode(38, n);
    const std::vector<std::uint32_t> cours = siteCoursDuSite(base, n);
    // The facade is required only when a course names the site, so a base without a timetable
    // service can still delete a site that no course uses.
    if (!cours.empty()) {
      TContexteApplication* contexte = base->Contexte();
      IFacadeEmploiDuTemps* facade =
          contexte != nullptr ? ServicesEmploiDuTemps(*contexte, base->GetNumero()).Facade : nullptr;
      if (facade == nullptr) LeverErreurParCode(9, n);
      // The 0 passed as the site means none. The first course refused ends the whole deletion with
      // 9 on the site's number, not on the course's.
      for (std::uint32_t c : cours)
        if (!facade->ModifierSiteUnCours(o->GetMode(), c, 0, TypeDomaineHebdomadaire::AnneeEntiere()))
          LeverErreurParCode(9, n);
    }
    // This runs before the test on writing, so a check reports the refusals that come from the
    // rooms and travel times as well as those from the courses.
    siteSupprimerSallesEtTrajets(o, n);
    if (!o->AvecEcriture()) return;
    // The site is made current again because the course, room and travel time changes ran since
    // the first positioning, and the deletion must not depend on where they left the tables.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// A site of another base: the site of the same name here, or else a copy made on the source
// record; the merge's correspondences record which.
TResultat* siteFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  if (table->Curseur() == nullptr) return nullptr;
  TSi modele = *static_cast<const TSi*>(source);
  // Position and Ident belong to the source base; they are cleared so that the copy does not bring
  // them into this one.
  modele.Position = 0;
  modele.Ident = 0;
  // The length comes from another base's record, so it is bounded before the name is used as a
  // search key or copied into a new site.
  if (modele.Nom.Longueur > LargeurNomSite) modele.Nom.Longueur = LargeurNomSite;
  std::uint32_t trouve = 0;
  {
    // The guard has its own block so that the table's position is given back right after the
    // search, before a creation order works on the same table.
    TPositionGardee garde(table);
    trouve = table->ChercherCle(3, &modele);
  }
  if (trouve == 0) {
    TPossede<TOrdreGenreCreation> o(siteOrdreSurModele(table, modele, 0));
    if (o == nullptr) return nullptr;
    if (TResultat* r = o->Executer()) {
      // A failed creation stops the merge of this site with its error, before any correspondence
      // is noted; a result that is not an error is only released.
      if (r->EstErreur()) return r;
      Liberer(r);
    }
    trouve = o->GetNumeroCree();
  }
  auto* depuis = parametres != nullptr ? dynamic_cast<TNetGenre*>(parametres->TableSource) : nullptr;
  if (trouve != 0 && depuis != nullptr) {
    // The pair is keyed by the source table and the source record's number, which is what
    // TraduireSiteFusion later looks up. It is noted for a site found by name as well as for a
    // copied one, so references to either can be translated.
    parametres->Correspondances.NoterCorrespondanceFusion(depuis, TypeQo::ArticleCourant(source), trouve);
  }
  return nullptr;
}

using F = FormeOrdre;
constexpr std::span<const TChampGenre> siteC{siteChamps};
// The order of this list gives the parameter numbers of TOrdreCreerSite: name in 0, colour in 1,
// as CreerSite fills them.
constexpr std::array<std::uint8_t, 2> siteCreation{siteChNom, siteChCouleur};
// The class names are the strings given to CreerOrdreGenre and must match them exactly. The two
// array forms name the single-site order they rely on, and a last entry such as &siteSupprimer
// puts a handler in place of the form's own treatment. These rows point to GenreSite and GenreSite
// points back to them, which works because the header declares it first and both are
// constant-initialised.
constinit const TClasseOrdreGenre siteOrdres[] = {
    {"TOrdreCreerSitesParDefaut", &GenreSite, siteC, F::ParDefaut, -1, nullptr, nullptr, {}, &siteCreerParDefaut},
    {"TOrdreCreerSiteSurModele", &GenreSite, siteC, F::CreerSurModele},
    {"TOrdreCreerSite", &GenreSite, siteC, F::Creer, -1, nullptr, nullptr, siteCreation},
    {"TOrdreSupprimerSite", &GenreSite, siteC, F::Supprimer, -1, nullptr, nullptr, {}, &siteSupprimer},
    {"TOrdreSupprimerTableauDeSites", &GenreSite, siteC, F::SupprimerTableau, -1, nullptr, "TOrdreSupprimerSite"},
    {"TOrdreModifierNomSite", &GenreSite, siteC, F::ModifierChamp, siteChNom, "Nom", nullptr, {}, &siteModifierNom},
    {"TOrdreModifierCouleurSite", &GenreSite, siteC, F::ModifierChamp, siteChCouleur, "Couleur"},
    {"TOrdreModifierCouleurTableauSites", &GenreSite, siteC, F::ModifierChampTableau, siteChCouleur, "Couleur",
     "TOrdreModifierCouleurSite"},
};

bool siteAller(TNetBase* base, std::uint32_t site) {
  TNetGenre* t = TSite::Table(base);
  // Number 0 means no site, so a failed search passed here answers false without the table being
  // moved.
  return t != nullptr && site != 0 && t->AllerA(site);
}

TSi siteCourant(TNetBase* base) {
  TSi s;
  TNetGenre* t = TSite::Table(base);
  // Without a table or a current record the blank structure is returned, which is how the Courant
  // reads come to answer an empty name and colour 0.
  if (t != nullptr && TypeQo::ArticleCourant(t->Curseur()) != 0) std::memcpy(&s, t->Article(), sizeof s);
  return s;
}

std::string siteNomDe(const TSi& s) {
  // The bound is put on a copy, leaving the record as it was. A stored length of 40 would be read
  // as 30 characters instead of running past the field.
  TTexteCourt<LargeurNomSite> borne = s.Nom;
  if (borne.Longueur > LargeurNomSite) borne.Longueur = LargeurNomSite;
  return LireTexteCourt(&borne);
}

}  // namespace

constinit const TGenreTable GenreSite{
    .Nom = "SITE",
    .ClasseTable = "TNetSite",
    .Module = ModuleSite,
    .TailleMemoire = sizeof(TSi),
    .TailleReseau = 40,
    .Champs = siteChamps,
    .Index = siteIndex,
    .ParDefaut = siteParDefaut,
    .ChampLibelle = siteChNom,
    .Dump = siteDump,
    .Ordres = siteOrdres,
    .Fusionner = &siteFusionner,
    .DefautsALaCreation = true,
};

TNetGenre* TSite::Table(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreSite.Nom);
  // A table without a cursor is treated as no table, so callers that get a pointer from here can
  // use Curseur() without a second test.
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool TSite::Lire(TNetBase* base, std::uint32_t site, TypeSite& sortie) {
  TNetGenre* t = Table(base);
  return t != nullptr && site != 0 && TypeQo::LireArticle(t->Curseur(), site, &sortie);
}

bool TSite::Existe(TNetBase* base, std::uint32_t site) {
  TNetGenre* t = Table(base);
  return t != nullptr && site != 0 && t->Existe(site);
}

std::uint32_t TSite::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr ? t->NombreArticles() : 0;
}

// The name follows the translation in force at the time of the call, so a change of translation
// can change which site, if any, counts as the default one.
std::string TSite::NomParDefaut() {
  std::string nom;
  TraduireCle("WinEtatNomSiteDefaut", nom);
  return TexteCoupe(nom, LargeurNomSite);
}

std::uint32_t TSite::NumeroDeNom(TNetBase* base, std::string_view nom) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return 0;
  TSi cle;
  EcrireTexteCourt(&cle.Nom, LargeurNomSite, TexteCoupe(nom, LargeurNomSite));
  // The key search may move the table; the guard restores the position on return, which lets the
  // handlers and reads call this without losing the current site.
  TPositionGardee garde(t);
  return t->ChercherCle(3, &cle);
}

std::uint32_t TSite::NumeroSiteParDefaut(TNetBase* base) { return NumeroDeNom(base, NomParDefaut()); }

bool TSite::ChercherSiteParDefaut(TNetBase* base) { return siteAller(base, NumeroSiteParDefaut(base)); }
bool TSite::ChercherSiteParNom(TNetBase* base, std::string_view nom) { return siteAller(base, NumeroDeNom(base, nom)); }
bool TSite::ChercherSiteParIdent(TNetBase* base, std::uint32_t ident) {
  return siteAller(base, NumeroSiteDIdent(base, ident));
}

std::uint32_t TSite::IdentSite(TNetBase* base, std::uint32_t site) {
  return TNetQo::IdentDeNumeroDe(Table(base), site);
}

std::uint32_t TSite::NumeroSiteDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

std::string TSite::NomSite(TNetBase* base, std::uint32_t site) {
  TSi s;
  return Lire(base, site, s) ? siteNomDe(s) : std::string();
}

std::uint32_t TSite::CouleurSite(TNetBase* base, std::uint32_t site) {
  TSi s;
  return Lire(base, site, s) ? s.Couleur : 0;
}

std::string TSite::NomSiteCourant(TNetBase* base) { return siteNomDe(siteCourant(base)); }
std::uint32_t TSite::CouleurSiteCourant(TNetBase* base) { return siteCourant(base).Couleur; }

bool TSite::EstSiteParDefautCourant(TNetBase* base) {
  TNetGenre* t = Table(base);
  // The current record is tested first so that the blank name siteCourant gives for no record is
  // never taken for a site's name.
  return t != nullptr && TypeQo::ArticleCourant(t->Curseur()) != 0 && NomSiteCourant(base) == NomParDefaut();
}

bool TSite::EstSiteParDefaut(TNetBase* base, std::uint32_t site) {
  return Existe(base, site) && NomSite(base, site) == NomParDefaut();
}

bool TSite::PourChaqueSite(TNetBase* base, std::int32_t index,
                           const std::function<bool(std::uint32_t, const TypeSite&)>& visiteur) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  // All the numbers are taken before the first visit, so the visitor may change the table. With
  // sites 4, 7 and 9, if the visit of 4 deletes 7, reading 7 fails, it is skipped and 9 is still
  // visited; a site added meanwhile is not seen.
  std::vector<std::uint32_t> numeros;
  const std::uint32_t nombre = t->NombreArticles();
  for (std::uint32_t p = 1; p <= nombre; ++p) numeros.push_back(TypeQo::ArticleALaPosition(t->Curseur(), p, index));
  for (std::uint32_t n : numeros) {
    TSi s;
    if (n == 0 || !Lire(base, n, s)) continue;
    if (visiteur(n, s)) return true;
  }
  return false;
}

std::uint32_t TSite::SiteDuCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return 0;
  if (c.Site != 0) return c.Site;
  IRessourcesClasses* salles = RessourcesClasses(base);
  if (salles == nullptr) return 0;
  // A room without a site does not end the search: for rooms 12 (no site) and 15 (site 3), the
  // answer is 3. The weeks matter only here, since a course's own site has already been returned.
  for (const std::uint32_t salle :
       TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreSalle, semaines))
    if (const std::uint32_t site = salles->SiteDeSalle(salle); site != 0) return site;
  return 0;
}

std::uint32_t TSite::SiteDuCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines) {
  TNetGenre* t = TCours::Table(base);
  return t != nullptr && t->Curseur() != nullptr ? SiteDuCours(base, TypeQo::ArticleCourant(t->Curseur()), semaines)
                                                 : 0;
}

std::string TSite::TexteSite(TNetBase* base, std::uint32_t site, std::uint32_t champs, std::string_view suffixe,
                             std::int32_t retrait) {
  TNetGenre* t = Table(base);
  return t != nullptr ? DecrireArticle(t, site, champs, suffixe, retrait) : std::string();
}

std::string TSite::TexteSiteCourant(TNetBase* base, std::uint32_t champs, std::string_view suffixe,
                                    std::int32_t retrait) {
  TNetGenre* t = Table(base);
  return t != nullptr ? TexteSite(base, TypeQo::ArticleCourant(t->Curseur()), champs, suffixe, retrait)
                      : std::string();
}

bool CreerSiteSurModele(TNetBase* base, const TypeSite& modele, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreGenreCreation* o = siteOrdreSurModele(TSite::Table(base), modele, mode);
  // The caller's pointer is cleared when no order could be made, so that it does not keep an older
  // result; false with a null result means that nothing was run.
  if (o == nullptr && resultat != nullptr) *resultat = nullptr;
  return o != nullptr && ExecuterCreationGenre(o, resultat);
}

namespace {
// Shared path of the orders on one site: create the class in the mode, set the target, let the
// caller fill the parameters, then run. The callback is called before this returns, so the lambdas
// below may capture their arguments by reference.
bool siteUnitaire(TNetBase* base, const char* classe, std::uint32_t site,
                  const std::function<void(TOrdreDBReseauModal*)>& parametrer, TResultatParCode** resultat,
                  std::uint8_t mode) {
  TNetGenre* t = TSite::Table(base);
  auto* o = t != nullptr ? dynamic_cast<TOrdreDBReseauUnitaire*>(CreerOrdreGenre(GenreSite, classe, t, mode)) : nullptr;
  if (o == nullptr) {
    if (resultat != nullptr) *resultat = nullptr;
    return false;
  }
  o->SetNumeroCible(site);
  parametrer(o);
  return ExecuterOrdreGenre(o, resultat);
}
}  // namespace

bool SupprimerSite(TNetBase* base, std::uint32_t site, bool forcer, TResultatParCode** resultat, std::uint8_t mode) {
  return siteUnitaire(base, "TOrdreSupprimerSite", site, [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); },
                      resultat, mode);
}

bool ModifierNomSite(TNetBase* base, std::uint32_t site, std::string_view nom, TResultatParCode** resultat,
                     std::uint8_t mode) {
  // The name is passed whole; siteModifierNom cuts it before looking for duplicates.
  return siteUnitaire(base, "TOrdreModifierNomSite", site,
                      [&](TOrdreDBReseauModal* o) { o->SetChaine(0, std::string(nom)); }, resultat, mode);
}

bool CreerSite(TNetBase* base, std::string_view nom, std::uint32_t couleur, TResultatParCode** resultat,
               std::uint8_t mode) {
  TNetGenre* t = TSite::Table(base);
  TOrdreDBReseauModal* o = t != nullptr ? CreerOrdreGenre(GenreSite, "TOrdreCreerSite", t, mode) : nullptr;
  if (o != nullptr) {
    o->SetChaine(0, TexteCoupe(std::string(nom), LargeurNomSite));
    o->SetCardinal(1, couleur);
  } else if (resultat != nullptr) {
    *resultat = nullptr;
    return false;
  }
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}

bool ModifierCouleurSite(TNetBase* base, std::uint32_t site, std::uint32_t couleur, TResultatParCode** resultat,
                         std::uint8_t mode) {
  // The colour is parameter 0 here because this order changes a single field, whereas in CreerSite
  // it is parameter 1, after the name.
  return siteUnitaire(base, "TOrdreModifierCouleurSite", site,
                      [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, couleur); }, resultat, mode);
}

bool SupprimerSites(TNetBase* base, const std::vector<std::uint32_t>& sites, TResultatParCode** resultat,
                    std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreSite, base, "TOrdreSupprimerTableauDeSites", sites, resultat, mode);
}

bool ModifierCouleurSites(TNetBase* base, const std::vector<std::uint32_t>& sites, std::uint32_t couleur,
                          TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreSite, base, "TOrdreModifierCouleurTableauSites", sites, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, couleur); });
}

bool CreerSitesParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = TSite::Table(base);
  TOrdreDBReseauModal* o = t != nullptr ? CreerOrdreGenre(GenreSite, "TOrdreCreerSitesParDefaut", t, mode) : nullptr;
  if (o == nullptr) {
    if (resultat != nullptr) *resultat = nullptr;
    return false;
  }
  // Succeeds too when the default site already exists, since siteCreerParDefaut then answers no
  // error.
  return ExecuterOrdreGenre(o, resultat);
}

// The number is replaced in place: if the merge noted source site 8 as site 3, a caller passing 8
// gets 3. The sites must therefore be merged before the records that refer to them are translated.
bool TraduireSiteFusion(TNetParametresFusion* parametres, std::uint32_t& site) {
  TNetGenre* source = parametres != nullptr ? TSite::Table(parametres->BaseSource) : nullptr;
  return source != nullptr && parametres->Correspondances.EstCreee() &&
         parametres->Correspondances.TraduireNumeroFusion(site, source);
}

void InitialiserModuleSites() { (void)EnregistrerGenre(GenreSite); }

}  // namespace brevanor
