/*
 * Turns durations into text and back through four shared formatters, and converts between
 * durations, grid steps, minutes and fractions of an hour. Durations are counted in days, so
 * minutes go through a factor of 1440. Functions that follow the display mode get their formatter
 * from outilDureeSelonMode; the others name one directly. The formatters are made on first use
 * with the hour character and minute abbreviation of that moment, so InitialiserOutilDuree has to
 * come before the first text, and Finaliser frees them.
 */
#include "model/reference/OutilDuree.h"

#include <cmath>
#include <memory>

#include "core/services/FormateurDuree.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "platform/Texte.h"
#include "ui/kit/models/Temps.h"

namespace brevanor {

BV_DEFINIR_CLASSE_META(TOutilDuree, TClasseFinalisable, TOutilDuree::TMeta)

namespace {

// The thousands separator of the regional settings (French: a blank).
constexpr const char* outilDureeSeparateurMilliers = " ";
constexpr std::size_t outilDureeLargeurMinutes = 255;

// The display mode, kept in the application context.
struct TModeAffichageDurees : TContexteApplication::IExtension {
  // Starts at the value that ModeAffichageDurees gives for a context without this extension, so
  // both cases read alike.
  std::uint8_t Mode = 0;
};
// Only its address serves, as the key under which the context keeps the extension; the value is
// not read.
const char cleModeAffichageDurees = 0;

// The four shared formatters, made together on first use.
struct TFormateursOutilDuree {
  TPossede<TFormateurDureeEnHeuresEtMinutes> HeuresMinutes;
  TPossede<TFormateurDureeEnHeuresEtMinutesEtSecondes> HeuresMinutesSecondes;
  TPossede<TFormateurDureeEnHeuresEtCentiemes> Centiemes;
  TPossede<TFormateurDureeEnHeuresEtCentiemesMinimise> CentiemesMinimise;
};
TSingleton<TFormateursOutilDuree> outilDureeFormateurs;

// The minute abbreviation: the translation of "WinConstAbreviationMinute" (at most 255
// characters), "mn" when it has none.
std::string outilDureeUniteMinutes() {
  std::string t;
  TraduireCle("WinConstAbreviationMinute", t);
  return t.empty() ? std::string(UniteMinutes) : platform::PremiersCaracteres(t, outilDureeLargeurMinutes);
}

TFormateursOutilDuree& outilDureeFormateursPartages() {
  // The lambda gives up ownership with release(): from then on the singleton holds a bare pointer,
  // which Finaliser takes back and deletes.
  return *outilDureeFormateurs.Obtenir(TOutilDuree::ClasseStatique(), [] {
    auto f = std::make_unique<TFormateursOutilDuree>();
    const std::string heure(1, SeparateurHeure);
    // The minute text is empty here, so 90 minutes end on the digits ("1h30"); the formatter with
    // seconds gets the translated abbreviation.
    f->HeuresMinutes = CreerPossede<TFormateurDureeEnHeuresEtMinutes>(heure, "", outilDureeSeparateurMilliers);
    f->HeuresMinutesSecondes = CreerPossede<TFormateurDureeEnHeuresEtMinutesEtSecondes>(
        heure, outilDureeUniteMinutes(), std::string(1, UniteSecondes), outilDureeSeparateurMilliers);
    f->Centiemes = CreerPossede<TFormateurDureeEnHeuresEtCentiemes>();
    f->CentiemesMinimise = CreerPossede<TFormateurDureeEnHeuresEtCentiemesMinimise>();
    return f.release();
  });
}

// The formatter of a display mode; nil for another mode.
TCustomFormateurDuree* outilDureeSelonMode(const TContexteApplication& contexte) {
  switch (ModeAffichageDurees(contexte)) {
    case 0: return outilDureeFormateursPartages().HeuresMinutes.get();
    case 1: return outilDureeFormateursPartages().Centiemes.get();
    default: return nullptr;
  }
}

TDuree outilDureeLongueurPas(TContexteApplication& contexte) {
  return TDuree(GrilleCourante(contexte).LongueurPas);
}

}  // namespace

std::uint8_t ModeAffichageDurees(const TContexteApplication& contexte) {
  const auto* m = static_cast<const TModeAffichageDurees*>(contexte.Extension(&cleModeAffichageDurees));
  return m != nullptr ? m->Mode : 0;
}

// Choosing 0 in a context that never had a mode returns at once and creates no extension.
void ChoisirModeAffichageDurees(TContexteApplication& contexte, std::uint8_t mode) {
  if (ModeAffichageDurees(contexte) == mode) return;
  auto* m = static_cast<TModeAffichageDurees*>(contexte.Extension(&cleModeAffichageDurees));
  if (m == nullptr) {
    auto nouveau = std::make_unique<TModeAffichageDurees>();
    // The pointer is taken before the move, which empties `nouveau`; the context owns the object
    // afterwards.
    m = nouveau.get();
    contexte.DefinirExtension(&cleModeAffichageDurees, std::move(nouveau));
  }
  m->Mode = mode;
}

void TOutilDuree::Finaliser() { delete outilDureeFormateurs.Retirer(); }

// --- Texts -----------------------------------------------------------------------------

void TOutilDuree::FormaterDuree(const TContexteApplication& contexte, TDuree duree, std::string& texte) {
  if (TCustomFormateurDuree* f = outilDureeSelonMode(contexte)) texte = f->DureeEnChaine(duree);
}

void TOutilDuree::FormaterEnHeuresEtMinutes(TDuree duree, std::string& texte) {
  texte = outilDureeFormateursPartages().HeuresMinutes->DureeEnChaine(duree);
}

void TOutilDuree::FormaterEnHeuresMinutesEtSecondes(TDuree duree, std::string& texte) {
  texte = outilDureeFormateursPartages().HeuresMinutesSecondes->DureeEnChaine(duree);
}

void TOutilDuree::FormaterEnHeuresEtCentiemes(TDuree duree, std::string& texte) {
  texte = outilDureeFormateursPartages().Centiemes->DureeEnChaine(duree);
}

void TOutilDuree::FormaterEnHeuresEtCentiemesMinimise(TDuree duree, std::string& texte) {
  texte = outilDureeFormateursPartages().CentiemesMinimise->DureeEnChaine(duree);
}

void TOutilDuree::FormaterNombreDePas(TContexteApplication& contexte, double pas, std::string& texte) {
  FormaterDuree(contexte, PasVersDuree(contexte, pas), texte);
}

void TOutilDuree::FormaterPasDeGrille(const TContexteApplication& contexte, TDuree longueurPas, double pas,
                                      std::string& texte) {
  FormaterDuree(contexte, PasVersDureeGrille(longueurPas, pas), texte);
}

void TOutilDuree::FormaterMinutes(const TContexteApplication& contexte, std::int32_t minutes, std::string& texte) {
  // The divisor is a double on purpose: 90 / 1440.0 gives 0.0625 day, where a whole division would
  // give 0.
  FormaterDuree(contexte, TDuree(minutes / 1440.0), texte);
}

void TOutilDuree::FormaterMinutesEnHeuresEtMinutes(std::int32_t minutes, std::string& texte) {
  FormaterEnHeuresEtMinutes(TDuree(minutes / 1440.0), texte);
}

TErreurChaineEnDuree* TOutilDuree::ChaineEnDuree(const TContexteApplication& contexte, std::string_view texte,
                                                 TDuree& duree) {
  TCustomFormateurDuree* f = outilDureeSelonMode(contexte);
  // A mode without a formatter returns nil just as a success does, with the duration untouched.
  return f != nullptr ? f->ChaineEnDuree(texte, duree) : nullptr;
}

TErreurChaineEnDuree* TOutilDuree::ChaineEnHeuresEtMinutes(std::string_view texte, TDuree& duree) {
  return outilDureeFormateursPartages().HeuresMinutes->ChaineEnDuree(texte, duree);
}

TErreurChaineEnDuree* TOutilDuree::ChaineEnHeuresEtCentiemes(std::string_view texte, TDuree& duree) {
  return outilDureeFormateursPartages().Centiemes->ChaineEnDuree(texte, duree);
}

std::int32_t TOutilDuree::ChaineEnMinutes(const TContexteApplication& contexte, std::string_view texte) {
  TDuree duree;
  // The error is a temporary object, left to the collector: any failure reads as 0.
  if (ChaineEnDuree(contexte, texte, duree) != nullptr) return 0;
  return duree.EnUnites(1440);
}

// --- Steps, minutes, units ---------------------------------------------------------------

TDuree TOutilDuree::PasVersDuree(TContexteApplication& contexte, double pas) {
  return PasVersDureeGrille(outilDureeLongueurPas(contexte), pas);
}

TDuree TOutilDuree::PasVersDureeGrille(TDuree longueurPas, double pas) { return TDuree::Multiplier(longueurPas, pas); }

std::int32_t TOutilDuree::DureeVersPas(TContexteApplication& contexte, TDuree duree) {
  return NombreDePasGrille(duree, outilDureeLongueurPas(contexte));
}

std::int32_t TOutilDuree::NombreDePasGrille(TDuree duree, TDuree longueurPas) {
  // A grid without a step length would otherwise be a division by zero.
  if (longueurPas.Valeur() == 0.0) return 0;
  return TDuree::NombreDeFois(duree, longueurPas);
}

TDuree TOutilDuree::UnitesParHeureVersDuree(std::int32_t unitesParHeure, double nombre) {
  // 90 units at 60 per hour give 90 / 1440 = 0.0625 day, that is 1h30.
  return TDuree(nombre / (static_cast<double>(unitesParHeure) * 24));
}

std::int32_t TOutilDuree::DureeVersUnitesParHeure(TDuree duree, std::int32_t unitesParHeure) {
  // EnUnites takes units per day: with 4 units per hour, 1h30 is 0.0625 x 96 = 6.
  return duree.EnUnites(unitesParHeure * 24);
}

// The nearest whole count is tried first, so a ratio of 2.9999999 left by floating point is not
// cut to 2 when three steps equal the duration. Only then do the options apply.
std::int32_t TOutilDuree::NombreDePasArrondi(TDuree duree, TDuree longueurPas, std::uint8_t options) {
  if (longueurPas.Valeur() == 0.0) return 0;
  const double r = TDuree::Rapport(duree, longueurPas);
  const double n = std::nearbyint(r);
  // The bound keeps the cast to 32 bits within range; an undefined ratio fails it too.
  if (std::fabs(n) <= EntierPlusInfini && TDuree::Egal(duree, TDuree::Multiplier(longueurPas, n)))
    return static_cast<std::int32_t>(n);
  // With steps of 60 minutes, 20 minutes give a ratio of 0.33 and so 1, even when ArrondiInferieur
  // is set as well. A zero or negative duration does not get this minimum.
  if ((options & AuMoinsUnPas) != 0 && r > 0 && r < 1) return 1;
  // Rounding down wins when both bits are set. 100 minutes in steps of 60 give 1.67: 1 by default,
  // 2 with ArrondiSuperieur alone.
  const std::uint8_t mode = (options & ArrondiInferieur) != 0 ? 0 : ((options & ArrondiSuperieur) != 0 ? 2 : 0);
  return TMethodesMathematique::Arrondir(mode, r);
}

TDuree TOutilDuree::ArrondirAuPas(TDuree duree, TDuree longueurPas, std::uint8_t options) {
  return TDuree::Multiplier(longueurPas, NombreDePasArrondi(duree, longueurPas, options));
}

std::int32_t TOutilDuree::ConvertirPasEntreGrilles(std::int32_t nombre, TDuree longueurA, std::uint8_t options,
                                                   TDuree longueurB) {
  return NombreDePasArrondi(TDuree::Multiplier(longueurA, nombre), longueurB, options);
}

std::int32_t TOutilDuree::ConvertirPasEntreBases(TContexteApplication& contexte, std::int32_t nombre,
                                                 std::int32_t baseSource, std::int32_t baseCible) {
  const TDuree source(GrilleDeNumero(contexte, baseSource).LongueurPas);
  const TDuree cible(GrilleDeNumero(contexte, baseCible).LongueurPas);
  // Three steps of 30 minutes make 90 minutes, hence 1 step in a base whose step is 60.
  return NombreDePasGrille(TDuree::Multiplier(source, nombre), cible);
}

std::int32_t TOutilDuree::HeuresVersDoublePas(TContexteApplication& contexte, double heures) {
  const TDuree pas = outilDureeLongueurPas(contexte);
  const TDuree arrondie = ArrondirAuPas(TDuree(heures / 24), pas, AuMoinsUnPas | ArrondiInferieur);
  const std::int32_t n = NombreDePasGrille(arrondie, pas);
  // Half of the largest value is the limit, so that doubling cannot overflow. With steps of 30
  // minutes, 0.75 hour rounds down to one step and returns 2.
  return n > EntierPlusInfini / 2 ? EntierPlusInfini : 2 * n;
}

// Changes only SeparateurHeure; formatters already made were given the earlier character.
void InitialiserOutilDuree() {
  std::string heure;
  TraduireCle("WinConstAbreviationHeure", heure);
  // The first character, when it is one byte of the program's texts; else the default.
  if (!heure.empty() && static_cast<unsigned char>(heure[0]) < 0x80) SeparateurHeure = heure[0];
}

}  // namespace brevanor
