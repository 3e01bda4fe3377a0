#pragma once
// The weighting entry dialog without its window: a weighting is a fraction (numerator over
// denominator) typed as the fraction or as its decimal value; the model keeps the three fields'
// texts, the working fraction, the focus, whether validation is allowed and the equivalence
// line ("one hour so weighted is worth ..."). Numbers are read strictly (the regional decimal
// separator, or a point); a negative number reads as its absolute value; a text that does not
// read counts as empty.
#include <string>
#include <string_view>

namespace brevanor {

class TSaisiePonderation {
 public:
  // A numerator of -1: a creation, nothing typed yet.
  static constexpr double SansValeur = -1;
  // The values a validation accepts.
  static constexpr double ValeurMinimale = 0, ValeurMaximale = 10;
  // Above this value the equivalence line is left empty (its duration is beyond the text).
  static constexpr double ValeurMaximaleEquivalence = 10000;

  enum class Champ { Numerateur, Denominateur, Decimal };

  // The dialog's showing with the values passed in.
  void Ouvrir(double numerateur, double denominateur);
  // A field's text typed by the user. The fields shown again are in the texts below.
  void NumerateurSaisi(std::string_view texte);
  void DenominateurSaisi(std::string_view texte);
  void DecimalSaisi(std::string_view texte);
  // A step up (sens 1) or down (-1) of a field: 1 for the numerator and the denominator, 0,1 for
  // the decimal value; an empty or unreadable field steps from 0.
  void Avancer(Champ champ, int sens);
  static double Pas(Champ champ) { return champ == Champ::Decimal ? 0.1 : 1; }
  // The refusal key of a validation; empty when the dialog may close with OK.
  std::string Refus() const;
  // After a validation: true when a value differs from those passed in, then both given.
  bool Resultat(double& numerateur, double& denominateur) const;

  // A number as the fields show it.
  static std::string Texte(double valeur);
  // A field's text read strictly; false when it does not read.
  static bool Lire(std::string_view texte, double& valeur);

  std::string TexteNumerateur, TexteDenominateur, TexteDecimal;
  double Numerateur = SansValeur, Denominateur = 1;
  Champ Focus = Champ::Numerateur;
  bool ValidationPermise = false;
  std::string Equivalence;

 private:
  void Actualiser();
  double Valeur() const { return Denominateur != 0 ? Numerateur / Denominateur : 0; }
  double NumerateurInitial = SansValeur, DenominateurInitial = 1;
};

}  // namespace brevanor
