#include "ui/parameters/models/SaisiePonderation.h"

#include <cmath>

#include "core/objects/Duree.h"
#include "kernel/Traduire.h"
#include "model/reference/OutilDuree.h"
#include "platform/Nombres.h"

namespace brevanor {

namespace {

// Reads the text; a negative number is put back as its absolute value in the text.
bool spLireChamp(std::string& texte, std::string_view saisi, double& valeur) {
  texte = std::string(saisi);
  double v = 0;
  if (!TSaisiePonderation::Lire(saisi, v)) return false;
  if (v < 0) {
    v = -v;
    texte = TSaisiePonderation::Texte(v);
  }
  valeur = v;
  return true;
}

}  // namespace

bool TSaisiePonderation::Lire(std::string_view texte, double& valeur) {
  double v = 0;
  if (!platform::LireReel(texte, platform::SeparateurDecimal(), v) && !platform::LireReel(texte, '.', v)) return false;
  if (!std::isfinite(v)) return false;
  valeur = v;
  return true;
}

std::string TSaisiePonderation::Texte(double valeur) {
  // Twelve decimals at most: 1/3 reads 0,333333333333, 3/4 reads 0,75.
  const double arrondi = std::round(valeur * 1e12) / 1e12;
  return platform::FormaterReelGeneral(arrondi == 0 ? 0.0L : static_cast<long double>(arrondi));
}

void TSaisiePonderation::Ouvrir(double numerateur, double denominateur) {
  NumerateurInitial = Numerateur = numerateur;
  DenominateurInitial = Denominateur = denominateur;
  TexteNumerateur.clear();
  TexteDecimal.clear();
  if (numerateur != SansValeur) {
    TexteNumerateur = Texte(numerateur);
    TexteDecimal = Texte(Valeur());
  }
  TexteDenominateur = Texte(denominateur);
  Focus = (denominateur != 1 || numerateur == SansValeur) ? Champ::Numerateur : Champ::Decimal;
  Actualiser();
}

void TSaisiePonderation::NumerateurSaisi(std::string_view texte) {
  if (spLireChamp(TexteNumerateur, texte, Numerateur)) TexteDecimal = Texte(Valeur());
  Actualiser();
}

void TSaisiePonderation::DenominateurSaisi(std::string_view texte) {
  if (spLireChamp(TexteDenominateur, texte, Denominateur)) TexteDecimal = Texte(Valeur());
  Actualiser();
}

void TSaisiePonderation::DecimalSaisi(std::string_view texte) {
  double v = 0;
  if (spLireChamp(TexteDecimal, texte, v)) {
    Numerateur = v;
    Denominateur = 1;
    TexteNumerateur = Texte(Numerateur);
    TexteDenominateur = Texte(Denominateur);
  }
  Actualiser();
}

void TSaisiePonderation::Avancer(Champ champ, int sens) {
  const std::string& texte = champ == Champ::Numerateur     ? TexteNumerateur
                             : champ == Champ::Denominateur ? TexteDenominateur
                                                            : TexteDecimal;
  double v = 0;
  if (!Lire(texte, v)) v = 0;
  const std::string suivant = Texte(v + sens * Pas(champ));
  switch (champ) {
    case Champ::Numerateur: NumerateurSaisi(suivant); break;
    case Champ::Denominateur: DenominateurSaisi(suivant); break;
    case Champ::Decimal: DecimalSaisi(suivant); break;
  }
}

void TSaisiePonderation::Actualiser() {
  double v = 0;
  ValidationPermise = Denominateur != 0 && Lire(TexteNumerateur, v) && Lire(TexteDenominateur, v) &&
                      Lire(TexteDecimal, v);
  Equivalence.clear();
  if (!ValidationPermise || Valeur() > ValeurMaximaleEquivalence) return;
  std::string duree;
  TOutilDuree::FormaterEnHeuresMinutesEtSecondes(TDuree(Valeur() / 24.0), duree);
  TraduireFormat("FicSaisiePonderationValeurHMS", {duree}, Equivalence);
}

std::string TSaisiePonderation::Refus() const {
  if (!ValidationPermise) return "FicSaisiePonderationValeurTropGrande";
  const double v = Valeur();
  if (v < ValeurMinimale || v > ValeurMaximale) return "FicSaisiePonderationValeurTropGrande";
  return {};
}

bool TSaisiePonderation::Resultat(double& numerateur, double& denominateur) const {
  if (Numerateur == NumerateurInitial && Denominateur == DenominateurInitial) return false;
  numerateur = Numerateur;
  denominateur = Denominateur;
  return true;
}

}  // namespace brevanor
