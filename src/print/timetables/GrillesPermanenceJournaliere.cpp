/*
 * Builds the print grids of the daily study hall: TPermanencesGrilles computes the chosen days and
 * cuts their rows into grids of bands, and TPermanencesDansGrille turns one grid's rows into
 * blocks with text and colours. Debuter comes first, since it fills jours_ and the grid list that
 * the other methods read; CreerCours then makes the block object of the current grid, and Remplir
 * fills it. That object holds plain pointers to the days in jours_, so it must not be read after
 * Terminer or a new Debuter. Blocks store only band, day, row rank and slots; headcounts are
 * looked up again when text or colour is asked for.
 */
#include "print/timetables/GrillesPermanenceJournaliere.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "core/objects/Traduction.h"
#include "model/courses/Classes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/framework/ImpressionDessin.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TPermanencesDansGrille, TCoursDansGrilleZOK)
BV_DEFINIR_CLASSE(TPermanencesGrilles, TJoursGrilles)

namespace {

constexpr TChaineDeRessource RS_Permanences{"ImpZOK_PermanenceJournaliere_RS_Permanences", "Permanences"};
constexpr TChaineDeRessource RS_TexteTrancheTotal{"ImpZOK_PermanenceJournaliere_RS_TexteTrancheTotal", "Effectif total"};

constexpr TColor pjBlanc = 0xFFFFFF, pjNoir = 0;
// The colour-set entries of the blocks: the total, a class part or a class of exact headcount,
// a class of uncertain headcount.
constexpr std::size_t pjEntreeTotal = 5, pjEntreeCertain = 4, pjEntreeIncertain = 1;

TColor pjEntree(const TJeuxCouleurs& j, std::size_t entree) {
  const TColor entrees[] = {j.Light, j.Legere, j.Claire, j.Moyen1, j.Moyen2, j.Foncee, j.Sombre};
  return entree < std::size(entrees) ? entrees[entree] : pjBlanc;
}

// Zero is read as 1 because the result serves as a modulus in EffectifCourant and has 1 taken from
// it in Remplir, where 0 would divide by zero or wrap round.
std::uint32_t pjPlacesParJour(TNetBase* base) {
  const std::uint32_t p = GrilleDeBase(base).PasParJour;
  return p == 0 ? 1 : p;
}

// Gives null for options of another class. Callers test for that and fall back to an empty or
// plain result.
const TOptionsImprimablePlanning* pjOptions(const TOptionsImprimableGrille& o) {
  return dynamic_cast<const TOptionsImprimablePlanning*>(&o);
}

// The open-day positions of the days the school week opens.
std::vector<std::uint32_t> pjPositions(const TGrilleSemaine& g, const TypeJoursPlanning& jours) {
  std::vector<std::uint32_t> p;
  // Closed days are dropped, so the result can be shorter than the list of days, or empty.
  for (std::uint32_t j : jours)
    if (g.JourOuvre(j)) p.push_back(NombreJoursOuvres(g, j));
  return p;
}

// Adds a band whose resource table holds just the band itself. The table is released only once
// Ajouter has returned true; on false the unique_ptr still owns it and deletes it.
void pjAjouterTranche(TTableAssociationRessourcesImp& t, std::uint32_t numero, std::uint8_t genre) {
  auto seule = std::make_unique<TTableRessourcesImp>();
  seule->Ajouter(numero, genre);
  if (t.Ajouter(numero, genre, seule.get())) (void)seule.release();
}

// The row of a resource in a day (none).
const TLignePermanenceJournaliere* pjLigneDe(const IInfosPermanenceJournaliere& jour, std::uint32_t numero,
                                            std::uint8_t genre, std::uint32_t* rang = nullptr) {
  // Rows count from 1 and may be null. The first match wins, and rang is written only on a match,
  // so it means nothing after a null result.
  for (std::int32_t i = 1; i <= jour.NombreLignes(); ++i)
    if (const TLignePermanenceJournaliere* l = jour.Ligne(i); l != nullptr && l->Numero == numero && l->Genre == genre) {
      if (rang != nullptr) *rang = static_cast<std::uint32_t>(i);
      return l;
    }
  return nullptr;
}

}  // namespace

std::string TexteEffectifPermanence(const TEffectifPermanence& e) {
  const std::string n = std::to_string(e.Nombre);
  // The bound is tested before exactness, so a count of 12 with both flags reads "<= 12". A bound
  // of 0 falls through to the plain "0".
  if (e.Majorant && e.Nombre > 0) return "<= " + n;
  if (e.Exact || e.Nombre == 0) return n;
  return n + " ?";
}

// Grows the run both ways from pas while the neighbouring slot is present with the same certainty;
// the headcounts themselves may differ. With slots 3, 4 and 5 certain, 6 uncertain and 8 certain,
// slot 4 gives 3 to 5, slot 6 gives 6 to 6 and slot 8 gives 8 to 8. On false, debut and fin are
// left untouched.
bool TLignePermanenceJournaliere::Plage(std::uint32_t pas, std::uint32_t& debut, std::uint32_t& fin) const {
  const auto it = Effectifs.find(pas);
  if (it == Effectifs.end()) return false;
  const bool certain = EstCertainPermanence(it->second);
  const auto meme = [&](std::uint32_t p) {
    const auto e = Effectifs.find(p);
    return e != Effectifs.end() && EstCertainPermanence(e->second) == certain;
  };
  // The test on debut keeps the unsigned value from wrapping below slot 0. The upward walk ends at
  // the first slot that is missing from the map or differs in certainty.
  debut = fin = pas;
  while (debut > 0 && meme(debut - 1)) --debut;
  while (meme(fin + 1)) ++fin;
  return true;
}

std::optional<TEffectifPermanence> TotalPermanence(const IInfosPermanenceJournaliere& jour, std::uint32_t pas) {
  std::optional<TEffectifPermanence> total;
  for (std::int32_t i = 1; i <= jour.NombreLignes(); ++i) {
    const TLignePermanenceJournaliere* l = jour.Ligne(i);
    // Part rows stay out of the sum: a part also brings a row for its class, and that class row is
    // the one added.
    if (l == nullptr || l->Genre != ClasseImp) continue;
    const auto it = l->Effectifs.find(pas);
    if (it == l->Effectifs.end()) continue;
    // The start value is neutral for the three updates below: 0, no bound, exact. Making it at the
    // first matching row keeps "no class has this slot" apart from a total of 0. An exact 12 and
    // an inexact bound of 5 give 17, a bound and not exact, which prints as "<= 17".
    if (!total) total = TEffectifPermanence{0, false, true};
    total->Nombre += it->second.Nombre;
    total->Majorant = total->Majorant || it->second.Majorant;
    total->Exact = total->Exact && it->second.Exact;
  }
  return total;
}

// ---- Blocks of a grid

TPermanencesDansGrille::TPermanencesDansGrille(TNetBase* base, const TTableAssociationRessourcesImp& tranches,
                                               const TypeJoursPlanning& jours, const TypeDomaineHebdomadaire& semaines,
                                               bool joints, const TJours& infos, const TJeuxCouleurs& couleurs)
    : TCoursDansGrilleZOK(base, semaines),
      tranches_(true, true),
      jours_(jours),
      joints_(joints),
      infos_(infos),
      couleurs_(couleurs),
      placesParJour_(pjPlacesParJour(base)) {
  // The copy matters because CreerCours passes a local table that is gone before the blocks are
  // used. It must also come before Coords, which takes the band count from tranches_.
  tranches_.CopierDe(tranches);
  Coords = CreerPossede<TCoordsUtilesPlanning>(base, joints ? semaines : TypeDomaineHebdomadaire{}, placesParJour_,
                                               tranches_.Nombre());
}

void TPermanencesDansGrille::AjouterBloc(std::int32_t tranche, std::uint32_t ligne, std::uint32_t jour,
                                         std::uint32_t debut, std::uint32_t duree) {
  // Joined days share one slot axis: with 10 slots a day, slot 3 of the day at open position 2
  // starts at 23, and EffectifCourant gets back to 3 with a modulo. For days not joined the slot
  // of the day is kept as it is.
  const std::uint32_t premier = joints_ ? NombreJoursOuvres(GrilleDeBase(Base()), jour) * placesParJour_ + debut : debut;
  // One block per band, first slot and row.
  Rembobiner();
  // This scan moves the cursor, so the current block is lost after a call; Remplir rewinds once
  // its blocks are in.
  while (Suivant())
    if (Courant().Tranche == tranche && Courant().Debut == premier && Courant().Cours == ligne) return;
  TypeCoursDansGrille c;
  c.Cours = ligne;
  c.Cle2 = jour;
  c.Tranche = tranche;
  c.Debut = premier;
  c.Duree = duree;
  Ajouter(c);
}

// Goes through the days, then the rows of a day, and turns their slots into blocks of the band
// that matches the row. With test set, rows stop giving blocks after the first one, which is
// enough for CreerCours to know that a band has content. A day that was not computed adds nothing,
// not even slots of the total.
void TPermanencesDansGrille::Remplir(const TOptionsImprimableGrille& options, bool test) {
  ArretAuPremier = test;
  const TOptionsImprimablePlanning* o = pjOptions(options);
  if (o == nullptr || o->GrilleAImprimer >= 2 || tranches_.Nombre() == 0) return;
  const TRenduGrille& r = *options.RenduGrille;
  // The last hour is held inside the day. placesParJour_ is at least 1, so the subtraction cannot
  // wrap.
  const std::uint32_t heureDebut = r.HeureDebut, heureFin = std::min(r.HeureFin, placesParJour_ - 1);
  const auto fini = [&] { return test && !EstVide(); };
  for (std::uint32_t jour : jours_) {
    const IInfosPermanenceJournaliere* infos = jour < 7 ? infos_[jour] : nullptr;
    if (infos == nullptr) continue;
    for (std::int32_t i = 1; i <= infos->NombreLignes() && !fini(); ++i) {
      const TLignePermanenceJournaliere* l = infos->Ligne(i);
      std::int32_t t = -1;
      // Chercher gives an index from 0 while bands are numbered from 1, hence the t + 1 below. A
      // row whose resource is not among this grid's bands is passed over.
      if (l == nullptr || !tranches_.Chercher(l->Numero, l->Genre, t)) continue;
      // One block per run of one certainty, within the printed hours.
      for (std::uint32_t s = heureDebut; s <= heureFin && !fini(); ++s) {
        std::uint32_t debut = 0, fin = 0;
        if (!l->Plage(s, debut, fin)) continue;
        // The run is cut to the printed hours: slots 3 to 9 with hours 5 to 8 give a block at 5
        // that lasts 4 slots, and its text is then the headcount of slot 5. Since s lies in both
        // ranges, debut cannot pass fin.
        debut = std::max(debut, heureDebut);
        fin = std::min(fin, heureFin);
        AjouterBloc(t + 1, static_cast<std::uint32_t>(i), jour, debut, fin - debut + 1);
        // Jumps to the end of the run, and the loop's own step goes on behind it. Otherwise the
        // run would be looked up and offered again for each of its slots.
        s = fin;
      }
    }
    // The total gets one block per slot, as its value can change from slot to slot. Row 0 marks
    // these blocks and cannot clash with a real row, because rows count from 1.
    std::int32_t total = -1;
    if (!fini() && tranches_.Chercher(0, TotalPermanenceImp, total))
      for (std::uint32_t s = heureDebut; s <= heureFin; ++s) AjouterBloc(total + 1, 0, jour, s, 1);
  }
  Rembobiner();
}

// Without a current block, or with a band number outside the table, the answer is the total band's
// resource.
void TPermanencesDansGrille::GetRessource(std::uint32_t& numero, std::uint8_t& genreImp) {
  numero = 0, genreImp = TotalPermanenceImp;
  if (EstVide()) return;
  const std::int32_t i = TrancheCourante() - 1;
  if (i < 0 || i >= tranches_.Nombre()) return;
  numero = tranches_.GetNumero(i), genreImp = tranches_.GetGenre(i);
}

const IInfosPermanenceJournaliere* TPermanencesDansGrille::JourCourant() const {
  if (EstVide()) return nullptr;
  const std::uint32_t jour = Courant().Cle2;
  return jour < 7 ? infos_[jour] : nullptr;
}

// Reads the headcount from the day at the block's first slot. There is no value when the day is
// absent, the row is null or the slot has no entry; for the total, when no class row has the slot.
std::optional<TEffectifPermanence> TPermanencesDansGrille::EffectifCourant() const {
  const IInfosPermanenceJournaliere* infos = JourCourant();
  if (infos == nullptr) return std::nullopt;
  const std::uint32_t pas = Courant().Debut % placesParJour_;
  if (Courant().Cours == 0) return TotalPermanence(*infos, pas);
  const TLignePermanenceJournaliere* l = infos->Ligne(static_cast<std::int32_t>(Courant().Cours));
  if (l == nullptr) return std::nullopt;
  const auto it = l->Effectifs.find(pas);
  if (it == l->Effectifs.end()) return std::nullopt;
  return it->second;
}

void TPermanencesDansGrille::Contenu(const TOptionsImprimableGrille&, TypeInfosCours& contenu) {
  contenu.clear();
  const std::optional<TEffectifPermanence> e = EffectifCourant();
  // Total blocks are made for the printed slots whether or not a class has a headcount there, so a
  // missing value is normal and leaves the block without text.
  if (!e) return;
  std::uint8_t style = 0;
  if (Courant().Cours == 0) {
    style = StyleGras;
  } else if (const IInfosPermanenceJournaliere* infos = JourCourant()) {
    const TLignePermanenceJournaliere* l = infos->Ligne(static_cast<std::int32_t>(Courant().Cours));
    if (l != nullptr && l->Genre == PartieImp) style = StyleItalique;
  }
  contenu.push_back({TexteEffectifPermanence(*e), style, 0});
}

// White and black stand unless the options ask for course colours. Uncertainty changes the colour
// of class rows only: a part that reads "12 ?" keeps pjEntreeCertain, and the total has its own
// entry.
void TPermanencesDansGrille::Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte) {
  fond = pjBlanc;
  texte = pjNoir;
  const TOptionsImprimablePlanning* o = pjOptions(options);
  if (o == nullptr || o->CouleurCours == impCouleurSans || EstVide()) return;
  std::size_t entree = pjEntreeCertain;
  if (Courant().Cours == 0) {
    entree = pjEntreeTotal;
  } else if (const IInfosPermanenceJournaliere* infos = JourCourant()) {
    const TLignePermanenceJournaliere* l = infos->Ligne(static_cast<std::int32_t>(Courant().Cours));
    const std::optional<TEffectifPermanence> e = EffectifCourant();
    if (l != nullptr && l->Genre == ClasseImp && e && !EstCertainPermanence(*e)) entree = pjEntreeIncertain;
  }
  fond = pjEntree(couleurs_, entree);
  texte = CouleurTexteContrastee(fond);
}

// ---- Grids

TPermanencesGrilles::TPermanencesGrilles(TNetBase* base, const IAffichagePermanenceJournaliere* affichage,
                                         const TJeuxCouleurs& couleurs)
    : TJoursGrilles(base, PlanningClasses), affichage_(affichage), couleurs_(couleurs) {}

TPermanencesGrilles::~TPermanencesGrilles() = default;

// The grids go first, then the days. Block objects made by CreerCours point into these days and
// must not be used after this call.
void TPermanencesGrilles::Terminer() {
  TJoursGrilles::Terminer();
  for (auto& j : jours_) j.reset();
}

// Terminer runs first, so no day of an earlier run remains in jours_. The days are computed before
// the grids are cut, because AjouterGrillesJours reads their rows through Jour. Without planning
// options, a display or any week, no grid is made and the count is 0.
std::int32_t TPermanencesGrilles::Debuter(const TOptionsImprimableGrille& options) {
  Terminer();
  const TOptionsImprimablePlanning* o = pjOptions(options);
  if (o != nullptr && affichage_ != nullptr && !o->Semaines.EstVide()) {
    const std::int32_t semaine = TMethodesDomaine::PremiereSemaine(o->Semaines);
    // Both settings are read once before the loop, so the days of one run are counted by the same
    // rules.
    const std::uint8_t plages = affichage_->Plages(), criteres = affichage_->Criteres();
    for (std::uint32_t jour : o->JoursPlanning) {
      if (jour >= 7) continue;
      auto infos = affichage_->CreerJour();
      if (!infos) continue;
      // The print counts only the classes extracted in the class lists, whatever the display does.
      infos->Calculer(semaine, jour, true, plages, criteres);
      jours_[jour] = std::move(infos);
    }
    if (!o->JoursPlanning.empty()) {
      // Days printed one by one get their own bands and grids; otherwise the bands of all the days
      // are merged into common grids.
      if (o->GrilleAImprimer == 1 || o->SansEnchainementDesJours) {
        for (std::uint32_t jour : o->JoursPlanning) AjouterGrillesJours(*o, {jour});
      } else {
        AjouterGrillesJours(*o, o->JoursPlanning);
      }
    }
  }
  // Terminer left Fini true. Suivante moves to grid 1, or sets Fini again when there is no grid.
  Fini = false;
  Suivante();
  return NombreGrilles();
}

void TPermanencesGrilles::AjouterGrillesJours(const TOptionsImprimablePlanning& o, const TypeJoursPlanning& jours) {
  // Every call overwrites this shared list, so after a day-by-day run it holds the last day.
  // CreerCours sets it anew for the current grid.
  o.RenduGrille->JoursUtiles = pjPositions(GrilleDeBase(Base()), jours);
  // The bands: one day's rows in its order; the rows of several days merged by their names.
  std::vector<std::pair<std::uint32_t, std::uint8_t>> ressources;
  const auto ajouter = [&](const TLignePermanenceJournaliere& l) {
    if (l.Genre != ClasseImp && l.Genre != PartieImp) return;
    const std::pair<std::uint32_t, std::uint8_t> r{l.Numero, l.Genre};
    if (std::ranges::find(ressources, r) == ressources.end()) ressources.push_back(r);
  };
  if (jours.size() == 1) {
    if (const IInfosPermanenceJournaliere* j = Jour(jours.front()))
      for (std::int32_t i = 1; i <= j->NombreLignes(); ++i)
        if (const TLignePermanenceJournaliere* l = j->Ligne(i)) ajouter(*l);
  } else {
    // The empty partition name sorts a class before its parts. emplace keeps the row met first, so
    // a class present on two days gives one band. The row pointers hold because the days stay in
    // jours_ meanwhile.
    std::map<std::tuple<std::string, std::string, std::string>, const TLignePermanenceJournaliere*> union_;
    for (std::uint32_t jour : jours)
      if (const IInfosPermanenceJournaliere* j = Jour(jour))
        for (std::int32_t i = 1; i <= j->NombreLignes(); ++i)
          if (const TLignePermanenceJournaliere* l = j->Ligne(i))
            union_.emplace(std::make_tuple(l->NomTri, l->NomPartition, l->Nom), l);
    for (const auto& [cle, l] : union_) ajouter(*l);
  }
  // Tested before the total is added: days without a class or part row make no grid, rather than
  // one with the total alone.
  if (ressources.empty()) return;
  ressources.emplace_back(0, TotalPermanenceImp);
  // Values below 1 count as 1: the cut always moves on.
  const std::size_t n = static_cast<std::size_t>(std::max(o.NbTranchesParGrille, 1));
  // With 4 bands per grid, 5 resources and the total make 6 bands, cut into 4 and 2. Only the last
  // grid holds the total; with 4 resources it stands there alone.
  for (std::size_t debut = 0; debut < ressources.size(); debut += n) {
    TypeJoursGrille g;
    g.Jours = jours;
    g.Lignes = std::make_unique<TTableAssociationRessourcesImp>(true, true);
    for (std::size_t i = debut; i < std::min(debut + n, ressources.size()); ++i)
      pjAjouterTranche(*g.Lignes, ressources[i].first, ressources[i].second);
    g.Semaines = o.Semaines;
    g.Periode = o.Periode;
    Grilles.push_back(std::move(g));
  }
}

TPossede<TPermanencesDansGrille> TPermanencesGrilles::Blocs(const TOptionsImprimablePlanning& o,
                                                            const TypeJoursGrille& g,
                                                            const TTableAssociationRessourcesImp& tranches) const {
  TPermanencesDansGrille::TJours infos{};
  // Days that were not computed in this run are passed as null, and Remplir skips them.
  for (std::uint32_t j = 0; j < 7; ++j) infos[j] = Jour(j);
  const bool joints = o.EstJoursEnchaines();
  return CreerPossede<TPermanencesDansGrille>(Base(), tranches, g.Jours,
                                              joints ? g.Semaines : TypeDomaineHebdomadaire{}, joints, infos, couleurs_);
}

// The result is not filled yet; that is left to Remplir. Without a current grid the caller gets an
// object with no bands rather than null.
TPossede<TCoursDansGrille> TPermanencesGrilles::CreerCours(const TOptionsImprimableGrille& options) {
  const TOptionsImprimablePlanning* o = pjOptions(options);
  const TypeJoursGrille* g = Courant();
  TTableAssociationRessourcesImp gardees(true, true);
  if (o == nullptr || g == nullptr || g->Lignes == nullptr)
    return CreerPossede<TPermanencesDansGrille>(Base(), gardees, TypeJoursPlanning{}, TypeDomaineHebdomadaire{}, false,
                                                TPermanencesDansGrille::TJours{}, couleurs_);
  options.RenduGrille->JoursUtiles = pjPositions(GrilleDeBase(Base()), g->Jours);
  for (std::int32_t i = 0; i < g->Lignes->Nombre(); ++i) {
    const std::uint32_t numero = g->Lignes->GetNumero(i);
    const std::uint8_t genre = g->Lignes->GetGenre(i);
    // The total is exempt from the trial and stays even when no other band is kept.
    if (options.RenduGrille->SeulementTranchesUtiles && genre != TotalPermanenceImp) {
      // A band is kept when a grid of that band alone gets a block.
      TTableAssociationRessourcesImp seule(true, true);
      pjAjouterTranche(seule, numero, genre);
      TPossede<TPermanencesDansGrille> essai = Blocs(*o, *g, seule);
      essai->Remplir(options, true);
      if (essai->EstVide()) continue;
    }
    pjAjouterTranche(gardees, numero, genre);
  }
  return Blocs(*o, *g, gardees);
}

std::string TPermanencesGrilles::LibelleTranche(std::int32_t tranche, bool, const TOptionsImprimableGrille& options) {
  const TypeJoursGrille* g = Courant();
  if (g == nullptr || g->Lignes == nullptr || tranche < 1 || tranche > g->Lignes->Nombre()) return {};
  const std::uint32_t n = g->Lignes->GetNumero(tranche - 1);
  const std::uint8_t genre = g->Lignes->GetGenre(tranche - 1);
  if (genre == TotalPermanenceImp) return TexteRessource(RS_TexteTrancheTotal);
  std::string t;
  if (genre == ClasseImp) {
    t = RognerImp(TAccesClasses::GetNom(Base(), n));
  } else {
    t = RognerImp(TAccesPartiesDeClasse::GetNomFormate(Base(), n, 1));
    // Parts are set in by two spaces unless HorairesEnLignes is on. The spaces are put in front
    // after RognerImp has worked on the name.
    if (!options.RenduGrille->HorairesEnLignes) t = "  " + t;
  }
  std::int32_t effectif = 0;
  for (const auto& j : jours_)
    if (j)
      if (const TLignePermanenceJournaliere* l = pjLigneDe(*j, n, genre)) effectif += l->Effectif;
  return t + " (" + std::to_string(effectif) + ")";
}

// Only the total is decided here; classes and parts get their bold or italic from the base.
std::uint8_t TPermanencesGrilles::StyleTranche(std::int32_t tranche, const TOptionsImprimableGrille& options) {
  const TypeJoursGrille* g = Courant();
  if (g != nullptr && g->Lignes != nullptr && tranche >= 1 && tranche <= g->Lignes->Nombre() &&
      g->Lignes->GetGenre(tranche - 1) == TotalPermanenceImp)
    return StyleGras;
  return TJoursGrilles::StyleTranche(tranche, options);
}

std::string TPermanencesGrilles::TitreGrille(const TOptionsImprimableGrille& options, std::int32_t niveau) {
  const TOptionsImprimablePlanning* o = pjOptions(options);
  const TypeJoursGrille* g = Courant();
  std::string t = TexteRessource(RS_Permanences);
  if (o == nullptr || g == nullptr) return t;
  if ((o->ContenuTitre & BitImp(impTitreDatesPlanning)) != 0) {
    // The smallest and largest positions are read through iterators, which an empty list would not
    // allow, so a grid of closed days gets no dates.
    const std::vector<std::uint32_t> positions = pjPositions(GrilleDeBase(Base()), g->Jours);
    if (!positions.empty() && !g->Semaines.EstVide())
      t += " " + LibelleDatesSemaines(Base(), *std::ranges::min_element(positions),
                                      *std::ranges::max_element(positions),
                                      static_cast<std::uint8_t>(std::clamp(niveau, 0, 2)), g->Semaines);
  }
  if (const std::string commentaire = RognerImp(o->CommentaireTitre); !commentaire.empty())
    t = RognerImp(t) + " " + commentaire;
  return t;
}

namespace {
// The static sits inside the function, so it is built on first use and can be set even while other
// statics are still being built.
std::function<const IAffichagePermanenceJournaliere*()>& gpjSource() {
  static std::function<const IAffichagePermanenceJournaliere*()> source;
  return source;
}
}  // namespace

void InstallerSourceAffichagePermanenceJournaliere(std::function<const IAffichagePermanenceJournaliere*()> source) {
  gpjSource() = std::move(source);
}

const IAffichagePermanenceJournaliere* AffichagePermanenceJournaliereInstalle() {
  // The source is asked at each call, so two calls may give different displays. An empty
  // std::function would throw when called, hence the test.
  return gpjSource() ? gpjSource()() : nullptr;
}

}  // namespace brevanor
