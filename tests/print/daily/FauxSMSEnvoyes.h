#pragma once
// A sent-SMS display of the tests: its lines, grouping level, period and total cost are given.
#include <vector>

#include "print/daily/SMSEnvoyesImp.h"

namespace brevanor::test {

class TFauxSMSEnvoyes : public IInfosAffichageSMSEnvoyes {
 public:
  std::int32_t NombreLignes() const override { return static_cast<std::int32_t>(Lignes.size()); }
  bool Ligne(std::int32_t k, TLigneSMSEnvoye& ligne) const override {
    if (k < 1 || k > NombreLignes()) return false;
    ligne = Lignes[static_cast<std::size_t>(k - 1)];
    return true;
  }
  std::uint8_t Niveau() const override { return NiveauAffiche; }
  double DateDebut() const override { return 46027; }
  double DateFin() const override { return 46031; }
  std::string LibellePeriode() const override { return Periode; }
  double CoutTotal() const override { return Total; }

  // An SMS line of an invented recipient.
  static TLigneSMSEnvoye SMS(std::string destinataire, std::string type, double cout) {
    return {4, "05/01/2026 - 10:12:00", "3A", std::move(destinataire), std::move(type), "0600000001", "Envoyé", 0, cout};
  }

  std::vector<TLigneSMSEnvoye> Lignes;
  std::uint8_t NiveauAffiche = 0;
  std::string Periode;
  double Total = 0;
};

}  // namespace brevanor::test
