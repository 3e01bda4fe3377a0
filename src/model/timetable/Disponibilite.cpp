/*
 * Describes the availability records of teachers, classes, rooms and courses (fields, index,
 * checks, dump, orders) and provides the procedures that read, create, copy, change, delete and
 * merge them. A procedure builds an order, sets its parameters by index and hands it to
 * ExecuterOrdreGenre; the composite orders run further orders inside their Traiter. Reads by
 * article go through DisponibilitesDeArticle, which walks index 3. Article numbers belong to one
 * base, so the orders carrying them as parameters write idents instead and turn them back into
 * numbers after reading.
 */
#include "model/timetable/Disponibilite.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OptionsFusion.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TDispo = TypeDisponibilite;

// The tables of the kinds of article, by kind.
constexpr std::array<const char*, 4> dispoGenresArticles{"PROFESSEUR", "CLASSE", "SALLE", "COURS"};

// Positions of the fields in dispoChamps, used by the key, the dump, the checks and the orders.
// The two lists must stay in the same order.
enum : std::uint8_t { dispoIdent, dispoGenreArticle, dispoArticle, dispoDebut, dispoFin, dispoGenre, dispoDomaine };

// The article is required: an article 0 names no record (73 with 0).
constexpr TChampGenre dispoChampArticle() {
  // The table the number refers to depends on the record's own GenreArticle: with kind 2 it is
  // looked up in SALLE, with kind 3 in COURS.
  TChampGenre c = ChampReferenceSelon("NumeroArticle", offsetof(TDispo, NumeroArticle), 8, dispoGenreArticle,
                                      dispoGenresArticles, "Article inexistant", 73);
  c.Requise = true;
  return c;
}

// The number after each offsetof is the field's place in the network record. The week set starts
// at byte 21 and fills the record up to the 28 bytes of TailleReseau, so a field cannot be widened
// without moving the ones after it.
constexpr std::array dispoChamps{
    ChampEntier("Ident", offsetof(TDispo, Ident), 0),
    ChampEntier("GenreArticle", offsetof(TDispo, GenreArticle), 4, 1),
    dispoChampArticle(),
    ChampEntier("PlaceDebut", offsetof(TDispo, PlaceDebut), 12),
    ChampEntier("PlaceFin", offsetof(TDispo, PlaceFin), 16),
    ChampEntier("GenreDisponibilite", offsetof(TDispo, GenreDisponibilite), 20, 1),
    ChampSemaines("DomaineDisponibilite", offsetof(TDispo, DomaineDisponibilite), 21),
};
// Article kind first, then article, then availability kind: all the records of one article are
// neighbours in the index. DisponibilitesDeArticle depends on this to stop at the first record of
// another article.
constexpr std::array<std::uint8_t, 3> dispoCle{dispoGenreArticle, dispoArticle, dispoGenre};
// The 3 is the index number that DisponibilitesDeArticle passes to OuvrirCurseur; both must change
// together.
constexpr std::array dispoIndex{TIndexGenre{3, dispoCle, false}};
// The names of the kinds of article and of availability in dumps (none for the replacement
// kinds 3 and 4; a value beyond them shows its number).
std::string dispoTexteGenreArticle(std::uint32_t v) {
  static constexpr const char* noms[] = {"GA_Professeur", "GA_Classe", "GA_Salle", "GA_Cours"};
  return v < std::size(noms) ? noms[v] : std::to_string(v);
}
std::string dispoTexteGenre(std::uint32_t v) {
  static constexpr const char* noms[] = {"GD_Voeu", "GD_IndisponibiliteSouple", "GD_IndisponibiliteDure", "", ""};
  return v < std::size(noms) ? noms[v] : std::to_string(v);
}
// The article under the name of its kind.
constexpr const char* dispoFormatsArticle[] = {"Professeur = %d;", "Classe = %d;", "Salle = %d;", "Cours = %d;"};
constexpr std::array dispoDump{
    TElementDump{.Format = "GenreArticle = %s;", .Champ = dispoGenreArticle, .Texte = &dispoTexteGenreArticle},
    TElementDump{.Format = "NumeroArticle = %d;", .Champ = dispoArticle, .FormatsSelon = dispoFormatsArticle},
    TElementDump{"PlaceDebut = %d;", dispoDebut},
    TElementDump{"PlaceFin = %d;", dispoFin},
    TElementDump{.Format = "GenreDisponibilite = %s;", .Champ = dispoGenre, .Texte = &dispoTexteGenre},
    TElementDump{"DomaineDisponibilite = %s;", dispoDomaine},
};

// ---------------------------------------------------------------------------
// Checks of every availability

const TDispo& dispoDe(const void* article) { return *static_cast<const TDispo*>(article); }
// Places run from 0 to this count minus one, so the two place checks use a strict comparison.
std::uint32_t dispoPlacesSemaine(TNetGenre* table) { return GrilleDeBase(table->GetBase()).PlacesParSemaine(); }
constexpr TypeDomaineHebdomadaire dispoAnnee52 = TypeDomaineHebdomadaire::AnneeEntiere();

bool dispoGenreArticleCorrect(TNetGenre*, const void* a) { return dispoDe(a).GenreArticle < 4; }
bool dispoGenreCorrect(TNetGenre*, const void* a) { return dispoDe(a).GenreDisponibilite <= GD_RemplacementPriorite2; }
bool dispoDebutCorrect(TNetGenre* t, const void* a) { return dispoDe(a).PlaceDebut < dispoPlacesSemaine(t); }
bool dispoFinCorrect(TNetGenre* t, const void* a) { return dispoDe(a).PlaceFin < dispoPlacesSemaine(t); }
// Both ends belong to the range: an equal start and end is a valid range of one place.
bool dispoDebutEtFinCorrects(TNetGenre*, const void* a) { return dispoDe(a).PlaceDebut <= dispoDe(a).PlaceFin; }
bool dispoDomaineInf52Correct(TNetGenre*, const void* a) {
  // Nothing is left after taking the full year away exactly when every week lies within it.
  return (dispoDe(a).DomaineDisponibilite - dispoAnnee52).EstVide();
}
bool dispoDomaineCorrect(TNetGenre* t, const void* a) {
  // One week in common with the grid's frequency 0 set is enough; further weeks outside that set
  // do not make the record incorrect.
  return !(dispoDe(a).DomaineDisponibilite & DomaineFrequence(GrilleDeBase(t->GetBase()), 0)).EstVide();
}
bool dispoCoursFilsCorrect(TNetGenre* t, const void* a) {
  // The kind is tested first because the number of a teacher, class or room means nothing in the
  // course table.
  return dispoDe(a).GenreArticle != GA_Cours || !TCours::EstFils(t->GetBase(), dispoDe(a).NumeroArticle);
}
// The other availabilities equal to this one in every field but the position and ident.
std::vector<std::uint32_t> dispoDoublons(TNetGenre* t, const TDispo& d, std::uint32_t numero) {
  std::vector<std::uint32_t> doublons;
  // The interval 0 to 55 is wider than the year, so that records with weeks beyond 52 are compared
  // too. A record with an empty week set meets no interval and is not found here.
  for (std::uint32_t n : DisponibilitesDeArticle(t->GetBase(), d.GenreArticle, d.NumeroArticle,
                                                 TypeDomaineHebdomadaire::Intervalle(0, 55), d.GenreDisponibilite)) {
    TDispo autre;
    // The record itself is in the list of its article and must be left out, or it would count as
    // its own duplicate.
    if (n == numero || !TypeQo::LireArticle(t->Curseur(), n, &autre)) continue;
    if (autre.PlaceDebut == d.PlaceDebut && autre.PlaceFin == d.PlaceFin &&
        autre.DomaineDisponibilite == d.DomaineDisponibilite)
      doublons.push_back(n);
  }
  return doublons;
}
bool dispoSansDoublon(TNetGenre* t, const void* a) {
  // The record's own number is taken from the cursor, since the check receives only the contents.
  // The cursor must therefore stand on the record being checked; elsewhere the record would be
  // reported as a duplicate of itself.
  return dispoDoublons(t, dispoDe(a), TypeQo::ArticleCourant(t->Curseur())).empty();
}
// The current availability is kept, its duplicates go as one order.
void dispoCorrigerDoublons(TNetGenre* t, std::uint32_t numero) {
  TDispo d;
  // With equal records 4, 7 and 9, correcting 4 deletes 7 and 9; a later call for 7 can no longer
  // read it and ends here, which keeps record 4 from being deleted in its turn.
  if (!TypeQo::LireArticle(t->Curseur(), numero, &d)) return;
  // The result is asked for only to be released: a correction reports nothing to its caller.
  TResultatParCode* r = nullptr;
  (void)SupprimerDisponibilites(t->GetBase(), dispoDoublons(t, d, numero), &r, 0);
  Liberer(r);
}
// Weeks beyond 52 are cut; an availability left with none goes.
void dispoCorrigerDomaineInf52(TNetGenre* t, std::uint32_t numero) {
  TDispo d;
  if (!TypeQo::LireArticle(t->Curseur(), numero, &d)) return;
  // The set is cut before anything is written. If all its weeks lay beyond the year it becomes
  // empty, and the record is deleted, since an availability without weeks applies to nothing.
  const TypeDomaineHebdomadaire semaines = d.DomaineDisponibilite & dispoAnnee52;
  TResultatParCode* r = nullptr;
  if (semaines.EstVide())
    (void)SupprimerDisponibilite(t->GetBase(), numero, &r, 0);
  else
    (void)ModifierDomaineDisponibiliteNumero(t->GetBase(), numero, semaines, &r, 0);
  Liberer(r);
}

// The merge of one source availability (below).
TResultat* dispoFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres);

constexpr const char* dispoSupprimer = "TOrdreSupprimerDisponibilite";
// An entry with ClasseCorrection answers a failed check by deleting the record. The two entries
// with Corriger act otherwise: the week set is cut to the year, and the duplicates are deleted
// while the checked record stays. The cut stands before the check against the grid's weeks.
constexpr std::array dispoVerificateurs{
    TVerificateurGenre{.Champ = dispoGenreArticle, .ClasseCorrection = dispoSupprimer,
                       .Correct = &dispoGenreArticleCorrect, .Entete = "GenreArticle incorrect pour le Disponibilite "},
    TVerificateurGenre{.Champ = dispoGenre, .ClasseCorrection = dispoSupprimer, .Correct = &dispoGenreCorrect,
                       .Entete = "GenreDisponibilite incorrect pour le Disponibilite "},
    TVerificateurGenre{.Champ = dispoArticle, .ClasseCorrection = dispoSupprimer,
                       .Entete = "NumeroArticle incorrect pour le Disponibilite "},
    TVerificateurGenre{.Champ = dispoDebut, .ClasseCorrection = dispoSupprimer, .Correct = &dispoDebutCorrect,
                       .Entete = "PlaceDebut incorrect pour le Disponibilite "},
    TVerificateurGenre{.Champ = dispoFin, .ClasseCorrection = dispoSupprimer, .Correct = &dispoFinCorrect,
                       .Entete = "PlaceFin incorrect pour le Disponibilite "},
    TVerificateurGenre{.Champ = dispoFin, .ClasseCorrection = dispoSupprimer, .Correct = &dispoDebutEtFinCorrects,
                       .Entete = "PlaceDebut > PlaceFin pour le Disponibilite "},
    TVerificateurGenre{.Champ = dispoDomaine, .Correct = &dispoDomaineInf52Correct,
                       .Entete = "DomaineDisponibilite plus grand que domaine plein pour la Disponibilite ",
                       .Corriger = &dispoCorrigerDomaineInf52,
                       .TexteCorrection = "Correction DomaineDisponibilite plus grand que domaine plein pour la "
                                          "Disponibilite "},
    TVerificateurGenre{.Champ = dispoDomaine, .ClasseCorrection = dispoSupprimer, .Correct = &dispoDomaineCorrect,
                       .Entete = "DomaineDisponibilite incorrect pour le Disponibilite "},
    TVerificateurGenre{.Champ = dispoDebut, .Correct = &dispoSansDoublon,
                       .Entete = "Il existe des doublons pour la disponibilite ", .Corriger = &dispoCorrigerDoublons,
                       .TexteCorrection = "Correction doublons pour le Disponibilite "},
    TVerificateurGenre{.Champ = dispoArticle, .ClasseCorrection = dispoSupprimer, .Correct = &dispoCoursFilsCorrect,
                       .Entete = "Il existe des disponibilités affectées à un cours fils : Disponibilite "},
};

using F = FormeOrdre;
// The orders below need no class of their own: each is a name, a form and, for a change of field,
// the field concerned. The names are looked up as strings by dispoOrdre, and the array forms name
// the single order they apply to each element, so a renamed entry must be renamed in those places
// too.
constexpr std::span<const TChampGenre> dispoC{dispoChamps};
constinit const TClasseOrdreGenre dispoOrdres[] = {
    {"TOrdreCreerDisponibilitesParDefaut", &GenreDisponibilite, dispoC, F::ParDefaut},
    {"TOrdreCreerDisponibiliteSurModele", &GenreDisponibilite, dispoC, F::CreerSurModele},
    {"TOrdreSupprimerDisponibilite", &GenreDisponibilite, dispoC, F::Supprimer},
    {"TOrdreSupprimerTableauDeDisponibilites", &GenreDisponibilite, dispoC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerDisponibilite"},
    {"TOrdreModifierDomaineDisponibilite", &GenreDisponibilite, dispoC, F::ModifierChamp, dispoDomaine, "_Domaine"},
    {"TOrdreModifierDomaineTableauDisponibilites", &GenreDisponibilite, dispoC, F::ModifierChampTableau,
     dispoDomaine, "_Domaine", "TOrdreModifierDomaineDisponibilite"},
};

// The last number of each entry is the index used with SetCardinal, GetCardinal and SetInt64.
// OrdreCreerDisponibilite fills these indexes and Traiter reads them back, so an entry that moves
// must move in both, and in dispoIndexCreer for the article.
constexpr TProprieteDeclaree dispoProprietesCreer[] = {
    {"_GenreArticle", "CARDINAL", tkInteger, nullptr, true, 0},
    {"NumeroArticle", "CARDINAL", tkInteger, nullptr, true, 1},
    {"_GenreDisponibilite", "CARDINAL", tkInteger, nullptr, true, 2},
    {"PlaceDebut", "CARDINAL", tkInteger, nullptr, true, 3},
    {"PlaceFin", "CARDINAL", tkInteger, nullptr, true, 4},
    {"_DomaineDisponibilite", "Int64", tkInt64, nullptr, true, 5},
};
// Index 0 must stay the article kind: dispoConvertirArticles reads it there to know which table
// the numbers at 1 and 2 belong to.
constexpr TProprieteDeclaree dispoProprietesCopier[] = {
    {"_GenreArticle", "CARDINAL", tkInteger, nullptr, true, 0},
    {"NumeroArticleSrc", "CARDINAL", tkInteger, nullptr, true, 1},
    {"NumeroArticleDest", "CARDINAL", tkInteger, nullptr, true, 2},
};
// Shared by the single order and the array order, which copies indexes 0 and 1 straight across to
// the orders it creates.
constexpr TProprieteDeclaree dispoProprietesPlaces[] = {
    {"PlaceDebut", "CARDINAL", tkInteger, nullptr, true, 0},
    {"PlaceFin", "CARDINAL", tkInteger, nullptr, true, 1},
};
constexpr TProprieteDeclaree dispoProprietesStandards[] = {
    {"_GenreArticle", "CARDINAL", tkInteger, nullptr, true, 0},
};

// Null covers every failure: no base, a kind beyond 3, a table of another type, or a table without
// a cursor. Callers that get a table may use its cursor without testing it again.
TNetQo* dispoTableArticles(TNetBase* base, std::uint8_t genreArticle) {
  if (base == nullptr || genreArticle >= dispoGenresArticles.size()) return nullptr;
  auto* t = dynamic_cast<TNetQo*>(base->TableParNom(dispoGenresArticles[genreArticle]));
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The article parameters as idents on the wire: each value at the published index given,
// not 0, becomes the ident (before writing) or the number (after reading) of the article of
// the kind at index 0; one that converts to 0 sets the conversion error. The order keeps
// its numbers once written.
struct TDispoArticlesEcrits {
  // A scope guard: the constructor keeps the numbers and the destructor puts them back, also when
  // the writing in between throws. The index list is only referenced, so it must outlive the
  // guard; the constant arrays below do.
  TOrdreDBReseauModal* Ordre;
  // Room for two values, which is the most a list of indexes may name.
  std::array<std::uint32_t, 2> Gardes{};
  std::span<const std::int32_t> Index;
  TDispoArticlesEcrits(TOrdreDBReseauModal* ordre, std::span<const std::int32_t> index) : Ordre(ordre), Index(index) {
    for (std::size_t i = 0; i < Index.size(); ++i) Gardes[i] = Ordre->GetCardinal(Index[i]);
  }
  ~TDispoArticlesEcrits() {
    for (std::size_t i = 0; i < Index.size(); ++i) Ordre->SetCardinal(Index[i], Gardes[i]);
  }
};

void dispoConvertirArticles(TOrdreDBReseauModal* o, std::span<const std::int32_t> index, bool versIdent) {
  // The kind is read once, before the loop, and is the same for all the indexes: a copy has its
  // source and its destination in one table.
  const auto genre = static_cast<std::uint8_t>(o->GetCardinal(0));
  for (std::int32_t n : index) {
    const std::uint32_t v = o->GetCardinal(n);
    // 0 stands for no article; it stays 0 and raises no error.
    if (v == 0) continue;
    const std::uint32_t r = versIdent ? IdentArticleDisponibilite(o->Base(), genre, v)
                                      : NumeroArticleDisponibilite(o->Base(), genre, v);
    // The flag is what stops the order later: Traiter answers with code 11 when it is set, instead
    // of working on article 0.
    if (r == 0) o->SetErreurConversion(true);
    o->SetCardinal(n, r);
  }
}

// The article parameters of the two orders: index 1 for a creation, indexes 1 and 2 (source and
// destination) for a copy.
constexpr std::array<std::int32_t, 1> dispoIndexCreer{1};
constexpr std::array<std::int32_t, 2> dispoIndexCopier{1, 2};

// A new order of the kind on the table given.
TOrdreDBReseauModal* dispoOrdre(TNetQo* table, std::string_view classe, std::uint8_t mode,
                                TArrayOfNumero* tableau = nullptr) {
  return table != nullptr ? CreerOrdreGenre(GenreDisponibilite, classe, table, mode, tableau) : nullptr;
}

TOrdreGenreCreation* dispoOrdreSurModele(TNetQo* table, const TDispo& modele, std::uint8_t mode) {
  // The cast relies on the form CreerSurModele given to this name in dispoOrdres; another form
  // there would make it wrong.
  auto* o = static_cast<TOrdreGenreCreation*>(dispoOrdre(table, "TOrdreCreerDisponibiliteSurModele", mode));
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    // The whole record is copied byte by byte, Position and Ident included, so a caller starting
    // from an existing record has to clear them first. The order keeps its own copy, and the model
    // may be a local variable.
    o->Modele.assign(p, p + sizeof modele);
  }
  return o;
}

}  // namespace

// These orders have a class and a Traiter of their own, unlike the ones in dispoOrdres. Each is
// given the list of its published parameters; the two orders on places share one list.
BV_DEFINIR_CLASSE_COMPLETE(TOrdreCreerDisponibilite, TOrdreDBReseauCreation, ::brevanor::TClasse, dispoProprietesCreer)
BV_DEFINIR_CLASSE_COMPLETE(TOrdreCopierDisponibilitesArticle, TOrdreDBReseauModal, ::brevanor::TClasse,
                           dispoProprietesCopier)
BV_DEFINIR_CLASSE_COMPLETE(TOrdreModifierPlacesDisponibilite, TOrdreDBReseauUnitaire, ::brevanor::TClasse,
                           dispoProprietesPlaces)
BV_DEFINIR_CLASSE_COMPLETE(TOrdreModifierPlacesTableauDisponibilites, TOrdreDBReseauTableau, ::brevanor::TClasse,
                           dispoProprietesPlaces)
BV_DEFINIR_CLASSE_COMPLETE(TOrdreAffecterDisponibilitesStandardsATousLesArticles, TOrdreDBReseauModal,
                           ::brevanor::TClasse, dispoProprietesStandards)

constinit const TGenreTable GenreDisponibilite{
    .Nom = "DISPONIBILITE",
    .ClasseTable = "TNetDisponibilite",
    .Module = ModuleDisponibilite,
    .TailleMemoire = sizeof(TDispo),
    .TailleReseau = 28,
    .Champs = dispoChamps,
    .Index = dispoIndex,
    .Verificateurs = dispoVerificateurs,
    .Feminin = true,
    .Dump = dispoDump,
    .Ordres = dispoOrdres,
    .Fusionner = &dispoFusionner,
};

TNetGenre* TableDisponibilite(TNetBase* base) { return TableDuGenre(base, GenreDisponibilite.Nom); }

TypeDisponibilite InitialiserDisponibilite() { return {}; }

TNetQo* TableArticleDisponibilite(TNetBase* base, std::uint8_t genreArticle) {
  return dispoTableArticles(base, genreArticle);
}

std::uint8_t GenreRessourceDeGenreArticle(std::uint8_t genreArticle) {
  switch (genreArticle) {
    case GA_Classe: return 2;
    case GA_Salle: return 4;
    // Teachers are resource kind 0, but a course or an unknown kind ends here as well. A caller
    // must set courses aside first, as the standard availabilities do.
    default: return 0;
  }
}

std::uint32_t IdentArticleDisponibilite(TNetBase* base, std::uint8_t genreArticle, std::uint32_t numero) {
  TNetQo* t = dispoTableArticles(base, genreArticle);
  std::uint32_t ident = 0;
  // 0 serves as the failure value, both for a missing table and for a number without an ident;
  // dispoConvertirArticles treats it as a conversion error.
  return t != nullptr && t->IdentDeNumero(numero, ident) ? ident : 0;
}

std::uint32_t NumeroArticleDisponibilite(TNetBase* base, std::uint8_t genreArticle, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(dispoTableArticles(base, genreArticle), ident);
}

std::uint32_t ArticleCourantDuGenre(TNetBase* base, std::uint8_t genreArticle) {
  TNetQo* t = dispoTableArticles(base, genreArticle);
  if (t == nullptr) return 0;
  const std::uint32_t numero = TypeQo::ArticleCourant(t->Curseur());
  // The cursor may still hold the number of a record that no longer exists, so its existence is
  // tested before the number is given out.
  return numero != 0 && TypeQo::Existe(t->Curseur(), numero) ? numero : 0;
}

bool ExisteArticleDisponibilite(TNetBase* base, std::uint8_t genreArticle, std::uint32_t numero) {
  TNetQo* t = dispoTableArticles(base, genreArticle);
  return t != nullptr && numero != 0 && TypeQo::Existe(t->Curseur(), numero);
}

std::vector<std::uint32_t> DisponibilitesDeArticle(TNetBase* base, std::uint8_t genreArticle, std::uint32_t numero,
                                                   const TypeDomaineHebdomadaire& semaines,
                                                   std::int32_t genreDisponibilite) {
  std::vector<std::uint32_t> liste;
  TNetGenre* t = TableDisponibilite(base);
  if (t == nullptr || t->Curseur() == nullptr) return liste;
  // Only the article part of the key is filled in; the loop below then decides which records
  // count.
  TDispo cle;
  cle.GenreArticle = genreArticle;
  cle.NumeroArticle = numero;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), 3, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    const auto& a = *static_cast<const TDispo*>(article);
    // The end of the article's run in the index: nothing after it can belong to the article, so
    // the walk stops.
    if (a.GenreArticle != genreArticle || a.NumeroArticle != numero) break;
    // A negative kind accepts all of them. A record of another kind is passed over rather than
    // ending the walk, since the wanted kind may come later in the run.
    if (genreDisponibilite >= 0 && a.GenreDisponibilite != genreDisponibilite) continue;
    // One shared week is enough. A record with an empty week set is therefore not returned,
    // whatever weeks are asked for.
    if (!(a.DomaineDisponibilite & semaines).EstVide()) liste.push_back(curseur.Numero);
  }
  return liste;
}

std::uint32_t DisponibilitesAPlaceSurDomaine(TNetBase* base, std::uint8_t genreRessource, std::uint32_t ressource,
                                             std::uint32_t place, const TypeDomaineHebdomadaire& semaines) {
  // Resource kinds and article kinds are numbered differently: 2 and 3 both use the availabilities
  // of a class, and kind 1, like an unknown one, has none and gives 0.
  std::uint8_t genreArticle = 0;
  switch (genreRessource) {
    case 0: genreArticle = GA_Professeur; break;
    case 2:
    case 3: genreArticle = GA_Classe; break;
    case 4: genreArticle = GA_Salle; break;
    default: return 0;
  }
  TNetGenre* t = TableDisponibilite(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  const std::uint32_t article = NumeroPrincipalDisponibilite(base, genreRessource, ressource);
  std::int32_t plusForte = -1;
  for (const std::uint32_t n : DisponibilitesDeArticle(base, genreArticle, article, semaines)) {
    TDispo a;
    // A record that cannot be read or whose places do not fit the grid is ignored, so that it does
    // not influence the answer.
    if (!TypeQo::LireArticle(t->Curseur(), n, &a) || !PlacesDisponibiliteValides(base, a.PlaceDebut, a.PlaceFin)) continue;
    // Only kinds 0 to 2 (wish, soft, hard) take part, not the replacement kinds 3 and 4. Both ends
    // of the range count: with places 5 to 8, place 8 is covered and 9 is not.
    if (a.GenreDisponibilite > 2 || place < a.PlaceDebut || place > a.PlaceFin) continue;
    plusForte = std::max<std::int32_t>(plusForte, a.GenreDisponibilite);
  }
  // A single bit for the strongest kind: 28 for a wish, 29 for soft, 30 for hard. With a soft and
  // a hard availability on the same place, plusForte is 2 and the answer is 1 << 30.
  return plusForte < 0 ? 0 : (1u << (28 + plusForte));
}

// ---------------------------------------------------------------------------
// Creation from parameters

TOrdreCreerDisponibilite* OrdreCreerDisponibilite(TNetBase* base, const TypeDisponibilite& modele, std::uint8_t mode) {
  TNetGenre* t = TableDisponibilite(base);
  if (t == nullptr) return nullptr;
  auto* o = Creer<TOrdreCreerDisponibilite>(t, mode);
  o->SetCardinal(0, modele.GenreArticle);
  o->SetCardinal(1, modele.NumeroArticle);
  o->SetCardinal(2, modele.GenreDisponibilite);
  o->SetCardinal(3, modele.PlaceDebut);
  o->SetCardinal(4, modele.PlaceFin);
  // The week set travels as a 64-bit integer, the type declared for parameter 5; Traiter rebuilds
  // it with DepuisInt64. Position and Ident of the model are not passed on.
  o->SetInt64(5, TMethodesDomaine::VersInt64(modele.DomaineDisponibilite));
  return o;
}

void TOrdreCreerDisponibilite::SerialiserModeRequete(IFormatter* f) {
  // The guard has to be a named variable created before the conversion: it then holds the numbers
  // until the base class has written the idents, and puts them back on return. The order can still
  // be executed locally afterwards.
  TDispoArticlesEcrits gardes(this, dispoIndexCreer);
  dispoConvertirArticles(this, dispoIndexCreer, true);
  TOrdreDBReseauCreation::SerialiserModeRequete(f);
}

void TOrdreCreerDisponibilite::DeserialiserModeRequete(IFormatter* f) {
  // Reading comes first: the conversion needs the article kind and the ident that the base class
  // has just filled in.
  TOrdreDBReseauCreation::DeserialiserModeRequete(f);
  dispoConvertirArticles(this, dispoIndexCreer, false);
}

TResultat* TOrdreCreerDisponibilite::Traiter() {
  // Cleared before anything can fail, so that a second run does not show the number created by the
  // first.
  NumeroCree = 0;
  if (ErreurConversion) return Creer<TResultatParCode>(ModuleDisponibilite, 11, NumeroAucun);
  TDispo modele = InitialiserDisponibilite();
  modele.GenreArticle = static_cast<std::uint8_t>(GetCardinal(0));
  modele.NumeroArticle = GetCardinal(1);
  modele.GenreDisponibilite = static_cast<std::uint8_t>(GetCardinal(2));
  modele.PlaceDebut = GetCardinal(3);
  modele.PlaceFin = GetCardinal(4);
  modele.DomaineDisponibilite = TMethodesDomaine::DepuisInt64(GetInt64(5));
  // The actual creation is left to the order on a model, in the same mode. It is owned here until
  // the function returns, which lets the created number be read after its execution.
  TPossede<TOrdreGenreCreation> ordre(dispoOrdreSurModele(Table(), modele, Mode));
  if (!ordre) return Creer<TResultatParCode>(ModuleDisponibilite, 5, NumeroAucun);
  TResultat* r = ordre->Executer();
  NumeroCree = ordre->GetNumeroCree();
  return r;
}

// ---------------------------------------------------------------------------
// Copy of an article's availabilities

TOrdreCopierDisponibilitesArticle* OrdreCopierDisponibilitesArticle(TNetBase* base, std::uint8_t genreArticle,
                                                                    std::uint32_t source, std::uint32_t destination,
                                                                    std::uint8_t mode) {
  TNetGenre* t = TableDisponibilite(base);
  if (t == nullptr) return nullptr;
  auto* o = Creer<TOrdreCopierDisponibilitesArticle>(t, mode);
  o->SetCardinal(0, genreArticle);
  o->SetCardinal(1, source);
  o->SetCardinal(2, destination);
  return o;
}

void TOrdreCopierDisponibilitesArticle::SerialiserModeRequete(IFormatter* f) {
  TDispoArticlesEcrits gardes(this, dispoIndexCopier);
  dispoConvertirArticles(this, dispoIndexCopier, true);
  TOrdreDBReseauModal::SerialiserModeRequete(f);
}

void TOrdreCopierDisponibilitesArticle::DeserialiserModeRequete(IFormatter* f) {
  TOrdreDBReseauModal::DeserialiserModeRequete(f);
  dispoConvertirArticles(this, dispoIndexCopier, false);
}

TResultat* TOrdreCopierDisponibilitesArticle::Traiter() {
  auto* t = dynamic_cast<TNetGenre*>(Table());
  // Code 5 reports a missing table and code 11 an article that could not be converted; neither
  // copies anything.
  if (t == nullptr || t->Curseur() == nullptr) return Creer<TResultatParCode>(ModuleDisponibilite, 5, NumeroAucun);
  if (ErreurConversion) return Creer<TResultatParCode>(ModuleDisponibilite, 11, NumeroAucun);
  const auto genre = static_cast<std::uint8_t>(GetCardinal(0));
  const std::uint32_t destination = GetCardinal(2);
  TResultatParCode* cumul = nullptr;
  // AllerA moves the table to each source record, and the creations use the same table. The saved
  // position gives the caller back the record it was on.
  t->EmpilerPosition();
  // The list is complete before the first creation, so copies made along the way are not copied
  // again, even when source and destination are the same article. What the destination already has
  // is kept: a caller wanting a replacement deletes first.
  for (std::uint32_t n : DisponibilitesDeArticle(Base(), genre, GetCardinal(1), TypeDomaineHebdomadaire::AnneeEntiere())) {
    if (!t->AllerA(n)) continue;
    TDispo modele;
    // A copy of the record, because the changes below must not touch the table's own article.
    std::memcpy(&modele, t->Article(), sizeof modele);
    // Position and Ident belong to the source record and are cleared; the copy is a new record of
    // the destination article.
    modele.Position = 0;
    modele.Ident = 0;
    modele.NumeroArticle = destination;
    TOrdreGenreCreation* ordre = dispoOrdreSurModele(t, modele, Mode);
    (void)ordre->ExecuterEnLocalEtCumuler(0, cumul, ModuleDisponibilite, 5, NumeroAucun);
  }
  t->DepilerPosition();
  // Still null when the source has no availability to copy.
  return cumul;
}

// ---------------------------------------------------------------------------
// Places

TResultat* TOrdreModifierPlacesDisponibilite::Traiter() {
  return TraiterForme(ModuleDisponibilite, 4, NumeroCible, [this] {
    // The order of steps matters: the record is reached first, the permission to write tested
    // next, and only then is the buffer changed and written. When AvecEcriture says no, the order
    // ends with the record untouched.
    AllerAExistant(NumeroCible);
    if (!AvecEcriture()) return;
    auto* a = reinterpret_cast<TDispo*>(Tampon());
    a->PlaceDebut = GetCardinal(0);
    a->PlaceFin = GetCardinal(1);
    EcrireModification(NumeroCible);
  });
}

TOrdreDBReseauUnitaire* TOrdreModifierPlacesTableauDisponibilites::CreerOrdreUnitaire(std::uint8_t mode) {
  // A unit order is a separate object with its own parameters, so both places are handed over
  // here; without that it would not carry the range asked for.
  auto* o = Creer<TOrdreModifierPlacesDisponibilite>(TableOrdre, mode);
  o->SetNumeroCible(0);
  o->SetCardinal(0, GetCardinal(0));
  o->SetCardinal(1, GetCardinal(1));
  return o;
}

TOrdreDBReseauTableau* TOrdreModifierPlacesTableauDisponibilites::CreerCopieControle() {
  // The copy works on the same array of numbers, in mode 1, and like the unit orders it needs both
  // places handed over.
  auto* copie = Creer<TOrdreModifierPlacesTableauDisponibilites>(Tableau, TableOrdre, 1);
  copie->SetCardinal(0, GetCardinal(0));
  copie->SetCardinal(1, GetCardinal(1));
  return copie;
}

// ---------------------------------------------------------------------------
// Standard availabilities

TOrdreAffecterDisponibilitesStandardsATousLesArticles* OrdreAffecterDisponibilitesStandards(TNetBase* base,
                                                                                           std::uint8_t genreArticle,
                                                                                           std::uint8_t mode) {
  TNetGenre* t = TableDisponibilite(base);
  if (t == nullptr) return nullptr;
  auto* o = Creer<TOrdreAffecterDisponibilitesStandardsATousLesArticles>(t, mode);
  o->SetCardinal(0, genreArticle);
  return o;
}

TResultat* TOrdreAffecterDisponibilitesStandardsATousLesArticles::Traiter() {
  const auto genre = static_cast<std::uint8_t>(GetCardinal(0));
  // Courses have no standard availabilities. They must be stopped here, because
  // GenreRessourceDeGenreArticle would turn them into kind 0 and the loop would run over the
  // teachers.
  if (genre >= GA_Cours) return nullptr;
  return TraiterForme(ModuleDisponibilite, 5, NumeroAucun, [&] {
    IRessourcesClasses* ressources = RessourcesClasses(Base());
    if (ressources == nullptr || Table() == nullptr) return;
    const std::uint8_t genreRessource = GenreRessourceDeGenreArticle(genre);
    // The empty resource of the kind holds the standard availabilities: it is the source of all
    // the copies below.
    const std::uint32_t vide = ressources->NumeroVide(genreRessource);
    for (std::uint32_t article : ressources->ListeRessources(genreRessource)) {
      // The empty resource is left out because its own availabilities would be deleted before
      // being copied, losing the model for the rest. Undesignated teachers keep what they have.
      if (article == vide || (genreRessource == 0 && ressources->EstProfesseurNonDesigne(article))) continue;
      const std::vector<std::uint32_t> siennes =
          DisponibilitesDeArticle(Base(), genre, article, TypeDomaineHebdomadaire::AnneeEntiere());
      // The copy only adds, so the article's own availabilities go first; otherwise old and
      // standard ones would be mixed. An article with none needs no deletion order.
      if (!siennes.empty()) {
        // The array is owned by this block and lives until the deletion order has been executed.
        TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
        for (std::uint32_t n : siennes) tableau->Ajouter(n);
        dispoOrdre(Table(), "TOrdreSupprimerTableauDeDisponibilites", Mode, tableau.get())->ExecuterEnLocal();
      }
      OrdreCopierDisponibilitesArticle(Base(), genre, vide, article, Mode)->ExecuterEnLocal();
    }
  });
}

// ---------------------------------------------------------------------------
// Procedures

bool CreerDisponibiliteSurModele(TNetBase* base, const TypeDisponibilite& modele, TResultatParCode** resultat,
                                 std::uint8_t mode) {
  return ExecuterOrdreGenre(dispoOrdreSurModele(TableDisponibilite(base), modele, mode), resultat);
}

bool SupprimerDisponibilite(TNetBase* base, std::uint32_t disponibilite, TResultatParCode** resultat,
                            std::uint8_t mode) {
  // Cleared at once, so that a return without a table does not leave the caller with an old
  // pointer.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TableDisponibilite(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  t->EmpilerPosition();
  bool succes = false;
  // The deletion order is given no number: it works on the record the table stands on, hence the
  // move before it and the restored position after it. A number that cannot be reached gives code
  // 3 with that number.
  if (t->AllerA(disponibilite)) {
    TOrdreDBReseauModal* ordre = dispoOrdre(t, "TOrdreSupprimerDisponibilite", mode);
    ordre->SetBooleen(0, false);
    succes = ExecuterOrdreGenre(ordre, resultat);
  } else if (resultat != nullptr) {
    *resultat = Creer<TResultatParCode>(ModuleDisponibilite, 3, disponibilite);
  }
  t->DepilerPosition();
  return succes;
}

bool CopierDisponibilitesArticle(TNetBase* base, std::uint8_t genreArticle, std::uint32_t source,
                                 std::uint32_t destination, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(OrdreCopierDisponibilitesArticle(base, genreArticle, source, destination, mode), resultat);
}

bool AffecterDisponibilitesStandards(TNetBase* base, std::uint8_t genreArticle, TResultatParCode** resultat,
                                     std::uint8_t mode) {
  return ExecuterOrdreGenre(OrdreAffecterDisponibilitesStandards(base, genreArticle, mode), resultat);
}

bool ModifierPlacesDisponibilite(TNetBase* base, std::uint32_t debut, std::uint32_t fin, TResultatParCode** resultat,
                                 std::uint8_t mode) {
  TNetGenre* t = TableDisponibilite(base);
  TOrdreDBReseauModal* ordre = t != nullptr ? Creer<TOrdreModifierPlacesDisponibilite>(t, mode) : nullptr;
  // No target number is set here, whereas ModifierPlacesDisponibiliteNumero names its record
  // explicitly.
  if (ordre != nullptr) {
    ordre->SetCardinal(0, debut);
    ordre->SetCardinal(1, fin);
  }
  return ExecuterOrdreGenre(ordre, resultat);
}

bool ModifierPlacesDisponibiliteNumero(TNetBase* base, std::uint32_t disponibilite, std::uint32_t debut,
                                       std::uint32_t fin, TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TableDisponibilite(base);
  // A missing table and a missing record are answered alike, with code 3 and the number asked for.
  // Existence is tested before an order is created.
  if (t == nullptr || !t->Existe(disponibilite)) {
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModuleDisponibilite, 3, disponibilite);
    return false;
  }
  auto* ordre = Creer<TOrdreModifierPlacesDisponibilite>(t, mode);
  ordre->SetNumeroCible(disponibilite);
  ordre->SetCardinal(0, debut);
  ordre->SetCardinal(1, fin);
  return ExecuterOrdreGenre(ordre, resultat);
}

bool ModifierDomaineDisponibiliteNumero(TNetBase* base, std::uint32_t disponibilite,
                                        const TypeDomaineHebdomadaire& semaines, TResultatParCode** resultat,
                                        std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TableDisponibilite(base);
  TDispo d;
  if (t == nullptr || t->Curseur() == nullptr || !TypeQo::LireArticle(t->Curseur(), disponibilite, &d)) {
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModuleDisponibilite, 3, disponibilite);
    return false;
  }
  // The weeks are already the ones wanted: success without an order, and the result stays null.
  if (d.DomaineDisponibilite == semaines) return true;
  auto* ordre = static_cast<TOrdreDBReseauUnitaire*>(dispoOrdre(t, "TOrdreModifierDomaineDisponibilite", mode));
  // The cast gives access to SetNumeroCible; it relies on the single-record form ModifierChamp
  // listed under this name in dispoOrdres.
  ordre->SetNumeroCible(disponibilite);
  ordre->SetInt64(0, TMethodesDomaine::VersInt64(semaines));
  return ExecuterOrdreGenre(ordre, resultat);
}

bool ModifierDomaineDisponibilite(TNetBase* base, const TypeDomaineHebdomadaire& semaines, TResultatParCode** resultat,
                                  std::uint8_t mode) {
  TNetGenre* t = TableDisponibilite(base);
  // Without a table, a cursor or a current record the number is 0, and the function by number then
  // reports the failure.
  const std::uint32_t courante = t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  return ModifierDomaineDisponibiliteNumero(base, courante, semaines, resultat, mode);
}

bool SupprimerDisponibiliteCourante(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = TableDisponibilite(base);
  return SupprimerDisponibilite(base, t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0,
                                resultat, mode);
}

bool CreerDisponibilite(TNetBase* base, std::uint8_t genreArticle, std::uint32_t article, std::uint8_t genre,
                        const TypeDomaineHebdomadaire& semaines, std::uint32_t debut, std::uint32_t fin,
                        TResultatParCode** resultat, std::uint8_t mode) {
  TDispo modele = InitialiserDisponibilite();
  modele.GenreArticle = genreArticle;
  modele.NumeroArticle = article;
  modele.GenreDisponibilite = genre;
  modele.DomaineDisponibilite = semaines;
  modele.PlaceDebut = debut;
  modele.PlaceFin = fin;
  TNetGenre* t = TableDisponibilite(base);
  // Tested before the order is built because the table is needed again after the execution, to
  // look at the current record.
  if (t == nullptr) {
    if (resultat != nullptr) *resultat = nullptr;
    return false;
  }
  // Success takes three things: the order succeeded, the mode is not 1, and the table's current
  // record exists afterwards. In mode 1 the answer is thus false even when the order went well;
  // the result then tells the caller what happened.
  return ExecuterOrdreGenre(OrdreCreerDisponibilite(base, modele, mode), resultat) && mode != 1 &&
         t->Existe(TypeQo::ArticleCourant(t->Curseur()));
}

bool SupprimerDisponibilites(TNetBase* base, const std::vector<std::uint32_t>& disponibilites,
                             TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  // Nothing to delete counts as success, and no order is created. dispoCorrigerDoublons may call
  // with an empty list for this reason.
  if (disponibilites.empty()) return true;
  // The array stays owned by this function, and so remains valid until the order has been
  // executed.
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (std::uint32_t n : disponibilites) tableau->Ajouter(n);
  return ExecuterOrdreGenre(
      dispoOrdre(TableDisponibilite(base), "TOrdreSupprimerTableauDeDisponibilites", mode, tableau.get()), resultat);
}

// ---------------------------------------------------------------------------
// Merge of another base's availabilities

bool ConvertirPlagesEntreBases(TNetBase* source, TNetBase* destination, std::uint32_t debut, std::uint32_t fin,
                               std::uint32_t& debutCible, std::uint32_t& finCible, std::int32_t decalageHeures,
                               bool conversion, bool* enveloppe) {
  // Cleared before the first possible return, so a caller reading it after a failure sees false.
  if (enveloppe != nullptr) *enveloppe = false;
  if (source == nullptr || destination == nullptr || source->Contexte() == nullptr || fin < debut) return false;
  const TGrilleSemaine gs = GrilleDeBase(source), gd = GrilleDeBase(destination);
  // Both step counts are used as divisors or factors below; a grid without steps cannot be
  // converted.
  if (gs.PasParJour == 0 || gd.PasParJour == 0) return false;
  // A place is a worked day and a step in that day: with 10 steps a day, place 23 is step 3 of
  // worked day 2. Worked days skip the closed ones, so JourOuvreNumero is needed to get the real
  // weekday; 7 or more means there is none.
  const std::uint32_t jourDebut = debut / gs.PasParJour, jourFin = fin / gs.PasParJour;
  const std::uint32_t pasDebut = debut % gs.PasParJour, pasFin = fin % gs.PasParJour;
  const std::uint32_t js = JourOuvreNumero(gs, jourDebut), je = JourOuvreNumero(gs, jourFin);
  if (js >= 7 || je >= 7) return false;
  // The weekdays carried into the destination's week.
  const std::int32_t ecart = static_cast<std::int32_t>(gs.PremierJourSemaine) - static_cast<std::int32_t>(gd.PremierJourSemaine);
  // If the source week starts on day 1 and the destination week on day 0, the difference is 1 and
  // the source's weekday 0 becomes weekday 1 of the destination. The results may fall below 0 or
  // above 6 at this point.
  std::int32_t jd = static_cast<std::int32_t>(js) + ecart, jf = static_cast<std::int32_t>(je) + ecart;
  // In a conversion a weekday before the destination's first one is the same weekday at the
  // end of its week; a range from such a day to a day of the week wraps past the week's end.
  bool enveloppante = false;
  if (conversion) {
    // Tested before the 7 is added, while the sign still shows which end lies before the week.
    // With a difference of -1, weekdays 0 to 2 become -1 to 1: the start moves to 6, the end stays
    // at 1 and the range wraps. From -1 to -1 both move to 6 and nothing wraps.
    enveloppante = jd < 0 && jf >= 0;
    if (jd < 0) jd += 7;
    if (jf < 0) jf += 7;
  }
  // A day outside 0 to 6 counts as closed. Outside a conversion, the loops below therefore cut the
  // part of a range that sticks out of the destination's week: a start at -1 moves on to 0 or the
  // first open day after it.
  const auto ouvre = [&](std::int32_t j) { return j >= 0 && j <= 6 && gd.JourOuvre(static_cast<std::uint32_t>(j)); };
  bool debutDeplace = false, finDeplacee = false;
  // A closed start day moves forward to the next open one, and the range is given up once the
  // start passes the end. The flag makes the range begin on the first step of the new day.
  while (!ouvre(jd)) {
    ++jd;
    debutDeplace = true;
    // A wrapping start goes round once to the first day (the range then no longer wraps).
    if (jd > 6 && enveloppante) {
      jd = 0;
      enveloppante = false;
    }
    if (jd > 6 || (!enveloppante && jd > jf)) return false;
  }
  // The mirror of the loop above: the end moves back to an open day and then takes that day's last
  // step. A range whose days are all closed in the destination fails in one of the two loops.
  while (!ouvre(jf)) {
    --jf;
    finDeplacee = true;
    if (jf < 0 || (!enveloppante && jf < jd)) return false;
  }
  // Back from weekdays to worked days, the unit places are counted in: the index multiplied by the
  // steps per day gives the day's first place.
  const std::uint32_t indexDebut = NombreJoursOuvres(gd, static_cast<std::uint32_t>(jd));
  const std::uint32_t indexFin = NombreJoursOuvres(gd, static_cast<std::uint32_t>(jf));
  TContexteApplication& contexte = *source->Contexte();
  const std::int32_t ns = source->GetNumero(), nd = destination->GetNumero();
  // The offset counts hours of the destination's grid.
  const std::int64_t decalage = std::int64_t{decalageHeures} * gd.PasParHeure;
  // The start step converted and shifted, within the day or at its end (then the next day's
  // first place); a range from a day's first step keeps it under a later offset.
  std::int64_t pas = 0;
  // With 12 steps a day, a converted step 6 and an offset of 8 gives 14, brought back to 12, the
  // first place of the next worked day. With an offset of -8 it gives -2, brought back to 0.
  if (!debutDeplace && !(pasDebut == 0 && decalageHeures > 0))
    pas = std::clamp<std::int64_t>(
        TOutilDuree::ConvertirPasEntreBases(contexte, static_cast<std::int32_t>(pasDebut), ns, nd) + decalage, 0,
        gd.PasParJour);
  const std::uint64_t placeDebut = static_cast<std::uint64_t>(pas) + std::uint64_t{indexDebut} * gd.PasParJour;
  // A start pushed past the last worked day has no place left in the week.
  if (placeDebut >= gd.PlacesParSemaine()) return false;
  debutCible = static_cast<std::uint32_t>(placeDebut);
  // The end: the step after it converted and shifted, minus one; the day's last step when it
  // ended its day. Before the day's start it falls on the end of the worked day before.
  std::uint32_t jourCible = indexFin;
  std::int64_t pasCible = gd.PasParJour - 1;
  // The end is included in the range, so the step after it is what gets converted. If the
  // destination has twice as many steps an hour, an end at step 3 becomes 4, then 8, then 7, which
  // covers the whole of the old step. An end on the day's last step skips this and stays last,
  // whatever the offset.
  if (!finDeplacee && pasFin + 1 < gs.PasParJour) {
    pasCible =
        TOutilDuree::ConvertirPasEntreBases(contexte, static_cast<std::int32_t>(pasFin) + 1, ns, nd) + decalage - 1;
    if (pasCible < 0) {
      // No worked day lies before the first one, and without wrapping the end may not fall on a
      // day before the start's: the shifted range would be empty.
      if (jourCible == 0 || (!enveloppante && jourCible - 1 < indexDebut)) return false;
      --jourCible;
      pasCible = gd.PasParJour - 1;
    }
  }
  // A later offset may carry the end beyond its day; it is cut at the day's last step and does not
  // run into the next day.
  pasCible = std::min<std::int64_t>(pasCible, gd.PasParJour - 1);
  finCible = static_cast<std::uint32_t>(std::min<std::uint64_t>(
      static_cast<std::uint64_t>(pasCible) + std::uint64_t{jourCible} * gd.PasParJour, gd.PlacesParSemaine() - 1));
  if (enveloppe != nullptr) *enveloppe = enveloppante;
  // The start may have been pushed to the next day while the end was cut at its own, leaving the
  // end before the start: that is a failure. In a wrapping range the same order is normal, and the
  // caller has to split it.
  return finCible >= debutCible || enveloppante;
}

namespace {

TResultat* dispoFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // Decides whether one source availability is wanted in the destination, finds its article there
  // and leaves the import to ImporterDisponibiliteFusion. A null answer means the record is passed
  // over without an error.
  const TDispo a = *static_cast<const TDispo*>(source);
  TNetBase* base = table->GetBase();
  TNetBase* origine = parametres->BaseSource;
  if (a.GenreArticle > GA_Cours || origine == nullptr) return nullptr;
  TNetGenre* articlesSource = TableDuGenre(origine, dispoGenresArticles[a.GenreArticle]);
  std::uint32_t article = a.NumeroArticle;
  IRessourcesClasses* classes = RessourcesClasses(base);
  // With several calendars in the destination, a class's availability is taken only if the class
  // has the matching calendar there. A calendar or class that cannot be translated does not
  // exclude the record at this point.
  if (a.GenreArticle == GA_Classe && parametres->Genre != 3 && (parametres->Options & 1) != 0 &&
      TCalendrier::Nombre(base) > 1) {
    IRessourcesClasses* classesSource = RessourcesClasses(origine);
    std::uint32_t calendrier = classesSource != nullptr ? classesSource->Calendrier(2, a.NumeroArticle) : 0;
    // The translations change their argument in place. Working on a separate variable keeps
    // article at the source number, which the translation further down still needs.
    std::uint32_t classe = a.NumeroArticle;
    if (calendrier != 0 && TraduireCalendrierFusion(parametres, calendrier) && articlesSource != nullptr &&
        parametres->Correspondances.TraduireNumeroFusion(classe, articlesSource) &&
        (classes == nullptr || classes->Calendrier(2, classe) != calendrier))
      return nullptr;
  }
  if (articlesSource == nullptr || !parametres->Correspondances.TraduireNumeroFusion(article, articlesSource))
    return nullptr;
  TOptionsFusion* options = OptionsFusion(parametres);
  // In a merge on weeks, only classes of the chosen calendar are concerned; without options or
  // class information the match cannot be established and the record is left out.
  if (a.GenreArticle == GA_Classe && (parametres->Options & OptionFusionSurSemaines) != 0 &&
      (classes == nullptr || options == nullptr || classes->Calendrier(2, article) != options->Calendrier))
    return nullptr;
  // A room in a room group has the group's availabilities.
  if (a.GenreArticle == GA_Salle && TRelationSalles::GroupeDeSalle(origine, a.NumeroArticle) != 0) return nullptr;
  return ImporterDisponibiliteFusion(parametres, article, a);
}

}  // namespace

TResultat* ImporterDisponibiliteFusion(TNetParametresFusion* parametres, std::uint32_t article,
                                       const TypeDisponibilite& a) {
  // The destination base may be given directly or only through its table; the direct one is
  // preferred.
  TNetBase* base = parametres->BaseDestination != nullptr          ? parametres->BaseDestination
                   : parametres->TableDestination != nullptr ? parametres->TableDestination->GetBase()
                                                             : nullptr;
  TNetBase* origine = parametres->BaseSource;
  TNetGenre* table = TableDisponibilite(base);
  if (base == nullptr || origine == nullptr || table == nullptr) return nullptr;
  TOptionsFusion* options = OptionsFusion(parametres);
  TypeDomaineHebdomadaire semaines = a.DomaineDisponibilite;
  if ((parametres->Options & (OptionFusionDecalerSemaines | OptionFusionSurSemaines)) != 0) {
    const TGrilleSemaine gs = GrilleDeBase(origine), gd = GrilleDeBase(base);
    // A set equal to one of the source's three frequencies becomes the same frequency of the
    // destination, whose weeks may be distributed differently. Any other set keeps its weeks as
    // they are. The loop must stop at the first match, since the replaced set could equal a later
    // frequency of the source.
    for (std::uint32_t f = 0; f < 3; ++f)
      if (semaines == DomaineFrequence(gs, f)) {
        semaines = DomaineFrequence(gd, f);
        break;
      }
    // The restriction comes after the translation: a set already cut would no longer equal a
    // frequency.
    if (options != nullptr) semaines = semaines & options->Semaines;
  }
  std::uint32_t debut = 0, fin = 0;
  bool enveloppe = false;
  // No week left, or a range with no place in the destination, means there is nothing to import,
  // not an error. The wrapping form can appear only for merge kind 3, which asks for a conversion.
  if (semaines.EstVide() ||
      !ConvertirPlagesEntreBases(origine, base, a.PlaceDebut, a.PlaceFin, debut, fin,
                                 options != nullptr ? options->DecalagePas : 0, parametres->Genre == 3, &enveloppe))
    return nullptr;
  TResultatParCode* r = nullptr;
  // Keeps the table's position for the caller while records are added; it is given back on return.
  TPositionGardee position(table);
  // A range wrapping past the week's end: from the week's start to its end, and from its
  // start to the week's last place, both or neither.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> plages{{debut, fin}};
  // With 60 places a week, a start at 50 and an end at 11 become the ranges 0 to 11 and 50 to 59.
  if (enveloppe) plages = {{0, fin}, {debut, GrilleDeBase(base).PlacesParSemaine() - 1}};
  // Success gives null like a record passed over; a result goes back only when the adding failed.
  if (AjouterDisponibilites(base, a.GenreArticle, article, a.GenreDisponibilite, semaines, plages, &r)) return nullptr;
  return r;
}

// Makes the table kind and the order classes with their own Traiter known to the registries. The
// orders of dispoOrdres come with the table kind; a new class defined with
// BV_DEFINIR_CLASSE_COMPLETE needs a line of its own here.
void InitialiserModuleDisponibilite() {
  (void)EnregistrerGenre(GenreDisponibilite);
  EnregistrerClasse(TOrdreCreerDisponibilite::ClasseStatique());
  EnregistrerClasse(TOrdreCopierDisponibilitesArticle::ClasseStatique());
  EnregistrerClasse(TOrdreAffecterDisponibilitesStandardsATousLesArticles::ClasseStatique());
  EnregistrerClasse(TOrdreModifierPlacesDisponibilite::ClasseStatique());
  EnregistrerClasse(TOrdreModifierPlacesTableauDisponibilites::ClasseStatique());
}

}  // namespace brevanor
