/*
 * Declares the calendar kind as constant tables of fields, indexes, dump items and orders,
 * gathered in GenreCalendrier, and gives two of its orders a body of their own: creation from
 * separate values and deletion. A request goes from a procedure to an order function, then through
 * calOrdre, which finds the base's table and has the order created by its class name;
 * ExecuterOrdreGenre or ExecuterCreationGenre then takes that order. The table's current record is
 * shared state: the deletion and modification orders act on it, so the caller must place it first.
 * Deletion reaches into classes, periods, relations, courses and publications before it removes
 * the record itself.
 */
#include "model/courses/Calendriers.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/Publications.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TCal = TypeCalendrier;
// The field table and the label cuts use the constant while the record has its own buffer; if the
// two drifted apart, labels would be copied with the wrong width.
static_assert(LargeurLibelleCalendrier == sizeof(TCal::Libelle.Caracteres));

// Positions in calChamps, used by the index keys, the dump and the modification orders. A field
// inserted or moved there must be moved here too.
enum : std::uint8_t { calIdent, calLibelle, calModele, calRang };

// Each field pairs its place in memory with its place on the wire. The memory record starts with
// the 4-byte Position, which the wire lacks, so Rang lies at 36 in memory and at 32 on the wire.
// On the wire the label's slot ends before 30, the model is byte 30, byte 31 has no field and the
// rank fills 32 to 35, which makes 36.
constexpr std::array calChamps{
    ChampEntier("Ident", offsetof(TCal, Ident), 0),
    ChampTexte("Libelle", offsetof(TCal, Libelle), 4, LargeurLibelleCalendrier),
    ChampEntier("ModeleCalendrier", offsetof(TCal, ModeleCalendrier), 30, 1),
    ChampEntier("Rang", offsetof(TCal, Rang), 32),
};
// The model comes first in the key, so a label is looked up within its model.
constexpr std::array<std::uint8_t, 2> calCleModele{calModele, calLibelle};
constexpr std::array<std::uint8_t, 1> calCleRang{calRang};
constexpr std::array calIndex{TIndexGenre{3, calCleModele, false}, TIndexGenre{4, calCleRang, true}};

std::string calTexteModele(std::uint32_t modele) { return LibelleModeleCalendrier(modele); }
constexpr std::array calDump{
    TElementDump{"Libelle = '%s';", calLibelle},
    TElementDump{.Format = "ModeleCalendrier = %s;", .Champ = calModele, .Texte = &calTexteModele},
    TElementDump{"Rang = %d;", calRang},
};

// A table without a cursor counts as no table, so callers have only null to test before they read
// or create an order.
TNetGenre* calTable(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreCalendrier.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The calendar that takes the place of N: the first other one in record order; none: 0.
std::uint32_t calRemplacant(TNetGenre* t, std::uint32_t n) {
  // Positions run from 1 to the count, both included. With calendars 5 and 8 in that order,
  // removing 5 gives 8 and removing 8 gives 5; with 5 alone the answer is 0, the absence of
  // calendar.
  const std::uint32_t nombre = t->NombreArticles();
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    const std::uint32_t c = TypeQo::ArticleALaPosition(t->Curseur(), p, 0);
    if (c != n) return c;
  }
  return TCalendrier::NumeroVide();
}

// The periods of calendar N that no other calendar (nor the absence of calendar) relates to,
// the whole-year period left out.
std::vector<std::uint32_t> calPeriodesPropres(TNetBase* base, std::uint32_t n) {
  // Compares each relation of N with the whole set. With relations (period 2, calendar 4), (period
  // 3, calendar 4) and (period 3, calendar 0), calendar 4 owns period 2 only: the relation without
  // calendar is enough to keep period 3.
  const auto relations = RelationsAlternancePeriodeCalendrier(base);
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
  std::vector<std::uint32_t> propres;
  for (const auto& [numero, r] : relations) {
    if (r.NumeroCalendrier != n || r.NumeroPeriode == annee) continue;
    bool ailleurs = false;
    for (const auto& [autre, a] : relations)
      ailleurs = ailleurs || (a.NumeroPeriode == r.NumeroPeriode && a.NumeroCalendrier != n);
    // A period can appear in several relations of the same calendar, so it is added only once; the
    // order must not be given the same record twice.
    if (!ailleurs && std::find(propres.begin(), propres.end(), r.NumeroPeriode) == propres.end())
      propres.push_back(r.NumeroPeriode);
  }
  std::sort(propres.begin(), propres.end());
  return propres;
}

// Runs the array order of that class of another kind's table on the records, in the mode;
// nothing when there are none or the kind has no such order. Its failure raises.
void calTableau(TNetGenre* table, const char* classe, const std::vector<std::uint32_t>& numeros, std::uint8_t mode) {
  if (numeros.empty() || table == nullptr || table->Curseur() == nullptr) return;
  // The order receives a plain pointer to this array; the owner keeps it alive until the run is
  // over.
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (std::uint32_t n : numeros) tableau->Ajouter(n);
  TOrdreDBReseauModal* ordre = CreerOrdreGenre(table->Genre(), classe, table, mode, tableau.get());
  if (ordre != nullptr) ordre->ExecuterEnLocal();
}

// The normal courses of the calendar that are not children.
std::vector<std::uint32_t> calCoursDuCalendrier(TNetBase* base, std::uint32_t n) {
  std::vector<std::uint32_t> cours;
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return cours;
  const std::uint32_t nombre = t->NombreArticles();
  TypeCours c;
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    // The same buffer serves for each read, so the number is tested before the fields: after a
    // read that answers 0 they would say nothing about this position. The list is complete before
    // the caller changes a course, so the walk is not disturbed by those changes.
    const std::uint32_t numero = TypeQo::LireALaPosition(t->Curseur(), 0, p, &c);
    if (numero != 0 && c.Calendrier == n && c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils)
      cours.push_back(numero);
  }
  return cours;
}

// The publications that carry calendar N, whatever their other fields. Without the table the list
// is empty, which calTableau takes as nothing to do.
std::vector<std::uint32_t> calPublications(TNetBase* base, std::uint32_t n) {
  std::vector<std::uint32_t> liste;
  TNetGenre* t = TablePublication(base);
  if (t == nullptr || t->Curseur() == nullptr) return liste;
  const std::uint32_t nombre = t->NombreArticles();
  TypePublication p;
  for (std::uint32_t i = 1; i <= nombre; ++i) {
    const std::uint32_t numero = TypeQo::LireALaPosition(t->Curseur(), 0, i, &p);
    if (numero != 0 && p.Calendrier == n) liste.push_back(numero);
  }
  return liste;
}

// Deleting calendar N: 3 when missing; its classes take the calendar that replaces it, its
// own periods, its relations, its publications go, its courses take the replacing calendar;
// then the record (9). Each step follows the order's mode (the courses are left alone when
// checking only); the first failure ends the order under (11, 9, N) and the order path
// undoes the whole of it.
TResultat* calSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleCalendrier, 9, n, [&] {
    // The body returns nothing, so a refusal has to be raised; a plain return means success.
    auto* t = dynamic_cast<TNetGenre*>(o->Table());
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    TNetBase* base = o->Base();
    const std::uint8_t mode = o->GetMode();
    // Chosen once, while N is still in the table, and used for both the classes and the courses so
    // that they end on the same calendar. It is 0 when N is the last one.
    const std::uint32_t remplacant = calRemplacant(t, n);
    if (IRessourcesClasses* classes = RessourcesClasses(base)) {
      // Kind 2 is the class. The classes concerned are listed first, then changed in a single
      // call, which is not made when there are none.
      std::vector<std::uint32_t> siennes;
      for (std::uint32_t c : classes->ListeRessources(2))
        if (classes->Calendrier(2, c) == n) siennes.push_back(c);
      if (!siennes.empty()) TResultatParCode::LeverSiErreur(classes->ModifierCalendrierClasses(siennes, remplacant, mode));
    }
    // Must come before the relations are deleted: calPeriodesPropres finds the periods through
    // them, and with the relations gone it would find none and leave the periods behind.
    calTableau(TablePeriodes(base), "TOrdreSupprimerTableauDePeriodes", calPeriodesPropres(base, n), mode);
    // Read again after the periods' order rather than before it, so that a relation that went with
    // its period is not asked for a second time.
    std::vector<std::uint32_t> relations;
    for (const auto& [numero, r] : RelationsAlternancePeriodeCalendrier(base))
      if (r.NumeroCalendrier == n) relations.push_back(numero);
    calTableau(TableRelationsAlternancePeriodeCalendrier(base),
               "TOrdreSupprimerTableauDeRelationsAlternancePeriodeCalendrier", relations, mode);
    if (o->AvecEcriture()) {
      const std::vector<std::uint32_t> cours = calCoursDuCalendrier(base, n);
      if (!cours.empty()) {
        IFacadeEmploiDuTemps* facade =
            base->Contexte() != nullptr ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Facade : nullptr;
        // Without the facade the courses cannot follow: the calendar stays.
        if (facade == nullptr) LeverErreurParCode(9, n);
        // The facade answers a code, 0 for accepted. Another code is raised as a course error with
        // that course's number, and the courses after it are not tried.
        for (std::uint32_t c : cours)
          if (const std::uint32_t refus = facade->CalendrierCours(o, c, remplacant); refus != 0)
            TResultatParCode::LeverSiErreur(Creer<TResultatParCode>(ModuleCours, refus, c));
      }
    }
    calTableau(TablePublication(base), "TOrdreSupprimerTableauDePublications", calPublications(base, n), mode);
    // A check ends here, once the orders on classes, periods, relations and publications have run
    // in the same mode, so their refusals are reported without the record being touched.
    if (!o->AvecEcriture()) return;
    // The orders and services run above may have moved the table's current record, so the position
    // is set on N again just before the deletion.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// Creation from the label, model and rank: a zeroed record with them, created by the model
// order run in place in the same mode, whose result and new record are this order's.
TResultat* calCreer(TOrdreDBReseauModal* o) {
  auto* creation = static_cast<TOrdreGenreCreation*>(o);
  // Cleared first, so that an early return does not leave the number of a previous run.
  creation->SetNumeroCree(0);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleCalendrier, 11, NumeroAucun);
  TCal modele;
  InitialiserArticleCalendrier(modele);
  EcrireTexteCourt(&modele.Libelle, LargeurLibelleCalendrier, o->GetChaine(0));
  modele.ModeleCalendrier = static_cast<std::uint8_t>(o->GetEntier(1));
  modele.Rang = o->GetCardinal(2);
  // The inner order gets this order's base and mode, so a check stays a check. It is released on
  // return, hence its created number is copied out before that.
  TPossede<TOrdreDBReseauModal> surModele(OrdreCreerCalendrierSurModele(o->Base(), modele, o->GetMode()));
  if (!surModele) return Creer<TResultatParCode>(ModuleCalendrier, 5, NumeroAucun);
  TResultat* r = surModele->Executer();
  creation->SetNumeroCree(static_cast<TOrdreDBReseauCreation*>(surModele.get())->GetNumeroCree());
  return r;
}

// The order of these entries is a contract: calCreer reads text 0, integer 1 and cardinal 2, and
// OrdreCreerCalendrier fills the same positions.
constexpr TProprieteDeclaree calProprietesCreer[] = {
    {"Libelle", "STRING", tkLString, nullptr, true, -1},
    {"_Modele", "Integer", tkInteger, nullptr, true, -1},
    {"Rang", "CARDINAL", tkInteger, nullptr, true, -1},
};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> calC{calChamps};
// The class names are the keys that the order functions below pass to calOrdre, so a name must be
// changed in both places. The form selects the behaviour; creation from values and deletion add
// their own function, and the two modifications name the field they write by its position in
// calChamps.
constinit const TClasseOrdreGenre calOrdres[] = {
    {"TOrdreCreerCalendriersParDefaut", &GenreCalendrier, calC, F::ParDefaut},
    {"TOrdreCreerCalendrierSurModele", &GenreCalendrier, calC, F::CreerSurModele},
    {"TOrdreCreerCalendrier", &GenreCalendrier, calC, F::Creer, -1, nullptr, nullptr, {}, &calCreer,
     calProprietesCreer},
    {"TOrdreSupprimerCalendrier", &GenreCalendrier, calC, F::Supprimer, -1, nullptr, nullptr, {}, &calSupprimer},
    {"TOrdreModifierLibelleCalendrier", &GenreCalendrier, calC, F::ModifierChamp, calLibelle, "Libelle"},
    {"TOrdreModifierRangCalendrier", &GenreCalendrier, calC, F::ModifierChamp, calRang, "Rang"},
};

// Common way to the orders of this kind: null when the base has no usable table, which the
// functions below test before they set any parameter.
TOrdreDBReseauModal* calOrdre(TNetBase* base, std::string_view classe, std::uint8_t mode) {
  TNetGenre* t = calTable(base);
  return t != nullptr ? CreerOrdreGenre(GenreCalendrier, classe, t, mode) : nullptr;
}

}  // namespace

// Ties the constants above to the hooks: the services are installed when the table is declared,
// and the three merge functions are called around and during a merge. The memory size is 40 and
// the wire size 36, the difference being Position.
constinit const TGenreTable GenreCalendrier{
    .Nom = "CALENDRIER",
    .ClasseTable = "TNetCalendrier",
    .Module = ModuleCalendrier,
    .TailleMemoire = sizeof(TCal),
    .TailleReseau = TailleReseauCalendrier,
    .Champs = calChamps,
    .Index = calIndex,
    .Dump = calDump,
    .Ordres = calOrdres,
    .ApresDeclaration = &InstallerServicesCalendriers,
    .Fusionner = &FusionnerCalendrier,
    .AvantFusion = &AvantFusionCalendriers,
    .ApresFusion = &ApresFusionCalendriers,
};

void InitialiserArticleCalendrier(TypeCalendrier& article) { article = TypeCalendrier{}; }

std::string LibelleModeleCalendrier(std::uint32_t modele) {
  // The order follows the model values, since the model is the index: 1 gives the caption of
  // "WinCalendrierSemestriel", and 3 or more fails the bound test and leaves the text empty.
  static constexpr const char* cles[] = {"WinCalendrierTrimestriel", "WinCalendrierSemestriel",
                                         "WinCalendrierPersonnalise"};
  std::string texte;
  if (modele < std::size(cles)) TraduireCle(cles[modele], texte);
  return texte;
}

TOrdreDBReseauModal* OrdreCreerCalendriersParDefaut(TNetBase* base, std::uint8_t mode) {
  return calOrdre(base, "TOrdreCreerCalendriersParDefaut", mode);
}

TOrdreDBReseauModal* OrdreCreerCalendrierSurModele(TNetBase* base, const TypeCalendrier& modele, std::uint8_t mode) {
  // The cast holds only as long as this class keeps a creation form in calOrdres.
  auto* o = static_cast<TOrdreGenreCreation*>(calOrdre(base, "TOrdreCreerCalendrierSurModele", mode));
  if (o != nullptr) {
    // The label is rewritten in a local copy to bring it within its width, and the caller's record
    // stays as it was. The bytes of that copy are then stored in the order, so the caller's record
    // need not outlive this call.
    TCal borne = modele;
    EcrireTexteCourt(&borne.Libelle, LargeurLibelleCalendrier, LireTexteCourt(&modele.Libelle));
    const auto* p = reinterpret_cast<const std::uint8_t*>(&borne);
    o->Modele.assign(p, p + sizeof borne);
  }
  return o;
}

TOrdreDBReseauModal* OrdreCreerCalendrier(TNetBase* base, std::string_view libelle, std::uint8_t mode,
                                          std::uint32_t rang, std::uint32_t modele) {
  TOrdreDBReseauModal* o = calOrdre(base, "TOrdreCreerCalendrier", mode);
  if (o != nullptr) {
    o->SetChaine(0, TexteCoupe(libelle, LargeurLibelleCalendrier));
    o->SetEntier(1, static_cast<std::int32_t>(modele));
    o->SetCardinal(2, rang);
  }
  return o;
}

TOrdreDBReseauModal* OrdreSupprimerCalendrier(TNetBase* base, bool forcer, std::uint8_t mode) {
  TOrdreDBReseauModal* o = calOrdre(base, "TOrdreSupprimerCalendrier", mode);
  if (o != nullptr) o->SetBooleen(0, forcer);
  return o;
}

TOrdreDBReseauModal* OrdreModifierLibelleCalendrier(TNetBase* base, std::string_view libelle, std::uint8_t mode) {
  TOrdreDBReseauModal* o = calOrdre(base, "TOrdreModifierLibelleCalendrier", mode);
  if (o != nullptr) o->SetChaine(0, TexteCoupe(libelle, LargeurLibelleCalendrier));
  return o;
}

TOrdreDBReseauModal* OrdreModifierRangCalendrier(TNetBase* base, std::uint32_t rang, std::uint8_t mode) {
  TOrdreDBReseauModal* o = calOrdre(base, "TOrdreModifierRangCalendrier", mode);
  if (o != nullptr) o->SetCardinal(0, rang);
  return o;
}

bool CreerCalendrierSurModele(TNetBase* base, const TypeCalendrier& modele, TResultatParCode** resultat,
                              std::uint8_t mode) {
  return ExecuterCreationGenre(OrdreCreerCalendrierSurModele(base, modele, mode), resultat);
}

// Model and rank change places on the way: here the model comes first, in OrdreCreerCalendrier the
// rank does. Both are integers, so a swap would compile without a word.
bool CreerCalendrier(TNetBase* base, std::string_view libelle, std::uint8_t modele, std::uint32_t rang,
                     std::uint8_t mode, TResultatParCode** resultat) {
  return ExecuterCreationGenre(OrdreCreerCalendrier(base, libelle, mode, rang, modele), resultat);
}

bool SupprimerCalendrier(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(OrdreSupprimerCalendrier(base, false, mode), resultat);
}

bool SupprimerCalendrierNumero(TNetBase* base, std::uint32_t calendrier, std::uint8_t mode,
                               TResultatParCode** resultat) {
  // Cleared before anything can fail, so the caller does not read a stale pointer.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = calTable(base);
  // The deletion order has no number parameter and takes the current record, so N is made current
  // here. If that fails no order is created, and the error carries the number asked for.
  if (t == nullptr || !t->AllerA(calendrier))
    return TResultatParCode::Succes(Creer<TResultatParCode>(ModuleCalendrier, 3, calendrier), resultat);
  return SupprimerCalendrier(base, resultat, mode);
}

bool ModifierLibelleCalendrier(TNetBase* base, std::string_view libelle, TResultatParCode** resultat,
                               std::uint8_t mode) {
  return ExecuterOrdreGenre(OrdreModifierLibelleCalendrier(base, libelle, mode), resultat);
}

bool ModifierRangCalendrier(TNetBase* base, std::uint32_t rang, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(OrdreModifierRangCalendrier(base, rang, mode), resultat);
}

void InitialiserCalendriers() { (void)EnregistrerGenre(GenreCalendrier); }

}  // namespace brevanor
