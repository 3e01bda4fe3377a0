/*
 * Declares the table of relations that tie a course to a resource for a set of weeks, and answers
 * questions about them. The reads go through two indexes, one led by the course and one by the
 * resource, and share a single walk that stops as soon as the key's leading columns change. Writes
 * pass through the hooks of the kind: before and after a change they feed the resource and its
 * courses to the refresh lists kept in a state per base, which also holds the mask of the last
 * modification. A merge rebuilds each source relation through its wire form and creates it with
 * the ordinary creation order. Lookups that end in AllerA move the table's current record; the
 * listing methods return numbers and leave the choice to the caller.
 */
#include "model/timetable/relations/RelationCoursRessource.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/OptionsFusion.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/relations/HeuresServiceBase.h"
#include "model/timetable/relations/RessourcesRelationsBase.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TRCR = TypeRelationCoursRessource;

// Indexed by GenreRessource, in the same order as the failure texts and the dump labels below: 0
// selects "PROFESSEUR", 4 selects "SALLE". A change of order here would make stored references
// point into another table.
constexpr std::array<const char*, NombreGenresRessources> rcrGenresRessources{"PROFESSEUR", "GROUPE", "CLASSE",
                                                                                    "PARTIEDECLASSE", "SALLE"};
// Positions in rcrChamps, used by the index keys and the dump to name a field. The two lists must
// keep the same order: a field inserted in only one of them would shift every later key column.
enum : std::uint8_t {
  rcrChampIdent, rcrChampCours, rcrChampRessource, rcrChampGenre, rcrChampNomGroupe, rcrChampDomaine, rcrChampAlternance, rcrChampPonderation, rcrChampMatiere, rcrChampObligatoire
};
// The failure of a resource ident that names nothing, by genre, when a wire record is read.
constexpr std::array<const char*, NombreGenresRessources> rcrEchecsRessources{
    "Relation cours ressource: prof invalide", "Relation cours ressource: groupe invalide",
    "Relation cours ressource: classe invalide", "Relation cours ressource: partie invalide",
    "Relation cours ressource: salle invalide"};
// The resource has no fixed target table: its genre field selects one of the five names. The
// selector is given as a field position because the genre sits after the resource in the wire
// record, at 12 against 8.
constexpr TChampGenre rcrChampRessourceSelon() {
  TChampGenre c = ChampReferenceSelon("Ressource", offsetof(TRCR, Ressource), 8, rcrChampGenre, rcrGenresRessources,
                                      "Relation cours ressource: ressource invalide", 11);
  // A valid genre with an unknown resource fails with that genre's own text; for genre 2 it is the
  // class one.
  c.EchecsSelon = rcrEchecsRessources;
  // Covers a genre that selects none of the five tables, such as 5, where no text per genre
  // exists.
  c.EchecHorsSelection = "Relation cours ressource: genre invalide";
  return c;
}
// Each entry pairs the offset in memory with the offset on the wire, so the struct may be laid out
// differently from the network record. Position has no entry and therefore does not travel.
constexpr std::array rcrChamps{
    ChampEntier("Ident", offsetof(TRCR, Ident), 0),
    ChampReference("Cours", offsetof(TRCR, Cours), 4, "COURS", "Relation cours ressource: cours invalide", 11),
    rcrChampRessourceSelon(),
    ChampEntier("GenreRessource", offsetof(TRCR, GenreRessource), 12, 1),
    ChampTexte("NomGroupe", offsetof(TRCR, NomGroupe), 13, 16),
    ChampSemaines("DomaineRelation", offsetof(TRCR, DomaineRelation), 30),
    ChampReference("Alternance", offsetof(TRCR, Alternance), 40, "ALTERNANCE",
                   "Relation cours ressource: alternance invalide", 11),
    ChampReference("Ponderation", offsetof(TRCR, Ponderation), 44, "PONDERATION",
                   "Relation cours ressource: ponderation invalide", 11),
    ChampReference("Matiere", offsetof(TRCR, Matiere), 48, "MATIERE", "Relation cours ressource: matiere invalide", 11),
    ChampEntier("RessourceObligatoire", offsetof(TRCR, RessourceObligatoire), 52, 4),
};
// Serves the walks that start from a resource. A walk may fix the genre alone, genre and resource,
// or all three columns, but cannot skip one: relations of a given course whatever the resource
// need index 4.
constexpr std::array<std::uint8_t, 3> rcrCle3{rcrChampGenre, rcrChampRessource, rcrChampCours};
// Serves the walks that start from a course, with the same rule on leading columns: course, then
// course and genre, then all three.
constexpr std::array<std::uint8_t, 3> rcrCle4{rcrChampCours, rcrChampGenre, rcrChampRessource};
constexpr std::array<std::uint8_t, 2> rcrCle5{rcrChampGenre, rcrChampMatiere};
constexpr std::array<std::uint8_t, 1> rcrCle6{rcrChampNomGroupe};  // the locale comparison of texts
// The first value is the index number that callers pass to rcrParcourir, not the position in this
// array.
constexpr std::array rcrIndex{TIndexGenre{3, rcrCle3}, TIndexGenre{4, rcrCle4},
                                   TIndexGenre{5, rcrCle5}, TIndexGenre{6, rcrCle6}};

// What a base keeps for its relations: its services and the mask of the last modification.
struct TRcrBase {
  // Filled by other code through ServicesRelations; the pointers in it may be null, so
  // rcrRafraichir tests each one before use.
  TServicesRelations Services{};
  // Written before a modification and read after it. Creations and deletions leave it alone, so it
  // keeps describing the last modification.
  std::uint16_t Masque = 0;
};
using TRcrEtat = TEtatsParBase<TRcrBase>;
// Only the address of this variable is used, as the key that tells this extension of the context
// from others; its value is not read.
const char rcrCleExtension = 0;

// The base's state, made when missing (nil without a base or a context).
TRcrBase* rcrEtatDe(TNetBase* base) {
  // States are found by context and base number, so two bases of one context keep separate
  // services and masks. Callers must test for null.
  return base != nullptr && base->Contexte() != nullptr
             ? &TRcrEtat::Obtenir(*base->Contexte(), &rcrCleExtension, base->GetNumero())
             : nullptr;
}

bool rcrLireNumero(TNetGenre* t, std::uint32_t numero, TRCR& a) {
  // The record is reset first, so a failed read leaves default values rather than those of an
  // earlier call. Number 0 means no relation and is refused before the table is asked.
  a = TRCR{};
  return t != nullptr && t->Curseur() != nullptr && numero != 0 && TypeQo::LireArticle(t->Curseur(), numero, &a);
}

// The former record's or the new record's resource to the set of resources to refresh, and
// the normal teaching courses of it and of its relatives on the relation's weeks to the
// engine's list.
void rcrRafraichir(TNetBase* base, const TRCR& a) {
  // Called with the former record, the new one, or both in turn, because a relation moved to
  // another resource concerns the old resource as well as the new one.
  TRcrBase* e = rcrEtatDe(base);
  if (e == nullptr) return;
  const TServicesRelations& s = e->Services;
  // The two lists are independent: a base may have the set of resources without the list of
  // courses, or the reverse.
  if (s.RessourcesARafraichir != nullptr) s.RessourcesARafraichir->AjouterRessource(a.GenreRessource, a.Ressource);
  if (s.CoursAActualiser == nullptr) return;
  // The weeks are those of the relation, not of the resource visited: for a relation on weeks 1 to
  // 10, a relative's courses are sought on weeks 1 to 10 only.
  const auto ajouterCours = [&](std::uint8_t genre, std::uint32_t ressource) {
    (void)TRelationCoursRessource::PourChaqueCoursDeRessourceSurDomaine(
        base, genre, ressource, StatutCoursNormal, a.DomaineRelation, OptionsVisiteAucune,
        [&](const TVisiteCours& v) {
          s.CoursAActualiser->AjouterCours(v.Cours);
          return false;
        });
    return false;
  };
  // Without the resource services the relatives cannot be found, so only the courses of the
  // relation's own resource are added.
  if (s.Ressources != nullptr) {
    (void)s.Ressources->ParcourirRessourcesLiees(a.GenreRessource, a.Ressource, TOptionsRessourcesLiees{true, true, true},
                                                 ajouterCours);
  } else {
    (void)ajouterCours(a.GenreRessource, a.Ressource);
  }
}

// Runs while the table still holds the former record, the last moment at which the old resource
// and weeks can be read. Kind 0 has no former record to refresh and returns at once.
void rcrAvantModification(TNetGenre* table, std::int32_t genre, std::uint32_t numero, const void* nouveau) {
  TNetBase* base = table->GetBase();
  TRcrBase* e = rcrEtatDe(base);
  if (e == nullptr || genre == 0) return;
  TRCR ancien;
  if (!rcrLireNumero(table, numero, ancien)) return;
  // A deletion has no new record, so the old one is refreshed here and nouveau is not read.
  // rcrApresModification then does nothing for kind 2.
  if (genre == 2) {
    rcrRafraichir(base, ancien);
    return;
  }
  TRCR neuf;
  // The new record arrives as untyped bytes; it is copied into a local of the right type before
  // its fields are compared.
  std::memcpy(&neuf, nouveau, sizeof neuf);
  const std::uint16_t masque = TRelationCoursRessource::ChampsModifies(ancien, neuf);
  // Stored before the test below, since rcrApresModification needs the mask even when the old
  // record calls for no refresh.
  e->Masque = masque;
  if ((masque & MRAvantModification) != 0) rcrRafraichir(base, ancien);
}

void rcrApresModification(TNetGenre* table, std::int32_t genre, std::uint32_t numero) {
  TNetBase* base = table->GetBase();
  TRcrBase* e = rcrEtatDe(base);
  if (e == nullptr || genre == 2) return;
  // Only a modification consults the mask. A creation goes on whatever the mask holds, because the
  // value there belongs to an earlier modification.
  if (genre == 1 && (e->Masque & MRApresModification) == 0) return;
  TRCR neuf;
  if (rcrLireNumero(table, numero, neuf)) rcrRafraichir(base, neuf);
}

// A new relation: the default record's values.
void rcrInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  *static_cast<TRCR*>(modele) = TRelationCoursRessource::Initialiser(ordre->Base());
}

// The resource by its genre's name when shown by idents, the genre by its label.
constexpr const char* rcrDumpRessourceParIdent[] = {"Professeur = %d;", "Groupe = %d;", "Classe = %d;",
                                                     "PartieDeClasse = %d;", "Salle = %d;"};
constexpr const char* rcrDumpLibellesGenres[] = {"Professeur", "Groupe", "Classe", "PartieDeClasse", "Salle"};
// A genre beyond the labels, such as 5, gives an empty text instead of reading past the array.
std::string rcrTexteGenre(std::uint32_t genre) { return genre < std::size(rcrDumpLibellesGenres) ? rcrDumpLibellesGenres[genre] : ""; }
// The texts with %s take a formatted value, so the genre and the mandatory flag each come with a
// function that turns the number into text. The relation's own ident is not listed.
constexpr std::array rcrDump{
    TElementDump{"Cours = %d;", rcrChampCours},
    TElementDump{"Composante = %d;", rcrChampRessource, nullptr, rcrDumpRessourceParIdent},
    TElementDump{"GenreRessource = %s;", rcrChampGenre, &rcrTexteGenre},
    TElementDump{"NomGroupe = '%s';", rcrChampNomGroupe},
    TElementDump{"DomaineRelation = %s;", rcrChampDomaine},
    TElementDump{"Alternance = %d;", rcrChampAlternance},
    TElementDump{"Ponderation = %d;", rcrChampPonderation},
    TElementDump{"Matiere = %d;", rcrChampMatiere},
    TElementDump{"RessourceObligatoire = %s;", rcrChampObligatoire, &TexteBooleenDump},
};

// A walk of one index from a key while its leading columns stay those of the key.
template <typename Egal, typename Visite>
void rcrParcourir(TNetGenre* t, std::int32_t index, const TRCR& cle, Egal egal, Visite visite) {
  // A null table is accepted and visits nothing, which lets callers pass Table(base) untested and
  // return their empty list or 0.
  if (t == nullptr || t->Curseur() == nullptr) return;
  TypeCurseurQo curseur;
  // The walk starts from the key's place in the index. Columns that the caller leaves at 0 take
  // the lowest value, so key (genre 2, resource 0, course 0) in index 3 starts at the head of
  // genre 2.
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), index, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    const auto& a = *static_cast<const TRCR*>(article);
    // The first record that differs ends the walk, so egal may test only leading columns of the
    // index. A condition on weeks belongs in visite: tested here, it would drop the matching
    // relations that follow.
    if (!egal(a)) break;
    // visite returns true to stop and false to go on.
    if (visite(curseur.Numero, a)) break;
  }
}

// True when at least one week is common: weeks 1 to 10 and 10 to 20 meet on week 10. A relation
// with no weeks meets nothing, even the whole year.
bool rcrRencontre(const TRCR& a, const TypeDomaineHebdomadaire& d) { return !(a.DomaineRelation & d).EstVide(); }

// One key serves both indexes, each reading the columns it needs. Pass 0 for a column that the
// walk leaves free.
TRCR rcrCle(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  TRCR c;
  c.Cours = cours;
  c.GenreRessource = genre;
  c.Ressource = ressource;
  return c;
}

// Relations of a course (index 4), of a genre when genre < 5, that pass the filter.
template <typename Filtre>
std::vector<std::uint32_t> rcrRelationsDuCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre, Filtre filtre) {
  // A genre of 5 or more means every genre: the key then starts at genre 0 and only the course is
  // compared. With genre 2, the key is (course, 2, 0) and the walk ends at the first relation of
  // another genre.
  std::vector<std::uint32_t> liste;
  rcrParcourir(
      TRelationCoursRessource::Table(base), 4, rcrCle(cours, genre < NombreGenresRessources ? genre : 0, 0),
      [&](const TRCR& a) { return a.Cours == cours && (genre >= NombreGenresRessources || a.GenreRessource == genre); },
      [&](std::uint32_t n, const TRCR& a) {
        if (filtre(a)) liste.push_back(n);
        return false;
      });
  return liste;
}

// A source relation goes in on the course the merge copied, its other references found again
// in this base by ident (the weighting only when it has one); a relation whose course was not
// copied, or whose resource, alternation or subject has no counterpart, is not copied. When the
// merge takes some weeks only: a relation of a normal teaching course keeps only those weeks,
// and one whose weeks are not the whole year takes the empty alternation; otherwise the weeks of
// a replacement, cancellation or study-hall course must pass the merge's week check. It is
// created by the creation order on model, which becomes current, and its correspondence is
// recorded.
TResultat* rcrFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* destination = table->GetBase();
  TNetBase* origine = parametres->BaseSource;
  // Works on a copy, so the source base's record keeps its weeks and references.
  TRCR r = *static_cast<const TRCR*>(source);
  // Kept apart from r.Cours: this one is translated to the destination's number, while r.Cours
  // must stay the source's number for the status read below.
  std::uint32_t cours = r.Cours;
  if (destination == nullptr || destination->Contexte() == nullptr || TCours::Table(origine) == nullptr ||
      !TraduireCoursFusion(parametres, cours))
    return nullptr;
  const std::uint8_t statut = TCours::GetStatut(origine, r.Cours);
  TypeDomaineHebdomadaire semaines;
  const bool surSemaines = FusionSurSemaines(parametres, &semaines);
  // Judged on the source's weeks, before the cut below. A whole-year relation merged on weeks 1 to
  // 10 keeps its alternation, although its copy covers ten weeks only; one on weeks 1 to 20 takes
  // the empty alternation.
  const bool sansAlternance = surSemaines && r.DomaineRelation != TypeDomaineHebdomadaire::AnneeEntiere();
  if (surSemaines && statut == SC_EnseignementNormal)
    r.DomaineRelation = r.DomaineRelation & semaines;
  else if (statut >= SC_Remplacement && statut <= SC_Permanence && !DecalerDomaineFusion(parametres, r.DomaineRelation))
    return nullptr;
  if (sansAlternance) r.Alternance = 0;  // travels as none: the empty alternation is given below
  r.Cours = 0;  // travels as none: its counterpart is the merge's
  std::array<std::uint8_t, TailleReseauRelationCoursRessource> reseau{};
  TRCR copie;
  // Record numbers differ between bases, but idents can be matched. Writing to the wire form with
  // the source base and reading it back with the destination turns each reference into the
  // destination's number, or fails and leaves the relation out.
  if (!ConvertirVersReseau(GenreRelationCoursRessource, origine, &r, reseau.data()) ||
      !ConvertirVersMemoire(GenreRelationCoursRessource, destination, reseau.data(), &copie))
    return nullptr;
  // Set only after the conversion, which has produced a record without a course.
  copie.Cours = cours;
  if (sansAlternance) copie.Alternance = TAlternance::NumeroVide(destination);
  // Position and ident belong to the source base's record and must not be carried into a new one.
  copie.Position = 0;
  copie.Ident = 0;
  TResultat* resultat = nullptr;
  const std::uint32_t cree =
      CreerRelationCoursRessource(destination->Contexte(), destination->GetNumero(), copie, &resultat);
  // Recorded for the kinds that name relations (the precision entries).
  if (cree != 0 && parametres->TableSource != nullptr) {
    // Pairs the source's current record number with the new number, so that entries naming the old
    // relation can be pointed to the new one.
    parametres->Correspondances.NoterCorrespondanceFusion(parametres->TableSource, TypeQo::ArticleCourant(source),
                                                          cree);
  }
  // Null also comes back for a relation left out above, so the caller cannot tell a skipped
  // relation from this value alone.
  return resultat;
}

// The base's services of the relations: the service hours' references and durations, and the
// resources' simultaneous counts and relatives.
void rcrApresDeclaration(TNetGenre* table) {
  InstallerServicesHeuresBase(table);
  InstallerRessourcesRelationsBase(table);
}

}  // namespace

// Being constinit, the table is complete before any dynamic initialisation runs, so its fields,
// indexes and hooks do not depend on the order in which source files are initialised.
constinit const TGenreTable GenreRelationCoursRessource{
    .Nom = "RELATIONCOURSRESSOURCE",
    .ClasseTable = "TNetRelationCoursRessource",
    .Module = ModuleRelationCoursRessource,
    .TailleMemoire = sizeof(TRCR),
    .TailleReseau = TailleReseauRelationCoursRessource,
    .Champs = rcrChamps,
    .Index = rcrIndex,
    .Feminin = true,
    .Dump = rcrDump,
    .InitialiserModele = &rcrInitialiserModele,
    .ApresDeclaration = &rcrApresDeclaration,
    .ApresChangement = &rcrApresModification,
    .Fusionner = &rcrFusionner,
    .AvantModification = &rcrAvantModification,
};

// Gives access to the same state that the hooks read, made on first use. Services placed here take
// effect at the next change of a relation.
TServicesRelations& ServicesRelations(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TRcrEtat::Obtenir(contexte, &rcrCleExtension, numeroBase).Services;
}

// Returns a table only when its cursor exists, so a non-null result can be used with Curseur()
// without another test.
TNetGenre* TRelationCoursRessource::Table(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreRelationCoursRessource);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// By default a relation covers the whole year and its resource is mandatory. The empty alternation
// and subject come from the timetable services; without them both fields keep the struct's
// defaults.
TypeRelationCoursRessource TRelationCoursRessource::Initialiser(TNetBase* base) {
  TRCR a;
  a.DomaineRelation = TypeDomaineHebdomadaire::AnneeEntiere();
  a.RessourceObligatoire = 1;
  if (base != nullptr && base->Contexte() != nullptr) {
    if (IReferencesEmploiDuTemps* r = ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).References) {
      a.Alternance = r->AlternanceVide();
      a.Matiere = r->MatiereVide();
    }
  }
  return a;
}

// One bit per differing field; identical records give 0. Ident and Position are not compared, so a
// change to them alone goes unnoticed.
std::uint16_t TRelationCoursRessource::ChampsModifies(const TRCR& a, const TRCR& b) {
  std::uint16_t m = 0;
  if (a.Cours != b.Cours) m |= MRCours;
  if (a.Ressource != b.Ressource) m |= MRRessource;
  if (a.GenreRessource != b.GenreRessource) m |= MRGenre;
  // Only the characters within the length count, so bytes left over from a longer former name do
  // not mark the name as changed. The lengths are compared first, which keeps memcmp to a size
  // valid for both.
  if (a.NomGroupe.Longueur != b.NomGroupe.Longueur ||
      std::memcmp(a.NomGroupe.Caracteres, b.NomGroupe.Caracteres, a.NomGroupe.Longueur) != 0)
    m |= MRNomGroupe;
  if (!(a.DomaineRelation == b.DomaineRelation)) m |= MRDomaine;
  if (a.Alternance != b.Alternance) m |= MRAlternance;
  if (a.Ponderation != b.Ponderation) m |= MRPonderation;
  if (a.Matiere != b.Matiere) m |= MRMatiere;
  if (a.RessourceObligatoire != b.RessourceObligatoire) m |= MRObligatoire;
  return m;
}

// Gives 0 when the base has no state, the same answer as when no field changed.
std::uint16_t TRelationCoursRessource::DernierMasque(TNetBase* base) {
  const TRcrBase* e = rcrEtatDe(base);
  return e != nullptr ? e->Masque : 0;
}

bool TRelationCoursRessource::Lire(TNetBase* base, std::uint32_t relation, TRCR& article) {
  return rcrLireNumero(Table(base), relation, article);
}

// Each generated getter reads the whole record for one field. When several fields of a relation
// are needed, a single Lire avoids the repeated reads.
#define BV_RELATION_CHAMP(Nom, Type, Champ, Defaut)                            \
  Type TRelationCoursRessource::Nom(TNetBase* base, std::uint32_t relation) { \
    TRCR a;                                                                   \
    return Lire(base, relation, a) ? a.Champ : Defaut;                        \
  }
BV_RELATION_CHAMP(GetNumeroCours, std::uint32_t, Cours, 0u)
BV_RELATION_CHAMP(GetNumeroRessource, std::uint32_t, Ressource, 0u)
BV_RELATION_CHAMP(GetGenreRessource, std::uint8_t, GenreRessource, std::uint8_t{GenreGroupe})
BV_RELATION_CHAMP(GetNumeroMatiere, std::uint32_t, Matiere, 0u)
BV_RELATION_CHAMP(GetNumeroPonderation, std::uint32_t, Ponderation, 0u)
BV_RELATION_CHAMP(GetNumeroAlternance, std::uint32_t, Alternance, 0u)
BV_RELATION_CHAMP(GetDomaine, TypeDomaineHebdomadaire, DomaineRelation, TypeDomaineHebdomadaire{})
BV_RELATION_CHAMP(GetIdent, std::uint32_t, Ident, 0u)
#undef BV_RELATION_CHAMP

bool TRelationCoursRessource::GetRessource(TNetBase* base, std::uint32_t relation, std::uint8_t& genre,
                                           std::uint32_t& ressource) {
  // On failure the outputs are still set, to the group genre and resource 0. The genre alone
  // therefore cannot show that the relation is missing: test the return value.
  TRCR a;
  const bool ok = Lire(base, relation, a);
  genre = ok ? a.GenreRessource : static_cast<std::uint8_t>(GenreGroupe);
  ressource = ok ? a.Ressource : 0;
  return ok;
}

std::string TRelationCoursRessource::GetNomGroupe(TNetBase* base, std::uint32_t relation) {
  TRCR a;
  return Lire(base, relation, a) ? LireTexteCourt(&a.NomGroupe) : std::string();
}

std::uint32_t TRelationCoursRessource::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

bool TRelationCoursRessource::ExisteNumero(TNetBase* base, std::uint32_t relation) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(relation);
}

std::uint32_t TRelationCoursRessource::Courante(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
}

std::uint32_t TRelationCoursRessource::NumeroRelation(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                                      std::uint32_t ressource) {
  // A course and a resource may be tied by several relations on different weeks; this gives the
  // first in index order. RelationsDuCoursPourRessource lists them all.
  std::uint32_t trouve = 0;
  rcrParcourir(
      Table(base), 4, rcrCle(cours, genre, ressource),
      [&](const TRCR& a) { return a.Cours == cours && a.GenreRessource == genre && a.Ressource == ressource; },
      [&](std::uint32_t n, const TRCR&) {
        trouve = n;
        return true;
      });
  return trouve;
}

bool TRelationCoursRessource::Existe(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  // More than a test: on success the relation found becomes the table's current one, so a caller
  // that relies on the current record must save it first. Table(base) cannot be null here, as a
  // non-zero number came from it.
  const std::uint32_t n = NumeroRelation(base, cours, genre, ressource);
  return n != 0 && Table(base)->AllerA(n);
}

bool TRelationCoursRessource::ChercherParRessourceEtCours(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                          std::uint32_t cours) {
  // Finds the same triple as Existe by way of index 3, and likewise makes the relation current.
  std::uint32_t trouve = 0;
  rcrParcourir(
      Table(base), 3, rcrCle(cours, genre, ressource),
      [&](const TRCR& a) { return a.Cours == cours && a.GenreRessource == genre && a.Ressource == ressource; },
      [&](std::uint32_t n, const TRCR&) {
        trouve = n;
        return true;
      });
  return trouve != 0 && Table(base)->AllerA(trouve);
}

bool TRelationCoursRessource::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  TNetGenre* t = Table(base);
  return t != nullptr && ident != 0 && t->AllerAIdent(ident);
}

bool TRelationCoursRessource::AllerANiemeRelation(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                  std::uint32_t cours, const TypeDomaineHebdomadaire& domaine,
                                                  std::uint32_t rang) {
  // The rank starts at 1 and counts only relations that share a week with the domain. For
  // relations on weeks 1 to 5, 6 to 10 and 3 to 8 and the domain week 4, rank 2 is the third one.
  // Rank 0 finds nothing.
  std::uint32_t compte = 0, trouve = 0;
  rcrParcourir(
      Table(base), 3, rcrCle(cours, genre, ressource),
      [&](const TRCR& a) { return a.Cours == cours && a.GenreRessource == genre && a.Ressource == ressource; },
      [&](std::uint32_t n, const TRCR& a) {
        if (rcrRencontre(a, domaine) && ++compte == rang) trouve = n;
        return trouve != 0;
      });
  return trouve != 0 && Table(base)->AllerA(trouve);
}

bool TRelationCoursRessource::NombreAtteintSurDomaine(TNetBase* base, std::uint8_t genre, std::uint32_t cours,
                                                      std::uint32_t nombre, const TypeDomaineHebdomadaire& domaine) {
  // Stops at the relation that brings the count to nombre, so a long course is not read to its
  // end. Asking for 0 returns false, since the first comparison is made with a count of 1.
  std::uint32_t compte = 0, dernier = 0;
  bool atteint = false;
  rcrParcourir(
      Table(base), 4, rcrCle(cours, genre, 0), [&](const TRCR& a) { return a.Cours == cours && a.GenreRessource == genre; },
      [&](std::uint32_t n, const TRCR& a) {
        // Noted before the weeks are tested: the relation left current is the last one visited,
        // even when it misses the domain or the number was not reached. With no relation at all
        // the current record is not moved.
        dernier = n;
        atteint = rcrRencontre(a, domaine) && ++compte == nombre;
        return atteint;
      });
  if (dernier != 0) (void)Table(base)->AllerA(dernier);
  return atteint;
}

bool TRelationCoursRessource::AllerARelationHomologue(TNetBase* base, std::uint32_t cours) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  // Remembered so that a failure can put the current record back where the caller had it.
  const std::uint32_t depart = TypeQo::ArticleCourant(t->Curseur());
  TRCR r;
  if (!rcrLireNumero(t, depart, r)) return false;
  // The rank of the relation among those of its key in its own course.
  std::uint32_t rang = 0;
  // Both courses are listed by the same index, which makes a rank comparable between them: the
  // second relation of a teacher here answers to the second one of that teacher there.
  for (std::uint32_t n : RelationsDuCoursPourRessource(base, r.Cours, r.GenreRessource, r.Ressource)) {
    if (n == depart) break;
    ++rang;
  }
  const std::vector<std::uint32_t> homologues = RelationsDuCoursPourRessource(base, cours, r.GenreRessource, r.Ressource);
  // If the current relation is second of two (rank 1) and the other course has only one for the
  // resource, there is no counterpart: the starting relation becomes current again and the result
  // is false.
  if (rang < homologues.size() && t->AllerA(homologues[rang])) return true;
  (void)t->AllerA(depart);
  return false;
}

std::vector<std::uint32_t> TRelationCoursRessource::RelationsDeRessourceSurDomaine(
    TNetBase* base, std::uint8_t genre, std::uint32_t ressource, const TypeDomaineHebdomadaire& domaine) {
  // The resource's relations come grouped by course, the next column of index 3. A course tied to
  // it twice appears through two numbers.
  std::vector<std::uint32_t> liste;
  rcrParcourir(
      Table(base), 3, rcrCle(0, genre, ressource),
      [&](const TRCR& a) { return a.GenreRessource == genre && a.Ressource == ressource; },
      [&](std::uint32_t n, const TRCR& a) {
        if (rcrRencontre(a, domaine)) liste.push_back(n);
        return false;
      });
  return liste;
}

std::vector<std::uint32_t> TRelationCoursRessource::RelationsDeRessource(TNetBase* base, std::uint8_t genre,
                                                                         std::uint32_t ressource) {
  std::vector<std::uint32_t> liste;
  rcrParcourir(
      Table(base), 3, rcrCle(0, genre, ressource),
      [&](const TRCR& a) { return a.GenreRessource == genre && a.Ressource == ressource; },
      [&](std::uint32_t n, const TRCR&) {
        liste.push_back(n);
        return false;
      });
  return liste;
}

std::vector<std::uint32_t> TRelationCoursRessource::RelationsDeGenre(TNetBase* base, std::uint8_t genre) {
  std::vector<std::uint32_t> liste;
  // Resource and course are left at 0, so the walk covers every resource of the genre in turn.
  rcrParcourir(
      Table(base), 3, rcrCle(0, genre, 0), [&](const TRCR& a) { return a.GenreRessource == genre; },
      [&](std::uint32_t n, const TRCR&) {
        liste.push_back(n);
        return false;
      });
  return liste;
}

std::vector<std::uint32_t> TRelationCoursRessource::RelationsDuCours(TNetBase* base, std::uint32_t cours) {
  // NombreGenresRessources is the value that stands for no choice of genre, so relations of any
  // genre are listed.
  return rcrRelationsDuCours(base, cours, NombreGenresRessources, [](const TRCR&) { return true; });
}

std::vector<std::uint32_t> TRelationCoursRessource::RelationsDuCoursSurDomaine(TNetBase* base, std::uint32_t cours,
                                                                               const TypeDomaineHebdomadaire& domaine) {
  return rcrRelationsDuCours(base, cours, NombreGenresRessources, [&](const TRCR& a) { return rcrRencontre(a, domaine); });
}

std::vector<std::uint32_t> TRelationCoursRessource::RelationsDuCoursDeGenre(TNetBase* base, std::uint32_t cours,
                                                                            std::uint8_t genre) {
  // A genre of 5 or more does not give an empty list but the relations of every genre.
  return rcrRelationsDuCours(base, cours, genre, [](const TRCR&) { return true; });
}

std::vector<std::uint32_t> TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(
    TNetBase* base, std::uint32_t cours, std::uint8_t genre, const TypeDomaineHebdomadaire& domaine) {
  return rcrRelationsDuCours(base, cours, genre, [&](const TRCR& a) { return rcrRencontre(a, domaine); });
}

std::vector<std::uint32_t> TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
    TNetBase* base, std::uint32_t cours, std::uint8_t genre, const TypeDomaineHebdomadaire& domaine) {
  // One entry per relation, in index order: a resource tied twice on these weeks appears twice.
  // Each resource costs a further read of its relation, which the Ajouter variant below avoids.
  std::vector<std::uint32_t> ressources;
  for (std::uint32_t n : RelationsDuCoursDeGenreSurDomaine(base, cours, genre, domaine))
    ressources.push_back(GetNumeroRessource(base, n));
  return ressources;
}

void TRelationCoursRessource::AjouterRessourcesDuCoursDeGenreSurDomaine(TNetBase* base, std::uint32_t cours,
                                                                        std::uint8_t genre,
                                                                        const TypeDomaineHebdomadaire& domaine,
                                                                        std::vector<std::uint32_t>& ressources) {
  // Appends without clearing, so resources of several courses can be gathered in one vector.
  // Repetitions are kept, and a genre of 5 or more takes all genres.
  rcrParcourir(
      Table(base), 4, rcrCle(cours, genre < NombreGenresRessources ? genre : 0, 0),
      [&](const TRCR& a) { return a.Cours == cours && (genre >= NombreGenresRessources || a.GenreRessource == genre); },
      [&](std::uint32_t, const TRCR& a) {
        if (rcrRencontre(a, domaine)) ressources.push_back(a.Ressource);
        return false;
      });
}

void TRelationCoursRessource::AjouterRessourcesDuCoursSurDomaine(TNetBase* base, std::uint32_t cours,
                                                                 const TypeDomaineHebdomadaire& domaine,
                                                                 std::vector<TGenreRessourceEtNumero>& ressources) {
  // Index 4 orders a course's relations by genre, then resource, then number: one walk of the
  // course meets each genre's relations in the order of that genre's own walk, the genres one
  // after another; those of a genre beyond the resource genres come last and are left out.
  rcrParcourir(
      Table(base), 4, rcrCle(cours, 0, 0), [&](const TRCR& a) { return a.Cours == cours; },
      [&](std::uint32_t, const TRCR& a) {
        if (a.GenreRessource < NombreGenresRessources && rcrRencontre(a, domaine))
          ressources.push_back({a.GenreRessource, a.Ressource});
        return false;
      });
}

std::uint32_t TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(TNetBase* base, std::uint32_t cours,
                                                                                std::uint8_t genre,
                                                                                const TypeDomaineHebdomadaire& domaine) {
  // Counts relations, not distinct resources: a teacher tied to the course on weeks 1 to 10 and
  // again on 11 to 20 counts for 2 over the whole year.
  return static_cast<std::uint32_t>(RelationsDuCoursDeGenreSurDomaine(base, cours, genre, domaine).size());
}

std::vector<std::uint32_t> TRelationCoursRessource::RelationsDuCoursPourRessource(TNetBase* base, std::uint32_t cours,
                                                                                  std::uint8_t genre,
                                                                                  std::uint32_t ressource,
                                                                                  const TypeDomaineHebdomadaire* domaine) {
  std::vector<std::uint32_t> liste;
  rcrParcourir(
      Table(base), 4, rcrCle(cours, genre, ressource),
      [&](const TRCR& a) { return a.Cours == cours && a.GenreRessource == genre && a.Ressource == ressource; },
      [&](std::uint32_t n, const TRCR& a) {
        // Without a domain all relations are taken, even one that has no weeks; with a domain such
        // a relation never qualifies.
        if (domaine == nullptr || rcrRencontre(a, *domaine)) liste.push_back(n);
        return false;
      });
  return liste;
}

void TRelationCoursRessource::ListerRessourcesDuCours(TNetBase* base, std::uint32_t cours,
                                                      std::vector<TGenreRessourceEtNumero>& liste,
                                                      const TypeDomaineHebdomadaire& domaine, bool toutesSemaines,
                                                      bool avecRepetitions) {
  liste.clear();
  for (std::uint32_t n : RelationsDuCours(base, cours)) {
    TRCR a;
    // A relation without weeks is left out even when toutesSemaines is set, as it ties the
    // resource to the course on no week.
    if (!Lire(base, n, a) || a.DomaineRelation.EstVide()) continue;
    if (!toutesSemaines && !rcrRencontre(a, domaine)) continue;
    const TGenreRessourceEtNumero r{a.GenreRessource, a.Ressource};
    // Without repetitions the first occurrence fixes the place, so the list keeps the order of
    // index 4: genre, then resource.
    if (avecRepetitions || std::find(liste.begin(), liste.end(), r) == liste.end()) liste.push_back(r);
  }
}

void TRelationCoursRessource::RemplirRessourcesParGenre(TNetBase* base, std::uint32_t cours,
                                                        std::vector<std::uint32_t> (&parGenre)[NombreGenresRessources],
                                                        const TypeDomaineHebdomadaire& domaine, bool toutesSemaines) {
  // All five lists are emptied first, so a genre absent from the course ends up empty and not with
  // the values of a former call.
  for (auto& v : parGenre) v.clear();
  std::vector<TGenreRessourceEtNumero> liste;
  ListerRessourcesDuCours(base, cours, liste, domaine, toutesSemaines, false);
  for (const auto& [genre, ressource] : liste)
    if (genre < NombreGenresRessources) parGenre[genre].push_back(ressource);
  for (auto& v : parGenre) {
    // Each list leaves in increasing resource number and without duplicates, whatever order the
    // relations were read in.
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
  }
}

TResultat* TRelationCoursRessource::SupprimerPrecisionsDeRelation(TNetBase* base, std::uint32_t relation) {
  TNetGenre* saisies = TableSaisiePrecision(base);
  if (saisies == nullptr || saisies->Curseur() == nullptr) return nullptr;
  TypeSaisiePrecision cle;
  cle.NumeroRelationCoursRessource = relation;
  // The numbers are gathered before anything is deleted, so the walk does not run over an index
  // that is losing its records. The array must outlive the order's execution, which receives a
  // bare pointer to it.
  TPossede<TArrayOfNumero> tableau = CreerPossede<TArrayOfNumero>();
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, saisies->Curseur(), 3, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    // Relies on the relation number being the leading column of this index; the first entry of
    // another relation ends the walk.
    if (static_cast<const TypeSaisiePrecision*>(article)->NumeroRelationCoursRessource != relation) break;
    tableau->Ajouter(curseur.Numero);
  }
  TResultatParCode* resultat = nullptr;
  // No order is made when the relation has no entries, and the result is then null.
  if (tableau->NombreElements() > 0) {
    TOrdreDBReseauModal* ordre =
        CreerOrdreGenre(GenreSaisiePrecision, "TOrdreSupprimerTableauDeSaisiePrecisions", saisies, 0, tableau.get());
    (void)ExecuterOrdreGenre(ordre, &resultat);
  }
  return resultat;
}

std::string TRelationCoursRessource::DecrireArticle(TNetBase* base, std::uint32_t relation, std::uint32_t champs,
                                                    bool parIdent, std::int32_t retrait) {
  // The qualification is required: inside the class the bare name would find this method and hide
  // the namespace function.
  return brevanor::DecrireArticle(Table(base), relation, champs, {}, retrait, 0, parIdent);
}

std::uint32_t TRelationCoursRessource::RenumeroterIdents(TNetBase* base) {
  // Qualified for the same reason as in DecrireArticle.
  return brevanor::RenumeroterIdents(Table(base));
}

void InitialiserRelationCoursRessource() { (void)EnregistrerGenre(GenreRelationCoursRessource); }

}  // namespace brevanor
