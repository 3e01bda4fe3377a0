#pragma once
// What the application keeps for printing: the converter of the run under way (none outside
// a run: a run makes it from its target and frees it at its end; code that converts outside
// a run makes a converter of its own), the message box that reports a run's errors, and the
// user's stop (the wait box of a run, through a small interface of our own).
#include <cstdint>
#include <functional>
#include <string>

#include "print/framework/HorlogeImpression.h"
#include "print/framework/ImpressionUnites.h"

namespace brevanor {

// A message box with an OK button: its text and its caption (empty: none).
using TAfficherMessageImp = std::function<void(const std::string& texte, const std::string& titre)>;

// The wait box of a run, as the report drives it.
class IProgressionImpression {
 public:
  virtual bool EstInterrompu() = 0;
  virtual void SetMessage(const std::string& texte) = 0;
  virtual void SetTexteInfoProgression(const std::string& texte) = 0;
  virtual void SetValeur(std::uint32_t v) = 0;
  virtual void SetValeurMin(std::uint32_t v) = 0;
  virtual void SetValeurMax(std::uint32_t v) = 0;
  virtual void Avancer(std::uint32_t pas) = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
  // Lets the pending events through, so that a stop asked for is seen.
  virtual void TraiterMessagesEnAttente() = 0;

 protected:
  ~IProgressionImpression() = default;
};

// The range of time steps of the day the course-start states print covers, kept while the
// program runs (-1: unset).
struct TPlagePasEdc {
  std::int32_t Premier = -1, Dernier = -1;
  // At showing: the first 0 when unset or past the day's last step, the last the day's last
  // step when unset or past it.
  void Borner(std::int32_t dernierDuJour) {
    if (Premier < 0 || Premier > dernierDuJour) Premier = 0;
    if (Dernier < 0 || Dernier > dernierDuJour) Dernier = dernierDuJour;
    if (Premier > Dernier) Premier = Dernier;
  }
  // The first list offers steps 0 to the last; the second from the first to the day's last.
  std::int32_t NombrePasDebut() const { return Dernier + 1; }
  std::int32_t NombrePasFin(std::int32_t dernierDuJour) const { return dernierDuJour - Premier + 1; }
  void ChoisirDebut(std::int32_t index) { Premier = index; }
  void ChoisirFin(std::int32_t index) { Dernier = Premier + index; }
};

struct TContexteImpression {
  TPlagePasEdc PlageEtatDebutCours;
  TPossede<TConvertisseurUnitesImp> Convertisseur;
  TAfficherMessageImp AfficherMessage;
  // The header date and the notice year (none: the local time).
  THorlogeImp Horloge;
};

}  // namespace brevanor
