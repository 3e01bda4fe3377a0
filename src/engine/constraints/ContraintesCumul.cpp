#include "engine/constraints/ContraintesCumul.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <typeinfo>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/ValeursIntermediaires.h"

namespace brevanor {

namespace {
std::int32_t cumulVal(std::uint32_t v) { return static_cast<std::int32_t>(std::min<std::uint32_t>(v, 0x3FFFFFFF)); }

// The line written at each place from premiere to fin - 1 (the places' lines follow each other),
// read once.
void EcrireLignes(TValeursHebdoParPlace& valeurs, std::uint32_t premiere, std::uint32_t fin,
                  const std::array<std::int32_t, 52>& ligne) {
  if (premiere >= fin) return;
  std::int32_t* cible = valeurs.Ligne(premiere);
#if defined(__SSE2__)
  constexpr std::size_t blocs = 13;  // 52 values, four at a time
  __m128i l[blocs];
  for (std::size_t k = 0; k < blocs; ++k) l[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne.data() + 4 * k));
  for (std::uint32_t p = premiere; p < fin; ++p, cible += 52)
    for (std::size_t k = 0; k < blocs; ++k) _mm_storeu_si128(reinterpret_cast<__m128i*>(cible + 4 * k), l[k]);
#else
  for (std::uint32_t p = premiere; p < fin; ++p, cible += 52) std::memcpy(cible, ligne.data(), sizeof(ligne));
#endif
}

// The weeks (week w at bit w) at which either line holds a value below 1.
TMotSemaines SemainesSousUnDesDeux(const std::array<std::int32_t, 52>& a, const std::array<std::int32_t, 52>& b) {
  TMotSemaines basses = 0;
#if defined(__SSE2__)
  const __m128i un = _mm_set1_epi32(1);
  for (std::size_t k = 0; k < 13; ++k) {
    const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a.data() + 4 * k));
    const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b.data() + 4 * k));
    const __m128i sous = _mm_or_si128(_mm_cmplt_epi32(va, un), _mm_cmplt_epi32(vb, un));
    basses |= static_cast<TMotSemaines>(_mm_movemask_ps(_mm_castsi128_ps(sous))) << (4 * k + 1);
  }
#else
  for (std::size_t x = 0; x < 52; ++x) basses |= TMotSemaines{a[x] < 1 || b[x] < 1} << (x + 1);
#endif
  return basses;
}
}  // namespace

TContrainteCumulDemiJournee::TContrainteCumulDemiJournee(TypeDiagnostics causes, std::uint8_t diagnostic,
                                                         bool parQuinzaine, TContrainte* maitre, bool violableIntact)
    : TContrainteIndirecteCours(causes, diagnostic, maitre, violableIntact), Quinzaine(parQuinzaine) {
  DefinirNombreIntermediaires(4);
}
TContrainteCumulDemiJournee::~TContrainteCumulDemiJournee() = default;

namespace {
// The day's capacity of a week for the course evaluated, computed by Calculer. For the course
// taken as given it follows from the week's occupied steps alone: the capacity last computed is
// taken again for a week with as many.
template <typename Calculer>
struct TCapaciteJourneeGardee {
  const TMasqueCours* Masque;
  std::uint32_t Duree;
  bool TelQuel;
  Calculer Calcul;
  bool Vue = false;
  std::uint32_t OccupesConnus = 0;
  std::int32_t Connue = 0;

  std::int32_t operator()(std::int32_t w, std::int32_t i, std::int32_t l) {
    return Pour(Masque != nullptr ? static_cast<std::uint32_t>(Masque->NombrePasOccupes(w)) : Duree, w, i, l);
  }
  // The same for a week whose occupied steps are known.
  std::int32_t Pour(std::uint32_t occupes, std::int32_t w, std::int32_t i, std::int32_t l) {
    if (TelQuel && Vue && occupes == OccupesConnus) return Connue;
    const std::int32_t capacite = Calcul(w, i, l);
    if (TelQuel) {
      Vue = true;
      OccupesConnus = occupes;
      Connue = capacite;
    }
    return capacite;
  }
};
template <typename Calculer>
TCapaciteJourneeGardee(const TMasqueCours*, std::uint32_t, bool, Calculer) -> TCapaciteJourneeGardee<Calculer>;
}  // namespace

void TContrainteCumulDemiJournee::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteIndirecteCours::Preparer(valeurs, semaines);
}

void TContrainteCumulDemiJournee::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  // Only the cumuls taken go back (the others are none).
  for (TCumulParPlace*& c : Cumuls)
    if (c != nullptr) ctx.Etat().Cumuls.Rendre(c);
  TContrainteIndirecteCours::Terminer(valeurs, semaines);
}

void TContrainteCumulDemiJournee::ValeursCours(std::int32_t, const TRepartition& entree, TRepartition& sortie) {
  sortie = entree;
}

void TContrainteCumulDemiJournee::ValeursGenant(std::int32_t, std::uint32_t, TRepartition& sortie, TValeursPlaces&,
                                                const TRepartition& entree) {
  sortie = entree;
}

std::span<const TMotSemaines> TContrainteCumulDemiJournee::FiltreGenant() const {
  const TContexteContraintesCours& ctx = *ContexteCours();
  if (ctx.Etat().OptionsDebug.SansDomainesGenants) return {};
  return ctx.DomaineGenantCourant();
}

bool TContrainteCumulDemiJournee::RessourceDansGenant(TMotSemaines semaines) const {
  const TContexteContraintesCours& ctx = *ContexteCours();
  // The relation the course in the way was met through is one of its relations: when it is the
  // evaluated resource's and meets the weeks, the course's relations need not be read again.
  const TRelationMoteur& genante = ctx.RelationGenante();
  if (genante.Cours == ctx.CoursGenant().Numero && genante.Genre == ctx.GenreRessource &&
      genante.Ressource == ctx.NumeroRessource && (genante.Domaine & semaines) != 0)
    return true;
  ISourceCours& source = ctx.Source();
  auto dans = [&](std::uint32_t cours) {
    for (std::uint32_t r : source.RelationsDuCours(cours)) {
      TRelationMoteur rel;
      if (source.LireRelation(r, rel) && rel.Genre == ctx.GenreRessource && rel.Ressource == ctx.NumeroRessource &&
          (rel.Domaine & semaines) != 0)
        return true;
    }
    return false;
  };
  if (dans(ctx.CoursGenant().Numero)) return true;
  if (ctx.CoursGenant().Parente == ParentePere)
    for (std::uint32_t fils : source.CoursFils(ctx.CoursGenant().Numero))
      if (dans(fils)) return true;
  return false;
}

void TContrainteCumulDemiJournee::PreparerCapacites(std::int32_t mm, std::int32_t ma, bool tolerance,
                                                    TMotSemaines semaines, std::int32_t mj) {
  TContexteContraintesCours& ctx = *ContexteCours();
  AvecMatin = mm != 0;
  AvecApresMidi = ma != 0;
  AvecJournee = mj != 0;
  CapacitesJourneeConnues = false;
  SemainesCumuleesJour.fill(0);
  MontantsCumulesJour.fill(0);
  // The cumuls of the maxima the rule has: the half-day ones hold amounts only with a half-day
  // maximum, the day's only with the day's (the others stay none, and are never read).
  {
    TPoolCumuls& pool = ctx.Etat().Cumuls;
    const bool demi = AvecMatin || AvecApresMidi;
    for (std::size_t k = 0; k < Cumuls.size(); ++k) {
      if (Cumuls[k] != nullptr) pool.Rendre(Cumuls[k]);
      if (k == CumulJournee ? AvecJournee : demi) Cumuls[k] = pool.Obtenir(ctx.Grille);
    }
  }
  const std::int32_t f = static_cast<std::int32_t>(ctx.Grille.FacteursPas[1]);
  if (Quinzaine) {
    mm *= 2;
    ma *= 2;
    mj *= 2;
  } else if (tolerance) {
    if (mm != 0) mm += f / 2;
    if (ma != 0) ma += f / 2;
    if (mj != 0) mj += f / 2;
  }
  const std::array<bool, 4> utilises{AvecMatin, AvecApresMidi, AvecMatin && AvecApresMidi, AvecJournee};
  const std::uint32_t pj = ctx.Grille.PlacesParJour, d = ctx.Duree;
  const bool demiJournees = AvecMatin || AvecApresMidi;
  // The day's maximum alone on plain intermediate values: each place's line is written once
  // below, instead of filled and then written again at each start.
  const bool journeeSeule = !demiJournees && AvecJournee && d <= pj && IntermediaireNo(3) != nullptr &&
                            &typeid(*IntermediaireNo(3)) == &typeid(TValeursIntermediaires);
  for (std::size_t k = 0; k < 4; ++k) {
    if (!utilises[k]) continue;
    if (!journeeSeule) IntermediaireNo(k)->ValeurSurSemaines(1, semaines);
    IntermediaireNo(k)->EnQuarts = Quinzaine;
  }
  const bool hebdomadaire = Quinzaine && ctx.Periode == PeriodeSemaineAB;
  if (d > pj) return;
  // The day's maximum of a week: one capacity whatever the start. A rule that takes the
  // course as given (the maximum hours of a resource: its ValeursCours is this class's) gives
  // a capacity that depends on the course's occupied steps alone: the weeks with the steps of
  // the week last computed take its capacity.
  static_assert(std::is_same_v<decltype(&TContrainteMaxHeureRessource::ValeursCours),
                               decltype(&TContrainteCumulDemiJournee::ValeursCours)>);
  const bool coursTelQuel = TelQuel();
  // A fortnight counts its two weeks together (a week without partner twice): its pairs of
  // weeks, each week of a pair then holding the pair's sum less 1.
  // Both depend on the weeks and the partners alone: taken from the last preparation when
  // those are the same.
  const std::array<std::uint8_t, 53>* partenaires = Quinzaine ? &ParametresReglesDe(ctx).SemainesPartenaires : nullptr;
  const TSemainesPreparees& sp = Preparees;
  if (!sp.Valide || sp.Semaines != semaines || (partenaires != nullptr && sp.Partenaires != *partenaires))
    PreparerSemaines(semaines, partenaires);
  if (!journeeSeule) {
    PreparerCapacitesParDebut(semaines, mm, ma, mj, hebdomadaire, coursTelQuel);
    return;
  }
  // Out of the weeks 0, on them 1 (the fill), and at the starts of the admitted days the
  // week's capacity where the course has steps that week (the lines of alike weeks); both
  // lines with the fortnight's pairs summed.
  SemainesPreparees = semaines & MotAnnee;
  CapacitesJourneeConnues = true;
  // The course taken as given with every step filled on each of the weeks (or without a
  // mask): one capacity for all of them, from the same occupied steps. The line of the starts
  // then holds that capacity on the weeks (the pair's sum less 1 on a fortnight's paired weeks)
  // and 0 elsewhere: the line kept from the last preparation is that line when its capacity is
  // the same and the weeks and partners have not changed since it was written.
  if (coursTelQuel && SemainesPreparees != 0) {
    const TMasqueCours* masque = ctx.Masque.get();
    const std::uint32_t pas = masque != nullptr ? masque->NombrePas() : d;
    TMotSemaines pleines = pas != 0 ? MotAnnee : 0;
    if (masque != nullptr)
      for (std::uint32_t k = 0; k < pas && pleines != 0; ++k) pleines &= masque->SemainesDuDecalage(k);
    if ((SemainesPreparees & ~pleines) == 0) {
      // The course taken as given (this class's ValeursCours, see above) is worth its occupied
      // steps of the first week on the day, doubled for a weekly course against a fortnight: the
      // capacity CapaciteJournee gives, whatever the first and last steps.
      const std::int32_t w0 = std::countr_zero(SemainesPreparees);
      std::uint32_t vaut = masque != nullptr ? static_cast<std::uint32_t>(masque->NombrePasOccupes(w0)) : d;
      if (hebdomadaire) vaut *= 2;
      const std::int32_t capacite = mj - cumulVal(vaut) + 1;
      for (std::size_t k = 0; k < NombreLignesUniformes; ++k) {
        const TLigneUniforme& tenue = LignesUniformes[k];
        if (!tenue.Valide || tenue.Capacite != capacite) continue;
        LigneDebutsCourante = k;
        SemainesSansCapacite = tenue.SansCapacite;
        CapaciteMinimaleDebuts = tenue.Minimale;
        return;
      }
      // The weeks' masks put each value in place in one pass. Every week of Preparees holds 1
      // in the line of 1s with the pairs summed (a pair's sum less 1 is 1): a week there lacks
      // capacity where its own value is below 1, the capacity alone or its pair's sum less 1.
      const std::size_t k = ProchaineLigneUniforme;
      ProchaineLigneUniforme = (k + 1) % NombreLignesUniformes;
      std::array<std::int32_t, 52>& ligne = LignesDebuts[k];
      const std::int32_t paire = AjouterSature(AjouterSature(capacite, capacite), -1);
      for (std::size_t x = 0; x < 52; ++x) ligne[x] = (capacite & sp.MasqueSeules[x]) | (paire & sp.MasqueAppariees[x]);
      const TMotSemaines appariees = sp.Appariees;
      SemainesSansCapacite = (capacite < 1 ? SemainesPreparees & ~appariees : 0) | (paire < 1 ? appariees : 0);
      // Preparees holds the paired weeks, and the others where any is left.
      CapaciteMinimaleDebuts = (SemainesPreparees & ~appariees) == 0 ? paire
                               : appariees == 0                      ? capacite
                                                                     : std::min(capacite, paire);
      LignesUniformes[k] = {true, capacite, CapaciteMinimaleDebuts, SemainesSansCapacite};
      LigneDebutsCourante = k;
      return;
    }
  }
  PreparerLigneParSemaine(semaines, mj, hebdomadaire, coursTelQuel);
}

std::int32_t TContrainteCumulDemiJournee::CapaciteJournee(std::int32_t w, std::int32_t i, std::int32_t l,
                                                          std::int32_t mj, bool hebdomadaire) {
  const TContexteContraintesCours& ctx = *ContexteCours();
  const TMasqueCours* masque = ctx.Masque.get();
  const std::uint32_t n = static_cast<std::uint32_t>(l - i + 1);
  const std::uint32_t occupes = masque != nullptr ? static_cast<std::uint32_t>(masque->NombrePasOccupes(w)) : ctx.Duree;
  const TRepartition r{n / 2, n / 2, 0, 0, 0, n - n / 2, n - n / 2, occupes, occupes};
  TRepartition sortie{};
  ValeursCours(w, r, sortie);
  if (hebdomadaire) sortie[8] *= 2;
  return mj - cumulVal(sortie[8]) + 1;
}

void TContrainteCumulDemiJournee::PreparerSemaines(TMotSemaines semaines,
                                                   const std::array<std::uint8_t, 53>* partenaires) {
  const TContexteContraintesCours& ctx = *ContexteCours();
  TSemainesPreparees& sp = Preparees;
  sp.Valide = true;
  for (TLigneUniforme& l : LignesUniformes) l.Valide = false;
  for (TCumulsGenantTenus& t : CumulsGenantTenus) t.Valide = false;
  LigneParSemaineTenue.Valide = false;
  sp.Semaines = semaines;
  sp.Partenaires = partenaires != nullptr ? *partenaires : std::array<std::uint8_t, 53>{};
  sp.NombrePaires = 0;
  sp.Appariees = 0;
  if (Quinzaine) {
    TMotSemaines reste = semaines & MotAnnee;
    for (std::int32_t w = 1; w <= 52; ++w) {
      if (!MotContient(reste, w)) continue;
      const std::int32_t v = SemainePartenaire(ParametresReglesDe(ctx), w);
      if (!MotContient(reste, v)) continue;
      reste &= ~MotSemaine(v);
      sp.Paires[sp.NombrePaires++] = {w - 1, v - 1};
      sp.Appariees |= MotSemaine(w) | MotSemaine(v);
    }
  }
  sp.Uns.fill(0);
  PourChaqueSemaine(semaines, [&](std::int32_t w) { sp.Uns[static_cast<std::size_t>(w - 1)] = 1; });
  sp.UnsApparies = sp.Uns;
  for (std::size_t x = 0; x < 52; ++x) {
    sp.MasqueSeules[x] = sp.Uns[x] != 0 ? -1 : 0;
    sp.MasqueAppariees[x] = 0;
  }
  for (std::size_t x = 0; x < sp.NombrePaires; ++x) {
    const auto [w, v] = sp.Paires[x];
    const std::int32_t somme = AjouterSature(AjouterSature(sp.Uns[w], sp.Uns[v]), -1);
    sp.UnsApparies[static_cast<std::size_t>(w)] = somme;
    sp.UnsApparies[static_cast<std::size_t>(v)] = somme;
    for (const std::int32_t y : {w, v}) {
      sp.MasqueSeules[static_cast<std::size_t>(y)] = 0;
      sp.MasqueAppariees[static_cast<std::size_t>(y)] = -1;
    }
  }
}

void TContrainteCumulDemiJournee::ApparierLigne(const std::int32_t* valeurs, std::int32_t* sommes) const {
  const TSemainesPreparees& sp = Preparees;
  for (std::size_t x = 0; x < sp.NombrePaires; ++x) {
    const auto [w, v] = sp.Paires[x];
    const std::int32_t somme = AjouterSature(AjouterSature(valeurs[w], valeurs[v]), -1);
    sommes[static_cast<std::size_t>(w)] = somme;
    sommes[static_cast<std::size_t>(v)] = somme;
  }
}

void TContrainteCumulDemiJournee::PreparerLigneParSemaine(TMotSemaines semaines, std::int32_t mj, bool hebdomadaire,
                                                          bool coursTelQuel) {
  const TContexteContraintesCours& ctx = *ContexteCours();
  const TMasqueCours* masque = ctx.Masque.get();
  const std::uint32_t d = ctx.Duree;
  const TSemainesPreparees& sp = Preparees;
  // A capacity that follows from the occupied steps alone gives the same line from the same
  // weeks, maximum, length and steps of the mask: the line kept is taken again.
  const bool selonPas = masque != nullptr && (coursTelQuel || CapaciteSelonPasOccupes());
  TLigneParSemaineTenue& tenue = LigneParSemaineTenue;
  const auto memesPas = [&](const std::array<std::int32_t, 52>& gardes, const std::vector<std::int32_t>& pas) {
    return pas.size() == 52 && std::equal(gardes.begin(), gardes.end(), pas.begin());
  };
  if (selonPas && tenue.Valide && tenue.Semaines == semaines && tenue.Maximum == mj &&
      tenue.Hebdomadaire == hebdomadaire && tenue.CoursTelQuel == coursTelQuel && tenue.Duree == d &&
      memesPas(tenue.Occupes, masque->PasOccupesParSemaine()) &&
      memesPas(tenue.Premiers, masque->PremiersPasParSemaine()) &&
      memesPas(tenue.Derniers, masque->DerniersPasParSemaine())) {
    LigneDebutsCourante = LigneDebutsTenue;
    SemainesSansCapacite = tenue.SansCapacite;
    CapaciteMinimaleDebuts = tenue.Minimale;
    return;
  }
  // A rule whose capacity follows from the occupied steps alone keeps it as the course taken as
  // given does.
  TCapaciteJourneeGardee capaciteJournee{masque, d, coursTelQuel || CapaciteSelonPasOccupes(),
                                         [&](std::int32_t w, std::int32_t i, std::int32_t l) {
                                           return CapaciteJournee(w, i, l, mj, hebdomadaire);
                                         }};
  std::array<std::int32_t, 52> debuts = sp.Uns;
  if (coursTelQuel && masque != nullptr) {
    // The course taken as given: a week's capacity follows from its occupied steps alone, the
    // capacity of the week before taken again while they are the same.
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      const std::int32_t i = masque->PremierPas(w), l = masque->DernierPas(w);
      if (l < i) return;
      const auto occupes = static_cast<std::uint32_t>(masque->NombrePasOccupes(w));
      debuts[static_cast<std::size_t>(w - 1)] = capaciteJournee.Pour(occupes, w, i, l);
    });
  } else {
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      const std::int32_t i = masque != nullptr ? masque->PremierPas(w) : 0;
      const std::int32_t l = masque != nullptr ? masque->DernierPas(w) : static_cast<std::int32_t>(d) - 1;
      if (l >= i) debuts[static_cast<std::size_t>(w - 1)] = capaciteJournee(w, i, l);
    });
  }
  // The line made week by week, the last of LignesDebuts (the lines of one capacity kept stay).
  LigneDebutsCourante = NombreLignesUniformes;
  std::array<std::int32_t, 52>& debutsApparies = LignesDebuts[NombreLignesUniformes];
  debutsApparies = debuts;
  ApparierLigne(debuts.data(), debutsApparies.data());
  // The lines are written day by day when the day is consumed (EcrireJourJournee).
  SemainesSansCapacite = SemainesSousUnDesDeux(debutsApparies, sp.UnsApparies) & SemainesPreparees;
  CapaciteMinimaleDebuts = ValeurMaximale;
  PourChaqueSemaine(SemainesPreparees, [&](std::int32_t w) {
    CapaciteMinimaleDebuts = std::min(CapaciteMinimaleDebuts, debutsApparies[static_cast<std::size_t>(w - 1)]);
  });
  tenue.Valide = selonPas && masque->PasOccupesParSemaine().size() == 52 &&
                 masque->PremiersPasParSemaine().size() == 52 && masque->DerniersPasParSemaine().size() == 52;
  if (!tenue.Valide) return;
  tenue.Semaines = semaines;
  tenue.Maximum = mj;
  tenue.Hebdomadaire = hebdomadaire;
  tenue.CoursTelQuel = coursTelQuel;
  tenue.Duree = d;
  std::copy_n(masque->PasOccupesParSemaine().begin(), 52, tenue.Occupes.begin());
  std::copy_n(masque->PremiersPasParSemaine().begin(), 52, tenue.Premiers.begin());
  std::copy_n(masque->DerniersPasParSemaine().begin(), 52, tenue.Derniers.begin());
  tenue.Ligne = debutsApparies;
  tenue.SansCapacite = SemainesSansCapacite;
  tenue.Minimale = CapaciteMinimaleDebuts;
}

void TContrainteCumulDemiJournee::PreparerCapacitesParDebut(TMotSemaines semaines, std::int32_t mm, std::int32_t ma,
                                                            std::int32_t mj, bool hebdomadaire, bool coursTelQuel) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const TMasqueCours* masque = ctx.Masque.get();
  const std::array<bool, 4> utilises{AvecMatin, AvecApresMidi, AvecMatin && AvecApresMidi, AvecJournee};
  const std::uint32_t pj = ctx.Grille.PlacesParJour, d = ctx.Duree;
  const bool demiJournees = AvecMatin || AvecApresMidi;
  const TJeuDeContraintesCours* jeu = JeuCoursDe(*this);
  const bool couper = jeu != nullptr && jeu->PereParParties(ctx.CoursEvalue);
  const std::uint32_t em = ctx.Parametres().FinMatin, sa = ctx.Parametres().DebutApresMidi;
  TCapaciteJourneeGardee capaciteJournee{masque, d, coursTelQuel, [&](std::int32_t w, std::int32_t i, std::int32_t l) {
                                           return CapaciteJournee(w, i, l, mj, hebdomadaire);
                                         }};
  const TMotSemaines appariees = Preparees.Appariees;
  const std::size_t nombrePaires = Preparees.NombrePaires;
  // The capacities of a week are written with those of the alike weeks (the same value at
  // every start of every intermediate), in one pass per set of alike weeks.
  auto pourChaqueDebut = [&](auto&& rappel) {
    for (std::uint32_t jour = 0; jour < ctx.Grille.NombreJours && (!demiJournees || jour < 7); ++jour) {
      if (!ctx.JourAdmis(jour)) continue;
      for (std::uint32_t s = 0; s + d <= pj; ++s) rappel(jour, s);
    }
  };
  const std::size_t taille = demiJournees ? std::size_t{ctx.Grille.NombrePlaces} * 4 : 1;
  CapacitesSemaine.assign(taille, 0);
  std::size_t nombreEgales = 0;
  auto ecrire = [&] {
    TMotSemaines ecrites = 0;
    std::array<std::uint8_t, 52> egaleDe{};  // per week, its set of alike weeks
    for (std::size_t g = 0; g < nombreEgales; ++g) {
      ecrites |= CapacitesEgales[g].Semaines;
      PourChaqueSemaine(CapacitesEgales[g].Semaines, [&](std::int32_t w) {
        egaleDe[static_cast<std::size_t>(w - 1)] = static_cast<std::uint8_t>(g);
      });
    }
    std::array<std::int32_t, 52> ligne{};
    const auto faireLigne = [&](std::size_t indice) {
      if (nombreEgales == 1)
        ligne.fill(CapacitesEgales[0].Valeurs[indice]);
      else
        for (std::size_t x = 0; x < 52; ++x) ligne[x] = CapacitesEgales[egaleDe[x]].Valeurs[indice];
    };
    // The day's maximum alone has one capacity a week whatever the start: its line is made once.
    if (!demiJournees) faireLigne(0);
    pourChaqueDebut([&](std::uint32_t jour, std::uint32_t s) {
      const std::uint32_t p = jour * pj + s;
      for (std::size_t k = demiJournees ? 0 : 3; k < 4; ++k) {
        if (demiJournees && !utilises[k]) continue;
        if (demiJournees) faireLigne(std::size_t{p} * 4 + k);
        IntermediaireNo(k)->SetValeursLigne(ecrites, p, ligne.data());
      }
    });
    nombreEgales = 0;
  };
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    const std::int32_t i = masque != nullptr ? masque->PremierPas(w) : 0;
    const std::int32_t l = masque != nullptr ? masque->DernierPas(w) : static_cast<std::int32_t>(d) - 1;
    if (l < i) return;
    TRepartition sortie{};
    std::int32_t* c = CapacitesSemaine.data();
    if (demiJournees) {
      pourChaqueDebut([&](std::uint32_t jour, std::uint32_t s) {
        const TypeInfoDJ& info = *ctx.InfoDJ(jour, w);
        const TFenetreDJ& fenetre = *ctx.FenetreDJ(jour, w);
        const TRepartition r =
            s < info.Repartitions.size()
                ? info.Repartitions[s]
                : RepartirOccurrence(s, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(l),
                                     fenetre.DebutFenetre, fenetre.FinFenetre, em, sa, couper, masque, w);
        ValeursCours(w, r, sortie);
        if (hebdomadaire)
          for (std::size_t k : {1u, 3u, 6u, 8u}) sortie[k] *= 2;
        const std::uint32_t p = jour * pj + s;
        const std::int32_t o2 = cumulVal(sortie[1]), o7 = cumulVal(sortie[6]), o4 = cumulVal(sortie[3]),
                           o9 = cumulVal(sortie[8]);
        std::int32_t* cp = c + std::size_t{p} * 4;
        if (AvecMatin) cp[0] = mm - o2 + 1;
        if (AvecApresMidi) cp[1] = ma - o7 + 1;
        if (AvecMatin && AvecApresMidi) cp[2] = (mm - o2) + (ma - o7) - o4 + 1;
        if (AvecJournee) cp[3] = mj - o9 + 1;
      });
    } else {
      c[0] = capaciteJournee(w, i, l);
    }
    // The day's maximum alone has one capacity a week: compared as one value, not through the
    // library's comparison of a block.
    const auto egales = [&](const std::int32_t* autre) {
      return taille == 1 ? *c == *autre : std::equal(c, c + taille, autre);
    };
    for (std::size_t g = 0; g < nombreEgales; ++g)
      if (egales(CapacitesEgales[g].Valeurs.data())) {
        CapacitesEgales[g].Semaines |= MotSemaine(w);
        return;
      }
    if (nombreEgales == MaxCapacitesEgales) ecrire();
    if (CapacitesEgales.size() <= nombreEgales) CapacitesEgales.resize(nombreEgales + 1);
    CapacitesEgales[nombreEgales].Valeurs.assign(c, c + taille);
    CapacitesEgales[nombreEgales].Semaines = MotSemaine(w);
    ++nombreEgales;
  });
  ecrire();
  if (!Quinzaine || nombrePaires == 0) return;
  for (std::size_t k = 0; k < 4; ++k) {
    if (!utilises[k]) continue;
    TValeursIntermediaires& vi = *IntermediaireNo(k);
    // The places hold few distinct lines, and a day's starts and its last places (too late for
    // the course, left as initialised) alternate from day to day: the last two lines met are
    // kept with their pairs' sums, each line summed once while it is kept.
    struct TLignePaire {
      std::array<std::int32_t, 52> Source{}, Somme{};
      bool Valide = false;
    };
    std::array<TLignePaire, 2> vues;
    std::size_t recente = 0;
    for (std::uint32_t p = 0; p < ctx.Grille.NombrePlaces; ++p) {
      const std::int32_t* valeurs = vi.Ligne(p);
      const auto meme = [&](const TLignePaire& l) {
        return l.Valide && std::equal(valeurs, valeurs + 52, l.Source.begin());
      };
      if (!meme(vues[recente])) {
        recente = 1 - recente;
        if (!meme(vues[recente])) {
          TLignePaire& l = vues[recente];
          std::copy(valeurs, valeurs + 52, l.Source.begin());
          l.Valide = true;
          ApparierLigne(valeurs, l.Somme.data());
        }
      }
      vi.SetValeursLigne(appariees, p, vues[recente].Somme.data());
    }
  }
}

__attribute__((always_inline)) inline void TContrainteCumulDemiJournee::CumulerMontants(
    const TRepartition& o, TMotSemaines semaines, std::uint32_t jour, std::span<const TMotSemaines> filtre,
    std::uint32_t reference, TCumulsGenantTenus* tenu) {
  auto un = [&](std::size_t cumul, std::uint32_t montant) {
    if (montant == 0 || Cumuls[cumul] == nullptr) return;
    Cumuls[cumul]->CumulerSurSemaines(semaines, jour, filtre, cumulVal(montant), reference);
    if (tenu != nullptr) {
      if (tenu->Nombre == tenu->Appels.size())
        tenu->Valide = false;
      else
        tenu->Appels[tenu->Nombre++] = {static_cast<std::uint8_t>(cumul), semaines, cumulVal(montant)};
    }
    if (cumul == CumulJournee) {
      SemainesCumuleesJour[jour] |= semaines;
      MontantsCumulesJour[jour] += static_cast<std::uint64_t>(cumulVal(montant));
    }
  };
  un(CumulMatin, o[1]);
  un(CumulApresMidi, o[6]);
  un(CumulMidi, o[3]);
  un(CumulMidiCoteMatin, o[2]);
  un(CumulMidiCoteApresMidi, o[4]);
  if (AvecJournee) un(CumulJournee, o[8]);
}

void TContrainteCumulDemiJournee::CumulerGenant(TMotSemaines semaines, TValeursPlaces& valeurs,
                                                std::span<const TMotSemaines> filtre) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const TCoursMoteur& h = ctx.CoursGenant();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, a = ctx.PlaceCours(h);
  if (a >= ctx.Grille.NombrePlaces) return;
  const std::uint32_t jour = a / pj;
  if (!ctx.JourAdmis(jour) || jour > 6) return;
  // The day's domains merged from the context already at hand.
  ChargerDomainesJour(ctx);
  const std::uint32_t reference = ReferenceCours(h);
  // The daily maximum of a resource without a morning or afternoon maximum takes the course in
  // the way as given and reads no lunch window: its amounts follow from its weeks, its length,
  // whether it is weekly against a fortnight (with the partners of the weeks) and whether the
  // day's maximum is held, and not from its place. The cumulations made for one of the last
  // courses in the way alike (four are kept) are made again, in the same order, on this
  // course's day; the others are made week by week (CumulerGenantParSemaine, out of this path).
  static_assert(std::is_same_v<decltype(&TContrainteMaxHeureRessource::ValeursGenant),
                               decltype(&TContrainteCumulDemiJournee::ValeursGenant)>);
  TCumulsGenantTenus* tenu = nullptr;
  if (!AvecMatin && !AvecApresMidi && TelQuel()) {
    const bool hebdomadaire = Quinzaine && h.Periode == PeriodeSemaineAB;
    for (const TCumulsGenantTenus& t : CumulsGenantTenus)
      if (t.Valide && t.Semaines == semaines && t.Duree == h.Duree && t.Hebdomadaire == hebdomadaire &&
          t.Journee == AvecJournee) {
        for (std::size_t k = 0; k < t.Nombre; ++k) {
          const TCumulsGenantTenus::TAppel& appel = t.Appels[k];
          Cumuls[appel.Cumul]->CumulerSurSemaines(appel.Semaines, jour, filtre, appel.Montant, reference);
          if (appel.Cumul == CumulJournee) {
            SemainesCumuleesJour[jour] |= appel.Semaines;
            MontantsCumulesJour[jour] += static_cast<std::uint64_t>(appel.Montant);
          }
        }
        return;
      }
    // Kept in place of the oldest.
    tenu = &CumulsGenantTenus[ProchainCumulsGenantTenus];
    ProchainCumulsGenantTenus = (ProchainCumulsGenantTenus + 1) % CumulsGenantTenus.size();
    tenu->Valide = true;
    tenu->Semaines = semaines;
    tenu->Duree = h.Duree;
    tenu->Hebdomadaire = hebdomadaire;
    tenu->Journee = AvecJournee;
    tenu->Nombre = 0;
  }
  // Without a lunch window and not doubled, every week enters the rule with the day's amount
  // alone. A rule whose values are then the same amounts on some weeks and nothing on the others,
  // with nothing written, would make the walk of the weeks put the first weeks into one set and
  // the others into a set of no amount (no week twice: at most two sets), and the set of no
  // amount cumulates nothing: that one set is cumulated at once, without the walk.
  if (!TelQuel() && !AvecMatin && !AvecApresMidi && !(Quinzaine && h.Periode == PeriodeSemaineAB)) {
    TRepartition entree{};
    entree[8] = static_cast<std::uint32_t>(std::max<std::int64_t>(std::int64_t{h.Duree}, 0));
    TMotSemaines avec = 0;
    TRepartition o{};
    if (ValeursGenantParSemaines(semaines & MotAnnee, entree, avec, o)) {
      avec &= semaines & MotAnnee;
      if (avec != 0 && o != TRepartition{}) CumulerMontants(o, avec, jour, filtre, reference, nullptr);
      return;
    }
  }
  CumulerGenantParSemaine(semaines, valeurs, filtre, a, reference, tenu);
}

void TContrainteCumulDemiJournee::CumulerGenantParSemaine(TMotSemaines semaines, TValeursPlaces& valeurs,
                                                          std::span<const TMotSemaines> filtre, std::uint32_t a,
                                                          std::uint32_t reference, TCumulsGenantTenus* tenu) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const TCoursMoteur& h = ctx.CoursGenant();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, jour = a / pj;
  const std::int64_t f = a % pj, d = h.Duree;
  const std::int64_t em = ctx.Parametres().FinMatin, sa = ctx.Parametres().DebutApresMidi;
  const bool hebdomadaire = Quinzaine && h.Periode == PeriodeSemaineAB;
  const bool telQuel = TelQuel();
  const bool sansFenetre = !AvecMatin && !AvecApresMidi;
  // The weeks whose amounts are equal are cumulated together (the amounts are never negative,
  // so the saturated sums do not depend on the order); a week counted twice (its own amounts
  // and its partner's) goes into another set.
  struct TSemainesEgales {
    TRepartition O;
    TMotSemaines Semaines;
  };
  std::array<TSemainesEgales, 8> egales;
  std::size_t nombreEgales = 0;
  // The sets whose amounts are the amounts last cumulated (bit g for set g), kept while the
  // amounts stay the same.
  TRepartition derniers{};
  std::uint32_t egauxDerniers = 0;
  bool derniersConnus = false;
  auto vider = [&] {
    for (std::size_t g = 0; g < nombreEgales; ++g)
      CumulerMontants(egales[g].O, egales[g].Semaines, jour, filtre, reference, tenu);
    nombreEgales = 0;
    egauxDerniers = 0;
  };
  // The set the week went into (egales.size(): none): the first set of those amounts that does
  // not hold the week yet. memes: the amounts are known to be the last ones cumulated.
  auto cumuler = [&](std::int32_t w, const TRepartition& o, bool memes) -> std::size_t {
    if (w < 1 || w > 52) return egales.size();
    if (!derniersConnus || (!memes && o != derniers)) {
      derniers = o;
      derniersConnus = true;
      egauxDerniers = 0;
      for (std::size_t g = 0; g < nombreEgales; ++g)
        if (egales[g].O == o) egauxDerniers |= std::uint32_t{1} << g;
    }
    for (std::uint32_t m = egauxDerniers; m != 0; m &= m - 1) {
      const auto g = static_cast<std::size_t>(std::countr_zero(m));
      if (!MotContient(egales[g].Semaines, w)) {
        egales[g].Semaines |= MotSemaine(w);
        return g;
      }
    }
    if (nombreEgales == egales.size()) vider();
    egales[nombreEgales] = {o, MotSemaine(w)};
    egauxDerniers |= std::uint32_t{1} << nombreEgales;
    return nombreEgales++;
  };
  // Weeks cumulated with the amounts o, the last cumulated, as cumuler would take them one after
  // the other: niveaux[k] holds the weeks cumulated more than k times. A week's (k + 1)-th time goes
  // into the (k + 1)-th set of those amounts that did not hold it, a set made after the last
  // when none is left; so the sets filled do not depend on the order of the weeks, unless a set
  // has to be made while all are taken (they are then given back, and which weeks went in before
  // depends on the order): nothing is changed and false is returned.
  auto cumulerEnBloc = [&](const TRepartition& o, const std::array<TMotSemaines, 4>& niveaux) -> bool {
    std::array<TMotSemaines, 8> tenues{};
    for (std::size_t g = 0; g < nombreEgales; ++g) tenues[g] = egales[g].Semaines;
    std::uint32_t ensembles = egauxDerniers;
    std::size_t nombre = nombreEgales;
    for (const TMotSemaines niveau : niveaux) {
      TMotSemaines attente = niveau;
      for (std::uint32_t m = ensembles; m != 0 && attente != 0; m &= m - 1) {
        const auto g = static_cast<std::size_t>(std::countr_zero(m));
        const TMotSemaines prises = attente & ~tenues[g];
        tenues[g] |= prises;
        attente &= ~prises;
      }
      if (attente == 0) continue;
      if (nombre == tenues.size()) return false;
      tenues[nombre] = attente;
      ensembles |= std::uint32_t{1} << nombre;
      ++nombre;
    }
    for (std::size_t g = 0; g < nombre; ++g) {
      if (g >= nombreEgales) egales[g].O = o;
      egales[g].Semaines = tenues[g];
    }
    nombreEgales = nombre;
    egauxDerniers = ensembles;
    return true;
  };
  bool enBloc = true;
  // The daily maximum of a resource takes the hindering course as given (this class's
  // ValeursGenant, which it does not override): a week's values are then the course's place
  // against the week's lunch window alone. A week with the window of the week before, the
  // course not doubled, has the values that week went in with, and those values are in that
  // set only (a set is made only for values no set holds when no week is counted twice), so
  // the week joins it directly. Any other rule values the course week by week.
  const TParametresRegles& regles = ParametresReglesDe(ctx);
  TRepartition r{};
  std::uint32_t fenetre0 = 0, fenetre1 = 0;
  bool fenetreVue = false;
  // Without a morning or afternoon maximum the values read no lunch window (the day's amount
  // alone): every week has the window of the week before.
  const auto fenetreDe = [&](const TFenetreDJ& i) {
    return sansFenetre || (i.DebutFenetre == fenetre0 && i.FinFenetre == fenetre1);
  };
  std::size_t ensemblePrecedent = egales.size();
  bool doublePrecedent = false;
  // The day's weeks, contiguous from its first.
  const TFenetreDJ* infosJour = ctx.FenetreDJ(jour, 1);
  for (TMotSemaines reste = semaines & MotAnnee; reste != 0;) {
    const std::int32_t w = std::countr_zero(reste);
    reste &= reste - 1;
    const TFenetreDJ& info = *ctx.FenetreDJ(jour, w);
    const bool memeFenetre = telQuel && fenetreVue && fenetreDe(info);
    if (!memeFenetre) {
      fenetreVue = true;
      fenetre0 = info.DebutFenetre;
      fenetre1 = info.FinFenetre;
      const std::int64_t w0 = fenetre0, w1 = fenetre1;
      r = TRepartition{};
      auto mis = [](std::int64_t v) { return static_cast<std::uint32_t>(std::max<std::int64_t>(v, 0)); };
      if (AvecMatin && f < w0) r[1] = mis(std::min(w0 - f, d));
      if (AvecApresMidi && w1 < f + d) r[6] = mis(std::min(f + d - w1, d));
      if ((AvecMatin || AvecApresMidi) && w0 <= f && f + d <= w1) r[3] = mis(d);
      r[8] = mis(d);
      if (AvecApresMidi && w0 < w1 && f < w0 && em < f + d) r[2] = mis(std::min(f + d - em, d));
      if (AvecMatin && w0 < w1 && w1 < f + d && f < sa) r[4] = mis(std::min(sa - f, d));
    }
    TRepartition o = r;
    if (!telQuel) {
      o = TRepartition{};
      ValeursGenant(w, jour, o, valeurs, r);
    }
    const std::int32_t v = hebdomadaire ? SemainePartenaire(regles, w) : 0;
    const bool double_ = hebdomadaire && MotContient(semaines, v);
    if (double_)
      for (std::size_t k : {1u, 2u, 3u, 4u, 6u, 8u}) o[k] *= 2;
    // The course taken as given, in the window of the week before and doubled as it was: the
    // amounts of the week before.
    const bool memes = memeFenetre && double_ == doublePrecedent;
    doublePrecedent = double_;
    ensemblePrecedent = cumuler(w, o, memes);
    if (double_) cumuler(v, o, true);
    // A weekly course against a fortnight's maximum, taken as given: the weeks that follow in the
    // same window, doubled as this one is or not, have its amounts; each of them and, when
    // doubled, its partner are cumulated together, as they would be one after the other.
    if (telQuel && hebdomadaire && enBloc) {
      // A week's count is its own (once, the weeks being distinct) and the times it is met as a
      // partner: partenaires[k] holds the weeks met more than k times as a partner. niveaux[k]
      // then holds the weeks counted more than k times, the sets added one after the other, each
      // week of a set going to the first level that does not hold it yet.
      // Without a lunch window to read, they depend on the weeks that remain, those of the course
      // in the way, whether the week is doubled and the partners alone: taken from the last
      // course in the way that had the same.
      TSuivantesQuinzaine& memo = SuivantesQuinzaine;
      const bool connues = sansFenetre && memo.Valide && memo.Reste == reste && memo.Semaines == semaines &&
                           memo.Double == double_ && memo.Partenaires == regles.SemainesPartenaires;
      if (!connues) {
        std::array<TMotSemaines, 4> partenaires{};
        memo.Comptees = true;
        memo.Suivantes = 0;
        for (TMotSemaines r2 = reste; r2 != 0; r2 &= r2 - 1) {
          const std::int32_t u = std::countr_zero(r2);
          if (!fenetreDe(infosJour[u - 1])) break;
          const std::int32_t pu = SemainePartenaire(regles, u);
          if (MotContient(semaines, pu) != double_) break;
          memo.Suivantes |= MotSemaine(u);
          if (!double_ || pu < 1 || pu > 52) continue;
          const TMotSemaines x = MotSemaine(pu);
          std::size_t k = 0;
          while (k < partenaires.size() && (partenaires[k] & x) != 0) ++k;
          if (k == partenaires.size())
            memo.Comptees = false;
          else
            partenaires[k] |= x;
        }
        memo.Niveaux = {};
        for (TMotSemaines ajout :
             {memo.Suivantes & MotAnnee, partenaires[0], partenaires[1], partenaires[2], partenaires[3]}) {
          for (TMotSemaines& niveau : memo.Niveaux) {
            const TMotSemaines prises = ajout & ~niveau;
            niveau |= prises;
            ajout &= ~prises;
          }
          if (ajout != 0) memo.Comptees = false;
        }
        memo.Valide = sansFenetre;
        memo.Reste = reste;
        memo.Semaines = semaines;
        memo.Double = double_;
        memo.Partenaires = regles.SemainesPartenaires;
      }
      const TMotSemaines suivantes = memo.Suivantes;
      const bool comptees = memo.Comptees;
      const std::array<TMotSemaines, 4> niveaux = memo.Niveaux;
      if (suivantes != 0) {
        if (comptees && cumulerEnBloc(o, niveaux))
          reste &= ~suivantes;
        else
          enBloc = false;
      }
    }
    // The weeks that follow in the same window, the course taken as given and not doubled,
    // join that set directly (see above): they are read in one tight walk.
    if (telQuel && !hebdomadaire && ensemblePrecedent < nombreEgales) {
      TMotSemaines suivantes = 0;
      if (sansFenetre) std::swap(suivantes, reste);
      for (; reste != 0; reste &= reste - 1) {
        const std::int32_t u = std::countr_zero(reste);
        if (!fenetreDe(infosJour[u - 1])) break;
        suivantes |= MotSemaine(u);
      }
      egales[ensemblePrecedent].Semaines |= suivantes;
    }
  }
  vider();
}

std::uint32_t TContrainteCumulDemiJournee::FinDebutsJournee(std::uint32_t jour, std::uint32_t& fin) const {
  const TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, d = ctx.Duree;
  const std::uint32_t n = IntermediaireNo(3)->NombrePlaces(), pas = std::max<std::uint32_t>(pj, 1);
  const std::uint32_t d0 = jour * pas;
  fin = d0 < n ? std::min(d0 + pas, n) : d0;
  if (d0 >= n) return d0;
  const bool admis = jour < ctx.Grille.NombreJours && ctx.JourAdmis(jour);
  return admis ? std::min(d0 + (pj - d + 1), fin) : d0;
}

void TContrainteCumulDemiJournee::EcrireJourJournee(std::uint32_t jour) {
  // Its starts the capacities (on an admitted day), its other places the 1s.
  const TContexteContraintesCours& ctx = *ContexteCours();
  TValeursIntermediaires& vj = *IntermediaireNo(3);
  const std::uint32_t d0 = jour * std::max<std::uint32_t>(ctx.Grille.PlacesParJour, 1);
  std::uint32_t fin = 0;
  const std::uint32_t finDebuts = FinDebutsJournee(jour, fin);
  if (d0 >= fin) return;
  EcrireLignes(vj, d0, finDebuts, LigneDebutsJournee());
  EcrireLignes(vj, finDebuts, fin, Preparees.UnsApparies);
}

void TContrainteCumulDemiJournee::Confronter(TValeursPlaces& valeurs, TMotSemaines semaines, std::uint8_t drapeau,
                                             const TCausesCumul& causes) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, d = ctx.Duree;
  const bool sansDiagnostics = (ctx.Indicateurs & AvecDiagnostics) == 0 || (ctx.Indicateurs & ValeursSansFiltre) != 0;
  // The weeks whose day has no split records are consumed together, grouped by lunch window,
  // where that decides as the week-by-week walk does (plain values, no diagnostics); the last
  // week of the set is still walked alone, so that the values' step ends as that walk leaves it.
  const auto groupee = [&](std::size_t k) {
    return IntermediaireNo(k) != nullptr && IntermediaireNo(k)->ConsommationGroupeePermise();
  };
  // The half-day cumuls are read only under a half-day maximum, the only case they are held.
  const bool grouper = (!AvecMatin || groupee(0)) && (!AvecApresMidi || groupee(1)) && (!AvecJournee || groupee(3)) &&
                       (AvecMatin || AvecApresMidi || AvecJournee);
  // A day's weeks grouped by lunch window (each group set before it is read; made once for
  // every day).
  struct TGroupe {
    std::uint32_t W0 = 0, W1 = 0;
    TMotSemaines Semaines = 0;
  };
  std::array<TGroupe, 8> groupes;
  // Every day starts from the same weeks: whether they are three or more is asked once (the
  // lowest two taken off leave some), without the library's count of bits this build calls.
  const TMotSemaines annee = semaines & MotAnnee;
  const TMotSemaines sansDeux = annee & (annee - 1) & ((annee & (annee - 1)) - 1);
  const bool enSemble = grouper && sansDeux != 0;
  // The days of the day's maximum alone consumed together lie on plain values without
  // diagnostics (the grouping needs them), which read no violation: each day's description
  // gives way to the next day's unread, and only the last is made, once the days are walked.
  // So does each day's step: the next day's consumption (or its reset, where it refuses
  // nothing) begins a new step before anything reads it, and nothing else of the walk reads
  // it, so only the last day's step is cut down to the set's last week (the same for every
  // day), once the days are walked.
  bool jourADecrire = false;
  std::uint32_t decrit0 = 0, decrit1 = 0;
  const TMotSemaines derniere = annee != 0 ? TMotSemaines{1} << (63 - std::countl_zero(annee)) : 0;
  for (std::uint32_t jour = 0; jour < ctx.Grille.NombreJours && jour < 7; ++jour) {
    if (!ctx.JourAdmis(jour)) continue;
    const std::uint32_t d0 = jour * pj, d1 = d0 + pj - 1;
    const std::span<const TMotSemaines> domaines = DomainesJour(jour);
    TMotSemaines seules = annee;
    // The day's values under the day's maximum alone, written before their first reading.
    bool jourEcrit = !CapacitesJourneeConnues;
    const auto ecrireJour = [&] {
      if (jourEcrit) return;
      EcrireJourJournee(jour);
      jourEcrit = true;
    };
    if (enSemble) {
      std::size_t nombre = 0;
      TMotSemaines ensemble = 0;
      // The day's maximum alone reads no lunch window: every week is consumed together, the
      // last with them; the last day's step is then cut down to the last week's refusals, as
      // its own walk leaves it, and the day's violation described as that walk describes it.
      const bool journeeSeule = !AvecMatin && !AvecApresMidi;
      if (journeeSeule) ensemble = seules;
      if (AvecMatin || AvecApresMidi)
        PourChaqueSemaine(seules & ~derniere, [&](std::int32_t w) {
          if (!ctx.InfoDJ(jour, w)->Fenetres.empty()) return;
          const TFenetreDJ& fenetre = *ctx.FenetreDJ(jour, w);
          const std::uint32_t w0 = fenetre.DebutFenetre, w1 = fenetre.FinFenetre;
          std::size_t g = 0;
          while (g < nombre && (groupes[g].W0 != w0 || groupes[g].W1 != w1)) ++g;
          if (g == groupes.size()) return;
          if (g == nombre) groupes[nombre++] = {w0, w1, 0};
          groupes[g].Semaines |= MotSemaine(w);
          ensemble |= MotSemaine(w);
        });
      for (std::size_t g = 0; g < nombre; ++g) {
        const TGroupe& x = groupes[g];
        if (AvecMatin && x.W0 != 0)
          IntermediaireNo(0)->ConsommerCumulPourDebutsSurSemaines(x.Semaines, d0, d0 + x.W0 - 1, d, Cumul(CumulMatin),
                                                                  domaines, causes.Matin, drapeau, Matiere1Couple,
                                                                  Matiere2Couple);
        if (AvecApresMidi && d0 + x.W1 <= d1)
          IntermediaireNo(1)->ConsommerCumulPourDebutsSurSemaines(x.Semaines, d0 + x.W1, d1, d, Cumul(CumulApresMidi),
                                                                  domaines, causes.ApresMidi, drapeau, Matiere1Couple,
                                                                  Matiere2Couple);
      }
      // A day with no amount on its weeks and a capacity of 1 or more everywhere refuses nothing:
      // its consumption would only begin a new step. Nor does a day of a course of one step (no
      // place too late to start) whose amounts, summed, leave every week's capacity 1 or more.
      const TMotSemaines peutRefuser = SemainesSansCapacite | ~SemainesPreparees;
      const bool sansRefus =
          (ensemble & (peutRefuser | SemainesCumuleesJour[jour])) == 0 ||
          (d <= 1 && (ensemble & peutRefuser) == 0 &&
           static_cast<std::int64_t>(MontantsCumulesJour[jour]) < CapaciteMinimaleDebuts);
      if (AvecJournee && journeeSeule && CapacitesJourneeConnues && sansRefus)
        IntermediaireNo(3)->Proprietaire()->ReinitialiserEtape();
      else if (AvecJournee && journeeSeule && !jourEcrit && pj != 0 &&
               d0 + pj <= IntermediaireNo(3)->NombrePlaces()) {
        // The day's lines not written yet are given to the consumption, which writes each place
        // once with what it leaves there (a uniform day's lines are then not read). The day is
        // admitted and lies on the values' grid: its starts end where FinDebutsJournee ends them,
        // the course's length less one before the day's end.
        const std::uint32_t finDebuts = std::min(d0 + (pj - d + 1), d0 + pj);
        IntermediaireNo(3)->ConsommerCumulJourSurSemaines(ensemble, d0, d1, finDebuts, LigneDebutsJournee(),
                                                          Preparees.UnsApparies, *Cumuls[CumulJournee], domaines,
                                                          causes.Journee, drapeau, Matiere1Couple, Matiere2Couple);
        jourEcrit = true;
      } else if (AvecJournee) {
        ecrireJour();
        IntermediaireNo(3)->ConsommerCumulPourDebutsSurSemaines(ensemble, d0, d1, 0, *Cumuls[CumulJournee], domaines,
                                                                causes.Journee, drapeau, Matiere1Couple, Matiere2Couple);
      }
      if (journeeSeule) {
        jourADecrire = true;
        decrit0 = d0;
        decrit1 = d1;
      }
      seules &= ~ensemble;
    }
    PourChaqueSemaine(seules, [&](std::int32_t w) {
      if (AvecMatin || AvecApresMidi) {
        const TypeInfoDJ& info = *ctx.InfoDJ(jour, w);
        const TFenetreDJ& fenetre = *ctx.FenetreDJ(jour, w);
        const std::uint32_t w0 = fenetre.DebutFenetre, w1 = fenetre.FinFenetre;
        if (!info.Fenetres.empty()) {
          valeurs.ReinitialiserEtape();
          for (std::uint32_t s = 0; s + d <= pj && s < info.Fenetres.size() && s < info.Repartitions.size(); ++s) {
            if (sansDiagnostics && s < domaines.size() && MotContient(domaines[s], w)) continue;
            const std::uint32_t b0 = info.Fenetres[s][0], b1 = info.Fenetres[s][1];
            const TRepartition& rs = info.Repartitions[s];
            const std::uint32_t p = d0 + s;
            if (AvecMatin && rs[1] != 0 && b0 != 0) {
              DecrireViolation(d0, d0 + b0 - 1, static_cast<std::int32_t>(b1), static_cast<std::int32_t>(b0), 1);
              std::int32_t montant = Cumul(CumulMatin).Valeur(w, p);
              if (w0 < b0) montant = AjouterSature(montant, Cumul(CumulMidi).Valeur(w, p));
              if (b1 < b0 && w0 < w1) montant = AjouterSature(montant, Cumul(CumulMidiCoteApresMidi).Valeur(w, p));
              IntermediaireNo(0)->ConsommerUnePlace(w, p, montant, causes.Matin, drapeau, false, Cumul(CumulMatin),
                                                    Matiere1Couple, Matiere2Couple);
            }
            if (AvecApresMidi && rs[6] != 0 && d0 + b1 <= d1) {
              DecrireViolation(d0 + b1, d1, static_cast<std::int32_t>(b1), static_cast<std::int32_t>(b0), 2);
              std::int32_t montant = Cumul(CumulApresMidi).Valeur(w, p);
              if (b1 < w1) montant = AjouterSature(montant, Cumul(CumulMidi).Valeur(w, p));
              if (b1 < b0 && w0 < w1) montant = AjouterSature(montant, Cumul(CumulMidiCoteMatin).Valeur(w, p));
              IntermediaireNo(1)->ConsommerUnePlace(w, p, montant, causes.ApresMidi, drapeau, false,
                                                    Cumul(CumulApresMidi), Matiere1Couple, Matiere2Couple);
            }
            if (AvecMatin && AvecApresMidi && b0 < b1 && rs[3] != 0) {
              DecrireViolation(d0, d1, static_cast<std::int32_t>(b1), static_cast<std::int32_t>(b0), 3);
              std::int32_t m = AjouterSature(Cumul(CumulMidi).Valeur(w, p), Cumul(CumulMidi).Valeur(w, p));
              if (m > 1) --m;
              const std::int32_t montant =
                  AjouterSature(AjouterSature(Cumul(CumulMatin).Valeur(w, p), Cumul(CumulApresMidi).Valeur(w, p)), m);
              IntermediaireNo(2)->ConsommerUnePlace(w, p, montant, causes.Joker, drapeau, false, {}, Matiere1Couple,
                                                    Matiere2Couple);
            }
          }
          if (valeurs.DiagnosticsLies() != nullptr)
            valeurs.DiagnostiquerPlages(MotSemaine(w), d0, d1, 0, causes.Journee, drapeau);
        } else {
          if (AvecMatin && w0 != 0) {
            DecrireViolation(d0, d0 + w0 - 1, static_cast<std::int32_t>(w1), static_cast<std::int32_t>(w0), 1);
            IntermediaireNo(0)->ConsommerCumulPourDebuts(w, d0, d0 + w0 - 1, d, nullptr, Cumul(CumulMatin), domaines,
                                                         causes.Matin, drapeau, true, Matiere1Couple, Matiere2Couple);
          }
          if (AvecApresMidi && d0 + w1 <= d1) {
            DecrireViolation(d0 + w1, d1, static_cast<std::int32_t>(w1), static_cast<std::int32_t>(w0), 2);
            IntermediaireNo(1)->ConsommerCumulPourDebuts(w, d0 + w1, d1, d, nullptr, Cumul(CumulApresMidi), domaines,
                                                         causes.ApresMidi, drapeau, true, Matiere1Couple, Matiere2Couple);
          }
        }
      }
      if (AvecJournee) {
        DecrireViolation(d0, d1, -1, -1, 4);
        ecrireJour();
        IntermediaireNo(3)->ConsommerCumulPourDebuts(w, d0, d1, 0, nullptr, *Cumuls[CumulJournee], domaines,
                                                     causes.Journee, drapeau, true, Matiere1Couple, Matiere2Couple);
      }
    });
  }
  if (jourADecrire) {
    IntermediaireNo(3)->Proprietaire()->RestreindreEtape(derniere);
    DecrireViolation(decrit0, decrit1, -1, -1, 4);
  }
}

// ---- Maximum hours of a resource.

// Its Appliquer only cumulates the course in the way (its violation is written by Terminer
// alone): its violable is left intact.
TContrainteMaxHeureRessource::TContrainteMaxHeureRessource(bool parQuinzaine)
    : TContrainteCumulDemiJournee(parQuinzaine ? DeclarationQuinzaine.Causes : DeclarationSemaine.Causes,
                                  DiagMaximumHoraireRessourceJourneeAB, parQuinzaine, nullptr, true) {}

bool TContrainteMaxHeureRessource::EstActive(TMotSemaines semaines) {
  if (!ActiveSelonDeclaration(*this, ParQuinzaine() ? DeclarationQuinzaine : DeclarationSemaine, semaines)) return false;
  TContexteContraintesCours& ctx = *ContexteCours();
  if (!ParametresRessourceEvaluee(ctx, Ressource)) return false;
  if (ctx.GenreRessource == GenreMoteurProfesseur && ctx.Source().NombreSimultane(GenreMoteurProfesseur, ctx.NumeroRessource) != 1)
    return false;
  return Ressource.MaxHeuresParJour != 0 || Ressource.MaxHeuresMatin != 0 || Ressource.MaxHeuresApresMidi != 0;
}

void TContrainteMaxHeureRessource::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteCumulDemiJournee::Preparer(valeurs, semaines);
  const TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint8_t bit = ctx.GenreRessource == GenreMoteurProfesseur ? MaximaChaqueSemaineProfesseurs
                                                                       : MaximaChaqueSemaineClasses;
  const bool tolerance = (ParametresReglesDe(ctx).OptionsMaxima & bit) == 0;
  PreparerCapacites(Ressource.MaxHeuresMatin, Ressource.MaxHeuresApresMidi, tolerance, semaines,
                    Ressource.MaxHeuresParJour);
}

void TContrainteMaxHeureRessource::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  if (RessourceDansGenant(semaines)) CumulerGenant(semaines, valeurs, FiltreGenant());
}

void TContrainteMaxHeureRessource::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TFinDeBase<TContrainteCumulDemiJournee> fin{*this, valeurs, semaines};
  if (ParQuinzaine())
    Confronter(valeurs, semaines, 1, {7, 6, 5, 4});
  else
    Confronter(valeurs, semaines, 1, {11, 10, 9, 8});
}

// ---- Pedagogical weights.

TContraintePoidsPedagogiques::TContraintePoidsPedagogiques()
    : TContrainteCumulDemiJournee(Declaration.Causes, Declaration.Diagnostic, false, nullptr) {}

bool TContraintePoidsPedagogiques::EstActive(TMotSemaines semaines) {
  if (!ActiveSelonDeclaration(*this, Declaration, semaines)) return false;
  const TParametresRegles& r = ParametresReglesDe(*ContexteCours());
  const TServicesContraintes* s = ServicesDe(*ContexteCours());
  return (r.LimiteMatin != 0 || r.LimiteApMidi != 0 || r.LimiteJournee != 0) && s != nullptr && s->PoidsMatieres != nullptr;
}

std::uint32_t TContraintePoidsPedagogiques::Poids(std::uint32_t cours) {
  const TContexteContraintesCours& ctx = *ContexteCours();
  // In replacement, the weight is asked without the cache.
  const bool memoriser = (ctx.Indicateurs & Remplacement) == 0;
  return ServicesDe(ctx)->PoidsMatieres->PoidsDuCours(ctx.GenreRessource, ctx.NumeroRessource, cours, memoriser);
}

void TContraintePoidsPedagogiques::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteCumulDemiJournee::Preparer(valeurs, semaines);
  TContexteContraintesCours& ctx = *ContexteCours();
  const TMasqueCours* masque = ctx.Masque.get();
  Pas = std::max<std::uint32_t>(ctx.Duree, 1);
  PoidsEtapes.assign(std::size_t{52} * Pas, 0);
  if (masque != nullptr)
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      for (std::uint32_t j = 0; j < Pas && j < masque->NombrePas(); ++j) {
        if (!MotContient(masque->SemainesDuDecalage(j), w)) continue;
        const std::int32_t partie = masque->CoursDuPas(w, j);
        if (partie <= 0 || partie == TMasqueCours::CoursMultiples) continue;
        PoidsEtapes[static_cast<std::size_t>(w - 1) * Pas + j] =
            static_cast<std::int32_t>(Poids(static_cast<std::uint32_t>(partie)));
      }
    });
  const TParametresRegles& r = ParametresReglesDe(ctx);
  const std::int32_t f = static_cast<std::int32_t>(ctx.Grille.FacteursPas[1]);
  PreparerCapacites(f * r.LimiteMatin, f * r.LimiteApMidi, false, semaines, f * r.LimiteJournee);
}

void TContraintePoidsPedagogiques::ValeursCours(std::int32_t w, const TRepartition& e, TRepartition& o) {
  o = {};
  const TContexteContraintesCours& ctx = *ContexteCours();
  const TMasqueCours* masque = ctx.Masque.get();
  const std::int64_t i = masque != nullptr ? masque->PremierPas(w) : 0;
  const std::int64_t l = masque != nullptr ? masque->DernierPas(w) : static_cast<std::int64_t>(Pas) - 1;
  auto somme = [&](std::int64_t a, std::int64_t b) {
    std::int64_t t = 0;
    for (std::int64_t j = std::max<std::int64_t>(a, 0); j <= b && j < Pas; ++j)
      t += PoidsEtape(w, static_cast<std::uint32_t>(j));
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(t, 0, 0x3FFFFFFF));
  };
  if (e[1] != 0) o[1] = somme(i, i + e[0] - 1);
  if (e[6] != 0) o[6] = somme(l - e[5] + 1, l);
  if (e[8] != 0) o[8] = somme(i, l);
  if (e[3] != 0) o[3] = o[8];
}

void TContraintePoidsPedagogiques::ValeursGenant(std::int32_t, std::uint32_t, TRepartition& o, TValeursPlaces&,
                                                 const TRepartition& e) {
  const std::uint32_t p = Poids(ContexteCours()->CoursGenant().Numero);
  o = {};
  for (std::size_t k : {1u, 6u, 3u, 8u, 2u, 4u}) o[k] = p * e[k];
}

void TContraintePoidsPedagogiques::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  if (RessourceDansGenant(semaines)) CumulerGenant(semaines, valeurs, FiltreGenant());
}

void TContraintePoidsPedagogiques::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  struct TFin {
    TContraintePoidsPedagogiques& C;
    TValeursPlaces& V;
    TMotSemaines S;
    ~TFin() {
      std::ranges::fill(C.PoidsEtapes, 0);
      C.TContrainteCumulDemiJournee::Terminer(V, S);
    }
  } fin{*this, valeurs, semaines};
  Confronter(valeurs, semaines, 1, {36, 35, 34, 33});
}

}  // namespace brevanor
