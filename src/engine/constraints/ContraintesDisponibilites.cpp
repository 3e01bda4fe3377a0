#include "engine/constraints/ContraintesDisponibilites.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/EvaluationRessource.h"
#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/ValeursIntermediaires.h"

namespace brevanor {

namespace {
bool dispoIgnoree(const TContexteContraintesCours& ctx, std::uint32_t cause) { return ctx.DiagnosticsIgnores.Contient(cause); }
bool dispoPlaceUnique(const TContexteContraintesCours& ctx) { return (ctx.Indicateurs & PlaceUnique) != 0; }

// The outermost room group of a room's chain of groups (the room itself when in none).
std::uint32_t dispoSalleRacine(ISourceCours& source, std::uint32_t salle) {
  std::uint32_t racine = salle;
  for (std::uint32_t g = source.GroupeDeSalle(salle), n = 0; g != 0 && n < 64; g = source.GroupeDeSalle(g), ++n) racine = g;
  return racine;
}

// The record's places within the week (false when it lies outside).
bool dispoBornes(const TDisponibiliteMoteur& d, std::uint32_t n, std::uint32_t& p, std::uint32_t& q) {
  p = d.PremierePlace;
  q = std::min(d.DernierePlace, n - 1);
  return p <= q;
}

// Whether the mask holds each of the course's steps, and those alone, on every week of the year
// asked: the walk of the starts then gives every start the weeks asked, as the walk without a
// mask does.
bool dispoMasquePlein(const TMasqueCours& masque, std::uint32_t duree, TMotSemaines semaines) {
  if (duree == 0 || masque.NombrePas() != duree) return false;
  const TMotSemaines an = semaines & MotAnnee;
  for (std::uint32_t k = 0; k < duree; ++k)
    if ((masque.SemainesDuDecalage(k) & an) != an) return false;
  return true;
}
}  // namespace

// ---- Lunch information.

void TContrainteInitialisationInfosDJ::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  TContexteContraintesCours& ctx = *ContexteCours();
  // Every day and week given its window in one walk: the window on the weeks evaluated of the
  // days admitted, none elsewhere; the day's lists emptied.
  const std::uint32_t sa = ctx.Parametres().DebutApresMidi, em = ctx.Parametres().FinMatin;
  const std::uint32_t jours = std::min<std::uint32_t>(ctx.Grille.NombreJours, 7);
  // A day this rule gave the same window over the same weeks last, with no write of the table
  // since (every other writer marks it), holds already what this walk would write: it is left.
  // Kept, every list is empty (this rule's last walk emptied them all, and none was written
  // since), so a day given other weeks has its windows alone written.
  TContexteContraintesCours::TFenetresEcritesDJ& ecrites = ctx.FenetresEcritesDJ;
  const bool gardees = ecrites.Gardees && ecrites.Debut == sa && ecrites.Fin == em;
  ecrites.Debut = sa;
  ecrites.Fin = em;
  ecrites.Gardees = true;
  // A window as one word, written 52 at a time (a day whose weeks all have it, or none, with
  // the same word, which the compiler writes 16 bytes at a time).
  static_assert(sizeof(TFenetreDJ) == sizeof(std::uint64_t));
  const TFenetreDJ avec{sa, em};
  std::uint64_t motAvec = 0;
  std::memcpy(&motAvec, &avec, sizeof motAvec);
  for (std::uint32_t jour = 0; jour < 7; ++jour) {
    const TMotSemaines fenetres = jour < jours && ctx.JourAdmis(jour) ? semaines & MotAnnee : 0;
    if (gardees && ecrites.Semaines[jour] == fenetres) continue;
    ecrites.Semaines[jour] = fenetres;
    TFenetreDJ* f = ctx.FenetreDJ(jour, 1);
    if (fenetres == 0 || fenetres == MotAnnee) {
      const std::uint64_t mot = fenetres != 0 ? motAvec : 0;
#pragma GCC unroll 52
      for (std::size_t i = 0; i < 52; ++i) std::memcpy(static_cast<void*>(f + i), &mot, sizeof mot);
    } else {
      for (std::int32_t w = 1; w <= 52; ++w) {
        const std::uint64_t mot = motAvec & (std::uint64_t{0} - static_cast<std::uint64_t>((fenetres >> w) & 1));
        std::memcpy(static_cast<void*>(f + (w - 1)), &mot, sizeof mot);
      }
    }
    if (gardees) continue;
    // A list that holds no memory is empty, so a day whose lists all hold none is already empty
    // and only a day with some memory held has its lists emptied.
    TypeInfoDJ* infos = ctx.InfoDJ(jour, 1);
    std::uintptr_t tenue = 0;
    for (std::size_t i = 0; i < 52; ++i)
      tenue |= reinterpret_cast<std::uintptr_t>(infos[i].Fenetres.data()) |
               reinterpret_cast<std::uintptr_t>(infos[i].Repartitions.data());
    if (tenue == 0) continue;
    for (std::size_t i = 0; i < 52; ++i) {
      infos[i].Fenetres.clear();
      infos[i].Repartitions.clear();
    }
  }
}

// ---- Closed periods and week choice.

bool TContraintePeriodesClotureesCours::EstActive(TMotSemaines semaines) {
  return ActiveSelonDeclaration(*this, Declaration, semaines) && SourceReglesDe(*ContexteCours()) != nullptr;
}

void TContraintePeriodesClotureesCours::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  TContexteContraintesCours& ctx = *ContexteCours();
  ISourceRegles& source = *SourceReglesDe(ctx);
  const std::uint32_t derniere = ctx.Grille.NombrePlaces - 1;
  const TMotSemaines closes = semaines & source.SemainesClotureesDuCours(ctx.Element);
  if (closes != 0) valeurs.InterdireDebutsSurSemaines(closes, 0, derniere, 0, nullptr, {}, DiagPeriodeCloturee, 0, true);
  const TMotSemaines choix = source.SemainesChoixCoursPere(ctx.Element, semaines);
  if (semaines != 0 && (semaines & ~choix) == 0)
    valeurs.InterdireDebutsSurSemaines(choix, 0, derniere, 0, nullptr, {}, DiagChoixSemaineCours, 0, true);
}

// ---- The course's own records.

bool TContrainteIndisponibilitesEtVoeuxCours::EstActive(TMotSemaines semaines) {
  return ActiveSelonDeclaration(*this, Declaration, semaines) && SourceReglesDe(*ContexteCours()) != nullptr;
}

void TContrainteIndisponibilitesEtVoeuxCours::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  TContexteContraintesCours& ctx = *ContexteCours();
  ISourceRegles& source = *SourceReglesDe(ctx);
  const TParametresRegles& regles = ParametresReglesDe(ctx);
  const std::uint32_t n = ctx.Grille.NombrePlaces;
  const std::uint32_t d = ctx.Duree;
  // A child course is governed by its father's fortnight choice and records.
  const std::uint32_t cours = ctx.CoursPere != 0 ? ctx.CoursPere : ctx.Element;
  const TCoursRegles lu = source.LireCoursRegles(cours);
  const auto& f = ctx.Parametres().Frequences;
  const TMotSemaines mauvaises = (lu.AccepteQ1 ? 0 : semaines & f[1]) | (lu.AccepteQ2 ? 0 : semaines & f[2]);
  if (mauvaises != 0) {
    if (dispoPlaceUnique(ctx))
      valeurs.InterdireDebutsPlaceSurSemaines(mauvaises, ctx.Place, d, nullptr, DiagChoixSemaineCours, 0);
    else
      InterdireParJours(valeurs, ctx, mauvaises, 0, n - 1, d, nullptr, DiagChoixSemaineCours, 0, false);
  }
  const TMotSemaines reste = semaines & ~mauvaises;
  if (reste == 0) return;
  const std::span<const TDisponibiliteMoteur> dispos = source.Disponibilites(ProprietaireCours, cours);
  const bool ignoreeSouple = dispoIgnoree(ctx, DiagIndisponibiliteSoupleCours);
  for (const std::uint8_t genre : {std::uint8_t{2}, std::uint8_t{1}, std::uint8_t{0}}) {
    for (const TDisponibiliteMoteur& dispo : dispos) {
      const TMotSemaines w = dispo.Semaines & reste;
      std::uint32_t p = 0, q = 0;
      if (dispo.Genre != genre || w == 0 || !dispoBornes(dispo, n, p, q)) continue;
      if (genre == 2) {
        InterdireParJours(valeurs, ctx, w, p, q, d, nullptr, DiagIndisponibiliteCours, 0, true);
      } else if (genre == 1) {
        if (ignoreeSouple && dispoPlaceUnique(ctx)) continue;
        AjouterValeurParJours(valeurs, ctx, w, p, q, d, nullptr, -10, DiagIndisponibiliteSoupleCours, 0, true);
        if (!ignoreeSouple) InterdireParJours(valeurs, ctx, w, p, q, d, nullptr, DiagIndisponibiliteSoupleCours, 0, true);
      } else if (!dispoPlaceUnique(ctx)) {
        AjouterValeurParJours(valeurs, ctx, w, p, q, d, nullptr, regles.Poids[7], DiagVoeuCours, 0, false);
      }
    }
  }
  // The courses of the same identifier attract the course to their places.
  const std::int32_t attraction = regles.Poids[1] / 2;
  if (attraction == 0) return;
  for (std::uint32_t autre : source.CoursDeMemeIdentifiant(cours)) {
    TCoursMoteur c;
    if (autre == ctx.Element || !ctx.Source().LireCours(autre, c) || !c.EstPlace()) continue;
    const std::uint32_t place = ctx.PlaceCours(c);
    if (place < n) valeurs.AjouterValeurDebutsPlace(reste, place, d, nullptr, attraction, DiagAucun, 0);
  }
}

// ---- Public holidays.

void TContrainteJoursFeries::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t n = ctx.Grille.NombrePlaces, derniere = n - 1;
  const TMotSemaines feriees = semaines & ctx.Parametres().SemainesFeriees;
  if (feriees != 0) valeurs.InterdireDebutsSurSemaines(feriees, 0, derniere, 0, nullptr, {}, DiagJourFerie, 0, true);
  ISourceRegles* source = SourceReglesDe(ctx);
  if (source == nullptr) return;
  auto refuser = [&](TMotSemaines w, std::uint32_t p, std::uint32_t q) {
    if (w != 0) valeurs.InterdireDebutsSurSemaines(w, p, q, 0, nullptr, {}, DiagJourFerie, 0, true);
  };
  for (const TPlageSemainesMoteur& f : source->JoursFeries()) {
    const std::int32_t w1 = f.PremiereSemaine, w2 = f.DerniereSemaine;
    if (w1 < 1 || w2 > 52 || w1 > w2 || f.PremierePlace >= n || f.DernierePlace >= n) continue;
    const std::uint32_t p2 = ctx.Grille.FinJour(f.DernierePlace) - 1;
    if (w1 == w2) {
      refuser(MotSemaine(w1), f.PremierePlace, p2);
      continue;
    }
    refuser(semaines & MotSemaine(w1), f.PremierePlace, derniere);
    refuser(semaines & MotSemaine(w2), 0, p2);
    TMotSemaines entre = 0;
    for (std::int32_t w = w1 + 1; w < w2; ++w) entre |= MotSemaine(w);
    refuser(semaines & entre, 0, derniere);
  }
}

// ---- The resources' records.

void TContrainteIndisponibilitesEtVoeuxRessource::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  TContexteContraintesCours& ctx = *ContexteCours();
  if (dispoIgnoree(ctx, DiagIndisponibiliteDureRessource)) return;
  ISourceRegles* source = SourceReglesDe(ctx);
  TJeuDeContraintesCours* jeu = JeuCoursDe(*this);
  if (source != nullptr) {
    std::uint8_t genre = ctx.GenreRessource;
    std::uint32_t numero = ctx.NumeroRessource;
    std::uint32_t souple = 0;  // a group has no soft cause
    switch (genre) {
      case GenreMoteurProfesseur: souple = DiagIndisponibiliteSoupleProf; break;
      case GenreMoteurClasse: souple = DiagIndisponibiliteSoupleClasse; break;
      case GenreMoteurPartie:
        souple = DiagIndisponibiliteSoupleClasse;
        genre = GenreMoteurClasse;
        numero = ctx.Source().ClasseDePartie(numero);
        break;
      case GenreMoteurSalle:
        souple = DiagIndisponibiliteSoupleSalle;
        numero = dispoSalleRacine(ctx.Source(), numero);
        break;
      default: break;
    }
    // Most resources have no record: their walk, which would do nothing, is kept out of line.
    const std::span<const TDisponibiliteMoteur> dispos = source->Disponibilites(CodeProprietaireDispo(genre), numero);
    if (!dispos.empty()) AppliquerDisponibilites(valeurs, semaines, dispos, souple, jeu);
  }
  FermeturesEtablissement(valeurs, semaines, jeu != nullptr ? jeu->EvaluationEnCours() : nullptr);
}

void TContrainteIndisponibilitesEtVoeuxRessource::AppliquerDisponibilites(TValeursPlaces& valeurs, TMotSemaines semaines,
                                                                          std::span<const TDisponibiliteMoteur> dispos,
                                                                          std::uint32_t souple,
                                                                          TJeuDeContraintesCours* jeu) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t n = ctx.Grille.NombrePlaces;
  bool leves = false;
  if (ParSemaine) {
    if (Leves.size() != n) Leves.assign(n, 0);
    std::ranges::fill(Leves, TMotSemaines{0});
    for (const TDisponibiliteMoteur& dispo : dispos) {
      std::uint32_t p = 0, q = 0;
      if ((dispo.Genre != 3 && dispo.Genre != 4) || (dispo.Semaines & semaines) == 0 || !dispoBornes(dispo, n, p, q))
        continue;
      for (std::uint32_t x = p; x <= q; ++x) Leves[x] |= dispo.Semaines;
      leves = true;
    }
  }
  const TMasqueCours* masque = ctx.Masque.get();
  const std::uint32_t d = ctx.Duree;
  const bool unique = dispoPlaceUnique(ctx);
  IEvaluationRessource* evaluation =
      (ctx.Indicateurs & EvaluerRessources) != 0 && jeu != nullptr ? jeu->EvaluationEnCours() : nullptr;
  // Most courses' masks hold all their steps on every week: the plain place values, whose
  // refusal of a start is their own, then refuse each record's starts as one run, without the
  // mask's walk start by start (which gives every start the same weeks).
  const TMasqueCours* masqueRefus =
      masque != nullptr && typeid(valeurs) == typeid(TValeursPlaces) && dispoMasquePlein(*masque, d, semaines)
          ? nullptr
          : masque;
  // The weeks minus those a replacement slot lifts, place by place where some are lifted.
  auto refuser = [&](TMotSemaines w, std::uint32_t p, std::uint32_t q, std::uint32_t cause) {
    if (!leves) {
      InterdireParJours(valeurs, ctx, w, p, q, d, masqueRefus, cause, 1, true);
      return;
    }
    for (std::uint32_t x = p; x <= q; ++x)
      if (ctx.JourDePlaceAdmis(x)) valeurs.InterdireDebutsPlaceSurSemaines(w & ~Leves[x], x, d, masque, cause, 1);
  };
  for (const TDisponibiliteMoteur& dispo : dispos) {
    const TMotSemaines w = semaines & dispo.Semaines;
    std::uint32_t p = 0, q = 0;
    if (w == 0 || !dispoBornes(dispo, n, p, q)) continue;
    switch (dispo.Genre) {
      case 0:
        if (unique) break;
        AjouterValeurParJours(valeurs, ctx, w, p, q, d, masque, ParametresReglesDe(ctx).Poids[6], DiagVoeuRessource, 1,
                              false);
        if (evaluation != nullptr) evaluation->Disponibilite(0, p, q, w);
        break;
      case 1:
        if (souple == 0) break;
        if (dispoIgnoree(ctx, souple)) {
          if (unique) break;
          AjouterValeurParJours(valeurs, ctx, w, p, q, d, masque, -10, souple, 1, false);
        } else {
          refuser(w, p, q, souple);
        }
        if (evaluation != nullptr) evaluation->Disponibilite(1, p, q, w);
        break;
      case 2:
        refuser(w, p, q, DiagIndisponibiliteDureRessource);
        if (evaluation != nullptr) evaluation->Disponibilite(2, p, q, w);
        break;
      default: break;
    }
  }
}

namespace {
// The bits of a word's eight bytes, each 0 or 1: byte i's at bit i (the product leaves byte
// i's bit at bit 56 + i, with no carry, each byte holding one bit at most).
constexpr std::uint32_t dispoBits(std::uint64_t octets) {
  return static_cast<std::uint32_t>((octets * 0x0102040810204080ull) >> 56);
}
// The closed half-days of the first days (at most 7): bit 2d day d's morning, bit 2d + 1 its
// afternoon. The flags (each one byte, 0 or 1) read as two words, the first eight and the next
// six, each byte's flag brought to its bit at once.
inline std::uint32_t dispoDemiJourneesLibres(const TParametresGrilleMoteur& parametres, std::uint32_t jours) {
  static_assert(sizeof(parametres.DemiJourneeLibre) == 14);
  const auto* octets = reinterpret_cast<const unsigned char*>(parametres.DemiJourneeLibre.data());
  std::uint64_t premiers = 0, suivants = 0;
  std::memcpy(&premiers, octets, 8);
  std::memcpy(&suivants, octets + 8, 6);
  return (dispoBits(premiers) | dispoBits(suivants) << 8) & ((1u << (2 * jours)) - 1);
}
}  // namespace

inline TContrainteIndisponibilitesEtVoeuxRessource::TCleFermetures TContrainteIndisponibilitesEtVoeuxRessource::CleDe(
    const TContexteContraintesCours& ctx, const TValeursPlaces& valeurs, const IEvaluationRessource* evaluation) {
  const TParametresGrilleMoteur& parametres = ctx.Parametres();
  const std::uint32_t pj = ctx.Grille.PlacesParJour;
  const std::uint32_t jours = std::min<std::uint32_t>(ctx.Grille.NombreJours, 7);
  TCleFermetures cle{evaluation,
                     static_cast<const TEvaluationRessourceMoteur*>(evaluation)->NumeroEvaluation(),
                     &valeurs,
                     ctx.Duree,
                     pj,
                     std::min(parametres.FinMatin, pj),
                     std::min(parametres.DebutApresMidi, pj),
                     jours};
  // The days admitted: all of them, or the day of the one place.
  if ((ctx.Indicateurs & PlaceUnique) == 0)
    cle.Admis = (1u << jours) - 1;
  else if (ctx.JourPlace < jours)
    cle.Admis = 1u << ctx.JourPlace;
  // The closed half-days of the days counted.
  cle.Libres = dispoDemiJourneesLibres(parametres, jours);
  return cle;
}

void TContrainteIndisponibilitesEtVoeuxRessource::NouvelleCleFermetures(const TContexteContraintesCours& ctx,
                                                                        const TValeursPlaces& valeurs,
                                                                        const IEvaluationRessource* evaluation) {
  CleFermetures = CleDe(ctx, valeurs, evaluation);
  FermeturesRefusees = 0;
}

void TContrainteIndisponibilitesEtVoeuxRessource::FermeturesEtablissement(TValeursPlaces& valeurs, TMotSemaines semaines,
                                                                          const IEvaluationRessource* evaluation) {
  const TContexteContraintesCours& ctx = *ContexteCours();
  // Every resource of an evaluation of resources refuses the same starts (no mask, no filter)
  // on its weeks: weeks already refused there in this evaluation are not refused again. Only
  // without diagnostics (which read each refusal's step and resource) and for the place values
  // whose refusal is their own (a softened one notes each refusal). The key is only compared
  // here, and taken again out of line when it changed.
  if (evaluation == nullptr || typeid(*evaluation) != typeid(TEvaluationRessourceMoteur) ||
      valeurs.DiagnosticsLies() != nullptr || typeid(valeurs) != typeid(TValeursPlaces)) [[unlikely]] {
    CleFermetures = {};
    FermeturesRefusees = 0;
    RefuserFermetures(valeurs, semaines);
    return;
  }
  if (!(CleDe(ctx, valeurs, evaluation) == CleFermetures)) NouvelleCleFermetures(ctx, valeurs, evaluation);
  if ((semaines & ~FermeturesRefusees) == 0) return;
  FermeturesRefusees |= semaines;
  RefuserFermetures(valeurs, semaines);
}

void TContrainteIndisponibilitesEtVoeuxRessource::RefuserFermetures(TValeursPlaces& valeurs, TMotSemaines semaines) {
  const TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, d = ctx.Duree;
  const std::uint32_t em = std::min(ctx.Parametres().FinMatin, pj), sa = std::min(ctx.Parametres().DebutApresMidi, pj);
  // Only the admitted days among the first seven of the grid with a closed half-day, in their
  // order: the others refuse nothing.
  std::uint32_t libres = dispoDemiJourneesLibres(ctx.Parametres(), std::min<std::uint32_t>(ctx.Grille.NombreJours, 7));
  if ((ctx.Indicateurs & PlaceUnique) != 0) libres &= ctx.JourPlace < 7 ? 3u << (2 * ctx.JourPlace) : 0;
  while (libres != 0) {
    const std::uint32_t jour = static_cast<std::uint32_t>(std::countr_zero(libres)) / 2;
    libres &= ~(3u << (2 * jour));
    const std::uint32_t debut = jour * pj;
    const bool matin = ctx.Parametres().DemiJourneeLibre[jour][0], apresMidi = ctx.Parametres().DemiJourneeLibre[jour][1];
    if (matin && apresMidi) {
      valeurs.InterdireDebutsSurSemaines(semaines, debut, debut + pj - 1, 0, nullptr, {},
                                         DiagIndisponibiliteEtablissement, 1, true);
      continue;
    }
    if (matin && em > 0)
      valeurs.InterdireDebutsSurSemaines(semaines, debut, debut + em - 1, d, nullptr, {},
                                         DiagIndisponibiliteEtablissement, 1, true);
    if (apresMidi && sa < pj)
      valeurs.InterdireDebutsSurSemaines(semaines, debut + sa, debut + pj - 1, d, nullptr, {},
                                         DiagIndisponibiliteEtablissement, 1, true);
  }
}

// ---- Inter-class breaks.

bool TContrainteRecreation::EstActive(TMotSemaines semaines) {
  if (!ActiveSelonDeclaration(*this, Declaration, semaines)) return false;
  TContexteContraintesCours& ctx = *ContexteCours();
  const TParametresRegles& regles = ParametresReglesDe(ctx);
  ISourceRegles* source = SourceReglesDe(ctx);
  return (regles.AvecInterClasse[0] || regles.AvecInterClasse[1]) && source != nullptr &&
         source->LireCoursRegles(ctx.Element).InterClasse;
}

void TContrainteRecreation::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  TContexteContraintesCours& ctx = *ContexteCours();
  struct TRendre {
    TValeursPlaces& V;
    TValeursIntermediaires* I;
    ~TRendre() { V.RendreValeursIntermediaires(I); }
  } rendre{valeurs, valeurs.ValeursIntermediaires()};
  rendre.I->ValeurSurSemaines(1, semaines);
  TJeuDeContraintesCours* jeu = JeuCoursDe(*this);
  if (jeu != nullptr && jeu->PereParParties(ctx.CoursEvalue)) {
    for (std::uint32_t fils : ctx.Source().CoursFils(ctx.Element)) {
      TCoursMoteur f;
      if (ctx.Source().LireCours(fils, f)) Traiter(*rendre.I, f, f.Place, semaines);
    }
  } else {
    TCoursMoteur c = ctx.CoursEvalue;
    c.Duree = ctx.Duree;
    Traiter(*rendre.I, c, 0, semaines);
  }
}

void TContrainteRecreation::Traiter(TValeursIntermediaires& vi, const TCoursMoteur& c, std::uint32_t decalage,
                                    TMotSemaines semaines) {
  if (c.Duree < 2) return;
  TContexteContraintesCours& ctx = *ContexteCours();
  const TParametresRegles& regles = ParametresReglesDe(ctx);
  const std::uint32_t pj = ctx.Grille.PlacesParJour;
  for (std::uint32_t jour = 0; jour < ctx.Grille.NombreJours; ++jour) {
    if (!ctx.JourAdmis(jour)) continue;
    for (std::size_t k = 0; k < 2; ++k) {
      const std::uint32_t b = regles.PlaceInterClasse[k];
      if (!regles.AvecInterClasse[k] || decalage >= b || b >= pj) continue;
      vi.ConsommerSurSemainesPourDebuts(semaines, jour * pj + b - decalage - 1, c.Duree - 1, nullptr, 1, DiagRecreation, 0);
    }
  }
}

}  // namespace brevanor
