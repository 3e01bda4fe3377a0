#include "engine/constraints/ContraintesRepartition.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/ValeursIntermediaires.h"

namespace brevanor {

// ---- Week spread.

bool TContrainteRepartitionSemaine::EstActive(TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  return ActiveSelonDeclaration(*this, Declaration, semaines) && (ctx.Indicateurs & EvaluerRessources) != 0 &&
         ServicesDe(ctx) != nullptr && ServicesDe(ctx)->Charges != nullptr;
}

void TContrainteRepartitionSemaine::Charges(const TCoursMoteur& c, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  IChargesRessources& charges = *ServicesDe(ctx)->Charges;
  // The course's own steps come off the loads of its weeks when it is placed (never below 0).
  // Most often it is on every week evaluated or on none: the loads are then summed in one plain
  // walk of the 52 weeks; the weeks not evaluated are summed too and never read.
  const TMotSemaines evaluees = semaines & MotAnnee;
  const TMotSemaines propres = c.EstPlace() ? c.DomaineCours & evaluees : 0;
  const std::uint32_t duree = c.Duree;
  // A load the same on every week, the course's steps off every week evaluated or off none,
  // adds the same to every week's sum: it moves no week's distance to the greatest sum, the
  // only thing the rule reads of the sums, and is left out.
  const bool memeRetraitChaqueSemaine = propres == 0 || propres == evaluees;
  for (std::uint32_t r : ctx.Source().RelationsDuCours(c.Numero)) {
    TRelationMoteur rel;
    if (!ctx.Source().LireRelation(r, rel) || (rel.Domaine & semaines) == 0) continue;
    if (rel.Genre != GenreMoteurClasse && rel.Genre != GenreMoteurPartie) continue;
    bool egales = false;
    const std::array<std::uint32_t, 52>* gardees = charges.ChargesGardees(rel.Genre, rel.Ressource, egales);
    if (egales && memeRetraitChaqueSemaine) continue;
    std::array<std::uint32_t, 52> copie;
    if (gardees == nullptr) {
      charges.ChargesHebdomadaires(rel.Genre, rel.Ressource, copie);
      gardees = &copie;
    }
    const std::array<std::uint32_t, 52>& lues = *gardees;
    Sommees = true;
    if (propres == 0) {
      for (std::size_t i = 0; i < 52; ++i) Somme[i] += lues[i];
    } else if (propres == evaluees) {
      for (std::size_t i = 0; i < 52; ++i) Somme[i] += lues[i] - std::min(lues[i], duree);
    } else {
      for (std::size_t i = 0; i < 52; ++i)
        Somme[i] += MotContient(propres, static_cast<std::int32_t>(i + 1)) ? lues[i] - std::min(lues[i], duree) : lues[i];
    }
  }
}

void TContrainteRepartitionSemaine::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  if ((semaines & MotAnnee) == 0) return;
  TContexteContraintesCours& ctx = *ContexteCours();
  // Summed once for the resources of one evaluation (the course's own, by resource kind).
  if (!(SommeFaite && EvaluationSommee == ctx.NumeroEvaluation && ElementSomme == ctx.Element &&
        CoursSomme == ctx.CoursEvalue.Numero && LienSomme == ctx.GenreLien && SemainesSommees == semaines)) {
    Somme.fill(0);
    Sommees = false;
    if (ctx.GenreLien == ParentePere) {
      for (std::uint32_t fils : ctx.Source().CoursFils(ctx.Element)) {
        TCoursMoteur f;
        if (ctx.Source().LireCours(fils, f)) Charges(f, semaines);
      }
    } else {
      Charges(ctx.CoursEvalue, semaines);
    }
    SommeFaite = true;
    EvaluationSommee = ctx.NumeroEvaluation;
    ElementSomme = ctx.Element;
    CoursSomme = ctx.CoursEvalue.Numero;
    LienSomme = ctx.GenreLien;
    SemainesSommees = semaines;
  }
  // No load summed: every week lies at the greatest sum, and none gets a value.
  if (!Sommees) return;
  // A week's deficit against the least deficit over the weeks: how far its summed load lies below
  // the greatest (each relation's own deficits, against its most loaded week, differ from these
  // by that relation's greatest load alone, the same on every week).
  std::int64_t maximum = INT64_MIN;
  PourChaqueSemaine(semaines, [&](std::int32_t w) { maximum = std::max(maximum, Somme[static_cast<std::size_t>(w - 1)]); });
  const std::int64_t pj = ctx.Grille.PlacesParJour, u = std::max<std::uint32_t>(ctx.Grille.FacteursPas[1], 1);
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    const std::int64_t d = std::min(maximum - Somme[static_cast<std::size_t>(w - 1)], pj);
    const std::int32_t bonus = static_cast<std::int32_t>(2 * d / u);
    if (bonus == 0) return;
    for (std::uint32_t p = 0; p < ctx.Grille.NombrePlaces; ++p) valeurs.AjouterValeurSemaine(w, p, bonus, DiagAucun, 1);
  });
}

// ---- The courses of the other parts of a class.

bool TContrainteRegroupementCoursDePartie::EstActive(TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  return ActiveSelonDeclaration(*this, Declaration, semaines) && (ctx.Indicateurs & PlaceUnique) == 0 &&
         (ctx.Indicateurs & EvaluerRessources) != 0;
}

void TContrainteRegroupementCoursDePartie::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  TContexteContraintesCours& ctx = *ContexteCours();
  ISourceCours& source = ctx.Source();
  const std::uint32_t partie = ctx.NumeroRessource;
  const std::int32_t poids = ParametresReglesDe(ctx).Poids[1] / 2;
  // Without a weight the courses of the other parts add nothing.
  if (poids == 0) return;
  const TJeuDeContraintesCours* jeu = JeuCoursDe(*this);
  const std::uint32_t n = ctx.Grille.NombrePlaces;
  for (std::uint32_t autre : source.PartiesSoeursNonLiees(partie, Parties))
    for (const ISourceCours::TRelationLue& lue : source.RelationsLuesDeRessource(GenreMoteurPartie, autre, Lues)) {
      const TRelationMoteur& rel = lue.Relation;
      TCoursMoteur c;
      // The course evaluated is skipped before it is read (a course read is of its own number).
      if (!lue.Lue || (rel.Domaine & semaines) == 0 || rel.Cours == ctx.Element || !source.LireCours(rel.Cours, c))
        continue;
      if ((jeu != nullptr && jeu->PereParParties(c)) || !c.EstPlace()) continue;
      const TMotSemaines w = semaines & ctx.SemainesCours(c) & rel.Domaine;
      const std::uint32_t place = ctx.PlaceCours(c);
      if (w == 0) continue;
      for (std::uint32_t p = place; p < place + c.Duree && p < n; ++p) valeurs.AjouterValeurSemaines(w, p, poids, DiagAucun, 1);
    }
}

// ---- Fortnight balance of a subject.

bool TContrainteRepartitionQuinzaineMemeMatiere::EstActive(TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  return ActiveSelonDeclaration(*this, Declaration, semaines) && ParametresReglesDe(ctx).EquilibrerQuinzainesMatiere &&
         (ctx.Indicateurs & ValeursSansFiltre) == 0 && ctx.Periode != PeriodeSemaineAB;
}

void TContrainteRepartitionQuinzaineMemeMatiere::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteIndirecteCours::Preparer(valeurs, semaines);
  Charges.fill(0);
}

void TContrainteRepartitionQuinzaineMemeMatiere::Appliquer(TValeursPlaces&, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const TCoursMoteur& h = ctx.CoursGenant();
  if (h.Periode == PeriodeSemaineAB || !h.EstPlace()) return;
  IPoidsMatieres* poids = ServicesDe(ctx) != nullptr ? ServicesDe(ctx)->PoidsMatieres : nullptr;
  MatieresGenant.clear();
  if (poids != nullptr)
    poids->MatieresDuCoursPourRessource(h.Numero, ctx.GenreRessource, ctx.NumeroRessource, false, MatieresGenant);
  else
    MatieresGenant.push_back(h.Matiere);
  const TMotSemaines w = semaines & ctx.SemainesCours(h);
  for (std::uint32_t m : MatieresGenant) {
    if (std::ranges::find(ctx.Matieres(), m) == ctx.Matieres().end()) continue;
    PourChaqueSemaine(w, [&](std::int32_t s) {
      auto& v = Charges[static_cast<std::size_t>(s - 1)];
      v = AjouterSature(v, static_cast<std::int32_t>(h.Duree));
    });
  }
}

void TContrainteRepartitionQuinzaineMemeMatiere::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TFinDeBase<TContrainteIndirecteCours> fin{*this, valeurs, semaines};
  TContexteContraintesCours& ctx = *ContexteCours();
  const auto& f = ctx.Parametres().Frequences;
  auto plusHaute = [&](TMotSemaines w) {
    std::int32_t plus = 0;
    PourChaqueSemaine(w, [&](std::int32_t s) { plus = std::max(plus, Charges[static_cast<std::size_t>(s - 1)]); });
    return plus;
  };
  const std::int32_t l1 = plusHaute(semaines & f[1]), l2 = plusHaute(semaines & f[2]);
  if (l1 == l2 || (l1 < l2 ? 1 : 0) == ctx.Periode) return;
  const TMotSemaines lourdes = semaines & (l1 < l2 ? f[2] : f[1]);
  if ((ctx.Indicateurs & PlaceUnique) != 0)
    valeurs.InterdireDebutsPlaceSurSemaines(lourdes, ctx.Place, ctx.Duree, nullptr, DiagRepartitionQuinzaine, 0);
  else
    valeurs.InterdireDebutsSurSemaines(lourdes, 0, ctx.Grille.NombrePlaces - 1, 0, nullptr, {}, DiagRepartitionQuinzaine,
                                       0, true);
}

// ---- A resource never twice at once.

bool TContrainteNonSimultaneiteRessource::EstActive(TMotSemaines semaines) {
  if (!ActiveSelonDeclaration(*this, Declaration, semaines)) return false;
  TContexteContraintesCours& ctx = *ContexteCours();
  if (ctx.GenreRessource == GenreMoteurProfesseur || ctx.GenreRessource == GenreMoteurSalle)
    return ctx.Source().NombreSimultane(ctx.GenreRessource, ctx.NumeroRessource) == 1;
  return true;
}

void TContrainteNonSimultaneiteRessource::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteIndirecteCours::Preparer(valeurs, semaines);
  TContexteContraintesCours& ctx = *ContexteCours();
  Deplacements = ServicesDe(ctx) != nullptr ? ServicesDe(ctx)->Deplacements : nullptr;
  AutresDebuts = (ctx.Indicateurs & ValeursSansFiltre) != 0 && Deplacements != nullptr && ctx.Masque != nullptr;
  LireMasque();
}

void TContrainteNonSimultaneiteRessource::LireMasque() {
  // The weeks of the year that some offset of the course leaves out, read once from the mask:
  // every week when the course has no step.
  const TContexteContraintesCours& ctx = *ContexteCours();
  MasqueSemaines = ctx.Masque.get();
  TMotSemaines tousPas = MotAnnee;
  for (std::uint32_t k = 0; MasqueSemaines != nullptr && k < ctx.Duree; ++k)
    tousPas &= MasqueSemaines->SemainesDuDecalage(k);
  SemainesMasquees = ctx.Duree == 0 ? ~TMotSemaines{0} : MotAnnee & ~tousPas;
  MasqueConnu = true;
}

TContrainteNonSimultaneiteRessource::TLecture TContrainteNonSimultaneiteRessource::Lire() const {
  const TContexteContraintesCours& ctx = *ContexteCours();
  const TParametresGrilleMoteur& p = ctx.Parametres();
  static_assert(PeriodeSemaineA == 0 && PeriodeSemaineB == 1);
  TLecture l;
  l.General = AutresDebuts || !MasqueConnu;
  l.SansPotentielles = !ctx.SemainesPotentielles;
  l.PlaceUnique = (ctx.Indicateurs & PlaceUnique) != 0;
  l.Quinzaines = {p.Frequences[1], p.Frequences[2]};
  l.Masquees = SemainesMasquees;
  l.Places = ctx.Grille.NombrePlaces;
  l.PlacesParJour = ctx.Grille.PlacesParJour;
  l.JourPlace = ctx.JourPlace;
  l.Duree = ctx.Duree;
  return l;
}

void TContrainteNonSimultaneiteRessource::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  AppliquerLu<false>(valeurs, ContexteCours()->CoursGenant(), semaines, Lire(), [] {});
}

template <bool JourVu, class FDesigner>
inline void TContrainteNonSimultaneiteRessource::AppliquerLu(TValeursPlaces& valeurs, const TCoursMoteur& h,
                                                             TMotSemaines semaines, const TLecture& lu,
                                                             FDesigner&& designer) {
  // The walk of nearly every course in the way, kept apart so that it saves fewer registers: no
  // course on the move refused at the other starts, the mask's weeks known (read by Preparer,
  // as the mask stays the same along the walk), and a place read from the course itself (a
  // child's is its father's plus its own, read from the source). Where the mask leaves out an
  // offset on one of its weeks, the general walk takes it again from the start: it reads the
  // same and reaches the same refusal.
  if (lu.General || (h.Parente == ParenteFils && lu.SansPotentielles)) {
    designer();
    AppliquerGeneral(valeurs, semaines);
    return;
  }
  // The weeks of the course's frequency (SemainesDeFrequence): a fortnight's, or every week.
  const TMotSemaines w = semaines & (h.Periode < 2 ? lu.Quinzaines[h.Periode] : MotDomaineComplet);
  const std::uint32_t p = h.Place, n = lu.Places;
  // The day of the place admitted (JourDePlaceAdmis).
  if (w == 0 || h.Duree == 0 || p >= n) return;
  if constexpr (!JourVu)
    if (lu.PlaceUnique && p / lu.PlacesParJour != lu.JourPlace) return;
  if ((w & lu.Masquees) != 0) {
    designer();
    AppliquerGeneral(valeurs, semaines);
    return;
  }
  const std::uint32_t q = std::min(p + h.Duree - 1, n - 1), cause = CauseOccupation(h), genant = ReferenceCours(h);
  if (valeurs.InterdireDebutsDUnGenantConnu(w, p, q, lu.Duree, cause, genant)) [[likely]]
    return;
  designer();
  valeurs.InterdireDebutsDUnGenantEcrit(w, p, q, lu.Duree, cause, genant);
}

void TContrainteNonSimultaneiteRessource::AppliquerLusSansPose(std::span<const TContexteContraintesCours::TGenantLu> lus,
                                                               TValeursPlaces& valeurs, TMotSemaines semaines) {
  // The rule's settings, the flags and the grid read once for the walk.
  const TLecture lecture = Lire();
  TContexteContraintesCours& ctx = *ContexteCours();
  if (lecture.General) {
    AppliquerGenantsLus(ctx, lus, valeurs, semaines,
                        [&](std::size_t, TMotSemaines commun) { AppliquerGeneral(valeurs, commun); });
    return;
  }
  // The walk made for the flags read once: whether one place is evaluated on a grid of days,
  // whether the courses in the way are read on their potential weeks.
  const bool unePlace = lecture.PlaceUnique && lecture.PlacesParJour != 0;
  if (unePlace)
    lecture.SansPotentielles ? ParcourirLus<true, false>(lus, valeurs, semaines, lecture)
                             : ParcourirLus<true, true>(lus, valeurs, semaines, lecture);
  else
    lecture.SansPotentielles ? ParcourirLus<false, false>(lus, valeurs, semaines, lecture)
                             : ParcourirLus<false, true>(lus, valeurs, semaines, lecture);
}

template <bool UnePlace, bool Potentielles>
void TContrainteNonSimultaneiteRessource::ParcourirLus(std::span<const TContexteContraintesCours::TGenantLu> lus,
                                                       TValeursPlaces& valeurs, TMotSemaines semaines,
                                                       const TLecture& lecture) {
  // AppliquerGenantsLus's steps, each entry's course read where the entry holds it and its weeks
  // as the flags read once say. At one place, a course in the way read from itself (not a child
  // whose place is its father's) on another day than the place's is refused nowhere: the walk
  // goes on past it at once, before its weeks are looked at (it makes no call, so the filter's
  // suspension, set again before each call and by the walk's caller at its end, is left as it
  // is). A child read on its own weeks (not its potential ones) takes the general walk, which
  // tests its day itself; any other course reaches AppliquerLu with its day seen. An entry is
  // designated only before a call that may read it (a run the values know reads nothing of it),
  // and the last entry read is designated at the end, so that the walk leaves the context as
  // designating each entry in turn leaves it.
  TContexteContraintesCours& ctx = *ContexteCours();
  // A place on the place's day lies less than a day's places past the day's first (one
  // subtraction, where the day's number would take a division per entry).
  const std::uint32_t pj = lecture.PlacesParJour, debutJour = lecture.JourPlace * pj;
  const TContexteContraintesCours::TGenantLu* dernier = nullptr;
  for (const TContexteContraintesCours::TGenantLu* lu = lus.data(); lu != lus.data() + lus.size(); ++lu) {
    if (!GenantLuEnEntier(*lu)) [[unlikely]] {
      if (lu->RelationLue) dernier = lu;
      continue;
    }
    dernier = lu;
    const TCoursMoteur& h = lu->Cours;
    if constexpr (UnePlace)
      if (h.Place - debutJour >= pj && (Potentielles || h.Parente != ParenteFils)) continue;
    const TMotSemaines commun = lu->Relation.Domaine & semaines & (Potentielles ? h.DomainePotentiel : h.DomaineCours);
    if (commun == 0) continue;
    valeurs.DefinirSansFiltreDomaines(false);
    AppliquerLu<UnePlace>(valeurs, h, commun, lecture, [&] { ctx.DesignerGenant(lu->Cours, lu->Relation); });
  }
  if (dernier != nullptr) ctx.DesignerGenant(dernier->Cours, dernier->Relation);
}

void TContrainteNonSimultaneiteRessource::AppliquerGeneral(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const TCoursMoteur& h = ctx.CoursGenant();
  const std::uint32_t cause = CauseOccupation(h);
  const TMotSemaines w = semaines & SemainesDeFrequence(ctx.Parametres(), h.Periode);
  const std::uint32_t p = ctx.PlaceCours(h);
  if (w == 0 || h.Duree == 0 || p >= ctx.Grille.NombrePlaces) return;
  const std::uint32_t q = std::min(p + h.Duree - 1, ctx.Grille.NombrePlaces - 1);
  const std::uint32_t reference = ReferenceCours(h);
  if (AutresDebuts && Deplacements->CoursEnDeplacement(reference)) {
    valeurs.InterdireAutresDebuts(w, p, q, ctx.Duree, *ctx.Masque, cause, 1);
    return;
  }
  if (!ctx.JourDePlaceAdmis(p)) return;
  if (!MasqueConnu) LireMasque();
  // The mask where it leaves out some of the weeks at an offset of the course; none where every
  // offset holds them all: such a mask refuses what no mask refuses (a refusal takes the weeks
  // of the year only).
  // Without a mask (nearly every course in the way) the walk of one course in the way takes six
  // values in place of the general walk's twelve.
  if ((w & SemainesMasquees) == 0) {
    valeurs.InterdireDebutsDUnGenant(w, p, q, ctx.Duree, cause, reference);
    return;
  }
  const std::uint32_t genant[] = {reference};
  valeurs.InterdireDebutsSurSemaines(w, p, q, ctx.Duree, MasqueSemaines, {}, cause, 1, true, genant);
}

// ---- The capacity of a room.

static_assert(DiagAucun == 0 && DiagOccupeVerrouilleSouple == DiagOccupe + 1 &&
              DiagOccupeVerrouilleDure == DiagOccupe + 2);

void TContrainteNonSimultaneiteGroupeDeSalles::TOccupations::Dimensionner(std::uint32_t places) {
  if (Semaines.size() != places) {
    Semaines.assign(places, {});
    Places = places;
    Touchees.clear();
  }
  Vider();
}

void TContrainteNonSimultaneiteGroupeDeSalles::TOccupations::Ajouter(TMotSemaines semaines, std::uint32_t place,
                                                                     std::uint32_t cause) {
  semaines &= MotAnnee;
  if (semaines == 0 || place >= Semaines.size() || cause < DiagOccupe || cause > DiagOccupeVerrouilleDure) return;
  std::array<TMotSemaines, 3>& ici = Semaines[place];
  if ((ici[0] | ici[1] | ici[2]) == 0) Touchees.push_back(place);
  ici[cause - DiagOccupe] |= semaines;
}

std::uint32_t TContrainteNonSimultaneiteGroupeDeSalles::TOccupations::LaPlusForte(std::int32_t semaine,
                                                                                  std::uint32_t place) const {
  if (place >= Semaines.size()) return DiagAucun;
  for (std::uint32_t k = 3; k-- > 0;)
    if (MotContient(Semaines[place][k], semaine)) return DiagOccupe + k;
  return DiagAucun;
}

void TContrainteNonSimultaneiteGroupeDeSalles::TOccupations::Vider() {
  for (std::uint32_t p : Touchees) Semaines[p] = {};
  Touchees.clear();
}

void TContrainteNonSimultaneiteGroupeDeSalles::TComptes::Dimensionner(std::uint32_t places) {
  if (Hauteurs.size() != places) {
    Bits.assign(std::size_t{places} * Plans, 0);
    Hauteurs.assign(places, 0);
    Touchees.clear();
  }
  Vider();
}

TMotSemaines TContrainteNonSimultaneiteGroupeDeSalles::TComptes::AuMoins(const TMotSemaines* plans,
                                                                         std::uint32_t hauteur, std::int64_t nombre) {
  // From the highest plane down: the weeks whose count is above the number's bits so far, and
  // those equal to them.
  TMotSemaines plus = 0, egales = ~TMotSemaines{0};
  for (std::uint32_t k = hauteur; k-- > 0;) {
    if (((nombre >> k) & 1) != 0) {
      egales &= plans[k];
    } else {
      plus |= egales & plans[k];
      egales &= ~plans[k];
    }
  }
  return plus | egales;
}

void TContrainteNonSimultaneiteGroupeDeSalles::TComptes::Vider() {
  // No course raises a plane at or above the place's height, so those are clear already: the
  // first two planes, those of most places, are cleared whatever the height, and only a
  // taller place has the rest cleared up to its height.
  static_assert(Plans >= 2);
  for (std::uint32_t p : Touchees) {
    TMotSemaines* plans = Bits.data() + std::size_t{p} * Plans;
    const std::uint32_t hauteur = Hauteurs[p];
    plans[0] = 0;
    plans[1] = 0;
    if (hauteur > 2) std::fill_n(plans + 2, hauteur - 2, TMotSemaines{0});
    Hauteurs[p] = 0;
  }
  Touchees.clear();
}

template <class FAtteintes>
void TContrainteNonSimultaneiteGroupeDeSalles::TComptes::AjouterSurPlaces(std::uint32_t debut, std::uint32_t fin,
                                                                         TMotSemaines semaines, std::int64_t nombre,
                                                                         std::uint32_t seuil, FAtteintes&& atteintes) {
  // No week counts nothing and reaches nothing.
  if (semaines == 0) {
    for (std::uint32_t p = debut; p < fin; ++p) atteintes(p, TMotSemaines{0});
    return;
  }
  // Held in locals along the places: neither the count (only the list of places met grows) nor
  // the function moves the planes or the heights; each place's height is read once.
  TMotSemaines* const bits = Bits.data();
  std::uint8_t* const hauteurs = Hauteurs.data();
  // A height never passes the planes (32): a number of 1 or more is at least 2 to the height
  // exactly for the heights below its bit width (the threshold), and no count under them
  // reaches it; a number of 0 or less (threshold 0) is reached by every count.
  for (std::uint32_t p = debut; p < fin; ++p) {
    std::uint32_t hauteur = hauteurs[p];
    if (hauteur == 0) Touchees.push_back(p);
    TMotSemaines* const plans = bits + std::size_t{p} * Plans;
    // The first plane takes every week; the carry goes on above it. A count never passes the
    // number of courses, below 2^32.
    TMotSemaines retenue = plans[0] & semaines;
    plans[0] ^= semaines;
    std::uint32_t k = 1;
    for (; retenue != 0 && k < Plans; ++k) {
      const TMotSemaines suivante = plans[k] & retenue;
      plans[k] ^= retenue;
      retenue = suivante;
    }
    if (k > hauteur) {
      hauteur = k;
      hauteurs[p] = static_cast<std::uint8_t>(k);
    }
    if (hauteur < seuil)
      atteintes(p, TMotSemaines{0});
    else if (nombre <= 0)
      atteintes(p, semaines);
    else
      atteintes(p, AuMoins(plans, hauteur, nombre) & semaines);
  }
}

std::uint32_t TContrainteNonSimultaneiteGroupeDeSalles::SeuilDuNombre(std::int64_t nombre) {
  return nombre > 0 ? static_cast<std::uint32_t>(std::bit_width(static_cast<std::uint64_t>(nombre))) : 0;
}

TContrainteNonSimultaneiteGroupeDeSalles::TContrainteNonSimultaneiteGroupeDeSalles()
    : TContrainteIndirecteCours(CausesSalles, DiagPicOccupation, nullptr) {
  DefinirNombreIntermediaires(1);
}
TContrainteNonSimultaneiteGroupeDeSalles::~TContrainteNonSimultaneiteGroupeDeSalles() = default;

std::uint32_t TContrainteNonSimultaneiteGroupeDeSalles::Salle() const {
  const TContexteContraintesCours* ctx = ContexteCours();
  return ctx->GroupeDeSallesCourant != 0 ? ctx->GroupeDeSallesCourant : ctx->NumeroRessource;
}

bool TContrainteNonSimultaneiteGroupeDeSalles::EnBloc() const {
  const TContexteContraintesCours* ctx = ContexteCours();
  return ctx->GenreLien == ParentePere || (ctx->Indicateurs & Remplacement) != 0;
}

bool TContrainteNonSimultaneiteGroupeDeSalles::EstActive(TMotSemaines semaines) {
  if (!ActiveSelonDeclaration(*this, Declaration, semaines)) return false;
  return ContexteCours()->Source().NombreSimultane(GenreMoteurSalle, Salle()) > 1;
}

void TContrainteNonSimultaneiteGroupeDeSalles::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteIndirecteCours::Preparer(valeurs, semaines);
  TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t n = ctx.Grille.NombrePlaces;
  Rencontrees.Dimensionner(n);
  if (PlacesBloquants != n) {
    Bloquants = TGenantsPlaces(n);
    PlacesBloquants = n;
  }
  Bloquants.Vider();
  Comptes.Dimensionner(n);
  EtapeVide = false;
  const std::int64_t nombre = ctx.Source().NombreSimultane(GenreMoteurSalle, Salle());
  std::int64_t capacite = nombre;
  ParComptes = false;
  Appliquant = !EnBloc();
  const bool permise = Intermediaire() != nullptr && Intermediaire()->ConsommationGroupeePermise();
  Groupee = !Appliquant && permise;
  if (Appliquant) {
    ParComptes = permise;
    if (nombre < ctx.NombreOccurrences) {
      Laisse = 0;
      SeuilComptes = SeuilDuNombre(Laisse);
      Intermediaire()->ValeurSurSemaines(0, semaines);
      valeurs.InterdireDebutsSurSemaines(semaines, 0, n - 1, 0, nullptr, {}, DiagOccupe, 1, false);
      return;
    }
    capacite = nombre - ctx.NombreOccurrences + 1;
  }
  Laisse = static_cast<std::int32_t>(capacite);
  SeuilComptes = SeuilDuNombre(Laisse);
  // Counted, the values are written place by place before each consumption that reads them.
  if (!ParComptes) Intermediaire()->ValeurSurSemaines(Laisse, semaines);
}

void TContrainteNonSimultaneiteGroupeDeSalles::ConsommerComptee(std::uint32_t p, TMotSemaines annee,
                                                                TMotSemaines atteintes, TMotSemaines semaines) {
  // The consumption of one course on the weeks refuses the weeks whose count now reaches what
  // the room leaves the course.
  TContexteContraintesCours& ctx = *ContexteCours();
  TValeursIntermediaires& vi = *Intermediaire();
  EtapeVide = false;
  // The line the consumption reads: 1 on the weeks it brings below 1, 2 on the others, 0 off
  // the course in the way's weeks (the weeks reached are among them): written at once where
  // every week of the course in the way is reached, as is most often the case.
  std::int32_t* ligne = vi.Ligne(p);
  if (atteintes == annee) {
    PoserLigneSurSemaines(ligne, annee, 1);
  } else {
    PoserLigneSurSemaines(ligne, annee, 2);
    for (TMotSemaines b = atteintes; b != 0; b &= b - 1) ligne[std::countr_zero(b) - 1] = 1;
  }
  Violable.DecrireViolation(p, p + (ctx.Duree == 0 ? 0 : ctx.Duree - 1), -1, -1, 6);
  // The weeks of each strongest occupation met at the place, strongest first. The weeks
  // refused are among the course in the way's, which its own cause holds: the plain occupation
  // takes whatever the two locked ones leave of them (only the locked ones are noted).
  const std::array<TValeursIntermediaires::TCauseSemaines, 3> causes{
      {{DiagOccupeVerrouilleDure, Rencontrees.SemainesDeCause(p, DiagOccupeVerrouilleDure)},
       {DiagOccupeVerrouilleSouple, Rencontrees.SemainesDeCause(p, DiagOccupeVerrouilleSouple)},
       {DiagOccupe, annee}}};
  vi.ConsommerEtInterdireSurSemaines(semaines, p, ctx.Duree, ctx.Masque.get(), 1, causes, 1, true);
}

void TContrainteNonSimultaneiteGroupeDeSalles::Appliquer(TValeursPlaces&, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const TCoursMoteur& h = ctx.CoursGenant();
  const std::uint32_t cause = CauseOccupation(h);
  const TMotSemaines w = semaines & SemainesDeFrequence(ctx.Parametres(), h.Periode);
  const std::uint32_t a = ctx.PlaceCours(h), n = ctx.Grille.NombrePlaces;
  // Counted, a course in the way with no week of the year meets, counts and refuses nothing.
  const TMotSemaines annee = w & MotAnnee;
  if (a >= n || (ParComptes && annee == 0) || !ctx.JourDePlaceAdmis(a)) return;
  TValeursIntermediaires& vi = *Intermediaire();
  const std::uint32_t fin = std::min(a + h.Duree, n), placesVi = vi.NombrePlaces();
  if (ParComptes) {
    // Counted, a course evaluated alone: no course in the way is named, none is consumed in
    // block. The counts go along the places with their tables held, each place's occupation
    // noted before its consumption reads it; past the intermediate values' places nothing is
    // counted. Where no week reaches what the room leaves, the consumption of one course would
    // only start a new step, which changes nothing on a step left empty by the last such start.
    // Only the locked occupations are noted: the consumption gives the plain one every week of
    // the course in the way that neither locked one holds, which is all its plain cause would.
    const bool verrouille = cause != DiagOccupe;
    const auto placeComptee = [&](std::uint32_t p, TMotSemaines atteintes) {
      if (verrouille) Rencontrees.AjouterCause(annee, p, cause);
      if (atteintes != 0) {
        ConsommerComptee(p, annee, atteintes, w);
      } else if (!EtapeVide) {
        vi.Proprietaire()->ReinitialiserEtape();
        EtapeVide = true;
      }
    };
    // The places end within the grid, which the counts' planes hold (Preparer sized them).
    const std::uint32_t comptees = std::min(fin, placesVi);
    Comptes.AjouterSurPlaces(a, comptees, annee, Laisse, SeuilComptes, placeComptee);
    for (std::uint32_t p = std::max(a, comptees); p < fin; ++p) placeComptee(p, 0);
    return;
  }
  const std::uint32_t reference = ReferenceCours(h);
  const std::uint32_t etendue = ctx.Duree == 0 ? 0 : ctx.Duree - 1;
  const TMasqueCours* masque = ctx.Masque.get();
  for (std::uint32_t p = a; p < fin; ++p) {
    if (annee != 0) Rencontrees.AjouterCause(annee, p, cause);
    // The courses in the way are named by the end of a block evaluation only.
    if (!Appliquant) Bloquants.Ajouter(p, reference, w);
    if (Groupee) {
      // A block evaluation's consumption refuses nothing (its end does): the course in the way
      // only comes off the place's line on the weeks of the year. No violation is described for
      // it, as each course in the way and the end start from the walk's own.
      if (annee != 0 && p < placesVi) vi.AjouterValeurSurSemaines(annee, p, -1);
      continue;
    }
    Violable.DecrireViolation(p, p + etendue, -1, -1, 6);
    PourChaqueSemaine(w, [&](std::int32_t s) {
      vi.ConsommerEtInterdire(s, p, ctx.Duree, masque, 1, Rencontrees.LaPlusForte(s, p), 1, Appliquant);
    });
  }
}

void TContrainteNonSimultaneiteGroupeDeSalles::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  struct TFin {
    TContrainteNonSimultaneiteGroupeDeSalles& C;
    TValeursPlaces& V;
    TMotSemaines S;
    ~TFin() {
      C.Rencontrees.Vider();
      C.Comptes.Vider();
      C.Bloquants.Vider();
      C.TContrainteIndirecteCours::Terminer(V, S);
    }
  } fin{*this, valeurs, semaines};
  if (!EnBloc()) return;
  TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, d = ctx.Duree;
  // With no week, nothing exceeds.
  if (d == 0 || d > pj || (semaines & MotAnnee) == 0) return;
  // How many times the course holds the room (or group) at each offset.
  MasqueSalle.Frequences = ctx.Parametres().Frequences;
  MasqueSalle.Construire(ctx.Source(), ctx.Element, GenreMoteurSalle, Salle(), GenreMoteurSalle, Salle(), d <= 1, semaines);
  const TValeursIntermediaires& vi = *Intermediaire();
  const std::int32_t compte = ctx.Etat().RemplacementCompte;
  // A start where the course's greatest presence at each offset over the weeks stays within
  // the least capacity of its place over the weeks exceeds the capacity on no week: it is
  // passed over on every week.
  const std::uint32_t n = vi.NombrePlaces();
  PresencesMax.assign(d, std::numeric_limits<std::int64_t>::min());
  // The course's presence at each offset on each week, kept for the walk of the starts below
  // (the mask does not change along it).
  PresencesSemaines.resize(std::size_t{53} * d);
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    std::int32_t* presences = PresencesSemaines.data() + static_cast<std::size_t>(w) * d;
    for (std::uint32_t k = 0; k < d; ++k) {
      presences[k] = MasqueSalle.Presence(w, k);
      PresencesMax[k] = std::max<std::int64_t>(PresencesMax[k], presences[k]);
    }
  });
  // Each place's least capacity over the weeks, from its line of weeks (capacities less
  // courses never reach the frozen value). Consumed over the weeks at once, a line is written
  // only at a place met on some week of the year: every other place still holds what the room
  // leaves on every week of the evaluation, which some week of the year holds.
  if (Groupee) {
    CapacitesMin.assign(n, Laisse);
    for (const std::uint32_t j : Rencontrees.PlacesMarquees())
      if (j < n) CapacitesMin[j] = vi.MinimumSurSemaines(semaines, j);
  } else {
    CapacitesMin.resize(n);
    for (std::uint32_t j = 0; j < n; ++j) CapacitesMin[j] = vi.MinimumSurSemaines(semaines, j);
  }
  // The starts of the admitted days that may exceed, in the order every week walks them.
  Debordants.clear();
  for (std::uint32_t jour = 0; jour < ctx.Grille.NombreJours; ++jour) {
    if (!ctx.JourAdmis(jour)) continue;
    for (std::uint32_t s = jour * pj; s + d <= (jour + 1) * pj; ++s) {
      bool debordant = s >= n;
      for (std::uint32_t k = 0; !debordant && k < d && s + k < n; ++k)
        debordant = PresencesMax[k] + compte - CapacitesMin[s + k] > 0;
      if (debordant) Debordants.push_back(s);
    }
  }
  if (Debordants.empty()) return;
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    const std::int32_t* presences = PresencesSemaines.data() + static_cast<std::size_t>(w) * d;
    for (const std::uint32_t s : Debordants) {
      // The strongest occupation met at an offset that exceeds the capacity (none met: occupied).
      std::uint32_t forte = DiagAucun;
      for (std::uint32_t k = 0; k < d; ++k) {
        const std::uint32_t j = s + k;
        if (presences[k] + compte - vi.ValeurIntermediaire(w, j) <= 0) continue;
        forte = std::max<std::uint32_t>({forte, DiagOccupe, Rencontrees.LaPlusForte(w, j)});
      }
      if (forte == DiagAucun) continue;
      Violable.DecrireViolation(s, s + d - 1, -1, -1, 6);
      Bloquants.DeLaSemaine(s, w, Tampon);
      valeurs.InterdireUnePlace(w, s, forte, 1, true, Tampon);
      valeurs.InterdireUnePlace(w, s, DiagPicOccupation, 1, true);
    }
  });
}

}  // namespace brevanor
