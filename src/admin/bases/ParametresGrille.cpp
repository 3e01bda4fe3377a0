/*
 * Holds the rules behind editing a base's time grid, from its stored settings to the request for a
 * new base. The settings are read into a record, which the constructor turns into a length in
 * minutes or hours, a step choice and a sequence count; the setters then keep these three
 * compatible. The count comes from the selected list entry for a new base, and from the original
 * count plus or minus the sequences at each end in a conversion. Length, steps and count go back
 * into the record only in MettreAJourParametres, which CreerBaseABlanc runs before asking for a
 * file name.
 */
#include "admin/bases/ParametresGrille.h"

#include <algorithm>
#include <cmath>

#include "core/objects/Duree.h"
#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/orders/ParametresModele.h"
#include "model/reference/OutilDuree.h"
#include "model/settings/Reglages.h"

namespace brevanor {

namespace {

std::string pgHeuresMinutes(std::int32_t minutes) {
  std::string texte;
  TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(minutes / 1440.0), texte);
  return texte;
}

}  // namespace

bool ChargerParametresGrille(TContexteApplication& contexte, std::int32_t numero, TypeParametresGrilleBase& grille) {
  grille = TypeParametresGrilleBase{};
  // The record's defaults describe a usable grid, so they are zeroed: after a failed lookup the
  // caller cannot take them for real settings.
  grille.JoursOuvres.fill(0);
  grille.PremierJour = grille.PasParSequence = grille.Sequences = 0;
  grille.DureeSequence = 0;
  const TypeInfosBase* infos = InfosBases(contexte, numero);
  if (infos == nullptr) return false;
  ChargerParametresGrille(*infos, grille);
  return true;
}

void ChargerParametresGrille(const TypeInfosBase& infos, TypeParametresGrilleBase& grille) {
  const std::array<bool, 7> ouvres = JoursOuvres(infos);
  for (std::size_t j = 0; j < 7; ++j) grille.JoursOuvres[j] = ouvres[j] ? 1 : 0;
  grille.PremierJour = static_cast<std::int32_t>(infos.PremierJourSemaine());
  grille.PasParSequence = static_cast<std::int32_t>(infos.PasParSequence());
  grille.Sequences = static_cast<std::int32_t>(infos.SequencesParJour());
  grille.DureeSequence = infos.DureeSequence();
  grille.NombreJoursOuvres = static_cast<std::int32_t>(infos.NombreJours());
}

// Negative values are raised to 0 before the casts, since a negative number would wrap to a huge
// unsigned one.
TModeleGrille ModeleGrilleDe(const TypeParametresGrilleBase& grille) {
  TModeleGrille modele;
  for (std::size_t j = 0; j < 7; ++j) modele.JoursOuvres[j] = grille.JoursOuvres[j] != 0;
  modele.PremierJourSemaine = static_cast<std::uint32_t>(std::max(grille.PremierJour, 0));
  modele.PasParSequence = static_cast<std::uint32_t>(std::max(grille.PasParSequence, 0));
  modele.SequencesParJour = static_cast<std::uint32_t>(std::max(grille.Sequences, 0));
  modele.DureeSequence = grille.DureeSequence;
  modele.NombreJours = static_cast<std::uint32_t>(std::max(grille.NombreJoursOuvres, 0));
  return modele;
}

// One subtraction of 7 is enough, the sum being at most 13 for days 1 to 7 and positions 0 to 6.
// First day 6, position 3: 9, so day 2.
std::int32_t JourSemaineAPosition(std::int32_t premier, std::int32_t position) {
  if (premier == 1) return position + 1;
  const std::int32_t jour = premier + position;
  return jour > 7 ? jour - 7 : jour;
}

std::string NomJourAPosition(std::int32_t premier, std::int32_t position, bool longue) {
  return NomJourSemaine(static_cast<std::uint32_t>(JourSemaineAPosition(premier, position)), longue);
}

// ---------------------------------------------------------------------------

TModeleParametresGrille::TModeleParametresGrille(const TypeParametresGrilleBase& grille, bool conversion)
    : Grille_(grille), Conversion_(conversion), N0_(grille.Sequences) {
  // The length is stored as a fraction of a day; rounding keeps an inexact product just under 60
  // from being cut to 59 minutes.
  Valeur_ = static_cast<std::int32_t>(std::lround(grille.DureeSequence * 1440.0));
  // In a conversion the maximum depends on the sequence count and can fall below the minimum;
  // std::clamp needs ordered bounds, so the minimum then wins.
  Valeur_ = std::clamp(Valeur_, MinimumDuree(), std::max(MinimumDuree(), MaximumDuree()));
  switch (grille.PasParSequence) {
    case 1: Pas_ = 1; break;
    case 2: Pas_ = 2; break;
    case 4: Pas_ = 4; break;
    default: Pas_ = 6; break;
  }
  // Must come before AppliquerDuree, which reads the count back through the selected entry outside
  // a conversion: without it, entry 0 would turn 10 sequences into 2.
  PointerSequences(N0_);
  AppliquerDuree();
}

std::vector<std::string> TModeleParametresGrille::ListePremierJour() const {
  std::vector<std::string> jours;
  for (std::int32_t k = 0; k < 7; ++k) jours.push_back(NomJourAPosition(Grille_.PremierJour, k, true));
  return jours;
}

// The entry counts from the current first day, not from Sunday: with first day 2, entry 3 gives
// day 5. The names at all positions shift with it, so lists already read are out of date.
void TModeleParametresGrille::ChoisirPremierJour(std::int32_t entree) {
  if (entree < 0 || entree > 6) return;
  Grille_.PremierJour = JourSemaineAPosition(Grille_.PremierJour, entree);
}

std::string TModeleParametresGrille::NomCourtPosition(std::int32_t position) const {
  return NomJourAPosition(Grille_.PremierJour, position, false);
}

void TModeleParametresGrille::BasculerPosition(std::int32_t position) {
  if (position < 0 || position > 6) return;
  Grille_.JoursOuvres[position] = Grille_.JoursOuvres[position] != 0 ? 0 : 1;
}

std::int32_t TModeleParametresGrille::NombreJoursOuvres() const {
  return static_cast<std::int32_t>(std::count_if(Grille_.JoursOuvres.begin(), Grille_.JoursOuvres.end(),
                                                 [](std::uint8_t o) { return o != 0; }));
}

std::int32_t TModeleParametresGrille::MinimumDuree() const { return Unite_ == UniteHeures ? 1 : 30; }

// A conversion keeps its sequence count, so the day is shared among the sequences: 10 of them
// allow 144 minutes, or 2 whole hours.
std::int32_t TModeleParametresGrille::MaximumDuree() const {
  if (!Conversion_) return Unite_ == UniteHeures ? 12 : 720;
  const std::int32_t n = std::max(NombreSequences(), 1);
  return UnitesParJour() / n;
}

std::int32_t TModeleParametresGrille::MinutesSequence() const {
  return Unite_ == UniteHeures ? Valeur_ * 60 : Valeur_;
}

void TModeleParametresGrille::ChoisirUnite(std::int32_t unite) {
  if (unite == Unite_ || (unite != UniteHeures && unite != UniteMinutes)) return;
  // Taken before the unit changes, because MinutesSequence interprets the value in the current
  // unit. Going to hours rounds: 90 minutes become 2 hours, and going back then gives 120 minutes.
  const std::int32_t minutes = MinutesSequence();
  Unite_ = unite;
  Valeur_ = unite == UniteHeures ? static_cast<std::int32_t>(std::lround(minutes / 60.0)) : minutes;
  Valeur_ = std::max(Valeur_, MinimumDuree());
  Valeur_ = std::min(Valeur_, std::max(MinimumDuree(), MaximumDuree()));
  AppliquerDuree();
}

void TModeleParametresGrille::SaisirDuree(std::int32_t valeur, IServicesParametresGrille* services) {
  const std::int32_t minimum = MinimumDuree(), maximum = MaximumDuree();
  if (valeur < minimum || valeur > maximum) {
    valeur = std::clamp(valeur, minimum, std::max(minimum, maximum));
    if (services != nullptr)
      services->AfficherMessage(Formater(TraduireOuCle("FicParametresGrilleMinMax"), {minimum, maximum}), {});
  }
  Valeur_ = valeur;
  AppliquerDuree();
}

// 90 minutes allow 16 sequences; 50 minutes would allow 28 but are capped at 24.
std::int32_t TModeleParametresGrille::Max() const {
  const std::int32_t minutes = MinutesSequence();
  if (minutes <= 0) return SequencesMax;
  return std::min(1440 / minutes, SequencesMax);
}

std::vector<std::int32_t> TModeleParametresGrille::ListeSequences() const {
  std::vector<std::int32_t> liste;
  for (std::int32_t n = 2; n <= Max(); ++n) liste.push_back(n);
  return liste;
}

std::string TModeleParametresGrille::LibelleSequences(std::int32_t n) {
  const std::string texte =
      Formater(TraduireOuCle(n == 1 ? "FicParametresGrilleSequence" : "FicParametresGrilleSequences"), {n});
  return n < 10 ? " " + texte : texte;
}

void TModeleParametresGrille::ChoisirIndexSequences(std::int32_t index) {
  // Entry i stands for i + 2 sequences, hence the last index Max() - 2. A conversion ignores the
  // choice, its count coming from the two ends.
  if (Conversion_ || index < 0 || index > Max() - 2) return;
  IndexSequences_ = index;
}

// A count the length does not allow selects the last entry, the largest one offered: 20 sequences
// at 90 minutes become 16.
void TModeleParametresGrille::PointerSequences(std::int32_t n) {
  const std::int32_t dernier = std::max(Max() - 2, 0);
  IndexSequences_ = n >= 2 && n <= Max() ? n - 2 : dernier;
}

std::int32_t TModeleParametresGrille::NombreAvecModes(bool ajoutDebut, bool ajoutFin) const {
  return N0_ + (ajoutDebut ? Compte_[0] : -Compte_[0]) + (ajoutFin ? Compte_[1] : -Compte_[1]);
}

std::int32_t TModeleParametresGrille::NombreSequences() const {
  return Conversion_ ? NombreAvecModes(Ajout_[0], Ajout_[1]) : IndexSequences_ + 2;
}

std::string TModeleParametresGrille::TexteDureeTotale() const {
  return pgHeuresMinutes(MinutesSequence() * NombreSequences());
}

void TModeleParametresGrille::AppliquerDuree() {
  if (Valeur_ < MinimumDuree()) return;
  PointerSequences(NombreSequences());
  AjusterPas();
}

bool TModeleParametresGrille::PasActif(std::int32_t pas) const {
  if (pas == 1) return true;
  if (pas != 2 && pas != 4 && pas != 6) return false;
  // A step must last whole minutes: 90 minutes accept 2 and 6 but not 4. Step 1 is accepted for
  // every length, which makes it the fallback in AjusterPas.
  return MinutesSequence() % pas == 0;
}

void TModeleParametresGrille::AjusterPas() {
  if (!PasActif(Pas_)) Pas_ = 1;
}

void TModeleParametresGrille::ChoisirPas(std::int32_t pas) {
  if (PasActif(pas)) Pas_ = pas;
}

std::string TModeleParametresGrille::TexteDureePas() const {
  return pgHeuresMinutes(MinutesSequence() / std::max(Pas_, 1));
}

// Offers the counts that keep the day between 2 and Max() sequences, the other end being fixed.
// From 10 sequences of 60 minutes with 3 added at the other end, this end may add 0 to 11 or
// remove 0 to 11.
std::vector<std::int32_t> TModeleParametresGrille::ListeBout(std::int32_t bout) const {
  const std::int32_t autre = 1 - bout;
  const std::int32_t signeAutre = Ajout_.at(autre) ? Compte_[autre] : -Compte_[autre];
  std::int32_t bas = 0, haut = 0;
  if (Ajout_.at(bout)) {
    haut = Max() - N0_ - signeAutre;
  } else {
    haut = N0_ + signeAutre - 2;
    // When the other end adds more than the day can hold, this end must remove at least the
    // excess: 22 sequences plus 4, with a maximum of 24, start the list at 2.
    bas = Ajout_[autre] ? std::max(0, Compte_[autre] + N0_ - Max()) : 0;
  }
  haut = std::max(haut, 0);
  std::vector<std::int32_t> liste;
  for (std::int32_t n = bas; n <= haut; ++n) liste.push_back(n);
  return liste;
}

void TModeleParametresGrille::AppliquerCompte(std::int32_t bout, std::int32_t compte) {
  // Stored before the check because NombreSequences reads it. Removing 9 of 10 sequences would
  // leave 1, so the count returns to 0.
  Compte_.at(bout) = std::max(compte, 0);
  const std::int32_t n = NombreSequences();
  if (n > Max() || n < 2) Compte_[bout] = 0;
  PointerSequences(NombreSequences());
}

void TModeleParametresGrille::ChoisirCompte(std::int32_t bout, std::int32_t compte) {
  if (!Conversion_) return;
  AppliquerCompte(bout, compte);
}

bool TModeleParametresGrille::ChoisirMode(std::int32_t bout, bool ajout, IServicesParametresGrille* services) {
  if (!Conversion_) return false;
  if (ajout) {
    // The total is tried as if this end were already adding, before any mode changes. A day too
    // short for the total and the fixed cap have separate messages: at 50 minutes, 25 sequences
    // fit in the day but exceed 24.
    const std::int32_t n = NombreAvecModes(bout == 0 ? true : Ajout_[0], bout == 1 ? true : Ajout_[1]);
    std::string texte;
    if (1440 / std::max(MinutesSequence(), 1) < n)
      texte = TraduireOuCle("FicheParametresGrilleDureeSequenceTropGrande");
    else if (n > SequencesMax)
      texte = Formater(TraduireOuCle("FicheParametresGrilleNombreMaximumSequenceAtteint"), {SequencesMax});
    if (!texte.empty()) {
      if (services != nullptr)
        services->AfficherMessage(
            texte, Formater(TraduireOuCle("FicheParametresGrilleAjoutSequenceImpossible"), {Compte_.at(bout)}));
      Ajout_.at(bout) = false;
      return false;
    }
  }
  Ajout_.at(bout) = ajout;
  // The same count now has the opposite sign if the mode changed, so it is checked again: 9 added
  // to 10 is valid, 9 removed is not and becomes 0.
  AppliquerCompte(bout, Compte_[bout]);
  return true;
}

std::int32_t TModeleParametresGrille::DecalageDebut() const {
  if (Compte_[0] == 0) return 0;
  return Ajout_[0] ? Compte_[0] : -Compte_[0];
}

std::int32_t TModeleParametresGrille::DecalageFin() const {
  if (Compte_[1] == 0) return 0;
  return Ajout_[1] ? Compte_[1] : -Compte_[1];
}

bool TModeleParametresGrille::MettreAJourParametres(TypeParametresGrilleBase& grille,
                                                    IServicesParametresGrille& services) {
  // Works on a copy, so a refusal leaves both the window's record and the caller's untouched.
  TypeParametresGrilleBase r = Grille_;
  r.PasParSequence = Pas_;
  r.Sequences = NombreSequences();
  // Value and divisor share the current unit, so 2 hours over 24 and 120 minutes over 1440 give
  // the same fraction of a day.
  r.DureeSequence = static_cast<double>(Valeur_) / UnitesParJour();
  r.NombreJoursOuvres = NombreJoursOuvres();
  if (r.NombreJoursOuvres == 0) {
    services.AfficherMessage(TraduireOuCle("FicParametresGrilleAuMoinsJourOuvre"), {});
    return false;
  }
  Grille_ = r;
  grille = r;
  return true;
}

// Cree_ is set only once the creation succeeds. A cancelled name or failed creation still leaves
// the validated choices in the record, so the user can try again.
bool TModeleParametresGrille::CreerBaseABlanc(IServicesParametresGrille& services) {
  TypeParametresGrilleBase grille;
  if (!MettreAJourParametres(grille, services)) return false;
  // Whatever else the record cannot be is told before a file is asked.
  if (const std::string erreur = ErreurModeleGrille(ModeleGrilleDe(grille)); !erreur.empty()) {
    services.AfficherMessage(TraduireOuCle(erreur), {});
    return false;
  }
  std::string nom = TraduireOuCle("WinFichiNomCreation");
  if (!services.DemanderNomFichier(nom)) return false;
  if (!services.CreerBaseVierge(nom, grille)) return false;
  Cree_ = true;
  return true;
}

}  // namespace brevanor
