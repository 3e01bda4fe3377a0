// Reads of the calendars (TCalendrier), the calendar of a resource, the calendar test made
// before a resource joins a course, and the calendar services a base's orders read.
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The table counts as usable when it exists and has a cursor, so the readers below test one null
// pointer for both cases. TCalendrier::Table gives the table without the cursor test.
TNetGenre* accesCalTable(TNetBase* base) {
  TNetGenre* t = TCalendrier::Table(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// Makes the record of that key current in the index (the position kept when none).
bool accesCalChercher(TNetBase* base, std::int32_t index, const TypeCalendrier& cle) {
  TNetGenre* t = accesCalTable(base);
  if (t == nullptr) return false;
  // The search gives a record number, with 0 for no match. Testing it first keeps AllerA from
  // being asked for record 0.
  const std::uint32_t n = t->ChercherCle(index, &cle);
  return n != 0 && t->AllerA(n);
}

// Same search as accesCalChercher without the move to the record found: the caller gets its
// number. A 0 stands for no usable table as well as for no match.
std::uint32_t accesCalTrouver(TNetBase* base, std::int32_t index, const TypeCalendrier& cle) {
  TNetGenre* t = accesCalTable(base);
  return t != nullptr ? t->ChercherCle(index, &cle) : 0;
}

// Key for index 3, searched by model and label. The initialisation comes first so that the fields
// outside the key hold default values, and the label is written with the size of its character
// buffer as the limit.
TypeCalendrier accesCalCle(std::uint8_t modele, std::string_view libelle) {
  TypeCalendrier cle;
  InitialiserArticleCalendrier(cle);
  cle.ModeleCalendrier = modele;
  EcrireTexteCourt(&cle.Libelle, sizeof cle.Libelle.Caracteres, libelle);
  return cle;
}

// A calendar of the model named by the translation of the key exists.
bool accesCalStandard(TNetBase* base, std::uint8_t modele, const char* cle) {
  // The label searched is the translation at the moment of the call, so the right model is not
  // enough: a calendar stored under a label in another language is not matched.
  std::string libelle;
  TraduireCle(cle, libelle);
  return accesCalTrouver(base, 3, accesCalCle(modele, libelle)) != 0;
}

// Kind 2 is the class and 3 the class part. For a kind outside 1 to 3 the calendar readers answer
// NumeroVide, while the compatibility tests answer true, as there is no calendar to disagree with.
bool accesCalGenreDeClasses(std::uint8_t genre) { return genre >= 1 && genre <= 3; }

// The calendar services of a base: the ranks from the calendar table, the weeks of the
// calendar's periods from the period table.
class TServicesCalendriers : public ICalendriersEmploiDuTemps {
 public:
  TServicesCalendriers(TContexteApplication* contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}
  // The rank comes from the calendar's record and is 0 when that record cannot be read.
  std::int32_t GetRang(std::uint32_t calendrier) override {
    return static_cast<std::int32_t>(TCalendrier::GetRang(Base(), calendrier));
  }
  // The base keeps no week set of its own per calendar rank: the whole year.
  TypeDomaineHebdomadaire DomaineDeRang(std::int32_t) override { return TypeDomaineHebdomadaire::AnneeEntiere(); }
  // The weeks of the set that lie in the periods of the calendar it meets. The answer depends
  // only on the periods, their relations with the calendars and the year's weeks: the last
  // answers are kept with what they were computed from, and given again while it is unchanged.
  TypeDomaineHebdomadaire DomaineDansPeriodes(std::uint32_t calendrier,
                                              const TypeDomaineHebdomadaire& domaine) override {
    TNetBase* base = Base();
    // The sources are read again at each call, before the kept answers are searched: this
    // comparison is what makes a kept answer valid.
    const TSourcesPeriodes sources = SourcesPeriodes(base);
    // Replacing the whole structure also sets Suivante and Nombre back to 0, so the loop cannot
    // match an answer computed from the former sources.
    if (!(sources == Retenues.Sources)) Retenues = {sources, {}, 0, 0};
    // Slots from Nombre on hold default values; without this bound, a request for calendar 0 with
    // an empty set would match a slot that was never filled.
    for (std::size_t i = 0; i < Retenues.Nombre; ++i)
      if (const TReponsePeriodes& r = Retenues.Reponses[i]; r.Calendrier == calendrier && r.Domaine == domaine)
        return r.Reponse;
    // The qualified name is required: inside the class, the member of the same name hides the free
    // function. The intersection keeps the answer within the weeks asked for.
    const TypeDomaineHebdomadaire reponse = domaine & ::brevanor::DomaineDansPeriodes(base, domaine, calendrier);
    // The first eight answers fill slots 0 to 7, then Suivante returns to (7 + 1) % 8 = 0. The
    // ninth overwrites slot 0, the oldest, while Nombre stays at min(9, 8) = 8.
    Retenues.Reponses[Retenues.Suivante] = {calendrier, domaine, reponse};
    Retenues.Suivante = (Retenues.Suivante + 1) % Retenues.Reponses.size();
    Retenues.Nombre = std::min(Retenues.Nombre + 1, Retenues.Reponses.size());
    return reponse;
  }
  // One set per period, in the order GetPeriodes gives them and without merging, so periods that
  // share weeks give sets that overlap.
  std::vector<TypeDomaineHebdomadaire> SemainesDesPeriodes(std::uint32_t calendrier) override {
    std::vector<TypeDomaineHebdomadaire> liste;
    for (std::uint32_t p : TCalendrier::GetPeriodes(Base(), calendrier, false))
      liste.push_back(TPeriode::GetDomaine(Base(), p));
    return liste;
  }
  // The closed weeks the base's evaluation state computed for the rank (0: every calendar).
  TypeDomaineHebdomadaire SemainesCloturees(std::int32_t rang) override {
    // The state is read as it stands, nothing is computed here. No state, a negative rank or a
    // rank past the end of the vector gives an empty set, which reads as no closed week.
    const TParametresEvaluation* etat = ParametresEvaluation(Base());
    return etat != nullptr && rang >= 0 && static_cast<std::size_t>(rang) < etat->SemainesCloturees.size()
               ? etat->SemainesCloturees[static_cast<std::size_t>(rang)]
               : TypeDomaineHebdomadaire{};
  }

 private:
  // What the weeks in the periods are computed from: the base, the change stamps of its period
  // and period-calendar relation tables (0 for a table missing), and the year's weeks.
  struct TSourcesPeriodes {
    // The base's address is compared too, so answers kept for one base object are dropped when the
    // number comes to designate an object at another address.
    TNetBase* Base = nullptr;
    std::uint64_t Periodes = 0, Relations = 0;
    TypeDomaineHebdomadaire Annee{};
    friend bool operator==(const TSourcesPeriodes&, const TSourcesPeriodes&) = default;
  };
  static std::uint64_t EstampilleTable(TNetGenre* t) { return t != nullptr ? TypeQo::EstampilleDe(t->Curseur()) : 0; }
  static TSourcesPeriodes SourcesPeriodes(TNetBase* base) {
    // Without a base the sources equal the default ones, so they differ from those of an existing
    // base and the kept answers are dropped when the base appears or goes.
    if (base == nullptr) return {};
    return {base, EstampilleTable(TablePeriodes(base)), EstampilleTable(TableRelationsAlternancePeriodeCalendrier(base)),
            SemainesAnnee(base)};
  }
  // Calendrier and Domaine together are the search key; Reponse is what was computed for that
  // pair.
  struct TReponsePeriodes {
    std::uint32_t Calendrier = 0;
    TypeDomaineHebdomadaire Domaine{}, Reponse{};
  };
  // The last answers, the oldest replaced first.
  struct TRetenuesPeriodes {
    TSourcesPeriodes Sources;
    std::array<TReponsePeriodes, 8> Reponses;
    // Suivante is the slot the next answer goes to (0 to 7), Nombre the count of filled slots (0
    // to 8).
    std::size_t Suivante = 0, Nombre = 0;
  };

  // The base is looked up by number at each call instead of being held by pointer, so this object
  // may outlive the base it was created for. Callers that use the pointer directly must expect
  // null.
  TNetBase* Base() const { return Contexte->BaseExistante(Numero); }
  TContexteApplication* Contexte;
  std::int32_t Numero;
  TRetenuesPeriodes Retenues;
};

// The calendars and periods as the displayed weeks read them.
class TCalendriersAffiches final : public ICalendriersAffiches {
 public:
  TCalendriersAffiches(TContexteApplication* contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}
  std::int32_t NombreCalendriers() override { return static_cast<std::int32_t>(TCalendrier::Nombre(Base())); }
  // Ranks start at 1. The sign is tested before the conversion, which would turn -1 into
  // 4294967295 and search for that rank.
  std::uint32_t CalendrierDeRang(std::int32_t rang) override {
    return rang > 0 ? TCalendrier::NumeroDeRang(Base(), static_cast<std::uint32_t>(rang)) : 0;
  }
  // Rank 0 covers both a resource without a calendar and a calendar whose record cannot be read.
  std::int32_t RangCalendrierDeRessource(std::uint8_t genre, std::uint32_t ressource) override {
    TNetBase* base = Base();
    const std::uint32_t calendrier = TCalendrier::DeRessource(base, genre, ressource);
    return calendrier != 0 ? static_cast<std::int32_t>(TCalendrier::GetRang(base, calendrier)) : 0;
  }
  // Computed again from the periods of the calendars of ranks 1 and 2.
  std::array<TypeDomaineHebdomadaire, 3> SemainesCloturees() override {
    TNetBase* base = Base();
    std::array<TypeDomaineHebdomadaire, 3> cloturees{};
    if (base == nullptr) return cloturees;
    std::vector<std::uint32_t> parRang;
    // A rank without a calendar adds nothing, so the list holds zero, one or two numbers.
    for (std::uint32_t rang = 1; rang <= 2; ++rang)
      if (const std::uint32_t c = TCalendrier::NumeroDeRang(base, rang)) parRang.push_back(c);
    // This refreshes the base's evaluation state, from which the sets are then copied, so it has
    // to come first. TServicesCalendriers::SemainesCloturees reads the same state and therefore
    // sees the new weeks too.
    CalculerSemainesClotureesDesCalendriers(base, parRang);
    if (const TParametresEvaluation* etat = ParametresEvaluation(base))
      for (std::size_t r = 0; r < cloturees.size() && r < etat->SemainesCloturees.size(); ++r)
        cloturees[r] = etat->SemainesCloturees[r];
    return cloturees;
  }
  // Weeks 1 to the school year's number of weeks, every week from 52.
  TypeDomaineHebdomadaire SemainesDeLAnnee() override {
    // A year of 51 weeks still gives an interval ending at week 51; from 52 on the full set is
    // returned. A count of 0 is handled apart because the interval would end before its first
    // week.
    const std::uint32_t nombre = GrilleDeBase(Base()).NombreSemaines;
    if (nombre > 51) return TypeDomaineHebdomadaire::AnneeEntiere();
    return nombre == 0 ? TypeDomaineHebdomadaire{}
                       : TypeDomaineHebdomadaire::Intervalle(PremiereSemaineAnnee, static_cast<std::int32_t>(nombre));
  }
  // A base that holds no periods at all has the whole year only.
  bool SemainesDePeriode(std::uint32_t periode, TypeDomaineHebdomadaire& semaines) override {
    // When the answer is false, the caller's set is left untouched.
    TNetBase* base = Base();
    if (base == nullptr) return false;
    // This test precedes the existence test on purpose of the result: without periods, any number
    // is accepted and receives the whole year, even one that designates nothing.
    if (TablePeriodes(base) == nullptr || TPeriode::Nombre(base) == 0) {
      semaines = TypeDomaineHebdomadaire::AnneeEntiere();
      return true;
    }
    if (!TPeriode::Existe(base, periode)) return false;
    semaines = TPeriode::GetDomaine(base, periode);
    return true;
  }
  std::uint32_t PeriodeAnneeComplete() override { return TPeriode::NumeroAnneeComplete(Base()); }
  // No calendar admits every period; a calendar, the whole year and its own periods.
  bool CalendrierAdmetPeriode(std::uint32_t calendrier, std::uint32_t periode) override {
    TNetBase* base = Base();
    if (calendrier == 0 || base == nullptr) return true;
    // The whole-year period is accepted before the calendar's list is read, so it needs no
    // relation with the calendar.
    if (TPeriode::EstAnneeComplete(base, periode)) return true;
    const std::vector<std::uint32_t> periodes = TPeriode::PeriodesDuCalendrier(base, calendrier, true);
    return std::find(periodes.begin(), periodes.end(), periode) != periodes.end();
  }
  // The grid's per-week data: the fortnight pairing over the periods.
  void RecalculerDonneesSemainesGrille() override {
    if (TNetBase* base = Base()) CalculerParametresEvaluation(base);
  }

 private:
  TNetBase* Base() const { return Contexte->BaseExistante(Numero); }
  TContexteApplication* Contexte;
  std::int32_t Numero;
};

// The context's extension owns both services, one pair per base number. The timetable and
// replacement services receive plain pointers to them, so these objects must not be replaced while
// those pointers are in use.
struct TCalendriersInstalles {
  std::unique_ptr<TServicesCalendriers> EmploiDuTemps;
  std::unique_ptr<TCalendriersAffiches> Affiches;
};
using TExtensionCalendriers = TEtatsParBase<TCalendriersInstalles>;
// Its address serves as the key of the extension in the context; the value 0 is not used.
const char cleExtensionCalendriers = 0;

}  // namespace

// The table is declared on a base: its calendar services are installed in the context.
void InstallerServicesCalendriers(TNetGenre* table) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  auto& services = TExtensionCalendriers::Obtenir(contexte, &cleExtensionCalendriers, base->GetNumero());
  // A second declaration for the same base number keeps the existing objects, since pointers to
  // them have already been handed out. They still work because they find their base by number.
  if (!services.EmploiDuTemps) services.EmploiDuTemps = std::make_unique<TServicesCalendriers>(&contexte, base->GetNumero());
  if (!services.Affiches) services.Affiches = std::make_unique<TCalendriersAffiches>(&contexte, base->GetNumero());
  // The timetable pointer is set at each installation, whereas the displayed-weeks pointer is
  // filled only when empty, so an implementation installed earlier keeps its place.
  ServicesEmploiDuTemps(contexte, base->GetNumero()).Calendriers = services.EmploiDuTemps.get();
  ICalendriersAffiches*& affiches = ServicesRemplacement(contexte, base->GetNumero()).Calendriers;
  if (affiches == nullptr) affiches = services.Affiches.get();
}

TNetGenre* TCalendrier::Table(TNetBase* base) { return TableDuGenre(base, GenreCalendrier.Nom); }

std::uint32_t TCalendrier::Nombre(TNetBase* base) {
  TNetGenre* t = accesCalTable(base);
  return t != nullptr ? t->NombreArticles() : 0;
}

bool TCalendrier::Existe(TNetBase* base, std::uint32_t calendrier) {
  TNetGenre* t = accesCalTable(base);
  return t != nullptr && t->Existe(calendrier);
}

// The record is usable whatever the answer: on failure it is reset to the initial values, so a
// caller that ignores the result does not read uninitialised fields. Number 0 is refused before
// the cursor is asked.
bool TCalendrier::LireArticle(TNetBase* base, std::uint32_t calendrier, TypeCalendrier& article) {
  TNetGenre* t = accesCalTable(base);
  if (t != nullptr && calendrier != 0 && TypeQo::LireArticle(t->Curseur(), calendrier, &article)) return true;
  InitialiserArticleCalendrier(article);
  return false;
}

std::uint32_t TCalendrier::GetIdent(TNetBase* base, std::uint32_t calendrier) {
  return TNetQo::IdentDeNumeroDe(accesCalTable(base), calendrier);
}

std::uint32_t TCalendrier::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(accesCalTable(base), ident);
}

// The identifier is first turned into a record number, then that record becomes current; a 0
// number leaves the table where it was.
bool TCalendrier::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  TNetGenre* t = accesCalTable(base);
  const std::uint32_t n = NumeroDIdent(base, ident);
  return t != nullptr && n != 0 && t->AllerA(n);
}

// Makes the calendar of that rank current through index 4. NumeroDeRang searches the same key but
// just returns the number.
bool TCalendrier::ChercherParRang(TNetBase* base, std::uint32_t rang) {
  TypeCalendrier cle;
  InitialiserArticleCalendrier(cle);
  cle.Rang = rang;
  return accesCalChercher(base, 4, cle);
}

bool TCalendrier::ChercherParModeleEtLibelle(TNetBase* base, std::uint8_t modele, std::string_view libelle) {
  return accesCalChercher(base, 3, accesCalCle(modele, libelle));
}

std::uint32_t TCalendrier::NumeroDeRang(TNetBase* base, std::uint32_t rang) {
  TypeCalendrier cle;
  InitialiserArticleCalendrier(cle);
  cle.Rang = rang;
  return accesCalTrouver(base, 4, cle);
}

std::uint32_t TCalendrier::GetRang(TNetBase* base, std::uint32_t calendrier) {
  TypeCalendrier c;
  return LireArticle(base, calendrier, c) ? c.Rang : 0;
}

std::uint32_t TCalendrier::RangDeCopie(TNetBase* base, std::uint32_t calendrier) { return GetRang(base, calendrier); }

std::string TCalendrier::GetNom(TNetBase* base, std::uint32_t calendrier) {
  TypeCalendrier c;
  return LireArticle(base, calendrier, c) ? LireTexteCourt(&c.Libelle) : std::string();
}

std::string TCalendrier::LibelleModele(TNetBase* base, std::uint32_t calendrier) {
  TypeCalendrier c;
  return LireArticle(base, calendrier, c) ? LibelleModeleCalendrier(c.ModeleCalendrier) : std::string();
}

// A calendar that cannot be read answers false, like one of another model.
bool TCalendrier::EstPersonnalise(TNetBase* base, std::uint32_t calendrier) {
  TypeCalendrier c;
  return LireArticle(base, calendrier, c) && c.ModeleCalendrier == MC_Personnalise;
}

// Answers only whether the calendar exists: unlike the other Chercher methods, it makes no record
// current. ChercherSemestriel behaves the same way.
bool TCalendrier::ChercherTrimestriel(TNetBase* base) {
  return accesCalStandard(base, MC_Trimestriel, "WinCalendrierTrimestriel");
}

bool TCalendrier::ChercherSemestriel(TNetBase* base) {
  return accesCalStandard(base, MC_Semestriel, "WinCalendrierSemestriel");
}

std::vector<std::uint32_t> TCalendrier::GetPeriodes(TNetBase* base, std::uint32_t calendrier, bool garder) {
  return TPeriode::PeriodesDuCalendrier(base, calendrier, garder);
}

// The calendar is asked of the class services, which hold the resources. A missing service,
// another kind or an unknown resource all give NumeroVide, so the caller cannot tell them apart
// from a resource without a calendar.
std::uint32_t TCalendrier::DeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  if (classes == nullptr || !accesCalGenreDeClasses(genre) || !classes->Existe(genre, ressource)) return NumeroVide();
  return classes->Calendrier(genre, ressource);
}

std::uint32_t TCalendrier::DeRessourceCourante(TNetBase* base, std::uint8_t genre) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  // The kind is checked before the services are asked for its current number.
  if (classes == nullptr || !accesCalGenreDeClasses(genre)) return NumeroVide();
  return DeRessource(base, genre, classes->NumeroCourant(genre));
}

std::string TCalendrier::DecrireArticle(TNetBase* base, std::uint32_t calendrier, std::uint32_t champs,
                                        std::string_view suffixe, std::int32_t retrait) {
  TNetGenre* t = accesCalTable(base);
  if (t == nullptr) return Formater("%*sCalendrier N°%d inconnu", {retrait, std::string("Calendrier"), calendrier});
  // Qualified because the member of the same name would hide the free function that writes the
  // description.
  return brevanor::DecrireArticle(t, calendrier, champs, suffixe, retrait);
}

bool PeriodeCouranteDansCalendrierDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  // A kind without calendars is never held back by the period; an unknown resource of kinds 1 to 3
  // is refused just below.
  if (!accesCalGenreDeClasses(genre)) return true;
  if (base == nullptr || base->Contexte() == nullptr || !RessourceClasseExiste(base, genre, ressource)) return false;
  const std::uint32_t calendrier = TCalendrier::DeRessource(base, genre, ressource);
  const std::uint32_t periode = DomaineAffiche(*base->Contexte(), base->GetNumero()).PeriodeCourante;
  // One relation must carry both the displayed period and the resource's calendar. The whole-year
  // period has no special case here, unlike in CalendrierAdmetPeriode.
  for (const auto& [numero, r] : RelationsAlternancePeriodeCalendrier(base))
    if (r.NumeroPeriode == periode && r.NumeroCalendrier == calendrier) return true;
  return false;
}

bool PeriodeCouranteDansCalendrierCourant(TNetBase* base, std::uint8_t genre) {
  if (!accesCalGenreDeClasses(genre)) return true;
  IRessourcesClasses* classes = RessourcesClasses(base);
  return classes != nullptr && PeriodeCouranteDansCalendrierDeRessource(base, genre, classes->NumeroCourant(genre));
}

bool CalendriersCompatiblesPourAjout(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                     std::uint32_t cours, bool /*option*/, const TypeDomaineHebdomadaire& semaines,
                                     std::uint32_t remplacee) {
  // With no calendar or a single one, no conflict is looked for and the course's resources are not
  // read.
  if (TCalendrier::Nombre(base) <= 1 || !accesCalGenreDeClasses(genre)) return true;
  // Puts the course table back on its current record on every way out, as the reads below may move
  // it.
  TPositionGardee gardeCours(TCours::Table(base));
  bool sansRemplacee = false;
  // The replaced resource is left out of the comparison only if nothing of its presence in the
  // course remains. Present in weeks 1 to 10 and replaced over 1 to 10, it is ignored; replaced
  // over 1 to 5, weeks 6 to 10 remain and its calendar still counts.
  if (remplacee != 0) {
    TypeDomaineHebdomadaire restent = TRelationCoursRessource::DomaineRessourceDansCours(
        base, cours, genre, remplacee, TypeDomaineHebdomadaire::AnneeEntiere());
    const std::uint32_t calendrierRemplacee = TCalendrier::DeRessource(base, genre, remplacee);
    ICalendriersEmploiDuTemps* services =
        base->Contexte() != nullptr ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Calendriers : nullptr;
    // Without the calendar services the requested weeks are taken whole; with them, they are cut
    // down to the periods of the replaced resource's calendar, so weeks outside these still count
    // as remaining.
    TypeDomaineHebdomadaire admises = semaines;
    if (services != nullptr)
      admises = services->DomaineDansPeriodes(calendrierRemplacee, semaines) &
                services->DomaineDeRang(services->GetRang(calendrierRemplacee));
    restent = restent - admises;
    sansRemplacee = restent.EstVide();
  }
  // Calendars are compared by number, so a resource without one agrees only with resources that
  // have none either.
  const std::uint32_t calendrier = TCalendrier::DeRessource(base, genre, ressource);
  std::vector<TGenreRessourceEtNumero> ressources;
  TRelationCoursRessource::ListerRessourcesDuCours(base, cours, ressources, TypeDomaineHebdomadaire::AnneeEntiere(),
                                                   true, false);
  // One differing calendar is enough to refuse. Resources outside kinds 1 to 3 are passed over,
  // and a course with no resource left to compare accepts the newcomer.
  for (const std::uint8_t g : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}})
    for (const TGenreRessourceEtNumero& r : ressources) {
      if (r.Genre != g || (sansRemplacee && r.Genre == genre && r.Numero == remplacee)) continue;
      if (TCalendrier::DeRessource(base, r.Genre, r.Numero) != calendrier) return false;
    }
  return true;
}

}  // namespace brevanor
