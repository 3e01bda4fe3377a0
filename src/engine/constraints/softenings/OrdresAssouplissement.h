#pragma once
// The softening orders: every change of a softening's state (its active flag, the number of
// violations allowed per resource, its threshold or thresholds) takes the road of the settings
// orders of its base. An order names its softening by diagnostic, genre and weeks and finds it
// again in the softening set of its base when it runs; the change is in memory only, the set
// reaching the base file through the softening block of the base's settings.
#include <cstdint>

#include "model/orders/OrdresParametres.h"

namespace brevanor {

class TAssouplissement;
class TJeuDAssouplissements;

class TOrdreAssouplissement : public TOrdreReseauParametres {
  BV_CLASSE(TOrdreAssouplissement)

 public:
  TOrdreAssouplissement() = default;
  // The softening's diagnostic, lowest genre (1 when none) and weeks; the base is the
  // context's current one.
  TOrdreAssouplissement(TContexteApplication& contexte, const TAssouplissement& assouplissement);

  // Request, after the inherited part: the base (4 bytes), the genre and the diagnostic (4 bytes
  // each), the weeks (a count of significant bytes, then those bytes), then the own fields.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  // The softening of the set of the order's base; TErreurArgumentsInvalides when none matches.
  TResultat* Traiter() override;

  std::int32_t Base = 0;
  std::uint8_t Diagnostic = 0;
  std::uint8_t Genre = 0;  // a genre read above 255 is kept as 255 (it matches nothing)
  TypeDomaineHebdomadaire Semaines{};

 protected:
  virtual void Appliquer(TAssouplissement& assouplissement) = 0;
  virtual void EcrirePropres(IFormatter*) {}
  virtual void LirePropres(IFormatter*) {}
};

class TOrdreAssouplissementSetActif : public TOrdreAssouplissement {
  BV_CLASSE(TOrdreAssouplissementSetActif)
 public:
  TOrdreAssouplissementSetActif() = default;
  TOrdreAssouplissementSetActif(TContexteApplication& contexte, const TAssouplissement& a, bool valeur)
      : TOrdreAssouplissement(contexte, a), Valeur(valeur) {}
  bool Valeur = false;

 protected:
  void Appliquer(TAssouplissement& assouplissement) override;
  void EcrirePropres(IFormatter* f) override;
  void LirePropres(IFormatter* f) override;
};

class TOrdreAssouplissementSetNbViolationsAutoriseesParRessource : public TOrdreAssouplissement {
  BV_CLASSE(TOrdreAssouplissementSetNbViolationsAutoriseesParRessource)
 public:
  TOrdreAssouplissementSetNbViolationsAutoriseesParRessource() = default;
  TOrdreAssouplissementSetNbViolationsAutoriseesParRessource(TContexteApplication& contexte, const TAssouplissement& a,
                                                             std::uint8_t valeur)
      : TOrdreAssouplissement(contexte, a), Valeur(valeur) {}
  std::uint8_t Valeur = 0;

 protected:
  void Appliquer(TAssouplissement& assouplissement) override;
  void EcrirePropres(IFormatter* f) override;
  void LirePropres(IFormatter* f) override;
};

class TOrdreAssouplissementSetSeuilPlus : public TOrdreAssouplissement {
  BV_CLASSE(TOrdreAssouplissementSetSeuilPlus)
 public:
  TOrdreAssouplissementSetSeuilPlus() = default;
  TOrdreAssouplissementSetSeuilPlus(TContexteApplication& contexte, const TAssouplissement& a, std::int8_t seuil1,
                                    std::int8_t seuil2)
      : TOrdreAssouplissement(contexte, a), Seuil1(seuil1), Seuil2(seuil2) {}
  std::int8_t Seuil1 = 0;
  std::int8_t Seuil2 = 0;

 protected:
  void Appliquer(TAssouplissement& assouplissement) override;
  void EcrirePropres(IFormatter* f) override;
  void LirePropres(IFormatter* f) override;
};

// The orders the softenings build (owned by the caller).
TOrdreAssouplissement* CreerOrdreAssouplissementSetActif(TContexteApplication& contexte, const TAssouplissement& a,
                                                         bool valeur);
TOrdreAssouplissement* CreerOrdreAssouplissementSetNb(TContexteApplication& contexte, const TAssouplissement& a,
                                                      std::uint8_t valeur);
TOrdreAssouplissement* CreerOrdreAssouplissementSetSeuilPlus(TContexteApplication& contexte, const TAssouplissement& a,
                                                             std::int8_t seuil1, std::int8_t seuil2);

// The softening set of a base number: the one its evaluation context holds (nil when none).
TJeuDAssouplissements* AssouplissementsDeLaBase(TContexteApplication& contexte, std::int32_t numeroBase);

// Registers the three concrete orders by class name (module start).
void InitialiserOrdresAssouplissement();

}  // namespace brevanor
