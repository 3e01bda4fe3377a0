/*
 * Carries out clicks of the selection dialog without owning a window and without keeping state
 * between calls. Creating an element goes from a constant table entry to the window the
 * application interface opens, and then to a count of the table's records. Part ticks live in the
 * list's own records, so each toggle is followed by a full pass that works out again which parts
 * may be chosen. A period click is first resolved to a calendar and a week set, which then moves
 * between the two sets held in the caller's state.
 */
#include "ui/coursedialogs/models/NouveauSelection.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "ui/coursedialogs/models/ListeSelection.h"

namespace brevanor {

namespace {

using L = TLignesApresNouveau;

// What "Nouveau" opens, by sub-kind.
constexpr std::array<TNouveauSousGenre, 17> nouveauxSousGenres{{
    {1, "ALT", {}, "ALTERNANCE", false, L::MoinsUn, 0},
    {2, "DISC", {}, "DISCIPLINE", false, L::MoinsUnSansVide, 0},
    {3, "SITE", {}, "SITE", false, L::PlusUn, 0},
    {4, "MODALITE", {}, "MODALITE", false, L::Repreparees, 15},
    {5, "NIV", {}, "NIVEAU", false, L::PlusUn, 0},
    {6, "POND", {}, "PONDERATION", false, L::Repreparees, 14},
    {9, "LIBCOURS", {}, "LIBELLECOURS", false, L::PlusVide, 0},
    {10, {}, "FicLstEditionGrades", "GRADE", false, L::PlusUn, 0},
    {11, {}, "FicLstEditionModalitesAffectation", "MODALITEAFFECTATION", false, L::PlusUn, 0},
    {12, {}, "FicLstEditionModalitesService", "MODALITESERVICE", false, L::PlusUn, 0},
    {13, {}, "FicLstEditionFonctions", "FONCTIONPROF", false, L::PlusUn, 0},
    {14, {}, "FicLstEditionNaturesSupport", "NATURESUPPORT", false, L::PlusUn, 0},
    {15, {}, "FicLstEditionTypesEtablissement", "GENREETABLISSEMENT", true, L::Nombre, 0},
    {16, {}, "FicLstEditionStatuts", "STATUT", true, L::Nombre, 0},
    {17, {}, "FicLstEditionEtablissementVS", "ETABLISSEMENTVS", true, L::PlusUn, 0},
    {18, {}, "FicLstEditionRegimes", "REGIME", false, L::Nombre, 0},
    {19, {}, "FicLstEditionRegimesSortie", "REGIMESORTIE", false, L::Nombre, 0},
}};

// The establishment kinds' editor is not a page of the general parameters window: it opens
// while that window is open.
constexpr std::uint8_t sousGenreTypesEtablissement = 15;

bool nouveauPossible(const TNouveauSousGenre& n, IApplicationNouveau& application) {
  return n.SousGenre == sousGenreTypesEtablissement || !application.FenetreParametresOuverte();
}

// With 5 records and an empty element, MoinsUn gives 4, MoinsUnSansVide 5, PlusUn 6 and PlusVide
// 6; without the empty element MoinsUnSansVide gives 4 and PlusVide 5. The count is unsigned, so
// both subtractions stop at 0 instead of wrapping.
std::uint32_t lignesApres(const TNouveauSousGenre& n, bool avecVide, std::uint32_t nombre) {
  switch (n.Lignes) {
    case L::MoinsUn: return nombre > 0 ? nombre - 1 : 0;
    case L::MoinsUnSansVide: return avecVide || nombre == 0 ? nombre : nombre - 1;
    case L::PlusUn: return nombre + 1;
    case L::PlusVide: return nombre + (avecVide ? 1 : 0);
    case L::Nombre:
    case L::Repreparees:
    case L::Inchangees: return nombre;
  }
  return nombre;
}

bool estPartie(const TypeLigneSelection& l) { return l.EstPartition == 0 && l.Genre == 3; }

}  // namespace

// The pointer leads into the constant table, so it stays valid and the caller must not free it.
const TNouveauSousGenre* NouveauDeSousGenre(std::uint8_t sousGenre) {
  const auto* n = std::find_if(nouveauxSousGenres.begin(), nouveauxSousGenres.end(),
                               [sousGenre](const TNouveauSousGenre& e) { return e.SousGenre == sousGenre; });
  return n != nouveauxSousGenres.end() ? &*n : nullptr;
}

// Applies the same test as CreerElementSelection, so the dialog is not hidden for a call that
// would open nothing.
bool NouveauMasqueLeDialogue(std::uint8_t sousGenre, IApplicationNouveau& application) {
  const TNouveauSousGenre* n = NouveauDeSousGenre(sousGenre);
  return n != nullptr && n->Masquer && nouveauPossible(*n, application);
}

TResultatNouveau CreerElementSelection(std::uint8_t sousGenre, bool avecVide, IApplicationNouveau& application) {
  TResultatNouveau r;
  const TNouveauSousGenre* n = NouveauDeSousGenre(sousGenre);
  // The result returned here has Ouvert false and a row count of 0 that says nothing about the
  // list, so the caller must read Ouvert first.
  if (n == nullptr || !nouveauPossible(*n, application)) return r;
  r.Ouvert = true;
  r.Masquer = n->Masquer;
  if (!n->Page.empty())
    application.ModifierParametre(GroupeParametresGeneraux, n->Page);
  else
    application.EditerListe(n->Editeur);
  r.Repreparer = n->Lignes == L::Repreparees;
  r.Genre = n->GenreRepreparation;
  // Counted after the modal window has returned, so that records added there are included; counted
  // earlier, the figure would be the old total.
  r.NombreLignes = lignesApres(*n, avecVide, application.NombreElements(n->Table));
  return r;
}

// An empty table name, a null base, a table not found and a table without cursor all count as 0.
std::uint32_t TApplicationNouveauBase::NombreElements(std::string_view table) {
  TNetGenre* t = table.empty() || Base == nullptr ? nullptr : TableDuGenre(Base, table);
  return t != nullptr && t->Curseur() != nullptr ? TypeQo::NombreArticles(t->Curseur()) : 0;
}

// ---- The class-part picker

void CalculerPartiesSelectionnables(TListeSelection& liste, const TPartiesIncompatibles& incompatibles) {
  std::vector<std::uint32_t> parties, cochees;
  liste.PourChaqueLigne([&](TListeSelection& l) {
    const TypeLigneSelection* c = l.Courante();
    if (c != nullptr && estPartie(*c)) {
      parties.push_back(c->Numero);
      if (c->Coche != 0) cochees.push_back(c->Numero);
    }
    return 0;
  });
  // A second pass is needed because a ticked part low in the list can block one above it, so all
  // the ticks must be known first. The ticks themselves are left alone.
  liste.PourChaqueLigne([&](TListeSelection& l) {
    const TypeLigneSelection* c = l.Courante();
    if (c == nullptr || !estPartie(*c)) return 0;
    TypeLigneSelection m = *c;
    m.Selectionnable = 1;
    if (incompatibles)
      for (const std::uint32_t cochee : cochees)
        if (cochee != m.Numero && incompatibles(cochee, m.Numero)) m.Selectionnable = 0;
    if (m.Selectionnable != c->Selectionnable) l.ModifierCourante(m);
    return 0;
  });
}

bool BasculerPartieSelection(TListeSelection& liste, std::uint32_t ligne, const TPartiesIncompatibles& incompatibles) {
  if (!liste.AllerALigne(ligne)) return false;
  const TypeLigneSelection* c = liste.Courante();
  if (c == nullptr || !estPartie(*c) || c->Selectionnable == 0) return false;
  TypeLigneSelection m = *c;
  m.Coche = m.Coche != 0 ? 0 : 1;
  liste.ModifierCourante(m);
  // The new tick must already be written to the list, because this pass reads the ticks from the
  // records.
  CalculerPartiesSelectionnables(liste, incompatibles);
  return true;
}

std::vector<std::uint32_t> PartiesCocheesSelection(TListeSelection& liste) {
  std::vector<std::uint32_t> cochees;
  void* t = liste.Table();
  if (t == nullptr) return cochees;
  for (std::uint32_t p = 1, n = liste.NombreArticles(); p <= n; ++p) {
    const auto* l = static_cast<const TypeLigneSelection*>(
        TypeQo::ArticleEnPlace(t, TypeQo::ArticleALaPosition(t, p, IndexSelectionCoche)));
    if (l != nullptr && l->Coche != 0 && estPartie(*l)) cochees.push_back(l->Numero);
  }
  return cochees;
}

// ---- The course-period chooser

TSemainesPeriode AnneeDuCalendrier(const TCalendrierChoix& calendrier) {
  return TSemainesPeriode::AnneeEntiere() - calendrier.Reference;
}

// A hidden calendar takes no rows. If both are shown and the first has 3 periods, it covers rows 0
// to 3 and row 4 is the second one's whole year, so row 5 is its Periodes[0]. An unusable period
// sets calendrier but leaves the weeks empty, hence false.
bool SemainesDeLignePeriodes(const TEtatPeriodesCours& etat, std::uint32_t ligne, int& calendrier,
                             TSemainesPeriode& semaines) {
  semaines = {};
  calendrier = -1;
  // Each shown calendar: its whole year, then its periods.
  std::uint32_t debut = 0;
  for (int c = 0; c < 2; ++c) {
    const TCalendrierChoix& cal = etat.Calendriers[static_cast<std::size_t>(c)];
    if (!cal.Affiche) continue;
    const std::uint32_t fin = debut + 1 + static_cast<std::uint32_t>(cal.Periodes.size());
    if (ligne < fin) {
      calendrier = c;
      if (ligne == debut) {
        semaines = AnneeDuCalendrier(cal);
      } else {
        const TPeriodeChoix& p = cal.Periodes[ligne - debut - 1];
        if (!p.Inutilisable) semaines = p.Semaines;
      }
      return !semaines.EstVide();
    }
    debut = fin;
  }
  return false;
}

bool AjouterEnleverPeriode(TEtatPeriodesCours& etat, std::uint32_t ligne, const TEtatSemainesCours& etatSemaines) {
  const TSemainesPeriode horsAnnee = TSemainesPeriode::AnneeEntiere() - etat.AnneeScolaire;
  int c = -1;
  TSemainesPeriode semaines;
  if (!SemainesDeLignePeriodes(etat, ligne, c, semaines)) return false;
  TCalendrierChoix& cal = etat.Calendriers[static_cast<std::size_t>(c)];
  const TSemainesPeriode cycle = semaines | horsAnnee;
  TSemainesPeriode& a = cal.ADonner;
  TSemainesPeriode& b = cal.ARetirer;
  // One shared week is enough to count as being in a set. When etatSemaines answers 1, successive
  // clicks go to ARetirer, then ADonner, then neither; with another answer or no callback they
  // alternate between ADonner and neither.
  if (!(a & cycle).EstVide()) {
    a = a - cycle;
  } else if (!(b & cycle).EstVide()) {
    b = b - cycle;
    a = a | cycle;
  } else if (etatSemaines && etatSemaines(c, semaines) == 1) {
    b = b | cycle;
    a = a | horsAnnee;
  } else {
    a = a | cycle;
  }
  // The weeks outside the school year stay only in a set that holds the whole year.
  for (TCalendrierChoix& k : etat.Calendriers) {
    // Must follow each change: cycle contains the weeks outside the school year, so if they
    // lingered in a partial set, the next click on an unrelated period would seem to overlap it.
    const TSemainesPeriode annee = AnneeDuCalendrier(k);
    for (TSemainesPeriode* s : {&k.ADonner, &k.ARetirer})
      if ((*s & annee) != annee) *s = *s - horsAnnee;
  }
  return true;
}

}  // namespace brevanor
