/*
 * Turns the hour settings of the current base into rows of control states for two faces, and each
 * user action into setter calls followed by a reread. Creer comes first: ConstruireFace sizes the
 * rows that the refreshes and actions then index. The settings stay the reference: actions write,
 * then reload through the settings' getters, so a refused order shows the value kept. Refreshing a
 * face is not read-only, since MettreAJourFace and MettreAJourCasesImpression also store display
 * flags. P, S and N are read once, by the constructor, so a grid changed later needs a new model.
 */
#include "ui/parameters/models/PageHoraires.h"

#include <algorithm>

#include "engine/placement/ContexteMoteur.h"
#include "model/settings/DemiPensionAcces.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Transactions.h"
#include "ui/kit/models/Temps.h"

namespace brevanor {

namespace {

// The text of a time field: the stored text with the program's separator.
std::string phTexte(const TypeInfosBase& infos, std::uint32_t bord, std::uint32_t place) {
  return TexteAvecSeparateurHeure(LibelleHeurePlace(infos, bord, place));
}

}  // namespace

TModelePageHoraires::TModelePageHoraires(TContexteApplication& application, TContexteParametres& parametres,
                                         IServicesPageHoraires& services, bool consultation)
    : Consultation(consultation), Application(application), Parametres(parametres), Services(services) {
  // Without a current base the header's defaults stay (P = 1, S = 0, N = 0): the faces then have
  // no rows and the previews no lines.
  if (const TypeInfosBase* infos = Infos()) {
    // P is kept at 1 or more because DernierePlaceSequence and the tests on A divide by it.
    P = std::max<std::uint32_t>(1, infos->PasParSequence());
    S = infos->SequencesParJour();
    N = infos->PasParJour;
    A = DebutApresMidi(infos->DemiPension);
    R = infos->RecommencerHeuresPleines() != 0;
    AffichageSequences = infos->AffichageSequences() != 0;
  }
  U = P == 1 ? 24 : 12;
}

TypeInfosBase* TModelePageHoraires::Infos() const { return InfosBases(Application, -1); }

std::string_view TModelePageHoraires::Aide() const {
  return Face() == TFaceHoraires::Ecran ? "MFicheSaisiedesHoraires" : "MFicheHorairesAImprimer";
}

// Both faces get their rows before either is refreshed. ChoisirFace comes last: it refreshes the
// current face again and has the previews redrawn.
void TModelePageHoraires::Creer() {
  ConstruireFace(TFaceHoraires::Ecran);
  ConstruireFace(TFaceHoraires::Impression);
  MettreAJourFace(TFaceHoraires::Ecran);
  MettreAJourFace(TFaceHoraires::Impression);
  ChoisirFace(Face());
}

bool TModelePageHoraires::EcrireIndicateur(std::uint32_t bord, std::uint32_t place, bool valeur, std::uint32_t face) {
  TypeInfosBase* infos = Infos();
  if (Consultation || infos == nullptr) return false;
  return ReglageReussi(SetIndicateurHeurePlace(Application, *infos, bord, place, valeur, face));
}

// Rebuilds the rows from nothing, so the states set by MettreAJourFace are lost and that method
// has to run again afterwards. Each row is one place; only the last place of a sequence carries
// the sequence's controls.
void TModelePageHoraires::ConstruireFace(TFaceHoraires face) {
  const bool impression = face == TFaceHoraires::Impression;
  std::vector<TLigneHoraire>& lignes = Faces[IndiceFace(face)];
  lignes.assign(N, TLigneHoraire{});
  const auto pas = static_cast<int>(P);
  const int bas = PasLigne * static_cast<int>(N);
  for (std::uint32_t k = 0; k < N; ++k) {
    TLigneHoraire& l = lignes[k];
    l.Y = PasLigne * static_cast<int>(k);
    l.CaseDebut.Active = k > 0;
    // The screen face shows no end box; on the print face the end of the day is fixed.
    l.CaseFin.Visible = impression;
    l.CaseFin.Active = !(impression && k + 1 == N);
    if (!DernierePlaceSequence(k)) continue;
    l.AvecSequence = true;
    l.Sequence = k / P;
    // The middle of the sequence's block of P rows: with P = 2, sequence 2 gives 94 x 2 + 47 =
    // 235. If R is set and A = 5, its last place k = 5 belongs to the afternoon, so the remainder
    // 5 mod 2 = 1 moves it down one row, to 282.
    l.YSequence = PasLigne * pas * static_cast<int>(l.Sequence) + (PasLigne * pas) / 2;
    // The afternoon's sequences are counted from the first place of the afternoon.
    if (R && A % pas != 0 && static_cast<std::int64_t>(k) + 1 >= A) l.YSequence += (A % pas) * PasLigne;
    // The shift can push the last sequence off the grid. With N = 8, P = 2 and A = 5, sequence 3
    // lands at 329 + 47 = 376; 376 + 14 exceeds the bottom, 376, so its controls are hidden.
    l.SequenceVisible = l.YSequence + 14 <= bas;
  }
  // The toggle actions test Garde, so check-box events raised by this loading write nothing back.
  const TGardeValeur<bool> garde(Garde, true);
  ChargerTextes();
  ChargerCases(face);
}

// Fills both faces whichever is shown, because they share the same times. An empty start reads as
// midnight, while an empty end stays empty.
void TModelePageHoraires::ChargerTextes() {
  const TypeInfosBase* infos = Infos();
  if (infos == nullptr) return;
  for (std::vector<TLigneHoraire>& lignes : Faces)
    for (std::uint32_t k = 0; k < lignes.size(); ++k) {
      const std::string debut = phTexte(*infos, 0, k);
      lignes[k].Debut = debut.empty() ? TexteAvecSeparateurHeure("00:00") : debut;
      lignes[k].Fin = phTexte(*infos, 1, k);
    }
}

// Copies the stored flags and names only; whether a box is visible or active is decided elsewhere
// and left untouched here.
void TModelePageHoraires::ChargerCases(TFaceHoraires face) {
  const TypeInfosBase* infos = Infos();
  if (infos == nullptr) return;
  const std::uint32_t f = IndiceFace(face);
  for (std::uint32_t k = 0; k < Faces[f].size(); ++k) {
    TLigneHoraire& l = Faces[f][k];
    l.CaseDebut.Cochee = IndicateurHeurePlace(*infos, 0, k, f);
    l.CaseFin.Cochee = IndicateurHeurePlace(*infos, 1, k, f);
    if (l.AvecSequence) {
      l.SequenceCochee = IndicateurSequence(*infos, l.Sequence, f);
      l.NomSequence = LibelleSequence(*infos, l.Sequence);
    }
  }
}

void TModelePageHoraires::MettreAJourFace(TFaceHoraires face) {
  const std::uint32_t f = IndiceFace(face);
  {
    const TGardeValeur<bool> garde(Garde, true);
    // The end of the day is always shown, on both faces.
    if (N > 0) (void)EcrireIndicateur(1, N - 1, true, f);
    // Read after the write above, so the last row shows the flag just stored; in consultation that
    // write is refused and the box shows what the base holds.
    ChargerCases(face);
    for (std::uint32_t k = 0; k < Faces[f].size(); ++k) {
      TLigneHoraire& l = Faces[f][k];
      // On the screen face the sequence controls follow the display mode; on the print face they
      // are active in both modes.
      if (l.AvecSequence) l.SequenceActive = AffichageSequences || face == TFaceHoraires::Impression;
      // The first start and the last end cannot be toggled, and showing sequences disables the
      // boxes of all the times.
      l.CaseDebut.Active = k >= 1 && !AffichageSequences;
      l.CaseFin.Active = k + 1 < N && !AffichageSequences;
    }
  }
  MettreAJourCasesImpression();
}

// Must run after ChargerCases, whose checked states it corrects and stores. The last place is left
// out, having no next start to compare with.
void TModelePageHoraires::MettreAJourCasesImpression() {
  const TypeInfosBase* infos = Infos();
  if (Face() != TFaceHoraires::Impression || infos == nullptr) return;
  std::vector<TLigneHoraire>& lignes = Faces[IndiceFace(TFaceHoraires::Impression)];
  for (std::uint32_t k = 0; k + 1 < lignes.size(); ++k) {
    TCaseHoraire& c = lignes[k].CaseFin;
    // If place 2 ends at 10:00 and place 3 starts at 10:00, the end box of place 2 disappears and
    // its flag is stored as false. Should the times differ later, the box comes back unchecked.
    c.Visible = LibelleHeurePlace(*infos, 1, k) != LibelleHeurePlace(*infos, 0, k + 1);
    if (!c.Visible) c.Cochee = false;
    (void)EcrireIndicateur(1, k, c.Cochee, 1);
  }
}

// The previews are redrawn even when nothing was changed; only the modification signal depends on
// success.
void TModelePageHoraires::ApresChangement(bool signaler) {
  if (signaler) Services.SignalerModification();
  Services.ActualiserApercus();
}

void TModelePageHoraires::ChoisirFace(TFaceHoraires face) {
  // Stored before the refresh, because MettreAJourCasesImpression does its work only when Face()
  // is already the print face.
  Parametres.FaceHoraires = face;
  MettreAJourFace(face);
  Services.ActualiserApercus();
}

void TModelePageHoraires::ChoisirPropagation(bool propager) {
  if (!Consultation) Parametres.PropagerHoraires = propager;
}

bool TModelePageHoraires::Reinitialiser() {
  TypeInfosBase* infos = Infos();
  if (Consultation || infos == nullptr) return false;
  // A refused order returns false before the faces are refreshed, which abandons the whole step.
  const bool fait = EssayerDansTransaction(Application.BaseCourante(), [&] {
    if (!ReglageReussi(ModifierHeuresPlaces(Application, 0, 0, false, HeurePlace(*infos, 0, 0), false))) return false;
    if (!ReglageReussi(ReinitialiserSequences(Application))) return false;
    // The faces' own writes (the end of the day, the print face's ends) go with it.
    MettreAJourFace(TFaceHoraires::Ecran);
    MettreAJourFace(TFaceHoraires::Impression);
    return true;
  });
  // Reloaded whatever the outcome, since the rows may have been filled inside a transaction that
  // was then taken back.
  const TGardeValeur<bool> garde(Garde, true);
  ChargerTextes();
  ChargerCases(TFaceHoraires::Ecran);
  ChargerCases(TFaceHoraires::Impression);
  ApresChangement(fait);
  return fait;
}

bool TModelePageHoraires::BasculerAffichageDebut(std::uint32_t place) {
  const std::uint32_t f = IndiceFace(Face());
  TypeInfosBase* infos = Infos();
  bool fait = false;
  if (!Garde && !Consultation && infos != nullptr && place < Faces[f].size() && Faces[f][place].CaseDebut.Active) {
    // The stored flag is inverted, not the box's own state, and the boxes are then reread, so a
    // refused write puts the tick back.
    fait = EcrireIndicateur(0, place, !IndicateurHeurePlace(*infos, 0, place, f), f);
    if (fait) Services.SignalerModification();
    const TGardeValeur<bool> garde(Garde, true);
    ChargerCases(Face());
  }
  Services.ActualiserApercus();
  return fait;
}

// Unlike a start, an end must also be visible: this rules out the whole screen face, built without
// end boxes, and the print ends hidden for equalling the next start.
bool TModelePageHoraires::BasculerAffichageFin(std::uint32_t place) {
  const std::uint32_t f = IndiceFace(Face());
  TypeInfosBase* infos = Infos();
  bool fait = false;
  if (!Garde && !Consultation && infos != nullptr && place < Faces[f].size() && Faces[f][place].CaseFin.Active &&
      Faces[f][place].CaseFin.Visible) {
    fait = EcrireIndicateur(1, place, !IndicateurHeurePlace(*infos, 1, place, f), f);
    if (fait) Services.SignalerModification();
    const TGardeValeur<bool> garde(Garde, true);
    ChargerCases(Face());
  }
  Services.ActualiserApercus();
  return fait;
}

// Takes the requested state instead of inverting the stored one, so repeating a call with the same
// value is harmless.
bool TModelePageHoraires::ModifierAffichageSequence(std::uint32_t sequence, bool coche) {
  TypeInfosBase* infos = Infos();
  bool fait = false;
  if (!Garde && !Consultation && infos != nullptr && sequence < S) {
    const std::uint32_t f = IndiceFace(Face());
    fait = ReglageReussi(SetIndicateurSequence(Application, *infos, sequence, f, coche));
    if (fait) Services.SignalerModification();
    const TGardeValeur<bool> garde(Garde, true);
    ChargerCases(Face());
  }
  Services.ActualiserApercus();
  return fait;
}

bool TModelePageHoraires::ChoisirAffichageSequences(bool sequences) {
  TypeInfosBase* infos = Infos();
  if (Garde || Consultation || infos == nullptr) return false;
  const bool avant = infos->AffichageSequences() != 0;
  const bool fait = ReglageReussi(SetAffichageSequences(Application, *infos, sequences));
  // Read back rather than taken from the argument, and before the refreshes, which use it to
  // enable the boxes. Choosing the mode already in force may succeed, yet no modification is
  // signalled because the value equals the earlier one.
  AffichageSequences = infos->AffichageSequences() != 0;
  MettreAJourFace(TFaceHoraires::Ecran);
  MettreAJourFace(TFaceHoraires::Impression);
  ApresChangement(AffichageSequences != avant);
  return fait;
}

std::int32_t TModelePageHoraires::MinutesHeure(std::uint32_t bord, std::uint32_t place) const {
  const TypeInfosBase* infos = Infos();
  if (infos == nullptr) return 0;
  // Clamped to the range SaisirHeure accepts, so an entry validated unchanged is not refused for
  // its range.
  return std::clamp<std::int32_t>(TCustomTime::TempsEnMinutes(HeurePlace(*infos, bord, place)), 0, MinutesMax);
}

bool TModelePageHoraires::SaisirHeure(std::uint32_t bord, std::uint32_t place, std::int32_t minutes) {
  TypeInfosBase* infos = Infos();
  if (Consultation || infos == nullptr || bord > 1 || place >= N || minutes < 0 || minutes > MinutesMax) return false;
  const double heure = TCustomTime::MinutesEnTemps(minutes);
  const bool propager = Propager();
  // A propagated time moves every later time: all of them or none.
  const bool fait = EssayerDansTransaction(Application.BaseCourante(), [&] {
    return ReglageReussi(ModifierHeuresPlaces(Application, place, bord, propager, heure, true));
  });
  {
    const TGardeValeur<bool> garde(Garde, true);
    ChargerTextes();
  }
  // A new time can make an end equal to the next start, or separate them, so the print end boxes
  // are worked out again once the texts are loaded.
  MettreAJourCasesImpression();
  ApresChangement(fait);
  return fait;
}

bool TModelePageHoraires::SaisirLibelleSequence(std::uint32_t sequence, std::string_view texte) {
  TypeInfosBase* infos = Infos();
  if (Consultation || infos == nullptr || sequence >= S) return false;
  const bool fait = ReglageReussi(SetLibelleSequence(Application, *infos, sequence, texte));
  // The name is reread because the setter may keep a shortened text, or the old one when it
  // refuses; the rows of both faces then receive it.
  const std::string nom = LibelleSequence(*infos, sequence);
  for (std::vector<TLigneHoraire>& lignes : Faces)
    for (TLigneHoraire& l : lignes)
      if (l.AvecSequence && l.Sequence == sequence) l.NomSequence = nom;
  ApresChangement(fait);
  return fait;
}

std::optional<std::uint32_t> TModelePageHoraires::PlaceSuivante(std::uint32_t place) const {
  if (place + 1 < N) return place + 1;
  return std::nullopt;
}

std::optional<std::uint32_t> TModelePageHoraires::SequenceSuivante(std::uint32_t sequence) const {
  // A hidden field ends the chain: when the next sequence's middle falls too low for the grid, the
  // result is empty even though that sequence exists.
  for (const TLigneHoraire& l : Faces[IndiceFace(Face())])
    if (l.AvecSequence && l.Sequence == sequence + 1 && l.SequenceVisible) return l.Sequence;
  return std::nullopt;
}

std::vector<TTitreLigne> TModelePageHoraires::TitresGrilleExemple() const {
  const TypeInfosBase* infos = Infos();
  if (infos == nullptr) return {};
  const auto nombre = static_cast<int>(N);
  if (AffichageSequences) {
    // Names left empty keep their index, so a sequence not displayed still occupies its rows. The
    // flags are the screen face's, even while the print face is shown.
    std::vector<std::string> noms(S);
    for (std::uint32_t s = 0; s < S; ++s)
      if (IndicateurSequence(*infos, s, 0)) noms[s] = LibelleSequence(*infos, s);
    const auto pas = static_cast<int>(P);
    // A is passed only when the afternoon restarts inside a sequence: P = 2 and A = 5 gives 5,
    // while A = 4, or R unset, gives 0.
    return TitresSequences(nombre, pas, R && A % pas != 0 ? A : 0, noms);
  }
  // Each edge gets N + 1 entries, place N included.
  std::array<std::vector<THoraireTitre>, 2> horaires;
  for (std::uint32_t bord = 0; bord < 2; ++bord)
    for (std::uint32_t k = 0; k <= N; ++k)
      horaires[bord].push_back({phTexte(*infos, bord, k), IndicateurHeurePlace(*infos, bord, k, 0)});
  return TitresHoraires(nombre, horaires);
}

std::vector<std::vector<TLigneApercuImpression>> TModelePageHoraires::ApercuGrille() const {
  const TypeInfosBase* infos = Infos();
  std::vector<std::vector<TLigneApercuImpression>> lignes(S, std::vector<TLigneApercuImpression>(2 * P));
  if (infos == nullptr) return lignes;
  const auto debutImprime = [&](std::uint32_t c) { return c == 0 || IndicateurHeurePlace(*infos, 0, c, 1); };
  // An end equal to the next start is dropped when that start is printed, so 10:00 appears once,
  // as the start. The last place is tested first, which avoids reading a place after it.
  const auto finImprimee = [&](std::uint32_t c) {
    if (c + 1 == N) return true;
    return IndicateurHeurePlace(*infos, 1, c, 1) &&
           (LibelleHeurePlace(*infos, 1, c) != LibelleHeurePlace(*infos, 0, c + 1) ||
            !IndicateurHeurePlace(*infos, 0, c + 1, 1));
  };
  for (std::uint32_t r = 0; r < S; ++r)
    for (std::uint32_t j = 0; j < P; ++j) {
      const std::uint32_t c = r * P + j;
      if (c >= N) continue;
      TLigneApercuImpression& debut = lignes[r][2 * j];
      TLigneApercuImpression& fin = lignes[r][2 * j + 1];
      if (debutImprime(c)) {
        debut.Texte = phTexte(*infos, 0, c);
        // The rule separates a start from an end printed just above it; when the shared time was
        // dropped from the end, the start has no rule.
        debut.Filet = c > 0 && finImprimee(c - 1);
      }
      if (finImprimee(c)) {
        fin.Texte = phTexte(*infos, 1, c);
        fin.Filet = true;
      }
    }
  return lignes;
}

std::vector<std::string> TModelePageHoraires::ApercuSequences() const {
  const TypeInfosBase* infos = Infos();
  std::vector<std::string> noms(S);
  if (infos == nullptr) return noms;
  for (std::uint32_t r = 0; r < S; ++r)
    if (IndicateurSequence(*infos, r, 1)) noms[r] = LibelleSequence(*infos, r);
  return noms;
}

std::vector<TCarteExemple> TModelePageHoraires::CartesExemple(int lignes) {
  std::vector<TCarteExemple> cartes;
  if (lignes > 2) {
    // Half-rows 2 to 6 cover rows 1 and 2 entirely, hence the need for at least three rows.
    cartes.push_back({2, 6, {"FicEtatAllemandLV1", "3 TECA", "1.000", "H"}, 4});
    cartes.push_back({6, 8, {"FicEtatAllemandLV1", "3 TECB", "1.000"}, 3});
  }
  // The third card runs to the middle of row 7: it is drawn only when that row exists.
  if (lignes > 7) cartes.push_back({11, 15, {"FicEtatMathematiques", "4 TECA", "1.000", "H"}, 4});
  if (lignes > 7) cartes.push_back({16, 18, {"FicEtatFrancais", "4 TECA", "1.000"}, 4});
  return cartes;
}

}  // namespace brevanor
