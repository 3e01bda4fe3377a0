// The structure rows common to both modes, and their filling by MEF.
#include "forecast/windows/models/LignesStructurePrev.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/objects/Duree.h"
#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/courses/Mef.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/RelationsDisciplineStructurePRV.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/RelationsStructureMatiereMEF.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Gives the 1-based sorted position that the row keys are built on. An unknown table, a table
// without cursor or record number 0 yields 0, so a row without a sub-subject sorts ahead of the
// rows that have one.
std::uint32_t lspRang(TNetGenre* table, std::uint32_t numero, std::int32_t index) {
  return table != nullptr && table->Curseur() != nullptr && numero != 0
             ? TypeQo::PositionDeArticle(table->Curseur(), numero, index)
             : 0;
}

// The keys of the walking orders: discipline before or after the kind (kind descending).
auto lspCle(const TLigneStructurePrev& l, bool disciplineAvantGenre) {
  // Negated so that an ascending sort puts the heading rows first: TotalMatiere gives -3,
  // SousTotalSousMatiere -2 and a detail 0.
  const int genre = -static_cast<int>(l.Genre);
  // std::cref makes the tuple hold a reference to the text instead of a copy, so a key must not
  // outlive the row it was built from.
  return std::make_tuple(l.Matiere, l.Modalite, l.SousMatiere, disciplineAvantGenre ? static_cast<int>(l.Discipline) : genre,
                         disciplineAvantGenre ? genre : static_cast<int>(l.Discipline), l.GenreDuree,
                         std::cref(l.TexteClasses), l.Duree, l.Ponderation);
}

// Works on positions, not record numbers, in line with the sort key: Matiere and Modalite lead
// that key, so the rows of one group are contiguous once the table is sorted.
bool lspMemeMatiere(const TLigneStructurePrev& a, const TLigneStructurePrev& b) {
  return a.Matiere == b.Matiere && a.Modalite == b.Modalite;
}

}  // namespace

// Leaves the table empty. The rows come from the virtual Remplir, which cannot be reached from
// this constructor, so DefinirNiveau has to be called first.
TInfosAffichageStructurePrev::TInfosAffichageStructurePrev(TNetBase* base, bool parClasse)
    : Base(base), ModeParClasse(parClasse) {}

// The order matters: Remplir appends rows and adds to the totals, so both must be emptied before
// it, and the visibility depends on the finished, sorted rows.
void TInfosAffichageStructurePrev::DefinirNiveau(std::uint32_t niveau) {
  NiveauAffiche = niveau;
  Vider();
  Remplir();
  CalculerVisibilite();
}

// The toggles are kept, so a toggled structure flips along with the default: one hidden while the
// default is shown becomes visible when the default turns to hidden. ViderBascules is the separate
// call that forgets them.
void TInfosAffichageStructurePrev::Deployer(bool deploye) {
  ParDefautDeploye = deploye;
  CalculerVisibilite();
}

// Bascules is left alone on purpose of the refill: it holds structure numbers rather than row
// indexes, so the groups a user opened or closed keep their state when the rows are rebuilt.
void TInfosAffichageStructurePrev::Vider() {
  Table.clear();
  Total = TotalPondere = 0;
  PonderationNonNeutre = false;
}

void TInfosAffichageStructurePrev::Trier(bool disciplineAvantGenre) {
  // Stable, so rows with equal keys keep the order in which they were filled.
  std::stable_sort(Table.begin(), Table.end(), [disciplineAvantGenre](const TLigneStructurePrev& a, const TLigneStructurePrev& b) {
    return lspCle(a, disciplineAvantGenre) < lspCle(b, disciplineAvantGenre);
  });
}

// A subject total is always shown; another row when the default state and its toggle differ
// (a subtotal row is toggled when a detail of its subject is).
void TInfosAffichageStructurePrev::CalculerVisibilite() {
  for (std::size_t i = 0; i < Table.size(); ++i) {
    TLigneStructurePrev& l = Table[i];
    if (l.Genre == TotalMatiere) {
      l.Visible = true;
      continue;
    }
    bool bascule = l.Source != 0 && Bascules.count(l.Source) != 0;
    // A row with Source 0 has no toggle of its own, so its state is derived from the rows after it
    // in the same subject. This relies on the heading row standing before its details.
    if (!bascule && l.Source == 0)
      for (std::size_t j = i + 1; j < Table.size() && lspMemeMatiere(Table[j], l) && !bascule; ++j)
        bascule = Table[j].Source != 0 && Bascules.count(Table[j].Source) != 0;
    // Acts as an exclusive or: default shown and toggled gives hidden, default hidden and toggled
    // gives shown.
    l.Visible = ParDefautDeploye != bascule;
  }
}

std::size_t TInfosAffichageStructurePrev::NombreLignesVisibles() const {
  return static_cast<std::size_t>(std::count_if(Table.begin(), Table.end(), [](const auto& l) { return l.Visible; }));
}

// The pointer refers into Table, so it no longer holds after the next fill.
const TLigneStructurePrev* TInfosAffichageStructurePrev::Ligne(std::size_t n) const {
  if (n == 0) return nullptr;
  // The count goes down on visible rows alone: with rows shown, hidden, shown, n = 2 falls to 1 on
  // the first, skips the second and reaches 0 on the third.
  for (const TLigneStructurePrev& l : Table)
    if (l.Visible && --n == 0) return &l;
  return nullptr;
}

// Changes the visibility in place and records it in Bascules, so that a later CalculerVisibilite
// finds the same state again.
bool TInfosAffichageStructurePrev::BasculerGroupe(std::size_t n) {
  const TLigneStructurePrev* total = Ligne(n);
  if (total == nullptr || total->Genre != TotalMatiere) return false;
  // From here the walk uses the raw table, because the rows to show again are hidden and Ligne
  // would skip them.
  const auto debut = Table.begin() + (total - Table.data());
  auto fin = debut + 1;
  while (fin != Table.end() && lspMemeMatiere(*fin, *debut)) ++fin;
  // A lone row that became its own total has nothing beneath it; the call still succeeds, without
  // a change.
  if (fin == debut + 1) return true;
  // The first row under the total decides for the whole group, so its rows end up in one state
  // even if they differed.
  const bool montre = !(debut + 1)->Visible;
  for (auto it = debut + 1; it != fin; ++it) {
    it->Visible = montre;
    // An added subtotal has no structure number to record; CalculerVisibilite finds its state from
    // the details below it.
    if (it->Source == 0) continue;
    // Bascules holds differences from the default. With the default shown, hiding gives false !=
    // true and inserts the structure; showing it again erases it.
    if (montre != ParDefautDeploye)
      Bascules.insert(it->Source);
    else
      Bascules.erase(it->Source);
  }
  return true;
}

bool TInfosAffichageStructurePrev::EstDansSousGroupe(std::size_t n) const {
  const TLigneStructurePrev* l = Ligne(n);
  if (l == nullptr) return false;
  for (const TLigneStructurePrev* p = l; p >= Table.data(); --p) {
    // The walk starts on the row itself, so a sub-subject subtotal counts as being in its own
    // group. It passes over hidden rows too, and meeting a subject total first means there is no
    // such subtotal above.
    if (p->Genre == SousTotalSousMatiere) return true;
    if (p->Genre == TotalMatiere) return false;
  }
  return false;
}

std::uint32_t TInfosAffichageStructurePrev::RangMatiere(std::uint32_t matiere) const {
  return lspRang(TMatiere::Table(Base), matiere, 3);
}
std::uint32_t TInfosAffichageStructurePrev::RangDiscipline(std::uint32_t discipline) const {
  return lspRang(TDiscipline::Table(Base), discipline, 3);
}
std::uint32_t TInfosAffichageStructurePrev::RangPonderation(std::uint32_t ponderation) const {
  return lspRang(TPonderation::Table(Base), ponderation, 4);
}
std::uint32_t TInfosAffichageStructurePrev::RangMEF(std::uint32_t mef) const {
  return lspRang(TMEF::Table(Base), mef, 3);
}

// The factor is read by weighting a duration of exactly 1.0, so the result can multiply any number
// of days. As a side effect it raises the flag behind AvecPonderation, which Vider resets before a
// fill.
double TInfosAffichageStructurePrev::Coefficient(std::uint32_t ponderation) {
  if (ponderation != TPonderation::NumeroNeutre(Base)) PonderationNonNeutre = true;
  return TPonderation::PonderationDuree(Base, TDuree(1.0), ponderation).Valeur();
}

std::string TInfosAffichageStructurePrev::TexteMatiereSeule(std::uint32_t matiere) const {
  switch (ModeAffichageMatiere) {
    case 1: return TMatiere::LibelleDe(Base, matiere);
    case 2: return TMatiere::GetCode(Base, matiere) + " - " + TMatiere::LibelleDe(Base, matiere);
    default: return TMatiere::GetCode(Base, matiere);
  }
}

std::string TInfosAffichageStructurePrev::TexteMatiere(const TLigneStructurePrev& l) const {
  return TexteMatiereSeule(l.NumMatiere);
}

std::string TInfosAffichageStructurePrev::TexteModalite(const TLigneStructurePrev& l) const {
  return l.Modalite <= 5 ? TexteModaliteStructurePRV(l.Modalite) : std::string("(?)");
}

std::string TInfosAffichageStructurePrev::TexteDiscipline(const TLigneStructurePrev& l) const {
  return TDiscipline::GetNom(Base, l.NumDiscipline);
}

std::string TInfosAffichageStructurePrev::TextePonderation(const TLigneStructurePrev& l) const {
  return EstDetail(l) ? TPonderation::GetNom(Base, l.NumPonderation) : std::string();
}

// Without a base or its context there is no format to apply, and the text stays empty.
std::string TInfosAffichageStructurePrev::TexteDuree(double jours) const {
  std::string t;
  if (Base != nullptr && Base->Contexte() != nullptr) TOutilDuree::FormaterDuree(*Base->Contexte(), TDuree(jours), t);
  return t;
}

// The three duration columns share this method: a row fills the column of its own GenreDuree and
// leaves the other two blank.
std::string TInfosAffichageStructurePrev::TexteDureeDuGenre(const TLigneStructurePrev& l, std::uint8_t genre) const {
  return l.GenreDuree == genre && EstDetail(l) ? TexteDuree(l.Duree) : std::string();
}

std::string TInfosAffichageStructurePrev::TexteNombreClasses(const TLigneStructurePrev& l) const {
  return EstDetail(l) && l.Groupes == 0 && l.Nombre != 0 ? std::to_string(l.Nombre) : std::string();
}
std::string TInfosAffichageStructurePrev::TexteNombreGroupes(const TLigneStructurePrev& l) const {
  return EstDetail(l) && l.Groupes == 1 && l.Nombre != 0 ? std::to_string(l.Nombre) : std::string();
}
std::string TInfosAffichageStructurePrev::TexteBesoins(const TLigneStructurePrev& l) const {
  return l.Besoins > 0 ? TexteDuree(l.Besoins) : std::string();
}
// Tests the raw needs, not the weighted ones, so a row whose weighting brings its needs to 0 still
// gets a text here.
std::string TInfosAffichageStructurePrev::TexteBesoinsPonderes(const TLigneStructurePrev& l) const {
  return l.Besoins > 0 ? TexteDuree(l.BesoinsPonderes) : std::string();
}

// ---------------------------------------------------------------------------------------
// By MEF

bool TInfosAffichageStructureMefPrev::EstNombreExcessif(const TLigneStructurePrev& l) const {
  // EstDetail rests on Source here, so a lone row promoted to subject total is checked as well.
  // With 4 classes in the level, a Nombre of 5 is excessive and 4 is not.
  return EstDetail(l) && l.Groupes == 0 && l.Nombre > ClassesDuNiveau;
}

// Details stay blank because the row heading them carries the name. An added subject total has no
// sub-subject and shows the subject, while a lone row shows its sub-subject if it has one.
std::string TInfosAffichageStructureMefPrev::TexteMatiere(const TLigneStructurePrev& l) const {
  if (l.Genre == LigneStructureDetail) return {};
  return TexteMatiereSeule(l.NumSousMatiere != 0 ? l.NumSousMatiere : l.NumMatiere);
}

// Added total rows keep Effectif at 0, as resumer does not sum it, so their cell is blank.
std::string TInfosAffichageStructureMefPrev::TexteEffectif(const TLigneStructurePrev& l) const {
  return l.Effectif != 0 ? std::to_string(l.Effectif) : std::string();
}

void TInfosAffichageStructureMefPrev::Remplir() {
  ClassesDuNiveau = TAccesClasses::NombreDeNiveau(Base, NiveauAffiche);
  for (const std::uint32_t n : TStructurePRV::DeNiveau(Base, NiveauAffiche)) {
    TypeStructurePRV s;
    // A structure that cannot be read or has no MEF duration gives no row, and so counts in no
    // total.
    if (!TStructurePRV::Lire(Base, n, s) || TDuree::Egal(TDuree(s.DureeMEF), 0.0)) continue;
    TLigneStructurePrev l;
    l.Source = n;
    l.NumMatiere = s.Matiere;
    l.NumSousMatiere = s.SousMatiere;
    l.NumDiscipline = s.Discipline;
    l.NumPonderation = s.Ponderation;
    l.Matiere = RangMatiere(s.Matiere);
    l.SousMatiere = RangMatiere(s.SousMatiere);
    l.Discipline = RangDiscipline(s.Discipline);
    l.Ponderation = RangPonderation(s.Ponderation);
    l.Duree = s.DureeMEF;
    l.GenreDuree = s.GenreDuree;
    l.Groupes = s.GenreDuree == 1 || s.GenreDuree == 2 ? 1 : 0;
    // Must follow the same split as the duration kind: kind 0 is counted in classes, the others in
    // groups.
    l.Nombre = static_cast<std::uint32_t>(s.GenreDuree != 0 ? s.NombreGroupes : s.NombreClasses);
    // Both counters multiply the duration: 0.125 day with 3 classes and 0 groups gives 0.375 day.
    l.Besoins = s.DureeMEF * (s.NombreGroupes + s.NombreClasses);
    l.BesoinsPonderes = l.Besoins * Coefficient(s.Ponderation);
    l.Modalite = s.Modalite;
    // The headcount of the relations that give the structure's kind some hours.
    for (const std::uint32_t r : RelationsMatiereMEFDeStructurePRV(Base, n)) {
      TypeRelationMatiereMEF rel;
      if (!TRelationMatiereMEF::Lire(Base, r, rel)) continue;
      const double heures = s.GenreDuree == 0   ? rel.DureeClasseEtablissement
                            : s.GenreDuree == 1 ? rel.DureeDedoubleeEtablissement
                                                : rel.DureeReduiteEtablissement;
      // The MEF is listed below even if the relation has no hours of this kind. For kind 1, a
      // relation of 30 with no split hours adds nothing to the headcount, yet its MEF appears in
      // the row.
      if (heures > 0) l.Effectif += rel.Effectif;
      if (const std::uint32_t rang = RangMEF(rel.MEF); rang != 0) l.Mefs.insert(rang);
    }
    const std::vector<std::uint32_t> rangs(l.Mefs.begin(), l.Mefs.end());
    l.TexteMef = TMEF::TexteListe(Base, rangs);
    // Done on the structures' own rows, before the subtotals exist; adding those as well would
    // count the same needs twice.
    AjouterAuxTotaux(l);
    Table.push_back(std::move(l));
  }
  // Sorted twice: AjouterSousTotaux needs the rows of a subject side by side, then appends its new
  // rows at the end of the table, and the second sort moves them above the rows they sum.
  Trier(false);
  AjouterSousTotaux();
  Cartouches();
  Trier(false);
}

// A subject of several rows gets a total row heading them, a lone row becomes the total; so
// at sub-subject level when the subject has several sub-subjects.
void TInfosAffichageStructureMefPrev::AjouterSousTotaux() {
  std::vector<TLigneStructurePrev> ajoutees;
  // Covers the rows from debut up to but not including fin. A single row is promoted in place and
  // keeps its Source, so it still acts as a detail in the columns.
  auto resumer = [&](std::size_t debut, std::size_t fin, std::uint8_t genre) {
    if (fin - debut == 1) {
      Table[debut].Genre = genre;
      return;
    }
    TLigneStructurePrev t;
    t.Genre = genre;
    t.Matiere = Table[debut].Matiere;
    t.NumMatiere = Table[debut].NumMatiere;
    t.Modalite = Table[debut].Modalite;
    if (genre == SousTotalSousMatiere) {
      t.SousMatiere = Table[debut].SousMatiere;
      t.NumSousMatiere = Table[debut].NumSousMatiere;
    }
    for (std::size_t i = debut; i < fin; ++i) {
      // The set merges a MEF shared by several rows into one entry and keeps the positions
      // ascending for the list text.
      t.Mefs.insert(Table[i].Mefs.begin(), Table[i].Mefs.end());
      t.Besoins += Table[i].Besoins;
      t.BesoinsPonderes += Table[i].BesoinsPonderes;
    }
    const std::vector<std::uint32_t> rangs(t.Mefs.begin(), t.Mefs.end());
    t.TexteMef = TMEF::TexteListe(Base, rangs);
    // Set aside rather than pushed into Table, whose indexes and size are still driving the loops
    // below.
    ajoutees.push_back(std::move(t));
  };
  for (std::size_t debut = 0; debut < Table.size();) {
    std::size_t fin = debut + 1;
    while (fin < Table.size() && lspMemeMatiere(Table[fin], Table[debut])) ++fin;
    // Comparing the two ends is enough, since the rows of a group are sorted by sub-subject.
    const bool plusieursSousMatieres = Table[fin - 1].SousMatiere != Table[debut].SousMatiere;
    resumer(debut, fin, TotalMatiere);
    if (plusieursSousMatieres)
      for (std::size_t d = debut; d < fin;) {
        std::size_t f = d + 1;
        while (f < fin && Table[f].SousMatiere == Table[d].SousMatiere) ++f;
        resumer(d, f, SousTotalSousMatiere);
        d = f;
      }
    debut = fin;
  }
  for (TLigneStructurePrev& t : ajoutees) Table.push_back(std::move(t));
}

// A detail's cartridge: "XXXX" for discipline entries of several disciplines, the one
// discipline's name and label, or without entries the structure's own discipline. A subject
// total takes the cartridge its details share.
void TInfosAffichageStructureMefPrev::Cartouches() {
  const std::uint32_t vide = TDiscipline::NumeroVide(Base);
  auto nomEtLibelle = [&](std::uint32_t d) {
    return d != vide && TDiscipline::Existe(Base, d) ? TDiscipline::GetNomEtLibelle(Base, d, " ") : std::string();
  };
  for (TLigneStructurePrev& l : Table) {
    if (l.Source == 0) continue;
    std::set<std::uint32_t> disciplines;
    // Entries that are empty or whose discipline does not exist are left out, and the set counts a
    // repeated discipline once. Two entries for the same discipline therefore give its name, not
    // "XXXX".
    for (const std::uint32_t e : RelationsDisciplineDeStructurePRV(Base, l.Source)) {
      TypeRelationDisciplineStructurePRV r;
      if (LireRelationDisciplineStructurePRV(Base, e, r) && r.Discipline != vide && TDiscipline::Existe(Base, r.Discipline))
        disciplines.insert(r.Discipline);
    }
    l.Cartouche = disciplines.size() >= 2  ? std::string("XXXX")
                  : disciplines.size() == 1 ? nomEtLibelle(*disciplines.begin())
                                            : nomEtLibelle(l.NumDiscipline);
  }
  for (TLigneStructurePrev& total : Table) {
    // A promoted lone row has a Source and already received its own cartridge in the loop above.
    if (total.Genre != TotalMatiere || total.Source != 0) continue;
    // Pointers into Table are usable here because nothing is added to or removed from it until the
    // loop ends.
    std::vector<TLigneStructurePrev*> details;
    for (TLigneStructurePrev& l : Table)
      if (l.Source != 0 && lspMemeMatiere(l, total)) details.push_back(&l);
    // "XXXX" is not shared upward: two rows bearing it may stand for different sets of
    // disciplines.
    const bool commun = !details.empty() && details.front()->Cartouche != "XXXX" &&
                        std::all_of(details.begin(), details.end(),
                                    [&](const TLigneStructurePrev* d) { return d->Cartouche == details.front()->Cartouche; });
    if (!commun) continue;
    total.Cartouche = details.front()->Cartouche;
    // The text moves up to the total, so it appears once per subject. Where the details differ,
    // they keep theirs and the total stays blank.
    for (TLigneStructurePrev* d : details) d->Cartouche.clear();
  }
}

}  // namespace brevanor
