#pragma once
// Intermediate values: the per-place and per-week counts an indirect rule accumulates for
// the course being evaluated (a remaining capacity, or a mask of requirements still to
// meet), bound to the place values they refuse places of; the reserve they rest in between
// two uses; and the cumuls of amounts per place and week with the courses behind them,
// pooled the same way.
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/constraints/ValeursPlaces.h"

namespace brevanor {

class TValeursIntermediaires : public TValeursHebdoParPlacePlus {
 public:
  // Same size and grid dimensions as the owner, bound to it.
  explicit TValeursIntermediaires(TValeursPlaces& proprietaire);
  ~TValeursIntermediaires() override;

  TValeursPlaces* Proprietaire() const { return Owner; }
  void Lier(TValeursPlaces& proprietaire) { Owner = &proprietaire; }
  void Delier() { Owner = nullptr; }
  bool EnQuarts = false;

  std::int32_t ValeurIntermediaire(std::int32_t semaine, std::uint32_t place) const { return Valeur(semaine, place); }
  // The threshold below which a capacity is exceeded.
  virtual std::int32_t Seuil(std::int32_t semaine, std::uint32_t place) const;
  virtual bool Consommer(std::int32_t semaine, std::uint32_t place, std::uint32_t cause, std::uint8_t parRessource,
                         const TypeArgsEtendus& args);
  virtual TMotSemaines ConsommerSurSemaines(TMotSemaines semaines, std::uint32_t place, std::uint32_t cause,
                                            std::uint8_t parRessource, const TypeArgsEtendus& args);
  virtual bool RetirerBits(std::int32_t semaine, std::uint32_t place, std::uint32_t cause, std::uint8_t parRessource,
                           std::uint32_t bits);
  virtual TMotSemaines RetirerBitsSurSemaines(TMotSemaines semaines, std::uint32_t place, std::uint32_t cause,
                                              std::uint8_t parRessource, std::uint32_t bits);

  void Marquer(std::int32_t semaine, std::uint32_t p, std::uint32_t q, std::uint32_t bits);
  // Subtracts the amount (saturating); true when the value is now below the threshold and
  // the week is not yet refused by the owner's current step.
  bool Decompter(std::int32_t semaine, std::uint32_t place, std::int32_t montant);
  // The same over the weeks 1 to 52 of the set: the weeks that crossed the threshold.
  TMotSemaines DecompterSurSemaines(TMotSemaines semaines, std::uint32_t place, std::int32_t montant);
  // The amount by which the capacity is exceeded (by blocks of four with EnQuarts).
  std::int32_t Depassement(std::int32_t semaine, std::uint32_t place) const;

  bool ConsommerUnePlace(std::int32_t semaine, std::uint32_t place, std::int32_t montant, std::uint32_t cause,
                         std::uint8_t parRessource, bool reinitialiser, std::span<const std::uint32_t> cours = {},
                         std::uint32_t arg1 = 0, std::uint32_t arg2 = 0);
  // The same naming, when refused, the courses of the cumul at the place and week.
  bool ConsommerUnePlace(std::int32_t semaine, std::uint32_t place, std::int32_t montant, std::uint32_t cause,
                         std::uint8_t parRessource, bool reinitialiser, const TCumulParPlace& genants,
                         std::uint32_t arg1 = 0, std::uint32_t arg2 = 0);
  TMotSemaines ConsommerDebutsSurSemaines(TMotSemaines semaines, std::uint32_t p, std::uint32_t q,
                                          std::uint32_t duree, const TMasqueCours* masque, std::int32_t montant,
                                          std::span<const TMotSemaines> filtre, std::uint32_t cause,
                                          std::uint8_t parRessource, bool reinitialiser,
                                          std::span<const std::uint32_t> cours = {}, std::uint32_t arg1 = 0,
                                          std::uint32_t arg2 = 0);
  bool ConsommerCumulPourDebuts(std::int32_t semaine, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                                const TMasqueCours* masque, const TCumulParPlace& cumul,
                                std::span<const TMotSemaines> filtre, std::uint32_t cause, std::uint8_t parRessource,
                                bool reinitialiser, std::uint32_t arg1 = 0, std::uint32_t arg2 = 0);
  // Whether ConsommerCumulPourDebutsSurSemaines decides as ConsommerCumulPourDebuts week by
  // week: a plain object (threshold 1) bound to plain place values without diagnostics.
  // The classes are told by their records' addresses (one record a class in this build), no
  // name compared.
  bool ConsommationGroupeePermise() const {
    return Owner != nullptr && &typeid(*this) == &typeid(TValeursIntermediaires) &&
           &typeid(*Owner) == &typeid(TValeursPlaces) && Owner->DiagnosticsLies() == nullptr;
  }
  // ConsommerCumulPourDebuts(w, ..., reinitialiser = true) for every week w of the set, walked
  // start by start over the weeks' contiguous values. The owner ends with the same refusals,
  // causes and courses in the way; its step holds the refusals of every week of the set (one
  // week's call holds its own), and a course in the way may be listed at a start before one
  // that the week-by-week walk met first. Only where ConsommationGroupeePermise().
  void ConsommerCumulPourDebutsSurSemaines(TMotSemaines semaines, std::uint32_t p, std::uint32_t q,
                                           std::uint32_t duree, const TCumulParPlace& cumul,
                                           std::span<const TMotSemaines> filtre, std::uint32_t cause,
                                           std::uint8_t parRessource, std::uint32_t arg1 = 0, std::uint32_t arg2 = 0);
  // The same over the day of p to q (its whole day, duree 0), the day's values not written yet:
  // each place before finDebuts holds the line debuts, each from it the line autres, as if written
  // first. The values, refusals, causes, courses in the way and step are those of writing the lines
  // and calling ConsommerCumulPourDebutsSurSemaines; where the cumul is uniform over the day, a
  // start's line is known without reading it, each written once, with what its consumption leaves.
  void ConsommerCumulJourSurSemaines(TMotSemaines semaines, std::uint32_t p, std::uint32_t q, std::uint32_t finDebuts,
                                     const std::array<std::int32_t, 52>& debuts,
                                     const std::array<std::int32_t, 52>& autres, const TCumulParPlace& cumul,
                                     std::span<const TMotSemaines> filtre, std::uint32_t cause,
                                     std::uint8_t parRessource, std::uint32_t arg1 = 0, std::uint32_t arg2 = 0);
  bool RetirerBitsPourDebuts(std::int32_t semaine, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                             const TMasqueCours* masque, std::uint32_t bits, std::span<const TMotSemaines> filtre,
                             std::uint32_t cause, std::uint8_t parRessource, bool reinitialiser);
  TMotSemaines ConsommerSurSemainesPourDebuts(TMotSemaines semaines, std::uint32_t place, std::uint32_t duree,
                                              const TMasqueCours* masque, std::int32_t montant, std::uint32_t cause,
                                              std::uint8_t parRessource) {
    return ConsommerDebutsSurSemaines(semaines, place, place, duree, masque, montant, {}, cause, parRessource, true);
  }
  bool ConsommerEtInterdire(std::int32_t semaine, std::uint32_t place, std::uint32_t duree, const TMasqueCours* masque,
                            std::int32_t montant, std::uint32_t cause, std::uint8_t parRessource, bool appliquer);
  // A cause with the weeks it stands for.
  struct TCauseSemaines {
    std::uint32_t Cause = 0;
    TMotSemaines Semaines = 0;
  };
  // ConsommerEtInterdire(s, ..., cause of s, ...) for every week s of the set in increasing
  // order, the cause of s the first of `causes` whose weeks hold it (none: DiagAucun): the same
  // values, refusals and causes, and the owner's step as the last week leaves it. Only where
  // ConsommationGroupeePermise().
  void ConsommerEtInterdireSurSemaines(TMotSemaines semaines, std::uint32_t place, std::uint32_t duree,
                                       const TMasqueCours* masque, std::int32_t montant,
                                       std::span<const TCauseSemaines> causes, std::uint8_t parRessource,
                                       bool appliquer);

 private:
  // Decompter at a valid week and place, the threshold given by seuil().
  template <class F>
  bool DecompterSous(std::int32_t semaine, std::uint32_t place, std::int32_t montant, F&& seuil) {
    std::int32_t& v = Valeurs[Index(semaine, place)];
    v = AjouterSature(v, montant == -2147483647 - 1 ? ValeurMaximale : -montant);
    return v < seuil() && Owner != nullptr && !MotContient(Owner->SemainesInterditesEtape(place), semaine);
  }
  // The refusal of a consumption that crossed the threshold, through the owner.
  void RefuserConsomme(std::int32_t semaine, std::uint32_t place, std::uint32_t cause, std::uint8_t parRessource,
                       const TypeArgsEtendus& args);
  bool ConsommerUnePlaceAvec(std::int32_t semaine, std::uint32_t place, std::uint32_t cause, std::uint8_t parRessource,
                             bool reinitialiser, const TypeArgsEtendus& args);
  // The day's lines a consumption takes without their being written (see
  // ConsommerCumulJourSurSemaines): debuts before finDebuts, autres from it.
  struct TLignesJour {
    const std::int32_t* Debuts;
    const std::int32_t* Autres;
    std::uint32_t FinDebuts;
  };
  void ConsommerCumulSurSemaines(TMotSemaines semaines, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                                 const TCumulParPlace& cumul, std::span<const TMotSemaines> filtre, std::uint32_t cause,
                                 std::uint8_t parRessource, std::uint32_t arg1, std::uint32_t arg2,
                                 const TLignesJour* jour);
  TValeursPlaces* Owner;  // not owned; none while resting in the reserve
  // Scratch of ConsommerCumulPourDebutsSurSemaines: the refusals a start made, each set of
  // weeks with its courses in the way (Nombre of them from Debut in GenantsRepetes).
  struct TRefusRepete {
    TMotSemaines Semaines = 0;
    std::size_t Debut = 0, Nombre = 0;
  };
  std::vector<TRefusRepete> RefusRepetes;
  std::vector<std::uint32_t> GenantsRepetes;
};

// The resting intermediate values, in increasing number of places; owns them.
class TReserveVI {
 public:
  TReserveVI() { Objets.reserve(4); }
  // The first resting object of the owner's size, bound to it; none when the reserve holds
  // none of that size free.
  TValeursIntermediaires* Prendre(TValeursPlaces& valeurs);
  // Inserts before the first object with more places; answers it.
  TValeursIntermediaires* Ajouter(std::unique_ptr<TValeursIntermediaires> objet);
  // Unbinds every object bound to the owner (freed place values leave nothing dangling).
  void Delier(const TValeursPlaces* proprietaire);
  void Vider() { Objets.clear(); }
  std::size_t Nombre() const { return Objets.size(); }
  TValeursIntermediaires* Element(std::size_t i) const { return Objets[i].get(); }

 private:
  std::vector<std::unique_ptr<TValeursIntermediaires>> Objets;
};

// Amounts per place and week with the courses that contributed them.
class TCumulParPlace : public TValeursHebdoParPlace {
 public:
  explicit TCumulParPlace(const TDimensionsGrille& grille);
  const TDimensionsGrille& Grille() const { return Dimensions; }
  // New values and blockers when the number of places differs; the dimensions copied. The same
  // grid with no day noted since the last clearing (a cumul from the pool, or a new one) leaves
  // all as it is, found in line: the grid's fields are whole numbers without padding, so their
  // bytes compare as the fields do.
  void Redimensionner(const TDimensionsGrille& grille) {
    static_assert(std::has_unique_object_representations_v<TDimensionsGrille>);
    if (JoursCumules == 0 && !JoursCumulesAuDela && std::memcmp(&grille, &Dimensions, sizeof(Dimensions)) == 0)
      return;
    RedimensionnerAutrement(grille);
  }
  // The values of a place (those of its day's first place while the day's values are kept
  // there alone, see LignesJour).
  std::int32_t Valeur(std::int32_t semaine, std::uint32_t place) const {
    return TValeursHebdoParPlace::Valeur(semaine, PlaceTenue(place));
  }
  const std::int32_t* Ligne(std::uint32_t place) const { return TValeursHebdoParPlace::Ligne(PlaceTenue(place)); }
  std::int32_t MinimumSurSemaines(TMotSemaines semaines, std::uint32_t place) const {
    return TValeursHebdoParPlace::MinimumSurSemaines(semaines, PlaceTenue(place));
  }
  std::int32_t MaximumSurSemaines(TMotSemaines semaines, std::uint32_t place) const {
    return TValeursHebdoParPlace::MaximumSurSemaines(semaines, PlaceTenue(place));
  }
  // Writers of a place's own values: a day whose values are kept at its first place gives each
  // of its places its line first.
  std::int32_t* Ligne(std::uint32_t place);
  void AjouterValeur(std::int32_t semaine, std::uint32_t place, std::int32_t montant);
  void AjouterValeurSurSemaines(TMotSemaines semaines, std::uint32_t place, std::int32_t montant);
  // The courses of the place whose weeks hold the week; valid until the next call.
  std::span<const std::uint32_t> GenantsDe(std::uint32_t place, std::int32_t semaine) const;
  // Every value back to 0 and no course noted: the places the cumul wrote are cleared, or
  // every place once a value was written otherwise than by cumulating.
  void ViderCumul();
  void Initialiser(TMotSemaines semaines, std::uint32_t place, std::int32_t valeur) override;
  void SetValeur(std::int32_t semaine, std::uint32_t place, std::int32_t valeur) override;
  void SetValeursLigne(TMotSemaines semaines, std::uint32_t place, const std::int32_t* ligne) override;
  void ValeurSurSemaines(std::int32_t valeur, TMotSemaines semaines) override;
  // For each step i of the day, unless the filter's entry i holds the week: the amount
  // added at (day x P + i, week), the course noted there.
  void Cumuler(std::int32_t semaine, std::uint32_t jour, std::span<const TMotSemaines> filtre, std::int32_t montant,
               std::uint32_t cours);
  // The same for every week 1 to 52 of the set at once.
  void CumulerSurSemaines(TMotSemaines semaines, std::uint32_t jour, std::span<const TMotSemaines> filtre,
                          std::int32_t montant, std::uint32_t cours);
  // The same with the portable helpers alone, as a processor without AVX2 runs it (one with AVX2
  // takes a body of its own): the same values, courses and marks.
  [[gnu::noinline]] void CumulerSurSemainesPortable(TMotSemaines semaines, std::uint32_t jour,
                                                    std::span<const TMotSemaines> filtre, std::int32_t montant,
                                                    std::uint32_t cours);
  // The courses noted at the place, each with its weeks.
  std::span<const TGenantsPlaces::TGenant> GenantsPlace(std::uint32_t place) const {
    return JourPartage(place) ? GenantsJours.DeLaPlace(place / Dimensions.PlacesParJour) : Genants.DeLaPlace(place);
  }
  // Whether a value of the place may differ from 0 and a course be noted there: the place was
  // cumulated since the last clearing, or a value was written otherwise.
  bool PlaceEcrite(std::uint32_t place) const {
    return EcritAutrement || Ecrites[place] != 0 || PlaceTenue(place) != place;
  }
  // Whether the place was cumulated since the last clearing (a valid place), and whether a
  // value was written otherwise than by cumulating: with the day kept at its first place, the
  // three cases of PlaceEcrite.
  bool PlaceCumulee(std::uint32_t place) const { return Ecrites[place] != 0; }
  bool EcriteAutrement() const { return EcritAutrement; }
  // A day's places read with the day found once: the line that holds each place's values and the
  // courses noted for it, as Ligne and GenantsPlace answer them for a place of that day. Valid
  // while nothing is written into the cumul.
  class TJourLu {
   public:
    const std::int32_t* Ligne(std::uint32_t place) const { return Lignes + std::size_t{Tenu ? Debut : place} * 52; }
    std::span<const TGenantsPlaces::TGenant> GenantsPlace(std::uint32_t place) const {
      return Genants->DeLaPlace(Partage ? Jour : place);
    }

   private:
    friend class TCumulParPlace;
    const std::int32_t* Lignes = nullptr;
    const TGenantsPlaces* Genants = nullptr;
    std::uint32_t Jour = 0, Debut = 0;
    bool Tenu = false, Partage = false;
  };
  TJourLu LireJour(std::uint32_t jour) const {
    TJourLu l;
    l.Lignes = TValeursHebdoParPlace::Ligne(0);
    l.Jour = jour;
    l.Debut = jour * Dimensions.PlacesParJour;
    l.Tenu = jour < LignesJour.size() && LignesJour[jour] != 0;
    l.Partage = jour < JoursPartages.size() && JoursPartages[jour] != 0;
    l.Genants = l.Partage ? &GenantsJours : &Genants;
    return l;
  }
  // Whether the day's values are kept at its first place for all its places (each of which is
  // then written).
  bool LignesTenuesAuJour(std::uint32_t jour) const { return jour < LignesJour.size() && LignesJour[jour] != 0; }
  // Whether every place of the day holds the same values and courses: each cumulation into
  // the day since the last clearing admitted the same weeks at all its places, and no value
  // was written otherwise.
  bool JourUniforme(std::uint32_t jour) const {
    return !EcritAutrement && jour < JoursMeles.size() && JoursMeles[jour] == 0;
  }

 private:
  // The place's day keeps the courses of all its places (see GenantsJours).
  bool JourPartage(std::uint32_t place) const {
    const std::uint32_t jour = Dimensions.PlacesParJour != 0 ? place / Dimensions.PlacesParJour : 0;
    return jour < JoursPartages.size() && JoursPartages[jour] != 0;
  }
  // A shared day's courses given to each of its places, which then keep them on their own.
  void SeparerJour(std::uint32_t jour);
  // The place whose line holds the place's values: its day's first place while LignesJour
  // marks the day.
  std::uint32_t PlaceTenue(std::uint32_t place) const {
    const std::uint32_t pj = Dimensions.PlacesParJour;
    const std::uint32_t jour = pj != 0 ? place / pj : 0;
    return jour < LignesJour.size() && LignesJour[jour] != 0 ? jour * pj : place;
  }
  // Redimensionner past its check in line.
  void RedimensionnerAutrement(const TDimensionsGrille& grille);
  // CumulerSurSemaines with the 256-bit vector helpers (Avx2) or the portable ones; the second,
  // built for the processors with AVX2 and called only on them, puts its helpers in line.
  template <bool Avx2>
  void CumulerSurSemainesAvec(TMotSemaines semaines, std::uint32_t jour, std::span<const TMotSemaines> filtre,
                              std::int32_t montant, std::uint32_t cours);
  void CumulerSurSemainesAvx2(TMotSemaines semaines, std::uint32_t jour, std::span<const TMotSemaines> filtre,
                              std::int32_t montant, std::uint32_t cours);
  // A day's values kept at its first place copied to its other places, which are then written.
  void SeparerLignes(std::uint32_t jour);
  void SeparerToutesLignes();

  TDimensionsGrille Dimensions;
  TGenantsPlaces Genants;
  // By day: while every cumulation into a day since the last clearing was made at all its
  // places on the same weeks, the day's places hold the same courses; they are noted once, at
  // the day (JoursPartages marks it), the places' own lists staying empty.
  TGenantsPlaces GenantsJours;
  std::vector<std::uint8_t> JoursPartages;
  mutable std::vector<std::uint32_t> Tampon;
  // The places cumulated since the last clearing, each once (Ecrites marks them), and
  // whether a value was written another way.
  std::vector<std::uint32_t> PlacesEcrites;
  std::vector<std::uint8_t> Ecrites;
  // Per day: a cumulation admitted different weeks at its places (or did not reach them all).
  std::vector<std::uint8_t> JoursMeles;
  // By day: the day's values are kept at its first place alone, every place of the day holding
  // them (the other places' lines are not written): set by a cumulation into a uniform day made
  // at all its places on the same weeks, ended by any other writing into the day.
  std::vector<std::uint8_t> LignesJour;
  // The days cumulated since the last clearing (day d at bit d; a day from 64 on sets
  // JoursCumulesAuDela): the only days whose three marks above may be set.
  std::uint64_t JoursCumules = 0;
  bool JoursCumulesAuDela = false;
  bool EcritAutrement = false;
};

// The resting cumuls.
class TPoolCumuls {
 public:
  // A resting cumul resized to the grid, or a new one.
  TCumulParPlace* Obtenir(const TDimensionsGrille& grille);
  // Emptied and put back; the variable becomes none.
  void Rendre(TCumulParPlace*& cumul);
  std::size_t NombreAuRepos() const { return AuRepos.size(); }

 private:
  std::vector<std::unique_ptr<TCumulParPlace>> AuRepos;
  std::vector<std::unique_ptr<TCumulParPlace>> Sortis;
};

}  // namespace brevanor
