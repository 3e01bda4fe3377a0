// The list of courses not held: its rows, their tree and their sums.
#include "daily/windows/models/CoursNonAssuresModele.h"

#include <algorithm>
#include <set>

#include "core/objects/Comparateurs.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Traduction.h"
#include "daily/notheld/UtilitairesCoursNonAssure.h"
#include "model/absences/Absences.h"
#include "model/absences/AnnulationsCours.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/people/Salles.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/settings/HeuresPlaces.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

namespace brevanor {

// Both templates are instantiated here for the list's row type, so their member code is generated
// in this unit.
template class TTableAffichage<TypeAffichageCoursNonAssure>;
template class TIndexTableAffichage<TypeAffichageCoursNonAssure>;

namespace {

constexpr TChaineDeRessource RS_EtSesParties{"AffZOK_CoursNonAssures_RS_EtSesParties", "et ses parties"};
constexpr TChaineDeRessource RS_CnaDe{"TypeAff_CoursNonAssures_RS_De", "de"};
constexpr TChaineDeRessource RS_CnaA{"TypeAff_CoursNonAssures_RS_A", "à"};

// Joins with ", " and skips empty names, so {"A", "", "B"} gives "A, B". Repeated names are kept.
std::string cnmJoindre(const std::vector<std::string>& noms) {
  std::string t;
  for (const std::string& n : noms) {
    if (n.empty()) continue;
    if (!t.empty()) t += ", ";
    t += n;
  }
  return t;
}

// The text part of the row order, shared by the key index and the display index. A comparer that
// returns true has settled the order and left its result in r. The tree order rests on this
// sequence: the title keeps a class together with its parts, and a parent row carries the texts of
// its children with the deeper ones left empty, so it relies on empty strings sorting first.
int cnmTextes(const TypeAffichageCoursNonAssure& a, const TypeAffichageCoursNonAssure& b, int& r) {
  if (ComparerChaines(a.Titre, b.Titre, r)) return r;
  if (ComparerChaines(a.Partition, b.Partition, r)) return r;
  if (ComparerChaines(a.Nom, b.Nom, r)) return r;
  if (ComparerChaines(a.Matiere, b.Matiere, r)) return r;
  if (ComparerChaines(a.Ressources, b.Ressources, r)) return r;
  return 0;
}

}  // namespace

// The position in this table is the column number, and BulleCoursNonAssure switches on the same
// numbers, so the two must change together: 2 is the class, 7 the reason, 9 the substitute.
const char* const TColonnesNonAssures::Noms[TColonnesNonAssures::Nombre] = {
    "Professeur", "Matière", "Classe", "Salle", "Durée", "Durée pondérée", "Date", "Motif", "Statut", "Remplacant"};

// An unknown name gives 0, which is also the number of the first column. The name is cut to 30
// bytes before the comparison.
std::uint8_t TColonnesNonAssures::NumeroColonne(const std::string& nom) {
  const std::string n = nom.substr(0, 30);
  for (std::uint8_t i = 0; i < Nombre; ++i)
    if (n == Noms[i]) return i;
  return 0;
}

TAffichageCoursNonAssure::TAffichageCoursNonAssure()
    : IndexCle(AjouterIndex(true,
                            [](const TypeAffichageCoursNonAssure& a, const TypeAffichageCoursNonAssure& b) {
                              // This is the key by which AjouterLigne finds a row to add to, and
                              // the tree order followed by BasculerLigne. The level has to close
                              // it: the class row of level 0 and that of level 1 have the same
                              // texts, date 0 and course 0, and differ by nothing else.
                              int r = 0;
                              if (cnmTextes(a, b, r)) return r;
                              if (ComparerReels(a.Date, b.Date, r)) return r;
                              if (ComparerCardinaux(a.Cours, b.Cours, r)) return r;
                              (void)ComparerOctets(a.Niveau, b.Niveau, r);
                              return r;
                            })),
      IndexAffichage(AjouterIndex(false,
                                  [](const TypeAffichageCoursNonAssure& a, const TypeAffichageCoursNonAssure& b) {
                                    int r = 0;
                                    // The operands are swapped so that visible rows come first.
                                    // NombreLignesVisibles depends on this when it stops at the
                                    // first hidden row.
                                    if (ComparerOctets(b.Visible, a.Visible, r)) return r;
                                    if (cnmTextes(a, b, r)) return r;
                                    if (ComparerReels(a.Date, b.Date, r)) return r;
                                    if (ComparerCardinaux(static_cast<std::uint32_t>(a.PasDebut),
                                                          static_cast<std::uint32_t>(b.PasDebut), r))
                                      return r;
                                    (void)ComparerOctets(a.Niveau, b.Niveau, r);
                                    return r;
                                  })),
      IndexCoursDate(AjouterIndex(false, [](const TypeAffichageCoursNonAssure& a, const TypeAffichageCoursNonAssure& b) {
        // Brings together the rows of one occurrence listed under several resources, which
        // ActualiserLigneAffichee refreshes together.
        int r = 0;
        if (ComparerCardinaux(a.Cours, b.Cours, r)) return r;
        if (ComparerReels(a.Date, b.Date, r)) return r;
        (void)ComparerOctets(a.Niveau, b.Niveau, r);
        return r;
      })) {}

// ---- Row texts

std::string TexteArborescenceCoursNonAssure(const TypeAffichageCoursNonAssure& l) {
  // Level 0 shows the title, such as "X et ses parties". Below it, a row without partition shows
  // its plain name, while a part is indented and, with format 1, preceded by its partition: "
  // <P> N".
  if (l.Niveau == 0) return l.Titre;
  if (l.Partition.empty()) return l.Nom;
  if (l.FormatNomPartie == 1) return "   <" + l.Partition + "> " + l.Nom;
  return "   " + l.Nom;
}

std::string TexteDateCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l) {
  // Summary rows have date 0 and so get no text; the same goes for a base without context.
  if (l.Date <= 0 || base == nullptr || base->Contexte() == nullptr) return {};
  const std::string sep = platform::ParametresRegionaux()->SeparateurDate;
  TContexteApplication& contexte = *base->Contexte();
  return platform::FormaterDate("dd" + sep + "mm" + sep + "yy", l.Date) + " " + TexteRessource(RS_CnaDe) + " " +
         TexteHeurePlace(contexte, base->GetNumero(), 0, static_cast<std::uint32_t>(l.PasDebut)) + " " +
         TexteRessource(RS_CnaA) + " " +
         TexteHeurePlace(contexte, base->GetNumero(), 1, static_cast<std::uint32_t>(l.PasFin));
}

std::string TexteDureeCoursNonAssure(TNetBase* base, TDuree duree) {
  std::string t;
  if (base != nullptr && base->Contexte() != nullptr) TOutilDuree::FormaterDuree(*base->Contexte(), duree, t);
  return t;
}

// Groups the outcomes by kind, in the numeric order of the kinds and not in the order they were
// stored. Two outcomes of one kind with the texts "A" and "B" give its label followed by " (A,
// B)".
std::string TexteIssuesCoursNonAssure(const TypeAffichageCoursNonAssure& l) {
  std::string r;
  for (std::uint8_t g = IC_Remplacement; g <= IC_AutreModif; ++g) {
    bool present = false;
    std::vector<std::string> textes;
    for (std::int32_t i = 0; i < l.Issues.Nombre(); ++i)
      if (l.Issues[i].Genre == g) {
        // Presence is noted apart from the texts, so that a kind whose texts are all empty still
        // shows its label, without parentheses.
        present = true;
        textes.push_back(l.Issues[i].Texte);
      }
    if (!present) continue;
    if (!r.empty()) r += ", ";
    r += LibelleIssueCoursNonAssure(g);
    const std::string joints = cnmJoindre(textes);
    if (!joints.empty()) r += " (" + joints + ")";
  }
  return r;
}

// The week counts from 1, starting at the date of the first place of the year: a date 9.5 days
// later gives 9.5 / 7 = 1.36, cut to 1, plus 1, hence week 2. Earlier dates are brought back to
// week 1, since the division alone could give 0 or less.
std::int32_t SemaineCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l) {
  const double premier = TPlacesAnnuelles(base).DateDePlaceAnnuelle(0);
  if (l.Date < premier) return 1;
  return static_cast<std::int32_t>((l.Date - premier) / 7) + 1;
}

std::vector<std::int32_t> MotifsDistinctsCoursNonAssure(const TypeAffichageCoursNonAssure& l) {
  std::vector<std::int32_t> r;
  for (std::int32_t i = 0; i < l.Causes.Nombre(); ++i)
    if (std::find(r.begin(), r.end(), l.Causes[i].Motif) == r.end()) r.push_back(l.Causes[i].Motif);
  // The sort compares the numbers as unsigned, so a negative one goes last: {-1, 5, 5, 2} comes
  // out as {2, 5, -1}.
  std::sort(r.begin(), r.end(),
            [](std::int32_t a, std::int32_t b) { return static_cast<std::uint32_t>(a) < static_cast<std::uint32_t>(b); });
  return r;
}

namespace {
// The pointer returned leads into the row's own causes, so it holds only while that row exists and
// its causes are unchanged. It is null when no cause has this reason.
const TypeCauseCoursNonAssure* cnmPremiereCause(const TypeAffichageCoursNonAssure& l, std::int32_t motif) {
  for (std::int32_t i = 0; i < l.Causes.Nombre(); ++i)
    if (l.Causes[i].Motif == motif) return &l.Causes[i];
  return nullptr;
}
}  // namespace

// The first cause with the reason stands for the others that share it. A reason absent from the
// row gives an empty label.
std::string LibelleMotifCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l, std::int32_t motif) {
  const TypeCauseCoursNonAssure* c = cnmPremiereCause(l, motif);
  return c != nullptr ? c->Libelle(base) : std::string();
}

// A result of 0 means no colour, either because the reason is absent from the row or because its
// first cause has status 0.
std::uint32_t CouleurMotifCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l, std::int32_t motif) {
  const TypeCauseCoursNonAssure* c = cnmPremiereCause(l, motif);
  if (c == nullptr || c->Statut(base) == 0) return 0;
  return c->Couleur(base);
}

// The set removes the duplicates and puts the statuses in ascending order, whatever the order of
// the causes.
std::vector<std::uint8_t> StatutsDistinctsCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l) {
  std::set<std::uint8_t> s;
  for (std::int32_t i = 0; i < l.Causes.Nombre(); ++i) s.insert(l.Causes[i].Statut(base));
  return {s.begin(), s.end()};
}

namespace {
// Names the resources of the causes that the predicate retains, in the order of the causes. The
// parentheses are added only around a non-empty list, so callers can test the result for emptiness
// before adding a space.
std::string cnaRessourcesCauses(TNetBase* base, const TypeAffichageCoursNonAssure& l,
                                const std::function<bool(const TypeCauseCoursNonAssure&)>& retenue) {
  std::string t;
  for (std::int32_t i = 0; i < l.Causes.Nombre(); ++i) {
    if (!retenue(l.Causes[i])) continue;
    const std::string nom = l.Causes[i].NomRessource(base, l.FormatNomProfesseur, l.FormatNomPartie);
    if (nom.empty()) continue;
    if (!t.empty()) t += ", ";
    t += nom;
  }
  return t.empty() ? t : "(" + t + ")";
}
std::string cnaAjouter(std::string t, const std::string& morceau) {
  if (!t.empty()) t += ", ";
  return t + morceau;
}
}  // namespace

std::string RessourcesMotifCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l, std::int32_t motif) {
  return cnaRessourcesCauses(base, l, [motif](const TypeCauseCoursNonAssure& c) { return c.Motif == motif; });
}

std::string RessourcesStatutCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l, std::uint8_t statut) {
  return cnaRessourcesCauses(base, l, [base, statut](const TypeCauseCoursNonAssure& c) { return c.Statut(base) == statut; });
}

// Mode 1 lists classes and mode 0 teachers, so columns 0 and 2 trade contents: the column of the
// listed resource shows the row's own name and the other one the resources that go with it. The
// two duration columns, 4 and 5, have no bubble and fall to the default.
std::string BulleCoursNonAssure(TNetBase* base, const TypeAffichageCoursNonAssure& l, std::uint8_t mode,
                                std::uint8_t colonne) {
  switch (colonne) {
    case 0: return mode == 1 ? l.Ressources : l.Nom;
    case 1: return l.Matiere;
    case 2: return mode == 1 ? TexteArborescenceCoursNonAssure(l) : l.Ressources;
    case 3: return l.Salles;
    // The date exists on occurrence rows alone; the levels above add up several dates.
    case 6: return l.Niveau == 3 ? TexteDateCoursNonAssure(base, l) : std::string{};
    case 7: {
      std::string t;
      for (const std::int32_t m : MotifsDistinctsCoursNonAssure(l)) {
        std::string morceau = LibelleMotifCoursNonAssure(base, l, m);
        if (const std::string r = RessourcesMotifCoursNonAssure(base, l, m); !r.empty()) morceau += " " + r;
        t = cnaAjouter(t, morceau);
      }
      return t;
    }
    case 8: {
      const std::vector<std::uint8_t> statuts = StatutsDistinctsCoursNonAssure(base, l);
      std::string t;
      for (const std::uint8_t s : statuts) {
        std::string morceau = TStatutCoursNonAssures::Libelle(s);
        // With a single status its resources would be those of the whole row, so they are named
        // only when there are several statuses to tell apart.
        if (statuts.size() > 1)
          if (const std::string r = RessourcesStatutCoursNonAssure(base, l, s); !r.empty()) morceau += " " + r;
        t = cnaAjouter(t, morceau);
      }
      return t;
    }
    // The outcomes are shown for exactly one substitute; a row with none or with several gets no
    // bubble here.
    case 9: return l.Substituts.Nombre() == 1 ? TexteIssuesCoursNonAssure(l) : std::string{};
    default: return {};
  }
}

// ---- The model

struct TInfosAffichageCoursNonAssures::TFigures {
  // These figures carry one occurrence from CalculerSelection to AjouterLigne. The same figures,
  // stripped of what belongs to the occurrence, then feed its parent rows.
  std::uint32_t Matiere = 0;
  // The resources present, by kind. The set drops repeats and orders them by number, which matters
  // because their joined names enter the row key: the same resources must give the same text
  // whatever the order in which they were read.
  std::set<std::uint32_t> ParGenre[NombreGenresAbsence];
  TDuree Duree, DureePonderee;
  double Date = 0;
  std::int32_t PasDebut = 0, PasFin = 0;
  std::uint32_t Cours = 0;
  TEnsembleCausesCoursNonAssures Causes;
  TListeIssuesCoursNonAssures Issues;
  TEnsembleCardinal Substituts;
};

TInfosAffichageCoursNonAssures::TInfosAffichageCoursNonAssures(TNetBase* base)
    : BaseListe(base), TableLignes(std::make_unique<TAffichageCoursNonAssure>()) {
  if (base != nullptr && base->Contexte() != nullptr) {
    FormatNomPartie = static_cast<std::uint8_t>(EtatLibelles(*base->Contexte(), base->GetNumero()).FormatPartie);
    const TPlacesAnnuelles places(base);
    DateDebut = places.DateDePlaceAnnuelle(0);
    // Places are counted from 0, so the last one is the product less one: with 10 places a week,
    // 52 * 10 - 1 = 519. The span thus covers the whole 52 weeks by default.
    DateFin = places.DateDePlaceAnnuelle(static_cast<std::int64_t>(52) * places.PasParSemaine() - 1);
  }
}

// The selection holds teacher numbers in mode 0 and class numbers otherwise, so it means nothing
// after a change of mode. Neither the resource list nor the rows are rebuilt here.
void TInfosAffichageCoursNonAssures::SetMode(std::uint8_t mode) {
  Mode = mode;
  Selection.clear();
}

// The statuses decide which resources are offered, so that list is refilled at once. The rows keep
// their old contents until Recalculer.
void TInfosAffichageCoursNonAssures::SetStatuts(std::uint8_t statuts) {
  Statuts = statuts;
  RemplirRessources();
}

void TInfosAffichageCoursNonAssures::SetGenresIssues(std::uint16_t genres) {
  GenresIssues = genres;
  RemplirRessources();
}

// Both bounds are included when CoursExamines tests the dates. As with the statuses, the rows wait
// for Recalculer.
void TInfosAffichageCoursNonAssures::SetPeriode(double debut, double fin) {
  DateDebut = debut;
  DateFin = fin;
  RemplirRessources();
}

// The class tree starts at level 0 and the teacher tree at level 1, while callers count from 1 in
// both. In mode 1, a value of 3 therefore becomes 2 and shows the services; in mode 0 it stays 3
// and shows the occurrences. Zero in mode 1 is held at 0 so that the subtraction cannot wrap.
void TInfosAffichageCoursNonAssures::SetNiveauCourant(std::uint8_t n) {
  Niveau = Mode == 1 ? static_cast<std::uint8_t>(n > 0 ? n - 1 : 0) : n;
  AppliquerNiveau();
}

// The inverse of SetNiveauCourant, except that a 0 given in mode 1 reads back as 1.
std::uint8_t TInfosAffichageCoursNonAssures::NiveauCourant() const {
  return Mode == 1 ? static_cast<std::uint8_t>(Niveau + 1) : Niveau;
}

// The teacher format is fixed here and does not follow FormatNomProfesseur. These names serve to
// find the selection again in the list, so both sides must be built the same way whatever the
// display format.
std::string TInfosAffichageCoursNonAssures::NomRessource(std::uint32_t ressource) const {
  return Mode == 0 ? TAccesProfesseurs::GetNomFormate(BaseListe, ressource, 6) : TAccesClasses::GetNom(BaseListe, ressource);
}

std::vector<std::string> TInfosAffichageCoursNonAssures::NomsSelection() const {
  std::vector<std::string> r;
  for (const std::uint32_t s : Selection) r.push_back(NomRessource(s));
  return r;
}

// Replaces the selection. A name takes the first resource of that name not yet selected, so giving
// the same name twice selects two namesakes, while a name absent from the list is dropped
// silently.
void TInfosAffichageCoursNonAssures::SelectionnerParNoms(const std::vector<std::string>& noms) {
  Selection.clear();
  for (const std::string& n : noms)
    for (const auto& [nom, numero] : ListeRessources)
      if (nom == n && std::find(Selection.begin(), Selection.end(), numero) == Selection.end()) {
        Selection.push_back(numero);
        break;
      }
}

// A teacher stands alone; a class is followed by its parts. The resource list and the rows both go
// through this expansion, so a class is offered as soon as one of its parts has a course to show.
std::vector<std::pair<std::uint8_t, std::uint32_t>> TInfosAffichageCoursNonAssures::RessourcesParcourues(
    std::uint32_t ressource) const {
  if (Mode == 0) return {{GA_AbsProfesseur, ressource}};
  std::vector<std::pair<std::uint8_t, std::uint32_t>> r{{GA_AbsClasse, ressource}};
  for (const std::uint32_t p : TAccesPartiesDeClasse::PartiesDeClasse(BaseListe, ressource)) r.push_back({GA_AbsPartie, p});
  return r;
}

// Gives the courses of one resource with the weeks worth examining. It narrows the search by
// substitutions, cancellations and dates; whether the course is really not held is decided
// afterwards by the callers.
std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> TInfosAffichageCoursNonAssures::CoursExamines(
    std::uint8_t genre, std::uint32_t ressource) const {
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> r;
  const TPlacesAnnuelles places(BaseListe);
  std::set<std::uint32_t> vus;
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(BaseListe, genre, ressource)) {
    TypeRelationCoursRessource rel;
    // A resource can be tied to the same course by several relations. The set lets the course
    // through once, otherwise its durations would be added twice.
    if (!TRelationCoursRessource::Lire(BaseListe, relation, rel) || !vus.insert(rel.Cours).second) continue;
    TypeCours c;
    if (!TCours::Lire(BaseListe, rel.Cours, c) || c.Parente == PC_CoursPere || c.StatutCours != SC_EnseignementNormal)
      continue;
    // The weeks on which the course is substituted or cancelled, its day within the span.
    const TypeDomaineHebdomadaire modifiees =
        DomaineSubstitueDuCours(BaseListe, rel.Cours) | DomaineAnnuleDuCours(BaseListe, rel.Cours);
    TypeDomaineHebdomadaire semaines;
    const std::uint32_t place = TCours::GetPlaceDe(BaseListe, c);
    for (std::int32_t w = 1; w <= 52; ++w) {
      // This cheap test comes first, so the date is computed only for weeks on which something
      // changed.
      if (!modifiees.Contient(w)) continue;
      const double date = places.DateDePlace(place, w);
      if (date >= DateDebut && date <= DateFin) semaines.Inclure(w);
    }
    // Courses without a retained week are left out, so callers never receive an empty set of
    // weeks.
    if (!semaines.EstVide()) r.emplace_back(rel.Cours, semaines);
  }
  return r;
}

void TInfosAffichageCoursNonAssures::RemplirRessources() {
  // This must be read before the list is cleared. If 12 of 12 were selected and the new filter
  // offers 15, the 15 become selected; if 3 of 12 were, those still offered are found again by
  // name. An empty list does not count as fully selected.
  bool tous = !ListeRessources.empty() && Selection.size() == ListeRessources.size();
  const std::vector<std::string> noms = NomsSelection();
  ListeRessources.clear();
  TNetGenre* table = Mode == 0 ? TAccesProfesseurs::Table(BaseListe) : TAccesClasses::Table(BaseListe);
  if (table != nullptr)
    for (const std::uint32_t n : NumerosSelonIndex(table, 3)) {
      bool garde = false;
      for (const auto& [g, r] : RessourcesParcourues(n)) {
        for (const auto& [cours, semaines] : CoursExamines(g, r)) {
          // One week with a suitable cause is enough to keep the resource. The flag ends this
          // loop, and the two breaks below carry the exit through the courses and the class parts.
          for (std::int32_t w = 1; w <= 52 && !garde; ++w) {
            if (!semaines.Contient(w)) continue;
            TUtilitairesCoursNonAssure u(BaseListe, cours, w, g, r);
            u.Calculer(false);
            garde = u.ExisteCause(Statuts);
          }
          if (garde) break;
        }
        if (garde) break;
      }
      if (garde) ListeRessources.emplace_back(NomRessource(n), n);
    }
  if (tous) {
    Selection.clear();
    for (const auto& [nom, n] : ListeRessources) Selection.push_back(n);
  } else {
    SelectionnerParNoms(noms);
  }
}

// The table is emptied first because AjouterLigne adds to rows it finds, so a second run would
// double the durations. The detail flag is set before the level is applied, as AppliquerNiveau
// ends by building the detail.
void TInfosAffichageCoursNonAssures::Recalculer(bool avecDetail) {
  AvecDetail = avecDetail;
  TableLignes->Vider();
  Calculer();
  AppliquerNiveau();
}

void TInfosAffichageCoursNonAssures::Calculer() {
  // From 11 resources on, the work goes through the waiting callback when there is one. That
  // callback must have finished the work when it returns, since Recalculer applies the level to
  // the rows straight afterwards.
  if (Selection.size() > 10 && ExecuterAvecPatience)
    ExecuterAvecPatience("FicAssurCalculServices", [this]() { CalculerSelection(); });
  else
    CalculerSelection();
}

// Goes through each selected resource, its parts, their courses and weeks. An occurrence that
// passes the filters gives a row of level 3, and its durations are then added to the service, the
// resource and, for classes, the class with its parts.
void TInfosAffichageCoursNonAssures::CalculerSelection() {
  for (const std::uint32_t ressource : Selection)
    for (const auto& [g, r] : RessourcesParcourues(ressource))
      for (const auto& [cours, semaines] : CoursExamines(g, r)) {
        TypeCours c;
        if (!TCours::Lire(BaseListe, cours, c) || c.Etat == EC_EnEchec || c.Etat == EC_NonPlace) continue;
        for (std::int32_t w = 1; w <= 52; ++w) {
          if (!semaines.Contient(w)) continue;
          TUtilitairesCoursNonAssure u(BaseListe, cours, w, g, r);
          u.Calculer(true);
          // Both filters must pass: a cause among the requested statuses, and an outcome of a
          // requested kind.
          if (!u.ExisteCause(Statuts) || !u.ContientIssue(GenresIssues)) continue;
          TFigures f;
          f.Matiere = c.Matiere;
          std::uint32_t ponderation = c.Ponderation;
          if (g == GA_AbsProfesseur) {
            const auto relations = TRelationCoursRessource::RelationsDuCoursDeGenre(BaseListe, cours, g);
            std::vector<TypeRelationCoursRessource> siennes;
            for (const std::uint32_t x : relations) {
              TypeRelationCoursRessource rel;
              if (TRelationCoursRessource::Lire(BaseListe, x, rel) && rel.Ressource == r) siennes.push_back(rel);
            }
            // The teacher's own relation may carry a subject and a weighting that replace those of
            // the course. This applies with exactly one relation; with two there is no single
            // value to take, so the course's are kept, as they are when the relation holds 0.
            if (siennes.size() == 1) {
              if (siennes[0].Matiere != 0) f.Matiere = siennes[0].Matiere;
              if (siennes[0].Ponderation != 0) ponderation = siennes[0].Ponderation;
            }
          }
          f.Duree = u.DureeNonAssuree(Statuts);
          f.DureePonderee = TPonderation::PonderationDuree(BaseListe, f.Duree, ponderation);
          std::uint32_t pas = 0;
          if (u.PremierPasNonAssure(Statuts, pas)) f.PasDebut = static_cast<std::int32_t>(pas);
          if (u.DernierPasNonAssure(Statuts, pas)) f.PasFin = static_cast<std::int32_t>(pas);
          f.Date = u.DateCours();
          f.Cours = cours;
          for (const std::uint32_t x : TRelationCoursRessource::RelationsDuCours(BaseListe, cours)) {
            std::uint8_t genre = 0;
            std::uint32_t numero = 0;
            // The bound on the kind protects the array ParGenre, and the week test leaves out
            // resources attached to the course in other weeks.
            if (TRelationCoursRessource::GetRessource(BaseListe, x, genre, numero) && genre < NombreGenresAbsence &&
                TRelationCoursRessource::GetDomaine(BaseListe, x).Contient(w))
              f.ParGenre[genre].insert(numero);
          }
          u.CausesSelonStatuts(Statuts, f.Causes);
          f.Issues = u.Issues;
          f.Substituts = u.Substituts;
          // The occurrence goes in first. If it cannot be stored, its parents are skipped as well,
          // so their sums do not count a row that is not there.
          if (!AjouterLigne(3, g, r, f)) continue;
          // The parent keeps the durations, the subject and the resources, and loses what belongs
          // to one date. Occurrences with the same subject and the same accompanying resources
          // therefore meet in one service row.
          TFigures parent = f;
          parent.Date = 0;
          parent.PasDebut = parent.PasFin = 0;
          parent.Cours = 0;
          parent.Causes = {};
          parent.Issues = {};
          parent.Substituts = {};
          (void)AjouterLigne(2, g, r, parent);
          parent.Matiere = 0;
          (void)AjouterLigne(1, g, r, parent);
          // One occurrence of a part lasting 1 thus adds 1 to its service, 1 to the part and 1 to
          // the class. Teachers have no level 0.
          if (g == GA_AbsClasse || g == GA_AbsPartie) (void)AjouterLigne(0, g, r, parent);
        }
      }
}

// Fills the texts, date and course, which with the level make up the row key, plus the rooms.
// ActualiserLigne calls it too, to find the class row again, so any change here alters how rows
// are matched.
void TInfosAffichageCoursNonAssures::TextesLigne(std::uint8_t niveau, std::uint8_t genre, std::uint32_t ressource,
                                                 const TFigures& f, TypeAffichageCoursNonAssure& l) const {
  l.Niveau = niveau;
  const std::string etSesParties = " " + TexteRessource(RS_EtSesParties);
  if (genre == GA_AbsProfesseur) {
    l.Nom = TAccesProfesseurs::GetNomFormate(BaseListe, ressource, FormatNomProfesseur);
    l.Titre = l.Nom;
  } else if (genre == GA_AbsClasse) {
    l.Nom = TAccesClasses::GetNom(BaseListe, ressource);
    l.Titre = l.Nom + etSesParties;
  } else {
    const std::string classe = TAccesClasses::GetNom(BaseListe, TAccesPartiesDeClasse::GetClasse(BaseListe, ressource));
    // A part takes the title of its class, which places it under that class in the tree.
    l.Titre = classe + etSesParties;
    // At level 0 a part gives the class name and no partition, exactly as the class itself does,
    // so that all of them add to one row.
    if (niveau == 0) {
      l.Nom = classe;
    } else {
      l.Nom = TAccesPartiesDeClasse::GetNomPourListe(BaseListe, ressource, 0, false, false);
      l.Partition =
          TPartition::GetNomFormate(BaseListe, TAccesPartiesDeClasse::GetPartition(BaseListe, ressource), 0);
    }
  }
  if (niveau == 3) {
    std::vector<std::string> salles;
    for (const std::uint32_t s : f.ParGenre[GA_AbsSalle]) salles.push_back(TAccesSalles::GetNom(BaseListe, s));
    l.Salles = cnmJoindre(salles);
  }
  // Levels 0 and 1 leave the subject and resources empty, which sorts them ahead of the services
  // they sum up.
  if (niveau >= 2) {
    l.Matiere = TMatiere::GetCode(BaseListe, f.Matiere);
    std::vector<std::string> noms;
    // The resources shown are those on the other side: classes then parts for a teacher, teachers
    // for a class or a part.
    if (genre == GA_AbsProfesseur) {
      for (const std::uint32_t c : f.ParGenre[GA_AbsClasse]) noms.push_back(TAccesClasses::GetNom(BaseListe, c));
      for (const std::uint32_t p : f.ParGenre[GA_AbsPartie])
        noms.push_back(TAccesPartiesDeClasse::GetNomFormate(BaseListe, p, FormatNomPartie));
    } else {
      for (const std::uint32_t p : f.ParGenre[GA_AbsProfesseur])
        noms.push_back(TAccesProfesseurs::GetNomFormate(BaseListe, p, FormatNomProfesseur));
    }
    l.Ressources = cnmJoindre(noms);
  }
  l.Date = f.Date;
  l.Cours = f.Cours;
}

// Adds the figures to the row with the same key, or creates it. The result is false when the table
// could not be read or written.
bool TInfosAffichageCoursNonAssures::AjouterLigne(std::uint8_t niveau, std::uint8_t genre, std::uint32_t ressource,
                                                  const TFigures& f) {
  TypeAffichageCoursNonAssure l;
  TextesLigne(niveau, genre, ressource, f, l);
  std::uint32_t position = 0;
  if (TableLignes->IndexCle->Chercher(l, position)) {
    TypeAffichageCoursNonAssure existante;
    if (!TableLignes->Lire(position, existante)) return false;
    // Only the durations accumulate: a row at 2 that receives 1.5 becomes 3.5. The causes,
    // outcomes and times stay those of the first addition.
    existante.Duree = TDuree(existante.Duree.Valeur() + f.Duree.Valeur());
    existante.DureePonderee = TDuree(existante.DureePonderee.Valeur() + f.DureePonderee.Valeur());
    return TableLignes->Modifier(position, existante);
  }
  l.PasDebut = f.PasDebut;
  l.PasFin = f.PasFin;
  l.Duree = f.Duree;
  l.DureePonderee = f.DureePonderee;
  l.Causes = f.Causes;
  l.Issues = f.Issues;
  l.Substituts = f.Substituts;
  // The name formats are kept with the row, so that the bubbles later name the resources of its
  // causes in the formats it was built with.
  l.FormatNomProfesseur = FormatNomProfesseur;
  l.FormatNomPartie = FormatNomPartie;
  l.Genre = genre;
  l.Ressource = ressource;
  return TableLignes->Ajouter(l, position);
}

void TInfosAffichageCoursNonAssures::AppliquerNiveau() {
  // The rows are listed before being changed, because Visible is part of the display order and the
  // iterator should not run over rows that move.
  std::vector<std::uint32_t> positions;
  auto it = TableLignes->CreerIterateur();
  while (it->Suivant()) positions.push_back(it->Numero());
  for (const std::uint32_t p : positions) {
    TypeAffichageCoursNonAssure l;
    if (!TableLignes->Lire(p, l)) continue;
    // With level 2, levels 0 to 2 are visible, 0 and 1 are open, and the occurrences are hidden.
    // Anything opened or closed by hand is reset.
    l.Visible = l.Niveau <= Niveau;
    l.Deplie = l.Niveau < Niveau;
    (void)TableLignes->Modifier(p, l);
  }
  ConstruireDetail();
}

// The rank counts from 1 in display order, hidden rows coming last.
bool TInfosAffichageCoursNonAssures::LireLigneAffichee(std::uint32_t rang, TypeAffichageCoursNonAssure& ligne) const {
  return TableLignes->Lire(TableLignes->IndexAffichage->NumeroALaPosition(rang), ligne);
}

// Counts the leading run of visible rows; stopping at the first hidden one is enough because the
// display index puts visible rows first.
std::uint32_t TInfosAffichageCoursNonAssures::NombreLignesVisibles() const {
  std::uint32_t n = 0;
  const auto& index = *TableLignes->IndexAffichage;
  while (n < index.Nombre()) {
    const TypeAffichageCoursNonAssure* l = TableLignes->Article(index.NumeroALaPosition(n + 1));
    if (l == nullptr || !l->Visible) break;
    ++n;
  }
  return n;
}

// Opens or closes one row and adjusts its descendants. Occurrences have nothing beneath them and
// give false; otherwise the result tells whether the row itself was written.
bool TInfosAffichageCoursNonAssures::BasculerLigne(std::uint32_t rang) {
  const std::uint32_t position = TableLignes->IndexAffichage->NumeroALaPosition(rang);
  TypeAffichageCoursNonAssure l;
  if (!TableLignes->Lire(position, l) || l.Niveau == 3) return false;
  const bool etaitDeplie = l.Deplie;
  l.Deplie = !etaitDeplie;
  const bool ecrit = TableLignes->Modifier(position, l);
  // The descendants are sought in key order. The display order would not do, since it sends hidden
  // rows to the end, away from their parent.
  const auto& cle = *TableLignes->IndexCle;
  std::vector<std::uint32_t> suivantes;
  for (std::uint32_t k = cle.PositionDeNumero(position) + 1; k <= cle.Nombre(); ++k) {
    const std::uint32_t p = cle.NumeroALaPosition(k);
    const TypeAffichageCoursNonAssure* s = TableLignes->Article(p);
    // The first row at the same level or higher in the tree ends the branch.
    if (s == nullptr || s->Niveau <= l.Niveau) break;
    suivantes.push_back(p);
  }
  for (const std::uint32_t p : suivantes) {
    TypeAffichageCoursNonAssure s;
    if (!TableLignes->Lire(p, s)) continue;
    s.Deplie = false;
    // Opening shows the direct children alone, and they come back closed: a resource row reveals
    // its services, but not the occurrences of a service that was open earlier. Closing hides the
    // whole branch.
    s.Visible = !etaitDeplie && s.Niveau == l.Niveau + 1;
    (void)TableLignes->Modifier(p, s);
  }
  ConstruireDetail();
  return ecrit;
}

void TInfosAffichageCoursNonAssures::Retrancher(TypeAffichageCoursNonAssure cle, TDuree duree, TDuree ponderee) {
  std::uint32_t position = 0;
  if (!TableLignes->IndexCle->Chercher(cle, position)) return;
  TypeAffichageCoursNonAssure l;
  if (!TableLignes->Lire(position, l)) return;
  l.Duree = TDuree(l.Duree.Valeur() - duree.Valeur());
  l.DureePonderee = TDuree(l.DureePonderee.Valeur() - ponderee.Valeur());
  // The threshold absorbs rounding: 0.1 + 0.2 - 0.2 - 0.1 leaves about 3e-17, which a test against
  // 0 would keep as an empty parent. A row left with nothing beneath it is removed.
  if (l.Duree.Valeur() > 1e-12)
    (void)TableLignes->Modifier(position, l);
  else
    (void)TableLignes->Supprimer(position);
}

// Recomputes the outcomes of one occurrence after a change. If they still pass the filter, the row
// is updated and its parents are untouched, as the durations do not change; otherwise the row
// leaves the list and its durations are taken off its parents.
void TInfosAffichageCoursNonAssures::ActualiserLigne(std::uint32_t position, bool& retiree) {
  retiree = false;
  TypeAffichageCoursNonAssure l;
  if (!TableLignes->Lire(position, l) || l.Niveau != 3) return;
  // The row stores no week, so it is worked out again from its date.
  TUtilitairesCoursNonAssure u(BaseListe, l.Cours, SemaineCoursNonAssure(BaseListe, l), l.Genre, l.Ressource);
  u.CalculerIssues();
  if (u.ContientIssue(GenresIssues)) {
    l.Issues = u.Issues;
    l.Substituts = u.Substituts;
    (void)TableLignes->Modifier(position, l);
    return;
  }
  retiree = true;
  // The parents by their keys: the service (no date nor course), the resource (no subject nor
  // resources), and the class with its parts.
  TypeAffichageCoursNonAssure cle = l;
  // The copy is stripped in the same steps as in CalculerSelection, so that it yields the keys
  // under which the parents were stored.
  cle.Date = 0;
  cle.Cours = 0;
  cle.Salles.clear();
  cle.Niveau = 2;
  Retrancher(cle, l.Duree, l.DureePonderee);
  cle.Matiere.clear();
  cle.Ressources.clear();
  cle.Niveau = 1;
  Retrancher(cle, l.Duree, l.DureePonderee);
  if (l.Genre == GA_AbsClasse || l.Genre == GA_AbsPartie) {
    // Empty figures suffice, as level 0 uses none but the date and course, both 0 there. The name
    // has to be rebuilt because a part's row bears the part's name, not that of its class.
    TFigures vide;
    TypeAffichageCoursNonAssure classe;
    TextesLigne(0, l.Genre, l.Ressource, vide, classe);
    Retrancher(classe, l.Duree, l.DureePonderee);
  }
  (void)TableLignes->Supprimer(position);
}

// Refreshes the row at this rank and the other rows of the same occurrence. For a summary row
// nothing changes, since ActualiserLigne ignores levels other than 3.
void TInfosAffichageCoursNonAssures::ActualiserLigneAffichee(std::uint32_t rang, bool& retiree) {
  retiree = false;
  const std::uint32_t position = TableLignes->IndexAffichage->NumeroALaPosition(rang);
  TypeAffichageCoursNonAssure l;
  if (!TableLignes->Lire(position, l)) return;
  // The twins first collected: the same occurrence under another resource.
  std::vector<std::uint32_t> jumelles;
  // The twins are noted by table number before anything is removed, because ranks shift with
  // removals. Their dates can be compared exactly, being computed for the same course and week.
  const auto& index = *TableLignes->IndexCoursDate;
  for (std::uint32_t k = 1; k <= index.Nombre(); ++k) {
    const std::uint32_t p = index.NumeroALaPosition(k);
    const TypeAffichageCoursNonAssure* s = TableLignes->Article(p);
    if (p != position && s != nullptr && s->Cours == l.Cours && s->Date == l.Date && s->Niveau == l.Niveau)
      jumelles.push_back(p);
  }
  ActualiserLigne(position, retiree);
  for (const std::uint32_t p : jumelles) {
    // The caller's flag describes the row it asked for, so the fate of the twins is kept apart.
    bool r = false;
    ActualiserLigne(p, r);
  }
  ConstruireDetail();
}

void TInfosAffichageCoursNonAssures::ConstruireDetail() {
  // The old detail goes even when none is wanted, so that switching it off leaves nothing behind.
  DetailLignes.reset();
  if (!AvecDetail) return;
  DetailLignes = std::make_unique<TInfosAffichageDetailCoursNonAssures>(BaseListe);
  DetailLignes->SetFormatNomProfesseur(FormatNomProfesseur);
  DetailLignes->SetFormatNomPartie(FormatNomPartie);
  const std::uint32_t n = NombreLignesVisibles();
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    TypeAffichageCoursNonAssure l;
    if (!LireLigneAffichee(rang, l) || l.Niveau != 3) continue;
    // The detail lines are attached by display rank, so they must be rebuilt whenever rows are
    // shown, hidden or removed, as the methods above do at their end.
    DetailLignes->AjouterCours(1, rang, l.Substituts.VersTableauDynamique(), SemaineCoursNonAssure(BaseListe, l));
  }
}

namespace {
constexpr TChaineDeRessource RS_CnaTousLesCours{"FicheZOK_CoursNonAssures_RS_TousLesCoursNonAssures",
                                                "tous (annulations + absences)"};
constexpr TChaineDeRessource RS_CnaAbsencesProfs{"FicheZOK_CoursNonAssures_RS_UniquementsCoursAbsencesProfs",
                                                 "liés aux absences des professeurs"};
constexpr TChaineDeRessource RS_CnaAbsencesClasses{"FicheZOK_CoursNonAssures_RS_UniquementLesCoursAbsencesClasses",
                                                   "liés aux absences des classes"};
constexpr TChaineDeRessource RS_CnaTous{"FicheZOK_CoursNonAssures_RS_Tous", "Tous"};
constexpr TChaineDeRessource RS_CnaToutes{"FicheZOK_CoursNonAssures_RS_Toutes", "Toutes"};
constexpr TChaineDeRessource RS_CnaPersonnalise{"FicheZOK_CoursNonAssures_RS_Personnalise", "Personnalisé"};
}  // namespace

// The number beside each label is the code understood by StatutsDObjetComboStatuts, not the
// position in the list. Without the right to see every absence, the classes entry stands alone.
std::vector<std::pair<std::string, int>> ElementsComboStatuts(bool voirToutesAbsences) {
  if (!voirToutesAbsences) return {{TexteRessource(RS_CnaAbsencesClasses), 3}};
  return {{TexteRessource(RS_CnaTousLesCours), 1},
          {TexteRessource(RS_CnaAbsencesProfs), 2},
          {TexteRessource(RS_CnaAbsencesClasses), 3}};
}

// The results are bit masks: 31 sets bits 0 to 4, 14 sets bits 1 to 3, and 24 sets bits 3 and 4.
// Unknown codes get the narrowest choice, that of the classes.
std::uint8_t StatutsDObjetComboStatuts(int objet) {
  switch (objet) {
    case 1: return 31;
    case 2: return 14;
    default: return 24;
  }
}

// Goes back from a mask to a position in the list: 31 has bit 0 and gives 0, 24 has bit 4 and
// gives 2, 14 has neither and gives 1. A restricted list has a single entry, at 0.
int ElementDeStatuts(std::uint8_t statuts, bool voirToutesAbsences) {
  if (!voirToutesAbsences || (statuts & 1u) != 0) return 0;
  return (statuts & (1u << 4)) != 0 ? 2 : 1;
}

// Two fixed entries come first, so resource k of the list stands at k + 2; the two functions below
// count on that shift.
std::vector<std::string> ElementsComboRessources(const TInfosAffichageCoursNonAssures& infos) {
  std::vector<std::string> e{TexteRessource(infos.Mode == 1 ? RS_CnaToutes : RS_CnaTous),
                             TexteRessource(RS_CnaPersonnalise)};
  for (const auto& [nom, n] : infos.ListeRessources) e.push_back(nom);
  return e;
}

// The full selection is tested before the single one, so a list of one selected resource shows the
// "all" entry. A lone resource missing from the list falls to the custom entry, 1, and an empty
// selection leaves the current entry in place.
int ElementSelectionComboRessources(const TInfosAffichageCoursNonAssures& infos, int actuel) {
  if (infos.Selection.empty()) return actuel;
  if (infos.Selection.size() == infos.ListeRessources.size()) return 0;
  if (infos.Selection.size() == 1)
    for (std::size_t k = 0; k < infos.ListeRessources.size(); ++k)
      if (infos.ListeRessources[k].second == infos.Selection.front()) return static_cast<int>(k) + 2;
  return 1;
}

// Turns a chosen entry into names fit for SelectionnerParNoms. Entry 1 hands the names offered and
// those already chosen to the callback, and gives nothing without one.
std::vector<std::string> NomsDElementComboRessources(
    const TInfosAffichageCoursNonAssures& infos, int element,
    const std::function<std::vector<std::string>(const std::vector<std::string>& noms,
                                                 const std::vector<std::string>& choisis)>& personnaliser) {
  std::vector<std::string> noms;
  for (const auto& [nom, n] : infos.ListeRessources) noms.push_back(nom);
  if (element == 0) return noms;
  if (element == 1) return personnaliser ? personnaliser(noms, infos.NomsSelection()) : std::vector<std::string>{};
  const std::size_t k = static_cast<std::size_t>(element - 2);
  // Entry 4 gives k = 2, the third name. Negative entries and those beyond the list give an empty
  // result before k is used.
  if (element < 2 || k >= noms.size()) return {};
  return {noms[k]};
}

}  // namespace brevanor

