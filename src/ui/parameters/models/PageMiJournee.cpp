/*
 * Computes and edits the midday break of a timetable, with its free half-days, ignored days and
 * restarting sequences. Actualiser copies the settings into the members that the checks and lists
 * use. Changes go through setters followed by Actualiser, except for half-days, which Case reads
 * straight from the settings. Break limits are place numbers: the morning ends between F and A,
 * and the afternoon starts between M and the smaller of N and F + Lp. Changes that set Modifie
 * make Destruction request a recalculation of violations.
 */
#include "ui/parameters/models/PageMiJournee.h"

#include <algorithm>
#include <cmath>

#include "model/reference/JoursOuvres.h"
#include "model/settings/DemiPension.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {
// Times are fractions of a day: 0.25 is six hours and 10.0 / 24 is ten o'clock.
constexpr double pmjSixHeures = 0.25, pmjDixHeures = 10.0 / 24;
}  // namespace

std::int32_t SequencesDansSixHeures(TContexteApplication& contexte) {
  return NombrePasDansDuree(contexte, pmjSixHeures, -1);
}

std::int32_t CalculerPremiereFinMatinee(TContexteApplication& contexte, bool alignementSequences) {
  const TypeInfosBase* infos = InfosBases(contexte, -1);
  if (infos == nullptr) return 0;
  const auto s = static_cast<std::int64_t>(infos->SequencesParJour());
  const auto p = static_cast<std::int64_t>(infos->PasParSequence());
  const std::int64_t l = SequencesDansSixHeures(contexte);
  if (s < l) return 0;
  std::int64_t f = PlaceDepuisHeure(contexte, -1, alignementSequences, pmjDixHeures);
  // This bound leaves room for l sequences after f: with s = 10, l = 6 and p = 2, f is at most 8,
  // and 8 + 6 * 2 = 20 is exactly the s * p places of the day.
  f = std::min(f, p * (s - l));
  return static_cast<std::int32_t>(std::max<std::int64_t>(f, 0));
}

int LignesVisiblesGrillePause(int hauteurGrille, int lignes) {
  if (lignes <= 0) return 0;
  // All rows show when each gets at least 10 pixels, otherwise as many 10-pixel rows as fit. In
  // 400 pixels, 30 rows (13 each) all show, but of 48 rows (8 each) only 40 do.
  return hauteurGrille / lignes > 9 ? lignes : hauteurGrille / 10;
}

int LigneSousBarre(int yDansBarre, int hautBarre, int hauteurLigne) {
  if (hauteurLigne <= 0) return 0;
  // The bar's top turns a position inside the bar into one on the grid. Adding half a row makes
  // the division round to the nearest row limit: with rows of 20, position 99 becomes 109 and
  // gives 5, while 89 becomes 99 and gives 4.
  const int y = yDansBarre + hautBarre + hauteurLigne / 2;
  // Rounded towards minus infinity, as a pixel above the surface is above row 0.
  return y >= 0 ? y / hauteurLigne : -((-y + hauteurLigne - 1) / hauteurLigne);
}

TGlissementPause DebutGlissementPause(int yDansBarre, int hautBarre, int hauteurLigne, int ligneBarre) {
  return {LigneSousBarre(yDansBarre, hautBarre, hauteurLigne) - ligneBarre, ligneBarre};
}

int LigneGlissementPause(const TGlissementPause& glissement, int yDansBarre, int hautBarre, int hauteurLigne,
                         int lignes) {
  // Removing the offset noted at the start keeps the bar from jumping to the pointer: a bar on row
  // 5 grabbed at row 6 has offset 1, so a pointer on row 9 moves it to 8.
  const int r = LigneSousBarre(yDansBarre, hautBarre, hauteurLigne) - glissement.Decalage;
  return std::max(0, std::min(r, lignes));
}

std::vector<TEtiquetteSequencePause> EtiquettesSequencesPause(TContexteApplication& contexte) {
  std::vector<TEtiquetteSequencePause> etiquettes;
  const TypeInfosBase* infos = InfosBases(contexte, -1);
  if (infos == nullptr || infos->AffichageSequences() == 0) return etiquettes;
  const std::uint32_t p = infos->PasParSequence();
  for (std::uint32_t s = 0; s < infos->SequencesParJour(); ++s)
    etiquettes.push_back({static_cast<std::int32_t>(s * p), TexteHeurePlace(contexte, 0, s * p)});
  return etiquettes;
}

std::vector<std::string> TextesDebutsPlaces(TContexteApplication& contexte, std::int32_t premiere,
                                            std::int32_t derniere) {
  std::vector<std::string> textes;
  const TypeInfosBase* infos = InfosBases(contexte, -1);
  if (infos == nullptr) return textes;
  // Places 0 to PasParJour have a start time; a break record read beyond them offers no more.
  derniere = std::min<std::int32_t>(derniere, infos->PasParJour);
  // Both ends are included. Actualiser relies on entry i being place premiere + i, which holds
  // when premiere is not negative.
  for (std::int32_t place = std::max(premiere, 0); place <= derniere; ++place)
    textes.push_back(TexteHeurePlace(contexte, 0, static_cast<std::uint32_t>(place)));
  return textes;
}

std::vector<std::string> NomsJoursGrille(TContexteApplication& contexte) {
  std::vector<std::string> noms;
  const TGrilleSemaine grille = GrilleCourante(contexte);
  const std::uint32_t jours = NombreJoursOuvres(grille, 7);
  for (std::uint32_t n = 0; n < jours; ++n)
    noms.push_back(platform::MajusculeInitiale(TJoursOuvres::NomJourOuvre(contexte, n)));
  return noms;
}

// --- The page --------------------------------------------------------------------------------

TPageMiJournee::TPageMiJournee(TContexteApplication& contexte, TContexteParametres& parametres,
                               IServicesPagesPause& services, bool consultation)
    : Consultation(consultation), Contexte(contexte), Parametres(parametres), Services(services) {
  Actualiser();
}

TypeInfosBase* TPageMiJournee::Infos() const { return InfosBases(Contexte, -1); }

void TPageMiJournee::Actualiser() {
  const TypeInfosBase* infos = Infos();
  if (infos == nullptr) return;
  N = infos->PasParJour;
  P = static_cast<std::int32_t>(std::max<std::uint32_t>(infos->PasParSequence(), 1));
  S = static_cast<std::int32_t>(infos->SequencesParJour());
  L = SequencesDansSixHeures(Contexte);
  Lp = L * P;
  F = CalculerPremiereFinMatinee(Contexte, false);
  Parametres.F = F;
  M = FinMatinee(infos->DemiPension);
  A = DebutApresMidi(infos->DemiPension);
  NomsJours = NomsJoursGrille(Contexte);
  Jours = static_cast<std::uint32_t>(NomsJours.size());
  DemiPension = DemiPensionActive(infos->DemiPension);
  Sequences = infos->AffichageSequences() != 0;
  R = infos->RecommencerHeuresPleines() != 0;

  ListeFinMatinee = TextesDebutsPlaces(Contexte, F, A);
  // A selection is a place minus the first place of its list: with F = 4, M = 8 and A = 10, the
  // list holds places 4 to 10 and entry 4 is selected. A limit outside its list selects nothing
  // (-1).
  SelectionFinMatinee = M >= F && M - F < static_cast<std::int32_t>(ListeFinMatinee.size()) ? M - F : -1;
  ListeDebutApresMidi = TextesDebutsPlaces(Contexte, M, std::min(N, F + Lp));
  SelectionDebutApresMidi = A >= M && A - M < static_cast<std::int32_t>(ListeDebutApresMidi.size()) ? A - M : -1;
  ListesActives = !DemiPension && !Consultation;
  MessageVisible = DemiPension;
  BarresMobiles = !DemiPension && !Consultation;
  GrilleActive = !Consultation;
  CouleurBarres = CouleurMiJournee(Contexte);

  // With one place a sequence, the sequences always restart after the break.
  CaseHeuresPleinesActive = P != 1 && !Consultation;
  CaseHeuresPleinesCochee = P == 1 || R;
  // The duration is a fraction of a day, converted here to minutes; the half-minute tolerance
  // absorbs floating-point rounding.
  const bool uneHeure = std::fabs(infos->DureeSequence() * 24 * 60 - 60) < 0.5;
  CleHeuresPleines = uneHeure ? "FicEtatAfficherHeuresPleinesDP" : "FicEtatAfficherSequencePleinesDP";

  JoursIgnores.assign(Jours, false);
  // One bit a day, the lowest for day 0: the value 5 marks days 0 and 2. Days past the eighth stay
  // false.
  for (std::uint32_t i = 0; i < Jours && i < 8; ++i) JoursIgnores[i] = (infos->JoursIgnores() >> i) & 1u;
  EtiquettesSequences = EtiquettesSequencesPause(Contexte);
}

TRemplissageCaseMiJournee TPageMiJournee::Case(std::uint32_t jour, std::int32_t ligne) const {
  const TypeInfosBase* infos = Infos();
  if (infos == nullptr) return TRemplissageCaseMiJournee::Neutre;
  const bool matinLibre = DemiJourneeLibre(*infos, 0, jour), apresMidiLibre = DemiJourneeLibre(*infos, 1, jour);
  const bool pause = ligne >= M && ligne < A;
  // In the break, the afternoon is consulted only when it alone is free. The next test then does
  // not return Remplie and the one after gives Neutre, as when only the morning is free. Both free
  // give Hachuree, neither gives Remplie.
  const bool apresMidi = ligne >= A || (pause && !matinLibre && apresMidiLibre);
  if (!(apresMidi ? apresMidiLibre : matinLibre)) return TRemplissageCaseMiJournee::Remplie;
  if (pause && matinLibre != apresMidiLibre) return TRemplissageCaseMiJournee::Neutre;
  return TRemplissageCaseMiJournee::Hachuree;
}

bool TPageMiJournee::LigneFinMatineeAcceptee(std::int32_t ligne) const {
  // Row 0 is refused even when F is 0. While DemiPension is active, the morning may not end after
  // the first service starts either.
  if (ligne <= 0 || ligne < F || ligne > A) return false;
  return !DemiPension || ligne <= PremierDebutServices(Contexte);
}

bool TPageMiJournee::LigneDebutApresMidiAcceptee(std::int32_t ligne) const {
  if (ligne <= 0 || ligne >= N || ligne < M || ligne > F + Lp) return false;
  return !DemiPension || ligne >= DerniereFinServices(Contexte);
}

bool TPageMiJournee::ChangerFinMatinee(std::int32_t place) { return ChangerPause(true, place); }
bool TPageMiJournee::ChangerDebutApresMidi(std::int32_t place) { return ChangerPause(false, place); }

bool TPageMiJournee::ChangerPause(bool finMatinee, std::int32_t place) {
  TypeInfosBase* infos = Infos();
  if (infos == nullptr || Consultation || DemiPension || place == (finMatinee ? M : A)) return false;
  // The break's limits, as the bars and the lists keep them.
  if (finMatinee ? (place < F || place > A) : (place < M || place > std::min(N, F + Lp))) return false;
  // The new limit and the services adjusted to it succeed or fail together: a failure of either
  // makes the action return false.
  const bool fait = EssayerDansTransaction(Contexte.BaseCourante(), [&] {
    const TResultatReglage r =
        finMatinee ? SetFinMatinee(Contexte, *infos, place) : SetDebutApresMidi(Contexte, *infos, place);
    return ReglageReussi(r) && ReglageReussi(AjusterServicesDemiPension(Contexte));
  });
  // Done before fait is tested, so that after a refused change the lists and selections again
  // match the stored limits.
  Actualiser();
  if (!fait) return false;
  Services.RafraichirGrillesAffichage();
  Parametres.CalendrierModifie = 1;
  Services.ReinitialiserStatistiquesRessources();
  Modifie = true;
  return true;
}

bool TPageMiJournee::BasculerDemiJournee(std::uint32_t jour, std::int32_t ligne) {
  TypeInfosBase* infos = Infos();
  if (infos == nullptr || Consultation || jour >= Jours || ligne < 0 || ligne >= N || (ligne >= M && ligne < A))
    return false;
  const std::uint32_t demi = ligne < M ? 0 : 1;
  // The setter receives the opposite of the present state. No Actualiser follows, because Case
  // reads the half-days from the settings on each call.
  if (!ReglageReussi(SetDemiJourneeLibre(Contexte, *infos, demi, jour, !DemiJourneeLibre(*infos, demi, jour))))
    return false;
  Services.ReinitialiserStatistiquesRessources();
  Modifie = true;
  return true;
}

bool TPageMiJournee::CocherHeuresPleines(bool coche) {
  TypeInfosBase* infos = Infos();
  if (infos == nullptr || Consultation || !CaseHeuresPleinesActive || coche == R) return false;
  const bool fait = ReglageReussi(SetRecommencerHeuresPleines(Contexte, *infos, coche));
  Actualiser();
  if (fait) Services.RafraichirGrillesAffichage();
  return fait;
}

bool TPageMiJournee::CocherJourIgnore(std::uint32_t jour, bool coche) {
  TypeInfosBase* infos = Infos();
  if (infos == nullptr || Consultation || jour >= Jours || jour >= 8) return false;
  // Read before the setter changes the settings, because only a real change returns true and sets
  // Modifie, although the setter runs in both cases.
  const bool avant = (infos->JoursIgnores() >> jour) & 1u;
  const auto bit = static_cast<std::uint8_t>(1u << jour);
  const bool fait = ReglageReussi(ModifierJoursIgnores(Contexte, *infos, bit, coche ? 0 : 1));
  Actualiser();
  if (!fait || avant == coche) return false;
  Modifie = true;
  return true;
}

void TPageMiJournee::Destruction() {
  // Clearing Modifie afterwards keeps a second call from asking for the recalculation again.
  if (Modifie) Services.RecalculerViolationsSiUtiles();
  Modifie = false;
}

}  // namespace brevanor
