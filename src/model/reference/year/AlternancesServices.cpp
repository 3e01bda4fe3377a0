// What the alternation kind gives the other kinds of a base (the services installed when its
// table is declared), its reads through periods and calendars, and the weekly equivalent of
// a course's duration.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/OptionsFusion.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/AlternancesInterne.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/reference/year/ServicesAlternances.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

// A field of another kind's record, found by its name in that kind's declaration (the
// periods and calendars are read this way, whatever their kinds declare beside).
struct TChampLu {
  // Table and Champ are set together or both left null, so a test of Champ alone is enough before
  // Table is used.
  TNetGenre* Table = nullptr;
  const TChampGenre* Champ = nullptr;
};
TChampLu altsChamp(TNetBase* base, std::string_view genre, std::string_view champ) {
  TNetGenre* t = TableDuGenre(base, genre);
  // A table without a cursor counts as missing, since the reads that follow go through the cursor.
  if (t == nullptr || t->Curseur() == nullptr) return {};
  const std::int32_t i = t->Genre().Champ(champ);
  if (i < 0) return {};
  // The pointer goes into the list of fields of the table's declaration, so the pair must not
  // outlive that list.
  return {t, &t->Genre().Champs[static_cast<std::size_t>(i)]};
}

// Every record of the table by number, in memory form.
std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> altsArticles(TNetGenre* t) {
  std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> liste;
  if (t == nullptr || t->Curseur() == nullptr) return liste;
  const std::uint32_t nombre = t->NombreArticles();
  // Positions run from 1 to the count, both included, and are not record numbers: the read returns
  // the number, and a position that gives 0 is left out of the list.
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    std::vector<std::uint8_t> a(t->Genre().TailleMemoire);
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 1, p, a.data());
    if (n != 0) liste.emplace_back(n, std::move(a));
  }
  return liste;
}

std::uint32_t altsEntier(const TChampGenre& c, const std::uint8_t* article) {
  std::uint32_t v = 0;
  // At most four bytes go into a zeroed value, so a one-byte field holding 7 reads as 7 on a
  // little-endian machine, with nothing left over from the neighbouring fields.
  std::memcpy(&v, article + c.Memoire, std::min<std::uint32_t>(c.Taille, 4));
  return v;
}
TypeDomaineHebdomadaire altsSemaines(const TChampGenre& c, const std::uint8_t* article) {
  TypeDomaineHebdomadaire d;
  // The field must hold a whole week domain: the copy takes the size of the domain and does not
  // look at Taille.
  std::memcpy(&d, article + c.Memoire, sizeof d);
  return d;
}

// The whole-year period: named "  Année Complète" over weeks 1 to 52.
constexpr std::string_view altsLibelleAnneeComplete = "  Année Complète";
// Both the label, its two leading spaces included, and the weeks must match exactly, and the first
// such record wins. The result is 0 when a field is missing or no period matches.
std::uint32_t altsPeriodeAnneeComplete(TNetBase* base) {
  const TChampLu libelle = altsChamp(base, "PERIODE", "Libelle");
  const TChampLu domaine = altsChamp(base, "PERIODE", "DomainePeriode");
  if (libelle.Champ == nullptr || domaine.Champ == nullptr) return 0;
  for (const auto& [n, a] : altsArticles(libelle.Table))
    if (LireTexteCourt(a.data() + libelle.Champ->Memoire) == altsLibelleAnneeComplete &&
        altsSemaines(*domaine.Champ, a.data()) == TypeDomaineHebdomadaire::AnneeEntiere())
      return n;
  return 0;
}

// A period numbered 0, a missing field or an unreadable record gives the default domain, the same
// value from which DomaineDepuisPeriodes starts its union.
TypeDomaineHebdomadaire altsDomainePeriode(TNetBase* base, std::uint32_t periode) {
  const TChampLu domaine = altsChamp(base, "PERIODE", "DomainePeriode");
  if (domaine.Champ == nullptr || periode == 0) return {};
  std::vector<std::uint8_t> a(domaine.Table->Genre().TailleMemoire);
  if (!TypeQo::LireArticle(domaine.Table->Curseur(), periode, a.data())) return {};
  return altsSemaines(*domaine.Champ, a.data());
}

// The calendars with their model (0 trimesters, 1 semesters, 2 personalised) and rank.
struct TCalendrierLu {
  std::uint32_t Numero = 0, Modele = 0, Rang = 0;
};
std::vector<TCalendrierLu> altsCalendriers(TNetBase* base) {
  std::vector<TCalendrierLu> liste;
  const TChampLu modele = altsChamp(base, "CALENDRIER", "ModeleCalendrier");
  const TChampLu rang = altsChamp(base, "CALENDRIER", "Rang");
  // Without the model field the table is sought by its name, so the calendars are still listed.
  // Each then counts as model 2, which sets neither flag in EstProtegee, and a missing rank is
  // replaced by the record's number.
  TNetGenre* t = modele.Table != nullptr ? modele.Table : TableDuGenre(base, "CALENDRIER");
  for (const auto& [n, a] : altsArticles(t))
    liste.push_back({n, modele.Champ != nullptr ? altsEntier(*modele.Champ, a.data()) : 2u,
                     rang.Champ != nullptr ? altsEntier(*rang.Champ, a.data()) : n});
  // The stable sort keeps calendars of equal rank in table order: numbers 4, 5, 6 with ranks 2, 1,
  // 1 come out as 5, 6, 4.
  std::stable_sort(liste.begin(), liste.end(), [](const TCalendrierLu& x, const TCalendrierLu& y) { return x.Rang < y.Rang; });
  return liste;
}

// The text is cut to the code width before it is compared or looked up, as a longer translation
// could not equal a code of that width.
std::string altsTraduction(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return TexteCoupe(texte, LargeurCodeAlternance);
}

// A key whose translation is empty matches nothing, so an empty code is not taken for a default
// one.
bool altsCodeDeCles(const std::string& code, std::initializer_list<const char*> cles) {
  return std::any_of(cles.begin(), cles.end(), [&](const char* cle) {
    const std::string t = altsTraduction(cle);
    return !t.empty() && t == code;
  });
}

std::uint32_t altsNombreRelations(TNetBase* base, std::uint32_t alternance, std::uint32_t calendrier) {
  return NombreRelationsAlternanceCalendrier(base, alternance, calendrier);
}

// The services of one base, found again by its number in the context.
class TAlternancesBase : public IAlternancesPeriodes, public IAlternancesCours {
 public:
  TAlternancesBase(TContexteApplication* contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}
  std::uint32_t PeriodeAnneeComplete() override { return altsPeriodeAnneeComplete(Base()); }
  // An empty translation gives 0 without a lookup, so it cannot find an alternation whose code is
  // empty.
  std::uint32_t AlternanceDeCle(const char* cle) override {
    const std::string code = altsTraduction(cle);
    return code.empty() ? 0 : TAlternance::NumeroDeCode(Base(), code);
  }
  TypeDomaineHebdomadaire DomaineAlternance(std::uint32_t alternance) override {
    return TAlternance::Semaines(Base(), alternance);
  }
  // Rebuilt from the periods of the relations at each call, whereas DomaineAlternance asks for the
  // weeks of the alternation itself.
  TypeDomaineHebdomadaire DomaineDesRelations(std::uint32_t alternance) override {
    return TAlternance::DomaineDepuisPeriodes(Base(), alternance);
  }
  // The change goes through an order, in the base and mode of the calling order when there is one,
  // else in this service's base with mode 0. A zero or unknown alternation is passed over
  // silently.
  void ModifierDomaineAlternance(TOrdreDBReseauModal* ordre, std::uint32_t alternance,
                                 const TypeDomaineHebdomadaire& domaine) override {
    TNetBase* base = ordre != nullptr ? ordre->Base() : Base();
    if (alternance == 0 || !TAlternance::Existe(base, alternance)) return;
    auto* o = static_cast<TOrdreDBReseauUnitaire*>(
        OrdreAlternance(base, "TOrdreModifierDomaineAlternanceAlternance", ordre != nullptr ? ordre->GetMode() : 0));
    if (o == nullptr) return;
    // The weeks travel as a 64-bit integer in the order's argument 0, which has to be set before
    // the order is run.
    o->SetInt64(0, TMethodesDomaine::VersInt64(domaine));
    o->ExecuterEnLocalSur(alternance);
  }
  std::uint32_t ChoisirAlternance(const TypeDomaineHebdomadaire& semaines, std::uint8_t genresVoulus,
                                  std::uint32_t calendrier) override {
    return TAlternance::Choisir(Base(), semaines, genresVoulus, calendrier);
  }

 private:
  // The base is looked up at each call instead of being kept as a pointer, so the result is null
  // when there is no context or when the context finds no base of that number.
  TNetBase* Base() const { return Contexte != nullptr ? Contexte->BaseExistante(Numero) : nullptr; }
  TContexteApplication* Contexte;
  std::int32_t Numero;
};

using TAlternancesEtat = TEtatsParBase<std::unique_ptr<TAlternancesBase>>;
// Only the address of this constant matters: it is the key of the state in the context, and its
// value is not read.
const char alternancesEtatCle = 0;

}  // namespace

// Does nothing for a table outside a base or a base outside a context, as the services are filed
// by context and base number.
void ApresDeclarationAlternances(TNetGenre* table) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  auto& services = TAlternancesEtat::Obtenir(contexte, &alternancesEtatCle, base->GetNumero());
  // Built once per base: a later declaration of the table finds the slot filled and publishes the
  // same object again.
  if (!services) services = std::make_unique<TAlternancesBase>(&contexte, base->GetNumero());
  // One object serves both the periods and the courses, each through its own interface. They
  // receive plain pointers, while ownership stays with the state held in the context, so they must
  // not delete it.
  ServicesAlternances(contexte, base->GetNumero()).Alternances = services.get();
  ServicesCours(contexte, base->GetNumero()).Alternances = services.get();
}

std::uint32_t NombreSemainesAnneeAlternances(TNetBase* base) { return GrilleDeBase(base).NombreSemaines; }

std::vector<std::uint32_t> CalendriersParRangAlternances(TNetBase* base) {
  std::vector<std::uint32_t> numeros;
  for (const TCalendrierLu& c : altsCalendriers(base)) numeros.push_back(c.Numero);
  return numeros;
}

// Unites the weeks of the periods linked to the alternation, in whatever calendar, by walking the
// relations of the whole base. Periods over weeks 1 to 12 and 20 to 25 give 18 weeks, and a week
// shared by two periods counts once.
TypeDomaineHebdomadaire TAlternance::DomaineDepuisPeriodes(TNetBase* base, std::uint32_t alternance) {
  TypeDomaineHebdomadaire d;
  if (alternance == 0) return d;
  for (const auto& [r, relation] : RelationsAlternancePeriodeCalendrier(base))
    if (relation.NumeroAlternance == alternance) d = d | altsDomainePeriode(base, relation.NumeroPeriode);
  return d;
}

// Protection depends on the code compared with translated default codes, not on a mark in the
// record. The fortnight group is protected in every base, while the T and S codes are protected
// only if a calendar of their model exists: T1 is protected beside a trimester calendar but not in
// a base with semesters alone.
bool TAlternance::EstProtegee(TNetBase* base, std::uint32_t alternance) {
  TypeAlternance a;
  if (!Lire(base, alternance, a)) return false;
  const std::string code = CodeDe(a);
  if (code.empty()) return false;
  if (altsCodeDeCles(code, {"WinAlternanceH", "WinAlternanceQ", "WinAlternanceQ1", "WinAlternanceQ2"})) return true;
  bool trimestres = false, semestres = false;
  for (const TCalendrierLu& c : altsCalendriers(base)) {
    trimestres = trimestres || c.Modele == 0;
    semestres = semestres || c.Modele == 1;
  }
  if (trimestres && altsCodeDeCles(code, {"WinAlternanceT1", "WinAlternanceT2", "WinAlternanceT3", "WinAlternanceT12",
                                          "WinAlternanceT13", "WinAlternanceT23"}))
    return true;
  return semestres && altsCodeDeCles(code, {"WinAlternanceS1", "WinAlternanceS2"});
}

// Gives the numerator of the first every-week alternation that covers exactly these weeks and has
// a relation in the calendar. The result is 0 when there is none, which altsDureeHebdomadaire
// takes as a sign to count weeks instead.
std::uint32_t TAlternance::NumerateurHebdomadaire(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                                  std::uint32_t calendrier) {
  std::uint32_t numerateur = 0;
  (void)PourChaque(base, 5, [&](std::uint32_t n, const TypeAlternance& a) {
    if (!(a.DomaineAlternance == semaines) || a.ChoixFrequence != FrequenceChaqueSemaine) return false;
    if (altsNombreRelations(base, n, calendrier) == 0) return false;
    // Returning true ends the walk, so a later alternation with the same weeks cannot replace this
    // numerator.
    numerateur = a.Numerateur;
    return true;
  });
  return numerateur;
}

// Weeks must match exactly, the code must not be empty and the calendar must be linked. Among
// those, an alternation with exactly the wanted frequencies wins, else the first one whose
// frequencies include them. Wanting 1 with records of 3 then 1 notes the first as a fallback but
// returns the second.
std::uint32_t TAlternance::Choisir(TNetBase* base, const TypeDomaineHebdomadaire& semaines, std::uint8_t genres,
                                   std::uint32_t calendrier) {
  // The walk's visitor holds one pointer: it fits inside the function object.
  struct {
    TNetBase* Base;
    const TypeDomaineHebdomadaire& Semaines;
    std::uint8_t Genres;
    std::uint32_t Calendrier;
    std::uint32_t Exacte = 0, Contenante = 0;
  } e{base, semaines, genres, calendrier};
  (void)PourChaque(base, 5, [p = &e](std::uint32_t n, const TypeAlternance& a) {
    if (!(a.DomaineAlternance == p->Semaines) || CodeDe(a).empty() ||
        altsNombreRelations(p->Base, n, p->Calendrier) == 0)
      return false;
    if (a.ChoixFrequence == p->Genres) {
      p->Exacte = n;
      return true;
    }
    // Wanted frequencies of 0 are refused here, because every set of bits contains the empty one
    // and the first candidate would otherwise pass.
    if (p->Contenante == 0 && p->Genres != 0 && (a.ChoixFrequence & p->Genres) == p->Genres) p->Contenante = n;
    return false;
  });
  return e.Exacte != 0 ? e.Exacte : e.Contenante;
}

namespace {

// D × N / a × c / d for the course record, the alternation and the weeks that stand for the
// course's potential weeks in c (its own, or a relation's).
double altsDureeHebdomadaire(TNetBase* base, const TypeCours& c, std::uint32_t a, double duree,
                             const TypeDomaineHebdomadaire& w1, const TypeDomaineHebdomadaire& w2,
                             const TypeDomaineHebdomadaire& propres) {
  const TypeDomaineHebdomadaire potentiel = c.DomainePotentiel;
  // Only weeks present in w1, w2 and the course's or relation's own domain count for c, while w1
  // alone gives the divisor d.
  const TypeDomaineHebdomadaire commun = w2 & w1 & propres;
  double n = TAlternance::Numerateur(base, a);
  double x = 0, y = 0, z = 0;  // a, c and d of the rule
  if (n > 0) {
    x = TAlternance::NumerateurHebdomadaire(base, potentiel, c.Calendrier);
    y = TAlternance::NumerateurHebdomadaire(base, commun, c.Calendrier);
    z = TAlternance::NumerateurHebdomadaire(base, w1, c.Calendrier);
    // Equal numerators cancel out. With D = 2, N = 18 and d = 36, the result is 2 × 18 / 1 × 1 /
    // 36 = 1. The test also holds when both are 0, so the rule then goes on with numerators as
    // long as d is known.
    if (z > 0 && y == x) x = y = 1;
  }
  // One missing term replaces all four, so numerators and plain week counts are not mixed in one
  // product. A course of 35 potential weeks that is not PS_SemaineAB gets n = 18, and with w1 and
  // the common weeks also at 35 a duration of 2 gives about 1.03.
  if (n == 0 || x == 0 || y == 0 || z == 0) {
    // The course's count of potential weeks, halved rounding up unless it is of every week.
    const std::int32_t semaines = TMethodesDomaine::NombreSemaines(potentiel);
    n = c.Periode == PS_SemaineAB ? semaines : (semaines + 1) / 2;
    x = TMethodesDomaine::NombreSemaines(potentiel);
    y = TMethodesDomaine::NombreSemaines(commun);
    z = TMethodesDomaine::NombreSemaines(w1);
  }
  // Without potential weeks or weeks in w1 the duration is 0, which avoids a division by zero. No
  // common week gives 0 as well, through the product.
  if (x == 0 || z == 0) return 0.0;
  return duree * n / x * y / z;
}

}  // namespace

// A negative alternation means the course's own; any other value, 0 included, is taken as a record
// number. A course that cannot be read gives 0.
double DureeHebdomadaireCours(TNetBase* base, std::uint32_t cours, double duree, const TypeDomaineHebdomadaire& w1,
                              const TypeDomaineHebdomadaire& w2, std::int64_t alternance) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return 0.0;
  const std::uint32_t a = alternance < 0 ? c.Alternance : static_cast<std::uint32_t>(alternance);
  return altsDureeHebdomadaire(base, c, a, duree, w1, w2, c.DomainePotentiel);
}

double DureeHebdomadaireRelation(TNetBase* base, std::uint32_t relation, std::uint8_t genre, double duree,
                                 const TypeDomaineHebdomadaire& w1, const TypeDomaineHebdomadaire& w2) {
  TNetGenre* t = TableDuGenre(base, GenreRelationCoursRessource.Nom);
  TypeRelationCoursRessource r;
  TypeCours c;
  if (t == nullptr || t->Curseur() == nullptr || !TypeQo::LireArticle(t->Curseur(), relation, &r) ||
      !TCours::Lire(base, r.Cours, c))
    return 0.0;
  // The course's alternation is the default. For genre 0, the relation's own replaces it only if
  // it is set, is not the base's empty one and still exists.
  std::uint32_t a = c.Alternance;
  if (genre == 0 && r.Alternance != 0 && r.Alternance != TAlternance::NumeroVide(base) &&
      TAlternance::Existe(base, r.Alternance))
    a = r.Alternance;
  // A class or a class part: the alternation of the first relation whose items hold it.
  if (genre == GenreClasse || genre == GenrePartieDeClasse)
    a = PositionnerAlternanceDeRessource(base, r.Cours, genre, r.Ressource, TypeDomaineHebdomadaire::AnneeEntiere());
  // The relation's weeks limit the common weeks, but the divisor a still comes from the course's
  // potential weeks, so a relation over part of them yields a smaller share.
  return altsDureeHebdomadaire(base, c, a, duree, w1, w2, r.DomaineRelation);
}

// True as soon as one linked period has a nonzero closed field. Relations or periods that cannot
// be read are skipped, and without that field in the declaration the answer is false.
bool AlternanceSurPeriodeCloturee(TNetBase* base, std::uint32_t alternance) {
  const TChampLu cloturee = altsChamp(base, "PERIODE", "EstCloturee");
  if (cloturee.Champ == nullptr) return false;
  std::vector<std::uint8_t> a(cloturee.Table->Genre().TailleMemoire);
  for (std::uint32_t n : RelationsDAlternance(base, alternance)) {
    TypeRelationAlternancePeriodeCalendrier r;
    if (!TypeQo::LireArticle(TableRelationsAlternancePeriodeCalendrier(base)->Curseur(), n, &r)) continue;
    if (TypeQo::LireArticle(cloturee.Table->Curseur(), r.NumeroPeriode, a.data()) &&
        altsEntier(*cloturee.Champ, a.data()) != 0)
      return true;
  }
  return false;
}

// Joins the period labels with a plus inside one calendar and a comma between calendars: A and B
// in one, then C in another, give "A + B , C". The whole-year period is left out, so an
// alternation linked to it alone has an empty text.
std::string TexteRelationsAlternance(TNetBase* base, std::uint32_t alternance) {
  const TChampLu libelle = altsChamp(base, "PERIODE", "Libelle");
  TNetGenre* relations = TableRelationsAlternancePeriodeCalendrier(base);
  if (libelle.Champ == nullptr || relations == nullptr) return {};
  const std::uint32_t annee = altsPeriodeAnneeComplete(base);
  std::vector<std::uint8_t> a(libelle.Table->Genre().TailleMemoire);
  std::string texte;
  bool premier = true;
  std::uint32_t calendrier = 0;
  // The separators rely on this order: relations of one calendar must follow each other, or its
  // labels would be split by commas.
  for (std::uint32_t n : RelationsDAlternance(base, alternance)) {  // by calendar, then period
    TypeRelationAlternancePeriodeCalendrier r;
    if (!TypeQo::LireArticle(relations->Curseur(), n, &r) || r.NumeroPeriode == annee ||
        !TypeQo::LireArticle(libelle.Table->Curseur(), r.NumeroPeriode, a.data()))
      continue;
    if (!premier) texte += r.NumeroCalendrier == calendrier ? " + " : " , ";
    texte += LireTexteCourt(a.data() + libelle.Champ->Memoire);
    // Noted only for a label that was written, so a skipped relation has no effect on the next
    // separator.
    calendrier = r.NumeroCalendrier;
    premier = false;
  }
  return texte;
}

}  // namespace brevanor

namespace brevanor {

// The merge of one alternation: none when the merge takes some weeks only; else the
// destination's alternation of the same code, else a copy of the source record made by the
// creation on a model. Converting a base (kind 3), a
// destination of a default fortnight code (H, Q, Q1, Q2 translated) takes the source's
// numerator; merging a chosen base (kind 1), a numerator above the destination's weeks of the
// year becomes that number of weeks.
TResultat* FusionnerAlternance(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // A chosen base merged into some weeks only brings no alternation: its courses and relations
  // take the empty one there.
  if (table->Curseur() == nullptr || FusionLimiteeASemaines(parametres)) return nullptr;
  TNetBase* base = table->GetBase();
  // Work is done on a copy, as the source record must stay intact: its number and its numerator
  // are read again further down.
  TypeAlternance modele = *static_cast<const TypeAlternance*>(source);
  // Position and number belong to the source table, so they are cleared before the record serves
  // as a model here.
  modele.Position = 0;
  modele.Ident = 0;
  const std::string code = TAlternance::CodeDe(modele);
  std::uint32_t cible = TAlternance::NumeroDeCode(base, code);
  if (cible == 0) {
    TPossede<TOrdreGenreCreation> o(static_cast<TOrdreGenreCreation*>(
        CreerOrdreGenre(GenreAlternance, "TOrdreCreerAlternanceSurModele", table, 0)));
    if (o == nullptr) return nullptr;
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
    // A result from the creation ends the merge at once, before any correspondence is noted. The
    // new number can be asked for only after the order has run.
    if (TResultat* r = o->Executer()) return r;
    cible = o->GetNumeroCree();
  }
  // The relations merged after it find the alternation through this correspondence.
  if (cible != 0 && parametres != nullptr && dynamic_cast<TNetGenre*>(parametres->TableSource) != nullptr) {
    // The number comes from the source record and not from the copy, whose Ident and Position were
    // cleared above.
    parametres->Correspondances.NoterCorrespondanceFusion(dynamic_cast<TNetGenre*>(parametres->TableSource),
                                                          TypeQo::ArticleCourant(source), cible);
  }
  TypeAlternance a;
  // Read again from the destination, because an alternation found by its code may have another
  // numerator than the source.
  if (!TAlternance::Lire(base, cible, a)) return nullptr;
  std::uint32_t numerateur = a.Numerateur;
  if (parametres != nullptr && parametres->Genre == 3 &&
      altsCodeDeCles(TAlternance::CodeDe(a), {"WinAlternanceH", "WinAlternanceQ", "WinAlternanceQ1", "WinAlternanceQ2"}))
    numerateur = static_cast<const TypeAlternance*>(source)->Numerateur;
  // With a year of 44 weeks, a numerator of 52 becomes 44 and one of 30 stays as it is.
  if (parametres != nullptr && parametres->Genre == 1)
    numerateur = std::min(numerateur, TAlternance::NombreSemainesAnnee(base));
  // No order is sent when the numerator already fits, so an unneeded change is not recorded.
  if (numerateur == a.Numerateur) return nullptr;
  auto* o = OrdreAlternance(base, "TOrdreModifierNumerateurAlternance", 0, cible);
  if (o == nullptr) return nullptr;
  o->SetCardinal(0, numerateur);
  // The execution may place a result here; null tells the caller that there is none to report.
  TResultatParCode* r = nullptr;
  (void)ExecuterOrdreGenre(o, &r);
  return r;
}

}  // namespace brevanor
