/*
 * Fills the day and hour lists from the source, turns each choice into places and day indexes
 * written straight into the options objects, then pushes a fresh snapshot to the preview.
 * Initialiser comes first: it stores the pointers, fills the days and through them the hours. The
 * printed range is kept in places even when the lists show sequences, so the sequence mode rounds
 * the limits and the place mode brings back the ones remembered. A run brackets its work with two
 * calls of DecalerSequences, the second undoing the first.
 */
#include "print/timetables/models/CadreDispositionGrille.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "print/framework/ImpressionOptions.h"
#include "print/framework/OptionsGrille.h"
#include "print/timetables/models/SourceCadresGrille.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource RS_Jours{"CadreDispositionGrille_RS_Jours", "Jours"};
constexpr TChaineDeRessource RS_Heures{"CadreDispositionGrille_RS_Heures", "Heures"};
}  // namespace

TCadreDispositionGrille::TCadreDispositionGrille()
    : LibelleRessources(TexteRessource(RS_Jours)), LibelleHoraires(TexteRessource(RS_Heures)) {}

void TCadreDispositionGrille::Initialiser(TOptionsRapport& rapport, TOptionsImprimableGrille& grille,
                                          ISourceCadresGrille& source,
                                          std::function<void(const TApercuDispositionGrille&)> apercu,
                                          std::function<void()> surChangement) {
  OptionsRapport = &rapport, OptionsGrille = &grille, Source = &source;
  Apercu = std::move(apercu), SurChangement = std::move(surChangement);
  // Paysage tests for exactly 1, so a larger value is brought to 1 here and counts as landscape.
  if (OptionsRapport->Orientation > 1) OptionsRapport->Orientation = 1;
  // Fills the hours as well and already calls the preview, so the pointers and both callbacks have
  // to be stored before it.
  RemplirJours();
  Signaler();
  ActualiserAxes();
}

// Never returns less than 1, because the result is used as a divisor throughout the sequence
// arithmetic.
std::uint32_t TCadreDispositionGrille::PlacesParSequence() const {
  const std::int32_t p = OptionsGrille == nullptr ? 0 : OptionsGrille->RenduGrille->PasParSequence;
  return p > 0 ? static_cast<std::uint32_t>(p) : 1;
}

// Whole sequences only: 22 places at 4 per sequence give 5, and places 20 and 21 belong to no
// listed sequence.
std::uint32_t TCadreDispositionGrille::SequencesParJour() const {
  return OptionsGrille == nullptr ? 0 : OptionsGrille->RenduGrille->PasParJour / PlacesParSequence();
}

bool TCadreDispositionGrille::Paysage() const { return OptionsRapport != nullptr && OptionsRapport->Orientation == 1; }

bool TCadreDispositionGrille::HorairesEnLignes() const {
  return OptionsGrille == nullptr || OptionsGrille->RenduGrille->HorairesEnLignes;
}

// With the hours on the vertical axis, its labels are the hours'.
std::uint8_t& TCadreDispositionGrille::PositionsAxe(bool vertical) const {
  return vertical == HorairesEnLignes() ? OptionsGrille->PositionsHoraire : OptionsGrille->PositionsTranche;
}

bool TCadreDispositionGrille::Cote(int cote) const {
  if (OptionsGrille == nullptr || cote < CoteGaucheGrille || cote > CoteBasGrille) return false;
  // Even sides (left, top) are the "before" bit of their axis and odd ones (right, bottom) the
  // "after" bit; CocherCote relies on the same pairing.
  const std::uint8_t bit = cote % 2 == 0 ? PlaceAvantGrille : PlaceApresGrille;
  return (PositionsAxe(cote <= CoteDroitGrille) & bit) != 0;
}

void TCadreDispositionGrille::Signaler() const {
  if (SurChangement) SurChangement();
}

TApercuDispositionGrille TCadreDispositionGrille::ValeursApercu() const {
  TApercuDispositionGrille a;
  a.Paysage = Paysage();
  a.HorairesEnLignes = HorairesEnLignes();
  a.Gauche = Cote(CoteGaucheGrille), a.Droite = Cote(CoteDroitGrille);
  a.Haut = Cote(CoteHautGrille), a.Bas = Cote(CoteBasGrille);
  // An index of -1 means an empty list and leaves the preview without labels. Both ends are
  // included, and the size test stops the loop if the list is shorter than the range.
  if (IndexJourDebut >= 0)
    for (std::int32_t j = IndexJourDebut; j <= IndexJourFin && j < static_cast<std::int32_t>(Jours.size()); ++j)
      a.Jours.push_back(Jours[static_cast<std::size_t>(j)]);
  if (IndexHeureDebut >= 0)
    for (std::int32_t h = IndexHeureDebut; h <= IndexHeureFin && h < static_cast<std::int32_t>(HeuresDebut.size()); ++h)
      a.Horaires.push_back(HeuresDebut[static_cast<std::size_t>(h)]);
  return a;
}

void TCadreDispositionGrille::ActualiserAxes() {
  if (Apercu) Apercu(ValeursApercu());
}

// ---- Days

void TCadreDispositionGrille::RemplirJoursUtiles(std::uint32_t premier, std::uint32_t dernier) {
  std::vector<std::uint32_t>& jours = OptionsGrille->RenduGrille->JoursUtiles;
  jours.clear();
  for (std::uint32_t j = premier; j <= dernier; ++j) jours.push_back(j);
}

void TCadreDispositionGrille::RemplirJours() {
  if (OptionsGrille == nullptr || Source == nullptr) return;
  Jours = Source->JoursOuvres();
  const std::vector<std::uint32_t>& utiles = OptionsGrille->RenduGrille->JoursUtiles;
  const auto n = static_cast<std::uint32_t>(Jours.size());
  // With no day selected both limits start at n, which is out of range, so the block below selects
  // all the days.
  std::uint32_t premier = utiles.empty() ? n : *std::min_element(utiles.begin(), utiles.end());
  std::uint32_t dernier = utiles.empty() ? n : *std::max_element(utiles.begin(), utiles.end());
  // The list is rewritten only when a limit is out of range. With 5 days, {3, 7} becomes {3, 4},
  // while {0, 2, 4} keeps its gaps and merely shows as 0 to 4.
  if (n > 0 && (premier >= n || dernier >= n)) {
    if (premier >= n) premier = 0;
    if (dernier >= n) dernier = n - 1;
    RemplirJoursUtiles(premier, dernier);
  }
  IndexJourDebut = n == 0 ? -1 : static_cast<std::int32_t>(premier);
  IndexJourFin = n == 0 ? -1 : static_cast<std::int32_t>(dernier);
  // Remembered before RemplirHoraires, which may round the limits to sequences at once.
  MemoriserPlaces();
  RemplirHoraires();
}

void TCadreDispositionGrille::ChoisirJourDebut(std::int32_t index) { ChoisirJour(false, index); }
void TCadreDispositionGrille::ChoisirJourFin(std::int32_t index) { ChoisirJour(true, index); }

// The other limit follows when the chosen one passes it.
void TCadreDispositionGrille::ChoisirJour(bool fin, std::int32_t index) {
  if (OptionsGrille == nullptr || index < 0 || index >= static_cast<std::int32_t>(Jours.size())) return;
  (fin ? IndexJourFin : IndexJourDebut) = index;
  // With days 1 to 3 shown, choosing 0 as the last day moves the first one to 0 too, so the range
  // never becomes empty.
  if (IndexJourFin < IndexJourDebut) (fin ? IndexJourDebut : IndexJourFin) = index;
  RemplirJoursUtiles(static_cast<std::uint32_t>(IndexJourDebut), static_cast<std::uint32_t>(IndexJourFin));
  Signaler();
  ActualiserAxes();
}

// ---- Places and sequences

void TCadreDispositionGrille::MemoriserPlaces() {
  PremierePlaceMemorisee = OptionsGrille->RenduGrille->HeureDebut;
  DernierePlaceMemorisee = OptionsGrille->RenduGrille->HeureFin;
}

// Back from the sequences the places remembered before the rounding come back, unless the
// user chose another range since; a place beyond the list is brought within it.
void TCadreDispositionGrille::RestaurerPlaces() {
  TRenduGrille& r = *OptionsGrille->RenduGrille;
  if (arrondi_) r.HeureDebut = PremierePlaceMemorisee, r.HeureFin = DernierePlaceMemorisee;
  arrondi_ = false;
  const auto n = static_cast<std::uint32_t>(HeuresDebut.size());
  if (n == 0) {
    IndexHeureDebut = IndexHeureFin = -1;
    return;
  }
  // The two limits are corrected separately: a first place beyond the list goes back to the start,
  // a last one to the end.
  if (r.HeureDebut >= n) r.HeureDebut = 0;
  if (r.HeureFin >= n) r.HeureFin = n - 1;
  IndexHeureDebut = static_cast<std::int32_t>(r.HeureDebut);
  IndexHeureFin = static_cast<std::int32_t>(r.HeureFin);
}

void TCadreDispositionGrille::ArrondirAuxSequences() {
  TRenduGrille& r = *OptionsGrille->RenduGrille;
  // Refilling the lists while already rounded must not remember the rounded limits, or the user's
  // own places would be lost.
  if (!arrondi_) MemoriserPlaces();
  arrondi_ = true;
  const std::uint32_t p = PlacesParSequence(), n = SequencesParJour();
  // The start goes down to the first place of its sequence and the end up to the last place of its
  // own. With 4 places per sequence, 6 to 13 becomes 4 to 15, shown as items 1 and 3.
  r.HeureDebut = r.HeureDebut / p * p;
  r.HeureFin = (r.HeureFin / p + 1) * p - 1;
  if (r.HeureDebut >= n * p) r.HeureDebut = 0;
  // Catches an end in the incomplete sequence after the last whole one: with 5 sequences of 4,
  // place 21 is rounded to 23, then brought back to 19.
  if (r.HeureFin >= p * (n + 1) - 1) r.HeureFin = n * p - 1;
  IndexHeureDebut = n == 0 ? -1 : static_cast<std::int32_t>(r.HeureDebut / p);
  IndexHeureFin = n == 0 ? -1 : static_cast<std::int32_t>(r.HeureFin / p);
}

void TCadreDispositionGrille::RemplirHoraires() {
  if (OptionsGrille == nullptr || Source == nullptr) return;
  HeuresDebut.clear(), HeuresFin.clear();
  // Mode 2 lists sequences, with the same captions for start and end; the other modes list places,
  // each with its two hours. The limits are adjusted after the filling because RestaurerPlaces
  // needs the size of the new list.
  if (OptionsGrille->HorairesAffiches == 2) {
    for (std::uint32_t s = 0; s < SequencesParJour(); ++s) HeuresDebut.push_back(Source->LibelleSequence(s));
    HeuresFin = HeuresDebut;
    ArrondirAuxSequences();
  } else {
    for (std::uint32_t i = 0; i < OptionsGrille->RenduGrille->PasParJour; ++i) {
      HeuresDebut.push_back(Source->HeurePlace(false, i));
      HeuresFin.push_back(Source->HeurePlace(true, i));
    }
    RestaurerPlaces();
  }
  ActualiserAxes();
}

void TCadreDispositionGrille::ChoisirHeureDebut(std::int32_t index) { ChoisirHeure(false, index); }
void TCadreDispositionGrille::ChoisirHeureFin(std::int32_t index) { ChoisirHeure(true, index); }

// Item I is place I, or by sequence the places of sequence I; when the chosen limit passes the
// other one, the other takes the same item. No notification is sent.
void TCadreDispositionGrille::ChoisirHeure(bool fin, std::int32_t index) {
  if (OptionsGrille == nullptr || index < 0 || index >= static_cast<std::int32_t>(fin ? HeuresFin.size() : HeuresDebut.size()))
    return;
  TRenduGrille& r = *OptionsGrille->RenduGrille;
  const auto i = static_cast<std::uint32_t>(index);
  const bool parSequence = OptionsGrille->HorairesAffiches == 2;
  // The range is now the user's own choice, so going back to places must keep it instead of
  // restoring the remembered one.
  if (parSequence) arrondi_ = false;
  const std::uint32_t p = parSequence ? PlacesParSequence() : 1;
  // By sequence with p = 4, item 3 covers places 12 to 15; by place p is 1 and both values equal
  // the index.
  const std::uint32_t premiere = i * p, derniere = p * (i + 1) - 1;
  if (!fin) {
    IndexHeureDebut = index, r.HeureDebut = premiere;
    if (r.HeureFin < derniere) IndexHeureFin = index, r.HeureFin = derniere;
  } else {
    IndexHeureFin = index, r.HeureFin = derniere;
    if (r.HeureFin < r.HeureDebut) IndexHeureDebut = index, r.HeureDebut = premiere;
  }
  ActualiserAxes();
}

void TCadreDispositionGrille::DecalerSequences(bool appliquer) {
  if (OptionsGrille == nullptr) return;
  TRenduGrille& r = *OptionsGrille->RenduGrille;
  const std::uint32_t p = PlacesParSequence(), n = SequencesParJour();
  // The shift is computed again on the undoing call, so the places per sequence and the start of
  // the afternoon must not change during the run. With the afternoon at place 18 and 4 places per
  // sequence it is 2.
  const std::uint32_t decalage = r.DebutApresMidi % p;
  if (!appliquer) {
    if (DebutDecale) r.HeureDebut -= decalage;
    if (FinDecale) r.HeureFin -= decalage;
    DebutDecale = FinDecale = false;
    return;
  }
  // A limit already shifted stops a second application, which would otherwise add the offset
  // twice.
  if (DebutDecale || FinDecale || !r.SequencesDepuisApresMidi || OptionsGrille->HorairesAffiches != 2) return;
  const std::uint32_t apresMidi = r.DebutApresMidi / p;
  // The first sequence never moves. In the example above the afternoon falls in sequence 4, so a
  // start at 16 becomes 18.
  DebutDecale = r.HeureDebut / p >= 1 && r.HeureDebut / p >= apresMidi;
  // An end in the last sequence stays where it is, since moving it would pass the day's whole
  // sequences. With 10 sequences, an end at 27 (sequence 6) becomes 29, but 39 is left alone.
  FinDecale = r.HeureFin / p + 1 < n && r.HeureFin / p >= apresMidi;
  if (DebutDecale) r.HeureDebut += decalage;
  if (FinDecale) r.HeureFin += decalage;
}

// ---- Axes and orientation

void TCadreDispositionGrille::PermuterAxes() {
  if (OptionsGrille == nullptr) return;
  OptionsGrille->RenduGrille->HorairesEnLignes = !OptionsGrille->RenduGrille->HorairesEnLignes;
  // The masks belong to the hours and to the days, not to the page sides. Swapping them along with
  // the axes keeps the same side boxes ticked.
  std::swap(OptionsGrille->PositionsHoraire, OptionsGrille->PositionsTranche);
  Signaler();
  ActualiserAxes();
}

void TCadreDispositionGrille::CocherCote(int cote, bool v) {
  if (OptionsGrille == nullptr || cote < CoteGaucheGrille || cote > CoteBasGrille) return;
  std::uint8_t& positions = PositionsAxe(cote <= CoteDroitGrille);
  const std::uint8_t bit = cote % 2 == 0 ? PlaceAvantGrille : PlaceApresGrille;
  positions = static_cast<std::uint8_t>(v ? positions | bit : positions & ~bit);
  if ((positions & (PlaceAvantGrille | PlaceApresGrille)) == 0) {
    // Unticking left while right is unticked ticks right. The inner call finds its own bit set, so
    // it goes no deeper and refreshes the preview itself.
    CocherCote(cote % 2 == 0 ? cote + 1 : cote - 1, true);
    return;
  }
  ActualiserAxes();
}

void TCadreDispositionGrille::ChoisirOrientation(bool paysage) {
  if (OptionsRapport == nullptr) return;
  OptionsRapport->Orientation = paysage ? 1 : 0;
  Signaler();
  ActualiserAxes();
}

}  // namespace brevanor
